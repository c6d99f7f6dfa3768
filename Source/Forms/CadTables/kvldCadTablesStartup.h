#pragma once
// What start-up prepares for the CAD tables: the word database of the caption
// matching, the program's shared replace dialog and the table commands'
// confirm grid.

namespace kvld {
// Loads "系统数据/ColCapWords.FDB" of the program data folder, else of the
// library root; a failing load is logged, and the captions are then matched
// character by character.
void StartCadTables();
} // namespace kvld
