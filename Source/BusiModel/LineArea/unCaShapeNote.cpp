/*
 * Keeps, hits, resizes and draws a note box with eight grips. The rectangle is stored in sheet
 * coordinates in the note data, while hit tests and moves work in model coordinates; GetNoteRect
 * and ToSheet convert between the two. Each change goes through SetNoteRect, which rebuilds the
 * grip vertices from the stored rectangle. A resize depends on HitTestVertex having selected one
 * grip beforehand, because MovePointBy reads the grip from the note data. Text, font and colours
 * come from the note data, or from the draw settings when there is none.
 */
#include "BusiModel/LineArea/unCaShapeNote.h"

#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Geometry/unCaRecordPoint.h"
#include "BusiModel/LineArea/unCaNoteShapeData.h"
#include "BusiModel/Shapes/kvldShapeDrawSettings.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaDigitizerShapeData.h"
#include "Library/Text/kvldUtf8.h"
#include "Platform/Graphics/kvldCanvas32.h"
#include "Platform/Graphics/unCaBufferDraw.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

KVLD_DEFINE_CLASS(TCaShapeNote, TCaDigitizerShapeGraphic, nullptr, {})

namespace {

// Grips 0 to 3 are the corners and 4 to 7 the middles of the sides, left, top, right and bottom.
// MovePointBy and GetGripPoint both rely on this numbering.
constexpr int kGripCount = 8;
// The caption and the text are each cut to this many characters when drawn.
constexpr std::ptrdiff_t kMaxDrawnChars = 1000;

// One bit per grip, so eight grips fill the byte exactly; grip 3 has the value 8.
std::uint8_t GripBit(int Grip) { return static_cast<std::uint8_t>(1u << Grip); }

// The one selected grip; -1 when none or more than one is selected.
int SingleSelectedGrip(std::uint8_t Grips)
{
    // Clearing the lowest set bit leaves 0 only if one bit was set: 32 & 31 is 0 and yields grip
    // 5, while 48 & 47 is 32 and yields -1.
    if (Grips == 0 || (Grips & (Grips - 1)) != 0)
        return -1;
    return std::countr_zero(static_cast<unsigned>(Grips));
}

} // namespace

TCaShapeNote::TCaShapeNote(TCaShapeData* Data) : TCaDigitizerShapeGraphic(Data)
{
    // Note data already present is kept; any other extend data is replaced, so that GetNoteData
    // finds its kind afterwards.
    if (auto* data = dynamic_cast<TCaDigitizerShapeData*>(Data))
        if (!dynamic_cast<TCaNoteShapeData*>(data->GetExtendShapeData()))
            data->SetExtendShapeData(TCaShapeNote::CreateExtendData());
}

std::unique_ptr<TCaExtendShapeData> TCaShapeNote::CreateExtendData() { return kvld::MakeObject<TCaNoteShapeData>(); }

std::string TCaShapeNote::GetPromptText() { return "左键继续/右键停止便签[" + GetDigitizerName() + "]"; }

// Null when the shape data or its extend data is of another kind. The getters below then answer
// from the draw settings, and SetNoteRect stores nothing.
TCaNoteShapeData* TCaShapeNote::GetNoteData()
{
    auto* data = dynamic_cast<TCaDigitizerShapeData*>(GetData());
    return data ? dynamic_cast<TCaNoteShapeData*>(data->GetExtendShapeData()) : nullptr;
}

std::string TCaShapeNote::GetNoteText()
{
    TCaNoteShapeData* note = GetNoteData();
    // The default text is kept as comma text in the settings and has to be split into lines; the
    // note's own text is used as it is.
    return note ? note->GetText() : TCaNoteShapeData::CommaTextToLines(kvld::ShapeDrawSettings().NoteSetting.CommaText);
}

std::int32_t TCaShapeNote::GetTextHeight()
{
    TCaNoteShapeData* note = GetNoteData();
    return note ? note->GetTextHeight() : kvld::ShapeDrawSettings().NoteSetting.FontSize;
}

std::string TCaShapeNote::GetFontName()
{
    TCaNoteShapeData* note = GetNoteData();
    return note ? note->GetFontName() : kvld::ShapeDrawSettings().NoteSetting.FontName;
}

