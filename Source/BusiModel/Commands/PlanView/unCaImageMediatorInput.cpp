// The plan mediator's adjustment of picked points. Three adjustments are tried
// in a fixed order: the object snap (axis crossings, shape points, lines and,
// when asked, the CAD backdrop), then the angle snap (horizontal, vertical and
// the diagonals from one or two reference points), then the grid (the offset
// from the reference rounded to whole grid lengths). An object snap is final.
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Render/unCaImageProxy.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/PlanView/kvldSheetSnapSearch.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Render/unCaBaseImageProxy.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace {

// Turns a picked position into the one the plan uses. The three Adjust methods taking a GPointF
// work in image coordinates and first call SnapImagePoint, which converts to model coordinates for
// SnapPoint and back. If nothing snaps, the angle step classifies the direction from one or two
// reference points through the IsNear tests. Those tests read the shared draw setting, which
// TAngleSwitches alters for the length of a call, so the guard has to exist before the angle step
// and outlive it. Drawing and vertex input then go on to the grid, unless two directions already
// fixed the point.
constexpr int kShiftKey = 1;
// Both key values are bits of the Shift argument and are tested with a mask, so 3 means both keys
// are held.
constexpr int kAltKey = 2;
constexpr std::uint8_t kDigitizing = 1;
constexpr std::uint8_t kResizing = 3;

// 15 screen pixels in image units at the view's zoom.
double SnapTolerance(double Scale) { return std::fabs(Scale) <= 1e-6 ? 15.0 : 15.0 / Scale; }

double Sign(double Value) { return Value > 0 ? 1.0 : Value < 0 ? -1.0 : 0.0; }

// The least distance of Angle to one of Targets.
template <std::size_t N> double DeviationFrom(double Angle, const double (&Targets)[N])
{
    double least = std::fabs(Angle - Targets[0]);
    for (double target : Targets)
        least = std::min(least, std::fabs(Angle - target));
    return least;
}

// Step 2 of the angle snap: the point on the diagonal through R at the
// shorter of P's two offsets.
GPointF OnDiagonal(const GPointF& R, const GPointF& P)
{
    // Taking the shorter offset keeps the result within P's reach on both axes: R (0, 0) and P
    // (10, -7) give (7, -7). If either offset is 0 the result is R itself.
    const double d = std::min(std::fabs(P.X - R.X), std::fabs(P.Y - R.Y));
    return {R.X + d * Sign(P.X - R.X), R.Y + d * Sign(P.Y - R.Y)};
}

// The three angle switches, changed for one point by Alt and written back on
// leaving, whatever happened in between.
class TAngleSwitches {
public:
    TAngleSwitches(TCaDrawSetting& Setting, int Shift)
        : FSetting(Setting), FHorz(Setting.SnapAngleHorz), FVert(Setting.SnapAngleVert), F45(Setting.SnapAngle45),
          FAlt((Shift & kAltKey) != 0)
    {
        if (!FAlt)
            return;
        // With OrthoLine off, Alt turns all three switches on. With it on, Alt inverts each one:
        // horizontal and vertical on with 45 off becomes horizontal and vertical off with 45 on.
        const bool ortho = Setting.OrthoLine;
        Setting.SnapAngleHorz = !ortho || !FHorz;
        Setting.SnapAngleVert = !ortho || !FVert;
        Setting.SnapAngle45 = !ortho || !F45;
    }
    // Writes the saved values back even when Alt was not held, so a change made to these switches
    // during the guard's life is lost.
    ~TAngleSwitches()
    {
        FSetting.SnapAngleHorz = FHorz;
        FSetting.SnapAngleVert = FVert;
        FSetting.SnapAngle45 = F45;
    }
    // A copy would write the saved values back a second time, possibly over later changes.
    TAngleSwitches(const TAngleSwitches&) = delete;
    TAngleSwitches& operator=(const TAngleSwitches&) = delete;

    // Alt starts the angle snap even with OrthoLine off; the constructor has then switched all
    // directions on.
    bool AngleSnapRuns() const { return FAlt || FSetting.OrthoLine; }

private:
    TCaDrawSetting& FSetting;
    const bool FHorz;
    const bool FVert;
    const bool F45;
    const bool FAlt;
};

// The direction of P seen from R: 'H', 'D', 'N', 'V' or 0, tested in that
// order, with its deviation.
char NearDirection(const TCaImageMediator& Mediator, double Tolerance, const GPointF& R, const GPointF& P,
                   double& Deviation)
{
    // The first match wins, not the nearest. With a tolerance of 30 and an angle of 25, 'H' is
    // returned at a deviation of 25 although the diagonal is only 20 away.
    const double angle = TCaImageMediator::GetDirectionAngle(R, P);
    if (Mediator.IsNearHorizontal(Tolerance, angle, Deviation))
        return 'H';
    if (Mediator.IsNearDiagonal(Tolerance, angle, Deviation))
        return 'D';
    if (Mediator.IsNearAntiDiagonal(Tolerance, angle, Deviation))
        return 'N';
    if (Mediator.IsNearVertical(Tolerance, angle, Deviation))
        return 'V';
    return 0;
}

} // namespace

