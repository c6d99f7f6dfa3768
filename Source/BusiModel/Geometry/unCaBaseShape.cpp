/*
 * Links a drawn shape to the sheet above it in the owner chain. The scale getters go through
 * GetBluePrint, which keeps the sheet once found, while BeforeRemove walks the owners afresh, so
 * the notice follows the current ownership and not the kept sheet. The point helpers work on
 * whatever list the derived shape returns and accept that there is none.
 */
#include "BusiModel/Geometry/unCaBaseShape.h"

#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Geometry/unCaBluePrintShapeRemovalIntf.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "Platform/Core/kvldProps.h"

#include <cmath>

namespace {

const kvld::TPropInfo kBaseShapeProps[] = {
    kvld::Prop<&TCaBaseShape::GetHorizontalScale>("HorizontalScale"),
    kvld::Prop<&TCaBaseShape::GetVerticalScale>("VerticalScale"),
    kvld::Prop<&TCaBaseShape::PropVisible, &TCaBaseShape::PropSetVisible>("Visible"),
    kvld::Prop<&TCaBaseShape::GetIsAdded, &TCaBaseShape::SetIsAdded>("IsAdded"),
    kvld::Prop<&TCaBaseShape::GetLocked, &TCaBaseShape::SetLocked>("Locked"),
    kvld::Prop<&TCaBaseShape::GetLockedPoint, &TCaBaseShape::SetLockedPoint>("LockedPoint"),
    kvld::Prop<&TCaBaseShape::GetAutoDeleted>("AutoDeleted"),
    kvld::Prop<&TCaBaseShape::GetIsNeedScale>("IsNeedScale"),
};

} // namespace

KVLD_DEFINE_CLASS(TCaBaseShape, TCaBaseItemNotify, nullptr, kBaseShapeProps)

TCaBaseShape::~TCaBaseShape() = default;

ICaBluePrint* TCaBaseShape::GetBluePrint()
{
    // Only a sheet that was found is kept; a shape asked before it has one searches again on the
    // next call.
    if (!FBluePrint.Get())
        FBluePrint = kvld::FindOwnerBluePrint(this);
    return FBluePrint.Get();
}

double TCaBaseShape::GetHorizontalScale() { return kvld::HorzScaleOf(GetBluePrint()); }

double TCaBaseShape::GetVerticalScale() { return kvld::VertScaleOf(GetBluePrint()); }

double TCaBaseShape::GetDistanceXY(double X1, double Y1, double X2, double Y2) const
{
    return std::hypot(X2 - X1, Y2 - Y1);
}

std::array<TFloatPoint, 4> TCaBaseShape::GetHitSquare(float X, float Y) const
{
    // Half the side is 4.5, so position (10, 20) gives X from 5.5 to 14.5 and Y from 15.5 to 24.5.
    return {{{X - 4.5f, Y + 4.5f}, {X + 4.5f, Y + 4.5f}, {X + 4.5f, Y - 4.5f}, {X - 4.5f, Y - 4.5f}}};
}

TCaPoint* TCaBaseShape::GetPointAt(float, float, float) { return nullptr; }

void TCaBaseShape::UnselectAllPoints()
{
    TCaPointList* points = GetPointList();
    if (!points)
        return;
    for (int i = 0; i < points->GetCount(); ++i)
        if (auto* point = dynamic_cast<TCaBaseItem*>(points->GetItem(i)))
            point->SetSelected(false);
}

void TCaBaseShape::Assign(TObject* Source)
{
    TCaBaseItemNotify::Assign(Source);
    // The kept sheet is not copied, since the target may lie elsewhere.
    if (auto* shape = dynamic_cast<TCaBaseShape*>(Source))
        FIsAdded = shape->FIsAdded;
}

void TCaBaseShape::BeforeRemove(TObject* Sender)
{
    TCaBaseItemNotify::BeforeRemove(Sender);
    for (TObject* current = GetOwner(); current;) {
        // The first owner that takes the notice ends the walk, so outer owners are not told.
        if (auto* removal = dynamic_cast<ICaBluePrintShapeRemoval*>(current)) {
            removal->ShapeRemoving(this);
            return;
        }
        auto* item = dynamic_cast<ICaBaseItem*>(current);
        current = item ? item->GetOwner() : nullptr;
    }
}
