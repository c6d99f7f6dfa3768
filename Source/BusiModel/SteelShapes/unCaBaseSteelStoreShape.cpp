#include "BusiModel/SteelShapes/unCaBaseSteelStoreShape.h"

#include "BusiModel/SteelShapes/unCaSteelStorePointList.h"

KVLD_DEFINE_CLASS(TCaBaseSteelStoreShape, TCaBaseItemNotify, nullptr, {})

int TCaBaseSteelStoreShape::GetSelectedPointCount() const
{
    const TCaSteelStorePointList* points = GetSteelPointList();
    int count = 0;
    for (int i = 0; points && i < points->GetCount(); ++i)
        count += points->Points(i)->GetSelected() ? 1 : 0;
    return count;
}

void TCaBaseSteelStoreShape::GetExtent(double& MaxX, double& MinX, double& MinY, double& MaxY, bool Initialise) const
{
    if (const TCaSteelStorePointList* points = GetSteelPointList())
        points->GetExtent(MaxX, MinX, MinY, MaxY, Initialise);
}
