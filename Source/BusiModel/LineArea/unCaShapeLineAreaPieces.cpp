// The piece lines of a calculated line-area shape: one stretch along the drawn
// line per piece that is left of its band once other components cut it, or per
// girder span, or per drawn segment.
#include "BusiModel/LineArea/unCaShapeLineArea.h"

#include "BusiModel/Components/unCaComponentIntf.h"
#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Components/unCaPrjCompSpan.h"
#include "BusiModel/Components/unCaShapeComponentAccess.h"
#include "BusiModel/Geometry/unCaBaseShapeIntf.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaMultiPolygonLine.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

#include <algorithm>
#include <memory>
#include <string>

namespace {

// Distance held before any vertex has been matched. The first match replaces it in any case,
// because the segment index is still negative then.
constexpr double kFar = 2147483647;

// Creates a line owned by the list and returns a reference to it, good for as long as the list
// keeps the line. The local pointer lets go only after Add has returned, so a throwing Add does
// not leak the object.
TCaMultiPolygonLine& AddLine(TCaMultiPolygonLineList& Lines)
{
    auto line = kvld::MakeObject<TCaMultiPolygonLine>();
    TCaMultiPolygonLine& added = *line;
    line->SetOwner(&Lines);
    Lines.Add(line.get());
    line.release();
    return added;
}

void SetEnds(TCaMultiPolygonLine& Line, const GPointF& Start, const GPointF& End)
{
    Line.StartX = Start.X;
    Line.StartY = Start.Y;
    Line.EndX = End.X;
    Line.EndY = End.Y;
}

// Start segment, end segment, then start distance, all ascending.
int ComparePieces(TObject* Item1, TObject* Item2)
{
    // The casts are unchecked: this comparison may be used only on lists that hold nothing but
    // TCaMultiPolygonLine objects.
    const auto* a = static_cast<TCaMultiPolygonLine*>(Item1);
    const auto* b = static_cast<TCaMultiPolygonLine*>(Item2);
    if (a->StartIndex != b->StartIndex)
        return a->StartIndex < b->StartIndex ? -1 : 1;
    if (a->EndIndex != b->EndIndex)
        return a->EndIndex < b->EndIndex ? -1 : 1;
    if (a->StartOffset != b->StartOffset)
        return a->StartOffset < b->StartOffset ? -1 : 1;
    return 0;
}

} // namespace

int TCaShapeLineArea::ComparePieceLines(TObject* A, TObject* B) { return ComparePieces(A, B); }

// Chooses the source of the pieces: the girder spans, or the polygons left of the band. Without a
// component it returns before either builder runs, so Lines keeps its former content; both
// builders clear it first.
void TCaShapeLineArea::BuildPieceLines(TCaMultiPolygonList* Polygons, TCaMultiPolygonLineList& Lines)
{
    TCaDigitizerShape* shape = GetDigitizerShape();
    auto* component = GetPrjComponentIntf(shape);
    if (!component)
        return;
    if (component->IfChangeChildParamShape() || component->GetIURE())
        BuildSpanPieceLines(Lines, {});
    else
        CollectCoveredSpans(Polygons, Lines);
}

void TCaShapeLineArea::BuildSpanPieceLines(TCaMultiPolygonLineList& Lines, std::string_view Floor)
{
    Lines.Clear();
    TCaFloorMultiPolygonList* list = GetFloorList();
    // An empty floor name means the list's current item, which is how BuildPieceLines calls this.
    TCaFloorMultiPolygonItem* item = !list ? nullptr : Floor.empty() ? list->GetCurrentItem() : list->FindByFloor(Floor);
    TCaPrjCompSpanList* spans = item ? item->GetSpanList() : nullptr;
    for (int s = 0; spans && s < spans->GetCount(); ++s) {
        TCaPrjCompSpan* span = spans->GetSpan(s);
        if (!span)
            continue;
        GLineSeg spanLine;
        span->GetOffsetSpanLine(spanLine);
        const std::vector<std::string> ids = span->GetPolygonIDs();
        for (std::size_t j = 0; j < ids.size(); ++j) {
            std::int32_t id = 0;
            TCaMultiPolygon* polygon = nullptr;
            // The ids are text. One that is not a number, or too large, makes stol throw; the
            // polygon then counts as not found and only this id is skipped.
            try {
                id = static_cast<std::int32_t>(std::stol(ids[j]));
                polygon = item->GetMPList()->FindByID(id);
            } catch (const std::exception&) {
                polygon = nullptr;
            }
            if (!polygon || polygon->GetOuterLoop().Count() == 0)
                continue;
            // Projects each outer vertex onto the span line. All feet lie on one line, so after
            // sorting by X, then by descending Y, the first and last are the ends of the stretch:
            // feet at X 3, 0 and 7 give a piece from 0 to 7.
            std::vector<GPointF> feet;
            const unCaMultiPolygon::TBoLoop& loop = polygon->GetOuterLoop();
            for (int k = 0; k < loop.Count(); ++k)
                feet.push_back(GetPerpendicularFoot({loop[k].X, loop[k].Y}, spanLine));
            std::stable_sort(feet.begin(), feet.end(), [](const GPointF& A, const GPointF& B) {
                return ComparePointsXAscYDesc(A.X, A.Y, B.X, B.Y) < 0;
            });
            TCaMultiPolygonLine& line = AddLine(Lines);
            line.Number = polygon->GetID();
            line.CompID = polygon->GetCompID();
            // Counts the ids listed, including those skipped above.
            line.Flag = ids.size() > 1;
            SetEnds(line, feet.front(), feet.back());
            // Here the indices are positions in the id list, not drawn segments. A skipped id
            // leaves a gap: with the second of three missing, the lines carry 0/1 and 2/3.
            line.StartIndex = static_cast<std::int32_t>(j);
            line.EndIndex = static_cast<std::int32_t>(j + 1);
            // Each end is measured from its own end of the span: on a span running from X 0 to 10,
            // feet at 2 and 9 give offsets 2 and 1.
            line.StartOffset = GetPointDistance(feet.front(), spanLine.P0);
            line.EndOffset = GetPointDistance(feet.back(), spanLine.P1);
            line.BuildFromEnds();
        }
    }
}

