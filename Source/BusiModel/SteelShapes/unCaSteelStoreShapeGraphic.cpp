/*
 * Supplies the common behaviour of bar-figure graphics: access to the points, extent, point marks,
 * selection, and storage of colour and properties. The points live in the shape data, which the
 * graphic only refers to, so point operations go through GetPointList and do nothing useful until
 * that data is set. The arc-aware class turns the same points into an outline, replacing an arc
 * vertex by points on its circle and using the mouse point while the end is still to be placed.
 * Operations that depend on the element kind throw here until a derived class overrides them.
 */
#include "BusiModel/SteelShapes/unCaSteelStoreShapeGraphic.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Shapes/kvldShapeDrawSettings.h"
#include "BusiModel/SteelShapes/unCaSteelPropertyParamList.h"
#include "BusiModel/SteelShapes/unCaSteelStorePoint.h"
#include "BusiModel/SteelShapes/unCaSteelStorePointList.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapeData.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <cmath>
#include <numbers>

KVLD_DEFINE_CLASS(TCaSteelStoreShapeGraphic, TCaPersistentBaseItem, nullptr, {})
KVLD_DEFINE_CLASS(TCaSteelStoreDigitShapeGraphic, TCaSteelStoreShapeGraphic, nullptr, {})
KVLD_DEFINE_CLASS(TCaSteelStoreShapeNone, TCaSteelStoreDigitShapeGraphic, kvld::NewModelObject<TCaSteelStoreShapeNone>,
                  {})

namespace {

// The colour a graphic read without its own takes: $00008000.
constexpr kvld::TColor32 kReadDefaultColor = 32768;

// Base methods that call this compile and link in a class that does not override them, and fail
// only when they are called.
[[noreturn]] void RaiseAbstract() { throw kvld::ENotImplemented(); }

} // namespace

TCaSteelStoreShapeGraphic::TCaSteelStoreShapeGraphic()
    : FMousePoint(kvld::MakeObject<TCaSteelStoreDigitPoint>()),
      FPropertyParamList(kvld::MakeObject<TCaSteelPropertyParamList>())
{
    FMousePoint->SetOwner(this);
    FPropertyParamList->SetOwner(this);
}

TCaSteelStoreShapeGraphic::~TCaSteelStoreShapeGraphic() = default;

// Answers nullptr until SetShapeData has been called with data, so check the result before using
// it.
TCaSteelStorePointList* TCaSteelStoreShapeGraphic::GetPointList() const
{
    return FShapeData ? FShapeData->GetPointList() : nullptr;
}

TCaSteelStorePoint* TCaSteelStoreShapeGraphic::GetLastPickPoint() const
{
    const TCaSteelStorePointList* points = GetPointList();
    return points ? points->GetLastPickPoint() : nullptr;
}

std::vector<kvld::TGPointF> TCaSteelStoreShapeGraphic::GetArcPoints(int) { return {}; }

// The base counts one outline point per stored point; the arc-aware class overrides this because
// an arc vertex yields several.
int TCaSteelStoreShapeGraphic::GetOutlinePointCount()
{
    const TCaSteelStorePointList* points = GetPointList();
    return points ? points->GetCount() : 0;
}

// Outside the drawing state this returns early, so a finished element that the user has selected
// stays selected.
void TCaSteelStoreShapeGraphic::EndDrawing()
{
    if (FSteelShapeState != csDrawing)
        return;
    FSteelShapeState = csNone;
    SetSelected(false);
}

void TCaSteelStoreShapeGraphic::SetNoteList(TCaSteelStoreShapeNoteList*) { RaiseAbstract(); }

// Takes the properties of all groups; an element kind that needs just one group overrides this and
// passes its name to TakePropertyGroup.
void TCaSteelStoreShapeGraphic::SetSteelPropertyParamList(TCaSteelPropertyParamList* List)
{
    TakePropertyGroup(List, kAllPropertyGroups);
}

void TCaSteelStoreShapeGraphic::TakePropertyGroup(TCaSteelPropertyParamList* List, std::string_view Group)
{
    FPropertyParamList->AssignGroup(List, Group);
}

TCaSteelBounds TCaSteelStoreShapeGraphic::GetBounds()
{
    // Starting from the inverted rectangle lets the first point set all four sides. Points (1, 5)
    // and (4, 2) give Left 1, Top 2, Right 4, Bottom 5. Without points Left stays greater than
    // Right, which a caller has to test before using the size.
    constexpr float kFar = 2147483648.0f;
    TCaSteelBounds bounds{kFar, kFar, -kFar, -kFar};
    const TCaSteelStorePointList* points = GetPointList();
    for (int i = 0; points && i < points->GetCount(); ++i) {
        const auto x = static_cast<float>(points->Points(i)->GetX());
        const auto y = static_cast<float>(points->Points(i)->GetY());
        bounds.Left = std::min(bounds.Left, x);
        bounds.Right = std::max(bounds.Right, x);
        bounds.Top = std::min(bounds.Top, y);
        bounds.Bottom = std::max(bounds.Bottom, y);
    }
    return bounds;
}

