/*
 * Keeps a note's box, text, font and colours, and lays it out, paints it, hit tests it, edits it,
 * copies it and exchanges it as XML attributes. Draw and LayOut both go through PlaceBox, which
 * turns text size or stored size into a box and either stores that box or keeps it as view data
 * under the address of FLeft. GetRect prefers that view data, so hit tests, moves and mirrors work
 * on the box last laid out. SetRect, SetRectFromCorners and Assign therefore erase it before they
 * write the fields. Handle dragging needs HitTestVertex first: it leaves the picked handle in
 * FSelectedHandles, which MovePointBy reads.
 */
#include "BusiModel/Shapes/unCaNote.h"

#include "BusiModel/Foundation/kvldBetweenSteps.h"
#include "BusiModel/Foundation/kvldRequiredAttrs.h"
#include "BusiModel/Foundation/kvldViewData.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/kvldShapeCopy.h"
#include "BusiModel/Shapes/kvldShapeDrawSettings.h"
#include "BusiModel/Shapes/unCaLabel.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldCommaText.h"
#include "Platform/Core/kvldEncoding.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Graphics/kvldShapeCanvas.h"

#include <algorithm>
#include <bit>
#include <cmath>

KVLD_DEFINE_CLASS(TCaNote, TCaBaseShape, kvld::NewModelObject<TCaNote>, {})

namespace {

// The limit counts bytes of the GBK form, not characters; a Chinese character takes two of them.
constexpr std::size_t kMaxTextBytes = 255;

std::string_view Cut(std::string_view Text) { return kvld::CutToGbkBytes(Text, kMaxTextBytes); }

// The shown text of a comma text: its lines, each ended by CR LF.
std::string DisplayTextOf(std::string_view CommaText)
{
    // The last line gets its CR LF too: the lines "one" and "two" give "one\r\ntwo\r\n", 10 bytes.
    // MeasureText counts the empty rest behind the last break as a line, so this text measures
    // three lines high.
    std::string text;
    for (const std::string& line : kvld::SplitCommaText(CommaText))
        text += line + "\r\n";
    // Cut again, because the added line breaks can carry the text past the limit even when the
    // comma text kept within it.
    return std::string(Cut(text));
}

const char* Bool(bool Value) { return Value ? "T" : "F"; }

bool RequiredBool(const TCaSAXAttributes& Attributes, std::string_view Name)
{
    // Exactly "T" is true; other texts, a lower-case "t" among them, read as false.
    return Attributes.GetValueFromName(Name) == "T";
}

kvld::TColor32 RequiredColor(const TCaSAXAttributes& Attributes, std::string_view Name)
{
    std::int64_t value = 0;
    const std::string text = Attributes.GetValueFromName(Name);
    // Read as 64 bits because an opaque colour exceeds a signed 32-bit integer: 0xFF000000 is
    // 4278190080. The casts below keep the low 32 bits, so -1 and 4294967295 both give 0xFFFFFFFF.
    if (!kvld::TryStrToInt64(text, value))
        return static_cast<kvld::TColor32>(kvld::StrToInt(text)); // raises the conversion error
    return static_cast<kvld::TColor32>(static_cast<std::uint64_t>(value));
}

// Replaces the top byte and keeps the other three: 0xFF112233 with alpha 128 becomes 0x80112233.
kvld::TColor32 WithAlpha(kvld::TColor32 Color, std::uint8_t Alpha) { return (Color & 0x00FFFFFF) | kvld::TColor32(Alpha) << 24; }

int TruncInt(double Value) { return static_cast<int>(kvld::Trunc(Value)); }

// The box a drawing between the steps laid a note out in, outside the pages.
struct TLaidOutBox : kvld::TViewData {
    explicit TLaidOutBox(const kvld::TNoteBox& Box) : FBox(Box) {}
    kvld::TNoteBox FBox;
};

} // namespace

TCaNote::TCaNote() : FHandlePoints(kvld::NewObject<TCaPointList>())
{
    // View data is found by the address of FLeft, so a box left there by an earlier object at the
    // same address would otherwise be taken for this note's.
    kvld::detail::EraseViewData(&FLeft);
    FHandlePoints->SetOwner(this);
    ApplyNoteSetting();
}

