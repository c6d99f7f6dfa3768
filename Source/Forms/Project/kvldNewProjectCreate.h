#pragma once
// The finishing step of the new-project wizard: the project it filled in
// memory gets its drawings, and its folder receives the drawing files and its
// own copies of the program's rule and setting files, so that later edits of
// the project never touch the program's copies. The main file and the list
// files are not written here: the caller saves the project afterwards.
#include <filesystem>
#include <memory>
#include <vector>

class TCaDocument;
class TCaTempBluePrint;

namespace kvld {

struct TNewProjectContent {
    // The drawings to take, in order, and the folder their files are in.
    std::vector<TCaTempBluePrint*> FDrawings;
    std::filesystem::path FDrawingFolder;
    // The chosen ".rul" files; empty when the wizard's box had none.
    std::filesystem::path FBillRuleFile;
    std::filesystem::path FQuotaRuleFile;
    // The folder whose "系统数据" holds the shipped settings.
    std::filesystem::path FProgramDataFolder;
};

// False after a drawing file could not be copied ("磁盘空间不足！", the
// project folder recycled, the settings untouched); the drawings made stay in
// the project. True otherwise, also when copying or reading a setting failed
// (the error is shown). The project is left in operation state 1.
bool CreateNewProjectContent(TCaDocument& Document, const TNewProjectContent& Content);

// The chosen rules, the calculation and steel settings (the seismic grades
// set to the survey's) and the deduction rules (an existing copy kept) copied
// into the document's folder and loaded; answers the target files that are
// missing afterwards.
std::vector<std::filesystem::path> TakeProjectSettings(TCaDocument& Document, const TNewProjectContent& Content);

} // namespace kvld
