#pragma once
// The steel of the project's components brought up to date after the whole
// project was recalculated.
class TCaProject;

namespace kvld {

// Every component of the project updates its steel as the drawing settings
// ask (calculated with the model when "CalcSteel" is on, else its calculated
// bars cleared); the bars calculated enter the project's steel summary,
// which the steel windows read.
void RefreshProjectSteel(TCaProject& Project);

} // namespace kvld
