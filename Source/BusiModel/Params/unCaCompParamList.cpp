#include "BusiModel/Params/unCaCompParamList.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentIntf.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaUnits.h"
#include "BusiModel/Params/kvldKindParamCodeTables.h"
#include "BusiModel/Project/unCaCalcSettingList.h"
#include "BusiModel/Project/unCaWallSettingList.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

// Lists stay out of the undo pages, like their parameters.
TObject* NewCompParamList()
{
    kvld::TUndoSuspendScope suspended;
    return kvld::NewObject<TCaCompParamList>();
}

// The component at the top of Component's owner chain.
TCaBaseComponent* TopComponent(TCaBaseComponent* Component)
{
    while (Component)
        if (auto* owner = dynamic_cast<TCaBaseComponent*>(Component->GetOwner()))
            Component = owner;
        else
            break;
    return Component;
}

std::string CategoryOf(TCaBaseComponent* Component)
{
    auto* intf = dynamic_cast<ICaComponent*>(Component);
    return intf ? intf->GetCategory() : std::string();
}

TCaWallThickSettingList* CurWallThickSettings()
{
    auto* settings = GetCurCalcSettingList();
    return settings ? settings->GetWallThickSettingList() : nullptr;
}

} // namespace

KVLD_DEFINE_CLASS(TCaCompParamList, TCaBaseItemNotify, NewCompParamList, {})

TCaCompParamList::~TCaCompParamList() { FParams.clear(); }

// ---- Entries ---------------------------------------------------------------------

int TCaCompParamList::Add(TCaCompParam* Param)
{
    if (!Param)
        return -1;
    if (Param->GetOwner() != this)
        throw kvld::Exception("该参数父项不是自身,链接有问题，无法新增!");
    if (IndexOfCode(Param->GetCode()) >= 0)
        throw kvld::Exception("参数代号重复,无法新增!");
    if (IndexOfName(Param->GetName()) >= 0)
        throw kvld::Exception("参数名称重复,无法新增!");
    Param->BeforeInsert(this, Count());
    FParams.emplace_back(Param);
    const int index = Count() - 1;
    Param->AfterInsert(this, index);
    return index;
}

TCaCompParam* TCaCompParamList::Items(int Index) const
{
    return Index >= 0 && Index < Count() ? FParams[static_cast<std::size_t>(Index)].get() : nullptr;
}

int TCaCompParamList::IndexOfCode(std::string_view Code) const
{
    const auto found =
        std::ranges::find_if(FParams, [&](const auto& Param) { return kvld::SameText(Param->GetCode(), Code); });
    return found == FParams.end() ? -1 : static_cast<int>(found - FParams.begin());
}

int TCaCompParamList::IndexOfName(std::string_view Name) const
{
    const auto found =
        std::ranges::find_if(FParams, [&](const auto& Param) { return kvld::SameText(Param->GetName(), Name); });
    return found == FParams.end() ? -1 : static_cast<int>(found - FParams.begin());
}

TCaCompParam* TCaCompParamList::FindParamByCode(std::string_view Code) const
{
    const auto found = std::ranges::find_if(FParams, [&](const auto& Param) { return Param->GetCode() == Code; });
    return found == FParams.end() ? nullptr : found->get();
}

TCaBaseComponent* TCaCompParamList::GetOwnerComponent() const { return dynamic_cast<TCaBaseComponent*>(FOwner); }

// ---- Resolver --------------------------------------------------------------------

bool TCaCompParamList::GetConvertedWallThickness(double& Value)
{
    TCaCompParam* wall = FindParamByCode("墙体厚度");
    if (!wall || wall->GetInCalc())
        return false;
    double mm = 0;
    if (!kvld::TryStrToFloat(wall->GetParamValue().AsString(), mm))
        mm = 0;
    mm = ConvertUnitValue(wall->GetUnits(), "mm", mm);
    Value = kvld::CalcWallThickness(CurWallThickSettings(), mm);
    return true;
}

