/*
 * Places, moves, mirrors and copies a beam span's points, and supplies the segment helpers that
 * other span code shares. Setting an end or assigning another span ends in UpdateLength, which
 * refreshes the cached length. Moving, rotating and mirroring skip that call because they keep the
 * distance between the ends.
 */
#include "BusiModel/Components/unCaCompSpan.h"

#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Geometry/unCaBaseShapeIntf.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaShapeLineAreaIntf.h"
#include "BusiModel/ParamShapes/unCaSpanPoint.h"

KVLD_DEFINE_CLASS(TCaCompSpan, TCaPersistentBaseItem, kvld::NewModelObject<TCaCompSpan>, {})

namespace {
constexpr double kDirectionTol = 0.1;
}

GPointF kvld::UnitDirectionOr(const GPointF& P1, const GPointF& P2, const GPointF& Fallback)
{
    const double length = GetPointDistance(P1, P2);
    // Guards the division below. For (0,0)->(3,4) the length is 5 and the result (0.6, 0.8).
    if (length <= 0)
        return Fallback;
    return {(P2.X - P1.X) / length, (P2.Y - P1.Y) / length};
}

bool kvld::IsLineAreaGraphic(TObject* Graphic)
{
    // Either test suffices: the interface, or descent from the class of that name. A null Graphic
    // fails both.
    return dynamic_cast<ICaShapeLineArea*>(Graphic) ||
           (Graphic && Graphic->ClassInfo().InheritsFrom("TCaShapeLineArea"));
}

void kvld::GetSideRectangle(const GPointF& P1, const GPointF& P2, double W, TArrayGPointF& Corners)
{
    const GPointF u = UnitDirectionOr(P1, P2);
    // Half the width along the left normal. For (0,0)->(10,0) and W = 4, left is (0,2) and the
    // corners run (0,2), (0,-2), (10,-2), (10,2), a closed loop without crossing sides.
    const GPointF left{-u.Y * W / 2, u.X * W / 2};
    Corners = {{P1.X + left.X, P1.Y + left.Y},
               {P1.X - left.X, P1.Y - left.Y},
               {P2.X - left.X, P2.Y - left.Y},
               {P2.X + left.X, P2.Y + left.Y}};
}

// The span's points live where the span does (in the undo pages while the store
// records), so that restoring the span's pages restores its ends with it.
TCaCompSpan::TCaCompSpan()
    : FStartPoint(kvld::MakeObject<TCaSpanPoint>()), FEndPoint(kvld::MakeObject<TCaSpanPoint>()),
      FArcPoint(kvld::MakeObject<TCaSpanPoint>())
{
    FStartPoint->SetOwner(this);
    FEndPoint->SetOwner(this);
    FArcPoint->SetOwner(this);
}

// Defined here because the header only forward-declares TCaSpanPoint, and unique_ptr needs the
// complete type to delete it.
TCaCompSpan::~TCaCompSpan() = default;

void TCaCompSpan::SetStartPoint(double X, double Y)
{
    FStartPoint->SetXY(X, Y);
    UpdateLength();
}

void TCaCompSpan::SetEndPoint(double X, double Y)
{
    FEndPoint->SetXY(X, Y);
    UpdateLength();
}

void TCaCompSpan::SetArcPoint(double X, double Y) { FArcPoint->SetXY(X, Y); }

void TCaCompSpan::MoveBy(double DX, double DY)
{
    FStartPoint->Offset(DX, DY);
    FEndPoint->Offset(DX, DY);
}

bool TCaCompSpan::IsPointBetweenEnds(double X, double Y) const
{
    const double sx = FStartPoint->GetX();
    const double sy = FStartPoint->GetY();
    const double ex = FEndPoint->GetX();
    const double ey = FEndPoint->GetY();
    const int dir = GetSegmentDirection(sx, sy, ex, ey);
    // The product is negative only when the two comparisons have opposite signs, so a point that
    // compares equal to either end gives 0 and is not between them.
    return CompareAlongDirection(dir, X, Y, sx, sy, kDirectionTol) *
               CompareAlongDirection(dir, X, Y, ex, ey, kDirectionTol) <
           0;
}

void TCaCompSpan::RotateAndMove(double CX, double CY, double Angle, double DX, double DY)
{
    FStartPoint->RotateAndOffset(CX, CY, Angle, DX, DY);
    FEndPoint->RotateAndOffset(CX, CY, Angle, DX, DY);
}

void TCaCompSpan::MirrorAboutHorizontal(double Y0)
{
    FStartPoint->MirrorAboutY(Y0);
    FEndPoint->MirrorAboutY(Y0);
}

void TCaCompSpan::MirrorAboutVertical(double X0)
{
    FStartPoint->MirrorAboutX(X0);
    FEndPoint->MirrorAboutX(X0);
}

void TCaCompSpan::MirrorAboutLine(double Slope, double Intercept)
{
    FStartPoint->MirrorByLine(Slope, Intercept);
    FEndPoint->MirrorByLine(Slope, Intercept);
}

void TCaCompSpan::Assign(TObject* Source)
{
    // Another kind of object, nullptr or the span itself changes nothing.
    auto* other = dynamic_cast<TCaCompSpan*>(Source);
    if (!other || other == this)
        return;
    FStartPoint->Assign(other->FStartPoint.get());
    FEndPoint->Assign(other->FEndPoint.get());
    FArcPoint->Assign(other->FArcPoint.get());
    FIsArc = other->FIsArc;
    FCompID = other->FCompID;
    // Must come last, since the length depends on the points and the arc flag copied above. The
    // line width is not taken over.
    UpdateLength();
}
