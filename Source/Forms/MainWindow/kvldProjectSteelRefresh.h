#pragma once
// The steel of the project's components brought up to date after the whole
// project was recalculated.
class TCaProject;

namespace kvld {

// Every component of the project makes its steel anew as the drawing settings
// ask (calculated with the model when "CalcSteel" is on, else its calculated
// bars cleared); the bars calculated enter the project's steel summary,
// which the steel windows read. Bars an earlier calculation made are made
// again too: the figures follow the model whatever an edit failed to pass on,
// and what the calculation could not lay (a dowel without a support) is named
// in this recalculation's messages, not only in the one that first met it.
void RefreshProjectSteel(TCaProject& Project);

} // namespace kvld
