/*
 * Carries a change notice from a setting up to its manager, and wraps the reading and writing of
 * settings documents so that failures surface as exceptions, while a file that does not exist is a
 * plain false.
 */
#include "BusiModel/Foundation/kvldSettingsFile.h"

#include "Library/BaseItem/unBaseItemIntf.h"
#include "Library/Files/kvldFileFunc.h"
#include "Library/Xml/kvldXmlNode.h"
#include "Platform/Core/TObject.h"
#include "Platform/Core/kvldErrors.h"

namespace kvld {

void ReportSettingChanged(TObject* Item, std::uint8_t Kind)
{
    auto* item = dynamic_cast<IBaseItem*>(Item);
    // The walk starts at the owner, so Item is not asked itself even if it offers ISettingsChange.
    // A row without an owner therefore reports nothing.
    for (TObject* owner = item ? item->GetOwner() : nullptr; owner;) {
        if (auto* target = dynamic_cast<ISettingsChange*>(owner)) {
            target->ReportSettingChanged(Kind);
            return;
        }
        auto* next = dynamic_cast<IBaseItem*>(owner);
        owner = next ? next->GetOwner() : nullptr;
    }
}

bool LoadSettingsDocument(const std::filesystem::path& File, TXmlDocument& Document)
{
    const std::filesystem::path path = PathWithSeparators(File);
    // With an error code the query does not throw; a folder or an unreachable path counts as a
    // file that does not exist.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return false;
    if (!Document.LoadFromFile(path))
        throw EReadError("文件不是格式正确的XML文档: " + path.string());
    return true;
}

void SaveSettingsDocumentFile(const TXmlDocument& Document, const std::filesystem::path& File)
{
    Document.SaveToFile(PathWithSeparators(File));
}

void RaiseUnlessSaved(int Result, const std::filesystem::path& File)
{
    if (Result != 0)
        throw EWriteError("文件保存失败: " + File.string());
}

std::string SettingAttr(const TXmlNode& Node, std::string_view Name, std::string_view Default)
{
    std::string value;
    return Node.GetAttribute(Name, value) ? value : std::string(Default);
}

} // namespace kvld
