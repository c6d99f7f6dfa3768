/*
 * Draws a tie as an octagon on a sheet, hit-tests it and ties the class to its factory key. Size
 * and colour start from defaults and change only through the property list; drawing and hit
 * testing then read them. Registration, removal and the constructor share the same kind strings,
 * so these must change together.
 */
#include "BusiModel/SteelShapes/unCaSteelShapePoint.h"

#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/kvldShapeDrawSettings.h"
#include "BusiModel/SteelShapes/unCaSteelPropertyParamList.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapePoint.h"
#include "Platform/Graphics/kvldRect.h"
#include "Platform/Graphics/kvldShapeCanvas.h"

#include <cmath>

KVLD_DEFINE_CLASS(TCaSteelShapePoint, TCaSteelDigitShapeGraphic, nullptr, {})

namespace {

constexpr std::string_view kPillar = "砼柱";
constexpr std::string_view kTieBar = "拉筋";

} // namespace

TCaSteelShapePoint::TCaSteelShapePoint(TCaShapeData* Data)
    : TCaSteelDigitShapeGraphic(Data), FPointSize(kvld::ShapeDrawSettings().PointSize)
{
    SetSteelKind({}, kPillar, kTieBar);
}

// A parameter that is missing or belongs to another group leaves the current value as it is. Size
// is converted before colour, so a size that fails to convert changes neither.
void TCaSteelShapePoint::SetSteelPropertyParamList(TCaSteelPropertyParamList* List)
{
    if (!List)
        return;
    const TCaSteelPropertyParam* size = List->FindParam("点尺寸");
    const TCaSteelPropertyParam* color = List->FindParam("点颜色");
    if (size && size->GetGroup() == "点")
        FPointSize = kvld::IntProperty(*List, "点尺寸");
    if (color && color->GetGroup() == "点")
        FPointColor = kvld::ColorProperty(*List, "点颜色");
}

int TCaSteelShapePoint::HitTest(double X, double Y, double Scale)
{
    TCaPointList* points = GetPointList();
    if (!points)
        return 0;
    // Tested first, so on a selected tie a point hit gives 1 even where the dot test below would
    // give 3.
    if (GetSelected() && points->FindPointAt(static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Scale)))
        return 1;
    // The size is in screen units and X and Y are in model units: size 6 at Scale 2 reaches 3
    // model units each way.
    const double reach = FPointSize / Scale;
    for (int i = 0; i < points->GetCount(); ++i) {
        const TCaPoint* p = points->GetPoint(i);
        if (std::abs(p->GetX() - X) <= reach && std::abs(p->GetY() - Y) <= reach)
            return 3;
    }
    return 0;
}

void TCaSteelShapePoint::DrawOn(kvld::IShapeCanvas& Canvas, bool Plain, const kvld::TViewTransform& View)
{
    TCaPointList* points = GetPointList();
    // The empty check also guards GetPoint(0) below.
    if (!GetVisible() || !points || points->GetCount() == 0)
        return;
    const kvld::TColor32 color = FPointColor;
    const GPointF at = ModelToScreen(points->GetPoint(0)->GetX(), points->GetPoint(0)->GetY(), View);
    const double big = FPointSize;
    // Cuts the corners: size 6 gives vertices such as (+6, +2) and (+2, +6) around the centre.
    const double small = big / 3;
    const kvld::TArrayGPointF octagon = {{at.X + big, at.Y + small}, {at.X + small, at.Y + big},
                                         {at.X - small, at.Y + big}, {at.X - big, at.Y + small},
                                         {at.X - big, at.Y - small}, {at.X - small, at.Y - big},
                                         {at.X + small, at.Y - big}, {at.X + big, at.Y - small}};
    const kvld::TShapeDrawSettings& settings = kvld::ShapeDrawSettings();
    // The outline keeps the colour's own top byte; the fill has it replaced by the setting.
    Canvas.DrawPolygon(octagon, color, (color & 0x00FFFFFF) | (kvld::TColor32(settings.PointTransparency) << 24));
    if (Plain || !GetSelected())
        return;
    // Frames take their half-width from the settings, not from this tie's own size.
    const int h = settings.PointSize;
    for (int i = 0; i < points->GetCount(); ++i) {
        const GPointF p = ModelToScreen(points->GetPoint(i)->GetX(), points->GetPoint(i)->GetY(), View);
        const int x = static_cast<int>(std::trunc(p.X));
        const int y = static_cast<int>(std::trunc(p.Y));
        Canvas.FrameRect(kvld::TRect{x - h, y - h, x + h, y + h}, 0xFFFF0000);
    }
}

void RegisterSheetSteelGraphicClasses()
{
    GetSteelShapeGraphicFactory().Register(kvld::GraphicClassOf<TCaSteelShapePoint>(), {}, kPillar, kTieBar);
}

void UnregisterSheetSteelGraphicClasses() { GetSteelShapeGraphicFactory().Unregister({}, kPillar, kTieBar); }
