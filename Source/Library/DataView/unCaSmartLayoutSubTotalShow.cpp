#include "Library/DataView/unCaSmartLayoutSubTotalShow.h"

#include "Library/Xml/kvldXmlNode.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"

#include <exception>
#include <stdexcept>
#include <system_error>

KVLD_DEFINE_CLASS(TCaSmartLayoutSubTotalShow, TObject, nullptr, {})

namespace {

std::string EntryAt(const std::vector<std::string>& List, int Index)
{
    return Index >= 0 && Index < static_cast<int>(List.size()) ? List[static_cast<std::size_t>(Index)] : std::string();
}

} // namespace

std::string TCaSmartLayoutSubTotalShow::GetLayout(int Index) const { return EntryAt(FLayouts, Index); }
std::string TCaSmartLayoutSubTotalShow::GetColumn(int Index) const { return EntryAt(FColumns, Index); }

int TCaSmartLayoutSubTotalShow::LoadFromFile(const std::filesystem::path& Path)
{
    try {
        std::filesystem::create_directories(Path.parent_path());
        if (!std::filesystem::exists(Path)) {
            TCaSmartLayoutSubTotalShow defaults;
            defaults.FLayouts.emplace_back(kSingleLayout);
            defaults.SaveToFile(Path);
        }
        kvld::TXmlDocument document;
        if (!document.LoadFromFile(Path))
            throw std::runtime_error("unreadable");
        const auto children = document.Root().Children();
        for (const kvld::TXmlNode& entry : children) {
            std::string layout;
            entry.GetAttribute("SL", layout);
            FLayouts.push_back(std::move(layout));
        }
        for (const kvld::TXmlNode& entry : children) {
            std::string column;
            if (entry.GetAttribute("DC", column) && !column.empty())
                FColumns.push_back(std::move(column));
        }
    } catch (const std::exception&) {
        kvld::ShowInformation("构件小计展示个数文件出错！");
    }
    std::error_code error;
    return std::filesystem::exists(Path, error) ? 0 : -1;
}

int TCaSmartLayoutSubTotalShow::SaveToFile(const std::filesystem::path& Path) const
{
    try {
        kvld::TXmlDocument document("GB2312");
        kvld::TXmlNode root = document.CreateRoot("CompSubTotal");
        kvld::TXmlNode layout = root.AddChild("SmartLayout");
        for (const std::string& entry : FLayouts)
            if (!entry.empty())
                layout.SetAttribute("SL", entry);
        for (const std::string& column : FColumns)
            root.AddChild("DisplayCol").SetAttribute("DC", column);
        document.SaveToFile(Path);
    } catch (const std::exception&) {
        kvld::ShowInformation("保存构件小计展示文件出错！");
    }
    return 0;
}

int TCaSmartLayoutSubTotalShow::SaveLayout(const std::filesystem::path& Path, std::string_view LayoutName,
                                           const std::vector<std::string>& Columns)
{
    LoadFromFile(Path);
    FColumns = Columns;
    if (!kvld::SameText(GetLayout(0), LayoutName))
        FLayouts = {std::string(LayoutName)};
    return SaveToFile(Path);
}
