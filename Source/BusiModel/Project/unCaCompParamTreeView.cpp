/*
 * Turns the parameters of the view's owner into a flat list of grid rows. A bind empties the old
 * rows and groups, chooses a mode from the owner's type, and files each accepted parameter under a
 * group name. The groups are then laid out in FGroupOrder. Group objects outlive a bind and are
 * only emptied, so filing must be finished before the rows are built from them. Binding can also
 * change the model, because it may correct one parameter that depends on the slope setting.
 */
#include "BusiModel/Project/unCaCompParamTreeView.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Components/unCaBasePrjComp.h"
#include "BusiModel/Params/unCaCombinParamCollectItem.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Steel/unCaCompDigShapeParam.h"
#include "BusiModel/Steel/unCaCompDigShapeParamList.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "Library/BaseItem/unListIntf.h"

#include <algorithm>
#include <initializer_list>

namespace {

constexpr std::string_view kCommonGroup = "常用属性";

bool OneOf(std::string_view Text, std::initializer_list<std::string_view> Texts)
{
    return std::find(Texts.begin(), Texts.end(), Text) != Texts.end();
}

// The group a parameter is shown in.
std::string GroupOf(TCaCompParam& Param)
{
    // The order of the tests decides: a digitizer-shape parameter loses its own group first, then
    // PRI "1" overrides everything. Such a parameter with PRI "1" lands in "常用属性", with any other
    // PRI in "计算参数".
    std::string group = Param.GetGroup();
    if (dynamic_cast<TCaCompDigShapeParam*>(&Param))
        group = "计算参数";
    if (Param.GetPRI() == "1")
        return std::string(kCommonGroup);
    // These source names are absent from the group order, so without the renaming their parameters
    // would be filed but never get a row.
    if (group == "描述" || group == "施工属性")
        return "基本信息";
    if (group == "几何属性" || group == "图形信息")
        return "几何信息";
    if (group == "钢筋属性")
        return "计算参数";
    return group;
}

// The parameters that do not apply to a sub-component of its kind.
bool IsHidden(TCaCompParam& Param, std::string_view Group)
{
    TCaBaseComponent* component = Param.GetOwnerComponent();
    // A parameter without an owner component, or one of a top component, is never hidden.
    if (!component || component->IsTopComponent())
        return false;
    const std::string code = Param.GetCode();
    const std::string subClass = component->GetCompSubClass();
    // Group is the result of GroupOf, so a parameter promoted to "常用属性" by its PRI escapes the
    // group tests here but can still be hidden by its code.
    const bool basicOrGeometry = Group == "基本信息" || Group == "几何信息";
    // "砖墙" and "填充墙" are also in the next list, so both rules apply to them: "品种" is dropped here,
    // "垫层外扩值" by the next test.
    if (OneOf(subClass, {"砖墙", "填充墙"}) &&
        (OneOf(code, {"是否生成构造柱", "材质", "砖强度等级", "砂浆强度等级", "品种"}) || Group == "砖基础信息"))
        return true;
    if (OneOf(subClass, {"砖墙", "砼墙", "砼条基", "砖石条基", "电梯井墙", "填充墙"}) &&
        (basicOrGeometry || OneOf(code, {"垫层外扩值", "材质"})))
        return true;
    return (component->GetCompCategory() == "梁" || OneOf(subClass, {"基础梁", "暗梁"})) &&
           (basicOrGeometry || OneOf(code, {"垫层外扩值", "终点为顶层暗梁", "起点为顶层暗梁"}));
}

// The component's parameterized section in the list form, which holds the
// digitizer-shape and steel parameter lists; nullptr when it has none.
TCaListParameterizeShape* ListShapeOf(TCaBaseComponent& Component)
{
    auto* component = dynamic_cast<TCaBasePrjComp*>(&Component);
    return component ? dynamic_cast<TCaListParameterizeShape*>(component->GetParameterizeShape()) : nullptr;
}

} // namespace

KVLD_DEFINE_CLASS(TCaCompParamTreeView, TBaseDataView, nullptr, {})

TCaCompParamTreeView::TCaCompParamTreeView() : FGroupOrder(GlobalGroupOrder()) {}

TCaCompParamTreeView::~TCaCompParamTreeView() = default;

const std::vector<std::string>& TCaCompParamTreeView::GlobalGroupOrder()
{
    // Built once on the first call; each view takes its own copy in the constructor.
    static const std::vector<std::string> order{"常用属性", "砖基础信息", "基本信息", "几何信息",
                                                "计算参数", "清单工程量", "定额工程量"};
    return order;
}