// Gives the reference in the points' own model coordinates. While digitizing it is the last point
// placed; while resizing it is a neighbour of the selected vertex. Returns false, leaving
// Reference alone, in other modes or when no such point exists.
bool TCaImageMediator::FindSnapReference(GPointF& Reference)
{
    auto* shape = dynamic_cast<TCaDigitizerShape*>(GetCurrentShape());
    TCaPointList* points = shape ? shape->GetPointList() : nullptr;
    if (!points)
        return false;
    const int count = points->GetCount();
    int index = -1;
    if (GetDrawMode() == kResizing && count > 1) {
        const int selected = points->GetCurrentPoint() ? points->IndexOf(points->GetCurrentPoint()) : -1;
        // The vertex before the selected one is used, so 3 gives 2; the first has none before it
        // and takes 1, which exists because count is above 1.
        if (selected >= 0)
            index = selected == 0 ? 1 : selected - 1;
    } else if (GetDrawMode() == kDigitizing && count >= 1)
        index = count - 1;
    if (index < 0)
        return false;
    const TCaPoint* point = points->GetPoint(index);
    Reference = {point->GetX(), point->GetY()};
    return true;
}

// Takes and returns model coordinates. A false result does not promise that the outputs are
// untouched: they are set to X and Y before the search, though not when the sheet is missing or
// point snapping is off.
bool TCaImageMediator::SnapPoint(double& OutX, double& OutY, double X, double Y)
{
    TCaBluePrint* sheet = GetBluePrint();
    if (!sheet)
        return false;
    // Kept from the original pick, so the backdrop is searched around the cursor and not around a
    // point the sheet search has already moved.
    const GPointF image{sheet->ModelToImageX(X), sheet->ModelToImageY(Y)};
    GPointF reference;
    const bool hasReference = FindSnapReference(reference);
    TCaDrawSetting& setting = GetDrawSetting();
    // Turning point snapping off also skips the backdrop, and the old snap mark is cleared so that
    // it does not linger.
    if (!setting.SnapPoint) {
        ClearSnapPoint();
        return false;
    }
    const double tolerance = SnapTolerance(GetScale());
    OutX = X;
    OutY = Y;
    // The sheet search works on its own copy; the backdrop search below starts again from the full
    // tolerance.
    double searched = tolerance;
    std::string kind;
    bool snapped = kvld::SearchSheetSnap(*sheet, setting, searched, OutX, OutY, kind, X, Y,
                                         hasReference ? &reference : nullptr);
    if (snapped)
        SetSnapPoint(kind, OutX, OutY);
    else
        ClearSnapPoint();
    if (setting.AutoSnap.SnapCADObj && FImageProxy) {
        double cadTolerance = tolerance;
        GPointF cad;
        std::string cadKind;
        // A backdrop hit replaces a sheet snap without comparing distances, and overwrites its
        // mark as well.
        if (FImageProxy->SnapToImage(image.X, image.Y, cadTolerance, true, cad.X, cad.Y, cadKind)) {
            OutX = sheet->ImageToModelX(cad.X);
            OutY = sheet->ImageToModelY(cad.Y);
            SetSnapPoint(cadKind, OutX, OutY);
            snapped = true;
        }
    }
    return snapped;
}

