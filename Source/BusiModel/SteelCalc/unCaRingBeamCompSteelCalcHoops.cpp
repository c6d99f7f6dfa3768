// Ring-beam hoops: the beam hoop formula, counted along the drawn ring beam
// piece by piece, with densified zones beside construct pillars; L-shaped
// radial hoops at free corners.
#include "BusiModel/SteelCalc/unCaRingBeamCompSteelCalc.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Steel/unCaBaseRingBeamCompSteel.h"
#include "BusiModel/SteelCalc/kvldBeamHoopTerms.h"
#include "BusiModel/SteelCalc/kvldRingBeamPlan.h"
#include "BusiModel/SteelCalc/unCaGirderCompHoopSteel.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <cmath>

namespace {

struct TEndKind {
    std::string Category;
    std::string SubClass;
};

TEndKind KindOf(TCaDigitizerShape* Shape)
{
    return Shape ? TEndKind{Shape->GetCompCategory(), Shape->GetCompSubClass()} : TEndKind{};
}

} // namespace

// Decides what a hoop count deducts at an end: a column, beam, concrete wall or foundation beam
// gives the edge distance, anything else the cover. An end without a support arrives here as two
// empty texts and so gets the cover.
bool TCaRingBeamCompSteelCalc::IsHoopStopSupport(std::string_view Category, std::string_view SubClass)
{
    return Category == "柱" || Category == "梁" || SubClass == "砼墙" || SubClass == "基础梁";
}

TCaDigitizerShape* TCaRingBeamCompSteelCalc::FindHoopEndSupport(TCaDigitizerShape* PlanShape, const GPointF& Point)
{
    return FindHoopSupport(PlanShape, Point, IsExcludedSupport);
}

// A construct pillar anywhere in the list wins at once, before Excluded is asked, because it alone
// brings a densified zone. Otherwise the list is searched from its back, so the last shape that is
// not excluded is taken. The result is nullptr when nothing qualifies.
TCaDigitizerShape* TCaRingBeamCompSteelCalc::FindHoopSupport(TCaDigitizerShape* PlanShape, const GPointF& Point,
                                                             bool (*Excluded)(TCaDigitizerShape*))
{
    TShapes shapes;
    PlanShape->CollectShapesContainingPoint(Point.X, Point.Y, 1, shapes);
    for (TCaDigitizerShape* shape : shapes)
        if (shape->GetCompSubClass() == "构造柱")
            return shape;
    for (auto it = shapes.rbegin(); it != shapes.rend(); ++it)
        if (!Excluded(*it))
            return *it;
    return nullptr;
}

// Gives the full line width of Shape when its own axis meets the segment A-B, with a tolerance of
// 0.01. A missing shape, a missing axis or no crossing gives 0, so callers can subtract the result
// without a test.
double TCaRingBeamCompSteelCalc::GetCrossRingBeamWidth(const GPointF& A, const GPointF& B, TCaDigitizerShape* Shape)
{
    GLineSeg axis;
    GPointF crossing;
    if (!Shape || !kvld::OwnAxis(Shape, axis) ||
        !GetLineSegmentIntersection(kvld::LineOf(axis), GLineSeg{A, B}, crossing, 0.01))
        return 0;
    return Shape->GetLineWidth();
}

