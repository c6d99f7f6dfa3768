/*
 * Turns one click into a rectangular grid of points, then draws, hit-tests, saves and reloads
 * them. The spacing lists have to be filled before the click, because AddPoint builds the grid at
 * once and refuses further clicks while the point list holds anything. From then on drawing, hit
 * tests and saving work from the point list alone. Spacings and origin are not written out, so a
 * reloaded grid has its points and colours but not the numbers behind them.
 */
#include "BusiModel/AxisNet/unCaShapeOrthogonalAxis.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaShapeGraphicFactory.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Graphics/kvldCanvas32.h"

#include <cmath>
#include <cstdint>

KVLD_DEFINE_CLASS(TCaShapeOrthogonalAxis, TCaShapeGraphic, nullptr, {})

namespace {

constexpr kvld::TColor32 kRed = 0xFFFF0000;
constexpr kvld::TColor32 kGreen = 0xFF007F00;

// The spacing that applies at Index: the entry's value, the previous one past
// the end; False when the entry is no number.
bool SpacingAt(const kvld::PageVector<kvld::PageString>& Spacings, std::size_t Index, double& Spacing)
{
    // Spacing keeps its value here, so the extra last pass of each grid loop still places its
    // crossing; with an empty list it stays at the caller's 0.
    if (Index >= Spacings.size())
        return true;
    return kvld::TryStrToFloat(Spacings[Index].view(), Spacing);
}

kvld::TColor32 ReadColor(const TCaSAXAttributes& Attributes, const char* Code, kvld::TColor32 Default)
{
    std::string text;
    std::int64_t number = 0;
    if (!Attributes.TryGetValue(Code, text) || !kvld::TryStrToInt64(text, number))
        return Default;
    // Keeps the low 32 bits, so the signed text -65536 that ColorText writes and the unsigned
    // 4294901760 both give 0xFFFF0000.
    return static_cast<kvld::TColor32>(static_cast<std::uint64_t>(number));
}

std::string ColorText(kvld::TColor32 Color)
{
    return kvld::IntToStr(static_cast<long long>(static_cast<std::int32_t>(Color)));
}

} // namespace

TCaShapeOrthogonalAxis::TCaShapeOrthogonalAxis(TCaShapeData* Data) : TCaShapeGraphic(Data) {}

int TCaShapeOrthogonalAxis::AddPoint(const kvld::TClassInfo*, double X, double Y)
{
    TCaPointList* points = GetPointList();
    if (!points || points->GetCount() > 0)
        return -1;
    BuildGrid(X, Y);
    // BuildGrid places the origin even when both spacing lists are empty, so a built grid does not
    // return -1.
    return points->GetCount() - 1;
}

void TCaShapeOrthogonalAxis::BuildGrid(double X, double Y)
{
    TCaPointList* points = GetPointList();
    if (!points)
        return;
    points->Clear();
    ICaBluePrint* sheet = GetBluePrint();
    const double hs = sheet ? sheet->GetHorzScale() : 1;
    const double vs = sheet ? sheet->GetVertScale() : 1;
    double rowSpacing = 0;
    double y = Y;
    // One pass more than there are spacings, as n gaps lie between n + 1 rows: 3000 and 4000 at
    // scale 1 give rows at Y, Y + 3000 and Y + 7000. An entry that is no number adds neither a row
    // nor a step.
    for (std::size_t r = 0; r <= FYSpacings.size(); ++r) {
        if (!SpacingAt(FYSpacings, r, rowSpacing))
            continue;
        double columnSpacing = 0;
        double x = X;
        for (std::size_t c = 0; c <= FXSpacings.size(); ++c) {
            if (!SpacingAt(FXSpacings, c, columnSpacing))
                continue;
            points->AddXY(&TCaPoint::StaticClassInfo(), x, y);
            // Spacings are in model units, points in sheet units: 3000 at a horizontal scale of
            // 100 moves x by 30.
            x += columnSpacing / hs;
        }
        y += rowSpacing / vs;
    }
    FGridOriginX = X;
    FGridOriginY = Y;
}

