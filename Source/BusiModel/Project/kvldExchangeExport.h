#pragma once
// The export procedure of the bill exchange files, as the project bill window
// runs it: the save dialog's proposal, the checks, the write to a temporary
// file and the copy over the chosen file, each outcome told to the user.
#include "Platform/Core/kvldAppFolders.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class TCaProject;

namespace kvld {

enum class TExchangeFile { SZ08, SZ06, QueltoDoc };

// What the save dialog proposes; the filter in the form "caption|pattern".
struct TExchangeDialog {
    std::string FFileName;
    std::string FFilter;
    std::string FDefaultExt;
};

// The file the user chose; none when the dialog was cancelled.
using TAskSaveFile = std::function<std::optional<std::filesystem::path>(const TExchangeDialog&)>;

inline constexpr std::string_view kProjectBackupExt = ".kv";
inline constexpr std::string_view kInvalidProjectNameMessage =
    "无法导出文件，项目名称中不能包含下列任何字符之一:\\ / : * ? \" < > | 。";

TExchangeDialog ExchangeDialog(std::string_view ProjectName, TExchangeFile Kind);

// A new temporary file of an export, made empty and private to this process:
// the temporary folder, the chosen file's name, a part of its own and "~"
// (".Ab3xQ9~"), so that two program instances exporting files of one name
// never write into one file.
std::filesystem::path NewExchangeTempFile(const std::filesystem::path& Chosen);

// The payload of the project information exchange file: the inner document's
// byte count (4 bytes, little-endian) and its zlib stream, enciphered with the
// program's cipher into Base64.
std::string PackExchangePayload(std::string_view Inner);
// The whole project information exchange file around a payload.
std::string QueltoDocText(std::string_view Year, std::string_view Payload);

// Runs the export: nothing without a project; an invalid project name, a
// cancelled dialog, a refused overwrite stop it; write errors, a failed copy
// and lack of room are shown and leave the chosen file as it was.
void ExportExchangeFile(TCaProject* Project, TExchangeFile Kind, const TAskSaveFile& AskSaveFile);

} // namespace kvld
