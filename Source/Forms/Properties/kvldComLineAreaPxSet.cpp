/*
 * Measures how far the left edge of a straight line-area shape lies from its nearest axis, shows
 * that with the rest of the width as a left and right pair, and shifts the selected shapes across
 * their run. LeftOf does the measuring; RefreshSelection uses it to compare the selection and to
 * record the component and the base distance. BoxChanged completes the pair from that component's
 * width, and Apply turns the typed left distance into a shift relative to the recorded base. A
 * refresh therefore has to find a measurable shape before typing or applying has any effect.
 */
#include "Forms/Properties/kvldComLineAreaPxSet.h"

#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/AxisNet/unCaBaseAxisNet.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/LineArea/unCaLineAreaAxisNetIntf.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Forms/Properties/kvldEccentricCommon.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldTypedNumber.h"

#include <cmath>
#include <utility>

KVLD_DEFINE_CLASS(kvld::TComLineAreaPxSet, TObject, nullptr, {})

namespace kvld {

namespace {

constexpr std::uint32_t kUndoSpace = 1;
constexpr std::uint8_t kShapeChanged = 6;
// The messages in BoxChanged spell this number out, so both have to change together.
constexpr double kDistanceLimit = 88888888;
// A distance at or above this is taken by LeftOf as no axis found.
constexpr double kNoAxis = 1e308;

// Exactly the line-area graphic, not one derived from it.
TCaShapeLineArea* LineAreaOf(TCaDigitizerShape* Shape)
{
    TCaShapeGraphic* graphic = Shape ? Shape->GetShapeGraphic() : nullptr;
    // Comparing the class exactly is what allows the static_cast; a derived graphic gives null.
    return graphic && &graphic->ClassInfo() == &TCaShapeLineArea::StaticClassInfo()
               ? static_cast<TCaShapeLineArea*>(graphic)
               : nullptr;
}

TCaBluePrintComponent* ComponentOf(TCaDigitizerShape* Shape)
{
    return Shape ? dynamic_cast<TCaBluePrintComponent*>(Shape->GetPrjComponent()) : nullptr;
}

bool IsLineAreaComponent(TCaBluePrintComponent* Component)
{
    return Component && Component->GetDigitizerType() == DtLineArea;
}

// An empty box and a lone "-" count as 0.
bool IsBlank(std::string_view Text) { return Text.empty() || Text == "-"; }

} // namespace

// Left is written only on success, so callers set their own default first. The line must be
// straight with at least two points, and it needs a net with an axis family matching its angle.
bool TComLineAreaPxSet::LeftOf(TCaDigitizerShape* Shape, double& Left)
{
    TCaShapeLineArea* line = LineAreaOf(Shape);
    TCaPointList* points = line ? line->GetPointList() : nullptr;
    if (!points || points->GetCount() < 2 || !line->IsStraight())
        return false;
    ICaBluePrint* sheet = line->GetBluePrint();
    auto* link = sheet ? dynamic_cast<TCaAxisNetListLink*>(sheet->GetAxisNetListLink()) : nullptr;
    TCaBaseAxisNet* net = link ? link->FindAxisNetOfLineArea(Shape) : nullptr;
    auto* lineNet = dynamic_cast<ICaLineAreaAxisNet*>(net);
    // 0 stands for no matching family, and a missing net is folded into the same case.
    const int family = lineNet ? lineNet->MatchesAxisAngle(line->GetAngle()) : 0;
    if (family == 0)
        return false;
    const GPointF p0 = points->GetPoint(0)->GetGPointF();
    const GPointF p1 = points->GetPoint(1)->GetGPointF();
    const double width = line->GetLineWidth();
    TArrayGPointF corners;
    line->BuildOutline(line->GetBaseLineType(), corners, p0.X, p0.Y, p1.X, p1.Y, width, width / 2);
    if (corners.size() < 2)
        return false;
    // The left edge is the start corner on the side of n = (sin t, -cos t).
    const double t = std::atan2(p1.Y - p0.Y, p1.X - p0.X);
    // Signed distance from the start point along n. For a line from (0, 0) to (1000, 0), t is 0
    // and n is (0, -1), so a corner at (0, -100) gives 100 and one at (0, 100) gives -100; the
    // first is the left one. On a tie corners[0] is taken.
    const auto side = [&](const GPointF& P) { return (P.X - p0.X) * std::sin(t) - (P.Y - p0.Y) * std::cos(t); };
    const GPointF& left = side(corners[0]) >= side(corners[1]) ? corners[0] : corners[1];
    // Compares addresses, not coordinates, so the right corner is the other one even if both
    // coincide.
    const GPointF& right = &left == &corners[0] ? corners[1] : corners[0];
    const double distance = lineNet->GetNearestAxisDistance(static_cast<std::uint8_t>(family), left.X, left.Y,
                                                            right.X, right.Y, width);
    if (distance >= kNoAxis)
        return false;
    Left = RoundToDigit(distance, -2);
    return true;
}

// The result tells whether the boxes have something to show. It is taken before OnRefreshed runs,
// and OnRefreshed is called on failure too.
bool TComLineAreaPxSet::Refresh()
{
    const bool shown = RefreshSelection();
    if (OnRefreshed)
        OnRefreshed();
    return shown;
}

bool TComLineAreaPxSet::RefreshSelection()
{
    TCaBluePrint* sheet = CurrentSheetOf(Project());
    if (!sheet)
        return false;
    const std::vector<TCaDigitizerShape*> shapes = sheet->GetSelectedShapes();
    if (shapes.empty())
        return false;
    // Unlike a missing sheet or an empty selection, which leave the window as it is, a selection
    // of differing kinds hides it.
    if (!SelectionOfOneKind(shapes)) {
        Hide();
        return false;
    }
    // Left and right of a shape; the comparison stops at the first pair that differs.
    const auto sides = [](TCaDigitizerShape* Shape) {
        // Stays 0 when LeftOf fails, so the right side then gets the whole width. With width 200,
        // a left of 50 gives 150 on the right, and no measurable axis gives 0 and 200.
        double left = 0;
        LeftOf(Shape, left);
        TCaBluePrintComponent* component = ComponentOf(Shape);
        return std::pair{left, RoundToDigit((component ? component->GetLineWidth() : 0) - left, -2)};
    };
    bool mixed = false;
    // With a single shape the inner loop never runs and nothing is mixed. Otherwise the shown
    // distances are left at the second shape of the last pair compared, and Halve works from them
    // if the pair differed.
    for (std::size_t i = 0; i < shapes.size() && !mixed; ++i)
        for (std::size_t j = i + 1; j < shapes.size() && !mixed; ++j) {
            const auto [a, aRight] = sides(shapes[i]);
            const auto [b, bRight] = sides(shapes[j]);
            FShownLeft = b;
            FShownRight = bRight;
            mixed = !SameDistance(a, b) || !SameDistance(aRight, bRight);
        }
    // Only broken here, never restored: a uniform selection keeps whatever link state it finds.
    if (mixed)
        FLinkLeftRight = false;
    TCaBluePrintComponent* component = ComponentOf(shapes.front());
    if (!component)
        return false;
    FCaption = EccentricCaption(shapes, NamesFit);
    double left = 0;
    if (IsLineAreaComponent(component) && LeftOf(shapes.front(), left)) {
        // The question marks make Apply refuse until the left box holds something else.
        if (mixed) {
            FTexts[bxLeft] = FTexts[bxRight] = "?";
            return true;
        }
        // Kept for what follows: BoxChanged takes the width from this component, and Apply
        // measures its shift from FBaseLeft.
        FCurrentComponent = component;
        FBaseLeft = left;
        FShownLeft = left;
        FShownRight = RoundToDigit(component->GetLineWidth() - left, -2);
        FTexts[bxLeft] = DistanceText(left);
        FTexts[bxRight] = DistanceText(FShownRight);
        return true;
    }
    Hide();
    return false;
}

double TComLineAreaPxSet::LineWidth() const { return FCurrentComponent ? FCurrentComponent->GetLineWidth() : 0; }

// Stores the text first and then, while linked, sets the partner to the width minus the number. At
// width 200, typing 80 on the left gives 120 on the right, and typing 250 gives -50.
void TComLineAreaPxSet::BoxChanged(TBox Box, std::string_view Text)
{
    FTexts[Box] = std::string(Text);
    if (!FLinkLeftRight || !IsLineAreaComponent(FCurrentComponent))
        return;
    const TBox partner = Box == bxLeft ? bxRight : bxLeft;
    const double width = LineWidth();
    // The box itself stays blank so that typing can go on, while the partner already shows the
    // full width.
    if (IsBlank(Text)) {
        FTexts[partner] = DistanceText(width);
        return;
    }
    // After a swap Text views the partner's string, so it is parsed here before that string is
    // assigned.
    double value = 0;
    // The nested call ends at once, since "0" parses; the partner then gets the full width.
    if (!TryStrToFloat(Text, value)) {
        BoxChanged(Box, "0");
        return;
    }
    // The limit itself is still accepted in both directions.
    if (value > kDistanceLimit || value < -kDistanceLimit) {
        const char* side = Box == bxLeft ? "左" : "右";
        ShowInformation(std::string(side) + (value > 0 ? "偏心距不能大于88888888mm,请重新输入"
                                                       : "偏心距不能小于-88888888mm,请重新输入"));
        // A refused number puts both boxes back to the recorded base, not to the text typed before
        // it.
        FTexts[bxLeft] = DistanceText(FBaseLeft);
        FTexts[bxRight] = DistanceText(width - RoundToDigit(FBaseLeft, -2));
        return;
    }
    FTexts[partner] = DistanceText(width - value);
}

// Averages the distances from the last refresh, not those typed since, with a blank box counting
// as 0. The link is set first so that the right box follows: 50 and 150 at width 200 become 100
// and 100.
void TComLineAreaPxSet::Halve()
{
    const double a = IsBlank(FTexts[bxRight]) ? 0 : FShownRight;
    const double b = IsBlank(FTexts[bxLeft]) ? 0 : FShownLeft;
    FLinkLeftRight = true;
    BoxChanged(bxLeft, DistanceText((a + b) / 2));
}

// Only the left box is written, and the link fills in the right: 50 and 150 at width 200 become
// 150 and 200 - 150 = 50.
void TComLineAreaPxSet::Swap() { BoxChanged(bxLeft, FTexts[bxRight]); }

void TComLineAreaPxSet::Apply()
{
    if (!IsLineAreaComponent(FCurrentComponent))
        return;
    const std::string& text = FTexts[bxLeft];
    if (text == "?") {
        ShowInformation("偏心值有误,请输入正确的偏心值！");
        return;
    }
    double value = 0;
    // A blank box skips the reader and applies 0. Text the reader refuses ends the call before a
    // transaction is open.
    if (!IsBlank(text) && !ReadTypedNumber(text, value))
        return;
    TCaProject* project = dynamic_cast<TCaProject*>(FCurrentComponent->GetRoot());
    TCaBluePrint* sheet = CurrentSheetOf(Project());
    const std::vector<TCaDigitizerShape*> shapes = sheet ? sheet->GetSelectedShapes() : std::vector<TCaDigitizerShape*>{};
    TCaUndoRedoManager& undo = TCaUndoRedoManager::GetInstance();
    // The name is built before the loop, which reassigns FCurrentComponent.
    undo.BeginTransaction((shapes.size() < 2 ? "偏心设置<" : "批量偏心设置<") + FCurrentComponent->GetName() + ">",
                          kUndoSpace);
    // One difference serves the whole selection: with a base of 50 and 80 typed, every shape is
    // shifted by an amount of 30 across its own direction.
    const double d = value - FBaseLeft;
    for (TCaDigitizerShape* shape : shapes) {
        TCaBluePrintComponent* component = ComponentOf(shape);
        TCaShapeLineArea* line = LineAreaOf(shape);
        TCaPointList* points = line ? line->GetPointList() : nullptr;
        if (!IsLineAreaComponent(component) || !points || points->GetCount() < 2)
            continue;
        // After the loop this is the component of the last shape handled, and later typing takes
        // its width from there.
        FCurrentComponent = component;
        const GPointF a = points->GetPoint(0)->GetGPointF();
        // The direction runs from the first point to the last.
        const GPointF b = points->GetPoint(points->GetCount() - 1)->GetGPointF();
        double s = 0;
        double c = 1;
        GetSegmentSinCos(a.X, a.Y, b.X, b.Y, s, c);
        // The shape the component reports as added is the one moved; the selected shape is moved
        // only when there is none. The notification below names the selected shape either way, and
        // is sent even when d is 0.
        auto* placed = dynamic_cast<TCaDigitizerShape*>(component->GetAddedDigitizerShape());
        if (d != 0)
            (placed ? placed : shape)->MoveBy(-d * s, d * c);
        SendManagerChangeNotify(shape, 0, kShapeChanged);
    }
    // The typed distance becomes the new base, so applying the same text again gives d = 0 and
    // moves nothing. It is set before the observers run, so a base measured by a refresh among
    // them is not overwritten.
    FBaseLeft = value;
    // The root of the component may be no project; the moves then stand without recalculation or
    // notification, and the transaction is still committed.
    if (project) {
        project->DoCalculate();
        project->NotifyObservers(Sender);
    }
    undo.CommitTransaction(kUndoSpace);
}

} // namespace kvld
