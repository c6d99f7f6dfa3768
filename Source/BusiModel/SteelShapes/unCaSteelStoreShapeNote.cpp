/*
 * Shows a text on a filled box that can be turned. Frame point 0 is the anchor, and points 1 to 3
 * are worked out from the measured text, its font and FAngle. Text, font and colours are read from
 * the note's own property list at each use. Draw brings the frame up to date before painting,
 * while hit tests and bounds take the stored points as they are, so a changed text reaches them
 * after the next Draw or UpdateFrame. The note list accepts notes alone and searches them from the
 * topmost down.
 */
#include "BusiModel/SteelShapes/unCaSteelStoreShapeNote.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/SteelShapes/unCaSteelPropertyParamList.h"
#include "BusiModel/SteelShapes/unCaSteelStorePointList.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapePoint.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Graphics/kvldSegmentTexts.h"

#include <algorithm>
#include <cmath>

KVLD_DEFINE_CLASS(TCaSteelStoreShapeNote, TCaBaseSteelStoreShape, kvld::NewModelObject<TCaSteelStoreShapeNote>, {})
KVLD_DEFINE_CLASS(TCaSteelStoreShapeNoteList, TCaSteelStoreShapeList, kvld::NewModelObject<TCaSteelStoreShapeNoteList>,
                  {})

namespace {

// Background of a variable note, and also the fallback when a stored note has no readable colour.
constexpr kvld::TColor32 kVariableBack = 0xFFFF0000;

// Inside by the winding sum of the edges crossing the row; on an edge counts
// as inside.
bool InsidePolygon(const std::vector<kvld::TGPointF>& Points, double X, double Y)
{
    // The sign of c tells on which side of the edge the point lies. In the square (0,0), (4,0),
    // (4,4), (0,4), the point (2,2) gets -8 from both upright edges, so sum is 2 and it is inside.
    // The point (6,2) gets -24 and 8, which cancel to 0, so it is outside.
    int sum = 0;
    for (std::size_t i = 0; i < Points.size(); ++i) {
        const kvld::TGPointF& a = Points[i == 0 ? Points.size() - 1 : i - 1];
        const kvld::TGPointF& b = Points[i];
        if (Y < std::min(a.Y, b.Y) || Y > std::max(a.Y, b.Y))
            continue;
        // Zero means the point is on the line through a and b, perhaps beyond the edge, so X has
        // to be checked as well. A level edge on the same row also gives 0 and counts just when X
        // lies within it.
        const double c = (X - a.X) * (b.Y - a.Y) - (b.X - a.X) * (Y - a.Y);
        if (c < 0)
            ++sum;
        else if (c > 0)
            --sum;
        else if (X >= std::min(a.X, b.X) && X <= std::max(a.X, b.X))
            return true;
    }
    return sum != 0;
}

} // namespace

TCaSteelStoreShapeNote::TCaSteelStoreShapeNote()
    : FFrame(kvld::MakeObject<TCaSteelStorePointList>()), FProperties(kvld::MakeObject<TCaSteelPropertyParamList>())
{
    FFrame->SetOwner(this);
    FProperties->SetOwner(this);
}

TCaSteelStoreShapeNote::~TCaSteelStoreShapeNote() = default;

std::unique_ptr<TCaSteelStoreShapeNote> TCaSteelStoreShapeNote::CreateVariable(bool IsVariable)
{
    auto note = kvld::MakeObject<TCaSteelStoreShapeNote>();
    // The flag also decides who sets the background: Draw reloads the colour from the properties
    // for ordinary notes and leaves that of a variable note alone.
    note->FIsVariable = IsVariable;
    if (IsVariable)
        note->FBackColor32 = kVariableBack;
    return note;
}