kvld::TColor TCaShapeNote::GetFontColor()
{
    TCaNoteShapeData* note = GetNoteData();
    return note ? note->GetFontColor() : kvld::ShapeDrawSettings().NoteSetting.FontColor;
}

kvld::TColor TCaShapeNote::GetBorderColor()
{
    TCaNoteShapeData* note = GetNoteData();
    return note ? note->GetBorderColor() : kvld::ShapeDrawSettings().NoteSetting.Color;
}

std::uint8_t TCaShapeNote::GetOpacity()
{
    TCaNoteShapeData* note = GetNoteData();
    return note ? note->GetOpacity() : kvld::ShapeDrawSettings().NoteSetting.Opacity();
}

std::uint8_t TCaShapeNote::GetAlignment()
{
    TCaNoteShapeData* note = GetNoteData();
    return note ? note->GetAlignment() : kvld::ShapeDrawSettings().NoteSetting.Alignment;
}

// Empty unless the owner is a digitizer shape whose component supplies a caption; Draw then omits
// the caption line.
std::string TCaShapeNote::GetCompCaption()
{
    auto* shape = dynamic_cast<TCaDigitizerShape*>(GetOwner());
    auto* source = shape ? dynamic_cast<ICaNoteCaptionSource*>(shape->GetPrjComponent()) : nullptr;
    return source ? source->GetNoteCaption() : std::string();
}

// ---- Rectangle and grips ----------------------------------------------------------

TNoteRect TCaShapeNote::GetNoteRect()
{
    TCaNoteShapeData* note = GetNoteData();
    if (!note)
        return {};
    // The stored rectangle is in sheet coordinates and is converted to model coordinates here.
    // Without a sheet both systems are taken as the same, as ToSheet does on the way back.
    ICaBluePrint* sheet = GetBluePrint();
    const auto modelX = [&](double X) { return sheet ? sheet->ImageToModelX(X) : X; };
    const auto modelY = [&](double Y) { return sheet ? sheet->ImageToModelY(Y) : Y; };
    return {modelX(note->GetRectLeft()), modelY(note->GetRectTop()), modelX(note->GetRectRight()),
            modelY(note->GetRectBottom())};
}

TNoteRect TCaShapeNote::ToSheet(const TNoteRect& Model)
{
    ICaBluePrint* sheet = GetBluePrint();
    if (!sheet)
        return Model;
    const GPointF a = sheet->ModelToImage({Model.X1, Model.Y1});
    const GPointF b = sheet->ModelToImage({Model.X2, Model.Y2});
    return {a.X, a.Y, b.X, b.Y};
}

// Expects sheet coordinates, so callers holding a model rectangle pass it through ToSheet first.
// The values are stored as float.
void TCaShapeNote::SetNoteRect(const TNoteRect& SheetRect)
{
    if (TCaNoteShapeData* note = GetNoteData())
        note->SetRect(static_cast<float>(SheetRect.X1), static_cast<float>(SheetRect.Y1),
                      static_cast<float>(SheetRect.X2), static_cast<float>(SheetRect.Y2));
    // The grip vertices are copies of positions on the rectangle and would stay at the old place
    // without this.
    RebuildGrips();
}

// Factor on the note's size on screen. Normally 1, so the note keeps its size at any zoom; with
// the setting on it shrinks with the view below scale 1 but does not grow above it.
double TCaShapeNote::GetDisplayFactor(double Scale)
{
    return kvld::ShapeDrawSettings().ScaleNotesWithView && Scale <= 1 ? Scale : 1;
}

// Looks the grip up in a three by three grid of left, middle, right and top, middle, bottom: grip
// 6 is column 2, row 1, the middle of the right side. An invalid number returns false and leaves X
// and Y unchanged.
bool TCaShapeNote::GetGripPoint(const TNoteRect& Rect, int Grip, double& X, double& Y)
{
    const double xm = (Rect.X1 + Rect.X2) / 2;
    const double ym = (Rect.Y1 + Rect.Y2) / 2;
    static constexpr int kColumn[kGripCount] = {0, 2, 0, 2, 0, 1, 2, 1};
    static constexpr int kRow[kGripCount] = {0, 0, 2, 2, 1, 0, 1, 2};
    if (Grip < 0 || Grip >= kGripCount)
        return false;
    const double xs[3] = {Rect.X1, xm, Rect.X2};
    const double ys[3] = {Rect.Y1, ym, Rect.Y2};
    X = xs[kColumn[Grip]];
    Y = ys[kRow[Grip]];
    return true;
}

