/*
 * Works out the net lengths and the setting texts for the bars of a concrete strip footing. The
 * base class measures the run between its two points and answers three footing variables, handing
 * other names to TCaBaseCompSteel; since it asks the virtual GetNetLength, the length of a derived
 * bar reaches the formulas. Stress bars correct the run by joint and crossing widths, distribution
 * bars by the junction data of both ends, so these have to be set before a length is asked for.
 */
#include "BusiModel/Steel/unCaTTJCompSteel.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Params/kvldParamExprForms.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Steel/kvldGirderText.h"
#include "BusiModel/Steel/kvldSteelKindRegistration.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"

#include <string>

KVLD_DEFINE_CLASS(TCaBaseTTJCompSteel, TCaBaseCompSteel, kvld::NewModelObject<TCaBaseTTJCompSteel>, {})
KVLD_DEFINE_CLASS(TCaTTJCompStressSteel, TCaBaseTTJCompSteel, kvld::NewModelObject<TCaTTJCompStressSteel>, {})
KVLD_DEFINE_CLASS(TCaTTJCompBottomStressSteel, TCaTTJCompStressSteel, kvld::NewModelObject<TCaTTJCompBottomStressSteel>,
                  {})
KVLD_DEFINE_CLASS(TCaTTJCompTopStressSteel, TCaTTJCompStressSteel, kvld::NewModelObject<TCaTTJCompTopStressSteel>, {})
KVLD_DEFINE_CLASS(TCaTTJCompDistributeSteel, TCaBaseTTJCompSteel, kvld::NewModelObject<TCaTTJCompDistributeSteel>, {})
KVLD_DEFINE_CLASS(TCaDistTTJCompSteelStatus, TObject, nullptr, {})

namespace {

// The width of the footing's section ("宽" of its parameterized shape); 0
// without one.
double SectionWidthOf(TCaComponent& Footing)
{
    // A shape that does not offer ICaScript gives 0, just as a missing "宽" does.
    auto* section = dynamic_cast<ICaScript*>(Footing.GetParameterizeShape());
    double width = 0;
    std::string unit;
    return section && section->GetVarValue("宽", width, unit) ? width : 0;
}

// The length of the footing's plan: from the first to the last point of the
// first polygon's centre line, to one decimal; 0 without a drawn shape. The
// outer loop of a strip runs along one side and back along the other, so its
// first and last points lie across the width (an 800 mm length for a strip
// 6000 long): it counts only for a polygon without a centre line.
double FirstPolygonLengthOf(TCaComponent& Footing)
{
    TCaDigitizerShape* shape = Footing.GetDrawnShape();
    TCaMultiPolygonList* polygons = shape ? shape->GetFloorMultiPolygons(Footing.GetFloorNo()) : nullptr;
    TCaMultiPolygon* first = polygons && polygons->GetCount() > 0 ? polygons->GetPolygon(0) : nullptr;
    if (!first)
        return 0;
    const unCaMultiPolygon::TBoLoop& line = first->GetMidLoop().Count() >= 2 ? first->GetMidLoop() : first->GetOuterLoop();
    if (line.Count() < 2)
        return 0;
    // The digit -1 keeps one decimal, so 5999.96 becomes 6000. The distance is a straight one: a
    // bent strip measures less than its path.
    return RoundToDigit(GetPointDistance(Point2DToGPointF(line[0]), Point2DToGPointF(line[line.Count() - 1])), -1);
}

} // namespace

// ---- Base ----

TCaBaseTTJCompSteel::TCaBaseTTJCompSteel()
{
    SetCompCategory("基础工程");
    SetCompSubClass("砼条基");
    SetSteelBelong("直筋");
}

TCaComponent* TCaBaseTTJCompSteel::GetFooting() const { return dynamic_cast<TCaComponent*>(GetComponent()); }

double TCaBaseTTJCompSteel::GetNetLength()
{
    // A distance of 1000.5 gives 1000, and 1001.5 gives 1002.
    return static_cast<double>(kvld::Round(GetPointDistance(FStartPoint, FEndPoint)));
}

