// What a project component answers from its drawing and from a few of its
// parameters: the section measures of its blueprint component, the drawing
// result its label shows, heights, thicknesses and lengths the steel
// calculation asks for, and the end elevations of its spans.
#include "BusiModel/Components/unCaComponent.h"

#include "BusiModel/BluePrint/unCaBluePrintComponentIntf.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Components/unCaCompParamAccessIntf.h"
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "BusiModel/Foundation/unCaUnits.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldGroupedNumber.h"
#include "Platform/Core/kvldNumText.h"

#include <cmath>

namespace {

// What the blueprint component drawing the component answers; a neutral
// answer without one.
template <class TAnswer> TAnswer AskBluePrint(TCaComponent& Component, TAnswer (ICaBluePrintComponent::*Query)())
{
    auto* blueprint = dynamic_cast<ICaBluePrintComponent*>(Component.GetBluePrintComponentObj());
    return blueprint ? (blueprint->*Query)() : TAnswer{};
}

// The parameter whose units the drawn measure of a digitizer type carries.
std::string_view MeasureParamCode(TDigitizerType Type)
{
    switch (Type) {
    case DtPoint:
        return "顶点数";
    case DtLines:
    case DtSegment:
    case DtLineArea:
        return "总线长";
    case DtArea:
        return "面积";
    default:
        return {};
    }
}

} // namespace

double TCaComponent::Area() { return AskBluePrint(*this, &ICaBluePrintComponent::GetSectionArea); }
double TCaComponent::GetOwnBluePrintArea()
{
    auto* own = dynamic_cast<ICaBluePrintComponent*>(GetOwnBluePrintComponentObj());
    return own ? own->GetSectionArea() : Area();
}

double TCaComponent::LinearTotal() { return AskBluePrint(*this, &ICaBluePrintComponent::GetSectionLinearTotal); }
int TCaComponent::PointCount() { return AskBluePrint(*this, &ICaBluePrintComponent::GetSectionPointCount); }
int TCaComponent::SegmentCount() { return AskBluePrint(*this, &ICaBluePrintComponent::GetSectionSegmentCount); }
int TCaComponent::GetSupportCount() { return AskBluePrint(*this, &ICaBluePrintComponent::GetSupportCount); }
bool TCaComponent::IsSectionHost() { return AskBluePrint(*this, &ICaBluePrintComponent::IsSectionHost); }

bool TCaComponent::IsWallWithRelations()
{
    return IsSectionHost() || (!FRelatedCompList.empty() && GetCompCategory() == "墙");
}

std::string TCaComponent::GetDigitalResult()
{
    switch (GetDigitizerType()) {
    case DtPoint:
        return kvld::IntToStr(PointCount());
    case DtLines:
    case DtSegment:
    case DtLineArea:
        return kvld::FloatToStr(LinearTotal());
    case DtArea:
        return kvld::FloatToStr(Area());
    default:
        return "0";
    }
}

std::string TCaComponent::GetDigitalResultUnits()
{
    const std::string_view code = MeasureParamCode(GetDigitizerType());
    return code.empty() ? std::string() : ParamStateOf(code).FUnits;
}

bool TCaComponent::HasDigitalResult()
{
    const TDigitizerType type = GetDigitizerType();
    return type != DtNone && type != DtPoint;
}

std::string TCaComponent::GetDigitalDisplayText()
{
    std::string text = GetName() + "\r\n";
    if (!HasDigitalResult())
        return text;
    if (double value = 0; kvld::TryStrToFloat(GetDigitalResult(), value))
        text += kvld::FormatGrouped(value, true);
    return text + ChineseUnitToSymbol(GetDigitalResultUnits());
}

double TCaComponent::GetLineWidth()
{
    constexpr double kNoWidth = 0.01;
    double width = ParamStateOf("线宽").FValue;
    // A ring beam drawn without a line width takes its section's "b", once the
    // section has heard of its component's parameters.
    if (std::fabs(width) < kNoWidth && kvld::SameText(GetSubClass(), "圈梁"))
        if (TCaBaseParameterizeShape* shape = GetParameterizeShape()) {
            SendChangeNotify(shape, cdDownward, 1);
            shape->Calculate();
            std::string unit;
            if (auto* script = dynamic_cast<ICaScript*>(shape); !script || !script->GetVarValue("b", width, unit))
                width = 0;
        }
    if (std::fabs(width) < kNoWidth && !IsTopComponent())
        if (auto* top = dynamic_cast<TCaComponent*>(GetTopComponent()); top && top != this)
            width = top->ParamStateOf("线宽").FValue;
    return width;
}

