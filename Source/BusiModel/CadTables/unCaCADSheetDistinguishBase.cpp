/*
 * Turns the lines and texts inside a picked box of a drawing into a table of cell texts.
 * Distinguish runs three steps that pass data on through members: collecting segments, their end
 * points and texts, then moving each text below its ruling line, then building the grid and
 * filling the cells. The box must be set beforehand, since it decides what is collected. The sheet
 * is replaced only when a usable grid was found.
 */
#include "BusiModel/CadTables/unCaCADSheetDistinguishBase.h"

#include "BusiModel/Cad/kvldCadDocument.h"

#include <algorithm>
#include <cmath>

KVLD_DEFINE_CLASS(TCaCADSheetDistinguishBase, TCaCADDistinguishBase, nullptr, {})

namespace {

using kvld::cad::TCadEntity;
using kvld::cad::TCadEntityKind;
using kvld::cad::TCadRecord;

// Grid lines closer than this are one line.
constexpr double kLineMerge = 0.1;
// Band and column bounds compare with this tolerance.
constexpr double kBoundTol = 1e-9;
// A text sits this far below the ruling line above it.
constexpr double kTextBelowLine = 10;
// Start value of the nearest-line search, and so its limit: a line this far away or farther is not
// used.
constexpr double kNoLineDistance = 5000;

double Coord(const TCaSimplePoint& P, bool ByX) { return ByX ? P.X : P.Y; }

double Length(const kvld::TCadSheetSegment& S) { return std::hypot(S.X2 - S.X1, S.Y2 - S.Y1); }

// The distance of a point to the infinite straight line through the segment.
double LineDistance(const kvld::TCadSheetSegment& S, double X, double Y)
{
    const double len = Length(S);
    // A segment without length has no direction and would divide by zero below, so the distance to
    // its point is used.
    if (len == 0)
        return std::hypot(X - S.X1, Y - S.Y1);
    // The cross product divided by the length: for a line from (0,0) to (10,0) and the point (3,4)
    // this is |10*4 - 0*3| / 10 = 4.
    return std::fabs((S.X2 - S.X1) * (Y - S.Y1) - (S.Y2 - S.Y1) * (X - S.X1)) / len;
}

bool IsShown(const kvld::cad::TCadDocument& Drawing, const TCadEntity& Entity)
{
    if (!Entity.Visible)
        return false;
    // An entity whose layer index is outside the layer table counts as shown.
    if (Entity.Layer < 0 || Entity.Layer >= static_cast<int>(Drawing.Layers.size()))
        return true;
    const auto& layer = Drawing.Layers[static_cast<std::size_t>(Entity.Layer)];
    return layer.Visible && !layer.Frozen;
}

bool IsTextEntity(const TCadEntity& E)
{
    return E.Kind == TCadEntityKind::Text && (E.Record == TCadRecord::Plain || E.Record == TCadRecord::MText);
}

// NUL becomes a blank; blanks and control characters go at both ends.
std::string CellText(std::string Text)
{
    std::replace(Text.begin(), Text.end(), '\0', ' ');
    // The cast keeps bytes from 0x80 up, as in UTF-8 Chinese text, from turning negative where
    // char is signed and being trimmed as blanks.
    auto blank = [](char C) { return static_cast<unsigned char>(C) <= ' '; };
    const auto first = std::find_if_not(Text.begin(), Text.end(), blank);
    const auto last = std::find_if_not(Text.rbegin(), Text.rend(), blank).base();
    // In a text of blanks only the two searches pass each other, so first < last fails and an
    // empty string results.
    return first < last ? std::string(first, last) : std::string();
}

} // namespace

TCaCADSheetDistinguishBase::TCaCADSheetDistinguishBase(TObject* Command) : TCaCADDistinguishBase(Command) {}

std::optional<kvld::cad::TCadEntityHandle> TCaCADSheetDistinguishBase::PickSample(double, double)
{
    return std::nullopt;
}

void TCaCADSheetDistinguishBase::GetTextInRect(const kvld::TCadRect&, std::string& Text) { Text.clear(); }

void TCaCADSheetDistinguishBase::Reset()
{
    // FSegments and FTexts are not touched here; CollectEntities and BuildTexts empty them at the
    // start of each run.
    FBoxMin = {};
    FBoxMax = {};
    FLineTolerance = 10;
    FTextEntities.clear();
    FEndPoints.clear();
    FColumnLines.clear();
    FRowLines.clear();
    FRowBands.clear();
}

void TCaCADSheetDistinguishBase::Distinguish(TCaCADSheetData* Sheet)
{
    if (!Sheet)
        return;
    CollectEntities();
    BuildTexts();
    BuildSheet(*Sheet);
}