double TCaBaseTTJCompSteel::GetExtension()
{
    // A plain number such as "150" is returned at once. With "ha/2" and a section 600 wide the
    // formula becomes "600/2" and the result is 300; without a footing "ha" turns into 0.
    const std::string setting = kvld::LowerCase(GetCalcSetting("非贯通条基分布筋伸入贯通条基内的长度"));
    double extension = 0;
    if (kvld::TryStrToFloat(setting, extension))
        return extension;
    TCaComponent* footing = GetFooting();
    const std::string formula = kvld::ReplaceIgnoringCase(setting, "ha", kvld::FloatToStr(footing ? SectionWidthOf(*footing) : 0));
    kvld::TVariant value;
    return Evaluate(formula, value) == 0 ? value.AsDouble() : 0;
}

bool TCaBaseTTJCompSteel::FootingVariable(std::string_view Name, double& Value)
{
    if (kvld::SameText(Name, "净长")) {
        Value = GetNetLength();
        return true;
    }
    if (kvld::SameText(Name, "伸入长度")) {
        Value = GetExtension();
        return true;
    }
    if (kvld::SameText(Name, "锚固长度")) {
        TCaComponent* footing = GetFooting();
        // Without a footing the name counts as not answered here, so GetVariableValue goes on to
        // ask the base class for it.
        if (!footing)
            return false;
        std::string unit;
        return TCaBaseCompSteel::GetVariableValue(footing->IsSeismic() ? "laE" : "la", Value, unit);
    }
    return false;
}

bool TCaBaseTTJCompSteel::GetVariableValue(std::string_view Name, double& Value, std::string& Unit)
{
    // The footing names win over equal names of the base class. Unit stays as the caller passed it
    // when one of them answers.
    return FootingVariable(Name, Value) || TCaBaseCompSteel::GetVariableValue(Name, Value, Unit);
}

bool TCaBaseTTJCompSteel::GetVariableValueText(std::string_view Name, std::string& Text)
{
    double value = 0;
    if (!FootingVariable(Name, value))
        return TCaBaseCompSteel::GetVariableValueText(Name, Text);
    Text = kvld::FloatToStr(value);
    return true;
}

// ---- Main bars ----

TCaTTJCompStressSteel::TCaTTJCompStressSteel()
{
    SetCompSteelType("受力筋");
    SetCode("受力筋");
}

TCaTTJCompBottomStressSteel::TCaTTJCompBottomStressSteel()
{
    SetCompSteelType("底部受力筋");
    SetCode("底部受力筋");
}

TCaTTJCompTopStressSteel::TCaTTJCompTopStressSteel()
{
    SetCompSteelType("顶部受力筋");
    SetCode("顶部受力筋");
}

double TCaTTJCompStressSteel::GetNetLength()
{
    // Example: a run of 6000 that breaks at a start joint 800 wide, runs on at an end joint 600
    // wide and passes crossings of 1000 in all gives 6000 - 400 + 300 - 1000 = 4900.
    double length = TCaBaseTTJCompSteel::GetNetLength();
    length += FStartBreak ? -FStartWidth / 2 : FStartWidth / 2;
    length += FEndBreak ? -FEndWidth / 2 : FEndWidth / 2;
    return length - FCrossWidthSum;
}

std::string TCaTTJCompStressSteel::GetEdgeDistanceText()
{
    // Upper case lets "bhc", "min" and "s" match whatever their spelling. The result is still a
    // text: an expression is not evaluated here.
    const std::string setting = kvld::UpperCase(GetCalcSetting("条形基础边缘第一根钢筋距基础边的距离"));
    double number = 0;
    if (kvld::TryStrToFloat(setting, number))
        return setting;
    if (setting == "BHC") {
        TCaComponent* footing = GetFooting();
        return kvld::FloatToStr(footing ? footing->GetParamValue("保护层厚度") : 0);
    }
    // "_Min" holds no "S", so the second replacement cannot damage the first. With a spacing of
    // 200, "MIN(75,S/2)" becomes "_Min(75,200/2)".
    return kvld::ReplaceAllText(kvld::ReplaceAllText(setting, "MIN", "_Min"), "S", GetSpacing());
}

