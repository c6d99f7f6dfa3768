#include "BusiModel/Project/kvldProjectArchive.h"

#include "BusiModel/Foundation/unCaFileFolder.h"
#include "Library/Files/kvldFileFunc.h"
#include "Library/Text/kvldUtf8.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldProgress.h"
#include "Platform/Core/unZipper.h"

#include <exception>
#include <string>
#include <system_error>

#include <stdlib.h>

namespace fs = std::filesystem;

namespace kvld {

namespace {

constexpr std::size_t kMaxJobNameLength = 20;

// Hides the progress form however the step ends.
class TProgressShown {
public:
    explicit TProgressShown(std::string_view Text) { Progress().ShowProgressMessage(Text, 0, 100); }
    ~TProgressShown() { Progress().HideProgressMessage(true); }
    TProgressShown(const TProgressShown&) = delete;
    TProgressShown& operator=(const TProgressShown&) = delete;
};

// A new empty folder beside Target, on its file system, so that it can take
// Target's place by a rename; empty when none can be made.
fs::path FolderBeside(const fs::path& Target, std::string_view Kind)
{
    std::error_code error;
    fs::create_directories(Target.parent_path(), error);
    std::string name = (Target.parent_path() / ("." + Target.filename().string() + std::string(Kind) + "-XXXXXX")).string();
    if (!::mkdtemp(name.data()))
        return {};
    return name;
}

void RemoveQuietly(const fs::path& Folder)
{
    std::error_code error;
    if (!Folder.empty())
        fs::remove_all(Folder, error);
}

// Makes Unpacked the folder Target; the folder Target held until then is
// removed once Unpacked is in its place, and kept when the swap fails.
bool PutInPlace(const fs::path& Unpacked, const fs::path& Target)
{
    std::error_code error;
    if (!fs::exists(Target, error))
        return !error && (fs::rename(Unpacked, Target, error), !error);
    const fs::path previous = FolderBeside(Target, ".old");
    if (previous.empty() || (fs::remove(previous, error), error))
        return false;
    fs::rename(Target, previous, error);
    if (error)
        return false;
    fs::rename(Unpacked, Target, error);
    if (error) {
        fs::rename(previous, Target, error);
        return false;
    }
    RemoveQuietly(previous);
    return true;
}

} // namespace

fs::path ArchivePathFor(const fs::path& Chosen)
{
    if (Chosen.extension() == kArchiveExtension)
        return Chosen;
    fs::path result = Chosen;
    return result.replace_extension(kArchiveExtension);
}

std::string ArchiveProjectName(const fs::path& Archive) { return RemoveFileExt(Archive.filename().string()); }

std::string TrimJobName(std::string_view Text)
{
    const auto below33 = [](char C) { return static_cast<unsigned char>(C) < 33; };
    while (!Text.empty() && below33(Text.front()))
        Text.remove_prefix(1);
    while (!Text.empty() && below33(Text.back()))
        Text.remove_suffix(1);
    return std::string(Text);
}

std::string JobNameError(std::string_view Text)
{
    if (TrimJobName(Text).empty())
        return "文件名不能为空，请重输！";
    if (Utf8Length(Text) > kMaxJobNameLength)
        return "文件名不能多于20字符！";
    if (!IsValidFileName(Text))
        return "文件名中不能包含下列任何字符之一：\r\\ / : * ? \" < > |";
    return {};
}

fs::path ExtractionFolder(const fs::path& DefaultWorkFolder, std::string_view Name)
{
    return PathWithSeparators(DefaultWorkFolder) / std::string(Name);
}

bool PackProjectFolder(const fs::path& ProjectFolder, const fs::path& Archive)
{
    bool packed = false;
    try {
        TProgressShown shown("正在压缩工程，请稍候....");
        packed = TZipper().Zip(Archive, PathWithSeparators(ProjectFolder)) == 1;
    } catch (const std::exception&) {
        packed = false;
    }
    // An archive that was not written is no success to report.
    if (packed)
        ShowInformation("完成压缩工程！");
    else
        ShowError("压缩异常错误，终止压缩！");
    return packed;
}

bool UnpackArchive(const fs::path& Archive, const fs::path& Target, std::string_view FailureText,
                   std::string_view ReportedText)
{
    // The folder by its own name, also when it is given with a trailing separator.
    const fs::path target = Target.has_filename() ? Target : Target.parent_path();
    // The archive is unpacked beside the target, over a copy of what the
    // target holds (unpacking overwrites, it does not empty the folder), and
    // takes the target's place only once it is whole: a failure leaves an
    // existing project folder as it was.
    bool failed = true;
    bool raised = false;
    fs::path unpacked;
    try {
        TProgressShown shown("正在解压文件，请稍候...");
        unpacked = FolderBeside(target, ".unpack");
        std::error_code error;
        // Unzip answers 0 also when it cannot start: a missing archive is a failure here.
        failed = unpacked.empty() || !fs::is_regular_file(Archive) ||
                 (fs::is_directory(target, error) && !CopyFolder(target, unpacked)) ||
                 TZipper().Unzip(Archive, unpacked) != 0 || !PutInPlace(unpacked, target);
    } catch (const std::exception&) {
        failed = true;
        raised = true;
    }
    if (!failed)
        return true;
    RemoveQuietly(unpacked);
    ShowError(raised || ReportedText.empty() ? FailureText : ReportedText);
    return false;
}

} // namespace kvld
