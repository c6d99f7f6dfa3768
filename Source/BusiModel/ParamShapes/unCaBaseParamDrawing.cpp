/*
 * Draws, picks, moves, saves and restores the vertex-list elements of a sketch. The base class
 * owns the point list and does the shared work of hit testing, handles, text and the XML element,
 * while each kind adds its own Draw. Vertices stay in sketch coordinates and are mapped to pixels
 * through the view transform only when drawn. For undo, CreateMemento makes an empty memento,
 * SaveState fills it, and NewDrawing followed by RestoreState rebuilds a drawing of the same kind.
 */
#include "BusiModel/ParamShapes/unCaBaseParamDrawing.h"

#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <cmath>
#include <vector>

KVLD_DEFINE_CLASS(TCaBaseParamDrawing, TCaBaseCustomObject, nullptr, {})
KVLD_DEFINE_CLASS(TCaParamDrawingLine, TCaBaseParamDrawing, kvld::NewModelObject<TCaParamDrawingLine>, {})
KVLD_DEFINE_CLASS(TCaParamDrawingCross, TCaBaseParamDrawing, kvld::NewModelObject<TCaParamDrawingCross>, {})
KVLD_DEFINE_CLASS(TCaParamDrawingArea, TCaBaseParamDrawing, kvld::NewModelObject<TCaParamDrawingArea>, {})
KVLD_DEFINE_CLASS(TCaParamDrawingArrow, TCaBaseParamDrawing, kvld::NewModelObject<TCaParamDrawingArrow>, {})
KVLD_DEFINE_CLASS(TCaBaseParamDrawingMemenTo, TCaBaseItemMemoTo, nullptr, {})
KVLD_DEFINE_CLASS(TCaParamDrawingLineMemenTo, TCaBaseParamDrawingMemenTo,
                  kvld::NewOnHeap<TCaParamDrawingLineMemenTo>, {})
KVLD_DEFINE_CLASS(TCaParamDrawingCrossMemenTo, TCaBaseParamDrawingMemenTo,
                  kvld::NewOnHeap<TCaParamDrawingCrossMemenTo>, {})
KVLD_DEFINE_CLASS(TCaParamDrawingAreaMemenTo, TCaBaseParamDrawingMemenTo,
                  kvld::NewOnHeap<TCaParamDrawingAreaMemenTo>, {})
KVLD_DEFINE_CLASS(TCaParamDrawingArrowMemenTo, TCaBaseParamDrawingMemenTo,
                  kvld::NewOnHeap<TCaParamDrawingArrowMemenTo>, {})

namespace {

// Segments of the sketches are drawn half-opaque.
constexpr int kSegmentAlpha = 200;
constexpr kvld::TColor kLineColor = 0x008000; // green, as a platform colour
constexpr kvld::TColor32 kAreaFill = 0x80007F00;
constexpr kvld::TColor32 kAreaOutline = 0xFF000000;
constexpr kvld::TColor32 kArrowColor = 0xFFFF0000;
constexpr kvld::TColor32 kHandleFill = 0xFFFFFFFF;
constexpr kvld::TColor32 kSelectedHandleFill = 0xFF7F7F7F;
constexpr kvld::TColor32 kHandleFrame = 0xFF000000;
// Pixels within which a two-vertex drawing is hit.
constexpr double kHitPixels = 16;

// An index for which the list returns no point yields the origin (0, 0), so a caller that leaves
// the valid range gets a stray vertex there instead of a failure.
GPointF PointAt(const TCaPointList& List, int Index)
{
    const TCaPoint* point = List.GetPoint(Index);
    return point ? point->GetGPointF() : GPointF{0, 0};
}

void DrawMapped(kvld::TBitmap32& Bitmap, int Width, kvld::TColor Color, const kvld::TViewTransform& View, GPointF A,
                GPointF B)
{
    kvld::DrawAlphaLine(Bitmap, Width, Color, kSegmentAlpha, kvld::WorldToScreenX(A.X, View),
                        kvld::WorldToScreenY(A.Y, View), kvld::WorldToScreenX(B.X, View),
                        kvld::WorldToScreenY(B.Y, View));
}

} // namespace

// ---- Base --------------------------------------------------------------------------------

