#pragma once
// The drawing files a wizard takes into a project, without widgets: the
// history of drawing folders, the supported files of a folder or of a choice,
// one temporary drawing per file taken, and the scales the user gave them,
// remembered while the wizard lives so that going back to the file page and
// forward again keeps them.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaTempBluePrint;

// A scale the user gave a drawing.
struct TCaRememberedBP {
    std::string FName;
    std::string FScaleText;
    double FScaleFactor = 1.0;
};

namespace kvld {

// Why a scale text a:b is refused (empty when taken); Factor becomes b / a.
std::string ScaleTextError(std::string_view Text, double& Factor);

class TDrawingFilesChoice {
public:
    // The folder history is read from the user's folder when it is there,
    // else from the program's, and written to the user's.
    TDrawingFilesChoice(std::filesystem::path ProgramFolder, std::filesystem::path UserFolder);
    ~TDrawingFilesChoice();
    TDrawingFilesChoice(const TDrawingFilesChoice&) = delete;
    TDrawingFilesChoice& operator=(const TDrawingFilesChoice&) = delete;

    void LoadFolderHistory();
    // Replaces the user's file once the new one is whole; a failure keeps it.
    void SaveFolderHistory() const;
    const std::vector<std::string>& FolderHistory() const { return FFolderHistory; }
    // The supported drawing files of the folder; a folder with one goes to
    // the front of the history.
    std::vector<std::string> ListDrawingFolder(std::string_view Folder);
    // Chosen files: their folder and the supported ones.
    std::vector<std::string> TakeChosenFiles(const std::vector<std::filesystem::path>& Files, std::string& Folder);
    // One temporary drawing per file name of Folder, to be copied into
    // TargetFolder, each with its last remembered scale ("1:1" without one).
    void MakeTempDrawings(std::string_view Folder, const std::vector<std::string>& FileNames, bool ImportCadScale,
                          const std::filesystem::path& TargetFolder);
    const std::vector<std::unique_ptr<TCaTempBluePrint>>& TempDrawings() const { return FTempDrawings; }
    // The folder the temporary drawings were taken from.
    const std::string& DrawingFolder() const { return FDrawingFolder; }
    bool IsScaleEditable(int Index) const;
    // A refused text is shown and changes nothing.
    bool SetScaleText(int Index, std::string_view Text);
    const std::vector<TCaRememberedBP>& RememberedScales() const { return FRemembered; }

private:
    std::filesystem::path FProgramFolder;
    std::filesystem::path FUserFolder;
    std::vector<std::string> FFolderHistory;
    std::string FDrawingFolder;
    std::vector<std::unique_ptr<TCaTempBluePrint>> FTempDrawings;
    std::vector<TCaRememberedBP> FRemembered;
};

// Item moves to the front of List; a new one pushes out the last of Max.
void MoveToFrontOf(std::vector<std::string>& List, std::string Item, std::size_t Max);

} // namespace kvld
