#pragma once
// What the splitter's preview decides (TfrmSplitPreview, "拆分图纸预览"):
// loading one piece cut from a fresh load of the drawing, the default file
// name, the checks of name and folder when saving, and saving the piece.
#include "BusiModel/Cad/kvldCadDocument.h"
#include "Forms/SheetSplitter/kvldSplitSaveDirs.h"
#include "Platform/Graphics/kvldRect.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

class TCaCadGraphic;
class TCaCadImage;

namespace kvld {

class TSplitPreviewLogic {
public:
    enum class TSaveResult {
        Saved,        // the piece is written: the preview closes
        FocusName,    // the name is refused: the focus returns to it
        FocusFolder,  // the folder is refused: the focus goes to the folder combo
        Kept          // nothing written (a file of that name, a failed write): the preview stays
    };

    explicit TSplitPreviewLogic(std::filesystem::path SettingsFile);

    // Reads the drawing afresh through the preview's navigator.
    using TLoadDrawing = std::function<TCaCadGraphic&(const std::filesystem::path& File)>;

    // Orders the rectangle, has the drawing loaded afresh, shows it in the
    // colours of a CAD sheet without white background and cuts it to the
    // rectangle, converted by the splitter's image; the remembered folders are
    // loaded. False, with "请确定文件[…]存在!" for a missing file, when the
    // piece cannot be shown. The graphic is kept for saving.
    bool LoadPiece(const TRect& Rect, const std::filesystem::path& File, const TCaCadImage& Image, int LayoutIndex,
                   const TLoadDrawing& Load);
    // The last piece name, else the drawing file's name without its extension.
    std::string DefaultFileName() const;

    // The name as it is typed: a "." tells the user that the extension is
    // added and cuts the name before its last ".".
    std::string TypedFileName(std::string_view Text) const;
    // Saves the piece as Folder + FileName (".dxf" added without an extension).
    TSaveResult Save(std::string_view FileName, std::string_view Folder);
    // The form closes: a non-empty name becomes the last piece name and the
    // folders are written back.
    void Close(std::string_view FileName);

    TSplitSaveDirs& SaveDirs() { return FDirs; }

private:
    std::filesystem::path FSettingsFile;
    TSplitSaveDirs FDirs;
    std::filesystem::path FFile;
    TRect FRect;
    TCaCadGraphic* FGraphic = nullptr;
};

} // namespace kvld
