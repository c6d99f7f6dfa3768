#include "BusiModel/Project/kvldProjectArchive.h"

#include "BusiModel/Foundation/unCaFileFolder.h"
#include "Library/Files/kvldFileFunc.h"
#include "Library/Text/kvldUtf8.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldProgress.h"
#include "Platform/Core/unZipper.h"

#include <exception>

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
    bool failed = true;
    bool raised = false;
    try {
        TProgressShown shown("正在解压文件，请稍候...");
        // Unzip answers 0 also when it cannot start: a missing archive is a failure here.
        failed = !fs::is_regular_file(Archive) || TZipper().Unzip(Archive, Target) != 0;
    } catch (const std::exception&) {
        failed = true;
        raised = true;
    }
    if (!failed)
        return true;
    RecycleFolder(Target);
    ShowError(raised || ReportedText.empty() ? FailureText : ReportedText);
    return false;
}

} // namespace kvld
