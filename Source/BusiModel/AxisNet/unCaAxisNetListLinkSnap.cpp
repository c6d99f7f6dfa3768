// The axis lines of a sheet's nets, as the lines the sheet's snap nodes are cut
// on, and the perpendicular snap onto them. The axis lines are gathered once into a snap-line list that lives outside the undo
// pages: it is only a cache of the nets, written while the sheet is read, and
// is gathered again whenever the pages have been written back. The sheet also
// asks here which net lies under a line-area shape.
#include "BusiModel/AxisNet/unCaAxisNetListLink.h"

#include "BusiModel/AxisNet/unCaAxisList.h"
#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaAxisPoint.h"
#include "BusiModel/AxisNet/unCaBaseAxis.h"
#include "BusiModel/AxisNet/unCaBaseAxisNet.h"
#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/kvldSnapLineStore.h"
#include "BusiModel/Shapes/kvldShapeDrawSettings.h"

#include <cmath>

namespace {
using TStore = kvld::TSnapLineStore<TCaAxisNetListLink>;
} // namespace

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

TCaAxisNetListLink::~TCaAxisNetListLink() { TStore::Forget(this); }

void TCaAxisNetListLink::RebuildSnapLines()
{
    std::unique_ptr<TCaSnapLinesList>& owned = TStore::Cleared(this);
    FSnapLines = owned.get();
    if (Sheet())
        AddAxisSnapLines(*owned);
}

TObject* TCaAxisNetListLink::FindAxisNetForLine(TObject* Shape) { return FindAxisNetOfLineArea(Shape); }

TCaSnapLinesList* TCaAxisNetListLink::GetSnapLines()
{
    if (TCaSnapLinesList* cached = FSnapLines.Get())
        return cached;
    RebuildSnapLines();
    TCaSnapLinesList* lines = TStore::Find(this);
    FSnapLines = lines;
    return lines;
}

bool TCaAxisNetListLink::FindPerpendicularSnap(double& MaxDist, double& X, double& Y, std::string& SnapKind, double PX,
                                               double PY, const GPointF* PrevPoint)
{
    if (!PrevPoint)
        return false;
    const GPointF cursor{PX, PY};
    const double cursorAngle = GetLineAngle({cursor, *PrevPoint});
    const double window = kvld::ShapeDrawSettings().OrthoAdjustAngle;
    TCaSnapLinesList* lines = GetSnapLines();
    bool found = false;
    for (int i = 0; i < lines->Count(); ++i) {
        const TCaSnapLine* line = lines->GetLine(i);
        const GLineSeg segment{line->P0, line->P1};
        GPointF nearest;
        const double d = GetPointSegmentDistance(cursor, segment, nearest);
        if (d > MaxDist)
            continue;
        const double diff = std::fabs(cursorAngle - GetLineAngle(segment));
        if (!(90 - window < diff && diff < 90 + window))
            continue;
        const GPointF foot = GetPerpendicularFoot(*PrevPoint, segment);
        if (!IsPointOnSegment(segment, foot, 1e-6, 1e-6))
            continue;
        found = true;
        X = foot.X;
        Y = foot.Y;
        MaxDist = d;
        SnapKind = "TCaSnapDrawingfork";
    }
    return found;
}
