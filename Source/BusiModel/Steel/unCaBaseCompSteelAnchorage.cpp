// What a bar asks of the project's anchorage tables: its anchorage lengths la,
// laE, lab and labE, the lap lengths of its formulas and of its joint kind, and
// the bend of its dowel into the foundation below.
#include "BusiModel/Steel/unCaBaseCompSteel.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Steel/kvldSteelSettingCase.h"
#include "BusiModel/Steel/unCaBoardCompSteel.h"
#include "BusiModel/Steel/unCaSteelCalcSettingParam.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldDecimal.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <initializer_list>

namespace {

bool OneOf(std::string_view Value, std::initializer_list<std::string_view> Words)
{
    return std::find(Words.begin(), Words.end(), Value) != Words.end();
}

// Kinds whose bars anchor as the wall they lie in.
bool IsWallBound(std::string_view SubClass) { return OneOf(SubClass, {"暗柱", "端柱", "连梁", "暗梁", "洞"}); }

std::string ParamText(TCaBaseComponent& Component, std::string_view Code)
{
    TCaCompParamList* params = Component.GetParamList();
    TCaCompParam* param = params ? params->FindParamByCode(Code) : nullptr;
    return param ? param->GetParamExpr() : std::string();
}

// The height of the component a dowel bends into, by its kind.
double SupportHeight(TCaComponent& Component)
{
    const std::string subClass = Component.GetCompSubClass();
    const std::string category = Component.GetCompCategory();
    std::string_view code;
    if (subClass == "垫层")
        code = "垫层厚度";
    else if (subClass == "基础梁" || category == "梁")
        code = "梁高";
    else if (subClass == "筏板" || category == "板")
        code = "板厚度";
    TCaCompParamList* params = Component.GetParamList();
    return code.empty() || !params || !params->FindParamByCode(code) ? 0 : params->GetParamFloatByCode(code);
}

// The least laE of a seismic grade; none (0) for a grade text it does not know.
double SeismicAnchorFloor(std::string_view Grade)
{
    if (Grade == "一级抗震" || Grade == "二级抗震")
        return 230;
    if (Grade == "三级抗震")
        return 210;
    if (Grade == "四级抗震" || Grade == "非抗震")
        return 200;
    return 0;
}

// The project at the root of the bar; nullptr while it hangs in none.
ICaProject* ProjectOf(TCaBaseCompSteel& Bar) { return dynamic_cast<ICaProject*>(Bar.GetRoot()); }

constexpr double kAnchorFloor = 200;
constexpr double kLapFloor = 300;

// The slab or raft bar's own anchorage (Lap false) or lap parameter: raft bars
// of the second layer read "钢筋锚固2" and "钢筋搭接2". True with Value when
// the bar is a slab or raft bar and its component gives the parameter as a
// number above 0; a missing, empty or 0 parameter leaves it to the project's
// tables, as the shipped slab parameters start at "0".
bool BoardParamValue(TCaBaseCompSteel& Bar, bool Lap, double& Value)
{
    if (!dynamic_cast<TCaBaseBoardCompSteel*>(&Bar))
        return false;
    auto* component = dynamic_cast<TCaComponent*>(Bar.GetComponent());
    if (!component)
        return false;
    const bool raft = std::string_view(Bar.ClassInfo().FName).find("Raft") != std::string_view::npos;
    const auto* layered = dynamic_cast<const TCaBoardCompTopSteel*>(&Bar);
    const bool second = raft && layered && !layered->GetIFT();
    const char* code = Lap ? (second ? "钢筋搭接2" : "钢筋搭接") : (second ? "钢筋锚固2" : "钢筋锚固");
    TCaCompParam* param = component->FindParam(code);
    double value = 0;
    if (!param || !kvld::TryStrToFloat(param->GetParamExpr(), value) || !(value > 0))
        return false;
    Value = value;
    return true;
}

// A parameter of 200 or less is a multiple of the diameter.
double ParamLength(double Value, double Diameter) { return Value > 200 ? Value : Value * Diameter; }

} // namespace

