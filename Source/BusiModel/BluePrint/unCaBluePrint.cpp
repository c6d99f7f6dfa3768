#include "BusiModel/BluePrint/unCaBluePrint.h"

#include <cmath>

KVLD_DEFINE_CLASS(TCaBluePrint, TCaPersistentBaseItem, kvld::NewModelObject<TCaBluePrint>, {})

TCaBluePrint::TCaBluePrint() { FWorkspaceData.SetOwner(this); }

namespace kvld {

bool IsSkewedWorkArea(const TCaWorkspaceData& WorkArea)
{
    constexpr double kTolerance = 0.01;
    const TWSPoint& begin = WorkArea.BeginPoint();
    const TWSPoint& end = WorkArea.EndPoint();
    return std::abs(end.X - begin.X) > kTolerance && std::abs(end.Y - begin.Y) > kTolerance;
}

} // namespace kvld
