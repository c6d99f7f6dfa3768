/*
 * Measures how far the sides of a selected shape's outline lie from the nearest axis crossing, and
 * moves the selection to match typed distances. FrameOf is the common measure: RefreshSelection
 * turns its result into box texts, BoxChanged takes the outline's extent from it, and MoveTo
 * compares it with the left and upper distances Apply has read from the boxes. FTexts carries the
 * state between refreshing, typing and applying. While a pair is linked, a number put in one box
 * sets the other to the remainder of the extent; a mixed selection breaks the link until a key
 * press or a halving restores it.
 */
#include "Forms/Properties/kvldAreaComPxEdit.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Components/unCaBasePrjComp.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/BluePrint/unCaBluePrintAxisLinkIntf.h"
#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/LineArea/unCaShapeArea.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Forms/Properties/kvldEccentricCommon.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldTypedNumber.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

KVLD_DEFINE_CLASS(kvld::TAreaComPxEdit, TObject, nullptr, {})

namespace kvld {

namespace {

// Apply begins and commits its transaction with this one value, so the two calls stay a pair.
constexpr std::uint32_t kUndoSpace = 1;
constexpr std::uint8_t kShapeChanged = 6;
// A shift whose x and y parts are both no larger than this is skipped, so the rounding noise of
// sine and cosine causes no move.
constexpr double kMoveTol = 1e-6;

bool IsOneOf(const std::string& Text, std::initializer_list<const char*> Texts)
{
    for (const char* text : Texts)
        if (Text == text)
            return true;
    return false;
}

TAreaComPxEdit::TBox Partner(TAreaComPxEdit::TBox Box)
{
    using T = TAreaComPxEdit;
    switch (Box) {
    case T::bxLeft: return T::bxRight;
    case T::bxRight: return T::bxLeft;
    case T::bxUp: return T::bxDown;
    // Down leaves the switch and gets bxUp from the return below, so every path returns a box.
    case T::bxDown: break;
    }
    return T::bxUp;
}

TCaShapeArea* AreaOf(TCaDigitizerShape* Shape)
{
    return Shape ? dynamic_cast<TCaShapeArea*>(Shape->GetShapeGraphic()) : nullptr;
}

} // namespace

// A null shape, a component of another class or one without a parameterized shape is refused
// before the category is looked at. 柱 passes by category alone; the other categories also need an
// exact sub-class, so 墙 passes with 端柱 or 暗柱 only.
bool TAreaComPxEdit::CanEditShape(TCaDigitizerShape* Shape)
{
    auto* component = Shape ? dynamic_cast<TCaBasePrjComp*>(Shape->GetPrjComponent()) : nullptr;
    if (!component || !component->GetParameterizeShape())
        return false;
    const std::string category = Shape->GetCompCategory();
    const std::string subClass = Shape->GetCompSubClass();
    return category == "柱" || (category == "基础工程" && IsOneOf(subClass, {"独立基础", "设备基础", "桩承台"})) ||
           (category == "墙" && IsOneOf(subClass, {"端柱", "暗柱"})) || (category == "零星构件" && subClass == "雨篷");
}

bool TAreaComPxEdit::FrameOf(TCaDigitizerShape* Shape, TFrame& Frame)
{
    // Cleared before anything can fail, so a caller that ignores the result, as CheckSelection
    // does, works with zeros and not with leftovers.
    Frame = {};
    TCaShapeArea* area = AreaOf(Shape);
    ICaBluePrint* sheet = area ? area->GetBluePrint() : nullptr;
    auto* link = sheet ? dynamic_cast<ICaBluePrintAxisLink*>(sheet->GetAxisNetListLink()) : nullptr;
    // The reference is the crossing of all nets nearest to the shape's base point.
    double bx = 0, by = 0, angle = 0;
    std::string kind;
    if (!link || !link->FindNearestAxisPoint(bx, by, kind, angle, Shape->GetBasePX(), Shape->GetBasePY()))
        return false;
    TArrayGPointF points = area->GetSectionPointList();
    // The graphic's own vertices serve only when the section list is empty; with neither there is
    // no frame.
    if (points.empty()) {
        const TCaPointList* vertices = area->GetPointList();
        for (int i = 0; vertices && i < vertices->GetCount(); ++i)
            points.push_back(vertices->GetPoint(i)->GetGPointF());
    } else {
        points.push_back({bx, by});
    }
    if (points.empty())
        return false;
    const double t = angle * std::numbers::pi / 180;
    // The start values lie near the limits of double, so the first ordinary point replaces all
    // four.
    double minU = 1.7e308, maxU = -1.7e308, minV = 1.7e308, maxV = -1.7e308;
    // Each point is turned into the net's axes with the crossing as origin. With the crossing at
    // (1000, 1000), angle 0 and an outline spanning x 800 to 1400 and y 900 to 1200, u runs from
    // -200 to 400 and v from -100 to 200. That gives left 200, right 400, up 100, down 200, width
    // 600 and height 300. Up is the side of smaller v.
    for (const GPointF& p : points) {
        const double u = (p.X - bx) * std::cos(t) - (p.Y - by) * std::sin(t);
        const double v = (p.X - bx) * std::sin(t) + (p.Y - by) * std::cos(t);
        minU = std::min(minU, u);
        maxU = std::max(maxU, u);
        minV = std::min(minV, v);
        maxV = std::max(maxV, v);
    }
    Frame = {-minU, maxU, -minV, maxV, maxU - minU, maxV - minV, t};
    return true;
}

// Works by difference: the shape is measured where it stands and shifted by what is missing, first
// along the u axis and then along the v axis. Without a frame it stays where it is.
void TAreaComPxEdit::MoveTo(TCaDigitizerShape* Shape, double Left, double Up)
{
    TFrame frame;
    if (!FrameOf(Shape, frame))
        return;
    const double c = std::cos(frame.Angle);
    const double s = std::sin(frame.Angle);
    // A larger left distance pushes the shape towards negative u. At angle 0, going from 200 to
    // 500 gives dL = 300 and a move of (-300, 0); at 90 degrees the same change moves it by (0,
    // 300).
    const double dL = Left - frame.Left;
    if (std::abs(dL * c) > kMoveTol || std::abs(dL * s) > kMoveTol)
        Shape->MoveBy(-dL * c, dL * s);
    // The upper distance as it was before the first move.
    const double dU = Up - frame.Up;
    if (std::abs(dU * s) > kMoveTol || std::abs(dU * c) > kMoveTol)
        Shape->MoveBy(-dU * s, -dU * c);
}

// Returns false only for a selection of differing kinds. The two flags are only ever raised here,
// so the caller must pass them in as false.
bool TAreaComPxEdit::CheckSelection(const std::vector<TCaDigitizerShape*>& Shapes, bool& MixedLeftRight,
                                    bool& MixedUpDown)
{
    if (Shapes.size() < 2)
        return true;
    if (!SelectionOfOneKind(Shapes))
        return false;
    // Every pair is compared without an early stop, since either flag may still be raised by a
    // later pair. The shown distances end up as those of the last shape, and the halving commands
    // use them if the pair turns out mixed.
    for (std::size_t i = 0; i < Shapes.size(); ++i) {
        TFrame a;
        FrameOf(Shapes[i], a);
        FShownLeft = a.Left;
        FShownRight = a.Right;
        FShownUp = a.Up;
        FShownDown = a.Down;
        for (std::size_t j = i + 1; j < Shapes.size(); ++j) {
            TFrame b;
            FrameOf(Shapes[j], b);
            if (!SameDistance(a.Left, b.Left) || !SameDistance(a.Right, b.Right))
                MixedLeftRight = true;
            if (!SameDistance(a.Up, b.Up) || !SameDistance(a.Down, b.Down))
                MixedUpDown = true;
        }
    }
    // One remainder cannot fit shapes that differ, so the boxes stop following each other. A later
    // uniform selection does not restore the link by itself.
    if (MixedLeftRight)
        FLinkLeftRight = false;
    if (MixedUpDown)
        FLinkUpDown = false;
    return true;
}

void TAreaComPxEdit::Refresh()
{
    RefreshSelection();
    // Called after every refresh, including those that returned early without changing a text.
    if (OnRefreshed)
        OnRefreshed();
}

void TAreaComPxEdit::RefreshSelection()
{
    TCaBluePrint* sheet = CurrentSheetOf(Project());
    if (!sheet)
        return;
    const std::vector<TCaDigitizerShape*> shapes = sheet->GetSelectedShapes();
    if (shapes.empty())
        return;
    // The comparison of several shapes runs only for a shown window; otherwise the first shape
    // alone fills the boxes.
    const bool shown = IsShown && IsShown();
    bool mixedLeftRight = false;
    bool mixedUpDown = false;
    if (shown && !CheckSelection(shapes, mixedLeftRight, mixedUpDown)) {
        Hide();
        return;
    }
    TCaDigitizerShape* first = shapes.front();
    if (!CanEditShape(first)) {
        if (shown)
            Hide();
        return;
    }
    // The cast cannot give null here, because CanEditShape has just passed the same cast.
    FName = dynamic_cast<TCaBasePrjComp*>(first->GetPrjComponent())->GetName();
    FCaption = EccentricCaption(shapes, NamesFit);
    TFrame frame;
    if (!FrameOf(first, frame)) {
        FTexts = {"0", "0", "0", "0"};
        Hide();
        return;
    }
    if (mixedLeftRight) {
        FTexts[bxLeft] = FTexts[bxRight] = "?";
    } else {
        FTexts[bxLeft] = DistanceText(frame.Left);
        FTexts[bxRight] = DistanceText(frame.Right);
        FShownLeft = frame.Left;
        FShownRight = frame.Right;
    }
    if (mixedUpDown) {
        FTexts[bxUp] = FTexts[bxDown] = "?";
    } else {
        FTexts[bxUp] = DistanceText(frame.Up);
        FTexts[bxDown] = DistanceText(frame.Down);
        FShownUp = frame.Up;
        FShownDown = frame.Down;
    }
}

void TAreaComPxEdit::SetBox(TBox Box, const std::string& Text) { FTexts[Box] = Text; }

// Stores the text as typed and, while linked, fills the partner with the first selected shape's
// extent minus the number. At width 600, typing 250 on the left puts 350 on the right, and typing
// 700 puts -100 there.
void TAreaComPxEdit::BoxChanged(TBox Box, std::string_view Text)
{
    SetBox(Box, std::string(Text));
    if (!IsLinked(Box))
        return;
    TCaBluePrint* sheet = CurrentSheetOf(Project());
    const std::vector<TCaDigitizerShape*> shapes = sheet ? sheet->GetSelectedShapes() : std::vector<TCaDigitizerShape*>{};
    if (shapes.empty())
        return;
    TFrame frame;
    FrameOf(shapes.front(), frame);
    const double extent = Box < bxUp ? frame.Width : frame.Height;
    // Text may be a view into the partner's own string, as in a swap, so the number must be parsed
    // before the partner is overwritten.
    double value = 0;
    // Text that is no number, the empty one included, is replaced by "0" through one further call,
    // which then parses. A lone "-" is left alone so that a negative number can be typed.
    if (TryStrToFloat(Text, value))
        SetBox(Partner(Box), DistanceText(extent - value));
    else if (Text != "-")
        BoxChanged(Box, "0");
}

void TAreaComPxEdit::KeyPressed(TBox Box)
{
    // The comparison relies on the order of TBox, with the left and right boxes before bxUp.
    if (Box < bxUp)
        FLinkLeftRight = true;
    else
        FLinkUpDown = true;
}

// Sets the link first, since otherwise BoxChanged would leave the right box untouched. Shown
// distances of 200 and 400 become 300 and 300.
void TAreaComPxEdit::HalveLeftRight()
{
    FLinkLeftRight = true;
    BoxChanged(bxLeft, FloatToStr((FShownLeft + FShownRight) / 2));
}

void TAreaComPxEdit::HalveUpDown()
{
    FLinkUpDown = true;
    BoxChanged(bxUp, FloatToStr((FShownUp + FShownDown) / 2));
}

// Only the left box is written; the link supplies the other half. From 200 and 400 the left
// becomes 400 and the right 600 - 400 = 200.
void TAreaComPxEdit::SwapLeftRight() { BoxChanged(bxLeft, FTexts[bxRight]); }

void TAreaComPxEdit::SwapUpDown() { BoxChanged(bxUp, FTexts[bxDown]); }

void TAreaComPxEdit::Apply()
{
    TCaProject* project = Project();
    if (!project)
        return;
    // Only the left and upper boxes are read, because the outline keeps its size and the opposite
    // sides follow. Every check that can refuse the input comes before the transaction opens.
    if (FTexts[bxLeft] == "?" || FTexts[bxUp] == "?") {
        ShowInformation("偏心值有误,请输入正确的偏心值！");
        return;
    }
    double left = 0;
    double up = 0;
    if (!ReadTypedNumber(FTexts[bxLeft], left) || !ReadTypedNumber(FTexts[bxUp], up))
        return;
    TCaBluePrint* sheet = CurrentSheetOf(project);
    const std::vector<TCaDigitizerShape*> shapes = sheet ? sheet->GetSelectedShapes() : std::vector<TCaDigitizerShape*>{};
    TCaUndoRedoManager& undo = TCaUndoRedoManager::GetInstance();
    undo.BeginTransaction((shapes.size() > 1 ? "批量偏心设置<" : "偏心设置<") + FName + ">", kUndoSpace);
    // Each shape is measured against the crossing nearest to its own base point, so shapes at
    // different crossings all receive the same distances. Shapes without an area graphic are
    // passed over.
    for (TCaDigitizerShape* shape : shapes)
        if (AreaOf(shape)) {
            MoveTo(shape, left, up);
            SendManagerChangeNotify(shape, 0, kShapeChanged);
        }
    // Recalculation and notification run once, after all the moves, and before the commit so that
    // they fall within the same transaction.
    project->DoCalculate();
    project->NotifyObservers(Sender);
    undo.CommitTransaction(kUndoSpace);
}

} // namespace kvld
