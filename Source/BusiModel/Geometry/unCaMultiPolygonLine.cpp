/*
 * Holds a stretch of a polyline as exact end coordinates, a range of source vertex indices and a
 * point list of its own, and measures along it. The end fields and indices come first; a build
 * method then turns them into points, which the lengths, hit tests and centre-line segments are
 * taken from. Changing an end field later does not alter the points until they are built again.
 * The list closes gaps between neighbouring stretches and finds a stretch by its number.
 */
#include "BusiModel/Geometry/unCaMultiPolygonLine.h"

#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Foundation/kvldItemRoutines.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaGeometerRules.h"
#include "BusiModel/Geometry/unCaMultiPolygonPoint.h"
#include "BusiModel/Geometry/unCaMultiPolygonSegment.h"
#include "BusiModel/Geometry/unCaShapeLineAreaIntf.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <string>

KVLD_DEFINE_CLASS(TCaMultiPolygonLine, TCaBaseItem, kvld::NewModelObject<TCaMultiPolygonLine>, {})
KVLD_DEFINE_CLASS(TCaMultiPolygonLineList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaMultiPolygonLineList>, {})

namespace {

double RoundTo2(double Value) { return RoundToDigit(Value, -2); }

} // namespace

TCaMultiPolygonLine::TCaMultiPolygonLine()
    : FPoints(kvld::MakeObject<TCaMultiPolygonPointList>()),
      FThreeSegments(kvld::MakeObject<TCaMultiPolygonThreeSegmentList>())
{
}

TCaMultiPolygonLine::~TCaMultiPolygonLine() = default;

void TCaMultiPolygonLine::SetOwner(TObject* Owner)
{
    TCaBaseItem::SetOwner(Owner);
    FPoints->SetOwner(this);
}

// A null source, one of another class, or the line itself changes nothing. The three-segment list
// is not copied, as it is derived from the points.
void TCaMultiPolygonLine::Assign(TObject* Source)
{
    auto* other = dynamic_cast<TCaMultiPolygonLine*>(Source);
    if (!other || other == this)
        return;
    Number = other->Number;
    StartIndex = other->StartIndex;
    EndIndex = other->EndIndex;
    StartX = other->StartX;
    StartY = other->StartY;
    EndX = other->EndX;
    EndY = other->EndY;
    StartOffset = other->StartOffset;
    EndOffset = other->EndOffset;
    FPoints->Assign(other->FPoints.get());
}

// The start lies at or after vertex StartIndex, so copying begins with the next one. With
// StartIndex 2 and EndIndex 4 the points are the start, vertices 3 and 4, and the end; with equal
// indices only the two ends remain.
void TCaMultiPolygonLine::BuildFromPolyline(const TCaPointList* Source)
{
    if (!Source)
        return;
    const kvld::TClassInfo* point = &TCaMultiPolygonPoint::StaticClassInfo();
    FPoints->Clear();
    FPoints->AddXY(point, StartX, StartY);
    for (int i = StartIndex + 1; i <= EndIndex; ++i)
        if (const TCaPoint* vertex = Source->GetPoint(i))
            FPoints->AddXY(point, vertex->GetX(), vertex->GetY());
    FPoints->AddXY(point, EndX, EndY);
}

void TCaMultiPolygonLine::BuildFromEnds()
{
    const kvld::TClassInfo* point = &TCaMultiPolygonPoint::StaticClassInfo();
    FPoints->Clear();
    FPoints->AddXY(point, StartX, StartY);
    FPoints->AddXY(point, EndX, EndY);
}

double TCaMultiPolygonLine::GetLength() const { return RoundTo2(FPoints->GetLength()); }

double TCaMultiPolygonLine::GetLengthInUnit(std::string_view UnitText)
{
    // The stretch is measured in millimetres.
    double length = GetLength();
    // Any other unit text leaves the value in millimetres. A length of 2500 gives 2.5 for "m" and
    // 250 for "cm", before rounding to the unit's precision.
    if (kvld::SameText(UnitText, "m"))
        length /= 1000;
    else if (kvld::SameText(UnitText, "cm"))
        length /= 10;
    return RoundToDigit(length, static_cast<std::int8_t>(GetPrecision("ParamValue", UnitText)));
}

int TCaMultiPolygonLine::GetPointCount() const { return FPoints->GetCount(); }

ICaBluePrint* TCaMultiPolygonLine::FindBluePrint() const { return kvld::FindOwnerIntf<ICaBluePrint>(GetOwner()); }

int TCaMultiPolygonLine::HitOnSheet(double& X, double& Y)
{
    return FindBluePrint() ? FPoints->HitSegment(X, Y, 1) : -1;
}

// Index must be at least 0 and at most the point count less two, since the next point is read too.
double TCaMultiPolygonLine::SegmentLength(int Index) const
{
    return FPoints->GetPoint(Index)->GetDistance(FPoints->GetPoint(Index + 1));
}

// Adds the whole segments before the hit one, then the part up to the point. With segments of 100
// and 50 and a hit 20 into the second, the result is 120. A miss also gives 0, just like a point
// at the very start.
double TCaMultiPolygonLine::GetLengthTo(double X, double Y)
{
    const int hit = HitOnSheet(X, Y);
    if (hit < 0)
        return 0;
    double length = 0;
    for (int i = 0; i < hit; ++i)
        length += SegmentLength(i);
    const TCaPoint* from = FPoints->GetPoint(hit);
    return RoundTo2(length + GetDistanceXY(from->GetX(), from->GetY(), X, Y));
}

double TCaMultiPolygonLine::GetHitSegmentLength(double X, double Y)
{
    const int hit = HitOnSheet(X, Y);
    return hit < 0 ? 0 : RoundTo2(SegmentLength(hit));
}