// The point list stays off the undo pages like the drawing, which is undone
// through its memento: a paged list could be restored or freed without it.
TCaBaseParamDrawing::TCaBaseParamDrawing() : FPointList(kvld::MakeUnrecorded<TCaPointList>())
{
    FPointList->SetOwner(this);
}

TCaBaseParamDrawing::~TCaBaseParamDrawing() = default;

// Takes over text and vertices only; the finished state, track point and hit result stay as they
// were. A null source, or one that is no drawing, fails the cast and changes nothing.
void TCaBaseParamDrawing::Assign(TObject* Source)
{
    const auto* source = dynamic_cast<const TCaBaseParamDrawing*>(Source);
    if (!source)
        return;
    FText = source->FText.view();
    FPointList->Assign(source->FPointList.get());
}

kvld::TFixedPoint TCaBaseParamDrawing::MappedFixed(int Index, const kvld::TViewTransform& View) const
{
    const GPointF p = PointAt(*FPointList, Index);
    return kvld::FixedPoint(kvld::WorldToScreenX(p.X, View), kvld::WorldToScreenY(p.Y, View));
}

void TCaBaseParamDrawing::DrawHandle(kvld::TBitmap32& Bitmap, int X, int Y, kvld::TColor32 Fill,
                                     kvld::TColor32 Frame)
{
    // Right and bottom of the square are exclusive, hence the minus 1 for the frame: with Left 10
    // and Right 17 its vertical sides fall on columns 10 and 16, inside the filled part.
    const kvld::TRect r = GetPointHitRect(X, Y);
    Bitmap.FillRectS(r.Left, r.Top, r.Right, r.Bottom, Fill | 0xFF000000);
    Frame |= 0xFF000000;
    Bitmap.HorzLineS(r.Left, r.Top, r.Right - 1, Frame);
    Bitmap.HorzLineS(r.Left, r.Bottom - 1, r.Right - 1, Frame);
    Bitmap.VertLineS(r.Left, r.Top, r.Bottom - 1, Frame);
    Bitmap.VertLineS(r.Right - 1, r.Top, r.Bottom - 1, Frame);
}

void TCaBaseParamDrawing::DrawPoints(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View)
{
    struct TPixel {
        int X;
        int Y;
    };
    // Selected vertices are held back for a second pass; in plain list order a later unselected
    // neighbour could cover a selected handle.
    std::vector<TPixel> selected;
    for (int i = 0; i < FPointList->GetCount(); ++i) {
        const TCaPoint* point = FPointList->GetPoint(i);
        const TPixel pixel{static_cast<int>(std::trunc(kvld::WorldToScreenX(point->GetX(), View))),
                           static_cast<int>(std::trunc(kvld::WorldToScreenY(point->GetY(), View)))};
        if (point->GetSelected())
            selected.push_back(pixel);
        else
            DrawHandle(Bitmap, pixel.X, pixel.Y, kHandleFill, kHandleFrame);
    }
    for (const TPixel& pixel : selected)
        DrawHandle(Bitmap, pixel.X, pixel.Y, kSelectedHandleFill, kHandleFrame);
}

// Tries the vertices before the body, so a vertex lying on the outline wins. The stored result is
// cleared first, so a miss also replaces the previous answer.
std::uint8_t TCaBaseParamDrawing::HitTest(double X, double Y, double Scale)
{
    FHitResult = 0;
    const auto x = static_cast<float>(X);
    const auto y = static_cast<float>(Y);
    if (GetSelected()) {
        // Earlier vertex selections are dropped before the probe. A probe that misses the vertices
        // therefore deselects them, even if it then hits the body.
        for (int i = 0; i < FPointList->GetCount(); ++i)
            FPointList->GetPoint(i)->SetSelected(false);
        if (FPointList->SelectPointAt(x, y, static_cast<float>(Scale))) {
            FHitResult = 1;
            return FHitResult;
        }
    }
    const int count = FPointList->GetCount();
    if (count < 2)
        return FHitResult;
    std::vector<GPointF> points;
    for (int i = 0; i < count; ++i) {
        const GPointF p = PointAt(*FPointList, i);
        points.push_back({static_cast<float>(p.X), static_cast<float>(p.Y)});
    }
    const GPointF probe{x, y};
    if (count >= 3) {
        // PointInPolygon answers 2 for a point outside; its other answers, the boundary included,
        // count as a hit. The vertices are taken as a closed polygon, so an open line of three or
        // more is also picked by its interior.
        FHitResult = PointInPolygon(points.data(), count, probe) != 2 ? 2 : 0;
    } else {
        GPointF nearest{};
        const double distance = GetPointPolylineDistance(points.data(), count, probe, nearest);
        // Dividing by the scale turns the pixel tolerance into sketch units: at scale 2 the probe
        // may be 8 units away, at scale 0.5 it may be 32. Scale must be positive for this to hold.
        FHitResult = distance <= kHitPixels / Scale ? 2 : 0;
    }
    return FHitResult;
}

