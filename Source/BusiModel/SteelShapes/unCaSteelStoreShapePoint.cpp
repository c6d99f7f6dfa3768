/*
 * Draws and hit-tests a bar seen in section, and holds the property readers and the selection
 * frame that the circle element also calls. Size and colour come as text from the property list
 * and pass through IntProperty, so drawing and hit testing work from the same number. HitTest may
 * change the point selection and stores its result, while GetHitStateAt answers the same question
 * and changes neither.
 */
#include "BusiModel/SteelShapes/unCaSteelStoreShapePoint.h"

#include "BusiModel/Shapes/kvldShapeDrawSettings.h"
#include "BusiModel/SteelShapes/unCaSteelPropertyParamList.h"
#include "BusiModel/SteelShapes/unCaSteelStorePointList.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Graphics/kvldBitmap32.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <iostream>
#include <set>
#include <string>
#include <vector>

KVLD_DEFINE_CLASS(TCaSteelStoreShapePoint, TCaSteelStoreDigitShapeGraphic, kvld::NewModelObject<TCaSteelStoreShapePoint>,
                  {})

namespace kvld {

int IntProperty(const TCaSteelPropertyParamList& List, std::string_view Code)
{
    // A value that parses returns at once, so the log set below is touched only on a fault.
    const std::string text = List.GetValue(Code);
    std::int32_t value = 0;
    if (TryStrToInt(text, value))
        return value;
    // A damaged figure still draws: the property takes its default, and the
    // fault is logged once for each code and text, not at every repaint.
    static std::set<std::string, std::less<>> logged;
    // The separator keeps code and text apart in the key, so two different pairs cannot join into
    // the same string. insert reports true only for a new key, which limits the log to one line
    // for each pair.
    if (logged.insert(std::string(Code) + '\x1F' + text).second)
        std::clog << "钢筋图形的绘图属性“" << Code << "”的值“" << text << "”不是整数，按默认值绘制。\n";
    return StrToIntDef(TCaSteelPropertyParamList::DefaultValue(Code), 0);
}

TColor32 ColorProperty(const TCaSteelPropertyParamList& List, std::string_view Code)
{
    return Color32(static_cast<TColor>(IntProperty(List, Code)));
}

void DrawPointSelectionFrame(TBitmap32& Bitmap, double X, double Y)
{
    // With a point size of 4 and X = 10.7, x is 10 and the frame covers columns 6 to 13, eight
    // pixels or twice the size.
    const int x = static_cast<int>(std::trunc(X));
    const int y = static_cast<int>(std::trunc(Y));
    const int h = ShapeDrawSettings().PointSize;
    constexpr TColor32 kRed = 0xFFFF0000;
    // The right and bottom edges lie outside the frame.
    Bitmap.HorzLineS(x - h, y - h, x + h - 1, kRed);
    Bitmap.HorzLineS(x - h, y + h - 1, x + h - 1, kRed);
    Bitmap.VertLineS(x - h, y - h, y + h - 1, kRed);
    Bitmap.VertLineS(x + h - 1, y - h, y + h - 1, kRed);
}

} // namespace kvld

void TCaSteelStoreShapePoint::SetSteelPropertyParamList(TCaSteelPropertyParamList* List)
{
    TakePropertyGroup(List, "点");
}

bool TCaSteelStoreShapePoint::IsHitAt(double X, double Y, double Scale)
{
    // Dividing by Scale turns the dot size into figure units: size 6 at scale 2 reaches 3 units.
    // The test is a square around each outline point, edges included.
    const double reach = kvld::IntProperty(*GetSteelPropertyParamList(), "点尺寸") / Scale;
    for (const kvld::TGPointF& p : GetOutlinePoints())
        if (std::abs(p.X - X) <= reach && std::abs(p.Y - Y) <= reach)
            return true;
    return false;
}

TCaPointHitState TCaSteelStoreShapePoint::HitTest(double X, double Y, double Scale)
{
    TCaPointHitState state = phNone;
    // The point test must come first, since a selected point normally lies within reach of the
    // outline too and would otherwise be reported as phShape.
    if (GetSelected() && GetPointList()->SelectPointAt(X, Y, static_cast<float>(Scale)))
        state = phPoint;
    else if (IsHitAt(X, Y, Scale))
        state = phShape;
    SetPointHitState(state);
    return state;
}

TCaPointHitState TCaSteelStoreShapePoint::GetHitStateAt(double X, double Y, double Scale)
{
    if (GetSelected() && GetPointList()->GetPointAt(X, Y, static_cast<float>(Scale)))
        return phPoint;
    return IsHitAt(X, Y, Scale) ? phShape : phNone;
}

void TCaSteelStoreShapePoint::Draw(kvld::TBitmap32& Bitmap, bool Flag, const kvld::TViewTransform& View)
{
    const TCaSteelStorePointList* points = GetPointList();
    // Points(0) is the centre of the dot, so an empty list has to leave before it is read.
    if (!points || points->GetCount() == 0)
        return;
    const TCaSteelPropertyParamList& properties = *GetSteelPropertyParamList();
    const kvld::TColor32 color = kvld::ColorProperty(properties, "点颜色");
    const double x = kvld::WorldToScreenX(points->Points(0)->GetX(), View);
    const double y = kvld::WorldToScreenY(points->Points(0)->GetY(), View);
    const int size = kvld::IntProperty(properties, "点尺寸");
    // The halving is an integer division: size 5 with Flag gives 2, not 2.5.
    const double big = Flag ? size / 2 : size;
    const double small = big / 3;
    // For big = 6 and small = 2 the corners run (6, 2), (2, 6), (-2, 6) and so on around the
    // centre.
    const kvld::TGPointF octagon[8] = {{x + big, y + small},   {x + small, y + big},  {x - small, y + big},
                                       {x - big, y + small},   {x - big, y - small},  {x - small, y - big},
                                       {x + small, y - big},   {x + big, y - small}};
    // The fill keeps the red, green and blue of the outline and replaces the alpha byte:
    // 0xFF0000FF with a setting of 128 becomes 0x800000FF.
    const kvld::TColor32 fill = (color & 0x00FFFFFF) | (kvld::TColor32(kvld::ShapeDrawSettings().PointTransparency) << 24);
    TCaBufferDraw draw;
    draw.SetCheckVisible(true);
    draw.SetCheckOverflow(true);
    draw.DrawPolygon(Bitmap, octagon, 8, color, fill);
    if (!GetSelected())
        return;
    DrawPointMarks(Bitmap, View);
    for (int i = 0; i < points->GetCount(); ++i)
        kvld::DrawPointSelectionFrame(Bitmap, kvld::WorldToScreenX(points->Points(i)->GetX(), View),
                                      kvld::WorldToScreenY(points->Points(i)->GetY(), View));
}