// The rectangle as it appears on screen, expressed in model units around the stored centre. Width
// 100 at scale 0.5 covers 200 units with factor 1, and 100 units when the note shrinks with the
// view. Scale must not be 0.
TNoteRect TCaShapeNote::GetDisplayRect(double Scale)
{
    const TNoteRect r = GetNoteRect();
    const double k = GetDisplayFactor(Scale);
    const double cx = (r.X1 + r.X2) / 2;
    const double cy = (r.Y1 + r.Y2) / 2;
    const double hw = (r.X2 - r.X1) * k / (2 * Scale);
    const double hh = (r.Y2 - r.Y1) * k / (2 * Scale);
    TNoteRect shown{cx - hw, cy - hh, cx + hw, cy + hh};
    // During drawing the box stretches to include the cursor.
    if (const TCaRecordPoint* cursor = GetRecordPoint(); cursor && IsDrawing()) {
        shown.X1 = std::min(shown.X1, cursor->GetX());
        shown.Y1 = std::min(shown.Y1, cursor->GetY());
        shown.X2 = std::max(shown.X2, cursor->GetX());
        shown.Y2 = std::max(shown.Y2, cursor->GetY());
    }
    return shown;
}

void TCaShapeNote::RebuildGrips()
{
    TCaPointList* points = GetPointList();
    if (!points)
        return;
    // Starting from an empty list makes each vertex's index equal its grip number, which
    // HitTestVertex relies on when it fetches a vertex by grip.
    points->Clear();
    const TNoteRect rect = GetNoteRect();
    TCaNoteShapeData* note = GetNoteData();
    // Selection lives in the note data and is copied to the new vertices, so it survives the
    // rebuild.
    const std::uint8_t selected = note ? note->GetSelectedGrips() : 0;
    for (int grip = 0; grip < kGripCount; ++grip) {
        double x = 0;
        double y = 0;
        GetGripPoint(rect, grip, x, y);
        const int index = points->AddXY(&TCaDigitizerPoint::StaticClassInfo(), x, y);
        if (TCaPoint* point = points->GetPoint(index))
            point->SetSelected((selected & GripBit(grip)) != 0);
    }
}

bool TCaShapeNote::IsGripHit(double GripX, double GripY, double Scale, double X, double Y)
{
    // The node size is in screen pixels: size 4 at scale 0.5 reaches 8 model units each way.
    const double g = kvld::ShapeDrawSettings().NodeSize / Scale;
    return std::fabs(GripX - X) <= g && std::fabs(GripY - Y) <= g;
}

// Accepts 10 screen pixels beyond each side. For width 100, factor 1 and scale 2 the reach is 120
// / 4 = 30 units from the centre, 25 for the box and 5 for the margin.
bool TCaShapeNote::HitTestBody(double X, double Y, double Scale)
{
    const TNoteRect r = GetNoteRect();
    const double k = GetDisplayFactor(Scale);
    const double cx = (r.X1 + r.X2) / 2;
    const double cy = (r.Y1 + r.Y2) / 2;
    return std::fabs(X - cx) <= ((r.X2 - r.X1) * k + 20) / (2 * Scale) &&
           std::fabs(Y - cy) <= ((r.Y2 - r.Y1) * k + 20) / (2 * Scale);
}

// Returns 1 on a grip, 2 on the body and 0 elsewhere. Unlike HitTestVertex it changes no
// selection, so it can be called for a mere query.
int TCaShapeNote::HitTest(double X, double Y, double Scale)
{
    if (GetSelected() && !GetLockedPoint()) {
        const TNoteRect shown = GetDisplayRect(Scale);
        for (int grip = 0; grip < kGripCount; ++grip) {
            double gx = 0;
            double gy = 0;
            GetGripPoint(shown, grip, gx, gy);
            if (IsGripHit(gx, gy, Scale, X, Y))
                return 1;
        }
    }
    return HitTestBody(X, Y, Scale) ? 2 : 0;
}

