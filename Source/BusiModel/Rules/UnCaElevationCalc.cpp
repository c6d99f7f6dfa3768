/*
 * Reads elevations, lengths and thicknesses from a component's parameters, and cuts a wall's
 * centre line into stretches that each name the neighbours found along them. BuildWallRelaInfos
 * makes one record per centre segment, has SplitWallRelaRecords cut that shared list in place for
 * each neighbour that runs along the wall, and hands the result to the wall. Uppers must go first,
 * then lowers, then tops, because a stretch cut for one slot keeps only the slots before it.
 * Parameter reads go through GetParamValueIn, which converts units and gives 0 for a missing
 * parameter.
 */
#include "BusiModel/Rules/UnCaElevationCalc.h"

#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Foundation/unCaUnits.h"
#include "BusiModel/Geometry/unCaBaseShapeIntf.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Rules/kvldMediatorModelIntf.h"
#include "BusiModel/Rules/kvldSlabThickness.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double kAlongTol = 0.1;

// Compares each axis by itself, not the distance: with Tol 1, points 0.9 apart on both axes still
// match.
bool SameWithin(const GPointF& A, const GPointF& B, double Tol)
{
    return std::abs(A.X - B.X) <= Tol && std::abs(A.Y - B.Y) <= Tol;
}

bool IsOpen(const TWallRelaRecord& Record, TWallRelaSlot Slot)
{
    // Equal ends mark a record that SplitWallRelaRecords has already replaced by its pieces, so it
    // must not be cut again.
    if (Record.FStart == Record.FEnd)
        return false;
    switch (Slot) {
    case wrsUpper:
        return !Record.FUpper;
    case wrsLower:
        return !Record.FLower;
    case wrsTop:
        return !Record.FTop;
    }
    return false;
}

// A record of the neighbour's stretch: the neighbour in its slot and, of R's
// slots, those that come before it.
TWallRelaRecord NewCovered(const TWallRelaRecord& R, const GPointF& Start, const GPointF& End, TObject* Neighbour,
                           TWallRelaSlot Slot)
{
    TWallRelaRecord record{Start, End};
    record.FUpper = Slot == wrsUpper ? Neighbour : R.FUpper;
    // A cut for wrsUpper leaves FLower and FTop empty, and one for wrsLower leaves FTop empty,
    // even if R had them filled.
    if (Slot != wrsUpper)
        record.FLower = Slot == wrsLower ? Neighbour : R.FLower;
    if (Slot == wrsTop)
        record.FTop = Neighbour;
    return record;
}

std::string CategoryOf(TObject* Component)
{
    auto* comp = AsIntf<kvld::IMediatorComponent>(Component);
    return comp ? comp->GetCompCategory() : std::string();
}

std::string SubClassOf(TObject* Component)
{
    auto* comp = AsIntf<kvld::IMediatorComponent>(Component);
    return comp ? comp->GetCompSubClass() : std::string();
}

bool AreComponentsParallel(TObject* A, TObject* B)
{
    // Each shape is judged by the straight line from its first to its last vertex, so a bent one
    // counts by its chord.
    auto* a = AsIntf<kvld::IWallRelaComponent>(A);
    auto* b = AsIntf<kvld::IWallRelaComponent>(B);
    GLineSeg segA;
    GLineSeg segB;
    return a && b && a->GetDrawnFirstLast(segA.P0, segA.P1) && b->GetDrawnFirstLast(segB.P0, segB.P1)
           && IsSegmentsParallel(segA, segB, 1e-6);
}

bool IsWallOrBeam(const std::string& Category) { return Category == "墙" || Category == "梁"; }

// Slabs and foundations other than foundation beams carry a whole wall.
bool CarriesWhole(const std::string& Category, const std::string& SubClass)
{
    return Category == "板" || (Category == "基础工程" && SubClass != "基础梁");
}

void Split(std::vector<TWallRelaRecord>& Records, TObject* Neighbour, TWallRelaSlot Slot)
{
    auto* comp = AsIntf<kvld::IWallRelaComponent>(Neighbour);
    if (comp)
        SplitWallRelaRecords(Records, comp->GetCentreSegments(), Neighbour, Slot);
}

} // namespace

bool GetTopBottomElevationMM(TObject* Component, double& Top, double& Bottom)
{
    // Both values are written even when the result is false. A missing bottom reads as 0, so a
    // lone top of 3000 still gives true.
    Top = GetParamValueIn(Component, "mm", "顶标高");
    Bottom = GetParamValueIn(Component, "mm", "底标高");
    return Top > Bottom;
}

