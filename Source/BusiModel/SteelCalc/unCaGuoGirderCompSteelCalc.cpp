/*
 * Calculates the bars of a drawn lintel: CalcSteel sends side bars through steps of their own and
 * the other kinds to the inherited routine. DetectEndJunction leaves the possible supports of an
 * end in its list, best first, and PlaceBarEnd moves the end onto the first entry of the list it
 * gets. BuildLongBarFormula turns the neighbour sub-classes kept on the bar into a length formula.
 * Hoop counts read the ends and net length of the first top bar, so that bar must be placed before
 * them. Most steps work on the current steel, which has to be set beforehand.
 */
#include "BusiModel/SteelCalc/unCaGuoGirderCompSteelCalc.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Steel/unCaBaseCompSteelOper.h"
#include "BusiModel/Steel/unCaBaseSingleSteelList.h"
#include "BusiModel/SteelCalc/kvldBeamHoopTerms.h"
#include "BusiModel/SteelCalc/kvldRingBeamPlan.h"
#include "BusiModel/SteelCalc/unCaBaseSteelCalcFactory.h"
#include "BusiModel/SteelCalc/unCaGirderCompHoopSteel.h"
#include "BusiModel/SteelCalc/unCaGuoGirderCompSteel.h"
#include "BusiModel/SteelCalc/unCaGuoGirderCompSteelOper.h"
#include "BusiModel/SteelCalc/unCaWallCapCompSteelCalc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <cmath>

KVLD_DEFINE_CLASS(TCaGuoGirderCompSteelCalc, TCaRingBeamCompSteelCalc, &kvld::NewOnHeap<TCaGuoGirderCompSteelCalc>, {})

namespace {

// Adapts the support test to a single shape, so that erasing from a list and searching for a hoop
// support apply the same rule. The shape must not be null.
bool IsExcluded(TCaDigitizerShape* Shape)
{
    return TCaGuoGirderCompSteel::IsExcludedSupport(Shape->GetCompCategory(), Shape->GetCompSubClass());
}

// Gives nullptr both for a missing bar and for an owner that is no TCaComponent, so callers need
// only one check.
TCaComponent* ComponentOf(TCaBaseCompSteel* Bar)
{
    return dynamic_cast<TCaComponent*>(Bar ? Bar->GetComponent() : nullptr);
}

// The first lintel bar of the kind in the bar's list; nullptr when none.
TCaGuoGirderCompSteel* FirstLintelBar(TCaBaseCompSteel* Bar, std::string_view Kind)
{
    // A null bar or a bar outside a list leaves this null, and the loop condition then skips the
    // search.
    TCaBaseSingleSteelList* list = Bar ? Bar->GetOwnerList() : nullptr;
    for (int i = 0; list && i < list->GetCount(); ++i)
        if (auto* lintel = dynamic_cast<TCaGuoGirderCompSteel*>(list->Items(i)); lintel && lintel->GetCompSteelType() == Kind)
            return lintel;
    return nullptr;
}

bool IsLongOrSideKind(std::string_view Kind)
{
    return kvld::SameText(Kind, "面筋") || kvld::SameText(Kind, "底筋") || kvld::SameText(Kind, "侧面纵筋");
}

} // namespace

TCaGuoGirderCompSteel* TCaGuoGirderCompSteelCalc::CurLintelBar() const
{
    return dynamic_cast<TCaGuoGirderCompSteel*>(GetCurSteel());
}

void TCaGuoGirderCompSteelCalc::CalcSteel()
{
    TCaBaseCompSteel* bar = GetCurSteel();
    TCaComponent* component = ComponentOf(bar);
    TCaDigitizerShape* plan = component ? component->GetDrawnShape() : nullptr;
    // A non-null outline list implies that bar, component and plan were all found, which is why
    // the bar is used below without a check of its own.
    const TCaMultiPolygonList* polygons = plan ? plan->GetFloorMultiPolygons(component->GetFloorNo()) : nullptr;
    // Without a drawn lintel the bars keep what their notations gave them.
    if (!polygons || polygons->GetCount() == 0)
        return;
    if (const std::string kind = bar->GetCompSteelType(); kind == "侧面纵筋")
        CalcLintelSideBars();
    else
        CalcLongOrHoopSteel(kind);
}

