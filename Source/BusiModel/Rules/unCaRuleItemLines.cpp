// The builders of the rule result lines: openings in walls and holes in slabs.
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Foundation/unCaUnits.h"
#include "BusiModel/Rules/kvldSlabThickness.h"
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

int TCaRuleItem::EntityLine(TObject* Wall, TObject* Opening, std::string_view ResultType, std::string_view Wanted,
                            std::string_view Name)
{
    IRuleLineComponent* wall = nullptr;
    IRuleLineComponent* opening = nullptr;
    if (!BeginOpeningLine(Wall, Opening, ResultType, wall, opening) || ResultType != Wanted)
        return 0;
    TRuleLineParam entity;
    if (!NumberParam(*opening, Name, entity))
        return 0;
    if (!entity.FCalculable) {
        FDeductionResult = "0";
        return 1;
    }
    // Converted as the system does, to "m2": a volume unit answers cubic metres.
    FDeductionResult = Rounded4(-In(entity, entity.FTotal, "m2"));
    FExpr = FDeductionResult;
    return 0;
}

int TCaQDRuleItem::CalcEntityLine(TObject* Wall, TObject* Opening, std::string_view ResultType)
{
    return EntityLine(Wall, Opening, ResultType, "清单实体", "体积");
}

int TCaDERuleItem::CalcEntityLine(TObject* Wall, TObject* Opening, std::string_view ResultType)
{
    return EntityLine(Wall, Opening, ResultType, "定额实体", "定额实体");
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
    if (!slab->GetParam("面积", area) || !(slab->GetParam(kvld::kSlabThickness, thickness) || slab->GetParam(kvld::kSlabThicknessAlias, thickness)) || !slab->GetParam("模板支撑高度", support)
        || !slab->GetParam("超高模板起算高度", start) || !area.FIsNumber) {
        FDeductionResult = "0";
        return 0;
    }
    // The line reads the slab's thickness and the hole's own measures, not
    // the slab's area, which is measured anew (its polygons just cut) while
    // its lines are collected: the thickness must be up to date.
    if (!thickness.FCalculable)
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
        SetSignedExpr(expr, true);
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

namespace {

// The whole metres of formwork support above the extra-high start, rounded up
// (differences of stored decimals first rounded to 8 places); 1 when the
// support does not exceed the start or the host has no support height.
int OverHeightCount(IRuleLineComponent& Host, double Start)
{
    TRuleLineParam support;
    if (!NumberParam(Host, "模板支撑高度", support))
        return 1;
    const double above = RoundToDigit(In(support, support.FTotal, "m") - Start, -8);
    return above > 0 ? static_cast<int>(std::ceil(above)) : 1;
}

} // namespace

namespace {

// A wall's area in plan (mm²) taken at the wall thickness of the result type
// ("清单墙厚" for "清单实体", "定额墙厚" for "定额实体") instead of its line width;
// false for other hosts and walls without a line width.
bool WallAreaByThickness(IRuleLineComponent& Host, std::string_view ResultType, double& Area)
{
    TRuleLineParam width;
    const double w = Host.GetParam("线宽", width) ? In(width, width.FPlain, "mm") : 0;
    if (Host.GetCompCategory() != "墙" || w == 0)
        return false;
    TRuleLineParam thickness;
    if (ResultType == "清单实体" && NumberParam(Host, "清单墙厚", thickness))
        Area = Area / w * In(thickness, thickness.FPlain, "mm");
    if (ResultType == "定额实体" && NumberParam(Host, "定额墙厚", thickness))
        Area = Area / w * In(thickness, thickness.FPlain, "mm");
    return true;
}

} // namespace

void TCaRuleItem::SetSignedExpr(std::string Expr, bool AddFlag)
{
    if (!AddFlag)
        Expr = "-(" + Expr + ")";
    FDeductionResult = Expr;
    SetParamExpr(Expr);
}

int TCaRuleItem::FillPositionQtyLine(TObject* Host, TObject* Other, std::string_view ResultType, double A, double H)
{
    auto* host = dynamic_cast<IRuleLineComponent*>(Host);
    auto* other = dynamic_cast<IRuleLineComponent*>(Other);
    if (!host || !other)
        return 0;
    TakeIdentity(*other, ResultType);
    FCompName = other->GetCompName() + "位置工程量";
    FIsCustom = false;
    const std::string hostSubClass = host->GetCompSubClass();
    if (!WallAreaByThickness(*host, ResultType, A)
        && (hostSubClass == "基础梁" || hostSubClass == "砖石条基" || hostSubClass == "砼条基")
        && other->GetCompSubClass() == "筏板") {
        const double v = host->GetShapeParamValue(hostSubClass == "基础梁" ? "h" : "b");
        if (std::abs(v) > 0.0001)
            H = v;
    }
    SetSignedExpr(FormatRuleNumber(A * 0.000001) + "*" + FormatRuleNumber(H * 0.001), true);
    return 0;
}

int TCaRuleItem::FillRingBeamLine(TObject* RingBeam, std::string_view ResultType)
{
    auto* ringBeam = dynamic_cast<IRuleLineComponent*>(RingBeam);
    FDeductionResult = "0";
    if (!ringBeam)
        return 0;
    TakeIdentity(*ringBeam, ResultType);
    TRuleLineParam volume;
    const double value = ringBeam->GetParam("清单实体", volume) ? volume.FTotal : 0;
    SetParamExpr(kvld::FloatToStr(RoundToDigit(-value, -2) + 0.0));
    FUnits = "m3";
    return 0;
}

int TCaRuleItem::FillFormworkLine(TObject* Host, TObject* Other, bool AddFlag, std::string_view ResultType, double L,
                                  double H)
{
    auto* host = dynamic_cast<IRuleLineComponent*>(Host);
    auto* other = dynamic_cast<IRuleLineComponent*>(Other);
    if (!host || !other)
        return 0;
    FDCIDPath = other->GetMasterIDPath();
    TakeIdentity(*other, ResultType);
    FCompName = "与" + other->GetCompName() + "相交部分";
    FIsCustom = false;
    if (ResultType == "定额模板" || ResultType == "砼墙定额模板" || (ResultType == "清单模板" && Is2013(*host)))
        SetSignedExpr(FormatRuleNumber(L * 0.001) + "*" + FormatRuleNumber(H * 0.001), AddFlag);
    if (ResultType != "定额超高模板")
        return 0;
    TRuleLineParam startParam;
    if (!host->GetParam("超高模板起算高度", startParam))
        return 0;
    if (!startParam.FIsNumber || !startParam.FCalculable) {
        FDeductionResult = "0";
        return 1;
    }
    const double start = In(startParam, startParam.FTotal, "m");
    const double h = H * 0.001;
    if (!(h > start)) {
        FDeductionResult = "0";
        return 0;
    }
    SetSignedExpr(FormatRuleNumber(L * 0.001) + "*(" + FormatRuleNumber(h) + "-" + FormatRuleNumber(start) + ")*"
                      + std::to_string(OverHeightCount(*host, start)),
                  AddFlag);
    return 0;
}

int TCaRuleItem::FillScaffoldLine(TObject* Host, TObject* Other, bool AddFlag, std::string_view ResultType, double L)
{
    auto* host = dynamic_cast<IRuleLineComponent*>(Host);
    auto* other = dynamic_cast<IRuleLineComponent*>(Other);
    if (!host || !other)
        return 0;
    TakeIdentity(*other, ResultType);
    FSubClass.clear();
    FCompName = "与" + other->GetCompName() + "相交部分";
    FIsCustom = false;
    TRuleLineParam startParam;
    if (!host->GetParam("脚手架起算高度", startParam))
        return 1;
    const std::string category = host->GetCompCategory();
    std::string heightName;
    if (category == "墙")
        heightName = ResultType == "定额外脚手架" ? "墙高" : "墙净高";
    else if (category == "梁")
        heightName = "地面(或楼面)至梁顶相对高度";
    TRuleLineParam height;
    if (heightName.empty() || !host->GetParam(heightName, height))
        return 1;
    const double c = In(startParam, startParam.FPlain, "m");
    const double d = In(height, height.FPlain, "m");
    if (!(d > c)) {
        FDeductionResult = "0";
        return 0;
    }
    SetSignedExpr(FormatRuleNumber(UnitConversionFactor("mm", "m") * L) + "*" + FormatRuleNumber(d), AddFlag);
    return 0;
}

int TCaRuleItem::FillDigLine(TObject* Host, TObject* Other, std::string_view ResultType, double A, double B, double C,
                             double D, double H)
{
    auto* host = dynamic_cast<IRuleLineComponent*>(Host);
    auto* other = dynamic_cast<IRuleLineComponent*>(Other);
    if (!host || !other)
        return 0;
    TakeIdentity(*other, ResultType);
    FCompName = "与" + other->GetCompName() + "相交部分";
    FIsCustom = false;
    if (ResultType == "定额模板") {
        TRuleLineParam outline;
        if (host->GetCompCategory() != "柱")
            return 0;
        if (!NumberParam(*host, "总线长", outline) || !(A > 0)) {
            FDeductionResult = "0";
            return 0;
        }
        // The part of the cut's perimeter that lies on the pillar's outline.
        const double x = A - ((A + D) - UnitConversionFactor(outline.FUnit, "mm") * C) / 2;
        SetSignedExpr(FormatRuleNumber(x * 0.001) + "*" + FormatRuleNumber(H * 0.001), false);
        return 0;
    }
    double v = B;
    WallAreaByThickness(*host, ResultType, v);
    SetSignedExpr(FormatRuleNumber(v * 0.000001) + "*" + FormatRuleNumber(H * 0.001), false);
    return 0;
}

int TCaRuleItem::FillBoardDigLine(TObject* Slab, TObject* Other, std::string_view ResultType, double X)
{
    auto* slab = dynamic_cast<IRuleLineComponent*>(Slab);
    auto* other = dynamic_cast<IRuleLineComponent*>(Other);
    if (!slab || !other)
        return 0;
    TakeIdentity(*other, ResultType);
    FCompName = other->GetCompName() + "(0.3m2以内)";
    FIsCustom = false;
    TRuleLineParam thickness;
    if (!NumberParam(*slab, kvld::kSlabThickness, thickness) && !NumberParam(*slab, kvld::kSlabThicknessAlias, thickness))
        return 0;
    SetParamExpr("+(" + FormatRuleNumber(X * 0.000001) + "*" + FormatRuleNumber(In(thickness, thickness.FPlain, "m"))
                 + ")");
    return 0;
}
