#include "BusiModel/BluePrint/unCaBluePrint.h"


#include <cmath>

KVLD_DEFINE_CLASS(TCaBluePrint, TCaPersistentBaseItem, kvld::NewModelObject<TCaBluePrint>, {})

TCaBluePrint::TCaBluePrint()
{
    FWorkspaceData.SetOwner(this);
    FMapToFloor.SetOwner(this);
}

TCaBaseFloor* TCaBluePrint::GetFloor()
{
    auto* root = dynamic_cast<ICaIDItem*>(GetRoot());
    if (!root || GetRoot() == this || FFloorIDPath.empty())
        return nullptr;
    return dynamic_cast<TCaBaseFloor*>(root->FindByIDPath(FFloorIDPath.str()));
}

namespace kvld {

bool IsSkewedWorkArea(const TCaWorkspaceData& WorkArea)
{
    constexpr double kTolerance = 0.01;
    const TWSPoint& begin = WorkArea.BeginPoint();
    const TWSPoint& end = WorkArea.EndPoint();
    return std::abs(end.X - begin.X) > kTolerance && std::abs(end.Y - begin.Y) > kTolerance;
}

} // namespace kvld