void TCaGuoGirderCompSteelCalc::CalcLintelSideBars()
{
    // Null when the current steel is of another class; the side-bar steps then do nothing.
    TCaGuoGirderCompSteel* bar = CurLintelBar();
    if (!bar)
        return;
    LocateBarEnds();
    // The copy comes after the bar's own ends were located, so that the top bar's ends have the
    // last word and side bars line up with it.
    bar->CopyEndsFrom(FirstLintelBar(bar, "面筋"));
    // A caller that arrives with another kind gets its ends set but neither a formula nor ties.
    if (kvld::SameText(bar->GetCompSteelType(), "侧面纵筋")) {
        BuildLongBarFormula();
        CreateTieBars();
    }
}

std::string TCaGuoGirderCompSteelCalc::TieHookAngle() { return GetCalcSetting("过梁箍筋/拉筋弯勾角度"); }

// Ties are made in the same class as the main bars, so a search for a main bar has to compare the
// kind as well as the class.
std::unique_ptr<TCaBaseRingBeamCompSteel> TCaGuoGirderCompSteelCalc::NewTieBar()
{
    return kvld::MakeObject<TCaGuoGirderCompSteel>();
}

// ---- Ends -------------------------------------------------------------------------------------------

void TCaGuoGirderCompSteelCalc::FilterLintelEndShapes(TShapes& Shapes) { std::erase_if(Shapes, IsExcluded); }

int TCaGuoGirderCompSteelCalc::LintelEndShapeRank(std::string_view Category, std::string_view SubClass)
{
    // Construct pillars are kept out of this first test whatever their category, so that they fall
    // to rank 3. A construct pillar, a concrete wall and a concrete pillar of category "柱" thus
    // rank 3, 2 and 1, and the concrete pillar is taken first.
    if (Category == "柱" && SubClass != "构造柱")
        return 1;
    if (SubClass == "砼墙")
        return 2;
    if (SubClass == "构造柱")
        return 3;
    return 4;
}

void TCaGuoGirderCompSteelCalc::DetectEndJunction(bool AtStart, TCaDigitizerShape* PlanShape, TShapes& Shapes)
{
    TCaGuoGirderCompSteel* bar = CurLintelBar();
    TCaComponent* component = bar ? ComponentOf(bar) : nullptr;
    // Without a component or plan shape the list is left as it came.
    if (!component || !PlanShape)
        return;
    const TCaPoint& end = AtStart ? bar->GetStartPoint() : bar->GetEndPoint();
    CollectEndShapes(component, PlanShape, end.GetX(), end.GetY(), Shapes);
    // Unsuitable shapes go before the sort, so that the front of the list is a usable support or
    // the list is empty; PlaceBarEnd relies on this.
    FilterLintelEndShapes(Shapes);
    SortLintelEndShapes(Shapes);
}

void TCaGuoGirderCompSteelCalc::SortLintelEndShapes(TShapes& Shapes)
{
    // Stable, so shapes of equal rank keep the order in which they were collected and the choice
    // of the first one is repeatable.
    std::stable_sort(Shapes.begin(), Shapes.end(), [](TCaDigitizerShape* A, TCaDigitizerShape* B) {
        return LintelEndShapeRank(A->GetCompCategory(), A->GetCompSubClass()) <
               LintelEndShapeRank(B->GetCompCategory(), B->GetCompSubClass());
    });
}

TCaRingBeamCompSteelCalc::TTieCountTexts TCaGuoGirderCompSteelCalc::TieCountTexts(TCaComponent* Component)
{
    return {GetCalcSetting("过梁箍筋根数计算方式"), GetCalcSetting("过梁箍筋距构造柱边缘的距离"),
            Component->GetParamValue("保护层厚度")};
}

std::string TCaGuoGirderCompSteelCalc::TieEndSubClass(TCaDigitizerShape* PlanShape, const GPointF& At,
                                                      const GPointF&, double&)
{
    TShapes shapes;
    PlanShape->CollectShapesContainingPoint(At.X, At.Y, 1, shapes);
    // The same filter and order as for the bar ends, so a tie piece is judged by the support a bar
    // end would choose there. An empty text means no support, and the deduction passed in stays
    // untouched.
    FilterLintelEndShapes(shapes);
    SortLintelEndShapes(shapes);
    return shapes.empty() ? std::string() : shapes.front()->GetCompSubClass();
}

