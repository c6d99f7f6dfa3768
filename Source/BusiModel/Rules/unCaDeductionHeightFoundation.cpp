// The foundation steps of the vertical deduction run: what a foundation shares
// with rafts, what stands on it within its excavation, and its cushion's
// bottom area. Elevations are read in metres, polygon areas in mm².
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Foundation/unCaUnits.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Rules/kvldDeductionModelIntf.h"
#include "BusiModel/Rules/kvldFoundationModelIntf.h"
#include "BusiModel/Rules/kvldGirderModelIntf.h"
#include "BusiModel/Rules/kvldHeightModelIntf.h"
#include "BusiModel/Rules/kvldMediatorModelIntf.h"
#include "BusiModel/Rules/kvldRuleBuildModelIntf.h"
#include "BusiModel/Rules/unCaDeduction.h"
#include "BusiModel/Rules/unCaDeductionHeight.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Graphics/unCaBufferDraw.h"

#include <cmath>
#include <initializer_list>
#include <string_view>

namespace {

// Areas in mm² times heights in metres, divided by this, give m³: 2000000 mm² * 0.5 m / 1000000 =
// 1 m³.
constexpr double kMM2PerM2 = 1000000.0;
constexpr double kMMToM = 0.001;

// A sheet component with what the foundation steps read of it: its
// parameters (those of its first floor instance) and its placed shape.
struct TFoundationComp {
    // The views are borrowed pointers into the model and are read live, so a parameter
    // recalculated after construction is seen by the next read. Each may be nullptr; the read
    // methods then answer 0, an empty string or nullptr.
    TObject* FPrj = nullptr;
    kvld::IFoundationPrjComponent* FFoundation = nullptr;
    kvld::IDeductionPrjComponent* FDeduction = nullptr;
    TObject* FParamObject = nullptr;
    kvld::IMediatorComponent* FParams = nullptr;