std::string TCaSteelStoreShapeNote::GetText() const { return FProperties->GetValue("文本内容"); }
int TCaSteelStoreShapeNote::GetTextSize() const
{
    // The size may be stored with a fraction, which is cut off and not rounded: 10.5 gives 10.
    return static_cast<int>(std::trunc(kvld::StrToFloat(FProperties->GetValue("字号"))));
}
kvld::TColor32 TCaSteelStoreShapeNote::GetFontColor() const
{
    return static_cast<kvld::TColor32>(kvld::IntProperty(*FProperties, "文本颜色"));
}
std::string TCaSteelStoreShapeNote::GetFontName() const { return FProperties->GetValue("字体"); }

void TCaSteelStoreShapeNote::SetSteelPropertyParamList(TCaSteelPropertyParamList* List)
{
    FProperties->AssignGroup(List, "文本");
}

int TCaSteelStoreShapeNote::AddFramePoint(double X, double Y)
{
    // A frame has at most four points, the anchor and three corners; a fifth is refused with -1.
    return FFrame->GetCount() <= 3 ? FFrame->AddPoint(nullptr, X, Y) : -1;
}

std::vector<kvld::TGPointF> TCaSteelStoreShapeNote::Corners() const
{
    // The frame must already hold its anchor; callers check for this or for a full frame.
    const TCaSteelStorePoint& anchor = *FFrame->Points(0);
    const kvld::TTextFont font{GetFontName(), GetTextSize(), static_cast<kvld::TColor>(GetFontColor())};
    int height = 0;
    int width = 0;
    kvld::MeasureTextLines(GetText(), font, height, width);
    const double s = std::sin(FAngle);
    const double c = std::cos(FAngle);
    // Steps from the anchor by the text height, then by its width, then back by the height. With
    // angle 0, anchor (10, 10), height 20 and width 50 the corners are (10, 30), (60, 30) and (60,
    // 10). The font is unscaled here because the frame is kept in model units.
    const kvld::TGPointF c1{anchor.GetX() + height * s, anchor.GetY() + height * c};
    const kvld::TGPointF c2{c1.X + width * c, c1.Y - width * s};
    const kvld::TGPointF c3{c2.X - height * s, c2.Y - height * c};
    return {c1, c2, c3};
}

void TCaSteelStoreShapeNote::BuildFrame()
{
    if (FFrame->GetCount() == 0)
        return;
    // Corners is evaluated once, before the first point is added. AddFramePoint drops whatever
    // would go past four points.
    for (const kvld::TGPointF& corner : Corners())
        AddFramePoint(corner.X, corner.Y);
}

void TCaSteelStoreShapeNote::UpdateFrame()
{
    // An incomplete frame is filled up and not recomputed; its existing points stay where they
    // are.
    if (FFrame->GetCount() <= 3) {
        BuildFrame();
        return;
    }
    const std::vector<kvld::TGPointF> corners = Corners();
    // Point 0 is left out because the corners are derived from it. Corner i - 1 belongs to frame
    // point i.
    for (int i = 1; i <= 3; ++i) {
        FFrame->Points(i)->SetX(corners[static_cast<std::size_t>(i - 1)].X);
        FFrame->Points(i)->SetY(corners[static_cast<std::size_t>(i - 1)].Y);
    }
}

TCaSteelStorePoint* TCaSteelStoreShapeNote::GetLastPickPoint() const { return FFrame->GetLastPickPoint(); }

void TCaSteelStoreShapeNote::RotateAndOffset(double CX, double CY, double Angle, double DX, double DY)
{
    FFrame->RotateAndOffsetAll(CX, CY, Angle, DX, DY);
}

void TCaSteelStoreShapeNote::EndDrawing()
{
    // A repeated call does nothing, so it can't deselect a note that was selected after drawing
    // ended.
    if (!FDrawing)
        return;
    FDrawing = false;
    SetSelected(false);
}

TCaSteelBounds TCaSteelStoreShapeNote::GetBounds()
{
    double maxX = 0, minX = 0, minY = 0, maxY = 0;
    // The final true resets the four values before the points are gathered. GetExtent gives them
    // as max X, min X, min Y, max Y, whereas the bounds take both minima first, so the order
    // changes in the return.
    FFrame->GetExtent(maxX, minX, minY, maxY, true);
    return {static_cast<float>(minX), static_cast<float>(minY), static_cast<float>(maxX), static_cast<float>(maxY)};
}