TCaNote::~TCaNote()
{
    kvld::detail::EraseViewData(&FLeft);
    TCaPointList* handles = FHandlePoints;
    // Cleared before the delete, so that RebuildHandles, which returns on null, cannot reach a
    // list that is being destroyed.
    FHandlePoints = nullptr;
    delete handles;
}

// Border and fill colour pass through Color32, while the font colour is stored as given. Text and
// box stay as they are; ApplyNoteSetting adds the text.
void TCaNote::ApplyDefaults(const kvld::TNoteDefaults& Settings)
{
    FBorderColor = kvld::Color32(Settings.BorderColor);
    FColor = kvld::Color32(Settings.Color);
    FTransparency = Settings.Transparency;
    SetFontName(Settings.FontName);
    FFontColor = Settings.FontColor;
    FAutoSize = Settings.AutoSize;
    FAlignment = Settings.Alignment;
    FFontSize = Settings.FontSize;
}

void TCaNote::ApplyNoteSetting()
{
    const kvld::TNoteDefaults& settings = kvld::ShapeDrawSettings().NoteSetting;
    ApplyDefaults(settings);
    SetCommaText(settings.CommaText);
}

// A source that is not a note changes nothing. The stored box is copied, not one the source is
// merely laid out in.
void TCaNote::Assign(TObject* Source)
{
    auto* other = dynamic_cast<TCaNote*>(Source);
    if (!other)
        return;
    TCaBaseShape::Assign(Source);
    // The qualified name calls the base version directly, past any override of GetSelected in a
    // derived class.
    SetSelected(other->TCaBaseItem::GetSelected());
    FAutoSize = other->FAutoSize;
    FBorderColor = other->FBorderColor;
    // Without this, GetRect would go on answering the old laid-out box after the four fields have
    // changed.
    kvld::detail::EraseViewData(&FLeft);
    FLeft = other->FLeft;
    FTop = other->FTop;
    FRight = other->FRight;
    FBottom = other->FBottom;
    FAutoCenter = other->FAutoCenter;
    FColor = other->FColor;
    FTT = other->FTT.view();
    FFontName = other->FFontName.view();
    FVisible = other->FVisible;
    FAlignment = other->FAlignment;
    FFontSize = other->FFontSize;
    FText = other->FText.view();
    FFontColor = other->FFontColor;
    FSO = other->FSO;
    FTransparency = other->FTransparency;
    FCommaText = other->FCommaText.view();
}

// The four box fields are not compared here, so a difference in place or size alone is not noticed
// by these tests.
bool TCaNote::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaNote*>(Other);
    return other && TCaBaseItem::Equals(Other) && FAutoSize == other->FAutoSize &&
           FBorderColor == other->FBorderColor && FAutoCenter == other->FAutoCenter && FColor == other->FColor &&
           FTT.view() == other->FTT.view() && FFontName.view() == other->FFontName.view() &&
           FVisible == other->FVisible && FAlignment == other->FAlignment && FFontSize == other->FFontSize &&
           FText.view() == other->FText.view() && FCommaText.view() == other->FCommaText.view() &&
           FFontColor == other->FFontColor && FSO == other->FSO && FTransparency == other->FTransparency &&
           TCaBaseItem::GetSelected() == other->TCaBaseItem::GetSelected();
}

void TCaNote::SetFontName(std::string_view Value) { FFontName = Cut(Value); }

void TCaNote::SetTT(std::string_view Value) { FTT = Cut(Value); }

// Sets the shown text alone. FCommaText stays, so the next BuildDisplayText replaces this text if
// it differs from the one made from the comma text.
void TCaNote::SetText(std::string_view Value) { FText = Cut(Value); }

void TCaNote::SetCommaText(std::string_view Value)
{
    // Cut first, since the shown text is made from the stored value and not from Value;
    // BuildDisplayText makes it the same way and then finds nothing to write.
    FCommaText = Cut(Value);
    // A note's shown text follows at once, so that drawing finds it made and
    // writes nothing between the undo steps; a label shows what it labels.
    FText = dynamic_cast<const TCaLabel*>(this) ? std::string() : DisplayTextOf(FCommaText.view());
}

// The laid-out box goes before the stored fields. Code that needs the stored numbers, such as
// PlaceBox and SaveToStream, reads the fields themselves.
kvld::TNoteBox TCaNote::GetRect() const
{
    if (const auto* laidOut = dynamic_cast<const TLaidOutBox*>(kvld::detail::FindViewData(&FLeft)))
        return laidOut->FBox;
    return {FLeft, FTop, FRight, FBottom};
}

