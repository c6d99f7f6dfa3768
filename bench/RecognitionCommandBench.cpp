// Cost of beam recognition and axis-net recognition run as the program's
// commands, on the generated floors of the engine benchmarks: what the
// commands do after their engines is timed with them.
//
// Beams: the beam floor of support/BeamFloorDrawing (190 beams at 5,000
// entities, 2,016 at 50,000, every beam its own name), on a sheet of floor 1
// with an orthogonal net of the floor's pitches. A run takes the edge and the
// label layers as the two picks do and executes the command: the engine
// pairs and labels, then every beam gets its definition (found again by name
// on the floor or made from the system library), a placed line-area shape
// fitted to the net, its girder labels and span sections, and the project is
// calculated.
//
// Axis nets: the floor of CadFloorRecognition (28 x 28 and 91 x 91 labelled
// axes with pillars, walls and noise), a sheet with a work area and no net.
// A run picks an axis line and an axis label (each gathering its layer) and
// executes: the lines are grouped and numbered by their labels and become one
// orthogonal net, in one undo transaction.
//
// Measured with the ci preset on a busy machine (one run each; the engines
// alone, BeamRecognitionBench and CadFloorRecognitionBench, in brackets):
//   beams,  4,910 entities,   190 beams placed, all on the net:   1.1 s (17 ms)
//   beams, 49,008 entities, 2,016 beams placed, all on the net: 119 s   (1.9 s)
//   axis net,  5,000 entities, one net of 28 + 28 axes:   56 ms (0.4 ms)
//   axis net, 50,000 entities, one net of 91 + 91 axes:   15 s  (3 ms);
//     59 s when run after the beam cases (the net's lists then scattered
//     over the heap).
//
// Beams, before and after the drawing-to-model translation reached the
// sheet's axis-net link through remembered casts (and asked the net list's
// count instead of copying its nets), the definitions' re-sort stopped
// searching the list for each definition and shapes reached their section
// shape and component through remembered casts (processor time, same
// minute, load about 35): 5,000 entities 1,072-1,096 ms -> 445 ms (526-537
// ms without the shapes' casts), 50,000 entities 115.8 s -> 43.1 s (wall
// 134 s -> 57 s; without the shapes' casts). Left at 5,000: the
// placed-shape notice (RefreshIntersectionsOf against every shape of the
// sheet) about 30 %, making definitions about 10 %.
//
// Beams, before and after refreshing a placed shape's links read each other
// shape's box (and, for a box apart, whether it is an opening hung on the
// shape) before its added state and sub-classes, which are looked up by ID
// path (processor time, ci preset, one run each, load about 20 to 25; the
// same links in the same order): 5,000 entities 457 ms -> 357 ms, 50,000
// entities 37.9 s -> 19.8 s. The refresh fell from about 21 % to 9 % of
// the samples at 5,000; it still reads every shape of the floor's sheets
// once per placed shape.
// With each sheet's shape boxes kept in a grid between refreshes, read again
// only for shapes announced as changed, and long lists keeping their tables
// of places through appends and moves (processor time, one run each, load
// about 18 to 20, before and after in the same minutes): 5,000 entities 368 ms
// -> 350 ms, 50,000 entities 23.1 s -> 17.0 s; same counts.
//
// Beams, before and after the engine's recognition translated its points
// through the drawing's and the sheet's mapping fixed once for the run (the
// drawing-to-image matrix, the axis-net link's scales and reference point)
// instead of building the matrix and finding the sheet and its link anew for
// each point (processor time, ci preset, one run each, same minutes, load
// about 7 to 8; the same counters): 5,000 entities 362-366 ms -> 309-323 ms,
// 50,000 entities 20.9 s -> 16.5 s.
//
// Beams, before and after the definitions' re-sort on each addition found
// the hierarchy-code catalogue once per sort instead of by a cast for every
// definition, and moved the new definition alone into a list already in
// order (the same order; at 50,000 entities the re-sort had been about 17 %
// of the samples): 5,000 entities 309-323 ms -> 300-310 ms, 50,000 entities
// 16.5 s -> 13.5 s (ci preset, one run each; load about 7 before and about
// 17 after, so the gain is if anything understated).
//
// Beams grew with the square of the beams (10.6 times the beams, 107 times
// the time). By samples at 50,000: 49 % matching text groups to spans in the
// engine, every group against every span, each distance converting its
// points through the command's drawing-to-model translation (the sheet's
// axis-net link found anew by casts on every point), which the engine
// benchmark's plain translation does not pay; 20 % the placed-shape notice,
// which refreshes the intersections of each new beam against every shape of
// the sheet; 12 % making definitions, each addition re-sorting every
// definition of the project by list index lookups; 11 % leaders against name
// texts.
//
// The axis net grew far worse than linearly: 3.25 times the axes, 265
// times the time, almost all of it (86 % of samples) in building the net.
// Each appended axis made the net rebuild all its down x left
// intersections twice (the axis's change notice and the list's), and each
// intersection is inserted by a binary search whose probes walk the linked
// list from its head: about axes x intersections x intersections x log.
// Now the new net is laid out and crossed once, after all its axes are in
// (same net, same points in the same order; ci preset, one run, same minute):
//   axis net,  5,000 entities (28 + 28 axes):     57 ms ->   3 ms
//   axis net, 50,000 entities (91 + 91 axes): 15,037 ms -> 250 ms
#include "BusiModel/AxisNet/unCaAxisList.h"
#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/AxisNet/unCaOrthoAxisNet.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/BluePrint/unCaWorkspaceData.h"
#include "BusiModel/Cad/kvldDxfReader.h"
#include "BusiModel/CadRecognition/unCaGirderDistinguish.h"
#include "BusiModel/Commands/CadRecognition/unCaAxisNetDistinguishCommand.h"
#include "BusiModel/Commands/CadRecognition/unCaGirderDistinguishCommand.h"
#include "BusiModel/Commands/CadRecognition/unCaWinDoorDistinguishCommand.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/kvldComponentStores.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaFloor.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeLine.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "BusiModel/Steel/unCaSteelProportionList.h"