void TCaSteelStoreShapeNote::ClearPointSelection()
{
    for (int i = 0; i < FFrame->GetCount(); ++i)
        FFrame->Points(i)->SetSelected(false);
}

TCaSteelStorePoint* TCaSteelStoreShapeNote::FindSelectedPointAt(float X, float Y, float Scale)
{
    TCaSteelStorePoint* point = FFrame->GetPointAt(X, Y, Scale);
    // A point at the position that isn't selected counts as not found.
    return point && point->GetSelected() ? point : nullptr;
}

TCaPointHitState TCaSteelStoreShapeNote::ShapeHitAt(double X, double Y, double Scale) const
{
    const int count = FFrame->GetCount();
    if (count < 2)
        return phNone;
    std::vector<kvld::TGPointF> points;
    for (int i = 0; i < count; ++i)
        points.push_back({FFrame->Points(i)->GetX(), FFrame->Points(i)->GetY()});
    // Two points enclose no area, so the distance to their segment is used, with a reach of 12
    // pixels: 4 model units at scale 3. From three points on, the inside of the polygon counts.
    if (count == 2) {
        GPointF nearest;
        const double distance =
            GetPointSegmentDistance({X, Y}, {{points[0].X, points[0].Y}, {points[1].X, points[1].Y}}, nearest);
        return distance <= 12 / Scale ? phShape : phNone;
    }
    return InsidePolygon(points, X, Y) ? phShape : phNone;
}

TCaPointHitState TCaSteelStoreShapeNote::HitTest(float X, float Y, float Scale)
{
    // A point goes before the body of the note, but just while the note is selected. SelectPointAt
    // changes the point selection, so the test is no mere query; use GetHitStateAt to ask without
    // changing anything.
    FHitState = GetSelected() && FFrame->SelectPointAt(X, Y, Scale) ? phPoint : ShapeHitAt(X, Y, Scale);
    return FHitState;
}

TCaPointHitState TCaSteelStoreShapeNote::GetHitStateAt(float X, float Y, float Scale)
{
    // FindPointAt replaces SelectPointAt here, and FHitState is left as it was.
    if (GetSelected() && FFrame->FindPointAt(X, Y, Scale))
        return phPoint;
    return ShapeHitAt(X, Y, Scale);
}

void TCaSteelStoreShapeNote::Draw(kvld::TBitmap32& Bitmap, bool Flag, const kvld::TViewTransform& View)
{
    if (FFrame->GetCount() == 0)
        return;
    // BuildFrame adds the missing points, then UpdateFrame rewrites points 1 to 3. Both are
    // needed: a frame holding two points would get corners 0 and 1 appended at places 2 and 3, and
    // the second call puts them right.
    if (FFrame->GetCount() < 4)
        BuildFrame();
    UpdateFrame();
    std::vector<kvld::TGPointF> frame;
    // While the note is being drawn the list stays empty, which leaves out the box and the point
    // marks; the text is still painted.
    for (int i = 0; !FDrawing && i < FFrame->GetCount(); ++i)
        frame.push_back({kvld::WorldToScreenX(FFrame->Points(i)->GetX(), View),
                         kvld::WorldToScreenY(FFrame->Points(i)->GetY(), View)});
    if (!FIsVariable)
        FBackColor32 = kvld::ColorProperty(*FProperties, "文本背景色");
    // The OR fills the top byte for this one call, so 0x00112233 is painted as 0xFF112233 while
    // FBackColor32 keeps its stored value.
    if (!frame.empty()) {
        TCaBufferDraw draw;
        draw.SetCheckVisible(true);
        draw.SetCheckOverflow(true);
        draw.DrawPolygon(Bitmap, frame.data(), static_cast<int>(frame.size()), GetFontColor(),
                         FBackColor32 | 0xFF000000);
        // Flag true suppresses the corner marks even on a selected note.
        if (GetSelected() && !Flag) {
            std::vector<const TCaSteelStorePoint*> corners;
            for (int i = 0; i < FFrame->GetCount(); ++i)
                corners.push_back(FFrame->Points(i));
            kvld::DrawSteelPointMarks(Bitmap, corners, View);
        }
    }
    if (FFrame->GetCount() > 3) {
        // The font size follows the zoom and is cut to a whole number: 12 at scale 1.6 gives 19.
        // The text runs from point 1 to point 2, the side that Corners makes as long as the text
        // is wide.
        const kvld::TTextFont font{GetFontName(), static_cast<int>(std::trunc(GetTextSize() * View.Scale)),
                                   static_cast<kvld::TColor>(GetFontColor())};
        kvld::DrawTextAlongSegment(Bitmap, {FFrame->Points(1)->GetX(), FFrame->Points(1)->GetY()},
                                   {FFrame->Points(2)->GetX(), FFrame->Points(2)->GetY()}, View.OriginX, View.OriginY,
                                   View.OffsetX, View.OffsetY, View.Scale, GetText(), font, 2, 2, 5);
    }
}