double TCaMultiPolygonLine::GetOffsetInHitSegment(double X, double Y)
{
    const int hit = HitOnSheet(X, Y);
    if (hit < 0)
        return 0;
    const TCaPoint* from = FPoints->GetPoint(hit);
    return RoundTo2(GetDistanceXY(from->GetX(), from->GetY(), X, Y));
}

int TCaMultiPolygonLine::GetSourceIndexAt(double X, double Y) const
{
    return FPoints->HitSegment(X, Y, 1) + StartIndex;
}

// Walks the segments, using up Distance. With StartIndex 3, segments of 100 and 50 and Distance
// 120, 20 remain in the second segment: Index is 4 and Ratio 0.4. If Distance runs past the end,
// Index stays -1 and X, Y and Ratio are left untouched.
void TCaMultiPolygonLine::LocateAtDistance(double& X, double& Y, double Distance, double& Ratio, int& Index)
{
    Index = -1;
    if (!FindBluePrint())
        return;
    double remaining = Distance;
    for (int i = 0; i + 1 < FPoints->GetCount(); ++i) {
        const double length = SegmentLength(i);
        // Doubled points are passed over; otherwise Distance 0 would match an empty first segment
        // as its end. The index still advances past them.
        if (kvld::geo::SameWithin(length, 0, 0))
            continue;
        const GPointF start = FPoints->GetPoint(i)->GetGPointF();
        const GPointF end = FPoints->GetPoint(i + 1)->GetGPointF();
        // A distance ending on a vertex counts as the start of the following segment, with Ratio
        // 0. Testing this first avoids a ratio of almost 1 on the segment before.
        if (kvld::geo::SameWithin(length, remaining, 0)) {
            Index = StartIndex + i + 1;
            Ratio = 0;
            X = end.X;
            Y = end.Y;
            return;
        }
        if (length > remaining) {
            Index = StartIndex + i;
            Ratio = remaining / length;
            X = start.X + (end.X - start.X) * Ratio;
            Y = start.Y + (end.Y - start.Y) * Ratio;
            return;
        }
        remaining -= length;
    }
}

// Spans first to last point in a single segment, ignoring the points between. With no points the
// former segments are kept, whereas BuildThreeSegments clears them in any case.
void TCaMultiPolygonLine::BuildWholeThreeSegment(ICaShapeLineArea* Shape)
{
    if (FPoints->GetCount() == 0)
        return;
    // Without a shape only the centre is set, which needs no width.
    const double width = Shape ? Shape->GetLineWidth() : 0.0;
    FThreeSegments->Clear();
    FThreeSegments->AddNew().SetCentreLine(FPoints->GetFirst()->GetGPointF(), FPoints->GetLast()->GetGPointF(), Shape,
                                           width, width / 2);
}

void TCaMultiPolygonLine::BuildThreeSegments(ICaShapeLineArea* Shape, double Width, double HalfWidth)
{
    FThreeSegments->Clear();
    for (int i = 0; i + 1 < FPoints->GetCount(); ++i)
        FThreeSegments->AddNew().SetCentreLine(FPoints->GetPoint(i)->GetGPointF(),
                                               FPoints->GetPoint(i + 1)->GetGPointF(), Shape, Width, HalfWidth);
}

// ---- Line list --------------------------------------------------------------

TCaMultiPolygonLine* TCaMultiPolygonLineList::GetLine(int Index) const
{
    return dynamic_cast<TCaMultiPolygonLine*>(GetItem(Index));
}

void TCaMultiPolygonLineList::JoinLines(const TStrings& Numbers)
{
    const auto listed = [&Numbers](const TCaMultiPolygonLine& Line) {
        return Numbers.IndexOf(std::to_string(Line.Number)) >= 0;
    };
    // Going backwards, an inserted bridge shifts only pairs already dealt with.
    for (int n = GetCount() - 2; n >= 0; --n) {
        TCaMultiPolygonLine* b = GetLine(n);
        TCaMultiPolygonLine* a = GetLine(n + 1);
        if (!a || !b)
            continue;
        const bool aListed = listed(*a);
        const bool bListed = listed(*b);
        // A listed line keeps its ends and the unlisted neighbour is moved to meet it. If neither
        // is listed, the later line's start moves to the earlier line's end.
        if (!bListed && aListed) {
            b->EndX = a->StartX;
            b->EndY = a->StartY;
        } else if (!aListed || !bListed) {
            a->StartX = b->EndX;
            a->StartY = b->EndY;
        } else {
            auto bridge = kvld::MakeObject<TCaMultiPolygonLine>();
            // The count grows with each insertion, so bridges made in one pass get different
            // numbers.
            bridge->Number = GetCount();
            bridge->StartIndex = b->EndIndex;
            bridge->EndIndex = a->StartIndex;
            bridge->StartX = b->EndX;
            bridge->StartY = b->EndY;
            bridge->EndX = a->StartX;
            bridge->EndY = a->StartY;
            bridge->GetPoints().AddXY(nullptr, bridge->StartX, bridge->StartY);
            bridge->GetPoints().AddXY(nullptr, bridge->EndX, bridge->EndY);
            bridge->SetOwner(this);
            Insert(n + 1, bridge.get());
            // Released only after the insertion, so the bridge is still freed if Insert throws.
            bridge.release();
        }
    }
}

void TCaMultiPolygonLineList::SortLines(TListSortCompare Compare) { SortEntries(Compare); }

// With duplicate numbers the lowest index wins; null means no match.
TCaMultiPolygonLine* TCaMultiPolygonLineList::FindByNumber(std::int32_t Number) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaMultiPolygonLine* line = GetLine(i); line && line->Number == Number)
            return line;
    return nullptr;
}
