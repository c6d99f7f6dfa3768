/*
 * Loads and saves a list of texts as one XML element each, with the element names and default
 * entry taken from FFormat. A missing file is first written and then read back like an existing
 * one. Both directions show a message on a standard exception and still answer 0, so the result
 * does not tell a caller about failure.
 */
#include "Library/DataView/unHiberarchyShow.h"

#include "Library/Xml/kvldXmlNode.h"
#include "Platform/Core/kvldNotifier.h"

#include <exception>

KVLD_DEFINE_CLASS(THiberarchyShow, TObject, nullptr, {})

std::string THiberarchyShow::GetItem(int Index) const
{
    return Index >= 0 && Index < static_cast<int>(FHiberarchyList.size()) ? FHiberarchyList[static_cast<std::size_t>(Index)]
                                                                           : std::string();
}

int THiberarchyShow::LoadFromFile(const std::filesystem::path& Path)
{
    try {
        std::filesystem::create_directories(Path.parent_path());
        if (!std::filesystem::exists(Path)) {
            // The default is put in the list for the save alone; the read below appends it from
            // the file, so keeping it would list it twice.
            FHiberarchyList.emplace_back(FFormat.Default);
            SaveToFile(Path);
            // Reached after a failed save too, because SaveToFile reports standard exceptions
            // itself.
            FHiberarchyList.pop_back();
        }
        kvld::TXmlDocument document;
        if (!document.LoadFromFile(Path))
            throw std::runtime_error("unreadable");
        for (const kvld::TXmlNode& entry : document.Root().Children()) {
            std::string text;
            entry.GetAttribute("HL", text);
            FHiberarchyList.push_back(std::move(text));
        }
    } catch (const std::exception&) {
        kvld::ShowInformation("层次展示文件出错！");
    }
    return 0;
}

int THiberarchyShow::SaveToFile(const std::filesystem::path& Path) const
{
    try {
        kvld::TXmlDocument document("GB2312");
        kvld::TXmlNode root = document.CreateRoot(FFormat.Root);
        for (const std::string& entry : FHiberarchyList)
            root.AddChild(FFormat.Entry).SetAttribute("HL", entry);
        document.SaveToFile(Path);
    } catch (const std::exception&) {
        kvld::ShowInformation("保存层次展示文件出错！");
    }
    return 0;
}