void TCaSteelStoreShapeNote::MoveBy(double DX, double DY) { FFrame->MoveAllBy(DX, DY); }

bool TCaSteelStoreShapeNote::MovePoint(int Index, double DX, double DY)
{
    // Dragging the anchor carries the whole note along and leaves its angle alone.
    if (Index == 0) {
        MoveBy(DX, DY);
        return true;
    }
    const TCaSteelStorePoint* point = FFrame->Points(Index);
    if (!point)
        return false;
    // Has to come before MovePoint, because the call takes the point's old coordinates along with
    // the shifted ones.
    FAngle = GetVectorsAngle(point->GetX(), point->GetY(), point->GetX() + DX, point->GetY() + DY);
    return FFrame->MovePoint(Index, DX, DY);
}

void TCaSteelStoreShapeNote::SetSelected(bool Value)
{
    TCaBaseSteelStoreShape::SetSelected(Value);
    // A deselected note must not keep selected points; selecting the note leaves them as they are.
    if (!Value)
        ClearPointSelection();
}

void TCaSteelStoreShapeNote::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaSteelStoreShapeNote*>(Source);
    if (!source || source == this)
        return;
    TCaBaseSteelStoreShape::Assign(Source);
    FBackColor32 = source->FBackColor32;
    FAngle = source->FAngle;
    FValue = source->FValue;
    FHitState = source->FHitState;
    FDrawing = source->FDrawing;
    FIsVariable = source->FIsVariable;
    // The frame and the properties are copied into this note's own objects, so the two notes share
    // neither afterwards.
    FFrame->Assign(source->FFrame.get());
    FProperties->Assign(source->FProperties.get());
}

int TCaSteelStoreShapeNote::SaveToStream(kvld::TStream* Stream)
{
    std::string text = "<SteelShapeNote";
    AppendAttr(text, "CS", ClassInfo().FName);
    AppendAttr(text, "ID", kvld::IntToStr(GetIDValue()));
    // Written as a 64-bit number because a colour with its top bit set doesn't fit a signed 32-bit
    // one: 0xFFFF0000 is 4294901760.
    AppendAttr(text, "DGC", XmlInt64ToStr(FBackColor32));
    AppendAttr(text, "Val", XmlFloatToStr(FValue));
    AppendAttr(text, "VAR", XmlBoolToStr(FIsVariable));
    AppendAttr(text, "SEL", XmlBoolToStr(GetSelected()));
    WriteText(Stream, text + ">");
    WriteChild(Stream, FFrame.get(), "SteelPointList");
    WriteChild(Stream, FProperties.get(), "SteelPropertyParamList");
    WriteText(Stream, "</SteelShapeNote>");
    return 0;
}