TCaPoint* TCaBaseParamDrawing::GetSelectedPoint() const
{
    // Vertex flags can outlive the selection of the drawing, since HitTest clears them only while
    // it is selected; this check keeps such leftovers from being reported.
    if (!GetSelected())
        return nullptr;
    for (int i = 0; i < FPointList->GetCount(); ++i)
        if (TCaPoint* point = FPointList->GetPoint(i); point->GetSelected())
            return point;
    return nullptr;
}

void TCaBaseParamDrawing::MoveBy(double DX, double DY)
{
    for (int i = 0; i < FPointList->GetCount(); ++i)
        FPointList->GetPoint(i)->MoveBy(DX, DY);
}

int TCaBaseParamDrawing::SaveToStream(kvld::TStream* Stream)
{
    std::string element = "<PDP";
    AppendAttr(element, "TT", FText.view());
    // The class name goes out as it is: class names need no escaping.
    element += " PDTP=\"";
    element += ClassName();
    element += '"';
    // The kinds add their attributes here, while the start tag is still open; after the closing
    // bracket they would end up as element text.
    AppendAttributes(element);
    element += '>';
    WriteText(Stream, element);
    WriteChild(Stream, FPointList.get(), "PointList");
    WriteText(Stream, "</PDP>");
    return 0;
}

void TCaBaseParamDrawing::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    FText = Attributes.GetValueFromName("TT");
}

void TCaBaseParamDrawing::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&,
                                      TObject*& Child)
{
    if (!kvld::SameText(Name, "PointList"))
        return;
    // The existing list is refilled rather than replaced, so pointers from GetPointList stay
    // valid, and a second PointList element overwrites the first instead of adding to it.
    FPointList->Clear();
    TObject* none = nullptr;
    // The list takes the attributes of its own start tag; it is then handed out as Child but
    // remains owned by the drawing.
    FPointList->StartElement({}, Attributes, none);
    Child = FPointList.get();
}

// ---- Line --------------------------------------------------------------------------------

void TCaParamDrawingLine::Assign(TObject* Source)
{
    // The base part accepts a source of any kind, so an arrow assigned to a line gives its text
    // and vertices while colour, width and closed flag stay unchanged.
    TCaBaseParamDrawing::Assign(Source);
    if (const auto* source = dynamic_cast<const TCaParamDrawingLine*>(Source)) {
        FColor = source->FColor;
        FWidth = source->FWidth;
        FClosed = source->FClosed;
    }
}

void TCaParamDrawingLine::DrawSegment(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View, GPointF A,
                                      GPointF B) const
{
    DrawMapped(Bitmap, FWidth, kLineColor, View, A, B);
}

// Three vertices of a closed line give three segments when finished. While being drawn they give
// four: two edges, one to the track point and one from there back to vertex 0.
bool TCaParamDrawingLine::Draw(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View)
{
    const int count = FPointList->GetCount();
    if (count == 0)
        return true;
    for (int i = 0; i + 1 < count; ++i)
        DrawSegment(Bitmap, View, PointAt(*FPointList, i), PointAt(*FPointList, i + 1));
    if (FFinished) {
        // With two vertices the closing edge would lie on the only edge, and the translucent line
        // drawn twice would come out denser.
        if (FClosed && count > 2)
            DrawSegment(Bitmap, View, PointAt(*FPointList, 0), PointAt(*FPointList, count - 1));
        if (GetSelected())
            DrawPoints(Bitmap, View);
    } else {
        DrawSegment(Bitmap, View, PointAt(*FPointList, count - 1), FTrackPoint);
        if (FClosed && count > 1)
            DrawSegment(Bitmap, View, FTrackPoint, PointAt(*FPointList, 0));
    }
    return true;
}

