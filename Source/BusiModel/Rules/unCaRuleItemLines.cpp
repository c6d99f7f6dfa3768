// The builders of the rule result lines: openings in walls and holes in slabs.
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Foundation/unCaUnits.h"
#include "BusiModel/Rules/kvldRuleLineModelIntf.h"
#include "BusiModel/Rules/unCaRuleItem.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <cmath>

KVLD_DEFINE_CLASS(TCaQDRuleItem, TCaRuleItem, kvld::NewModelObject<TCaQDRuleItem>, {})
KVLD_DEFINE_CLASS(TCaDERuleItem, TCaRuleItem, kvld::NewModelObject<TCaDERuleItem>, {})

namespace {

using kvld::IRuleLineComponent;
using kvld::TRuleLineParam;

// Rounded to 4 decimals, without a negative zero.
std::string Rounded4(double Value) { return kvld::FloatToStr(RoundToDigit(Value, -4) + 0.0); }

// A number parameter; false when missing or of another type.
bool NumberParam(IRuleLineComponent& Component, std::string_view Name, TRuleLineParam& Param)
{
    return Component.GetParam(Name, Param) && Param.FIsNumber;
}

double In(const TRuleLineParam& Param, double Value, std::string_view Unit)
{
    return Value * UnitConversionFactor(Param.FUnit, Unit);
}

bool Is2013(IRuleLineComponent& Component) { return kvld::SameText(Component.GetQDYear(), "2013"); }

} // namespace

void TCaRuleItem::TakeIdentity(IRuleLineComponent& Component, std::string_view ResultType)
{
    FCompName = Component.GetCompName();
    FSubClass = Component.GetCompSubClass();
    FLocation = Component.GetPositionText();
    FIDPath = Component.GetIDPath();
    FResultType = ResultType;
}

bool TCaRuleItem::BeginOpeningLine(TObject* Wall, TObject* Opening, std::string_view ResultType,
                                   IRuleLineComponent*& WallView, IRuleLineComponent*& OpeningView)
{
    WallView = dynamic_cast<IRuleLineComponent*>(Wall);
    OpeningView = dynamic_cast<IRuleLineComponent*>(Opening);
    if (!WallView || !OpeningView)
        return false;
    TakeIdentity(*OpeningView, ResultType);
    return true;
}

int TCaRuleItem::FormworkLine(IRuleLineComponent& Opening)
{
    TRuleLineParam area;
    TRuleLineParam side;
    if (!NumberParam(Opening, "洞口面积", area) || !NumberParam(Opening, "洞侧壁模板", side)) {
        FDeductionResult = "0";
        return 0;
    }
    if (!area.FCalculable || !side.FCalculable)
        return 1;
    SetParamExpr(Rounded4(-In(area, area.FTotal, "m2")) + " * 2 + " + Rounded4(In(side, side.FTotal, "m2")));
    FUnits = "m2";
    return 0;
}

int TCaRuleItem::VolumeLine(IRuleLineComponent& Opening)
{
    TRuleLineParam volume;
    if (!NumberParam(Opening, "洞口体积", volume)) {
        FDeductionResult = "0";
        return 0;
    }
    if (!volume.FCalculable)
        return 1;
    FDeductionResult = Rounded4(-In(volume, volume.FTotal, "m3"));
    FExpr = FDeductionResult;
    return 0;
}

int TCaRuleItem::WallThicknessLine(IRuleLineComponent& Wall, IRuleLineComponent& Opening,
                                   std::string_view ThicknessName)
{
    TRuleLineParam thickness;
    const bool has = Wall.GetParam(ThicknessName, thickness) || Wall.GetParam("墙厚", thickness);
    double t = 0;
    if (has && thickness.FIsNumber) {
        if (!thickness.FCalculable) {
            FDeductionResult = "0";
            return 1;
        }
        t = In(thickness, thickness.FPlain, "m");
    }
    TRuleLineParam area;
    if (!NumberParam(Opening, "洞口面积", area))
        return 0;
    if (!area.FCalculable)
        return 1;
    FDeductionResult = Rounded4(-(In(area, area.FTotal, "m2") * t));
    FExpr = FDeductionResult;
    return 0;
}

