// The builders of the lines that the components of a wall's section list, a
// coping on a concrete wall and a pillar standing in a foundation beam make.
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Foundation/unCaUnits.h"
#include "BusiModel/Geometry/unCa2DBoolOperManage.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Rules/kvldBreakModelIntf.h"
#include "BusiModel/Rules/kvldRuleBuildModelIntf.h"
#include "BusiModel/Rules/kvldRuleLineModelIntf.h"
#include "BusiModel/Rules/unCaRuleItem.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <initializer_list>
#include <cmath>

namespace {

using kvld::IRuleBuildComponent;
using kvld::IRuleLineComponent;
using kvld::TRuleLineParam;

constexpr double kSquareMillimetres = 1000000;

struct TBuildView {
    IRuleLineComponent* FLine = nullptr;
    IRuleBuildComponent* FBuild = nullptr;
    explicit operator bool() const { return FLine && FBuild; }
};

TBuildView ViewOf(TObject* Component)
{
    return {dynamic_cast<IRuleLineComponent*>(Component), dynamic_cast<IRuleBuildComponent*>(Component)};
}

double TotalOf(IRuleLineComponent& Component, std::string_view Name)
{
    TRuleLineParam param;
    return Component.GetParam(Name, param) ? param.FTotal : 0;
}

double StoredOf(IRuleLineComponent& Component, std::string_view Name)
{
    TRuleLineParam param;
    return Component.GetParam(Name, param) ? param.FPlain : 0;
}

// "顶标高" and "底标高" in mm; false when either is missing or no number.
bool ElevationsOf(IRuleLineComponent& Component, double& Top, double& Bottom)
{
    TRuleLineParam top;
    TRuleLineParam bottom;
    if (!Component.GetParam("顶标高", top) || !Component.GetParam("底标高", bottom) || !top.FIsNumber
        || !bottom.FIsNumber)
        return false;
    Top = top.FPlain * UnitConversionFactor(top.FUnit, "mm");
    Bottom = bottom.FPlain * UnitConversionFactor(bottom.FUnit, "mm");
    return true;
}

// The share of the other's height that lies within the host's.
double HeightOverlapRatio(double HostTop, double HostBottom, double OtherTop, double OtherBottom)
{
    constexpr double kTol = 0.01;
    if (CompareValueAuto(HostTop, OtherBottom, kTol) <= 0 || CompareValueAuto(OtherTop, HostBottom, kTol) <= 0)
        return 0;
    if (CompareValueAuto(HostTop, OtherTop, kTol) >= 0 && CompareValueAuto(HostBottom, OtherBottom, kTol) <= 0)
        return 1;
    if (CompareValueAuto(HostTop, OtherTop, kTol) < 0)
        return (HostTop - OtherBottom) / (OtherTop - OtherBottom);
    return (OtherTop - HostBottom) / (OtherTop - OtherBottom);
}

// The ratio of the two components' elevations; 1 when either has none.
double ElevationRatio(IRuleLineComponent& Host, IRuleLineComponent& Other)
{
    double hostTop = 0;
    double hostBottom = 0;
    double otherTop = 0;
    double otherBottom = 0;
    if (!ElevationsOf(Host, hostTop, hostBottom) || !ElevationsOf(Other, otherTop, otherBottom))
        return 1;
    return HeightOverlapRatio(hostTop, hostBottom, otherTop, otherBottom);
}

TCaMultiPolygon* FirstPolygon(IRuleBuildComponent& Component)
{
    TCaMultiPolygonList* list = Component.GetDrawnFloorPolygons();
    return list && list->GetCount() > 0 ? list->GetPolygon(0) : nullptr;
}

// The area (mm²) two polygons share; they are copied, as the booleans take
// the operands as they stand.
double SharedArea(const TCaMultiPolygon* A, const TCaMultiPolygon* B)
{
    if (!A || !B)
        return 0;
    TCaMultiPolygonList a;
    TCaMultiPolygonList b;
    a.AddCopy(A);
    b.AddCopy(B);
    return Get2DBoolOperManage().Execute(TCa2DBoolOperManage::opIntersection, &a, &b);
}

// The coping's polygons on its floor against the wall's first polygon, in m².
double CopingOverlap(IRuleBuildComponent& Wall, IRuleBuildComponent& Coping)
{
    const TCaMultiPolygon* wall = FirstPolygon(Wall);
    TCaMultiPolygonList* coping = Coping.GetDrawnFloorPolygons();
    double area = 0;
    for (int i = 0; coping && i < coping->GetCount(); ++i)
        area += SharedArea(coping->GetPolygon(i), wall);
    return area / kSquareMillimetres;
}

bool IsOneOf(std::string_view Text, std::initializer_list<std::string_view> Texts)
{
    return std::find(Texts.begin(), Texts.end(), Text) != Texts.end();
}

bool IsBillEntity(std::string_view ResultType)
{
    return IsOneOf(ResultType, {"砖墙清单实体", "砖基础清单实体", "清单实体"});
}

bool IsQuotaEntity(std::string_view ResultType)
{
    return IsOneOf(ResultType, {"砖墙定额实体", "砖基础定额实体", "定额实体"});
}

// The other's parameter that a brick wall loses, by the result type and the
// other's sub-class; empty for other result types.
std::string_view WallLossParam(std::string_view SubClass, std::string_view ResultType)
{
    const bool bill = IsBillEntity(ResultType);
    if (!bill && !IsQuotaEntity(ResultType))
        return {};
    if (SubClass == "门" || SubClass == "连窗门")
        return bill ? "清单门面积" : "定额门面积";
    if (SubClass == "窗")
        return bill ? "清单窗面积" : "定额窗面积";
    if (SubClass == "洞")
        return bill ? "清单墙洞面积" : "定额墙洞面积";
    if (SubClass == "飘窗")
        return "洞口面积";
    return bill ? "清单实体" : "定额实体";
}

// The share of the other that the wall's result type counts: a "砖墙" above
// its floor for the wall result types, below it for the foundation ones.
double BrickWallShare(IRuleLineComponent& Wall, IRuleLineComponent& Other, IRuleBuildComponent& OtherBuild,
                      std::string_view ResultType)
{
    const std::string sub = Other.GetCompSubClass();
    const double floorBottom = OtherBuild.GetFloorBottom();
    const double top = StoredOf(Other, "顶标高");
    const double bottom = StoredOf(Other, "底标高");
    const bool above = ResultType == "砖墙清单实体" || ResultType == "砖墙定额实体";
    if (above) {
        if (sub == "压顶")
            return ElevationRatio(Wall, Other);
        if (sub == "过梁" || sub == "止水素砼带")
            return 1;
        if (bottom >= floorBottom)
            return 1;
        if (top <= floorBottom)
            return 0;
        return std::abs(top - floorBottom) / std::abs(top - bottom);
    }
    if (sub == "过梁" || sub == "压顶" || sub == "止水素砼带")
        return 0;
    if (bottom >= floorBottom)
        return 0;
    if (top <= floorBottom)
        return 1;
    return std::abs(floorBottom - bottom) / std::abs(top - bottom);
}

// Both components calculate all their parameters first.
void CalculateBoth(const TBuildView& A, const TBuildView& B)
{
    A.FBuild->CalculateAllParams();
    B.FBuild->CalculateAllParams();
}

} // namespace