    // One read through a floor instance's parameters alone.
    static TFoundationComp OfParams(TObject* ParamObject)
    {
        // Made without a sheet component, so it is good for parameter reads and writes but not for
        // sub-class, shape or polygons. Test FParams on such an object, not IsValid.
        TFoundationComp comp(nullptr);
        comp.FParamObject = ParamObject;
        comp.FParams = AsIntf<kvld::IMediatorComponent>(ParamObject);
        return comp;
    }
    explicit TFoundationComp(TObject* Prj)
        : FPrj(Prj), FFoundation(AsIntf<kvld::IFoundationPrjComponent>(Prj)),
          FDeduction(AsIntf<kvld::IDeductionPrjComponent>(Prj))
    {
        // The parameters belong to a floor instance, not to the sheet component, so the first
        // instance speaks for all floors.
        if (auto* floors = AsIntf<kvld::IHeightPrjComponent>(Prj))
            FParamObject = floors->GetFirstFloorComponent();
        FParams = AsIntf<kvld::IMediatorComponent>(FParamObject);
    }
    // The foundation steps test this before they use FFoundation or FDeduction directly.
    bool IsValid() const { return FFoundation && FDeduction && FParams; }
    std::string SubClass() const { return FDeduction ? FDeduction->GetCompSubClass() : std::string(); }
    // The value converted from its units to metres.
    double Metres(std::string_view Name) const
    {
        // Elevations may be stored in different units from one component to the next; converting
        // here makes them comparable. A value of -1500 in mm reads as -1.5.
        return FParams ? ConvertUnitValue(FParams->GetParamUnit(Name), "m", FParams->GetParamValue(Name)) : 0;
    }
    // No conversion: the number comes in whatever unit the parameter has.
    double Plain(std::string_view Name) const { return FParams ? FParams->GetParamValue(Name) : 0; }
    std::string Text(std::string_view Name) const { return FParams ? FParams->GetParamText(Name) : std::string(); }
    TObject* AddedShape() const { return FFoundation ? FFoundation->GetAddedDigitizerShape() : nullptr; }
    // The polygons of its placed shape as drawn; nullptr without one.
    TCaMultiPolygonList* AddedPolygons() const
    {
        auto* shape = AsIntf<kvld::IHeightShape>(AddedShape());
        return shape ? shape->GetPolygons() : nullptr;
    }
    // The polygons of its placed shape after the deductions on the floor of
    // its first floor instance; the polygons as drawn when that floor has none.
    TCaMultiPolygonList* AddedFloorPolygons() const
    {
        auto* shape = AsIntf<kvld::IDeductionShape>(AddedShape());
        auto* instance = AsIntf<kvld::IDeductionComponent>(FParamObject);
        if (shape && instance) {
            const std::string floor = instance->GetFloorNo();
            // The first floor item whose floor matches decides, and its list is returned as it is;
            // the drawn polygons serve only when no item matches.
            for (int i = 0; i < shape->GetFloorItemCount(); ++i)
                if (kvld::IDeductionFloorItem* item = shape->GetFloorItem(i); item && kvld::SameText(item->GetFloor(), floor))
                    return item->GetMPList();
        }
        return AddedPolygons();
    }
    // The value rounded to the parameter's precision, set as its expression,
    // calculated and propagated; nothing without the parameter.
    void Write(std::string_view Name, double Value) const
    {
        // Not every kind of component has every target parameter, so a missing one is passed over
        // quietly.
        if (!FParams || !FParams->HasParam(Name))
            return;
        const auto digits = static_cast<std::int8_t>(FParams->GetParamPrecision(Name));
        // The value is stored as expression text, and CalcParam must follow for the parameter's
        // value to catch up with it.
        FParams->SetParamExpr(Name, kvld::FloatToStr(RoundToDigit(Value, digits)));
        FParams->CalcParam(Name);
    }
};

TObject* PrjComponentOf(TObject* Shape)
{
    auto* shape = AsIntf<kvld::IDeductionShape>(Shape);
    return shape ? shape->GetPrjComponent() : nullptr;
}

TCaMultiPolygonList* OwnPolygons(TObject* Shape)
{
    auto* shape = AsIntf<kvld::IHeightShape>(Shape);
    return shape ? shape->GetPolygons() : nullptr;
}

bool IsOneOf(std::string_view Text, std::initializer_list<std::string_view> Names)
{
    // The match is exact, without folding case.
    for (std::string_view name : Names)
        if (Text == name)
            return true;
    return false;
}

bool IsCountedPolygon(const TCaMultiPolygon& Polygon)
{
    // Stricter than IntersectArea, which needs only three points: a triangle is dropped as an own
    // polygon but still counts among a neighbour's polygons.
    return Polygon.GetOuterLoop().Count() >= 4 && Polygon.GetArea() > 0;
}

// Calls Visit(polygon, neighbour) for every own polygon of at least four outer
// points and a positive area, and every intersecting component that Pass
// accepts, polygons outermost.
template <class TPass, class TVisit>
void ForPolygonsAndNeighbours(TObject* Shape, const TFoundationComp& Comp, TPass Pass, TVisit Visit)
{
    // Comp.FFoundation is used below without a test, so the caller must have checked Comp first.
    TCaMultiPolygonList* own = OwnPolygons(Shape);
    if (!own)
        return;
    std::vector<TFoundationComp> neighbours;
    // The neighbours are gathered and filtered once, before the polygon loop, so Pass runs once
    // per component however many polygons the shape has. FFoundation is not demanded of a
    // neighbour here; a visitor learns of it through AddedShape.
    for (TObject* prj : Comp.FFoundation->CollectSectionIntersectingComponents())
        if (TFoundationComp neighbour(prj); neighbour.FDeduction && neighbour.FParams && Pass(neighbour))
            neighbours.push_back(neighbour);
    for (int i = 0; i < own->GetCount(); ++i) {
        const TCaMultiPolygon& polygon = *own->GetPolygon(i);
        if (!IsCountedPolygon(polygon))
            continue;
        for (const TFoundationComp& neighbour : neighbours)
            Visit(polygon, neighbour);
    }
}

// The area (mm²) of the polygon's intersection with the neighbour polygons.
double SharedArea(const TCaMultiPolygon& Polygon, const TCaMultiPolygonList* Others)
{
    if (!Others)
        return 0;
    // IntersectArea works on lists, so the polygon is copied into a list of one; the caller's
    // polygon stays its own.
    TCaMultiPolygonList own;
    own.AddCopy(&Polygon);
    TCaMultiPolygonList shared;
    // Must start at 0, since IntersectArea may return without setting it.
    double area = 0;
    TCaBreakComponent::IntersectArea(&own, Others, area, shared);
    return area;
}

// The excavation's spread beyond a foundation P (mm): cushion spread and
// working face, and the shoring board or the slope over the depth from Level
// down to the cushion bottom.
double Spread(const TFoundationComp& P, double Level)
{
    // Shoring and slope exclude each other, shoring winning. With 100 + 300 and a board of 150 the
    // spread is 550; without shoring, a slope factor of 0.5 from level 0 down to -1500 adds 750
    // and gives 1150.
    double spread = P.Plain("垫层外扩值") + P.Plain("工作面宽");
    if (P.Text("支设挡土板") == "支设")
        spread += P.Plain("挡板厚度");
    else if (P.Text("是否放坡") == "放坡")
        spread += (Level - P.Plain("垫层底标高")) * P.Plain("放坡系数");
    return spread;
}

} // namespace

