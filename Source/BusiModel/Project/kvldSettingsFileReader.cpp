#include "BusiModel/Project/kvldSettingsFileReader.h"

#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "Library/Files/kvldFileFunc.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldSafeFile.h"
#include "Platform/Core/kvldVersion.h"

namespace fs = std::filesystem;

namespace kvld {

void CopyTemplateFile(const fs::path& TemplateFolder, const fs::path& Folder, const std::string& Name)
{
    const fs::path source = PathWithSeparators(TemplateFolder) / Name;
    std::error_code ec;
    if (!fs::is_regular_file(source, ec))
        return;
    fs::create_directories(Folder, ec);
    CopyFileOver(source, Folder / Name);
}

bool SteelTemplateDue(const fs::path& File, std::string_view FileVersion)
{
    std::error_code ec;
    return !fs::is_regular_file(File, ec) || CompareVersion(FileVersion, "1.00.0015") < 0;
}

std::string UnreadableSettingsFileText(const fs::path& File)
{
    return "设置文件“" + File.string() + "”无法读取，本次使用系统默认设置，原文件保持不变。";
}

bool TSettingsFileReader::Read(const fs::path& File, const fs::path& Template, const TRead& Read) const
{
    try {
        Read(File);
        return true;
    } catch (const EReadError&) {
    }
    Notifier().ShowMessage(TMessageKind::Warning, UnreadableSettingsFileText(File), "提示");
    if (FKeeper)
        FKeeper->KeepFileUnwritten(File);
    std::error_code ec;
    if (fs::is_regular_file(Template, ec))
        Read(Template);
    return false;
}

bool TSettingsFileReader::Read(const TSettingsFileReader* Reader, const fs::path& File, const fs::path& Template,
                               const TRead& Read)
{
    if (Reader)
        return Reader->Read(File, Template, Read);
    Read(File);
    return true;
}

bool TSettingsFileReader::IsKept(const fs::path& File) const { return FKeeper && FKeeper->KeepsFileUnwritten(File); }

} // namespace kvld