std::string TCaTTJCompStressSteel::GetExtensionText()
{
    const std::string setting = kvld::LowerCase(GetCalcSetting("非贯通条基受力筋伸入贯通条基内的长度"));
    double number = 0;
    if (kvld::TryStrToFloat(setting, number))
        return setting;
    // The ends where the bar breaks choose the width: both give their mean, one gives its own,
    // none gives the sum of the crossings. Breaks at 800 and 600 turn "ha/2" into "700/2".
    const double width = FStartBreak && FEndBreak ? (FStartWidth + FEndWidth) / 2
                         : FStartBreak            ? FStartWidth
                         : FEndBreak              ? FEndWidth
                                                  : FCrossWidthSum;
    return kvld::ReplaceAllText(setting, "ha", kvld::FloatToStr(width));
}

// ---- Distribution bar ----

TCaTTJCompDistributeSteel::TCaTTJCompDistributeSteel()
{
    SetCompSteelType("分布筋");
    SetSteelType(sstLong);
    SetSteelBelong("直筋");
}

double TCaTTJCompDistributeSteel::EndChange(bool Start) const
{
    // With an extension of 150, a through end adds 150 at an L or T junction and nothing at a
    // cross. An end that is not through loses 150 at all three. An empty or unknown junction
    // changes nothing.
    const std::string junction = GetJunction(Start);
    const double extension = GetEndExtension(Start);
    const bool tee = junction == "T形";
    const bool ell = junction == "L形";
    if (GetThrough(Start))
        return ell || tee ? extension : 0;
    return ell || tee || junction == "十字" ? -extension : 0;
}

double TCaTTJCompDistributeSteel::GetNetLength()
{
    // The junction data of the ends plays no part on this path.
    if (!FHasEndPoints) {
        TCaComponent* footing = GetFooting();
        return footing ? FirstPolygonLengthOf(*footing) : 0;
    }
    const double run = RoundToDigit(GetPointDistance(GetStartPoint(), GetEndPoint()), -1);
    // A run of 5000 with a through L start of 300 and a T end of 200 that is not through gives
    // 5000 + 300 - 200 = 5100.
    return run + EndChange(true) + EndChange(false);
}

// ---- Status ----

void TCaDistTTJCompSteelStatus::GetDistTTJSteelStatus(TCaBaseCompSteel* Steel, std::string_view Name,
                                                      std::string& Value, bool Start)
{
    // Cleared first, so a null bar or an unknown name yields an empty text and not what the
    // caller's string held before.
    Value.clear();
    if (!Steel)
        return;
    auto* bar = dynamic_cast<TCaTTJCompDistributeSteel*>(Steel);
    // Null has already returned above, so a failed cast here means a bar of another class.
    if (!bar)
        throw kvld::Exception("Invalid class typecast");
    if (Name == "长度类型")
        Value = "端点长度";
    else if (Name == "相交构件")
        Value = bar->GetIntersectComp(Start);
    else if (Name == "相交类型")
        Value = bar->GetJunction(Start);
    else if (Name == "是否贯通")
        Value = bar->GetThrough(Start) ? "是" : "否";
}

// ---- Registration ----

void RegisterTTJSteelClasses()
{
    kvld::RegisterSteelKinds(TCaTTJCompSteelFactory::GetInstance(),
                             {{TCaTTJCompDistributeSteel::StaticClassInfo(), "分布筋"},
                              {TCaTTJCompStressSteel::StaticClassInfo(), "受力筋"},
                              {TCaTTJCompBottomStressSteel::StaticClassInfo(), "底部受力筋"},
                              {TCaTTJCompTopStressSteel::StaticClassInfo(), "顶部受力筋"}});
}
