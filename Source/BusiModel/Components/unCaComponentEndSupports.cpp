// The end points of a wall's horizontal bars and of a girder's bars, kept by
// the component for its bars and filled from its drawn ends and the
// components that support them.
#include "BusiModel/Components/unCaComponent.h"

#include "BusiModel/Components/unCaCompParamAccessIntf.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Rules/UnCaElevationCalc.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

#include <cstddef>
#include <memory>

namespace {

// The classes the steel registers for the points.
constexpr const char* kWallPointClass = "TCaWallEndSupportPoint";
constexpr const char* kGirderPointClass = "TCaGirderEndSupportPoint";

} // namespace

TObject* TCaComponent::EndPointInfo(bool Girder, bool Start)
{
    kvld::THeapChild<TCaUndoRedoObject>& slot = FEndPointInfos[(Girder ? 2U : 0U) + (Start ? 0U : 1U)];
    if (slot)
        return slot.get();
    std::unique_ptr<TObject> made;
    {
        kvld::TUndoSuspendScope suspended;
        made.reset(kvld::TClassRegistry::Instance().Create(Girder ? kGirderPointClass : kWallPointClass));
        if (auto* item = dynamic_cast<TCaBaseItem*>(made.get()))
            item->SetOwner(this);
        if (auto* point = dynamic_cast<kvld::IEndSupportSteelPoint*>(made.get()))
            point->SetEndIsStart(Start);
    }
    // Only model objects are held: the holder keeps them with the history.
    if (auto* child = dynamic_cast<TCaUndoRedoObject*>(made.get())) {
        (void)made.release();
        slot.reset(std::unique_ptr<TCaUndoRedoObject>(child));
    }
    return slot.get();
}

kvld::IEndSupportSteelPoint* TCaComponent::GetEndSteelPoint(bool Girder, bool Start)
{
    return dynamic_cast<kvld::IEndSupportSteelPoint*>(EndPointInfo(Girder, Start));
}

TArrayGPointF TCaComponent::GetEndFillUpPoints()
{
    TArrayGPointF points;
    TCaDigitizerShape* shape = GetOwnDrawShape();
    TCaPointList* fills = shape ? shape->GetFillUpPointList() : nullptr;
    for (int i = 0; fills && i < fills->GetCount(); ++i)
        if (const TCaPoint* point = fills->GetPoint(i))
            points.push_back({point->GetX(), point->GetY()});
    return points;
}

std::string TCaComponent::GetEndParamExpr(std::string_view Code)
{
    return FParamAccess ? FParamAccess->GetParamState(Code).FExpr : std::string();
}

std::vector<TObject*> TCaComponent::GetEndCandidates()
{
    std::vector<TObject*> candidates;
    std::vector<TCaDigitizerShape*> shapes;
    GetDrawnShapes(shapes);
    for (TCaDigitizerShape* shape : shapes)
        shape->CollectIntersectingComponents(candidates);
    return candidates;
}

int TCaComponent::CalcWallSteelEndPoints()
{
    if (GetEndFillUpPoints().size() < 2)
        return 1;
    CollectWallEndSupports(this);
    return 0;
}

int TCaComponent::CalcGirderSteelEndPoints()
{
    if (GetEndFillUpPoints().size() < 2)
        return 1;
    CollectGirderEndSupports(this);
    return 0;
}
