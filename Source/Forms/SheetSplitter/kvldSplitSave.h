#pragma once
// What the splitter's preview and batch saving share: the last piece name, the
// check of the save folder, the path of a piece file, the prompt for a piece
// name, and cutting a fresh load of the drawing to a piece and saving it.
#include "BusiModel/Cad/kvldCadDocument.h"
#include "Platform/Graphics/kvldRect.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class TCaCadImage;

namespace kvld {

extern const char* const kSplitNamePrompt;    // "请输入要保存的图纸名称："
extern const char* const kSplitNameEmpty;     // "图纸名为空，请重新输入!"
extern const char* const kSplitSaveProgress;  // "正在保存图纸，请稍候...."

// The name last given to a piece, kept for the run and offered as the default.
std::string& LastSplitPieceName();

// The message for a save folder that is empty or does not exist; none when
// the folder is there.
std::optional<std::string> SplitFolderError(std::string_view Folder);
// "请确定文件[" + path + "]存在!".
std::string SplitFileMissing(const std::filesystem::path& File);

// The file of a piece: the folder text (with its trailing separator) followed
// by the name; "\" is a separator.
std::filesystem::path SplitPieceFile(std::string_view Folder, std::string_view Name);

// Asks for a name (the prompt, titled "提示") until the answer, trimmed, is
// neither empty nor refused by IsValidFileName (InvalidMessage) nor by Check
// (its message); each refusal is shown and asked again from the answer given.
// None when the user cancels.
using TSplitNameQuery = std::function<bool(std::string_view Caption, std::string_view Prompt, std::string& Value)>;
std::optional<std::string> AskSplitPieceName(const TSplitNameQuery& Query, std::string Value,
                                             std::string_view InvalidMessage,
                                             const std::function<std::optional<std::string>(const std::string&)>& Check);

// Cuts the drawing to the piece (converted by the splitter's image) and saves
// it with the model layout's tag: the drawings read here have no paper-space
// layouts. Raises EWriteError when the file cannot be written.
void SaveSplitDrawing(cad::TCadDocument& Document, const TRect& Piece, const TCaCadImage& Image,
                      const std::filesystem::path& File);

} // namespace kvld