// Takes the sides as given without ordering them, so a caller that may cross them has to swap
// first, as MovePointBy does. The erase must come before RebuildHandles, which reads the box
// through GetRect.
void TCaNote::SetRect(const kvld::TNoteBox& Box)
{
    kvld::detail::EraseViewData(&FLeft);
    FLeft = static_cast<float>(Box.Left);
    FTop = static_cast<float>(Box.Top);
    FRight = static_cast<float>(Box.Right);
    FBottom = static_cast<float>(Box.Bottom);
    RebuildHandles();
}

// Accepts any two opposite corners and orders them, which rotation and mirroring rely on: X values
// 90 and 70 become left 70 and right 90.
void TCaNote::SetRectFromCorners(double X1, double Y1, double X2, double Y2)
{
    kvld::detail::EraseViewData(&FLeft);
    FLeft = static_cast<float>(std::min(X1, X2));
    FTop = static_cast<float>(std::min(Y1, Y2));
    FRight = static_cast<float>(std::max(X1, X2));
    FBottom = static_cast<float>(std::max(Y1, Y2));
}

int TCaNote::GetSelectedHandleCount() const { return std::popcount(FSelectedHandles); }

// Handles 0 to 3 are the corners left top, right top, left bottom and right bottom; 4 to 7 are the
// middles of the left, top, right and bottom sides. In a box from (0, 0) to (100, 40), handle 6
// lies at (100, 20). For another number X and Y stay untouched and the answer is false.
bool TCaNote::GetHandlePosition(const kvld::TNoteBox& Box, int Number, double& X, double& Y)
{
    const double midX = (Box.Left + Box.Right) / 2, midY = (Box.Top + Box.Bottom) / 2;
    static constexpr int kX[] = {0, 2, 0, 2, 0, 1, 2, 1}; // 0 left, 1 middle, 2 right
    static constexpr int kY[] = {0, 0, 2, 2, 1, 0, 1, 2}; // 0 top, 1 middle, 2 bottom
    if (Number < 0 || Number > 7)
        return false;
    X = kX[Number] == 0 ? Box.Left : kX[Number] == 1 ? midX : Box.Right;
    Y = kY[Number] == 0 ? Box.Top : kY[Number] == 1 ? midY : Box.Bottom;
    return true;
}

// Fills the list anew from the current box. HitTestVertex and Draw do not read the list; they
// compute the positions with GetHandlePosition.
void TCaNote::RebuildHandles()
{
    if (!FHandlePoints)
        return;
    FHandlePoints->Clear();
    for (int number = 0; number < 8; ++number) {
        double x = 0, y = 0;
        GetHandlePosition(GetRect(), number, x, y);
        TCaPoint* handle = FHandlePoints->GetPoint(FHandlePoints->AddXY(nullptr, x, y));
        // Bit n of the mask belongs to handle n: a mask of 8 selects handle 3 alone.
        handle->SetSelected((FSelectedHandles >> number & 1) != 0);
    }
}

// NodeSize is half the side of the square: with 3, a handle at (10, 20) gives 7, 17, 13, 23.
kvld::TRect TCaNote::GetHandleRect(double X, double Y)
{
    const int n = kvld::ShapeDrawSettings().NodeSize;
    const int x = static_cast<int>(kvld::Round(X)), y = static_cast<int>(kvld::Round(Y));
    return {x - n, y - n, x + n, y + n};
}

// (PX, PY) is the handle and (X, Y) the tested point, both in unzoomed units. Scale must not be
// zero, as it divides the tolerance.
bool TCaNote::IsHandleHit(double PX, double PY, double X, double Y, double Scale)
{
    const double n = kvld::ShapeDrawSettings().NodeSize;
    double half = n / Scale;
    if (Scale > 1 && !ScalesWithZoom()) {
        const kvld::TNoteBox box = GetRect();
        const double cx = (box.Left + box.Right) / 2.0, cy = (box.Top + box.Bottom) / 2.0;
        // A note that does not scale keeps its size on screen around its zoomed centre, so the
        // test moves to zoomed units: the centre and the tested point are scaled, the handle's
        // distance from the centre is not. At scale 2 with centre 100 and handle 120, the handle
        // lands on 220, and a point at 110 hits it.
        PX = Scale * cx + (PX - cx);
        PY = Scale * cy + (PY - cy);
        X *= Scale;
        Y *= Scale;
        half = n;
    }
    return PX - half <= X && X <= PX + half && PY - half <= Y && Y <= PY + half;
}