// Writes Out only on success. The Adjust methods rely on this: they preset Out to the raw position
// and carry on from it after a miss.
bool TCaImageMediator::SnapImagePoint(GPointF& Out, double X, double Y)
{
    TCaBluePrint* sheet = GetBluePrint();
    if (!sheet)
        return false;
    GPointF model{sheet->ImageToModelX(X), sheet->ImageToModelY(Y)};
    // The same variables can serve as input and output because X and Y are passed by value.
    if (!SnapPoint(model.X, model.Y, model.X, model.Y))
        return false;
    Out = {sheet->ModelToImageX(model.X), sheet->ModelToImageY(model.Y)};
    return true;
}

// Returns degrees counted from the positive X axis, with dy negated so that smaller Y counts as
// up. From (0, 0), the point (1, -1) gives 45, (-1, -1) gives 135, (-1, 1) gives 225 and (1, 1)
// gives 315.
double TCaImageMediator::GetDirectionAngle(const GPointF& P0, const GPointF& P)
{
    const double dx = P.X - P0.X;
    const double dy = P.Y - P0.Y;
    const double length = std::hypot(dx, dy);
    // Avoids a division by zero; coinciding points then count as horizontal.
    if (length == 0)
        return 0;
    const double a = std::asin(-dy / length) * 180.0 / std::numbers::pi;
    // asin covers only -90 to 90, so the left half is mirrored: for (-1, 1) it yields -45, and 180
    // + 45 is 225.
    if (dx / length < 0)
        return 180.0 - a;
    return a < 0 ? a + 360.0 : a;
}

// Deviation is written only if the switch is on, and then even when the test fails, so it has
// meaning only after a true result.
bool TCaImageMediator::IsNearHorizontal(double Tolerance, double Angle, double& Deviation) const
{
    if (!GetDrawSetting().SnapAngleHorz)
        return false;
    // Both 0 and 360 are listed because the angle wraps: 359 is 1 away from 360 but 359 away from
    // 0.
    Deviation = DeviationFrom(Angle, {360.0, 0.0, 180.0});
    return Deviation <= Tolerance;
}

bool TCaImageMediator::IsNearVertical(double Tolerance, double Angle, double& Deviation) const
{
    if (!GetDrawSetting().SnapAngleVert)
        return false;
    Deviation = DeviationFrom(Angle, {270.0, 90.0});
    return Deviation <= Tolerance;
}

bool TCaImageMediator::IsNearDiagonal(double Tolerance, double Angle, double& Deviation) const
{
    if (!GetDrawSetting().SnapAngle45)
        return false;
    // Along this diagonal X + Y stays constant in image coordinates, which the crossings in
    // SnapAngleBetween build on.
    Deviation = DeviationFrom(Angle, {225.0, 45.0});
    return Deviation <= Tolerance;
}

bool TCaImageMediator::IsNearAntiDiagonal(double Tolerance, double Angle, double& Deviation) const
{
    if (!GetDrawSetting().SnapAngle45)
        return false;
    // Along this diagonal X - Y stays constant.
    Deviation = DeviationFrom(Angle, {315.0, 135.0});
    return Deviation <= Tolerance;
}

void TCaImageMediator::SnapAngle(GPointF& Out, const GPointF& R, const GPointF& P) const
{
    Out = P;
    double deviation = 0;
    switch (NearDirection(*this, GetDrawSetting().OrthoAdjustAngle, R, P, deviation)) {
    case 'H':
        Out = {P.X, R.Y};
        break;
    case 'D':
    case 'N':
        // One formula serves both diagonals, since the signs of P's offsets pick the quadrant.
        Out = OnDiagonal(R, P);
        break;
    case 'V':
        Out = {R.X, P.Y};
        break;
    default:
        break;
    }
}

void TCaImageMediator::SnapAngleFromPrevious(TCaBaseShape* Shape, GPointF& Out, const GPointF& R,
                                             const GPointF& P) const
{
    if (IsPointShape(Shape))
        Out = P;
    else
        SnapAngle(Out, R, P);
}