double TCaComponent::GetHeightByElevations() { return ParamResultNumber("顶标高") - ParamResultNumber("底标高"); }

double TCaComponent::GetPillarHeightByElevations()
{
    // The deduction calculations write "柱高扣减值" in the parameter's own
    // unit: millimetres in the shipped kinds (a beam's 600 over a hidden
    // pillar), metres where the parameter names no unit. Read as metres, a
    // hidden pillar under a beam stood -597 m high and lost its bars.
    ICaCompParamAccess* params = GetParamAccess();
    const bool millimetres = params && kvld::SameText(params->GetParamState("柱高扣减值").FUnits, "mm");
    const double factor = millimetres ? 1 : 1000;
    return GetHeightByElevations() - factor * ParamResultNumber("柱高扣减值");
}

namespace {

// A parameter's result read strictly: 0 without the parameter, the number
// reader's conversion error for a text that is no number.
double StrictValue(const TCaComponent::TParamState& State)
{
    return State.FExists ? kvld::StrToFloat(State.FResult) : 0;
}

} // namespace

double TCaComponent::GetWallThickness() { return StrictValue(ParamStateOf("墙体厚度")); }

double TCaComponent::GetCoverThickness() { return StrictValue(ParamStateOf("保护层厚度")); }

double TCaComponent::GetNetLength()
{
    const std::string subClass = GetSubClass();
    return StrictValue(ParamStateOf(subClass == "连梁" || subClass == "暗梁" ? "梁长" : "墙净长"));
}

bool TCaComponent::GetBeamLength(std::string_view PolygonNumber, double& Length, std::string& Units)
{
    Length = 0;
    TCaComponent* source = this;
    if (GetChildCount() > 0)
        source = FindChildComponentByID(GetPolygonComponentID(PolygonNumber));
    if (source) {
        Length = 1000 * source->ParamResultNumber("梁长");
        Units = "mm";
    }
    return true;
}

bool TCaComponent::IsOverHeightFormwork()
{
    double start = 0;
    double support = 0;
    return ParamValueIn("超高模板起算高度", "m", start) && ParamValueIn("模板支撑高度", "m", support)
           && support > start;
}

bool TCaComponent::IsTopCouplingBeam() { return kvld::SameText(GetParamText("顶层连梁"), "是"); }

bool TCaComponent::IsParasiticOrRingBeam() { return GetIsParasitic() || kvld::SameText(GetSubClass(), "圈梁"); }

bool TCaComponent::GetSpanElevations(std::string_view PolygonNumber, double& StartTop, double& StartBottom,
                                     double& EndTop, double& EndBottom)
{
    TCaComponent* polygon = GetPolygonComponent(PolygonNumber);
    if (!polygon)
        return true;
    const auto inMillimetres = [&](std::string_view Name) {
        double value = 0;
        std::string unit;
        polygon->GetVariableValue(Name, value, unit);
        return unit.empty() ? value : ConvertUnitValue(unit, "mm", value);
    };
    StartTop = inMillimetres("起点顶标高");
    StartBottom = inMillimetres("起点底标高");
    EndTop = inMillimetres("终点顶标高");
    EndBottom = inMillimetres("终点底标高");
    return true;
}

double TCaComponent::GetSpanTopStep(std::string_view SpanA, std::string_view SpanB)
{
    double aStartTop = 0, aStartBottom = 0, aEndTop = 0, aEndBottom = 0;
    double bStartTop = 0, bStartBottom = 0, bEndTop = 0, bEndBottom = 0;
    GetSpanElevations(SpanA, aStartTop, aStartBottom, aEndTop, aEndBottom);
    GetSpanElevations(SpanB, bStartTop, bStartBottom, bEndTop, bEndBottom);
    return std::fabs(aEndTop - bStartTop);
}
