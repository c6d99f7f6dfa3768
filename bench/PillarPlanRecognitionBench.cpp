// Cost of rectangular pillar recognition and placement on a generated floor
// drawing of 1,000 pillars (a grid of 40 x 25 axes, a polyline pillar with
// its name text at every crossing, walls along the outer grid lines) filled
// up with noise lines and texts to about 5,000 and 50,000 entities. Each run
// collects the outline and label layers as two picks do, then recognises:
// the engine pairs the outlines with their labels, and every pair finds or
// makes its definition and places an instance on a sheet with an axis net;
// the project is calculated once at the end. Measured with the ci preset on
// a busy machine: 5.3 s for 5,000 entities and 5.9 s for 50,000, both with
// 1,000 pillars placed. The collection and the pairing grow with the
// entities; what dominates is placing and calculating the pillars, which
// grows with their number and not with the drawing.
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/Cad/kvldDxfReader.h"
#include "BusiModel/CadRecognition/unCaPillarDistinguish.h"
#include "BusiModel/Commands/CadRecognition/unCaPillarDistinguishCommand.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/kvldComponentStores.h"
#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaFloor.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "BusiModel/Shapes/unCaShapeList.h"

#include "BusiModel/BluePrint/BluePrintShapeSupport.h"
#include "support/FilledFloorDrawing.h"
#include "support/OrthoAxisNet.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>

namespace {

using namespace kvld::cad::test;

constexpr int kColumns = 40;
constexpr int kRows = 25;

std::string PlanDrawing(int Entities)
{
    return kvld::bench::FilledFloorDrawing({kColumns, kRows, 6000, true, 0}, Entities).Dxf();
}

// The first model-space entity of the layer.
std::optional<kvld::cad::TCadEntityHandle> FirstOnLayer(const TCaCadGraphic& Graphic, std::string_view Layer)
{
    const kvld::cad::TCadDocument& document = Graphic.GetDocument();
    for (std::size_t i = 0; i < document.Entities.size(); ++i)
        if (const kvld::cad::TCadLayer* layer = Graphic.LayerOfEntity(i); layer && layer->Name == Layer)
            return Graphic.HandleOf(-1, i);
    return std::nullopt;
}

void BM_RecogniseAndPlacePillars(benchmark::State& State)
{
    const std::string dxf = PlanDrawing(static_cast<int>(State.range(0)));
    const std::filesystem::path library =
        std::filesystem::path(KVLD_RESOURCES) / "系统数据" / "构件库" / "系统构件库" / "文件" / "构件库08.xml";
    if (kvld::SystemComponentStore().LoadFromFile(library) != 0)
        State.SkipWithError("no system library");
    std::size_t entities = 0;
    int placed = 0;
    for (auto _ : State) {
        State.PauseTiming();
        TCaProject& project = *kvld::AppContext()->NewDocument().GetProject();
        TCaBluePrint* sheet = kvld::test::AddFloorSheet(project, "1");
        project.GetBluePrintList()->SetCurrentBluePrintID(sheet->GetID());
        kvld::test::AddOrthoAxisNet(project, {"6000"}, {"6000"});
        kvld::test::LinkToAnAxisNet(project, *sheet);
        TCaFloorList& floors = project.GetCompTypeList().GetFloorList();
        TCaFloor* storey = floors.GetFirstStorey() ? floors.GetFirstStorey() : floors.AddNewFloor();
        sheet->GetMapToFloor()->AddFloor(*storey);
        TCaImageMediator mediator;
        mediator.SetBluePrint(sheet);
        TCaImageProxy proxy;
        auto picture = std::make_unique<TCaCadImage>();
        picture->GetCadGraphic().SetDocument(kvld::cad::ReadDxf(dxf));
        // The sheet's scale undoes the reduction of a large drawing: millimetres as drawn.
        sheet->SetHorzScale(1 / picture->GetCadGraphic().GetPixelsPerUnit());
        sheet->SetVertScale(1 / picture->GetCadGraphic().GetPixelsPerUnit());
        proxy.SetImage(std::move(picture));
        auto command = std::make_unique<TCaPillarDistinguishCommand>();
        command->SetMediator(&mediator);
        command->SetProxy(&proxy);
        command->Start();
        command->DoStart();
        command->GetEngine().SetMaxPillarLength(1500);
        command->GetEngine().SetTextToCenterDistance(1000);
        const TCaCadGraphic& graphic = command->GetCadImage()->GetCadGraphic();
        entities = graphic.GetDocument().Entities.size();
        const auto outline = FirstOnLayer(graphic, "COL");
        const auto label = FirstOnLayer(graphic, "COLT");
        if (!outline || !label)
            State.SkipWithError("no pillar on the drawing");
        State.ResumeTiming();

        command->CollectLayerEntities(*outline);
        command->CollectLayerEntities(*label);
        command->Execute();

        State.PauseTiming();
        placed = sheet->GetShapeList()->GetCount();
        command->DoFinish();
        command.reset();
        mediator.SetBluePrint(nullptr);
        kvld::AppContext()->CloseDocument();
        State.ResumeTiming();
    }
    State.counters["entities"] = static_cast<double>(entities);
    State.counters["placed"] = placed;
}
BENCHMARK(BM_RecogniseAndPlacePillars)
    ->Arg(5000)
    ->Arg(50000)
    ->ArgNames({"entities"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