#include "BusiModel/BluePrint/BluePrintShapeSupport.h"
#include "support/BeamFloorDrawing.h"
#include "support/DrawnKinds.h"
#include "support/FilledFloorDrawing.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace kvld::bench;

bool LoadSystemLibrary()
{
    const std::filesystem::path library =
        std::filesystem::path(KVLD_RESOURCES) / "系统数据" / "构件库" / "系统构件库" / "文件" / "构件库08.xml";
    return kvld::SystemComponentStore().LoadFromFile(library) == 0;
}

// A new document's project with one current CAD sheet of the drawing on
// floor 1, its scales undoing the reduction of a large drawing.
struct TCadSheetScene {
    TCaProject& Project;
    TCaBluePrint* Sheet = nullptr;
    TCaImageMediator Mediator;
    TCaImageProxy Proxy;

    explicit TCadSheetScene(const std::string& Dxf) : Project(*kvld::AppContext()->NewDocument().GetProject())
    {
        Sheet = kvld::test::AddFloorSheet(Project, "1");
        Project.GetBluePrintList()->SetCurrentBluePrintID(Sheet->GetID());
        TCaFloorList& floors = Project.GetCompTypeList().GetFloorList();
        TCaFloor* storey = floors.GetFirstStorey() ? floors.GetFirstStorey() : floors.AddNewFloor();
        Sheet->GetMapToFloor()->AddFloor(*storey);
        Mediator.SetBluePrint(Sheet);
        auto picture = std::make_unique<TCaCadImage>();
        picture->GetCadGraphic().SetDocument(kvld::cad::ReadDxf(Dxf));
        Sheet->SetHorzScale(1 / picture->GetCadGraphic().GetPixelsPerUnit());
        Sheet->SetVertScale(1 / picture->GetCadGraphic().GetPixelsPerUnit());
        Proxy.SetImage(std::move(picture));
    }
    ~TCadSheetScene()
    {
        Mediator.SetBluePrint(nullptr);
        kvld::AppContext()->CloseDocument();
    }
    TCadSheetScene(const TCadSheetScene&) = delete;
    TCadSheetScene& operator=(const TCadSheetScene&) = delete;

    template <class TCommand>
    std::unique_ptr<TCommand> Start()
    {
        auto command = std::make_unique<TCommand>();
        command->SetMediator(&Mediator);
        command->SetProxy(&Proxy);
        command->Start();
        command->DoStart();
        return command;
    }
};

// The command finished and freed before its scene.
template <class TCommand>
void EndRun(std::unique_ptr<TCommand>& Command, std::unique_ptr<TCadSheetScene>& Scene)
{
    Command->DoFinish();
    Command.reset();
    Scene.reset();
}

// The two floor sizes, one run each.
void FloorSizes(benchmark::internal::Benchmark* Bench)
{
    Bench->Arg(5000)->Arg(50000)->ArgNames({"entities"})->Unit(benchmark::kMillisecond)->Iterations(1);
}