// Turns each remaining polygon into one stretch of the drawn line. Each vertex is assigned to a
// segment's part of the uncut band and projected onto that segment; the earliest and the latest
// projections become the ends.
void TCaShapeLineArea::CollectCoveredSpans(TCaMultiPolygonList* Polygons, TCaMultiPolygonLineList& Lines)
{
    Lines.Clear();
    TCaFloorMultiPolygonList* list = GetFloorList();
    TCaFloorMultiPolygonItem* item = list ? list->GetCurrentItem() : nullptr;
    TCaMultiPolygon* whole = item ? item->GetInMPList()->GetPolygon(0) : nullptr;
    TCaPointList* fills = GetFillUpPointList();
    if (!whole || !Polygons || !fills)
        return;
    const unCaMultiPolygon::TBoLoop& outline = whole->GetOuterLoop();
    const int f = outline.Count();
    // The outline runs along one side of the band and back along the other, so vertex i faces
    // vertex f - 1 - i. That pairing needs an even count.
    if (f == 0 || f % 2 != 0)
        return;
    const auto at = [&](int I) { return GPointF{outline[I].X, outline[I].Y}; };
    const int segments = fills->GetCount() - 1;
    for (int p = 0; p < Polygons->GetCount(); ++p) {
        TCaMultiPolygon* polygon = Polygons->GetPolygon(p);
        const unCaMultiPolygon::TBoLoop& loop = polygon->GetOuterLoop();
        int startIndex = -1;
        int endIndex = -1;
        double startDistance = kFar;
        double endDistance = kFar;
        GPointF start;
        GPointF end;
        for (int k = 0; k < loop.Count(); ++k) {
            const GPointF v{loop[k].X, loop[k].Y};
            int segment = -1;
            // The second condition stops before the two sides meet. With six outline vertices, i
            // takes 0 and 1, giving the quads 0, 1, 4, 5 and 1, 2, 3, 4.
            for (int i = 0; i < segments && 2 * i + 3 < f + 1; ++i) {
                const GPointF band[4] = {at(i), at(i + 1), at(f - i - 2), at(f - i - 1)};
                // Any answer except 2 counts as a hit. The first quad hit wins, so a vertex on the
                // joint of two quads goes to the earlier segment.
                if (PointInPolygon(band, 4, v, 1.0) != 2) {
                    segment = i;
                    break;
                }
            }
            if (segment < 0)
                continue;
            const GLineSeg drawn{fills->GetPoint(segment)->GetGPointF(), fills->GetPoint(segment + 1)->GetGPointF()};
            GPointF candidate = GetPerpendicularFoot(v, drawn);
            // At a mitred corner the foot can fall beyond the segment; it is then moved to the
            // nearer end, or to P0 when both are equally far.
            if (!IsPointOnSegment(drawn, candidate, 0.1))
                candidate = GetPointDistance(candidate, drawn.P0) <= GetPointDistance(candidate, drawn.P1) ? drawn.P0
                                                                                                          : drawn.P1;
            const double fromStart = GetPointDistance(candidate, drawn.P0);
            const double fromEnd = GetPointDistance(candidate, drawn.P1);
            // The segment decides first and the distance only within it: 30 from the start of
            // segment 0 beats 5 from the start of segment 1. The end test below mirrors this with
            // the highest segment and the distance to P1.
            if (startIndex < 0 || segment < startIndex || (segment == startIndex && fromStart < startDistance)) {
                startIndex = segment;
                startDistance = fromStart;
                start = candidate;
            }
            if (endIndex < 0 || segment > endIndex || (segment == endIndex && fromEnd < endDistance)) {
                endIndex = segment;
                endDistance = fromEnd;
                end = candidate;
            }
        }
        // A polygon with no vertex in any quad produces no line.
        if (startIndex < 0 || endIndex < 0)
            continue;
        TCaMultiPolygonLine& line = AddLine(Lines);
        line.Number = polygon->GetID();
        SetEnds(line, start, end);
        line.StartIndex = startIndex;
        line.EndIndex = endIndex;
        line.StartOffset = startDistance;
        line.EndOffset = endDistance;
        // Built from the fill-up points, not from the two ends alone, since a piece may pass
        // several segments and bend with them.
        line.BuildFromPolyline(fills);
    }
    // The polygons come in no particular order along the line; sorting puts the pieces in drawing
    // direction.
    Lines.SortLines(ComparePieces);
}

// One line per drawn segment, whatever cuts the band: three points give two lines with indices 0
// and 1. Start and end index are equal because a line never leaves its segment.
void TCaShapeLineArea::BuildSegmentPieceLines(TCaMultiPolygonLineList& Lines)
{
    Lines.Clear();
    TCaPointList* points = GetPointList();
    for (int i = 0; points && i + 1 < points->GetCount(); ++i) {
        TCaMultiPolygonLine& line = AddLine(Lines);
        SetEnds(line, points->GetPoint(i)->GetGPointF(), points->GetPoint(i + 1)->GetGPointF());
        line.Flag = true;
        line.StartIndex = i;
        line.EndIndex = i;
        line.BuildFromEnds();
    }
}