std::uint8_t TCaShapeNote::HitTestVertex(double X, double Y, double Scale)
{
    TCaNoteShapeData* note = GetNoteData();
    // The old grip selection is dropped even if nothing is hit, which makes a following
    // MovePointBy return false.
    if (note)
        note->SetSelectedGrips(0);
    int kind = 0;
    if (note && GetSelected() && !GetLockedPoint()) {
        const TNoteRect shown = GetDisplayRect(Scale);
        // Stops at the first grip hit. Where grips overlap on a small note, the lower number wins,
        // so corners come before side middles.
        for (int grip = 0; grip < kGripCount && kind == 0; ++grip) {
            double gx = 0;
            double gy = 0;
            GetGripPoint(shown, grip, gx, gy);
            if (!IsGripHit(gx, gy, Scale, X, Y))
                continue;
            // Has to precede RebuildGrips, which reads this bit to mark the new vertices.
            note->SetSelectedGrips(GripBit(grip));
            // The grip vertices start unselected, so that the point search
            // selects the grip's vertex rather than toggling it off.
            RebuildGrips();
            TCaPoint* point = GetPointList() ? GetPointList()->GetPoint(grip) : nullptr;
            if (point)
                point->SetSelected(false);
            // Searches at the grip's own position, not at the pointer. If no vertex is found there
            // the hit is reported as 2, though the grip bit stays set.
            kind = GetPointList()->SelectPointAt(static_cast<float>(gx), static_cast<float>(gy),
                                                 static_cast<float>(Scale))
                       ? 1
                       : 2;
        }
    }
    if (kind == 0)
        kind = HitTestBody(X, Y, Scale) ? 2 : 0;
    SetHitKind(static_cast<std::uint8_t>(kind));
    return GetHitKind();
}

void TCaShapeNote::GetBoundsF(float& MinX, float& MinY, float& MaxX, float& MaxY)
{
    MinX = MinY = MaxX = MaxY = 0;
    const TCaPointList* points = GetPointList();
    if (points && points->GetCount() > 0)
        points->GetBoundsF(MinX, MinY, MaxX, MaxY);
    // While drawing, the cursor belongs to the bounds too, so the stretched box is covered.
    if (const TCaRecordPoint* cursor = GetRecordPoint(); cursor && IsDrawing()) {
        MinX = std::min(MinX, static_cast<float>(cursor->GetX()));
        MinY = std::min(MinY, static_cast<float>(cursor->GetY()));
        MaxX = std::max(MaxX, static_cast<float>(cursor->GetX()));
        MaxY = std::max(MaxY, static_cast<float>(cursor->GetY()));
    }
}

// ---- Moving and resizing -------------------------------------------------------------

bool TCaShapeNote::MoveBy(double DX, double DY)
{
    // The shift is in model units and is added before the conversion back to sheet coordinates.
    TNoteRect r = GetNoteRect();
    r = {r.X1 + DX, r.Y1 + DY, r.X2 + DX, r.Y2 + DY};
    SetNoteRect(ToSheet(r));
    return true;
}