void TCaDeductionHeight::CalcRaftVolume(TObject* Shape)
{
    const TFoundationComp comp(PrjComponentOf(Shape));
    if (!comp.IsValid())
        return;
    // Foundation beams, strip footings and pads all come through here, so only parameters common
    // to them are used.
    const double bottom = comp.Metres("底标高");
    double volume = 0;
    ForPolygonsAndNeighbours(
        Shape, comp, [](const TFoundationComp& R) { return R.SubClass() == "筏板"; },
        [&](const TCaMultiPolygon& Polygon, const TFoundationComp& Raft) {
            const double raftTop = Raft.Metres("顶标高");
            const double raftBottom = Raft.Metres("底标高");
            // A foundation standing exactly on the raft's top shares nothing with it, and a raft
            // that is not drawn has no polygons to intersect.
            if (bottom == raftTop || !Raft.AddedShape())
                return;
            const double area = SharedArea(Polygon, Raft.AddedPolygons());
            // The shared height runs from the higher of the two bottoms to the raft's top. For a
            // raft from -2.0 to -1.5, a foundation bottom at -1.8 gives 0.3 and one at -2.2 gives
            // the full 0.5.
            const double height = bottom > raftBottom ? raftTop - bottom : raftTop - raftBottom;
            // A foundation lying wholly above the raft gives a negative height, for instance -1.5
            // - -1.0 = -0.5, which counts as 0 and must not reduce what other rafts add.
            volume += std::max(area * height / kMM2PerM2, 0.0);
        });
    // Written even when it is 0, so that a value from an earlier run does not stay behind.
    comp.Write("相交扣减体积", volume);
}

void TCaDeductionHeight::CalcVolumeOnPad(TObject* Shape)
{
    const TFoundationComp comp(PrjComponentOf(Shape));
    if (!comp.IsValid())
        return;
    // The top of the earthwork is the upper limit: whatever stands higher than this is outside the
    // excavation.
    const double earthTop = comp.Metres("土方顶标高");
    const double top = comp.Metres("顶标高");
    // The foundation beams' running length (m) over the whole pad.
    double length = 0;
    double volume = 0;
    ForPolygonsAndNeighbours(
        Shape, comp,
        [&](const TFoundationComp& K) {
            // A component that starts above the earthwork's top has no part in the excavation and
            // is left out at once.
            return IsOneOf(K.SubClass(), {"基础梁", "砼柱", "构造柱"}) && !(K.Metres("底标高") > earthTop);
        },
        [&](const TCaMultiPolygon& Polygon, const TFoundationComp& K) {
            if (!K.AddedShape())
                return;
            const double area = SharedArea(Polygon, K.AddedPolygons());
            const double kTop = K.Metres("顶标高");
            const double kBottom = K.Metres("底标高");
            if (K.SubClass() != "基础梁") {
                // Pillars count from the pad's top to their own top or the earthwork's, whichever
                // is lower. With earthwork at -0.5, pad top at -1.5 and a 400 x 400 pillar
                // reaching higher, 160000 * 1.0 / 1000000 = 0.16 m³ is added.
                volume += area * (kTop >= earthTop ? earthTop - top : kTop - top) / kMM2PerM2;
                return;
            }
            // The AddedShape test above also proves FFoundation is set, because AddedShape answers
            // nullptr without it.
            const double width = K.FFoundation->GetLineWidth() * kMMToM;
            // The width is a divisor in the next step.
            if (width == 0)
                return;
            // Spread works in mm, hence kBottom * 1000 going in and kMMToM coming out. The area
            // over the width is the length on the pad: 300000 mm² at a width of 0.3 m gives 0.3 /
            // 0.3 = 1 m.
            length += kMMToM * Spread(comp, kBottom * 1000) + area / kMM2PerM2 / width;
            // A beam reaching the earthwork's top is cut off there. A lower one counts with its
            // full height, but only when its bottom is above the pad's top; otherwise it adds no
            // volume.
            if (kTop >= earthTop)
                volume += (earthTop - kBottom) * length * width;
            else if (kBottom > top)
                volume += (kTop - kBottom) * length * width;
        });
    comp.Write("基础上构件体积", volume);
}