// Both colours are forced opaque, so handles stay visible on a transparent note.
void TCaNote::DrawHandle(kvld::IShapeCanvas& Canvas, double X, double Y, kvld::TColor32 Color)
{
    const kvld::TRect rect = GetHandleRect(X, Y);
    Canvas.FillRect(rect, Color | 0xFF000000);
    Canvas.FrameRect(rect, 0xFF000000);
}

kvld::TTextExtent TCaNote::MeasureText(kvld::IShapeCanvas& Canvas, std::string_view Text, const kvld::TTextFont& Font,
                                       int& Lines)
{
    if (Text.find('\n') == std::string_view::npos) {
        Lines = 1;
        return Canvas.MeasureText(Text, Font);
    }
    Lines = 0;
    int widest = 0;
    std::size_t start = 0;
    // The test includes equality so that a text ending in a line feed still counts the empty line
    // behind it, as an editor would show it.
    while (start <= Text.size()) {
        std::size_t end = Text.find('\n', start);
        const bool last = end == std::string_view::npos;
        if (last)
            end = Text.size();
        std::string_view line = Text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        widest = std::max(widest, Canvas.MeasureText(line, Font).Width);
        ++Lines;
        if (last)
            break;
        start = end + 1;
    }
    // The width is that of the widest line, but the height is the first line's times the count,
    // which assumes lines of equal height.
    return {widest, Canvas.MeasureText(Text.substr(0, Text.find_first_of("\r\n")), Font).Height * Lines};
}

// MaxHeight applies to one line, not to the whole text. The size only goes down and carries over
// from line to line, so it ends at what the most demanding line needs. The loops stop at exactly
// 1, so Font.Size must come in as 1 or more, which Draw ensures; at 1 the text may still be too
// large.
void TCaNote::FitFontToBox(kvld::IShapeCanvas& Canvas, std::string_view Text, kvld::TTextFont& Font, int MaxWidth,
                           int MaxHeight)
{
    const auto fit = [&](std::string_view Part) {
        while (Canvas.MeasureText(Part, Font).Width > MaxWidth && Font.Size != 1)
            --Font.Size;
        while (Canvas.MeasureText(Part, Font).Height > MaxHeight && Font.Size != 1)
            --Font.Size;
    };
    if (Text.find('\n') == std::string_view::npos) {
        fit(Text);
        return;
    }
    for (std::size_t start = 0, end; (end = Text.find('\n', start)) != std::string_view::npos; start = end + 1) {
        std::string_view part = Text.substr(start, end - start);
        if (!part.empty() && part.back() == '\r')
            part.remove_suffix(1);
        fit(part);
    }
}

std::string TCaNote::BuildDisplayText()
{
    std::string text = DisplayTextOf(FCommaText.view());
    // A read: the stored text is written only where it fell behind.
    if (FText.view() != text)
        FText = text;
    return text;
}

bool TCaNote::IsInsideRect(const kvld::TNoteBox& Rect) const
{
    const auto inside = [&](double X, double Y) {
        return Rect.Left <= X && X <= Rect.Right && Rect.Top <= Y && Y <= Rect.Bottom;
    };
    const kvld::TNoteBox box = GetRect();
    // Two opposite corners are enough because both boxes are parallel to the axes. Touching an
    // edge counts as inside.
    return inside(box.Left, box.Top) && inside(box.Right, box.Bottom);
}

// Hiding a note also deselects it; showing it again does not bring the selection back.
void TCaNote::SetVisible(bool Value)
{
    FVisible = Value;
    if (!Value)
        SetSelected(false);
}