// Resizes by the one selected grip; the point index passed in is ignored. With no grip or several
// selected, nothing changes and the result is false.
bool TCaShapeNote::MovePointBy(int, double DX, double DY, double Scale)
{
    TCaNoteShapeData* note = GetNoteData();
    const int grip = note ? SingleSelectedGrip(note->GetSelectedGrips()) : -1;
    if (grip < 0)
        return false;
    // Converts the pointer's shift into a change of the stored rectangle, reversing the k / Scale
    // that GetDisplayRect applies. A shift of 10 at scale 0.5 with factor 1 changes the stored
    // side by 5, which shows as 10 again.
    double p = DX * Scale;
    double q = DY * Scale;
    if (const double k = GetDisplayFactor(Scale); k > 0) {
        p /= k;
        q /= k;
    }
    TNoteRect r = GetNoteRect();
    switch (grip) {
    case 0: r.X1 += p; r.Y1 += q; break;
    case 1: r.X2 += p; r.Y1 += q; break;
    case 2: r.X1 += p; r.Y2 += q; break;
    case 3: r.X2 += p; r.Y2 += q; break;
    case 4: r.X1 += p; break;
    case 6: r.X2 += p; break;
    case 5: r.Y1 += q; break;
    default: r.Y2 += q; break;
    }
    // The box is shown around its centre, so the centre must move by half the pointer's shift if
    // the opposite side is to stand still. Moving one side by p has moved it p / 2; this adds the
    // rest. For DX 10 and p 5 that is 2.5 + 2.5 = 5. Grips 5 and 7 do not move horizontally and
    // are left out.
    if (grip != 5 && grip != 7) {
        r.X1 += (DX - p) / 2;
        r.X2 += (DX - p) / 2;
    }
    if (grip != 4 && grip != 6) {
        r.Y1 += (DY - q) / 2;
        r.Y2 += (DY - q) / 2;
    }
    // Taken before the exchange below, because afterwards the same number belongs to another
    // corner.
    double gx = 0;
    double gy = 0;
    GetGripPoint(r, grip, gx, gy);
    bool exchanged = false;
    // Dragging a side past its opposite turns the rectangle over. From X 0 to 10, moving the right
    // side by -15 gives 0 to -5, stored as -5 to 0, and the dragged side is now the left one.
    if (r.X1 > r.X2) {
        std::swap(r.X1, r.X2);
        exchanged = true;
    }
    if (r.Y1 > r.Y2) {
        std::swap(r.Y1, r.Y2);
        exchanged = true;
    }
    SetNoteRect(ToSheet(r));
    // The grip under the pointer becomes the selected one again, found on the
    // stored (exchanged) rectangle.
    if (exchanged)
        HitTestVertex(gx, gy, 1);
    return true;
}

// ---- Drawing ----------------------------------------------------------------------------

