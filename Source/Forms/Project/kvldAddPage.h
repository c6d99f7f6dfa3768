#pragma once
// What the add-drawings wizard "添加图纸" decides, without its widgets: the
// drawing files taken and their scales, the name checks before a page may be
// left, and the finish that copies each file into the project's drawing folder
// and makes its sheet, or makes a blank page.
#include "Forms/Project/kvldDrawingFiles.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class TCaBluePrint;
class TCaBluePrintList;
class TCaProject;
class TCaTempBluePrint;

namespace kvld {

// The larger of 50000 / (DPI x Width / 2.54) and 20000 / (DPI x Height / 2.54):
// a blank page of Width x Height centimetres then spans at least 50000 model
// units across or 20000 down.
double BlankPageAutoScale(double Width, double Height, int DPI);

// The drawing file of a temporary drawing copied into the project's drawing
// folder (asked before one of other contents there is overwritten; a file of
// equal contents already stored is taken instead) and its sheet made, named
// after the file and unique among the project's sheets. nullptr after a
// failed copy ("磁盘空间不足！" told); Replaced tells an overwrite.
TCaBluePrint* CreateSheetFromFile(TCaProject& Project, const TCaTempBluePrint& Drawing, bool& Replaced);

class TAddPagesWizard {
public:
    // What a blank page is made of.
    struct TBlankPage {
        std::string FName = "新图纸";
        double FWidth = 72;
        double FHeight = 48;
        double FDPI = 50;
        bool FAutoScale = true;
    };

    // Project: the open project, nullptr without one. The folder history is
    // read from the user's folder first, then the program's.
    TAddPagesWizard(TCaProject* Project, std::filesystem::path ProgramFolder, std::filesystem::path UserFolder);

    TDrawingFilesChoice& Drawings() { return FDrawings; }
    const TDrawingFilesChoice& Drawings() const { return FDrawings; }
    // The opening list's floor text, kept for whoever asks.
    void SetFloorText(std::string Text) { FFloorText = std::move(Text); }
    const std::string& GetFloorText() const { return FFloorText; }

    // Leaving the file page: false (told) when a checked file's name is that
    // of a sheet of the project; otherwise the temporary drawings are made.
    bool AcceptFiles(std::string_view Folder, const std::vector<std::string>& Checked, bool ImportCadScale);
    // The finish from files: each temporary drawing's file copied into the
    // drawing folder (asked before one of other contents there is
    // overwritten) and its sheet made. False when the wizard stays open.
    bool FinishFiles();
    // The finish of a blank page: false (told) when its name is refused or
    // the page cannot be made.
    bool FinishBlank(const TBlankPage& Page);

    bool PagesAdded() const { return FPagesAdded; }
    bool FileReplaced() const { return FFileReplaced; }
    // Target-list mode: the finish appends drawings still to be made to the
    // list (of the floors-and-drawings frame) instead of making sheets; false
    // and nothing kept for nullptr.
    bool SetTargetList(TCaBluePrintList* Target);

private:
    bool HasSheetNamed(std::string_view Name) const;
    TCaTempBluePrint& AppendTarget(const std::string& Name);
    void Finished();

    TCaProject* FProject;
    TDrawingFilesChoice FDrawings;
    std::string FFloorText;
    bool FPagesAdded = false;
    bool FFileReplaced = false;
    TCaBluePrintList* FTarget = nullptr;
};

} // namespace kvld
