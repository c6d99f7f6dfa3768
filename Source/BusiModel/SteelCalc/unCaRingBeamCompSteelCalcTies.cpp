// Ring-beam ties: the tie notation, the tie count along the drawn ring beam
// and the tie's length formula and picture.
#include "BusiModel/SteelCalc/unCaRingBeamCompSteelCalc.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Steel/kvldHoopHook.h"
#include "BusiModel/Steel/unCaBaseRingBeamCompSteel.h"
#include "BusiModel/SteelCalc/kvldRingBeamPlan.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <cmath>

namespace {

bool Contains(std::string_view Text, std::string_view Part) { return Text.find(Part) != std::string_view::npos; }

// Grade and diameter of "A6" or "BF6" (the text before any "@").
bool SplitGradeAndDiameter(std::string_view Text, TCaRingBeamCompSteelCalc::TTieNotation& Tie)
{
    // The shorter grade is tried first: "A6" splits into "A" and 6, while "BF6" fails on "F6" and
    // then splits into "BF" and 6. A text with nothing after the grade is refused.
    double value = 0;
    for (std::size_t gradeLength : {1u, 2u}) {
        if (Text.size() <= gradeLength)
            return false;
        const std::string_view diameter = Text.substr(gradeLength);
        if (kvld::TryStrToFloat(diameter, value)) {
            Tie.Grade = Text.substr(0, gradeLength);
            Tie.Diameter = diameter;
            return true;
        }
    }
    return false;
}

} // namespace

// The tie's own "@" spacing wins; without one the spacing is borrowed from the hoop text H. On
// false Tie may already hold a grade and diameter, so use it only after true.
bool TCaRingBeamCompSteelCalc::ParseTieNotation(std::string_view T, std::string_view H, TTieNotation& Tie)
{
    std::string_view spacing;
    if (const std::size_t at = T.find('@'); at != std::string_view::npos) {
        spacing = T.substr(at + 1);
        T = T.substr(0, at);
    } else {
        const std::size_t hoopAt = H.find('@');
        if (hoopAt == std::string_view::npos)
            return false;
        spacing = H.substr(hoopAt + 1);
        // Drops a bracketed tail from the hoop text: "A8@200(2)" leaves "200". Without a bracket,
        // find gives npos and the whole text stays.
        spacing = spacing.substr(0, spacing.find('('));
    }
    return SplitGradeAndDiameter(T, Tie) && kvld::TryStrToFloat(spacing, Tie.Spacing);
}

int TCaRingBeamCompSteelCalc::PieceTieCount(const TTieCountTexts& Texts, double Length, bool StartSupported,
                                            bool EndSupported, double Spacing, int Mode)
{
    double edge = 0;
    const bool edgeKnown = kvld::TryStrToFloat(Texts.EdgeDistance, edge);
    // Two free ends deduct the cover twice, two supported ends the edge distance twice, and a
    // mixed piece one of each. If the edge distance is not a number, a piece with any supported
    // end deducts nothing.
    double allowance = 2 * Texts.Cover;
    if (StartSupported && EndSupported)
        allowance = edgeKnown ? 2 * edge : 0;
    else if (StartSupported || EndSupported)
        allowance = edgeKnown ? Texts.Cover + edge : 0;
    // Mode multiplies the spacing. Length 3000 with both ends supported, edge 50, spacing 200 and
    // Mode 2 gives (3000-100)/400 = 7.25; rounded up with "+1" in the method that makes 9. The
    // test below also keeps the division away from zero.
    const double step = Spacing * Mode;
    if (step <= 0)
        return 0;
    const double q = (Length - allowance) / step;
    // A method text that names none of the three roundings leaves 0 here, to which "+1" may still
    // add one.
    double count = 0;
    if (Contains(Texts.Method, "四舍五入"))
        count = RoundToDigit(q, 0);
    else if (Contains(Texts.Method, "向上取整"))
        count = std::ceil(q);
    else if (Contains(Texts.Method, "向下取整"))
        count = std::floor(q);
    if (Contains(Texts.Method, "+1"))
        count += 1;
    return static_cast<int>(count);
}