bool TCaCompParamList::GetConvertedPillarHeight(double& Value)
{
    TCaCompParam* section = FindParamByCode("截面形式");
    if (!section || section->GetParamExpr() != "矩形")
        return false;
    auto* component = dynamic_cast<ICaComponent*>(GetOwnerComponent());
    if (!GetOwnerComponent())
        return false;
    ICaComponentParameterizeShape* shape = component ? component->GetParameterizeShapeIntf() : nullptr;
    if (!shape) {
        Value = 0;
        return true;
    }
    const double height = shape->GetSectionHeight();
    TCaCompParam* withWall = FindParamByCode("随墙厚");
    if (withWall && withWall->GetParamExpr() == "是")
        Value = kvld::CalcWallThickness(CurWallThickSettings(), height);
    else
        Value = height / 1000;
    return true;
}

bool TCaCompParamList::GetVarValue(std::string_view Name, double& Value, std::string&)
{
    Value = 0;
    if (kvld::SameText(Name, "DIA"))
        return true;
    if (Name == "折算厚度")
        return GetConvertedWallThickness(Value);
    if (Name == "折算柱截面高")
        return GetConvertedPillarHeight(Value);
    if (TCaCompParam* param = FindParamByCode(Name)) {
        // A brick footing value the top component hides counts as 0.
        if (param->GetGroup() == "砖基础信息") {
            TCaBaseComponent* top = TopComponent(GetOwnerComponent());
            if (top && top->Is<TCaComponent>() && top == GetOwnerComponent() && !param->GetIsDisplay())
                return true;
        }
        if (!param->GetInCalc() && (param->GetIsCalculated() || Name == "墙体厚度") &&
            param->GetParamType() == ptNumber) {
            const kvld::TVariant value = param->GetParamValue();
            Value = value.IsNumeric() ? value.AsDouble() : 0;
            return true;
        }
        return false;
    }
    TCaBaseComponent* component = GetOwnerComponent();
    return component &&
           GetOldParameterizeShapeParamList().Lists(CategoryOf(component), component->GetCompSubClass(), Name);
}

bool TCaCompParamList::GetRuleText(std::string_view Name, std::string& Text)
{
    if (Name == "主梁单计") {
        auto* root = dynamic_cast<ICaScript*>(GetRoot());
        if (!root) {
            Text = "是";
            return true;
        }
        return root->GetRuleText(Name, Text);
    }
    const bool wallRule = Name == "清单墙厚规则" || Name == "定额墙厚规则";
    if (wallRule || Name == "清单构造柱截面高规则" || Name == "定额构造柱截面高规则") {
        TCaBaseComponent* component = GetOwnerComponent();
        TObject* asked = component && component->Is<TCaComponent>() ? component : GetRoot();
        if (auto* script = dynamic_cast<ICaScript*>(asked))
            script->GetRuleText(Name, Text);
        else
            Text = wallRule ? "墙厚" : "柱截面高";
        return true;
    }
    TCaCompParam* param = FindParamByCode(Name);
    if (!param)
        return false;
    if (param->GetParamType() == ptNumber) {
        if (param->GetInCalc() || !param->GetIsCalculated())
            return false;
        Text = param->GetParamResult();
        return true;
    }
    if (param->GetIsCalculated()) {
        Text = param->GetParamResult();
        return true;
    }
    Text = param->GetParamExpr();
    return param->GetParamType() == ptText && Text.find('[') == std::string::npos;
}

ICaScript* TCaCompParamList::GetNamespaceObject(std::string_view Name)
{
    auto* component = dynamic_cast<ICaScript*>(GetOwnerComponent());
    return component ? component->GetNamespaceObject(Name) : nullptr;
}

void TCaCompParamList::TranslateVar(std::string_view Name, std::uint8_t Kind, std::string& Text, std::string&, bool,
                                    std::string_view Unit, bool Expand)
{
    if (Kind != 3) {
        Text = Name;
        return;
    }
    double value = 0;
    if (Name == "折算厚度" || Name == "折算柱截面高") {
        if (Name == "折算厚度" ? GetConvertedWallThickness(value) : GetConvertedPillarHeight(value))
            Text = kvld::FloatToStr(value);
        else
            Text = kvld::FloatToStr(0);
        return;
    }
    TCaCompParam* param = FindParamByCode(Name);
    if (!param) {
        Text = "[" + std::string(Name) + "]";
        return;
    }
    param->GetDisplayText(Text, Unit, Expand);
    if (Name != "梁高" || std::abs(UnitConversionFactor(param->GetUnits(), Unit) - 1) <= 0.01)
        return;
    TCaBaseComponent* component = GetOwnerComponent();
    const std::string subClass = component ? component->GetCompSubClass() : std::string();
    if (subClass != "连梁" && subClass != "暗梁" && kvld::TryStrToFloat(Text, value))
        Text = kvld::FloatToStr(value * param->GetUnitFactor());
}

