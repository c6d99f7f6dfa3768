/*
 * Adapts the general dig deduction to pillars through hooks of the base class. The section
 * perimeter starts as a formula and becomes a plain number when a cut takes only part of the
 * height. Neighbours that leave a contact pillar uncut are collected in FKept, and the end of the
 * floor item turns them into contact formwork records. FCurrentNeighbour and FKept carry state
 * between the hooks, so a neighbour has to pass through ProcessNeighbour before WantsUnprocessed
 * is asked about it.
 */
#include "BusiModel/Rules/unCaPillarDigDeductionCalc.h"

#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Rules/kvldBreakModelIntf.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Rules/kvldMediatorModelIntf.h"
#include "BusiModel/Rules/unCaRuleResultList.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <cmath>

KVLD_DEFINE_CLASS(TCaPillarDigDeductionCalc, TCaDigDeductionCalc, &kvld::NewOnHeap<TCaPillarDigDeductionCalc>, {})

namespace {

constexpr std::string_view kPerimeter = "柱断面周长";
// The pillars whose formwork loses the faces their neighbours cover: the
// concrete pillar and the end pillar of a concrete wall.
bool IsContactFormworkPillar(std::string_view SubClass)
{
    return kvld::SameText(SubClass, "砼柱") || kvld::SameText(SubClass, "端柱");
}
// In millimetres, like the heights it is compared with. Levels no further apart than this count as
// equal, so rounding does not decide which neighbour loses a face.
constexpr double kLevelTolerance = 0.01;

std::string SubClassOf(TObject* Component)
{
    // A component without the mediator interface gives an empty sub-class, which matches neither
    // contact pillar kind.
    auto* comp = AsIntf<kvld::IMediatorComponent>(Component);
    return comp ? comp->GetCompSubClass() : std::string();
}

} // namespace

TCaPillarDigDeductionCalc::TCaPillarDigDeductionCalc() = default;

TCaPillarDigDeductionCalc::~TCaPillarDigDeductionCalc() = default;

void TCaPillarDigDeductionCalc::BeforeFloors()
{
    TCaDigDeductionCalc::BeforeFloors();
    auto* sheet = AsIntf<kvld::IMediatorSheetComponent>(FPrjComponent);
    if (!sheet)
        return;
    for (int i = 0; i < sheet->GetFloorComponentCount(); ++i) {
        auto* floor = AsIntf<kvld::IMediatorComponent>(sheet->GetFloorComponent(i));
        // Floors that lack the parameter are passed over. The division turns millimetres into
        // metres.
        if (floor && floor->HasParam(kPerimeter))
            floor->SetParamExpr(kPerimeter, "[总线长]/1000");
    }
}

void TCaPillarDigDeductionCalc::ClearResult()
{
    TCaDigDeductionCalc::ClearResult();
    auto* comp = AsIntf<kvld::IMediatorComponent>(FFloorComponent);
    auto* shape = AsIntf<kvld::IBreakShape>(FShape);
    if (!FPartialHeight || !comp || !shape || !comp->HasParam(kPerimeter))
        return;
    // The number replaces the formula set in BeforeFloors: an outline of 2400 mm is stored as 2.4.
    // It is calculated at once, so the parameter's value follows the new expression.
    comp->SetParamExpr(kPerimeter, kvld::FloatToStr(shape->GetCentreLineLength() / 1000));
    comp->CalcParam(kPerimeter);
}

int TCaPillarDigDeductionCalc::ProcessNeighbour(TObject* Neighbour, bool& Processed)
{
    // WantsUnprocessed takes no argument and reads this field, so it has to be set before the base
    // starts on the neighbour.
    FCurrentNeighbour = Neighbour;
    return TCaDigDeductionCalc::ProcessNeighbour(Neighbour, Processed);
}

bool TCaPillarDigDeductionCalc::WantsUnprocessed()
{
    // Which neighbours take formwork off the pillar is the formwork rules' say.
    return IsBoundToNeighbour(FCurrentNeighbour) && IsContactFormworkPillar(SubClassOf(FFloorComponent));
}

void TCaPillarDigDeductionCalc::HandleUnprocessed()
{
    auto kept = KeepUncutNeighbour();
    double top = 0;
    double bottom = 0;
    bool stale = false;
    // The common height is the intersection of both ranges: a pillar from 0 to 3000 and a beam
    // from 2500 to 3100 give 2500 to 3000. The entry takes over the polygons, while the component
    // stays a plain pointer that FKept does not own.
    if (kept && GetElevationRange(FNeighbourComponent, top, stale, bottom))
        FKept.push_back(
            {FOverlap, std::max(bottom, FBottom), std::min(top, FTop), std::move(kept), FNeighbourComponent});
}

void TCaPillarDigDeductionCalc::FinishFloorItem()
{
    TCaDigDeductionCalc::FinishFloorItem();
    if (!IsContactFormworkPillar(FSubClass) || FKept.empty())
        return;
    // Once a neighbour has cut the pillar on this floor item, the kept ones are dropped without
    // records.
    if (!FDeducted)
        AddContactRecords();
    FKept.clear();
}

void TCaPillarDigDeductionCalc::AddContactRecords()
{
    if (!FFloorComponent || !FPolygons || !FFloorComp)
        return;
    // Both vectors run parallel to FKept by index. They are filled for all neighbours first,
    // because the loop below compares each one with those after it as well as before it.
    std::vector<TObject*> owners;
    std::vector<bool> takes;
    for (const TKept& kept : FKept) {
        TObject* owner = FormworkOwnerOf(kept.FComponent);
        owners.push_back(owner);
        takes.push_back(TakesContactFormwork(owner));
    }
    // Where two neighbours meet the same face, as a slab on a beam does, the
    // face is deducted once: a neighbour loses the parts that lie in another
    // deducting one whose height holds its own (the earlier of two equal).
    const auto holds = [this](std::size_t Outer, std::size_t Inner) {
        const TKept& o = FKept[Outer];
        const TKept& i = FKept[Inner];
        const bool lower = o.FBottom <= i.FBottom + kLevelTolerance;
        const bool higher = o.FTop >= i.FTop - kLevelTolerance;
        // A slab from 2900 to 3000 lies within a beam from 2500 to 3000, so the slab loses the
        // shared part and the beam keeps it. With equal ranges each would hold the other and both
        // would lose the face; the index test lets only the earlier one win.
        const bool same =
            std::abs(o.FBottom - i.FBottom) <= kLevelTolerance && std::abs(o.FTop - i.FTop) <= kLevelTolerance;
        return lower && higher && (!same || Outer < Inner);
    };
    for (std::size_t i = 0; i < FKept.size(); ++i) {
        if (!takes[i])
            continue;
        // The differences are taken on copies, since later rounds still need this neighbour's
        // whole footprint.
        TCaMultiPolygonList parts;
        parts.AddCopies(FKept[i].FPolygons.get());
        // A neighbour whose owner takes no contact formwork removes nothing here; otherwise the
        // shared face would be deducted for nobody.
        for (std::size_t j = 0; j < FKept.size(); ++j)
            if (j != i && takes[j] && holds(j, i))
                DeductDifference(parts, *FKept[j].FPolygons);
        TCaMultiPolygonList loops;
        AddLoopsApart(parts, loops);
        AddContactFormworkRecords(owners[i], loops, FKept[i].FOverlap, "定额模板");
    }
}