void TCaGuoGirderCompSteelCalc::PlaceBarEnd(bool AtStart, TCaDigitizerShape* PlanShape, TShapes& Shapes)
{
    // With no support left after filtering, the end stays where it was.
    if (CurLintelBar() && !Shapes.empty())
        PlaceAtSupport(AtStart, PlanShape, Shapes.front());
}

// ---- Long-bar formulas ------------------------------------------------------------------------------

std::string TCaGuoGirderCompSteelCalc::LintelEndPiece(std::string_view Anchor, std::string_view SupportSubClass)
{
    // The sub-class must match exactly. Any other text, an empty one included, gets the cover
    // deduction: with no support at either end the formula reads "[单筋!净长]-[构件!保护层]-[构件!保护层]".
    for (std::string_view support : {"构造柱", "砼柱", "暗柱", "端柱", "砼墙"})
        if (SupportSubClass == support)
            return std::string(Anchor);
    return "-[构件!保护层]";
}

void TCaGuoGirderCompSteelCalc::BuildLongBarFormula()
{
    TCaGuoGirderCompSteel* bar = CurLintelBar();
    if (!bar || !bar->GetComponent() || !IsLongOrSideKind(bar->GetCompSteelType()))
        return;
    const std::string anchor = AnchorPiece(bar);
    const std::string start = LintelEndPiece(anchor, bar->GetStartNeighbourSubClass());
    const std::string end = LintelEndPiece(anchor, bar->GetEndNeighbourSubClass());
    // This must come before the picture step, which may append hooks to the formula, and the
    // length and weight come last so that they are taken from the finished formula.
    bar->SetSteelFormula("[单筋!净长]" + start + end);
    SetLintelBarPicture(start, end);
    CalcLengthAndWeight(bar);
}

void TCaGuoGirderCompSteelCalc::SetLintelBarPicture(std::string_view StartPiece, std::string_view EndPiece)
{
    TCaBaseCompSteel* bar = GetCurSteel();
    if (!bar)
        return;
    std::string picture = LongBarPicture(StartPiece, EndPiece);
    if (kvld::SameText(bar->GetSteelLevel(), "A")) {
        // Two hooks of 6.25 diameters each, 125 for a diameter of 10. The text is added to the
        // formula already on the bar, so a fresh formula has to be set before each call, or the
        // hooks would be counted twice.
        bar->SetSteelFormula(bar->GetSteelFormula() + "+12.5*[单筋!d]");
        picture = PlainBarPicture(picture);
    }
    bar->SetSteelPicNum(picture);
}

// ---- Hoops ------------------------------------------------------------------------------------------

bool TCaGuoGirderCompSteelCalc::IsLintelHoopStopSupport(std::string_view Category, std::string_view SubClass)
{
    // The category test alone takes in every pillar of category "柱"; the sub-class tests matter
    // for shapes filed under another category.
    return Category == "柱" || SubClass == "构造柱" || SubClass == "砼墙" || SubClass == "暗柱" || SubClass == "端柱";
}

TCaDigitizerShape* TCaGuoGirderCompSteelCalc::FindLintelHoopSupport(TCaDigitizerShape* PlanShape, const GPointF& Point)
{
    return FindHoopSupport(PlanShape, Point, IsExcluded);
}

std::string TCaGuoGirderCompSteelCalc::LintelHoopCountText(const THoopCountTexts& Texts, std::string_view Length,
                                                           std::string_view StartCategory, std::string_view StartSubClass,
                                                           std::string_view EndCategory, std::string_view EndSubClass)
{
    // Each end is judged on its own. For length 1800, edge distance 50, cover 25 and spacing 200,
    // a wall at the start and nothing at the end give "(1800-50-25)/200", that is 8.625 before the
    // rounding method is applied.
    const auto deduction = [&](std::string_view Category, std::string_view SubClass) {
        return "-" + (IsLintelHoopStopSupport(Category, SubClass) ? Texts.EdgeDistance : Texts.Cover);
    };
    return WrapRounding(Texts.Method, "(" + std::string(Length) + deduction(StartCategory, StartSubClass) +
                                          deduction(EndCategory, EndSubClass) + ")/" + Texts.Spacing);
}

