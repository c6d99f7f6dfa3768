// The axis nets on the link's sheet: their drawing and the net a plan shape
// of the sheet stands on.
#include "BusiModel/AxisNet/unCaAxisNetListLink.h"

#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaBaseAxisNet.h"
#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Core/kvldFastCast.h"

// Reduces the shape to one straight band and asks the list three questions, from strictest to
// loosest, so a net that holds the whole band wins over one that is merely touched or close. Shape
// may be the line-area graphic itself or the digitizer shape that carries it.
TCaBaseAxisNet* TCaAxisNetListLink::FindAxisNetOfLineArea(TObject* Shape) const
{
    auto* graphic = kvld::FastCast<TCaShapeLineArea>(Shape);
    // For a digitizer shape its graphic replaces the first cast, so one with another kind of
    // graphic ends up null and finds no net.
    if (auto* shape = kvld::FastCast<TCaDigitizerShape>(Shape))
        graphic = kvld::FastCast<TCaShapeLineArea>(shape->GetShapeGraphic());
    TCaPointList* points = graphic ? graphic->GetPointList() : nullptr;
    TCaAxisNetList* list = GetAxisNetList();
    if (!points || points->GetCount() == 0 || !list)
        return nullptr;
    const double w = graphic->GetLineWidth();
    // Only the two ends count; the bends of a longer line do not affect which net is chosen.
    const TCaPoint* first = points->GetFirst();
    const TCaPoint* last = points->GetLast();
    TArrayGPointF band;
    graphic->BuildOutline(graphic->GetBaseLineType(), band, first->GetX(), first->GetY(), last->GetX(), last->GetY(),
                          w, w / 2);
    // Swaps the corners within each pair to give the order 1, 0, 3, 2. BuildOutline must have
    // filled at least four points by now.
    const TArrayGPointF outline = {band[1], band[0], band[3], band[2]};
    if (TCaBaseAxisNet* net = list->FindNetContaining(outline))
        return net;
    if (TCaBaseAxisNet* net = list->FindNetTouching(outline))
        return net;
    return list->FindNearestNet(outline);
}

TObject* TCaAxisNetListLink::FindAxisNetAt(TCaDigitizerShape& Shape, GPointF& Point, double& Angle,
                                           std::string& ClassName)
{
    TCaBaseAxisNet* net = FindAxisNetOfLineArea(&Shape);
    // Without a net, Point, Angle and ClassName keep the caller's values.
    if (!net)
        return nullptr;
    net->GetInsertPoint(Point.X, Point.Y);
    Angle = net->GetRotateAngle();
    ClassName = net->ClassName();
    return net;
}

void TCaAxisNetListLink::DrawOnBitmap(ICaAxisNetCanvas& Canvas, bool Compact, const TArrayGPointF& ViewPolygon,
                                      bool ShowInsertPoint, bool DrawBasePoint, bool UseGlobalDrawSetting,
                                      const kvld::TViewTransform& View)
{
    ICaBluePrint* sheet = Sheet();
    // The sheet is part of this test because the list's Draw is handed it below.
    TCaAxisNetList* list = sheet && FVisible ? GetAxisNetList() : nullptr;
    if (list)
        list->Draw(Canvas, Compact, ViewPolygon, ShowInsertPoint, DrawBasePoint, sheet, UseGlobalDrawSetting, View);
}
