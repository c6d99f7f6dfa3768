/*
 * Fills a net's snapshot in one pass: the base class saves the item fields of whatever object
 * comes in, and the rest is read only when that object is an axis net.
 */
#include "BusiModel/AxisNet/unCaBaseAxisNetMemento.h"

#include "BusiModel/AxisNet/unCaBaseAxisNet.h"

KVLD_DEFINE_CLASS(TCaBaseAxisNetMemenTo, TCaBaseItemMemoTo, kvld::NewOnHeap<TCaBaseAxisNetMemenTo>, {})

void TCaBaseAxisNetMemenTo::SaveState(TObject* Object)
{
    TCaBaseItemMemoTo::SaveState(Object);
    auto* net = dynamic_cast<TCaBaseAxisNet*>(Object);
    if (!net)
        return;
    FDX = net->GetDX();
    FDY = net->GetDY();
    FRotateAngle = net->GetRotateAngle();
    FIntersections.clear();
    const TCaInterSectAxisPointList& points = net->GetIntersections();
    for (int i = 0; i < points.GetCount(); ++i) {
        TCaAxisPoint* point = points.GetAxisPoint(i);
        FIntersections.push_back({point->GetX(), point->GetY(), point->GetAngle()});
    }
    FGUID = net->GetGUID();
    FShowNoSet = net->GetOwnShowNoSet();
    FVisible = net->GetVisible();
    // An address, not a copy: unlike the values above it shows the point's present state.
    FInsertPoint = &net->GetInsertPointItem();
}