TCaDefaultBaseItemList* TCaCompParamTreeView::FindGroup(std::string_view Name) const
{
    for (const auto& group : FGroups)
        if (group->GetCode() == Name)
            return group.get();
    return nullptr;
}

int TCaCompParamTreeView::DataBind()
{
    // The rows point into the groups, so they go first. An owner of the wrong type therefore
    // leaves an empty view, not the rows of the last bind.
    FRows.clear();
    for (const auto& group : FGroups)
        group->Clear();
    TObject* owner = GetOwnerObject();
    if (auto* component = dynamic_cast<TCaBaseComponent*>(owner)) {
        // Must be set before AddParams, which compares it with each parameter's combined flag.
        FMode = 0;
        AddParams(dynamic_cast<IList*>(component->GetParamList()));
        if (TCaListParameterizeShape* shape = ListShapeOf(*component)) {
            AddParams(shape->GetDigShapeParamList());
            AddSteelParams(shape->GetSteelParamList());
        }
    } else if (auto* item = dynamic_cast<TCaCombinParamCollectItem*>(owner)) {
        FMode = 1;
        AddParams(item);
    } else {
        // BuildRows is not reached here, so a pending CollapseOnNextBind waits for the next bind
        // that succeeds.
        return -1;
    }
    BuildRows();
    return 0;
}

void TCaCompParamTreeView::AddParams(IList* List)
{
    if (!List)
        return;
    auto paramAt = [List](int Index) { return dynamic_cast<TCaCompParam*>(List->GetItem(Index)); };
    // Searches the whole list without the Accepts and combined-flag filters, so the slope and
    // board parameters are found even when they get no row.
    auto find = [&](std::string_view Code) -> TCaCompParam* {
        for (int i = 0; i < List->GetCount(); ++i)
            if (TCaCompParam* param = paramAt(i); param && param->GetCode() == Code)
                return param;
        return nullptr;
    };
    TCaCompParam* slope = find("是否放坡");
    const std::string slopeSetting = slope ? slope->GetParamResult() : std::string();
    for (int i = 0; i < List->GetCount(); ++i) {
        TCaCompParam* param = paramAt(i);
        if (!Accepts(List->GetItem(i)) || !param || param->GetIsCombinParam() != (FMode == 1))
            continue;
        AddToGroup(param);
        // Runs when the "放坡方式" entry itself passes the filter, whether or not AddToGroup hid it.
        // With slope result "不放坡" and board expression "单面", the board becomes "不支设" and is
        // recalculated; any other expression is kept.
        if (slopeSetting == "不放坡" && param->GetCode() == "放坡方式")
            if (TCaCompParam* board = find("支设挡土板"); board && board->GetParamExpr() == "单面") {
                board->SetParamExpr("不支设");
                board->Calculate();
            }
    }
}

void TCaCompParamTreeView::AddSteelParams(IList* List)
{
    if (!List)
        return;
    for (int i = 0; i < List->GetCount(); ++i)
        if (auto* param = dynamic_cast<TCaCompSteelParam*>(List->GetItem(i)); param && Accepts(param))
            AddToGroup(param);
}

void TCaCompParamTreeView::AddToGroup(TCaCompParam* Param)
{
    const std::string group = GroupOf(*Param);
    if (IsHidden(*Param, group))
        return;
    TCaDefaultBaseItemList* list = FindGroup(group);
    if (!list) {
        // Groups are made on first use. The raw pointer stays valid after the move, since only the
        // owning pointer changes place.
        auto made = kvld::MakeObject<TCaDefaultBaseItemList>(false);
        made->SetCode(group);
        made->SetName(group);
        list = made.get();
        FGroups.push_back(std::move(made));
    }
    list->Add(Param);
}

void TCaCompParamTreeView::BuildRows()
{
    // Walks the fixed order, not the order in which groups were made, so a group with a name
    // outside it yields no rows.
    for (const std::string& name : FGroupOrder) {
        TCaDefaultBaseItemList* group = FindGroup(name);
        if (!group || group->GetCount() == 0)
            continue;
        if (!HideGroupRows)
            FRows.push_back(group);
        // Collapsing comes before the expanded test, so it already takes effect in this bind. A
        // collapsed group lists no parameters even when HideGroupRows leaves out its heading.
        if (CollapseOnNextBind && name != kCommonGroup)
            group->Collapse(false);
        if (group->GetExpanded())
            for (int i = 0; i < group->GetCount(); ++i)
                FRows.push_back(group->GetItem(i));
    }
    CollapseOnNextBind = false;
}