void TCaShapeNote::Draw(kvld::TBitmap32& Bitmap, bool NoSelection, const kvld::TViewTransform& View)
{
    if (!IsNoteVisible())
        return;
    const std::string caption = std::string(kvld::Utf8Copy(GetCompCaption(), 1, kMaxDrawnChars));
    const std::string note = std::string(kvld::Utf8Copy(GetNoteText(), 1, kMaxDrawnChars));
    // The caption takes a line of its own above the text, and no blank line is left when it is
    // empty.
    const std::string text = caption.empty() ? note : caption + "\r\n" + note;
    kvld::TTextFont font{GetFontName(), GetTextHeight(), GetFontColor()};
    const TNoteRect model = GetNoteRect();
    // A rectangle without width or height is not drawn at all, not even at the minimum size below.
    if (std::fabs(model.X2 - model.X1) <= 1e-10 || std::fabs(model.Y2 - model.Y1) <= 1e-10)
        return;
    const double h = View.Scale;
    const double k = GetDisplayFactor(h);
    const TNoteRect r = ToSheet(model);
    const auto atLeast10 = [](double V) { return V <= 10 ? 10.0 : V; };
    // Screen size of the box, at least 10 pixels each way so that a tiny note stays visible.
    const double w = atLeast10(std::round((r.X2 - r.X1) * k));
    const double hh = atLeast10(std::round((r.Y2 - r.Y1) * k));
    double left = 0, top = 0, right = 0, bottom = 0;
    int inset = 5;
    // Output without selection marks at a reduced scale shrinks everything, font and inset
    // included. Otherwise the box keeps its screen size around the scaled centre. For X 100 to 300
    // at scale 0.5 and factor 1, the first way gives 50 to 150 and the second 0 to 200.
    if (NoSelection && h < 1) {
        font.Size = std::max(1, static_cast<int>(std::lround(font.Size * h)));
        left = std::round(h * r.X1);
        top = std::round(h * r.Y1);
        right = std::round(h * r.X2);
        bottom = std::round(h * r.Y2);
        inset = static_cast<int>(std::lround(5 * h));
    } else {
        left = std::round(h * (r.X1 + r.X2) / 2 - w / 2);
        top = std::round(h * (r.Y1 + r.Y2) / 2 - hh / 2);
        right = left + w;
        bottom = top + hh;
    }
    // Moves the box from scaled sheet coordinates to bitmap coordinates; it applies to both ways
    // above.
    const double dx = View.OriginX * View.Scale - View.OffsetX;
    const double dy = View.OriginY * View.Scale - View.OffsetY;
    left += dx, right += dx, top += dy, bottom += dy;

    // Opacity goes into the top byte and replaces whatever alpha the colours had; 128 becomes
    // 0x80000000. Fill and border therefore share one opacity.
    const kvld::TColor32 alpha = static_cast<kvld::TColor32>(GetOpacity()) << 24;
    const kvld::TColor32 fill = (GetColor() & 0xFFFFFFu) | alpha;
    const kvld::TColor32 border = (kvld::Color32(GetBorderColor()) & 0xFFFFFFu) | alpha;
    TCaBufferDraw buffer;
    const auto box = [&](double L, double T, double R, double B) {
        const kvld::TGPointF corners[4] = {{L, T}, {R, T}, {R, B}, {L, B}};
        buffer.DrawPolygon(Bitmap, corners, 4, fill, fill);
    };
    const auto line = [&](double X1, double Y1, double X2, double Y2) {
        buffer.DrawLine(Bitmap, border, X1, Y1, X2, Y2, border, 0);
    };
    // The fill comes first so that the border lines lie over it. The top side gets no solid line
    // here, as the dashed one further down separates the body from the title strip.
    box(left, top, right, bottom);
    line(left, top, left, bottom);
    line(right, top, right, bottom);
    line(left, bottom, right, bottom);
    // The strip is 20 pixels high and lies above the note rectangle, outside the area the grips
    // and the text use.
    box(left, top - 20, right, top);
    line(left, top - 20, left, top);
    line(right, top - 20, right, top);
    line(left, top - 20, right, top - 20);
    buffer.DrawDashedLine(Bitmap, 0, 0xFF000000u, left, top, right, top);
    // Three rings, each centred in a third of the strip. A width of 90 gives thirds of 30, a
    // diameter of 15 and centres at 15, 45 and 75. When a third is 5 pixels or less the diameter
    // is not positive and the rings are omitted.
    const double third = std::round((right - left) / 3);
    if (const double d = std::min(third, 20.0) - 5; d > 0)
        for (int i = 0; i < 3; ++i) {
            std::vector<kvld::TGPointF> ring;
            const double cx = left + third / 2 + i * third;
            // A point every 10 degrees, so each ring is a polygon of 36 corners.
            for (int a = 0; a < 360; a += 10)
                ring.push_back({cx + d / 2 * std::cos(a * std::numbers::pi / 180),
                                top - 10 + d / 2 * std::sin(a * std::numbers::pi / 180)});
            buffer.DrawPolygonOutline(Bitmap, ring.data(), static_cast<int>(ring.size()), 0xFF000000u);
        }
    if (GetSelected() && !NoSelection) {
        TCaNoteShapeData* data = GetNoteData();
        const std::uint8_t selected = data ? data->GetSelectedGrips() : 0;
        // Half the side of a grip square in pixels, the same reach IsGripHit uses, so the square
        // drawn is the area that reacts.
        const double g = kvld::ShapeDrawSettings().NodeSize;
        for (int grip = 0; grip < kGripCount; ++grip) {
            double gx = 0;
            double gy = 0;
            GetGripPoint({left, top, right, bottom}, grip, gx, gy);
            const kvld::TColor32 color = (selected & GripBit(grip)) ? 0xFF7F7F7Fu : 0xFFFFFFFFu;
            const kvld::TGPointF square[4] = {{gx - g, gy - g}, {gx + g, gy - g}, {gx + g, gy + g}, {gx - g, gy + g}};
            buffer.DrawPolygon(Bitmap, square, 4, 0xFF000000u, color);
        }
    }
    // The inset keeps the text off the border. The text is drawn last and so lies over the fill
    // and any grips.
    const kvld::TRect textBox{static_cast<int>(left) + inset, static_cast<int>(top) + inset,
                              static_cast<int>(right) - inset, static_cast<int>(bottom) - inset};
    kvld::DrawTextInRect(Bitmap, textBox, text, font);
}