void TCaNote::RotateAndOffset(double CX, double CY, double Angle, double DX, double DY)
{
    double s = 0, c = 0;
    GetSinCos(Angle, s, c);
    // As a point turns: about (CX, CY), then moved by (DX, DY).
    const auto turn = [&](double X, double Y) {
        return GPointF{CX + (X - CX) * c - (Y - CY) * s + DX, CY + (Y - CY) * c + (X - CX) * s + DY};
    };
    const kvld::TNoteBox box = GetRect();
    // Two corners are turned and the new box spans them, still parallel to the axes. A quarter
    // turn about the origin (s = 1, c = 0) takes the box 0, 0, 40, 20 to -20, 0, 0, 40, so width
    // and height trade places. Angles between quarter turns change the size.
    const GPointF a = turn(box.Left, box.Top), b = turn(box.Right, box.Bottom);
    SetRectFromCorners(a.X, a.Y, b.X, b.Y);
}

// As points mirror: about Y changes Y, about X changes X.
void TCaNote::MirrorAboutY(double V)
{
    const kvld::TNoteBox box = GetRect();
    // With V = 50, top 10 and bottom 30 become 90 and 70, and SetRectFromCorners puts them back in
    // order.
    SetRectFromCorners(box.Left, 2 * V - box.Top, box.Right, 2 * V - box.Bottom);
}

void TCaNote::MirrorAboutX(double V)
{
    const kvld::TNoteBox box = GetRect();
    SetRectFromCorners(2 * V - box.Left, box.Top, 2 * V - box.Right, box.Bottom);
}

bool TCaNote::HitTestBody(double X, double Y, double Scale)
{
    if (!FVisible)
        return false;
    const kvld::TNoteBox box = GetRect();
    double l = box.Left, t = box.Top, r = box.Right, b = box.Bottom;
    if (!ScalesWithZoom() && Scale > 1) {
        const double cx = (l + r) / 2, cy = (t + b) / 2;
        // A note that does not scale covers less of the drawing as the zoom grows, so its box
        // shrinks about the centre: at scale 2 the span 50 to 150 is hit from 75 to 125. This
        // agrees with the handle test in IsHandleHit.
        l = cx + (l - cx) / Scale;
        r = cx + (r - cx) / Scale;
        t = cy + (t - cy) / Scale;
        b = cy + (b - cy) / Scale;
    }
    return l <= X && X <= r && t <= Y && Y <= b;
}

bool TCaNote::HitTestVertex(double X, double Y, double Scale)
{
    // Cleared before any test, so after a miss, or on an unselected note, MovePointBy finds no
    // handle to move.
    FSelectedHandles = 0;
    if (!GetSelected())
        return false;
    // The first hit wins and sets a single bit. Where the handles of a small box overlap, a corner
    // therefore goes before the middle of a side.
    for (int number = 0; number < 8; ++number) {
        double px = 0, py = 0;
        GetHandlePosition(GetRect(), number, px, py);
        if (IsHandleHit(px, py, X, Y, Scale)) {
            FSelectedHandles = static_cast<std::uint8_t>(1u << number);
            return true;
        }
    }
    return false;
}

bool TCaNote::MoveBy(double DX, double DY)
{
    const kvld::TNoteBox box = GetRect();
    SetRect({box.Left + DX, box.Top + DY, box.Right + DX, box.Bottom + DY});
    // While this is set, PlaceBox takes the position from AutoPlace rather than from FLeft and
    // FTop, and the move would not hold.
    FAutoCenter = false;
    return true;
}

// The handle comes from FSelectedHandles, not from the first argument. Unless exactly one bit is
// set nothing moves, yet the answer is still true.
bool TCaNote::MovePointBy(int, double DX, double DY)
{
    if (GetSelectedHandleCount() != 1)
        return true;
    const int handle = std::countr_zero(FSelectedHandles);
    // These sides follow the tables in GetHandlePosition and must change together with them. A
    // corner moves two sides, a middle handle one.
    const bool left = handle == 0 || handle == 2 || handle == 4;
    const bool right = handle == 1 || handle == 3 || handle == 6;
    const bool top = handle == 0 || handle == 1 || handle == 5;
    const bool bottom = handle == 2 || handle == 3 || handle == 7;
    kvld::TNoteBox box = GetRect();
    box.Left += left ? DX : 0;
    box.Right += right ? DX : 0;
    box.Top += top ? DY : 0;
    box.Bottom += bottom ? DY : 0;
    double x = 0, y = 0;
    // Taken before the sides are swapped, so it is the place the dragged handle has reached.
    GetHandlePosition(box, handle, x, y);
    bool swapped = false;
    if (box.Left > box.Right) {
        std::swap(box.Left, box.Right);
        swapped = true;
    }
    if (box.Top > box.Bottom) {
        std::swap(box.Top, box.Bottom);
        swapped = true;
    }
    SetRect(box);
    // Once the box is turned over, another handle lies at that place. Dragging handle 4 of a box
    // from 0 to 100 by 120 gives 100 to 120 with the drag point on the right side, so handle 6 has
    // to take over for the next move. SetRect comes first because the hit test reads the new box.
    if (swapped)
        HitTestVertex(x, y, 1.0);
    FAutoCenter = false;
    // Otherwise the next layout would measure the text and replace the size just dragged.
    FAutoSize = false;
    return true;
}