bool GetIntervalOverlap(double& Length, double Top1, double Bottom1, double Top2, double Bottom2)
{
    // Ranges 0 to 3000 and 2400 to 5000 give 3000 - 2400 = 600. Ranges that just touch give 0 and
    // separate ones a negative length, both false.
    Length = std::min(Top1, Top2) - std::max(Bottom1, Bottom2);
    return Length > 1e-10;
}

void SortPointPair(GPointF& A, GPointF& B, int Direction)
{
    if (CompareAlongDirection(Direction, A.X, A.Y, B.X, B.Y, kAlongTol) > 0)
        std::swap(A, B);
}

void GetLengthParamName(TObject* Component, std::string& Name)
{
    Name.clear();
    auto* comp = AsIntf<kvld::IMediatorComponent>(Component);
    if (!comp)
        return;
    const std::string category = comp->GetCompCategory();
    const std::string subClass = comp->GetCompSubClass();
    // The order of the tests matters: a component of category "墙" takes "墙净长" here even if its
    // sub-class is "幕墙" or "压顶".
    if (category == "梁" || subClass == "基础梁")
        Name = "梁长";
    else if (category == "墙" || subClass == "隔断")
        Name = "墙净长";
    else if (subClass == "砼条基" || subClass == "砖石条基")
        Name = "基础长度";
    else if (subClass == "压顶")
        Name = "压顶长";
    else if (subClass == "幕墙")
        Name = "墙长";
}

void SetLengthFromArea(TObject* Component, const TCaMultiPolygon* Polygon, double Width)
{
    auto* comp = AsIntf<kvld::IMediatorComponent>(Component);
    if (!comp || !Polygon || Width == 0)
        return;
    std::string name;
    GetLengthParamName(Component, name);
    if (name.empty() || !comp->HasParam(name))
        return;
    // Area over width is a length in mm, converted last: 1200000 / 200 = 6000 mm, or 6 for a
    // parameter kept in m.
    const double length = Polygon->GetArea() / Width * UnitConversionFactor("mm", comp->GetParamUnit(name));
    comp->SetParamExpr(name, kvld::FloatToStr(RoundToDigit(length, -6)));
    comp->CalcParam(name);
}

double GetSlabThicknessIn(TObject* Component, std::string_view Unit)
{
    auto* comp = AsIntf<kvld::IMediatorComponent>(Component);
    const bool own = comp && comp->HasParam(kvld::kSlabThickness);
    return GetParamValueIn(Component, Unit, own ? kvld::kSlabThickness : kvld::kSlabThicknessAlias);
}

double GetParamValueIn(TObject* Component, std::string_view Unit, std::string_view Code)
{
    auto* comp = AsIntf<kvld::IMediatorComponent>(Component);
    // The caller can't tell a missing parameter from one whose value is 0.
    if (!comp || !comp->HasParam(Code))
        return 0;
    return comp->GetParamValue(Code) * UnitConversionFactor(comp->GetParamUnit(Code), Unit);
}