// ---- Calculation -----------------------------------------------------------------

void TCaCompParamList::ComputeCalcOrder(std::vector<TCaCompParam*>& Order)
{
    if (Order.size() < FParams.size())
        throw kvld::Exception("无法排序,动态数组分配空间不足!");
    enum class TMark { None, InProgress, Done };
    std::vector<TMark> marks(FParams.size(), TMark::None);
    std::size_t filled = 0;
    const auto visit = [&](auto& self, std::size_t index) -> void {
        marks[index] = TMark::InProgress;
        TCaCompParam* param = FParams[index].get();
        std::vector<std::string> refs;
        ExtractBracketFields(param->GetParamExpr(), refs);
        for (const std::string& ref : refs) {
            const int target = IndexOfCode(ref);
            if (target >= 0 && marks[static_cast<std::size_t>(target)] == TMark::None)
                self(self, static_cast<std::size_t>(target));
        }
        Order[filled++] = param;
        param->SetCalcIndex(static_cast<std::int32_t>(filled));
        marks[index] = TMark::Done;
    };
    for (std::size_t i = 0; i < FParams.size(); ++i)
        if (marks[i] == TMark::None)
            visit(visit, i);
}

std::vector<TCaCompParam*> TCaCompParamList::CalcOrder()
{
    std::vector<TCaCompParam*> order(FParams.size());
    ComputeCalcOrder(order);
    return order;
}

void TCaCompParamList::CalculateOrPool(TCaCompParam* Param)
{
    Param->Calculate();
    if (!Param->GetIsCalculated())
        if (TCaBaseComponent* component = GetOwnerComponent())
            component->AddToCalcPool(Param);
}

int TCaCompParamList::CalculateAll()
{
    if (GetCalculated())
        return 0;
    try {
        for (TCaCompParam* param : CalcOrder())
            CalculateOrPool(param);
    } catch (const std::exception&) {
        // A failing pass ends quietly; the pool retries what is left.
    }
    FCalculated = true;
    return 0;
}

void TCaCompParamList::RecalcDeductionParams()
{
    if (GetCalculated())
        return;
    try {
        const std::vector<TCaCompParam*> order = CalcOrder();
        TCaBaseComponent* component = GetOwnerComponent();
        const std::string subClass = component ? component->GetCompSubClass() : std::string();
        const auto* codes = component ? GetComponentDeductionCalcParamList().FindParamCodeList(
                                            CategoryOf(component), subClass)
                                      : nullptr;
        static constexpr std::string_view kBeams[] = {"框架梁", "非框架梁", "屋面框架梁", "基础梁"};
        TCaCompParam* height = FindParamByCode("梁高");
        if (component && component->Is<TCaComponent>() && height && std::ranges::find(kBeams, subClass) != std::end(kBeams)) {
            // A top component asks for its first span; a sub-component its
            // top component for the span after its polygon number.
            auto* intf = dynamic_cast<ICaComponent*>(component);
            auto* top = dynamic_cast<ICaComponent*>(TopComponent(component));
            std::string span = "1";
            if (top != intf && intf)
                span = std::to_string(intf->GetPolygonID() + 1);
            const bool unsupported = top && top->GetSpanSupportKind(span) != 0;
            height->SetParamExpr(unsupported ? "(_ABS([起点顶标高]-[起点底标高])+_ABS([终点顶标高]-[终点底标高]))/2000"
                                             : "[参数图!高]");
            height->SetIsCalculated(false);
            height->Calculate();
        }
        if (!codes)
            return;
        for (TCaCompParam* param : order)
            if (std::ranges::any_of(*codes, [&](const std::string& c) { return kvld::SameText(c, param->GetCode()); }))
                CalculateOrPool(param);
    } catch (const std::exception&) {
        // As in the full pass, a failure ends the pass quietly.
    }
}