int TCaSteelStoreShapeNote::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    TObject* none = nullptr;
    if (Name.empty() || kvld::SameText(Name, "SteelShapeNote")) {
        SetIDValue(static_cast<std::uint32_t>(kvld::StrToInt(Attributes.GetValueFromName("ID"))));
        FIsVariable = XmlStrToBool(Attributes.GetValueFromName("VAR"));
        // Calls the base directly, so the point selection isn't cleared here as the note's own
        // SetSelected would do.
        TCaBaseSteelStoreShape::SetSelected(XmlStrToBool(Attributes.GetValueFromName("SEL")));
        std::string text;
        std::int64_t color = 0;
        // The mask keeps the low 32 bits, so -65536 and 4294901760 both load as 0xFFFF0000. A
        // missing or unreadable colour falls back to kVariableBack.
        FBackColor32 = Attributes.TryGetValue("DGC", text) && kvld::TryStrToInt64(text, color)
                           ? static_cast<kvld::TColor32>(color & 0xFFFFFFFF)
                           : kVariableBack;
        double value = 0;
        // A missing or unreadable value becomes 0 instead of keeping the old one.
        FValue = Attributes.TryGetValue("Val", text) && kvld::TryStrToFloat(text, value) ? value : 0;
        return saxContinue;
    }
    if (kvld::SameText(Name, "SteelPointList")) {
        // Emptied first so that the points read replace the present ones. Child directs the reader
        // to the frame, which the note goes on owning.
        FFrame->Clear();
        Child = FFrame.get();
        return FFrame->StartElement({}, Attributes, none);
    }
    if (kvld::SameText(Name, "SteelPropertyParamList")) {
        FProperties->Clear();
        Child = FProperties.get();
        return FProperties->StartElement({}, Attributes, none);
    }
    return saxContinue;
}

int TCaSteelStoreShapeNote::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, "SteelShapeNote"))
        Action = saxActionPop;
    return saxContinue;
}

// ---- TCaSteelStoreShapeNoteList ------------------------------------------------------------

int TCaSteelStoreShapeNoteList::Add(TObject* Item)
{
    // Anything but a note is refused with -1, as is a null item, since the cast then gives null.
    return dynamic_cast<TCaSteelStoreShapeNote*>(Item) ? TCaSteelStoreShapeList::Add(Item) : -1;
}

void TCaSteelStoreShapeNoteList::Insert(int Index, TObject* Item)
{
    // Other items are ignored, and unlike Add this gives the caller no sign of it.
    if (dynamic_cast<TCaSteelStoreShapeNote*>(Item))
        TCaSteelStoreShapeList::Insert(Index, Item);
}

TCaBaseSteelStoreShape* TCaSteelStoreShapeNoteList::FindShapeAt(float X, float Y, float Scale)
{
    // Asks IsHitAt, where the base list calls HitTest.
    for (int i = GetCount() - 1; i >= 0; --i)
        if (EntryAt(i)->IsHitAt(X, Y, Scale))
            return EntryAt(i);
    return nullptr;
}

std::vector<TCaSteelStoreShapeNote*> TCaSteelStoreShapeNoteList::GetSelectedNotes() const
{
    std::vector<TCaSteelStoreShapeNote*> notes;
    for (int i = 0; i < GetCount(); ++i)
        if (TCaSteelStoreShapeNote* note = Notes(i); note && note->GetSelected())
            notes.push_back(note);
    return notes;
}

bool TCaSteelStoreShapeNoteList::ContainsText(std::string_view Text) const
{
    // Compares the whole text of a note, so a text that merely occurs within a longer one isn't
    // found.
    for (int i = 0; i < GetCount(); ++i)
        if (TCaSteelStoreShapeNote* note = Notes(i); note && kvld::SameText(note->GetText(), Text))
            return true;
    return false;
}

TCaBaseSteelStoreShape* TCaSteelStoreShapeNoteList::NewEntry()
{
    return kvld::MakeObject<TCaSteelStoreShapeNote>().release();
}
