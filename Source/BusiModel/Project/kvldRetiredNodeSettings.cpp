#include "BusiModel/Project/kvldRetiredNodeSettings.h"

#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Steel/unCaNodeSettingList.h"

#include <array>
#include <string_view>

namespace kvld {

namespace {

// The nodes whose formulas the steel rules send bars to.
constexpr std::array<std::string_view, 10> kReadNodes = {
    "柱顶纵筋节点",       "墙身竖向钢筋顶部节点",       "框架梁端支座节点",         "非框架梁端支座节点",
    "筏板端部节点",       "基础主梁端部节点",           "基础次梁端部节点",         "平板式筏形基础顶部高差节点",
    "梁板式筏形基础顶部高差节点", "筏形基础底部高差节点",
};

// Every formula the calculation reads names its variables in brackets.
bool NamesNoVariable(const TCaNodeSettingParam& Row)
{
    return Row.Get<TNodeField::NodeFormula>().find('[') == std::string::npos;
}

} // namespace

bool ReplaceRetiredNodeSettings(TCaNodeSettingList& Nodes, const std::filesystem::path& DefaultFile)
{
    auto defaults = MakeObject<TCaNodeSettingList>();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(DefaultFile, ec) || defaults->LoadFromFile(DefaultFile) != 0)
        return false;
    bool replaced = false;
    for (const std::string_view node : kReadNodes) {
        TCaNodeSettingParam* shipped = defaults->FindByNode(node);
        if (!shipped || NamesNoVariable(*shipped))
            continue;
        TCaNodeSettingParam* row = Nodes.FindByNode(node);
        if (row && !NamesNoVariable(*row))
            continue;
        if (!row) {
            TCaNodeSettingList::TTexts texts;
            row = Nodes.AddNode(texts);
        }
        row->Assign(shipped);
        replaced = true;
    }
    return replaced;
}

} // namespace kvld