void TCaDeductionHeight::CalcBottomFormLength(TObject* Shape)
{
    auto* shape = AsIntf<kvld::IDeductionShape>(Shape);
    if (!shape)
        return;
    // The pads, beams and strips the beam meets, with their drawn polygons.
    struct TBelow {
        TObject* FPrj;
        TCaMultiPolygonList* FPolygons;
    };
    // Collected once for the whole beam, because the same components are compared with every span
    // on every floor below.
    std::vector<TBelow> below;
    for (int i = 0; i < shape->GetIntersectShapeCount(); ++i) {
        TObject* other = shape->GetIntersectShape(i);
        const TFoundationComp comp(PrjComponentOf(other));
        // OwnPolygons is tested here, so the loops below may use FPolygons without asking again.
        if (comp.FFoundation && comp.FDeduction && OwnPolygons(other)
            && IsOneOf(comp.SubClass(), {"独立基础", "桩承台", "基础梁", "砼条基"}))
            below.push_back({comp.FPrj, OwnPolygons(other)});
    }
    constexpr std::string_view kName = "底模梁长";
    for (int f = 0; f < shape->GetFloorItemCount(); ++f) {
        kvld::IDeductionFloorItem* item = shape->GetFloorItem(f);
        // The cast also yields nullptr for a missing item, so the test below covers both cases
        // before item is used.
        auto* spans = dynamic_cast<kvld::IGirderFloorItem*>(item);
        if (!spans)
            continue;
        const std::string floor = item->GetFloor();
        for (int s = 0; s < spans->GetSpanCount(); ++s) {
            auto* span = dynamic_cast<kvld::IFormLengthSpan*>(spans->GetSpan(s));
            TObject* spanObject = span ? span->GetSpanComponent() : nullptr;
            // Each span has a component of its own; its elevations are read there and the result
            // is written there, not to the beam's sheet component.
            const TFoundationComp spanParams = TFoundationComp::OfParams(spanObject);
            kvld::IMediatorComponent* spanComp = spanParams.FParams;
            if (!spanComp)
                continue;
            const double spanBottom = spanParams.Metres("底标高");
            double areaSum = 0;
            double spreadSum = 0;
            // Spans name their polygons by ID text. An ID that is no number, or that the floor's
            // list does not know, is skipped.
            for (const std::string& id : span->GetPolygonIDs()) {
                std::int32_t number = 0;
                TCaMultiPolygon* polygon
                    = kvld::TryStrToInt(id, number) ? item->GetMPList()->FindByID(number) : nullptr;
                if (!polygon || !IsCountedPolygon(*polygon))
                    continue;
                // The two ends of the polygon's middle line; they decide below on how many sides
                // the excavation spreads.
                const unCaMultiPolygon::TPoint2D* start = polygon->GetMidStart();
                const unCaMultiPolygon::TPoint2D* end = polygon->GetMidEnd();
                for (const TBelow& b : below) {
                    // What lies below is read from its own instance on this floor, not from its
                    // first floor instance as elsewhere in these steps. Without one it is passed
                    // over.
                    TObject* floorComp
                        = AsIntf<kvld::IFoundationPrjComponent>(b.FPrj)->FindOverlappingFloorComponent(floor);
                    const TFoundationComp p = TFoundationComp::OfParams(floorComp);
                    if (!p.FParams)
                        continue;
                    const double area = SharedArea(*polygon, b.FPolygons);
                    // Only a component whose top is strictly below the span's bottom carries it,
                    // and an area of 0.01 or less is taken as mere touching.
                    if (!(spanBottom > p.Metres("顶标高")) || !(area > 0.01))
                        continue;
                    areaSum += area;
                    // Recalculated before Spread is called, so that the cushion, working face and
                    // slope figures it reads through p are current.
                    if (auto* calc = AsIntf<kvld::IRuleBuildComponent>(floorComp))
                        calc->CalculateAllParams();
                    // A polygon may lack either end point; a missing one counts as not inside.
                    const auto inside = [&](const unCaMultiPolygon::TPoint2D* Point) {
                        return Point && b.FPolygons->ContainsPoint(0, Point->X, Point->Y);
                    };
                    // When an end of the middle line lies on the support, the excavation spreads
                    // along the beam to one side only. When both ends are outside, the beam
                    // crosses it and the spread counts twice.
                    const int multiplier = inside(start) || inside(end) ? 1 : 2;
                    spreadSum += multiplier * Spread(p, spanBottom);
                }
            }
            const double width = spanComp->GetLineWidth();
            // The width is a divisor below, so a span of practically no width is left as it is. An
            // area sum of 0 is let through and writes 0, replacing an earlier length.
            if (areaSum < 0 || std::abs(width) <= 0.01 || !spanComp->HasParam(kName))
                continue;
            const std::string unit = spanComp->GetParamUnit(kName);
            // Area over width is the resting length in mm. For 600000 mm² at a width of 300 and a
            // spread sum of 400, that is 2000 + 400 = 2400 mm, or 2.4 when the parameter is in
            // metres.
            double length = RoundToDigit(UnitConversionFactor("mm", unit) * (areaSum / width + spreadSum),
                                         static_cast<std::int8_t>(spanComp->GetParamPrecision(kName)));
            const double beamLength
                = ConvertUnitValue(spanComp->GetParamUnit("梁长"), unit, spanComp->GetParamValue("梁长"));
            // Spreads of neighbouring supports can add up to more than the span, so the beam
            // length is the ceiling. It is applied after rounding, and an excess of up to 0.01 in
            // the parameter's unit is tolerated.
            if (length > beamLength + 0.01)
                length = beamLength;
            spanComp->SetParamExpr(kName, kvld::FloatToStr(length));
            spanComp->CalcParam(kName);
        }
    }
}