bool TCaBaseCompSteel::ComponentIsSeismic() const
{
    auto* component = dynamic_cast<TCaBasePrjComp*>(GetComponent());
    return component && component->IsSeismic();
}

// ---- Anchorage -------------------------------------------------------------------------------

double TCaBaseCompSteel::KindAnchorLength(std::string_view FloorNo, bool Seismic)
{
    ICaProject* project = ProjectOf(*this);
    if (!project)
        return 0;
    if (double value = 0; BoardParamValue(*this, false, value))
        return ParamLength(value, DiameterValue({}));
    std::string category;
    std::string subClass;
    std::string concrete;
    AnchorKind(category, subClass, concrete);
    const std::string diameter = GetSideDiameter(FSide);
    return Seismic ? project->GetAnchorLengthEByKind(diameter, GetSteelLevel(), concrete, FloorNo, subClass, category)
                   : project->GetAnchorLengthByKind(diameter, GetSteelLevel(), concrete, FloorNo, subClass, category);
}

double TCaBaseCompSteel::GetAnchorLength(std::string_view FloorNo, bool Raw)
{
    const double value = KindAnchorLength(FloorNo, false);
    return Raw || !ProjectOf(*this) ? value : std::max(value, kAnchorFloor);
}

double TCaBaseCompSteel::GetAnchorLengthE(std::string_view FloorNo, bool Raw)
{
    const double value = KindAnchorLength(FloorNo, true);
    if (Raw || !ProjectOf(*this))
        return value;
    auto* component = dynamic_cast<TCaBasePrjComp*>(GetComponent());
    return std::max(value, SeismicAnchorFloor(component ? component->GetSeismicGradeText() : std::string()));
}

double TCaBaseCompSteel::GetBasicAnchorLengthE(std::string_view FloorNo)
{
    ICaProject* project = ProjectOf(*this);
    if (!project)
        return 0;
    if (double value = 0; BoardParamValue(*this, false, value))
        return ParamLength(value, DiameterValue({}));
    std::string category = GetCompCategory();
    std::string subClass = GetCompSubClass();
    if (TCaBaseComponent* component = GetComponent(); component && IsWallBound(component->GetCompSubClass())) {
        category = "墙";
        subClass = "砼墙";
    }
    if (GetCompSubClass() == "屋面框架梁")
        subClass = "框架梁";
    else if (GetCompSubClass() == "暗梁")
        subClass = "砼墙";
    return project->GetBasicAnchorLengthE(GetSideDiameter(FSide), GetSteelLevel(), FloorNo, subClass, category);
}

double TCaBaseCompSteel::GetBasicAnchorLength(std::string_view FloorNo)
{
    ICaProject* project = ProjectOf(*this);
    return project ? project->GetBasicAnchorLength(GetSideDiameter(FSide), GetSteelLevel(), FloorNo,
                                                   GetCompSubClass(), GetCompCategory())
                   : 0;
}

void TCaBaseCompSteel::AnchorKind(std::string& Category, std::string& SubClass, std::string& Concrete) const
{
    TCaBaseComponent* component = GetComponent();
    Category = GetCompCategory();
    if (component && IsWallBound(component->GetCompSubClass()))
        Category = "墙";
    Concrete = component ? ParamText(*component, "砼强度等级") : std::string("C30");
    SubClass = GetCompSubClass();
    if (SubClass == "屋面框架梁")
        SubClass = "框架梁";
    if (Category == "基础工程" && SubClass != "基础梁")
        SubClass = "基础";
}

// ---- Laps ------------------------------------------------------------------------------------

double TCaBaseCompSteel::AnchoredLap(double Factor, double Anchor, double D, double Diameter) const
{
    const double multiple = D > 0 ? kvld::RoundUpProduct(Factor, Anchor / D) : 0;
    return std::max(multiple * Diameter, kLapFloor);
}