void TCaRuleItem::SetVolumeExpr(double Value, TObject* DigitsParam)
{
    const auto digits = static_cast<std::int8_t>(GetVolumeDigits(DigitsParam));
    SetParamExpr(kvld::FloatToStr(RoundToDigit(Value, digits) + 0.0));
    FUnits = "m3";
}

int TCaRuleItem::GetVolumeDigits(TObject* Param)
{
    auto* item = dynamic_cast<TCaBaseItem*>(Param);
    return item ? item->GetPrecision("ParamValue", "m3") : -2;
}

int TCaRuleItem::FillBrickWallLine(TObject* Wall, TObject* Other, std::string_view ResultType)
{
    FDeductionResult = "0";
    const TBuildView wall = ViewOf(Wall);
    const TBuildView other = ViewOf(Other);
    if (!wall || !other)
        return 0;
    wall.FBuild->CalculateAllParams();
    TRuleLineParam thickness;
    const double t = wall.FLine->GetParam("墙体厚度", thickness) ? thickness.FPlain : 0;
    // What hangs in the wall reads the wall (its thickness, its height
    // deduction), which its own calculation has just changed: it follows the
    // wall as it now stands before its quantity leaves it. A component broken
    // into pieces (a ring beam broken by a pillar) sums its pieces, which
    // follow first.
    if (auto* pieces = AsIntf<ICaComponentDeductionCalc>(Other))
        for (int i = 0; i < pieces->GetChildCount(); ++i)
            if (auto* each = AsIntf<kvld::IRuleBuildComponent>(pieces->GetChild(i)))
                each->RecalculateAllParams();
    other.FBuild->RecalculateAllParams();
    TakeIdentity(*other.FLine, ResultType);

    const std::string sub = other.FLine->GetCompSubClass();
    const bool shapedPillar = sub == "构造柱" && !other.FBuild->IsRectSection();
    const bool entity = IsBillEntity(ResultType) || IsQuotaEntity(ResultType);
    double v = 0;
    if (shapedPillar && entity) {
        const double area = SharedArea(FirstPolygon(*wall.FBuild), FirstPolygon(*other.FBuild)) / kSquareMillimetres;
        v = -area * TotalOf(*other.FLine, "柱净高");
        v -= TotalOf(*other.FLine, IsBillEntity(ResultType) ? "马牙槎清单体积" : "马牙槎定额体积");
    } else if (sub == "压顶" && entity) {
        v = -CopingOverlap(*wall.FBuild, *other.FBuild) * TotalOf(*other.FLine, "压顶高");
    } else if (const std::string_view name = WallLossParam(sub, ResultType); !name.empty()) {
        TRuleLineParam loss;
        if (other.FLine->GetParam(name, loss)) {
            v = -loss.FTotal;
            if (IsOneOf(sub, {"连窗门", "门", "窗", "飘窗", "洞"}))
                v = v * t / 1000;
            else if (const double s = other.FLine->GetShapeParamValue(sub == "构造柱" ? "h" : "b"); s > t)
                v = t * v / s;
        }
    }
    if (v == 0)
        return 0;
    const double share = wall.FLine->GetCompSubClass() == "砖墙"
                             ? BrickWallShare(*wall.FLine, *other.FLine, *other.FBuild, ResultType)
                             : 1;
    SetVolumeExpr(v * share, wall.FBuild->GetParamItem({}));
    return 0;
}