void TCaDeductionHeight::CalcVolumeOnBeamOrStrip(TObject* Shape, bool FoundationBeam)
{
    const TFoundationComp comp(PrjComponentOf(Shape));
    auto* shape = AsIntf<kvld::IDeductionShape>(Shape);
    if (!comp.IsValid() || !shape)
        return;
    const double earthTop = comp.Metres("土方顶标高");
    // Kept in mm, unlike the elevations and lengths around it; the divisions by 1000 below make up
    // for that.
    const double width = comp.FFoundation->GetLineWidth();
    // The stretch not resting on anything below, in metres. Only the foundation beam case uses it.
    const double freeLength = comp.Metres("梁长") - comp.Metres("底模梁长");
    double volume = 0;
    for (int f = 0; f < shape->GetFloorItemCount(); ++f) {
        kvld::IDeductionFloorItem* item = shape->GetFloorItem(f);
        // A floor on which the component has no instance contributes nothing.
        if (!item || !comp.FDeduction->FindFloorComponentByNo(item->GetFloor()))
            continue;
        ForPolygonsAndNeighbours(
            Shape, comp,
            [&](const TFoundationComp& K) {
                // Walls and pillars that begin above the earthwork's top stand outside the
                // excavation.
                return IsOneOf(K.SubClass(), {"砼墙", "砖墙", "砼柱"}) && !(K.Metres("底标高") > earthTop);
            },
            [&](const TCaMultiPolygon& Polygon, const TFoundationComp& K) {
                if (!K.AddedShape())
                    return;
                // Unlike the pad and raft steps, the neighbour's polygons after deduction on its
                // floor are taken where there are any.
                const double area = SharedArea(Polygon, K.AddedFloorPolygons());
                // The height runs from the component's bottom to the earthwork's top; its own top
                // is not consulted.
                const double height = earthTop - K.Metres("底标高");
                // The length along a foundation beam is capped at its free length. With 6 m of
                // beam and 2 m of bottom form, 4 m are free; a wall area of 1500000 at a width of
                // 300 is 5 m long, so at a height of 1.2 the volume is 4 * 1.2 * 0.3 = 1.44, not
                // 1.8. The width test keeps the division from running on 0.
                if (FoundationBeam && width != 0 && area / width / 1000 >= freeLength)
                    volume += freeLength * height * width / 1000;
                else
                    volume += area * height / kMM2PerM2;
            });
    }
    // Both kinds share the calculation but store it under different parameters.
    comp.Write(FoundationBeam ? "基础梁上构件体积" : "条基上构件体积", volume);
}

