#pragma once
// What the splitter's batch saving decides (TfrmBatchSave, "批量保存"): the
// named pieces, each cut from a fresh load of the drawing and saved to one
// folder as its name + ".dxf"; a name that meets an existing file is asked
// for again, a failed write is reported and the batch goes on.
#include "BusiModel/BluePrint/unCaSplitPiece.h"
#include "Forms/SheetSplitter/kvldSplitSave.h"
#include "Forms/SheetSplitter/kvldSplitSaveDirs.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class TCaCadImage;

namespace kvld {

class TBatchSaveLogic {
public:
    enum class TSaveResult {
        Done,         // every piece handled: the form closes
        FocusFolder,  // the folder is refused
        Kept          // the drawing file is gone: nothing saved
    };

    explicit TBatchSaveLogic(std::filesystem::path SettingsFile);

    // The pieces with their names and the splitter's image; the remembered
    // folders are loaded. The layout index is not used.
    void SetPieces(std::vector<TCaSplitPiece> Pieces, const std::filesystem::path& File, const TCaCadImage& Image,
                   int LayoutIndex);
    // The names listed in the form.
    std::vector<std::string> PieceNames() const;

    TSaveResult Save(std::string_view Folder, const TSplitNameQuery& Query);
    // The form is destroyed: the folders are written back.
    void Close() { FDirs.Save(FSettingsFile); }

    TSplitSaveDirs& SaveDirs() { return FDirs; }

private:
    // The file of a piece whose name meets an existing file: the name asked
    // again while it does; none when the user cancels.
    std::optional<std::filesystem::path> TargetOf(const std::string& Folder, const std::string& Name,
                                                  const TSplitNameQuery& Query) const;

    std::filesystem::path FSettingsFile;
    TSplitSaveDirs FDirs;
    std::vector<TCaSplitPiece> FPieces;
    std::filesystem::path FFile;
    const TCaCadImage* FImage = nullptr;
};

} // namespace kvld