void TCaParamDrawingLine::AppendAttributes(std::string& Text)
{
    AppendAttr(Text, "LC", XmlFloatToStr(FColor));
    AppendAttr(Text, "LW", XmlFloatToStr(FWidth));
    AppendAttr(Text, "NC", XmlBoolToStr(FClosed));
}

void TCaParamDrawingLine::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    TCaBaseParamDrawing::ReadAttributes(Attributes);
    std::string text;
    // Each field is set whether or not its attribute is present, so reading into a used line
    // leaves no old values. A missing LW gives 2, while a newly made line starts with 1.
    FColor = Attributes.TryGetValue("LC", text) ? static_cast<kvld::TColor32>(kvld::Round(XmlStrToFloat(text)))
                                                 : 0xFF000000;
    FWidth = Attributes.TryGetValue("LW", text) ? static_cast<int>(kvld::Round(XmlStrToFloat(text))) : 2;
    FClosed = Attributes.TryGetValue("NC", text) && XmlStrToBool(text);
}

// ---- Cross -------------------------------------------------------------------------------

void TCaParamDrawingCross::Assign(TObject* Source)
{
    TCaBaseParamDrawing::Assign(Source);
    if (const auto* source = dynamic_cast<const TCaParamDrawingCross*>(Source)) {
        FColor = source->FColor;
        FWidth = source->FWidth;
        FSize = source->FSize;
    }
}

bool TCaParamDrawingCross::Draw(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View)
{
    const kvld::TColor color = kvld::WinColor(FColor);
    const double s = FSize;
    for (int i = 0; i < FPointList->GetCount(); ++i) {
        const GPointF p = PointAt(*FPointList, i);
        // The offsets are applied before mapping, so the cross grows with the zoom. With size 18
        // at (100, 50) this stroke runs from (118, 32) to (82, 68) and the next from (82, 32) to
        // (118, 68).
        DrawMapped(Bitmap, FWidth, color, View, {p.X + s, p.Y - s}, {p.X - s, p.Y + s});
        DrawMapped(Bitmap, FWidth, color, View, {p.X - s, p.Y - s}, {p.X + s, p.Y + s});
    }
    return true;
}

// ---- Area and arrow ----------------------------------------------------------------------

bool TCaParamDrawingArea::Draw(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View)
{
    const int count = FPointList->GetCount();
    if (count <= 1)
        return true;
    std::vector<kvld::TFixedPoint> polygon;
    for (int i = 0; i < count; ++i)
        polygon.push_back(MappedFixed(i, View));
    kvld::DrawPolygon(Bitmap, polygon, kAreaFill, kAreaOutline);
    return true;
}

bool TCaParamDrawingArrow::Draw(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View)
{
    // Vertices are consumed in pairs. Five of them give i = 0 and 2; at i = 4 the test 5 < 5 ends
    // the loop.
    for (int i = 0; i + 1 < FPointList->GetCount(); i += 2)
        kvld::DrawArrowLine(Bitmap, MappedFixed(i, View), MappedFixed(i + 1, View), kArrowColor);
    return true;
}

// ---- Mementos ----------------------------------------------------------------------------

std::unique_ptr<TCaBaseParamDrawingMemenTo> TCaParamDrawingLine::CreateMemento() const
{
    // The memento returned holds defaults only; the caller must run SaveState on it before it
    // describes this line.
    return std::make_unique<TCaParamDrawingLineMemenTo>();
}
std::unique_ptr<TCaBaseParamDrawingMemenTo> TCaParamDrawingCross::CreateMemento() const
{
    return std::make_unique<TCaParamDrawingCrossMemenTo>();
}
std::unique_ptr<TCaBaseParamDrawingMemenTo> TCaParamDrawingArea::CreateMemento() const
{
    return std::make_unique<TCaParamDrawingAreaMemenTo>();
}
std::unique_ptr<TCaBaseParamDrawingMemenTo> TCaParamDrawingArrow::CreateMemento() const
{
    return std::make_unique<TCaParamDrawingArrowMemenTo>();
}