// An orthogonal net over the beam floor: a bay per beam column, a depth per row.
void AddBeamFloorNet(TCaProject& Project, int Side)
{
    kvld::RegisterAxisNetClasses();
    auto* net = kvld::NewObject<TCaOrthoAxisNet>();
    net->SetOwner(Project.GetAxisNetList());
    net->BeginUpdate();
    const std::string bay = std::to_string(static_cast<int>(kBeamLength + kBeamColumnGap));
    const std::string depth = std::to_string(static_cast<int>(kBeamRowPitch));
    for (int i = 0; i < Side; ++i) {
        net->GetDownAxisList().AddAxis("TCaBeeLineAxis", bay, "", -1);
        net->GetLeftAxisList().AddAxis("TCaBeeLineAxis", depth, "", -1);
    }
    net->EndUpdate();
    net->SetInsertPoint(0, kBeamWidth / 2);
    Project.GetAxisNetList()->Add(net);
}

void BM_BeamRecognitionCommand(benchmark::State& State)
{
    const int entities = static_cast<int>(State.range(0));
    int drawn = 0;
    const std::string dxf = BeamFloorDrawing(entities, drawn).Dxf();
    if (!LoadSystemLibrary())
        State.SkipWithError("no system library");
    std::size_t read = 0;
    int placed = 0;
    int onNet = 0;
    int definitions = 0;
    for (auto _ : State) {
        State.PauseTiming();
        auto scene = std::make_unique<TCadSheetScene>(dxf);
        AddBeamFloorNet(scene->Project, BeamFloorSide(entities));
        kvld::test::LinkToAnAxisNet(scene->Project, *scene->Sheet);
        // The bar checks know the diameters of the project's steel weights.
        for (const char* diameter : {"8", "22", "25"})
            scene->Project.GetProjectSettingsMngrs()->GetSteelProportionList()->AddProportion(diameter, "1", "1",
                                                                                             "普通钢筋");
        auto command = scene->Start<TCaGirderDistinguishCommand>();
        read = command->GetCadImage()->GetCadGraphic().GetDocument().Entities.size();
        State.ResumeTiming();

        command->GetEngine().PickEntity(kBeamEdgePickX, kBeamEdgePickY);
        command->GetEngine().PickEntity(kBeamLabelPickX, kBeamLabelPickY);
        command->Execute();

        State.PauseTiming();
        TCaShapeList* shapes = scene->Sheet->GetShapeList();
        auto* link = dynamic_cast<TCaAxisNetListLink*>(scene->Sheet->GetAxisNetListLink());
        placed = onNet = 0;
        for (int i = 0; i < shapes->GetCount(); ++i)
            if (auto* shape = dynamic_cast<TCaDigitizerShape*>(shapes->GetItem(i));
                shape && shape->GetComponentSetObj()) {
                ++placed;
                onNet += link && link->FindAxisNetOfLineArea(shape) ? 1 : 0;
            }
        definitions = scene->Project.GetComponentSetList()->GetCount();
        EndRun(command, scene);
        State.ResumeTiming();
    }
    State.counters["entities"] = static_cast<double>(read);
    State.counters["drawn"] = drawn;
    State.counters["placed"] = placed;
    State.counters["onNet"] = onNet;
    State.counters["definitions"] = definitions;
}
BENCHMARK(BM_BeamRecognitionCommand)->Apply(FloorSizes);

// Drawing points of the first vertical axis line and of its label.
constexpr double kAxisPickX = 0;
constexpr double kAxisPickY = -1000;
constexpr double kLabelPickY = -1900;

void BM_AxisNetRecognitionCommand(benchmark::State& State)
{
    const int entities = static_cast<int>(State.range(0));
    const int grid = FloorGridFor(entities);
    const std::string dxf = FilledFloorDrawing({grid, grid, 6000, true, 0}, entities).Dxf();
    std::size_t read = 0;
    int nets = 0;
    int down = 0;
    int left = 0;
    for (auto _ : State) {
        State.PauseTiming();
        auto scene = std::make_unique<TCadSheetScene>(dxf);
        scene->Sheet->GetWorkspaceData().HasWorkspace = true;
        auto command = scene->Start<TCaAxisNetDistinguishCommand>();
        read = command->GetCadImage()->GetCadGraphic().GetDocument().Entities.size();
        TCaImagePoint axis;
        TCaImagePoint label;
        command->CadToImage(kAxisPickX, kAxisPickY, axis.X, axis.Y);
        command->CadToImage(kAxisPickX, kLabelPickY, label.X, label.Y);
        State.ResumeTiming();

        command->MouseDown(TCaMouseButton::Left, 0, 0, 0, axis);
        command->MouseDown(TCaMouseButton::Left, 0, 0, 0, label);
        command->Execute();

        State.PauseTiming();
        if (command->GetPoints().GetCount() != 2)
            State.SkipWithError("the picks took nothing");
        TCaAxisNetList* list = scene->Project.GetAxisNetList();
        nets = list->GetCount();
        down = left = 0;
        for (int i = 0; i < nets; ++i)
            if (auto* net = dynamic_cast<TCaOrthoAxisNet*>(list->GetItem(i))) {
                down += net->GetDownAxisList().GetCount();
                left += net->GetLeftAxisList().GetCount();
            }
        EndRun(command, scene);
        State.ResumeTiming();
    }
    State.counters["entities"] = static_cast<double>(read);
    State.counters["nets"] = nets;
    State.counters["down"] = down;
    State.counters["left"] = left;
}
BENCHMARK(BM_AxisNetRecognitionCommand)->Apply(FloorSizes);

