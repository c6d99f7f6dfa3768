#pragma once
// The roads between a project folder and its archive ".KVL" that the main
// window and the open-project dialog take: the archive's name, the project
// name the extraction asks for, packing the open project and unpacking an
// archive into the default working folder. The file dialogs and the question
// before each road are the forms'; messages and the progress form go through
// the notifier and progress interfaces.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace kvld {

inline constexpr const char* kArchiveExtension = ".KVL";

// The chosen name when its extension is ".KVL" (case-sensitive), else the name
// with its extension replaced (or, without one, followed) by ".KVL".
std::filesystem::path ArchivePathFor(const std::filesystem::path& Chosen);
// The text before the last "." of the archive's file name: the project name
// the extraction proposes.
std::string ArchiveProjectName(const std::filesystem::path& Archive);
// The text with the characters below code 33 removed at both ends.
std::string TrimJobName(std::string_view Text);
// Why the project-name dialog refuses the text (as typed): empty when it
// passes, else the information message to show.
std::string JobNameError(std::string_view Text);
// The folder an archive of that project name is unpacked into.
std::filesystem::path ExtractionFolder(const std::filesystem::path& DefaultWorkFolder, std::string_view Name);

// Packs the project folder into the archive inside the progress form and
// tells the user how it ended ("完成压缩工程！", or "压缩异常错误，终止压缩！" when
// packing raised or did not complete). True when the archive was written.
bool PackProjectFolder(const std::filesystem::path& ProjectFolder, const std::filesystem::path& Archive);

// The texts a failed extraction shows: the ribbon's, and the command line's.
inline constexpr const char* kUnzipFailedRibbon = "解压异常错误，终止解压！";
inline constexpr const char* kUnzipFailedCommandLine = "解压异常，终止解压！";
// The open-project dialog's text for an unpacking that reports an error.
inline constexpr const char* kUnzipReportedFailure = "解压发生异常错误，终止解压！可能原因为磁盘空间不足等！";
// Unpacks the archive into Target with overwriting, inside the progress form:
// into a folder beside Target first, which takes Target's place once whole.
// When unpacking raises or reports an error, Target is left as it was (or not
// made) and FailureText is shown (error), or ReportedText for a reported error
// when one is given; false then.
bool UnpackArchive(const std::filesystem::path& Archive, const std::filesystem::path& Target,
                   std::string_view FailureText, std::string_view ReportedText = {});

} // namespace kvld
