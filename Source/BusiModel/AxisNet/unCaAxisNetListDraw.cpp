// The axis-net list on the drawing board: its nets and the base-point cross.
// The view polygon of the last drawing is shared by every list and lives
// outside the undo pages, as drawing only reads the model.
#include "BusiModel/AxisNet/unCaAxisNetList.h"

#include "BusiModel/AxisNet/unCaAxisNetCanvas.h"
#include "BusiModel/AxisNet/unCaAxisNetDrawSetting.h"
#include "BusiModel/Geometry/unCaBluePrintIntf.h"

namespace {

TArrayGPointF& SharedViewPolygon()
{
    static TArrayGPointF polygon;
    return polygon;
}

// Green 127 with alpha 140.
constexpr kvld::TColor32 kBasePointColor = 0x8C007F00;

} // namespace

void TCaAxisNetList::GetViewPolygon(TArrayGPointF& Points) { Points = SharedViewPolygon(); }

void TCaAxisNetList::Draw(ICaAxisNetCanvas& Canvas, bool Compact, const TArrayGPointF& ViewPolygon,
                          bool ShowInsertPoint, bool DrawBasePoint, ICaBluePrint* Sheet, bool UseGlobalDrawSetting,
                          const kvld::TViewTransform& View)
{
    if (!FVisible)
        return;
    FUseGlobalDrawSetting = UseGlobalDrawSetting;
    TArrayGPointF& polygon = SharedViewPolygon();
    polygon = ViewPolygon;
    if (polygon.size() >= 4 && View.Scale != 0) {
        const double t = 15 / View.Scale;
        const double moves[4][2] = {{t, t}, {t, -t}, {-t, -t}, {-t, t}};
        for (int i = 0; i < 4; ++i) {
            polygon[static_cast<std::size_t>(i)].X += moves[i][0];
            polygon[static_cast<std::size_t>(i)].Y += moves[i][1];
        }
    }
    SetViewSheet(dynamic_cast<TObject*>(Sheet));
    if (DrawBasePoint && GetCount() > 0) {
        const double l = kvld::GetAxisNetDrawSetting().DiagonalLen;
        const double sx = FBasePointMarker.GetScaledX();
        const double sy = FBasePointMarker.GetScaledY();
        const auto line = [&](double X1, double Y1, double X2, double Y2) {
            Canvas.DrawWideLine(kBasePointColor, 4, kvld::WorldToScreenX(X1, View), kvld::WorldToScreenY(Y1, View),
                                kvld::WorldToScreenX(X2, View), kvld::WorldToScreenY(Y2, View));
        };
        line(sx + l, sy - l, sx - l, sy + l);
        line(sx - l, sy - l, sx + l, sy + l);
    }
    for (int i = 0; i < GetCount(); ++i)
        EntryAt(i)->Draw(Canvas, Compact, View, ShowInsertPoint);
}