std::uint8_t TCaShapeOrthogonalAxis::GetHitKind(double Scale, double X, double Y)
{
    FProbeX = X;
    FProbeY = Y;
    std::uint8_t kind = 0;
    // The tolerance is fixed in pixels, so it shrinks on the sheet as the view is enlarged: 12 at
    // Scale 1, 6 at Scale 2. The test below is a square, edges included.
    const double d = 12 / Scale;
    if (TCaPointList* points = GetPointList())
        for (int i = 0; i < points->GetCount() && kind == 0; ++i) {
            const TCaPoint* point = points->GetPoint(i);
            if (std::abs(point->GetX() - X) <= d && std::abs(point->GetY() - Y) <= d)
                kind = 2;
        }
    SetHitKind(kind);
    return kind;
}

// A plus sign of four one-pixel strokes that leave the centre pixel free.
void TCaShapeOrthogonalAxis::Draw(kvld::TBitmap32& Bitmap, bool Plain, const kvld::TViewTransform& View)
{
    TCaPointList* points = GetPointList();
    if (!FVisible || Plain || !points)
        return;
    ICaBluePrint* sheet = GetBluePrint();
    for (int i = 0; i < points->GetCount(); ++i) {
        GPointF p = points->GetPoint(i)->GetGPointF();
        // The view transform expects image coordinates, so the sheet's mapping has to come first;
        // without a sheet the point is taken as it is.
        if (sheet)
            p = sheet->ModelToImage(p);
        const int px = static_cast<int>(std::lround(kvld::WorldToScreenX(p.X, View)));
        const int py = static_cast<int>(std::lround(kvld::WorldToScreenY(p.Y, View)));
        Bitmap.HorzLineS(px - 4, py, px - 1, FCCo);
        Bitmap.HorzLineS(px + 1, py, px + 4, FCCo);
        Bitmap.VertLineS(px, py - 4, py - 1, FCCo);
        Bitmap.VertLineS(px, py + 1, py + 4, FCCo);
    }
}

int TCaShapeOrthogonalAxis::SaveToStream(kvld::TStream* Stream)
{
    const std::string name = ElementNameOr("ShapeGraphic");
    std::string head = "<" + name;
    AppendAttr(head, "Visible", XmlBoolToStr(FVisible));
    AppendAttr(head, "GraphicType", ClassInfo().FName);
    AppendAttr(head, "CCo", ColorText(FCCo));
    AppendAttr(head, "LCo", ColorText(FLCo));
    head += '>';
    WriteText(Stream, head);
    if (TCaPointList* points = GetPointList())
        WriteChild(Stream, points, "PointList");
    else
        WriteText(Stream, "<PointList/>");
    WriteText(Stream, "</" + name + ">");
    return 0;
}

void TCaShapeOrthogonalAxis::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    FCCo = ReadColor(Attributes, "CCo", kRed);
    FLCo = ReadColor(Attributes, "LCo", kGreen);
    std::string visible;
    // A missing Visible reads as hidden, although a new object starts visible; missing colours
    // fall back to a new object's values.
    FVisible = Attributes.TryGetValue("Visible", visible) && XmlStrToBool(visible);
}

void TCaShapeOrthogonalAxis::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&,
                                         TObject*& Child)
{
    TCaPointList* points = GetPointList();
    if (!points || !kvld::SameText(Name, "PointList"))
        return;
    // Emptied first, so that read points do not join those already there. The list is handed the
    // attributes of its own element before it becomes the Child.
    points->Clear();
    TObject* none = nullptr;
    points->StartElement({}, Attributes, none);
    Child = points;
}

namespace kvld {

void RegisterAxisNetGraphicClasses()
{
    GetShapeGraphicFactory().RegisterClass(GraphicClassOf<TCaShapeOrthogonalAxis>());
}

void UnregisterAxisNetGraphicClasses()
{
    GetShapeGraphicFactory().UnregisterClass(GraphicClassOf<TCaShapeOrthogonalAxis>());
}

} // namespace kvld