// The note must lie wholly within Rect. True reports that it does, even when the call deselects
// it: bit 4 of Flags switches an already selected note off, and without that bit it stays
// selected.
bool TCaNote::SelectAt(unsigned Flags, const kvld::TNoteBox& Rect)
{
    if (!FVisible || !IsInsideRect(Rect))
        return false;
    if (!GetSelected())
        SetSelected(true);
    else if (Flags & 4u)
        SetSelected(false);
    return true;
}

// Answers the box in image pixels at zoom 1, while the fields and view data hold model units. W
// and H are the text area without margins. Extent and Lines are filled only for an automatically
// sized note.
kvld::TNoteBox TCaNote::PlaceBox(kvld::IShapeCanvas& Canvas, std::string_view Text, const kvld::TTextFont& Font,
                                 int& Lines, kvld::TTextExtent& Extent, double& W, double& H)
{
    ICaBluePrint* sheet = GetBluePrint();
    const double hs = GetHorizontalScale(), vs = GetVerticalScale();
    // The size at zoom 1, in image pixels.
    kvld::TNoteBox box;
    if (FAutoSize) {
        Extent = MeasureText(Canvas, Text, Font, Lines);
        // Five pixels of margin on each side: a text of 80 by 14 gives a box of 90 by 24.
        box = {0, 0, std::max(Extent.Width + 10.0, 10.0), std::max(Extent.Height + 10.0, 10.0)};
        W = Extent.Width;
        H = Extent.Height;
    } else {
        // Read from the fields and not through GetRect, whose laid-out box is a result of this
        // very method. The text area is kept at 10 or more, however small the stored box is.
        W = TruncInt((FRight - FLeft - 10) / hs);
        H = TruncInt((FBottom - FTop - 10) / vs);
        W = W <= 10 ? 10 : W;
        H = H <= 10 ? 10 : H;
        box = {0, 0, (FRight - FLeft) / hs, (FBottom - FTop) / vs};
    }
    if (FAutoCenter) {
        AutoPlace(box, W, H);
    } else {
        const double x = sheet ? sheet->ModelToImageX(FLeft) : FLeft;
        const double y = sheet ? sheet->ModelToImageY(FTop) : FTop;
        box = {box.Left + x, box.Top + y, box.Right + x, box.Bottom + y};
    }
    const kvld::TNoteBox placed = sheet ? kvld::TNoteBox{sheet->ImageToModelX(box.Left), sheet->ImageToModelY(box.Top),
                                                         sheet->ImageToModelX(box.Right), sheet->ImageToModelY(box.Bottom)}
                                        : box;
    // Drawing an unchanged note writes nothing; between the undo steps, where
    // its pages are read only, a moved one (a label centred on its moved
    // shape) is shown and hit where it is laid out, kept outside the pages.
    const auto same = [](float Stored, double Value) { return Stored == static_cast<float>(Value); };
    if (same(FLeft, placed.Left) && same(FTop, placed.Top) && same(FRight, placed.Right) &&
        same(FBottom, placed.Bottom))
        kvld::detail::EraseViewData(&FLeft);
    else if (kvld::WritesBetweenSteps(&FLeft))
        kvld::detail::StoreViewData(&FLeft, std::make_unique<TLaidOutBox>(placed));
    else
        SetRect(placed);
    return box;
}

// Runs the placement for its effect on the box alone, so that GetRect is up to date without
// painting.
void TCaNote::LayOut(kvld::IShapeCanvas& Canvas)
{
    std::string text;
    GetText(text);
    int lines = 1;
    kvld::TTextExtent extent;
    double w = 0, h = 0;
    PlaceBox(Canvas, text, {FFontName.str(), FFontSize, FFontColor}, lines, extent, w, h);
}