void TCaDeductionHeight::CalcCushionBottomArea(TObject* Shape)
{
    const TFoundationComp comp(PrjComponentOf(Shape));
    TCaMultiPolygonList* own = OwnPolygons(Shape);
    // Only the parameters and the drawn polygons are needed, so the sheet component's views are
    // not demanded here.
    if (!comp.FParams || !own)
        return;
    // The outer loops spliced into one outline as segment polygons are joined:
    // the first half of the outline, the new loop from its second point round
    // to its first, then the rest of the outline.
    TArrayGPointF outline;
    for (int i = 0; i < own->GetCount(); ++i) {
        const TArrayGPointF loop = own->GetPolygon(i)->GetOuterLoop().GetPointArray();
        if (loop.empty())
            continue;
        if (outline.empty()) {
            outline = loop;
            continue;
        }
        // With an outline A B C D and a new loop E F G H the result is A B F G H E C D. The half
        // is taken from the outline as it has grown so far, so the order of the polygons affects
        // the joined shape.
        TArrayGPointF joined(outline.begin(), outline.begin() + static_cast<std::ptrdiff_t>(outline.size() / 2));
        joined.insert(joined.end(), loop.begin() + 1, loop.end());
        joined.push_back(loop.front());
        joined.insert(joined.end(), outline.begin() + static_cast<std::ptrdiff_t>(outline.size() / 2), outline.end());
        outline = std::move(joined);
    }
    // Besides having nothing to measure, an empty outline would make the unsigned size() - 1 below
    // wrap round.
    if (outline.empty())
        return;
    // Walked back from the last point to the second without repeats, then the first.
    std::vector<kvld::TGPointF> points;
    // For A B C D the points come out as D C B and then A. Index 0 is left to the line after the
    // loop, which also lets the unsigned counter stop at 1.
    for (std::size_t i = outline.size() - 1; i >= 1; --i) {
        const GPointF& p = outline[i];
        // Points closer than 1e-6 in both directions are one point; this keeps edges of no length,
        // as joined loops may bring, out of the offset.
        if (!points.empty() && std::abs(points.back().X - p.X) <= 1e-6 && std::abs(points.back().Y - p.Y) <= 1e-6)
            continue;
        points.push_back({p.X, p.Y});
    }
    points.push_back({outline.front().X, outline.front().Y});
    const kvld::TArrayGPointF widened
        = TCaOuter::OffsetPolygon(points.data(), static_cast<int>(points.size()), comp.Plain("垫层外扩值"));
    // The offset works with the platform's point type and GetPolygonArea with the geometry's, so
    // the points are carried over one by one.
    TArrayGPointF area;
    area.reserve(widened.size());
    for (const kvld::TGPointF& p : widened)
        area.push_back({p.X, p.Y});
    // The absolute value makes the result independent of the direction in which the outline runs;
    // an area of 2500000 mm² is written as 2.5.
    comp.Write("垫层底面积", std::abs(GetPolygonArea(area.data(), static_cast<int>(area.size()))) / kMM2PerM2);
}