int TCaRuleItem::FillCopingLine(TObject* Wall, TObject* Coping, std::string_view ResultType)
{
    FDeductionResult = "0";
    const TBuildView wall = ViewOf(Wall);
    const TBuildView coping = ViewOf(Coping);
    if (!wall || !coping || wall.FLine->GetCompSubClass() != "砼墙" || coping.FLine->GetCompSubClass() != "压顶")
        return 0;
    CalculateBoth(wall, coping);
    TakeIdentity(*coping.FLine, ResultType);
    if (ResultType != "定额实体" && ResultType != "清单实体")
        return 0;
    const double v = -CopingOverlap(*wall.FBuild, *coping.FBuild) * TotalOf(*coping.FLine, "压顶高");
    const double r = ElevationRatio(*wall.FLine, *coping.FLine);
    SetVolumeExpr(v * r, wall.FBuild->GetParamItem({}));
    return 0;
}

int TCaRuleItem::FillFoundationBeamDigLine(TObject* Beam, TObject* Pillar, std::string_view ResultType)
{
    FDeductionResult = "0";
    const TBuildView beam = ViewOf(Beam);
    const TBuildView pillar = ViewOf(Pillar);
    if (!beam || !pillar)
        return 0;
    CalculateBoth(beam, pillar);
    TakeIdentity(*pillar.FLine, ResultType);
    const double area = SharedArea(FirstPolygon(*beam.FBuild), FirstPolygon(*pillar.FBuild)) / kSquareMillimetres;
    const double depth = StoredOf(*beam.FLine, "开挖深度");
    SetVolumeExpr(area * depth, beam.FBuild->GetParamItem("开挖深度"));
    return 0;
}
