#pragma once
// The sheet's drawing file as the project's drawing-file list names it.
#include <string>

class TCaBluePrint;

// The file name the list gives for the sheet's entry (its file ID path);
// empty without a project or such an entry.
std::string ResolveFileName(TCaBluePrint& Sheet);
