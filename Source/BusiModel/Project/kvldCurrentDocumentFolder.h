#pragma once
// The folder of the open document's project, for routines that place files
// beside the project the user has open.
#include <string>

// The project's save folder with a trailing separator; empty while no
// document is open or its project has no folder yet.
std::string GetCurrentDocumentFolder();
