#include "Library/DataView/unCaSmartLayoutSummaryShow.h"

#include "Library/Xml/kvldXmlNode.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"

#include <exception>
#include <stdexcept>

namespace fs = std::filesystem;

KVLD_DEFINE_CLASS(TCaSmartLayoutSummaryShow, TObject, nullptr, {})

namespace {

std::string EntryAt(const std::vector<std::string>& List, int Index)
{
    return Index >= 0 && Index < static_cast<int>(List.size()) ? List[static_cast<std::size_t>(Index)] : std::string();
}

} // namespace

fs::path TCaSmartLayoutSummaryShow::FileIn(const fs::path& ProjectFolder)
{
    return ProjectFolder / "窗体控件数据" / kFileName;
}

std::string TCaSmartLayoutSummaryShow::GetLayout(int Index) const { return EntryAt(FLayouts, Index); }
std::string TCaSmartLayoutSummaryShow::GetColumn(int Index) const { return EntryAt(FColumns, Index); }

int TCaSmartLayoutSummaryShow::LoadFromFile(const fs::path& Path)
{
    std::error_code ec;
    fs::create_directories(Path.parent_path(), ec);
    if (!fs::exists(Path, ec)) {
        FLayouts.emplace_back("单个展示");
        SaveToFile(Path);
        FLayouts.pop_back();
        return -1;
    }
    try {
        kvld::TXmlDocument document;
        if (!document.LoadFromFile(Path))
            throw std::runtime_error("unreadable");
        const std::vector<kvld::TXmlNode> children = document.Root().Children();
        for (const kvld::TXmlNode& child : children) {
            std::string layout;
            child.GetAttribute("SL", layout);
            FLayouts.push_back(std::move(layout));
        }
        for (const kvld::TXmlNode& child : children) {
            std::string column;
            if (child.GetAttribute("DC", column) && !column.empty())
                FColumns.push_back(std::move(column));
        }
    } catch (const std::exception&) {
        kvld::ShowInformation("构件汇总展示个数文件出错！");
    }
    return 0;
}

int TCaSmartLayoutSummaryShow::SaveToFile(const fs::path& Path) const
{
    try {
        kvld::TXmlDocument document("GB2312");
        kvld::TXmlNode root = document.CreateRoot("CompSummary");
        kvld::TXmlNode layout;
        for (const std::string& entry : FLayouts) {
            if (entry.empty())
                continue;
            if (!layout)
                layout = root.AddChild("SmartLayout");
            layout.SetAttribute("SL", entry);
        }
        for (const std::string& column : FColumns) {
            kvld::TXmlNode child = root.AddChild("DisplayCol");
            if (!column.empty())
                child.SetAttribute("DC", column);
        }
        document.SaveToFile(Path);
    } catch (const std::exception&) {
        kvld::ShowInformation("保存构件汇总展示文件出错！");
    }
    return 0;
}

void TCaSmartLayoutSummaryShow::SaveChoice(const fs::path& Path, std::string_view Mode,
                                           const std::vector<std::string>& Columns)
{
    LoadFromFile(Path);
    FColumns = Columns;
    if (!kvld::SameText(GetLayout(0), Mode))
        FLayouts.assign(1, std::string(Mode));
    SaveToFile(Path);
}