void TCaSteelStoreShapeGraphic::SetFrameRect(const TCaSteelBounds&) { RaiseAbstract(); }

// Answers the list's result, or -1 when there is no point list to add to.
int TCaSteelStoreShapeGraphic::AddPoint(const kvld::TClassInfo* Class, double X, double Y)
{
    TCaSteelStorePointList* points = GetPointList();
    return points ? points->AddPoint(Class, X, Y) : -1;
}

int TCaSteelStoreShapeGraphic::AddGuidePoint(double, double) { RaiseAbstract(); }
void TCaSteelStoreShapeGraphic::ClearGuidePoints() { RaiseAbstract(); }
TCaPointHitState TCaSteelStoreShapeGraphic::HitTest(double, double, double) { RaiseAbstract(); }
bool TCaSteelStoreShapeGraphic::HitTestAux(double, double, double) { RaiseAbstract(); }
void TCaSteelStoreShapeGraphic::Draw(kvld::TBitmap32&, bool, const kvld::TViewTransform&) { RaiseAbstract(); }

bool TCaSteelStoreShapeGraphic::MovePoint(int Index, double DX, double DY)
{
    TCaSteelStorePointList* points = GetPointList();
    return points && points->MovePoint(Index, DX, DY);
}

void TCaSteelStoreShapeGraphic::MoveBy(double DX, double DY)
{
    if (TCaSteelStorePointList* points = GetPointList())
        points->MoveAllBy(DX, DY);
}

void TCaSteelStoreShapeGraphic::OffsetBy(double DX, double DY)
{
    if (TCaSteelStorePointList* points = GetPointList())
        points->OffsetAll(DX, DY);
}

void TCaSteelStoreShapeGraphic::DrawPointMarks(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View)
{
    const TCaSteelStorePointList* points = GetPointList();
    std::vector<const TCaSteelStorePoint*> all;
    // The vector only borrows the points, so it must not outlive a change to the list.
    for (int i = 0; points && i < points->GetCount(); ++i)
        all.push_back(points->Points(i));
    kvld::DrawSteelPointMarks(Bitmap, all, View);
}

void kvld::DrawSteelPointMarks(TBitmap32& Bitmap, const std::vector<const TCaSteelStorePoint*>& Points,
                               const TViewTransform& View)
{
    // The node size is half the side of a square: 3 gives a mark 6 pixels wide. It is added after
    // the mapping to the screen, so marks keep their size at every zoom.
    const double size = kvld::ShapeDrawSettings().NodeSize;
    TCaBufferDraw draw;
    draw.SetCheckVisible(true);
    draw.SetCheckOverflow(true);
    const auto mark = [&](const TCaSteelStorePoint& Point, kvld::TColor32 Fill) {
        const double x = kvld::WorldToScreenX(Point.GetX(), View);
        const double y = kvld::WorldToScreenY(Point.GetY(), View);
        const kvld::TGPointF square[4] = {{x - size, y - size}, {x + size, y - size}, {x + size, y + size},
                                          {x - size, y + size}};
        draw.DrawPolygon(Bitmap, square, 4, 0xFF000000, Fill);
    };
    for (const TCaSteelStorePoint* point : Points)
        if (!point->GetSelected())
            mark(*point, 0xFFFFFFFF);
    for (const TCaSteelStorePoint* point : Points)
        if (point->GetSelected())
            mark(*point, 0xFF7F7F7F);
}

void TCaSteelStoreShapeGraphic::SetSelected(bool Value)
{
    TCaPersistentBaseItem::SetSelected(Value);
    // Selecting leaves the last pick alone; only unselecting clears it, and EndDrawing relies on
    // this to drop the pick as well.
    if (!Value)
        if (TCaSteelStorePointList* points = GetPointList())
            points->ClearLastPickPoint();
}

void TCaSteelStoreShapeGraphic::Assign(TObject* Source)
{
    // A source of another type, null or the object itself leaves everything unchanged. The shape
    // data, mouse point and drawing state are not taken over here, so the copy keeps working on
    // its own points.
    auto* source = dynamic_cast<TCaSteelStoreShapeGraphic*>(Source);
    if (!source || source == this)
        return;
    TCaPersistentBaseItem::Assign(Source);
    FDigitizerColor32 = source->FDigitizerColor32;
    FPropertyParamList->Assign(source->FPropertyParamList.get());
}

// Writes the class name, the colour as a decimal number and the properties as a child element. The
// points are not written here, since they belong to the shape data.
int TCaSteelStoreShapeGraphic::SaveToStream(kvld::TStream* Stream)
{
    std::string text = "<SteelShapeGraphic";
    AppendAttr(text, "SteelGraphicType", ClassInfo().FName);
    AppendAttr(text, "DGC", XmlInt64ToStr(FDigitizerColor32));
    WriteText(Stream, text + ">");
    WriteChild(Stream, FPropertyParamList.get(), "SteelPropertyParamList");
    WriteText(Stream, "</SteelShapeGraphic>");
    return 0;
}