void TCaNote::Draw(kvld::IShapeCanvas& Canvas, bool WithoutHandles, const kvld::TViewTransform& View)
{
    if (!IsDrawable())
        return;
    std::string text;
    GetText(text);
    kvld::TTextFont font{FFontName.str(), FFontSize, FFontColor};
    int lines = 1;
    kvld::TTextExtent extent;
    double w = 0, h = 0;
    const kvld::TNoteBox box = PlaceBox(Canvas, text, font, lines, extent, w, h);
    // The hit tests switch above 1 and this at 1, which makes no difference: at scale 1 their
    // conversions change nothing.
    const double s = View.Scale;    const bool fixedSize = !ScalesWithZoom() && s >= 1;
    kvld::TRect rect;
    if (fixedSize) {
        // Only the centre is zoomed. A box from 0 to 90 with text width 80 has its centre at 90 at
        // scale 2 and is painted from 45 to 135, still 90 wide.
        const double cx = s * (box.Left + box.Right) / 2, cy = s * (box.Top + box.Bottom) / 2;
        rect.Left = TruncInt(cx - w / 2 - 5);
        rect.Top = TruncInt(cy - h / 2 - 5);
        rect.Right = rect.Left + static_cast<int>(w) + 10;
        rect.Bottom = rect.Top + static_cast<int>(h) + 10;
    } else {
        rect = {TruncInt(s * box.Left), TruncInt(s * box.Top), TruncInt(s * box.Right), TruncInt(s * box.Bottom)};
        font.Size = std::max(1, TruncInt(s * FFontSize));
        // The whole-number font size may come out too wide for the zoomed box, so it is reduced
        // further. Extent covers all lines, hence the division to get one line's height; it is
        // measured only under FAutoSize, which this condition guards.
        if (FAutoSize)
            FitFontToBox(Canvas, text, font, TruncInt(s * extent.Width), TruncInt(s * extent.Height / lines));
    }
    const int dx = TruncInt(s * View.OriginX - View.OffsetX), dy = TruncInt(s * View.OriginY - View.OffsetY);
    rect = {rect.Left + dx, rect.Top + dy, rect.Right + dx, rect.Bottom + dy};
    // The transparency value serves as alpha for fill and border; the text below is drawn in its
    // font colour without it.
    Canvas.FillRect(rect, WithAlpha(FColor, FTransparency));
    Canvas.FrameRect(rect, WithAlpha(FBorderColor, FTransparency));
    if (GetSelected() && !WithoutHandles && ShowsHandles()) {
        // Handles are set on the painted rectangle rather than on the model box, so they sit on
        // its edges at any zoom.
        const kvld::TNoteBox screen{double(rect.Left), double(rect.Top), double(rect.Right), double(rect.Bottom)};
        for (int number = 0; number < 8; ++number) {
            double x = 0, y = 0;
            GetHandlePosition(screen, number, x, y);
            DrawHandle(Canvas, x, y, (FSelectedHandles >> number & 1) ? 0xFF7F7F7F : 0xFFFFFFFF);
        }
    }
    kvld::TRect textRect = rect;
    if (fixedSize)
        textRect = {rect.Left + 5, rect.Top + 5, rect.Right - 5, rect.Bottom - 5};
    else
        textRect.Left += TruncInt(5 * s);
    Canvas.DrawTextInRect(textRect, text, font, FAlignment);
}

template <class T> TObject* TCaNote::MakeCopyFor(TObject* TargetProject, TObject* Context)
{
    // A copy already registered for the target project is answered again, so repeated requests do
    // not make a second one.
    if (TObject* copy = FindCopyIn(TargetProject))
        return copy;
    if (!dynamic_cast<ICaCopyPaste*>(GetOwner()))
        return nullptr;
    auto* list = dynamic_cast<IList*>(Context);
    if (!list)
        return kvld::CopyThroughOwner<T>(*this, TargetProject, Context);
    std::unique_ptr<T> made = kvld::MakeObject<T>();
    made->SetOwner(Context);
    list->Add(made.get());
    // Released only after the list has taken the pointer; if Add throws, the unique_ptr still
    // frees the object.
    T* copy = made.release();
    copy->Assign(this);
    RegisterCopyIn(TargetProject, copy);
    return copy;
}