// Builds the count as a formula text rather than a number. There are three forms: plain spacing,
// dense spacing over the whole piece, or dense zones at the pillars with normal spacing between
// them.
std::string TCaRingBeamCompSteelCalc::HoopCountText(const THoopCountTexts& Texts, std::string_view Length,
                                                    std::string_view StartCategory, std::string_view StartSubClass,
                                                    std::string_view EndCategory, std::string_view EndSubClass)
{
    const std::string length(Length);
    const bool startPillar = StartSubClass == "构造柱";
    const bool endPillar = EndSubClass == "构造柱";
    // A zone of "0" switches densifying off even beside a pillar; the comparison is on the text
    // itself. With length 3000, a column at one end, edge distance 50, cover 25 and spacing 200
    // the inner text is "(3000-50-25)/200".
    if (Texts.Zone == "0" || (!startPillar && !endPillar)) {
        const auto deduction = [&](std::string_view Category, std::string_view SubClass) {
            return "-" + (IsHoopStopSupport(Category, SubClass) ? Texts.EdgeDistance : Texts.Cover);
        };
        return WrapRounding(Texts.Method, "(" + length + deduction(StartCategory, StartSubClass) +
                                              deduction(EndCategory, EndSubClass) + ")/" + Texts.Spacing);
    }
    double zone = 0;
    double piece = 0;
    // A zone that is no number never exceeds the piece.
    const bool zoneFillsPiece =
        kvld::TryStrToFloat(Texts.Zone, zone) && kvld::TryStrToFloat(Length, piece) && zone > piece;
    const bool both = startPillar && endPillar;
    // A zone longer than the piece leaves no room for normal spacing. With zone 500 and length 400
    // between two pillars the text is "(400-2*50)/100" at dense spacing 100. A piece exactly as
    // long as the zone does not come here.
    if (zoneFillsPiece)
        return WrapRounding(Texts.Method, both ? "(" + length + "-2*" + Texts.EdgeDistance + ")/" + Texts.DenseSpacing
                                               : "(" + length + "-" + Texts.Cover + "-" + Texts.EdgeDistance + ")/" +
                                                     Texts.DenseSpacing);
    const std::string dense =
        WrapRounding(Texts.Method, "(" + Texts.Zone + "-" + Texts.EdgeDistance + ")/" + Texts.DenseSpacing);
    // The final -1 belongs to the sum of two dense zones and the middle. For length 3000, zone
    // 500, edge 50, dense spacing 100 and spacing 200, each zone is (500-50)/100 = 4.5 before the
    // method rounds it, and the middle is _Ceil(2000/200) = 10.
    if (both)
        return "(" + dense + ")*2+_Ceil((" + length + "-2*" + Texts.Zone + ")/" + Texts.Spacing + ")-1";
    // With one pillar the far end has no dense zone and deducts the cover, whatever it meets.
    return dense + "+_Ceil((" + length + "-" + Texts.Zone + "-" + Texts.Cover + ")/" + Texts.Spacing + ")";
}

// Works on the current steel, not on a parameter, so the hoop to be counted must be current before
// the call. Gives 0 when that steel is no hoop or has no component.
int TCaRingBeamCompSteelCalc::BuildHoopCountFormula(std::string_view Length, TCaDigitizerShape* StartSupport,
                                                    TCaDigitizerShape* EndSupport)
{
    auto* hoop = dynamic_cast<TCaGirderCompHoopSteel*>(GetCurSteel());
    auto* component = dynamic_cast<TCaComponent*>(hoop ? hoop->GetComponent() : nullptr);
    if (!component)
        return 0;
    // The values are matched by position, so their order must follow the members of
    // THoopCountTexts: zone, dense spacing, method, edge distance, cover, spacing.
    const THoopCountTexts texts{GetCalcSetting("圈梁靠近构造柱的加密范围"),
                                GetCalcSetting("圈梁箍筋的加密间距"),
                                GetCalcSetting("圈梁箍筋根数计算方式"),
                                GetCalcSetting("圈梁箍筋距构造柱边缘的距离"),
                                kvld::FloatToStr(component->GetParamValue("保护层厚度")),
                                kvld::SpacingText(hoop->GetSteelMin())};
    const TEndKind start = KindOf(StartSupport);
    const TEndKind end = KindOf(EndSupport);
    const std::string text =
        HoopCountText(texts, Length, start.Category, start.SubClass, end.Category, end.SubClass);
    return EvaluatedCount(hoop, text, 0);
}

// A ring beam drawn as one polygon is counted over the net length of its top bar; one drawn as
// several is counted piece by piece and summed. Without a drawn shape, a top bar or polygons the
// count is 0.
int TCaRingBeamCompSteelCalc::GetRingBeamHoopCount(TCaBaseCompSteel* Hoop)
{
    auto* component = dynamic_cast<TCaComponent*>(Hoop ? Hoop->GetComponent() : nullptr);
    TCaDigitizerShape* plan = component ? component->GetDrawnShape() : nullptr;
    // BuildHoopCountFormula reads the current steel, so Hoop has to be made current before any
    // counting starts.
    const TCurSteelScope current(*this, Hoop);
    TCaBaseRingBeamCompSteel* reference = FindReferenceBar({"面筋"});
    if (!plan || !reference)
        return 0;
    const TCaMultiPolygonList* polygons = plan->GetFloorMultiPolygons(component->GetFloorNo());
    if (!polygons || polygons->GetCount() == 0)
        return 0;
    if (polygons->GetCount() == 1) {
        const GPointF start = kvld::PlanXY(reference->GetStartPoint());
        const GPointF end = kvld::PlanXY(reference->GetEndPoint());
        return BuildHoopCountFormula(kvld::FloatToStr(reference->GetNetLength()), FindHoopEndSupport(plan, start),
                                     FindHoopEndSupport(plan, end));
    }
    int count = 0;
    ForEachPiece(plan, component->GetFloorNo(), [&](const GPointF& a, const GPointF& b) {
        TCaDigitizerShape* s1 = FindHoopEndSupport(plan, a);
        TCaDigitizerShape* s2 = FindHoopEndSupport(plan, b);
        // A piece is measured along its middle line, so the width of a crossing ring beam at an
        // end has to come off. A distance of 4000 with a 240 wide ring beam crossing at both ends
        // leaves 3520.
        double deduction = 0;
        if (s1 && kvld::SameText(s1->GetCompSubClass(), "圈梁"))
            deduction += GetCrossRingBeamWidth(a, b, s1);
        if (s2 && kvld::SameText(s2->GetCompSubClass(), "圈梁"))
            deduction += GetCrossRingBeamWidth(b, a, s2);
        // The rounding happens inside each piece's formula, so the sum can differ from one count
        // over the added lengths.
        count += BuildHoopCountFormula(kvld::FloatToStr(kvld::PlanDistance(a, b) - deduction), s1, s2);
    });
    return count;
}