double TCaBaseCompSteel::GetLapLength(std::string_view Diameter)
{
    ICaProject* project = ProjectOf(*this);
    TCaBaseComponent* component = GetComponent();
    if (!project || !component)
        return 0;
    const double diameter = DiameterValue(Diameter);
    const double d = DiameterValue({});
    const std::string method = GetLapMethodSetting();
    double factor = 0;
    if (double value = 0; method == "按搭接错开百分率计算" && BoardParamValue(*this, true, value))
        return std::max(ParamLength(value, diameter), kLapFloor);
    if (method == "按搭接错开百分率计算")
        factor = GetStaggerFactor(false);
    else if (method == "按平法图集计算")
        factor = 1.2;
    else
        return kLapFloor;
    const double coefficient =
        project->GetAnchorCoefficient(GetSteelDiameter(), GetSteelLevel(), ParamText(*component, "砼强度等级"),
                                      GetFloorNumStr(), GetCompSubClass(), GetCompCategory());
    // The coefficient is a multiple of d already: the lap is a whole multiple
    // of the lap diameter, by the percentage rule, of d by the tables' rule.
    const double multiple = kvld::RoundUpProduct(factor, coefficient);
    return std::max(multiple * (method == "按平法图集计算" ? d : diameter), kLapFloor);
}

double TCaBaseCompSteel::GetJointLapLength(std::string_view Diameter)
{
    const double diameter = DiameterValue(Diameter);
    if (GetSteelJoinType() == "单面焊")
        return 10 * diameter;
    if (GetSteelJoinType() == "双面焊")
        return 5 * diameter;
    if (!ProjectOf(*this) || !GetComponent())
        return 0;
    const std::string method = GetLapMethod();
    const bool percentage = method == "按搭接错开百分率计算";
    if (!percentage && method != "按平法图集计算")
        return kLapFloor;
    if (double value = 0; percentage && BoardParamValue(*this, true, value))
        return std::max(ParamLength(value, diameter), kLapFloor);
    const double anchor =
        ComponentIsSeismic() ? GetAnchorLengthE(GetFloorNumStr(), true) : GetAnchorLength(GetFloorNumStr(), true);
    const double d = DiameterValue({});
    return percentage ? AnchoredLap(GetStaggerFactor(true), anchor, d, diameter) : AnchoredLap(1.2, anchor, d, d);
}

// ---- Bends -----------------------------------------------------------------------------------

std::string TCaBaseCompSteel::GetBendLengthText()
{
    std::string text;
    if (auto* component = dynamic_cast<TCaComponent*>(GetComponent())) {
        TCaComponent* below = component->FindBelowCompByCategory("基础工程");
        if (!below && GetCompSteelType() == "垂直分布钢筋")
            below = component->GetSupportBelow();
        const std::string subClass = component->GetCompSubClass();
        std::string_view code;
        if (subClass == "端柱" || subClass == "暗柱")
            code = "暗柱/端柱基础插筋弯折长度";
        else if (subClass == "砼柱")
            code = "柱基础插筋弯折长度";
        else if (subClass == "砼墙")
            code = "剪力墙基础插筋弯折长度";
        if (below && !code.empty()) {
            const double anchor =
                ComponentIsSeismic() ? GetAnchorLengthE(GetFloorNumStr(), false) : GetAnchorLength(GetFloorNumStr(), false);
            text = kvld::SettingCaseValue(code, SupportHeight(*below) > anchor ? "hj>LaE" : "hj≤LaE");
        }
    }
    if (GetCompSubClass() == "构造柱")
        if (const TCaSteelCalcSettingParam* setting = kvld::FindSteelCalcSetting("使用预埋件时构造柱端部纵筋弯折长度"))
            text = setting->GetValue();
    return text;
}