// The hook length is a multiple of the diameter, added once for each of the two hooks. A seismic
// 135° tie of diameter 6 has 10d = 60 and takes the minimum text, while diameter 8 has 80 and
// keeps the plain product.
std::string TCaRingBeamCompSteelCalc::TieFormula(std::string_view Angle, bool Seismic, std::string_view HookLength,
                                                 double Diameter)
{
    const std::string across = "([单筋!B]-2*[单筋!bhc])";
    // The straight part of a seismic 135° hook is max(10d, 75).
    if (Seismic && Angle == "135°" && 10 * Diameter < kvld::kSeismicHookMinimum - 0.01) {
        double factor = 0;
        // A hook length that is not a number is passed on as factor 0.
        if (!kvld::TryStrToFloat(HookLength, factor))
            factor = 0;
        return across + "+2*" + kvld::SeismicHookMinimumText(factor, "[单筋!d]");
    }
    return across + "+2*(" + std::string(HookLength) + "*[单筋!d])";
}

std::string TCaRingBeamCompSteelCalc::TiePicture(std::string_view Angle)
{
    if (Angle == "90°")
        return "8102";
    if (Angle == "135°")
        return "8103";
    if (Angle == "180°")
        return "8104";
    return "8101";
}

TCaRingBeamCompSteelCalc::TTieCountTexts TCaRingBeamCompSteelCalc::TieCountTexts(TCaComponent* Component)
{
    return {GetCalcSetting("圈梁箍筋根数计算方式"), GetCalcSetting("圈梁箍筋距构造柱边缘的距离"),
            Component->GetParamValue("保护层厚度")};
}

// The first shape left after filtering and sorting decides the end, and an empty result tells the
// caller that the end is unsupported. Deduction is added to, not set, so one variable can gather
// both ends of a piece.
std::string TCaRingBeamCompSteelCalc::TieEndSubClass(TCaDigitizerShape* PlanShape, const GPointF& At,
                                                     const GPointF& Other, double& Deduction)
{
    TShapes shapes;
    PlanShape->CollectShapesContainingPoint(At.X, At.Y, 1, shapes);
    FilterEndShapes(CurRingBar(), shapes);
    SortEndShapes(shapes);
    if (shapes.empty())
        return {};
    std::string subClass = shapes.front()->GetCompSubClass();
    if (subClass == "圈梁")
        Deduction += GetCrossRingBeamWidth(At, Other, shapes.front());
    return subClass;
}

// Counts ties for side bars only; any other bar kind gives 0. Count is the number of side bars,
// Mode the multiple of the spacing.
int TCaRingBeamCompSteelCalc::GetRingBeamTieCount(int Count, int Mode, double Spacing)
{
    TCaBaseRingBeamCompSteel* bar = CurRingBar();
    auto* component = dynamic_cast<TCaComponent*>(bar ? bar->GetComponent() : nullptr);
    TCaDigitizerShape* plan = component ? component->GetDrawnShape() : nullptr;
    if (!plan || !kvld::SameText(bar->GetCompSteelType(), "侧面纵筋"))
        return 0;
    const TCaMultiPolygonList* polygons = plan->GetFloorMultiPolygons(component->GetFloorNo());
    if (!polygons || polygons->GetCount() == 0)
        return 0;
    const TTieCountTexts texts = TieCountTexts(component);
    // Two side bars share one row of ties: 4 bars give 2 rows, 5 also give 2, and a single bar
    // still gets 1.
    const int rows = std::max(1, Count / 2);
    // Here the supports are the neighbours stored on the bar, so its ends must have been located
    // beforehand. The branch for several pieces looks them up afresh.
    if (polygons->GetCount() == 1)
        return rows * PieceTieCount(texts, bar->GetNetLength(), !bar->GetStartNeighbourSubClass().empty(),
                                    !bar->GetEndNeighbourSubClass().empty(), Spacing, Mode);
    int sum = 0;
    ForEachPiece(plan, component->GetFloorNo(), [&](const GPointF& A, const GPointF& B) {
        double deduction = 0;
        const bool start = !TieEndSubClass(plan, A, B, deduction).empty();
        const bool end = !TieEndSubClass(plan, B, A, deduction).empty();
        sum += PieceTieCount(texts, kvld::PlanDistance(A, B) - deduction, start, end, Spacing, Mode);
    });
    return rows * sum;
}
