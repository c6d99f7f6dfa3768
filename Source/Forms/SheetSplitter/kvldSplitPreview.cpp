/*
 * Prepares one piece for the preview and saves it under a checked name. LoadPiece comes first: it
 * cuts the freshly loaded drawing and keeps a pointer to the graphic that holds it, and Save
 * writes that graphic's document without cutting again. Close carries the name over to the next
 * preview through LastSplitPieceName and stores the folders.
 */
#include "Forms/SheetSplitter/kvldSplitPreview.h"

#include "BusiModel/BluePrint/unCaSplitPiece.h"
#include "BusiModel/Cad/unCaCadGraphic.h"
#include "Forms/SheetSplitter/kvldSplitSave.h"
#include "Library/Files/kvldFileFunc.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldProgress.h"

#include <utility>

namespace kvld {

namespace {
constexpr int kSaveSteps = 5;
} // namespace

TSplitPreviewLogic::TSplitPreviewLogic(std::filesystem::path SettingsFile) : FSettingsFile(std::move(SettingsFile)) {}

bool TSplitPreviewLogic::LoadPiece(const TRect& Rect, const std::filesystem::path& File, const TCaCadImage& Image,
                                   int /*LayoutIndex: the drawings read here have their model layout only*/,
                                   const TLoadDrawing& Load)
{
    // Cleared first and set again only after the cut succeeds, so after a failed load Save finds
    // no graphic and answers Kept.
    FGraphic = nullptr;
    FRect = SplitRect(Rect.Left, Rect.Top, Rect.Right, Rect.Bottom);
    std::error_code ec;
    if (!std::filesystem::exists(File, ec)) {
        ShowError(SplitFileMissing(File));
        return false;
    }
    try {
        FFile = File;
        TCaCadGraphic& graphic = Load(File);
        FDirs.Load(FSettingsFile);
        graphic.SetWhiteBackground(false);
        // The cut is made on a local document, which SetDocument then hands to the graphic for
        // display and for saving.
        cad::TCadDocument piece = graphic.GetDocument();
        CutEntitiesToRect(piece, Image, FRect);
        graphic.SetDocument(std::move(piece));
        // Borrowed from the loader: the graphic has to live until the last Save.
        FGraphic = &graphic;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::string TSplitPreviewLogic::DefaultFileName() const
{
    const std::string& last = LastSplitPieceName();
    // stem drops only the last extension: "A.b.dxf" offers "A.b".
    return last.empty() ? FFile.stem().string() : last;
}

std::string TSplitPreviewLogic::TypedFileName(std::string_view Text) const
{
    if (Text.find('.') == std::string_view::npos)
        return std::string(Text);
    ShowInformation("你好，文件的后缀系统将会自动填写。");
    return RemoveFileExt(Text);
}

// The checks run from name to folder to existing file, and the first refusal ends the call, so the
// user sees one message at a time.
TSplitPreviewLogic::TSaveResult TSplitPreviewLogic::Save(std::string_view FileName, std::string_view Folder)
{
    if (FileName.empty()) {
        ShowInformation("文件名为空，请重新输入!");
        return TSaveResult::FocusName;
    }
    if (!IsValidFileName(TrimText(FileName))) {
        ShowInformation("文件名中包含非法字符,请重新输入!");
        return TSaveResult::FocusName;
    }
    if (const auto error = SplitFolderError(Folder)) {
        ShowInformation(*error);
        return TSaveResult::FocusFolder;
    }
    std::string name(FileName);
    // "A1" becomes "A1.dxf", while "A1.dxf" stays as it is.
    if (std::filesystem::path(name).extension().empty())
        name += ".dxf";
    // Add runs after the folder check, so a refused folder is not remembered; an accepted one is,
    // even if the save then stops below.
    const std::filesystem::path file = SplitPieceFile(FDirs.Add(Folder), name);
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        ShowInformation("指定的文件与现有文件重名，请重新命名。");
        return TSaveResult::Kept;
    }
    if (!FGraphic)
        return TSaveResult::Kept;
    Progress().ShowProgressMessage(kSplitSaveProgress, 1, kSaveSteps);
    try {
        SaveSplitPiece(FGraphic->GetDocument(), file, true);
    } catch (const Exception&) {
        // Hidden on the failure path too, before the error is shown, so the progress message does
        // not stay up.
        Progress().HideProgressMessage(true);
        ShowError("保存失败!");
        return TSaveResult::Kept;
    }
    Progress().HideProgressMessage(true);
    return TSaveResult::Saved;
}

void TSplitPreviewLogic::Close(std::string_view FileName)
{
    // An empty name leaves the earlier default in place.
    if (!FileName.empty())
        LastSplitPieceName() = std::string(FileName);
    FDirs.Save(FSettingsFile);
}

} // namespace kvld
