#include "BusiModel/Rules/unCaPillarDigDeductionCalc.h"

#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Rules/kvldBreakModelIntf.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Rules/kvldMediatorModelIntf.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

KVLD_DEFINE_CLASS(TCaPillarDigDeductionCalc, TCaDigDeductionCalc, &kvld::NewOnHeap<TCaPillarDigDeductionCalc>, {})

namespace {

constexpr std::string_view kPerimeter = "柱断面周长";
constexpr std::string_view kConcretePillar = "砼柱";
constexpr std::string_view kConcreteWall = "砼墙";

std::string SubClassOf(TObject* Component)
{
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
    comp->SetParamExpr(kPerimeter, kvld::FloatToStr(shape->GetCentreLineLength() / 1000));
    comp->CalcParam(kPerimeter);
}

int TCaPillarDigDeductionCalc::ProcessNeighbour(TObject* Neighbour, bool& Processed)
{
    FCurrentNeighbour = Neighbour;
    return TCaDigDeductionCalc::ProcessNeighbour(Neighbour, Processed);
}

bool TCaPillarDigDeductionCalc::WantsUnprocessed()
{
    return IsBoundToNeighbour(FCurrentNeighbour) && SubClassOf(FFloorComponent) == kConcretePillar
           && SubClassOf(FNeighbourComponent) == kConcreteWall;
}

void TCaPillarDigDeductionCalc::HandleUnprocessed()
{
    if (auto kept = KeepUncutNeighbour())
        FKept.push_back({FOverlap, std::move(kept), FNeighbourComponent});
}

void TCaPillarDigDeductionCalc::FinishFloorItem()
{
    TCaDigDeductionCalc::FinishFloorItem();
    if (!kvld::SameText(FSubClass, kConcretePillar) || FKept.empty())
        return;
    if (!FDeducted)
        AddWallContactRecords();
    FKept.clear();
}

void TCaPillarDigDeductionCalc::AddWallContactRecords()
{
    if (!FFloorComponent || !FPolygons || !FFloorComp)
        return;
    for (const TKept& kept : FKept) {
        auto* subs = AsIntf<ICaComponentDeductionCalc>(kept.FComponent);
        if (!subs)
            continue;
        // A polygon sub-component stands for its master, which carries the rules.
        TObject* wall = kept.FComponent;
        if (TObject* master = subs->GetMultiPolygonMaster())
            wall = master;
        if (SubClassOf(wall) == kConcreteWall)
            AddContactFormworkRecords(wall, *kept.FPolygons, kept.FOverlap, "定额模板");
    }
}