TCaBaseParamDrawingMemenTo::TCaBaseParamDrawingMemenTo() : FPoints(std::make_unique<TCaPointListMemenTo>()) {}

TCaBaseParamDrawingMemenTo::~TCaBaseParamDrawingMemenTo() = default;

// The type is tested before the base call, so a null or foreign object leaves the memento as it
// was. The text is copied into a std::string, so later edits of the drawing do not reach it.
void TCaBaseParamDrawingMemenTo::SaveState(TObject* Object)
{
    const auto* drawing = dynamic_cast<const TCaBaseParamDrawing*>(Object);
    if (!drawing)
        return;
    TCaBaseItemMemoTo::SaveState(Object);
    FPoints->SaveState(drawing->FPointList.get());
    FText = drawing->FText.view();
    FFinished = drawing->FFinished;
    FTrackPoint = drawing->FTrackPoint;
    FHitResult = drawing->FHitResult;
}

// Mirrors SaveState field by field; a field added to one must be added to the other or undo loses
// it. The points go back into the drawing's existing list, so that list object survives the
// restore.
void TCaBaseParamDrawingMemenTo::RestoreState(TObject* Object)
{
    auto* drawing = dynamic_cast<TCaBaseParamDrawing*>(Object);
    if (!drawing)
        return;
    TCaBaseItemMemoTo::RestoreState(Object);
    FPoints->RestoreState(drawing->FPointList.get());
    drawing->FText = FText;
    drawing->FFinished = FFinished;
    drawing->FTrackPoint = FTrackPoint;
    drawing->FHitResult = FHitResult;
}

void TCaParamDrawingLineMemenTo::SaveState(TObject* Object)
{
    TCaBaseParamDrawingMemenTo::SaveState(Object);
    if (const auto* line = dynamic_cast<const TCaParamDrawingLine*>(Object)) {
        FColor = line->FColor;
        FWidth = line->FWidth;
        FClosed = line->FClosed;
    }
}

void TCaParamDrawingLineMemenTo::RestoreState(TObject* Object)
{
    TCaBaseParamDrawingMemenTo::RestoreState(Object);
    if (auto* line = dynamic_cast<TCaParamDrawingLine*>(Object)) {
        line->FColor = FColor;
        line->FWidth = FWidth;
        line->FClosed = FClosed;
    }
}

// Returns a line with default values, owned by the caller, which RestoreState then fills; the
// original drawing need not exist any more.
std::unique_ptr<TCaBaseParamDrawing> TCaParamDrawingLineMemenTo::NewDrawing() const
{
    return kvld::MakeObject<TCaParamDrawingLine>();
}

void TCaParamDrawingCrossMemenTo::SaveState(TObject* Object)
{
    TCaBaseParamDrawingMemenTo::SaveState(Object);
    if (const auto* cross = dynamic_cast<const TCaParamDrawingCross*>(Object)) {
        FColor = cross->FColor;
        FSize = cross->FSize;
        FWidth = cross->FWidth;
    }
}

void TCaParamDrawingCrossMemenTo::RestoreState(TObject* Object)
{
    TCaBaseParamDrawingMemenTo::RestoreState(Object);
    if (auto* cross = dynamic_cast<TCaParamDrawingCross*>(Object)) {
        cross->FColor = FColor;
        cross->FSize = FSize;
        cross->FWidth = FWidth;
    }
}

std::unique_ptr<TCaBaseParamDrawing> TCaParamDrawingCrossMemenTo::NewDrawing() const
{
    return kvld::MakeObject<TCaParamDrawingCross>();
}

// Area and arrow have no fields beyond the base, so their mementos inherit SaveState and
// RestoreState and supply just the kind.
std::unique_ptr<TCaBaseParamDrawing> TCaParamDrawingAreaMemenTo::NewDrawing() const
{
    return kvld::MakeObject<TCaParamDrawingArea>();
}

std::unique_ptr<TCaBaseParamDrawing> TCaParamDrawingArrowMemenTo::NewDrawing() const
{
    return kvld::MakeObject<TCaParamDrawingArrow>();
}