int TCaSteelStoreShapeGraphic::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    // An empty name means the element's own tag, already recognised by the caller; the property
    // list below is started in the same way.
    if (Name.empty() || kvld::SameText(Name, "SteelShapeGraphic")) {
        std::string text;
        std::int64_t color = 0;
        // The mask keeps the low 32 bits, so a colour stored as a negative number also reads: -1
        // gives 0xFFFFFFFF. Missing or unreadable text gives the read default, which differs from
        // the colour a newly built graphic has.
        FDigitizerColor32 = Attributes.TryGetValue("DGC", text) && kvld::TryStrToInt64(text, color)
                                ? static_cast<kvld::TColor32>(color & 0xFFFFFFFF)
                                : kReadDefaultColor;
        return saxContinue;
    }
    if (kvld::SameText(Name, "SteelPropertyParamList")) {
        // Clearing first keeps properties held before the read from mixing with those read. The
        // list then gets the attributes of its own tag, and handing it out as Child lets it
        // receive the elements nested inside.
        FPropertyParamList->Clear();
        TObject* none = nullptr;
        FPropertyParamList->StartElement({}, Attributes, none);
        Child = FPropertyParamList.get();
    }
    return saxContinue;
}

int TCaSteelStoreShapeGraphic::EndElement(std::string_view Name, int& Action)
{
    // Only the graphic's own closing tag ends its turn; other names leave Action as it was.
    if (kvld::SameText(Name, "SteelShapeGraphic"))
        Action = saxActionPop;
    return saxContinue;
}

// ---- TCaSteelStoreDigitShapeGraphic --------------------------------------------------------

void TCaSteelStoreDigitShapeGraphic::SetArcNeighbours(TCaSteelStoreDigitPoint& Point)
{
    // The list is used unchecked, so callers must have found Point in it first. That also
    // guarantees that index 0 exists.
    const TCaSteelStorePointList& points = *GetPointList();
    auto* first = dynamic_cast<TCaSteelStoreDigitPoint*>(points.Points(0));
    auto* last = points.GetCount() > 2 ? dynamic_cast<TCaSteelStoreDigitPoint*>(points.Points(2)) : GetMousePoint();
    Point.SetNeighbours(first, last);
}

std::vector<kvld::TGPointF> TCaSteelStoreDigitShapeGraphic::GetArcPoints(int Index)
{
    std::vector<kvld::TGPointF> arc;
    const TCaSteelStorePointList* points = GetPointList();
    auto* point = points ? dynamic_cast<TCaSteelStoreDigitPoint*>(points->Points(Index)) : nullptr;
    if (!point || !point->GetIsArcPoint())
        return arc;
    // The neighbours are set again on each call because the mouse may have moved or the third
    // point may have replaced it since the last one.
    SetArcNeighbours(*point);
    TCaSteelArcParams params;
    if (!point->GetArcParams(params))
        return arc;
    return kvld::ExpandArc(params);
}

int TCaSteelStoreDigitShapeGraphic::GetOutlinePointCount()
{
    const TCaSteelStorePointList* points = GetPointList();
    if (!points)
        return 0;
    int count = 0;
    for (int i = 0; i < points->GetCount(); ++i) {
        auto* point = dynamic_cast<TCaSteelStoreDigitPoint*>(points->Points(i));
        if (!point || !point->GetIsArcPoint()) {
            ++count;
            continue;
        }
        SetArcNeighbours(*point);
        // With fewer than three points the extra one is the mouse point that ends the arc. If the
        // arc yields 20 points, a first point plus an arc vertex count 1 + 20 + 1 = 22.
        count += point->GetArcPointCount() + (points->GetCount() < 3 ? 1 : 0);
    }
    return count;
}

void TCaSteelStoreDigitShapeGraphic::AppendOutlinePoints(int Index, std::vector<kvld::TGPointF>& Points)
{
    const TCaSteelStorePointList* points = GetPointList();
    auto* point = points ? dynamic_cast<TCaSteelStoreDigitPoint*>(points->Points(Index)) : nullptr;
    if (!point)
        return;
    if (!point->GetIsArcPoint()) {
        Points.push_back({point->GetX(), point->GetY()});
        return;
    }
    std::vector<kvld::TGPointF> arc = GetArcPoints(Index);
    // An arc that cannot be computed falls back to its vertex, so the outline still passes through
    // the placed point.
    if (arc.empty())
        Points.push_back({point->GetX(), point->GetY()});
    else
        Points.insert(Points.end(), arc.begin(), arc.end());
    // Until the third point is placed, the mouse point closes the outline, so the arc follows the
    // cursor.
    if (points->GetCount() < 3)
        Points.push_back({GetMousePoint()->GetX(), GetMousePoint()->GetY()});
}

std::vector<kvld::TGPointF> TCaSteelStoreDigitShapeGraphic::GetOutlinePoints()
{
    std::vector<kvld::TGPointF> outline;
    const TCaSteelStorePointList* points = GetPointList();
    // Points are appended in list order, so neighbours in the result can be joined directly by
    // segments.
    for (int i = 0; points && i < points->GetCount(); ++i)
        AppendOutlinePoints(i, outline);
    return outline;
}