// Hands on just the first and last point of each polygon's middle line, so callers measure the
// straight distance between them. The tie count and the coping's hoop count walk the beam through
// here too.
void TCaRingBeamCompSteelCalc::ForEachPiece(TCaDigitizerShape* PlanShape, std::string_view Floor,
                                            const std::function<void(const GPointF&, const GPointF&)>& Piece)
{
    const TCaMultiPolygonList* polygons = PlanShape->GetFloorMultiPolygons(Floor);
    for (int i = 0; polygons && i < polygons->GetCount(); ++i) {
        TCaMultiPolygon* polygon = polygons->GetPolygon(i);
        // The middle line is built on demand; a polygon that still has fewer than two points
        // afterwards is skipped.
        if (polygon->GetMidLoop().Count() < 2)
            polygon->BuildMidLoop();
        const auto& mid = polygon->GetMidLoop();
        if (mid.Count() >= 2)
            Piece({mid[0].X, mid[0].Y}, {mid[mid.Count() - 1].X, mid[mid.Count() - 1].Y});
    }
}

void TCaRingBeamCompSteelCalc::CalcHoopSteel()
{
    auto* hoop = dynamic_cast<TCaGirderCompHoopSteel*>(GetCurSteel());
    if (!hoop)
        return;
    // The count comes from a virtual method, so a coping runs through these same steps with its
    // own way of counting.
    hoop->SetSteelFormula(GetHoopFormula(hoop));
    CalcLengthAndWeight(hoop);
    hoop->SetSteelRadical(std::to_string(GetRingBeamHoopCount(hoop)));
}

bool TCaRingBeamCompSteelCalc::IsFreeCorner(TCaDigitizerShape* PlanShape, double Scale, const GPointF& Point)
{
    TShapes shapes;
    PlanShape->CollectShapesContainingPoint(Point.X, Point.Y, Scale, shapes);
    // An empty list counts as free too, since none_of is true when there is nothing to test.
    return std::none_of(shapes.begin(), shapes.end(), [](TCaDigitizerShape* Shape) {
        const std::string subClass = Shape->GetCompSubClass();
        return Shape->GetCompCategory() == "柱" || subClass == "框架梁" || subClass == "非框架梁" ||
               subClass == "屋面框架梁" || subClass == "砼墙";
    });
}

void TCaRingBeamCompSteelCalc::CalcRadialHoops()
{
    auto* hoop = dynamic_cast<TCaGirderCompHoopSteel*>(GetCurSteel());
    TCaBaseRingBeamCompSteel* top = hoop ? FindReferenceBar({"面筋"}) : nullptr;
    auto* component = dynamic_cast<TCaComponent*>(top ? top->GetComponent() : nullptr);
    TCaDigitizerShape* plan = component ? component->GetDrawnShape() : nullptr;
    if (!plan)
        return;
    const double scale = kvld::HitScaleOf(component->GetLineWidth());
    // One free L corner is enough, so the end point is examined only when the start did not
    // qualify. If neither does, the hoop keeps the formula, length and weight it had.
    bool free = top->GetStartEndType() == TCaBaseRingBeamCompSteel::kLCornerEnd &&
                IsFreeCorner(plan, scale, kvld::PlanXY(top->GetStartPoint()));
    if (!free && top->GetEndEndType() == TCaBaseRingBeamCompSteel::kLCornerEnd)
        free = IsFreeCorner(plan, scale, kvld::PlanXY(top->GetEndPoint()));
    if (!free)
        return;
    hoop->SetSteelFormula(GetHoopFormula(hoop));
    CalcLengthAndWeight(hoop);
}