TObject* TCaNote::CreateCopyFor(TObject* TargetProject, TObject* Context, TObject*)
{
    return MakeCopyFor<TCaNote>(TargetProject, Context);
}

// Writes the stored box, not one kept as view data. The attribute names must match those in
// ReadAttributes, which reads nearly all of them as required.
int TCaNote::SaveToStream(kvld::TStream* Stream)
{
    std::string head = "<Note";
    AppendAttr(head, "CS", ClassInfo().FName);
    AppendAttr(head, "ID", GetID());
    AppendAttr(head, "AS", Bool(FAutoSize));
    AppendAttr(head, "BC", kvld::IntToStr(FBorderColor));
    AppendAttr(head, "LCL", XmlFloatToStr(FLeft));
    AppendAttr(head, "LCT", XmlFloatToStr(FTop));
    AppendAttr(head, "LCR", XmlFloatToStr(FRight));
    AppendAttr(head, "LCB", XmlFloatToStr(FBottom));
    AppendAttr(head, "AC", Bool(FAutoCenter));
    AppendAttr(head, "CR", kvld::IntToStr(FColor));
    AppendAttr(head, "TT", FTT.view());
    AppendAttr(head, "FN", FFontName.view());
    AppendAttr(head, "VS", Bool(FVisible));
    AppendAttr(head, "AM", kvld::IntToStr(FAlignment));
    AppendAttr(head, "TH", kvld::IntToStr(FFontSize));
    AppendAttr(head, "TX", FText.view());
    AppendAttr(head, "CMTX", FCommaText.view());
    AppendAttr(head, "FC", kvld::IntToStr(FFontColor));
    AppendAttr(head, "SO", kvld::IntToStr(FSO));
    AppendAttr(head, "TP", kvld::IntToStr(FTransparency));
    AppendAttr(head, "SEL", Bool(TCaBaseItem::GetSelected()));
    WriteText(Stream, head + "></Note>");
    return 0;
}

void TCaNote::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    std::string value;
    std::uint32_t id = 0;
    // An ID that is missing or not an unsigned 32-bit number is replaced by a new one. Either way
    // the ID is settled before RegisterIDPath runs.
    if (Attributes.TryGetValue("ID", value) && kvld::TryStrToUInt32(value, id))
        SetID(value);
    else
        NewID();
    RegisterIDPath();
    FAutoSize = RequiredBool(Attributes, "AS");
    FBorderColor = RequiredColor(Attributes, "BC");
    FLeft = static_cast<float>(kvld::RequiredFloatAttr(Attributes, "LCL"));
    FTop = static_cast<float>(kvld::RequiredFloatAttr(Attributes, "LCT"));
    FRight = static_cast<float>(kvld::RequiredFloatAttr(Attributes, "LCR"));
    FBottom = static_cast<float>(kvld::RequiredFloatAttr(Attributes, "LCB"));
    FAutoCenter = RequiredBool(Attributes, "AC");
    FColor = RequiredColor(Attributes, "CR");
    FTT = Cut(Attributes.GetValueFromName("TT"));
    FFontName = Cut(Attributes.GetValueFromName("FN"));
    FVisible = RequiredBool(Attributes, "VS");
    FAlignment = static_cast<std::uint8_t>(kvld::RequiredIntAttr(Attributes, "AM"));
    FFontSize = kvld::RequiredIntAttr(Attributes, "TH");
    const std::string text = Attributes.GetValueFromName("TX");
    // An older document keeps its note text in TX alone.
    SetCommaText(Attributes.TryGetValue("CMTX", value) ? std::string_view(value) : std::string_view(text));
    // The shown text is made again from the comma text, not read.
    FFontColor = kvld::RequiredIntAttr(Attributes, "FC");
    FSO = kvld::RequiredIntAttr(Attributes, "SO");
    FTransparency = static_cast<std::uint8_t>(kvld::RequiredIntAttr(Attributes, "TP"));
    SetSelected(RequiredBool(Attributes, "SEL"));
    // Last, because the handles are placed from the box read above.
    RebuildHandles();
}

// The template's body is visible in this source file alone, so the label's version has to be
// instantiated here for other sources to link to it; the note's own arises from its use in
// CreateCopyFor.
template TObject* TCaNote::MakeCopyFor<TCaLabel>(TObject* TargetProject, TObject* Context);