void SplitWallRelaRecords(std::vector<TWallRelaRecord>& Records, std::vector<GLineSeg> Segments,
                          TObject* Neighbour, TWallRelaSlot Slot)
{
    // The neighbour may be drawn beside the wall, so its segments are first dropped onto the line
    // of the first record that still has a length. The cut points then lie on that line and not on
    // the neighbour's own.
    const auto reference = std::find_if(Records.begin(), Records.end(),
                                        [](const TWallRelaRecord& R) { return !(R.FStart == R.FEnd); });
    if (reference != Records.end()) {
        const GLineSeg line{reference->FStart, reference->FEnd};
        for (GLineSeg& segment : Segments)
            segment = {GetPerpendicularFoot(segment.P0, line), GetPerpendicularFoot(segment.P1, line)};
    }
    std::vector<TWallRelaRecord> covered;
    // The count is fixed before the loop because remainders are appended to Records while it runs;
    // those pieces are not visited in this call.
    const std::size_t count = Records.size();
    for (std::size_t i = 0; i < count; ++i) {
        for (GLineSeg segment : Segments) {
            if (!IsOpen(Records[i], Slot))
                break;
            // A copy, since the record's end is overwritten below and push_back may move the
            // vector's storage, while the pieces still need the old ends and slots.
            const TWallRelaRecord r = Records[i];
            const int d = GetSegmentDirection(r.FStart.X, r.FStart.Y, r.FEnd.X, r.FEnd.Y);
            // With P0 before P1 along the record, the four comparisons below are enough to place
            // the segment.
            SortPointPair(segment.P0, segment.P1, d);
            const auto along = [d](const GPointF& A, const GPointF& B) {
                return CompareAlongDirection(d, A.X, A.Y, B.X, B.Y, kAlongTol);
            };
            const int h = along(segment.P0, r.FStart);
            const int l = along(segment.P1, r.FStart);
            const int e = along(segment.P0, r.FEnd);
            const int f = along(segment.P1, r.FEnd);
            // Skips a segment lying wholly before or after the record. Touching is no overlap: for
            // a record from 0 to 6000, a segment from 6000 to 9000 has e = 0 and f > 0.
            if (!(h > 0 || l > 0) || !(e < 0 || f < 0))
                continue;
            // Clips the segment to the record. A record from 0 to 6000 and a segment from 2000 to
            // 9000 give a covered part from 2000 to 6000 and, below, a remainder from 0 to 2000.
            const GPointF from = h <= 0 ? r.FStart : segment.P0;
            const GPointF to = f >= 0 ? r.FEnd : segment.P1;
            if (!SameWithin(from, to, 1))
                covered.push_back(NewCovered(r, from, to, Neighbour, Slot));
            // Retires the record by giving it no length. Erasing it here would shift the indices
            // the loop still uses.
            Records[i].FEnd = Records[i].FStart;
            const auto remainder = [&Records, &r](const GPointF& Start, const GPointF& End) {
                // The neighbour does not reach this piece, so it keeps all three slots as they
                // were and stays open for later neighbours.
                if (!SameWithin(Start, End, 1e-6))
                    Records.push_back({Start, End, r.FUpper, r.FLower, r.FTop});
            };
            if (h > 0)
                remainder(r.FStart, segment.P0);
            if (f < 0)
                remainder(segment.P1, r.FEnd);
        }
    }
    const auto degenerate = [](const TWallRelaRecord& R) { return SameWithin(R.FStart, R.FEnd, 1e-6); };
    std::erase_if(Records, degenerate);
    std::erase_if(covered, degenerate);
    // Covered parts go behind the uncut ones, so the list is not sorted along the wall.
    Records.insert(Records.end(), covered.begin(), covered.end());
}

void BuildWallRelaInfos(TObject* Wall, const std::vector<TObject*>& Uppers, const std::vector<TObject*>& Lowers,
                        const std::vector<TObject*>& Tops)
{
    auto* wall = AsIntf<kvld::IWallRelaComponent>(Wall);
    if (!wall)
        return;
    std::vector<TWallRelaRecord> records;
    for (const GLineSeg& segment : wall->GetCentreSegments())
        if (!SameWithin(segment.P0, segment.P1, 1e-6))
            records.push_back({segment.P0, segment.P1});
    for (TObject* upper : Uppers)
        if (IsWallOrBeam(CategoryOf(upper)) && AreComponentsParallel(Wall, upper))
            Split(records, upper, wrsUpper);
    // Fills the slot in each record where it is still empty, without cutting and without checking
    // positions; a component entered earlier stays.
    const auto fillWhole = [&records](TObject* Component, TObject* TWallRelaRecord::*Field) {
        for (TWallRelaRecord& record : records)
            if (!(record.*Field))
                record.*Field = Component;
    };
    // The order of Lowers decides: a slab listed first fills FLower everywhere and leaves a later
    // beam nothing to split, while a slab listed after the beam takes just the stretches the beam
    // left empty.
    for (TObject* lower : Lowers) {
        const std::string category = CategoryOf(lower);
        const std::string subClass = SubClassOf(lower);
        if ((IsWallOrBeam(category) || (category == "基础工程" && subClass == "基础梁"))
            && AreComponentsParallel(Wall, lower))
            Split(records, lower, wrsLower);
        if (CarriesWhole(category, subClass))
            fillWhole(lower, &TWallRelaRecord::FLower);
    }
    for (TObject* top : Tops) {
        const std::string category = CategoryOf(top);
        if (IsWallOrBeam(category) && AreComponentsParallel(Wall, top))
            Split(records, top, wrsTop);
        if (CarriesWhole(category, SubClassOf(top)))
            fillWhole(top, &TWallRelaRecord::FTop);
    }
    wall->GenWallInfoList(records);
}