int TCaRuleItem::CalcOpeningLine(TObject* Wall, TObject* Opening, std::string_view ResultType)
{
    IRuleLineComponent* wall = nullptr;
    IRuleLineComponent* opening = nullptr;
    if (!BeginOpeningLine(Wall, Opening, ResultType, wall, opening))
        return 0;
    return ResultType == "定额模板" ? FormworkLine(*opening) : VolumeLine(*opening);
}

namespace {
bool OpeningInWall(IRuleLineComponent& Wall, IRuleLineComponent& Opening)
{
    return Wall.GetCompCategory() == "墙" && Opening.GetCompCategory() == "门窗洞口";
}
} // namespace

int TCaQDRuleItem::CalcOpeningLine(TObject* Wall, TObject* Opening, std::string_view ResultType)
{
    IRuleLineComponent* wall = nullptr;
    IRuleLineComponent* opening = nullptr;
    if (!BeginOpeningLine(Wall, Opening, ResultType, wall, opening))
        return 0;
    if (ResultType == "清单模板" && Is2013(*wall))
        return FormworkLine(*opening);
    if (OpeningInWall(*wall, *opening))
        return WallThicknessLine(*wall, *opening, "清单墙厚");
    return VolumeLine(*opening);
}

int TCaDERuleItem::CalcOpeningLine(TObject* Wall, TObject* Opening, std::string_view ResultType)
{
    IRuleLineComponent* wall = nullptr;
    IRuleLineComponent* opening = nullptr;
    if (!BeginOpeningLine(Wall, Opening, ResultType, wall, opening))
        return 0;
    if (ResultType == "定额模板" || ResultType == "砼墙定额模板")
        return FormworkLine(*opening);
    if (OpeningInWall(*wall, *opening))
        return WallThicknessLine(*wall, *opening, "定额墙厚");
    return 0;
}

int TCaRuleItem::FillSlabHoleLine(TObject* Slab, std::string_view ResultType, double P, double A)
{
    auto* slab = dynamic_cast<IRuleLineComponent*>(Slab);
    if (!slab)
        return 0;
    TakeIdentity(*slab, ResultType);
    const std::string name = slab->GetCompName();
    FCompName = name + "板洞";
    TRuleLineParam area;
    TRuleLineParam thickness;
    TRuleLineParam support;
    TRuleLineParam start;
    if (!slab->GetParam("面积", area) || !slab->GetParam("板厚", thickness) || !slab->GetParam("模板支撑高度", support)
        || !slab->GetParam("超高模板起算高度", start) || !area.FIsNumber) {
        FDeductionResult = "0";
        return 0;
    }
    if (!area.FCalculable)
        return 1;
    const double sup = In(support, support.FTotal, "m");
    const double from = In(start, start.FTotal, "m");
    const double t = In(thickness, thickness.FTotal, "m");
    const double am = A * UnitConversionFactor("mm2", "m2");
    auto formwork = [&](bool Allowed) {
        std::string expr;
        if (Allowed && std::abs(P) < 1e-12 && am > 1.0) {
            FCompName = name + "板洞面积";
            expr = FormatRuleNumber(-am);
        } else if (Allowed && am > 1.0 && P > 0) {
            FCompName = name + "板洞位置侧模";
            expr = FormatRuleNumber(P * UnitConversionFactor("mm", "m")) + "*" + FormatRuleNumber(t);
        }
        if (expr.empty()) {
            FDeductionResult = "0";
            return;
        }
        FDeductionResult = expr;
        SetParamExpr(expr);
    };
    if (ResultType == "定额模板" || (ResultType == "清单模板" && Is2013(*slab)))
        formwork(true);
    else if (ResultType == "定额超高模板")
        formwork(sup > from);
    else {
        FDeductionResult = kvld::FloatToStr(RoundToDigit(-(A * t * UnitConversionFactor("mm2", "m2")), -8) + 0.0);
        FExpr = FDeductionResult;
    }
    return 0;
}