int TCaGuoGirderCompSteelCalc::BuildLintelHoopCountFormula(std::string_view Length, TCaDigitizerShape* StartSupport,
                                                           TCaDigitizerShape* EndSupport)
{
    // The current steel must be a hoop; anything else ends in a null component and a count of 0.
    auto* hoop = dynamic_cast<TCaGirderCompHoopSteel*>(GetCurSteel());
    TCaComponent* component = ComponentOf(hoop);
    if (!component)
        return 0;
    THoopCountTexts texts;
    texts.Method = GetCalcSetting("过梁箍筋根数计算方式");
    texts.EdgeDistance = GetCalcSetting("过梁箍筋距构造柱边缘的距离");
    texts.Cover = kvld::FloatToStr(component->GetParamValue("保护层厚度"));
    texts.Spacing = kvld::SpacingText(hoop->GetSteelMin());
    // A missing support becomes two empty texts, which match no stop support, so that end is
    // shortened by the cover.
    const auto category = [](TCaDigitizerShape* Shape) { return Shape ? Shape->GetCompCategory() : std::string(); };
    const auto subClass = [](TCaDigitizerShape* Shape) { return Shape ? Shape->GetCompSubClass() : std::string(); };
    return EvaluatedCount(hoop,
                          LintelHoopCountText(texts, Length, category(StartSupport), subClass(StartSupport),
                                              category(EndSupport), subClass(EndSupport)),
                          0);
}

int TCaGuoGirderCompSteelCalc::GetRingBeamHoopCount(TCaBaseCompSteel* Hoop)
{
    TCaComponent* component = ComponentOf(Hoop);
    TCaDigitizerShape* plan = component ? component->GetDrawnShape() : nullptr;
    // The count is built for the current steel, so the hoop passed in has to take that place while
    // this method runs.
    const TCurSteelScope current(*this, Hoop);
    TCaGuoGirderCompSteel* reference = FirstLintelBar(Hoop, "面筋");
    if (!plan || !reference)
        return 0;
    const TCaMultiPolygonList* polygons = plan->GetFloorMultiPolygons(component->GetFloorNo());
    if (!polygons || polygons->GetCount() == 0)
        return 0;
    // With a single outline the run is the top bar's net length, already less its end extensions.
    // With several, each piece is measured between its own two points and the counts are added up,
    // each rounded by itself.
    if (polygons->GetCount() == 1)
        return BuildLintelHoopCountFormula(kvld::FloatToStr(reference->GetNetLength()),
                                           FindLintelHoopSupport(plan, kvld::PlanXY(reference->GetStartPoint())),
                                           FindLintelHoopSupport(plan, kvld::PlanXY(reference->GetEndPoint())));
    int count = 0;
    ForEachPiece(plan, component->GetFloorNo(), [&](const GPointF& A, const GPointF& B) {
        count += BuildLintelHoopCountFormula(kvld::FloatToStr(kvld::PlanDistance(A, B)), FindLintelHoopSupport(plan, A),
                                             FindLintelHoopSupport(plan, B));
    });
    return count;
}

// ---- Registration -----------------------------------------------------------------------------------

void RegisterLintelSteelCalcClasses()
{
    kvld::TClassRegistry& registry = kvld::TClassRegistry::Instance();
    for (const kvld::TClassInfo* info : {&TCaGuoGirderCompSteelCalc::StaticClassInfo(),
                                         &TCaGuoGirderCompSteelOper::StaticClassInfo(),
                                         &TCaGuoGirderCompSteel::StaticClassInfo()})
        registry.Register(*info);
    // The lintel operation looks its calculator up by class name in this factory; without the
    // entry it would turn to the general beam calculator.
    TCaGirderSteelCalcFactory::Instance().RegisterClass(TCaGuoGirderCompSteelCalc::StaticClassInfo());
    // A second registration would hide the first until removed.
    TCaBaseCompSteelOperFactory& operations = GetCompSteelOperFactory();
    if (operations.FindClass("过梁") != &TCaGuoGirderCompSteelOper::StaticClassInfo())
        operations.RegisterClass(TCaGuoGirderCompSteelOper::StaticClassInfo(), "过梁");
    RegisterWallCapSteelCalcClasses();
}