// Looks at P from both neighbours A and B. Two different directions cross in one point, which is
// taken and reported through Fixed; equal directions or a single one still leave the point free
// along a line. Fixed is only ever set to true here, so the caller must start it at false.
void TCaImageMediator::SnapAngleBetween(TCaBaseShape* Shape, bool& Fixed, GPointF& Out, const GPointF& P,
                                        const GPointF& A, const GPointF& B) const
{
    Out = P;
    if (IsPointShape(Shape))
        return;
    const double tolerance = GetDrawSetting().OrthoAdjustAngle;
    double devA = 0;
    double devB = 0;
    const char fromA = NearDirection(*this, tolerance, A, P, devA);
    const char fromB = NearDirection(*this, tolerance, B, P, devB);
    // The diagonal from whichever neighbour is nearer its direction; a tie
    // goes to B.
    const auto nearerDiagonal = [&] { return devA < devB ? OnDiagonal(A, P) : OnDiagonal(B, P); };
    const auto fixedAt = [&](GPointF Point) {
        Out = Point;
        Fixed = true;
    };
    switch (fromA) {
    case 'H':
        switch (fromB) {
        // Two parallel horizontals cannot cross, so P keeps its X and takes the Y of the neighbour
        // with the smaller deviation; a tie goes to B.
        case 'H': Out = devA < devB ? GPointF{P.X, A.Y} : GPointF{P.X, B.Y}; return;
        // Y comes from A's horizontal and X from B's constant X + Y: A (0, 0) and B (10, 5) give
        // (15, 0).
        case 'D': return fixedAt({B.X + (B.Y - A.Y), A.Y});
        case 'N': return fixedAt({B.X - (B.Y - A.Y), A.Y});
        case 'V': return fixedAt({B.X, A.Y});
        default: Out = {P.X, A.Y}; return;
        }
    case 'D':
        switch (fromB) {
        case 'H': return fixedAt({A.X + (A.Y - B.Y), B.Y});
        case 'D': Out = nearerDiagonal(); return;
        // Solves X + Y from A together with X - Y from B. A (0, 10) and B (2, 0) give sums 10 and
        // 2, hence (6, 4).
        case 'N': return fixedAt({(A.X + B.X + (A.Y - B.Y)) / 2, (A.Y + B.Y + (A.X - B.X)) / 2});
        case 'V': return fixedAt({B.X, A.Y + (A.X - B.X)});
        default: Out = OnDiagonal(A, P); return;
        }
    case 'N':
        switch (fromB) {
        case 'H': return fixedAt({A.X - (A.Y - B.Y), B.Y});
        // The mirrored case: here A supplies X - Y and B supplies X + Y.
        case 'D': return fixedAt({(A.X + B.X - (A.Y - B.Y)) / 2, (A.Y + B.Y - (A.X - B.X)) / 2});
        case 'N': Out = nearerDiagonal(); return;
        case 'V': return fixedAt({B.X, A.Y - (A.X - B.X)});
        default: Out = OnDiagonal(A, P); return;
        }
    case 'V':
        switch (fromB) {
        case 'H': return fixedAt({A.X, B.Y});
        case 'D': return fixedAt({A.X, B.Y + (B.X - A.X)});
        case 'N': return fixedAt({A.X, B.Y - (B.X - A.X)});
        case 'V': Out = devA < devB ? GPointF{A.X, P.Y} : GPointF{B.X, P.Y}; return;
        default: Out = {A.X, P.Y}; return;
        }
    default:
        switch (fromB) {
        case 'H': Out = {P.X, B.Y}; return;
        case 'D':
        case 'N': Out = OnDiagonal(B, P); return;
        case 'V': Out = {B.X, P.Y}; return;
        // Neither neighbour has a direction within tolerance, so Out stays at P.
        default: return;
        }
    }
}

// Callers pass the same point as Out and P. This works because each coordinate is computed from
// its own old value alone; code that reads P.X after Out.X is written would see the rounded value.
void TCaImageMediator::SnapOffsetToGrid(TCaBaseShape* Shape, int Shift, GPointF& Out, const GPointF& P,
                                        const GPointF& R) const
{
    Out = P;
    const TCaDrawSetting& setting = GetDrawSetting();
    const bool shiftHeld = (Shift & kShiftKey) != 0;
    const double length = std::fabs(setting.GetGridLineLength());
    TCaBluePrint* sheet = GetBluePrint();
    // Equal flags mean no grid, so Shift inverts the setting: it suspends a grid that is on and
    // applies one that is off. A zero length must leave here because it is a divisor below.
    if (IsDimensionShape(Shape) || setting.GridLine == shiftHeld || length == 0 || !sheet)
        return;
    const double hs = sheet->GetHorzScale();
    const double vs = sheet->GetVertScale();
    if (hs == 0 || vs == 0)
        return;
    // std::nearbyint rounds halves to the even neighbour.
    Out.X = R.X + length * std::nearbyint(hs * (P.X - R.X) / length) / hs;
    // The image offset is scaled to grid units, rounded and scaled back. With length 100, scale
    // 0.5 and an offset of 330, 1.65 rounds to 2 and the new offset is 400.
    Out.Y = R.Y + length * std::nearbyint(vs * (P.Y - R.Y) / length) / vs;
}