// Door and window labels against the placed walls: the walls of the
// all-walls floor of CadFloorRecognition (a wall between every pair of
// neighbouring pillars of the 28 x 28, 91 x 91 and 182 x 182 grids: 1,512,
// 16,380 and 65,884 walls), drawn on the sheet, and a label 300 beside the
// middle of each, matched to its nearest wall as the command's run does.
// While every label asked every placed shape of the sheet (its component,
// category and first segment): 300-383 ms at 5,000 entities, 275.6 s at
// 50,000 (processor 266.9 s; n^2.9: the shapes' component look-ups also get
// slower as the sheet grows). With the walls read once for the run and each
// label asking only the walls whose first segment's box comes within the
// reach: 1.64-1.97 / 20.0-29.8 / 104-182 ms (n^1.09-1.18 to 50,000,
// n^1.12-1.23 from 5,000 to 200,000); the labels' questions alone take 0.11
// / 1.2 / 4.5 ms, the rest is reading each shape's component once (ci
// preset; before: the benchmark built against the old command and library,
// one run at 16:02-16:07 UTC at load 12.7-13.6 and three at 16:19 at load
// 9.5; after: three runs at 16:19-16:20 at load 9.5 and one at 16:01 at load
// about 13; 2.1 GB at 200,000, mostly the walls' components).
void BM_MatchLabelsToWalls(benchmark::State& State)
{
    const int entities = static_cast<int>(State.range(0));
    const int grid = FloorGridFor(entities);
    constexpr double kPitch = 6000;
    const TKind wall{"Q1", "墙", "砼墙", "线", "总线长", "LinearTotal", "[总线长]/1000*0.24*3", {{"墙厚", "240"}}};
    auto scene = std::make_unique<TCadSheetScene>(FilledFloorDrawing({2, 2, kPitch, true, 0}, 10).Dxf());
    TCaFloorList& floors = scene->Project.GetCompTypeList().GetFloorList();
    TCaFloor* storey = floors.GetFirstStorey() ? floors.GetFirstStorey() : floors.AddNewFloor();
    TCaComponentSet* definition = Define(scene->Project, wall);
    // Each wall a component of its own, as placing walls one by one makes them.
    const auto draw = [&](const GPointF& A, const GPointF& B) {
        DrawShape(*scene->Sheet, *PlaceOnFloor(scene->Project, *definition, *storey),
                  kvld::GraphicClassOf<TCaShapeLine>(), {A, B});
    };
    std::vector<GPointF> labels;
    for (int r = 0; r < grid; ++r)
        for (int c = 0; c < grid; ++c) {
            const GPointF at{c * kPitch, r * kPitch};
            if (c + 1 < grid) {
                draw(at, {at.X + kPitch, at.Y});
                labels.push_back({at.X + kPitch / 2, at.Y + 300});
            }
            if (r + 1 < grid) {
                draw(at, {at.X, at.Y + kPitch});
                labels.push_back({at.X + 300, at.Y + kPitch / 2});
            }
        }
    TCaWinDoorDistinguishCommand command;
    command.SetMediator(&scene->Mediator);
    double footSum = 0;
    for (auto _ : State) {
        for (const GPointF& label : labels) {
            GPointF foot;
            if (command.MatchLabelToWall("M1021", label, foot))
                footSum += foot.X + foot.Y;
        }
    }
    State.counters["walls"] = static_cast<double>(labels.size());
    State.counters["matched"] = command.GetMatchedCount();
    State.counters["feet"] = footSum;
    command.SetMediator(nullptr);
}
BENCHMARK(BM_MatchLabelsToWalls)
    ->Arg(5000)
    ->Arg(50000)
    ->Arg(200000)
    ->ArgNames({"entities"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
