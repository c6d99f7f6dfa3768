// The axes a sheet's link shows, as the lines the sheet's snap nodes are cut on.
#include "BusiModel/AxisNet/unCaAxisNetListLink.h"

#include "BusiModel/AxisNet/unCaAxisList.h"
#include "BusiModel/AxisNet/unCaBaseAxis.h"
#include "BusiModel/AxisNet/unCaBaseAxisNet.h"
#include "BusiModel/Geometry/unCaSnapLine.h"

void TCaAxisNetListLink::AddAxisSnapLines(TCaSnapLinesList& Lines)
{
    for (TCaBaseAxisNet* net : GetAxisNets())
        for (int side = atDown; side <= atRight; ++side) {
            TCaAxisList* axes = net->GetAxisList(side);
            for (int i = 0; axes && i < axes->GetCount(); ++i) {
                TCaBaseAxis* axis = axes->AxisAt(i);
                if (!axis)
                    continue;
                Lines.AddLine({axis->GetBeginPoint()->GetX(), axis->GetBeginPoint()->GetY()},
                              {axis->GetEndPoint()->GetX(), axis->GetEndPoint()->GetY()});
            }
        }
}