bool TCaCADSheetDistinguishBase::IsInsideBox(double X, double Y) const
{
    // The bounds are strict, so a point on the edge is outside, and FBoxMin must be the smaller
    // corner on both axes.
    return FBoxMin.X < X && X < FBoxMax.X && FBoxMin.Y < Y && Y < FBoxMax.Y;
}

bool TCaCADSheetDistinguishBase::IsTableLine(const kvld::TCadSheetSegment& Segment) const
{
    // One end inside the box is enough. A line that crosses the box with both ends outside is not
    // taken.
    return Length(Segment) >= FLineTolerance &&
           (IsInsideBox(Segment.X1, Segment.Y1) || IsInsideBox(Segment.X2, Segment.Y2));
}

void TCaCADSheetDistinguishBase::AddSegment(const kvld::TCadSheetSegment& Segment)
{
    if (!IsTableLine(Segment))
        return;
    FSegments.push_back(Segment);
    // Both ends are kept, even one outside the box, so the grid can reach past the picked area.
    FEndPoints.push_back({Segment.X1, Segment.Y1});
    FEndPoints.push_back({Segment.X2, Segment.Y2});
}

void TCaCADSheetDistinguishBase::CollectEntities()
{
    // A second pick reads its own box only: what the last one collected goes.
    FSegments.clear();
    FTextEntities.clear();
    FEndPoints.clear();
    const kvld::cad::TCadDocument* drawing = GetCADDrawing();
    if (!drawing)
        return;
    for (const TCadEntity& e : drawing->Entities) {
        if (!IsShown(*drawing, e))
            continue;
        const auto& box = e.Extents;
        if (IsTextEntity(e)) {
            if (IsInsideBox((box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2))
                FTextEntities.push_back(&e);
        } else if (e.Kind == TCadEntityKind::Line && e.Points.size() >= 2) {
            AddSegment({e.Points[0].X, e.Points[0].Y, e.Points[1].X, e.Points[1].Y});
        } else if (e.Kind == TCadEntityKind::Polyline && e.Record == TCadRecord::LwPolyline && !box.IsEmpty()) {
            // One segment through the middle along the longer side: a frame
            // drawn as one closed polyline gives one line, not four.
            if (std::fabs(box.Left - box.Right) > std::fabs(box.Top - box.Bottom)) {
                const double m = (box.Bottom + box.Top) / 2;
                AddSegment({box.Left, m, box.Right, m});
            } else {
                // A square box also comes here and gives a vertical line, since the test above
                // needs the width to be strictly larger.
                const double c = (box.Right + box.Left) / 2;
                AddSegment({c, box.Top, c, box.Bottom});
            }
        }
    }
}

TCaCADSheetBaseText TCaCADSheetDistinguishBase::ReadTextEntity(const TCadEntity& Entity) const
{
    TCaCADSheetBaseText text;
    text.SetLeft(Entity.Extents.Left);
    text.SetTop(Entity.Extents.Top);
    text.SetRight(Entity.Extents.Right);
    text.SetBottom(Entity.Extents.Bottom);
    text.SetText(Entity.Text);
    return text;
}

void TCaCADSheetDistinguishBase::BuildTexts()
{
    FTexts.clear();
    if (FSegments.empty() || FTextEntities.empty())
        return;
    for (const TCadEntity* e : FTextEntities) {
        TCaCADSheetBaseText text = ReadTextEntity(*e);
        SnapTextBelowLine(text);
        FTexts.push_back(std::move(text));
    }
}

void TCaCADSheetDistinguishBase::SnapTextBelowLine(TCaCADSheetBaseText& Text) const
{
    const double cx = (Text.GetLeft() + Text.GetRight()) / 2;
    const double cy = (Text.GetTop() + Text.GetBottom()) / 2;
    double best = kNoLineDistance;
    double bestY = 0;
    // A line on Y = 0 is a line like any other: whether one was found is kept
    // apart from where it lies.
    bool found = false;
    for (const auto& s : FSegments) {
        // Leaves only nearly level lines that lie at or above the middle of the text and span it
        // sideways.
        if (std::fabs(s.Y1 - s.Y2) > FLineTolerance || s.Y1 < cy || cx < std::min(s.X1, s.X2) ||
            cx > std::max(s.X1, s.X2))
            continue;
        if (const double d = LineDistance(s, cx, cy); d < best) {
            best = d;
            bestY = s.Y1;
            found = true;
        }
    }
    if (!found)
        return;
    // The height is read before the top moves. With a line at 500, a text from 480 down to 460
    // becomes 490 down to 470, so its top falls into the row under that line.
    const double h = std::fabs(Text.GetTop() - Text.GetBottom());
    Text.SetTop(bestY - kTextBelowLine);
    Text.SetBottom(Text.GetTop() - h);
}

void TCaCADSheetDistinguishBase::RemoveDuplicateCoords(std::vector<TCaSimplePoint>& Points, bool ByX)
{
    // Goes from the back, so erasing does not shift the points still to be tested, and the first
    // point always stays. Each point is compared with all earlier ones: 0, 0.05, 0.12 shrinks to
    // 0, because 0.12 is dropped for 0.05 before 0.05 is dropped for 0.
    for (std::size_t i = Points.size(); i-- > 1;) {
        const double v = Coord(Points[i], ByX);
        const bool near = std::any_of(Points.begin(), Points.begin() + static_cast<std::ptrdiff_t>(i),
                                      [&](const TCaSimplePoint& p) { return std::fabs(Coord(p, ByX) - v) < kLineMerge; });
        if (near)
            Points.erase(Points.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// Needs the points sorted by the chosen coordinate, since each value is compared only with the
// last two lines.
std::vector<double> TCaCADSheetDistinguishBase::BuildGridLines(const std::vector<TCaSimplePoint>& Sorted, bool ByX)
{
    std::vector<double> lines;
    if (Sorted.size() < 2)
        return lines;
    lines.push_back(Coord(Sorted.front(), ByX));
    for (std::size_t i = 1; i < Sorted.size(); ++i) {
        const double v = Coord(Sorted[i], ByX);
        if (lines.size() < 2) {
            if (std::fabs(v - lines.back()) > kLineMerge)
                lines.push_back(v);
        } else if (std::fabs(v - lines.back()) > kLineMerge) {
            lines.push_back(v);
        } else if (std::fabs(v - lines[lines.size() - 2]) > kLineMerge) {
            lines.back() = v;
        }
    }
    return lines;
}

void TCaCADSheetDistinguishBase::BuildSheet(TCaCADSheetData& Sheet)
{
    // Each axis gets its own copy, because points that share a Y may differ in X and must survive
    // for the columns.
    std::vector<TCaSimplePoint> byY = FEndPoints;
    std::vector<TCaSimplePoint> byX = FEndPoints;
    RemoveDuplicateCoords(byY, false);
    // The highest Y comes first, so row 0 is the top row of the table.
    std::stable_sort(byY.begin(), byY.end(), [](const TCaSimplePoint& a, const TCaSimplePoint& b) { return a.Y > b.Y; });
    FRowLines = BuildGridLines(byY, false);
    if (FRowLines.empty())
        return;
    RemoveDuplicateCoords(byX, true);
    std::stable_sort(byX.begin(), byX.end(), [](const TCaSimplePoint& a, const TCaSimplePoint& b) { return a.X < b.X; });
    FColumnLines = BuildGridLines(byX, true);
    // Three lines enclose two columns, the least that counts as a table. Returning here leaves the
    // sheet's old content in place.
    if (FColumnLines.size() < 3)
        return;
    FRowBands.assign(FRowLines.size() - 1, {});
    for (std::size_t i = 0; i + 1 < FRowLines.size(); ++i)
        for (std::size_t t = 0; t < FTexts.size(); ++t) {
            const double top = FTexts[t].GetTop();
            // A text belongs to a row by its top edge, which SnapTextBelowLine has already moved
            // below the ruling line.
            if (top >= FRowLines[i + 1] - kBoundTol && top <= FRowLines[i] + kBoundTol)
                FRowBands[i].push_back(static_cast<int>(t));
        }
    Sheet.Clear();
    Sheet.SetRowCount(static_cast<int>(FRowBands.size()));
    Sheet.SetColCount(static_cast<int>(FColumnLines.size()) - 1);
    for (const auto& band : FRowBands)
        for (std::size_t j = 0; j + 1 < FColumnLines.size(); ++j) {
            std::string text;
            for (int t : band) {
                const double left = FTexts[static_cast<std::size_t>(t)].GetLeft();
                // The left bound belongs to the column and the right one does not, so a text
                // starting on a line goes into the column to its right.
                if (left >= FColumnLines[j] - kBoundTol && left < FColumnLines[j + 1] - kBoundTol)
                    text += FTexts[static_cast<std::size_t>(t)].GetText();
            }
            // Cells are added row by row from left to right, empty ones included, so their number
            // matches the row and column counts set above. Several texts in one cell are joined in
            // collection order without a separator.
            Sheet.AddCell(CellText(std::move(text)));
        }
}
