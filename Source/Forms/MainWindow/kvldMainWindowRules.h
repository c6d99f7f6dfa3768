#pragma once
// What the main window decides without widgets: the file named on the command
// line and how it is opened, the check of the saved form settings against the
// form-UI version, and the standard message-box texts of the program.
#include <filesystem>
#include <string>
#include <vector>

class TObject;

namespace kvld {

enum class TCommandLineFileKind { None, MainFile, Archive };

// The file named after the program on the command line (Arguments as main
// gets them), with the characters below 33 taken off both ends and made
// absolute; empty when none is named.
std::filesystem::path CommandLineFile(const std::vector<std::string>& Arguments);
// A main file ends exactly in ".ctf", an archive exactly in ".KVL"; any other
// ending, or one of these in another letter case, is not opened.
TCommandLineFileKind ClassifyCommandLineFile(const std::filesystem::path& File);

// The form-UI version the saved column settings belong to.
inline constexpr const char* kFormUIVersion = "1.00.0007";
// The version in "UserInterfaceVer.xml" ("Root"/"FormUIVer" attribute "Ver") of
// the user's "系统数据", else of the shipped one; empty when neither holds one.
std::string StoredFormUIVersion(const std::filesystem::path& ShippedDataFolder, const std::filesystem::path& UserFolder);
// When the stored version is empty or compares lower (ordinal) than
// kFormUIVersion: the user's saved form settings "窗体控件数据" are deleted and
// the version is written into the user's file. Answers whether it did so.
bool CheckFormUIVersion(const std::filesystem::path& ShippedDataFolder, const std::filesystem::path& UserFolder);

// The caption of the parameter pane for what the parameter form shows: a
// definition's name; a component's name + "  (" + its location + ") ";
// "构件参数" for nothing (or anything else).
std::string CompSetPropCaption(TObject* Shown);

// Puts the program's texts in place of the standard message-box buttons and
// captions: "确定(&Y)", "取消(&C)", "是(&Y)", "否(&N)", "中止(&A)"; "警告！",
// "错误！", "信息", "询问".
void ReplaceStandardMessageTexts();

} // namespace kvld
