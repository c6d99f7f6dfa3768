/*
 * Holds the steps that the preview and the batch saving have in common. The folder check and the
 * name prompt turn bad input into messages, SplitPieceFile builds the target path, and
 * SaveSplitDrawing cuts and writes in one go.
 */
#include "Forms/SheetSplitter/kvldSplitSave.h"

#include "BusiModel/BluePrint/unCaSplitPiece.h"
#include "Library/Files/kvldFileFunc.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldNotifier.h"

namespace kvld {

const char* const kSplitNamePrompt = "请输入要保存的图纸名称：";
const char* const kSplitNameEmpty = "图纸名为空，请重新输入!";
const char* const kSplitSaveProgress = "正在保存图纸，请稍候....";

std::string& LastSplitPieceName()
{
    // One string for the whole process, handed out by reference: an assignment by one caller is
    // seen by the next.
    static std::string name;
    return name;
}

std::optional<std::string> SplitFolderError(std::string_view Folder)
{
    if (Folder.empty())
        return std::string("路径为空。\r请输入正确的保存路径。");
    std::error_code ec;
    if (!std::filesystem::is_directory(PathWithSeparators(std::string(Folder)), ec))
        return "路径\"" + std::string(Folder) + "\"不存在。\r请输入正确的保存路径。";
    return std::nullopt;
}

std::string SplitFileMissing(const std::filesystem::path& File) { return "请确定文件[" + File.string() + "]存在!"; }

std::filesystem::path SplitPieceFile(std::string_view Folder, std::string_view Name)
{
    // Nothing is inserted between the two: "D:\out\" and "A.dxf" give "D:\out\A.dxf", but "D:\out"
    // would give "D:\outA.dxf".
    return PathWithSeparators(std::string(Folder) + std::string(Name));
}

std::optional<std::string> AskSplitPieceName(const TSplitNameQuery& Query, std::string Value,
                                             std::string_view InvalidMessage,
                                             const std::function<std::optional<std::string>(const std::string&)>& Check)
{
    // Query edits Value in place, so a refused answer is what the next prompt starts from.
    while (Query("提示", kSplitNamePrompt, Value)) {
        Value = std::string(TrimText(Value));
        std::optional<std::string> refusal;
        if (Value.empty())
            refusal = kSplitNameEmpty;
        else if (!IsValidFileName(Value))
            refusal = std::string(InvalidMessage);
        else if (Check)
            refusal = Check(Value);
        if (!refusal)
            return Value;
        ShowInformation(*refusal);
    }
    return std::nullopt;
}

void SaveSplitDrawing(cad::TCadDocument& Document, const TRect& Piece, const TCaCadImage& Image,
                      const std::filesystem::path& File)
{
    // Cuts Document itself, so the caller cannot reuse it for another piece.
    CutEntitiesToRect(Document, Image, Piece);
    SaveSplitPiece(Document, File, true);
}

} // namespace kvld