// Has no grid step, unlike the drawing and vertex variants. PrevX and PrevY are image coordinates,
// like X and Y.
void TCaImageMediator::AdjustInputPoint(int Shift, GPointF& Out, double PrevX, double PrevY, double X, double Y)
{
    Out = {X, Y};
    if (SnapImagePoint(Out, X, Y))
        return;
    const TAngleSwitches switches(GetDrawSetting(), Shift);
    if (switches.AngleSnapRuns())
        SnapAngle(Out, {PrevX, PrevY}, {X, Y});
}

void TCaImageMediator::AdjustInputPointRounded(int Shift, int& OutX, int& OutY, double PrevX, double PrevY, double X,
                                               double Y)
{
    GPointF out;
    AdjustInputPoint(Shift, out, PrevX, PrevY, X, Y);
    // Rounding comes before the cast, which alone would cut 7.9 down to 7.
    OutX = static_cast<int>(std::nearbyint(out.X));
    OutY = static_cast<int>(std::nearbyint(out.Y));
}

void TCaImageMediator::AdjustDrawingPoint(TCaBaseShape* Shape, int Shift, GPointF& Out, double PrevX, double PrevY,
                                          double X, double Y)
{
    Out = {X, Y};
    if (SnapImagePoint(Out, X, Y))
        return;
    const TAngleSwitches switches(GetDrawSetting(), Shift);
    const GPointF previous{PrevX, PrevY};
    if (switches.AngleSnapRuns())
        SnapAngleFromPrevious(Shape, Out, previous, {X, Y});
    // Runs on the result of the angle step. A zero offset rounds to zero, so a point set level
    // with or straight above the previous one stays in line with it.
    SnapOffsetToGrid(Shape, Shift, Out, Out, previous);
}

void TCaImageMediator::AdjustVertexPoint(TCaBaseShape* Shape, TCaPoint* Vertex, GPointF& Out, int Shift, double X,
                                         double Y)
{
    Out = {X, Y};
    if (SnapImagePoint(Out, X, Y))
        return;
    TCaPointList* points = Shape ? Shape->GetPointList() : nullptr;
    const int count = points ? points->GetCount() : 0;
    const int index = points && Vertex ? points->IndexOf(Vertex) : -1;
    TCaBluePrint* sheet = GetBluePrint();
    // The cyclic neighbours in image coordinates; a vertex alone has none.
    const auto neighbour = [&](int At, GPointF& Image) {
        if (index < 0 || count < 2 || !sheet)
            return false;
        // Adding count keeps the index from going negative: with four points, vertex 0 has 3
        // before it and vertex 3 has 0 after it. With two points both neighbours are the same one,
        // so both directions agree and the point is not fixed.
        const TCaPoint* point = points->GetPoint((At + count) % count);
        Image = {sheet->ModelToImageX(point->GetX()), sheet->ModelToImageY(point->GetY())};
        return true;
    };
    GPointF previous;
    GPointF next;
    const bool hasPrevious = neighbour(index - 1, previous);
    const bool hasNext = hasPrevious && neighbour(index + 1, next);
    const TAngleSwitches switches(GetDrawSetting(), Shift);
    bool fixed = false;
    if (switches.AngleSnapRuns() && hasPrevious) {
        if (hasNext)
            SnapAngleBetween(Shape, fixed, Out, {X, Y}, previous, next);
        else
            SnapAngleFromPrevious(Shape, Out, previous, {X, Y});
    }
    // A fixed point lies on the crossing of two directions, and rounding it to the grid could pull
    // it off both. Without a previous neighbour the grid has no origin to measure from.
    if (!fixed && hasPrevious)
        SnapOffsetToGrid(Shape, Shift, Out, Out, previous);
}
