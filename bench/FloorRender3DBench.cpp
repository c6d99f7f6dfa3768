// One floor of a frame turned into the 3D view's scene nodes, component by
// component as the render manager walks the sheet: 200 pillars 500 x 500 on a
// 20 x 10 grid of 3000, 300 beams 300 x 600 between the pillar faces, 20
// slabs of 9000 x 6000, 60 brick walls on the outer axes (and four on an inner
// one), each with two windows 600 x 900.
//
// BM_FloorRender/0 draws level beams (boxes); BM_FloorRender/1 the same floor
// whose beams' bottoms fall from 2400 to 2300, so that every beam is the
// intersection of its box with its side profile. The difference of the two
// is the boolean cuts' cost; counters give the nodes, the triangles and the
// milliseconds of each kind in the last run. Windows have no render of their
// own: they are cut from their walls.
//
// Measured (ci preset, one thread, a shared machine under a load of about 30
// on 15 cores; 580 nodes):
//   level beams    45 ms (beams 19, pillars 7, walls 7, slabs 0.6; 11,760 triangles)
//   sloping beams 255 ms (beams 227: 300 cuts of about 0.7 ms; 15,960 triangles)
// With every beam cut the boolean operation takes about 80 % of the floor.
//
// BM_FrameRender/N: the whole-project scene of a frame of N storeys, one
// standard floor "1-N" of the 200 pillars, 300 level beams and 20 slabs (no
// walls) drawn once per storey. Measured (same machine, load about 20):
//   N = 1   35 ms,    520 nodes,   8,640 triangles
//   N = 10  253 ms, 5,200 nodes,  86,400 triangles
//   N = 30  748 ms, 15,600 nodes, 259,200 triangles
// linear in the storeys, about 25 ms a storey; slabs (GLU caps) 0.7 ms a floor.
#include "BusiModel/AxisNet/kvldAxisNetClasses.h"
#include "BusiModel/AxisNet/unCaAssistantAxisNet.h"
#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Components/unCaPrjCompSpan.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Foundation/kvldFoundationState.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/LineArea/unCaParasiticPoint.h"
#include "BusiModel/LineArea/unCaShapeArea.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/ParamShapes/unCaParameterizeShapeFactory.h"
#include "BusiModel/Params/unCaDigitizerParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Rules/unCaDeductionRule.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeLine.h"
#include "BusiModel/View3D/kvldRenderClasses.h"
#include "BusiModel/View3D/kvldRenderShapeKey.h"
#include "BusiModel/View3D/unCa3DObjectBoolOper.h"
#include "BusiModel/View3D/unCa3DObjectRenderFactory.h"
#include "BusiModel/View3D/unCaBase3DObjectRender.h"
#include "support/BenchContext.h"
#include "support/DrawnKinds.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using kvld::bench::TKind;

constexpr double kBay = 3000;
constexpr int kColumns = 20;
constexpr int kRows = 10;

const TKind kPillar{"KZ1", "柱", "砼柱", "面", "面积", "Area", "[面积]/1000000*3", {{"顶标高", "3000"}, {"底标高", "0"}}};
const TKind kLevelBeam{"KL1", "梁", "框架梁", "线式面", "总线长", "LinearTotal", "[总线长]/1000*0.3*0.6",
                       {{"线宽", "300"}, {"顶标高", "3000"}, {"底标高", "2400"}, {"起点顶标高", "3000"},
                        {"终点顶标高", "3000"}, {"起点底标高", "2400"}, {"终点底标高", "2400"}}};
const TKind kSlopingBeam{"KL2", "梁", "框架梁", "线式面", "总线长", "LinearTotal", "[总线长]/1000*0.3*0.6",
                         {{"线宽", "300"}, {"顶标高", "3000"}, {"底标高", "2300"}, {"起点顶标高", "3000"},
                          {"终点顶标高", "3000"}, {"起点底标高", "2400"}, {"终点底标高", "2300"}}};
const TKind kSlab{"B1", "板", "现浇板", "面", "面积", "Area", "[面积]/1000000*0.12",
                  {{"板厚", "120"}, {"顶标高", "3000"}, {"底标高", "2880"}}};
const TKind kWall{"Q1", "墙", "砖墙", "线式面", "总线长", "LinearTotal", "[总线长]/1000*0.24*2.4",
                  {{"线宽", "240"}, {"墙体厚度", "240"}, {"顶标高", "2400"}, {"底标高", "0"}, {"终点顶标高", "2400"},
                   {"终点底标高", "0"}, {"墙高扣减值", "0"}}};
const TKind kWindow{"C1", "门窗洞口", "窗", "线", "总线长", "LinearTotal", "[总线长]/1000*0.9*0.24",
                    {{"顶标高", "1800"}, {"底标高", "900"}}};

std::unique_ptr<TCaBaseParameterizeShape> Section(std::string_view ClassName,
                                                  std::vector<std::pair<const char*, const char*>> Values)
{
    std::unique_ptr<TCaBaseParameterizeShape> shape = GetParameterizeShapeFactory().CreateShape(ClassName);
    auto* list = dynamic_cast<TCaListParameterizeShape*>(shape.get());
    if (!list)
        return shape;
    list->InitNewShape();
    for (const auto& [code, expr] : Values)
        list->GetShapeParamList()->SetParamExprByCode(code, expr);
    return shape;
}

class TFrameFloor {
public:
    // Storeys > 1: the floor stands for that many storeys (a standard floor
    // "1-N"), as a tall frame's repeated floors are drawn.
    explicit TFrameFloor(bool SlopingBeams, int Storeys = 1, bool Walls = true)
    {
        kvld::RegisterDigitizerParamClasses();
        kvld::RegisterAxisNetClasses();
        GetDeductionRule().Load(std::filesystem::temp_directory_path() / "kvld-no-such-project");
        FProject->CreateDefaultFloors();
        auto* net = kvld::NewObject<TCaAssistantAxisNet>();
        net->SetOwner(FProject->GetAxisNetList());
        FProject->GetAxisNetList()->Add(net);
        FFloor = FProject->GetFloorList()->FloorAt(1);
        if (Storeys > 1)
            FFloor->SetFloorNo("1-" + std::to_string(Storeys));
        FSheet = &kvld::bench::NewFloorSheet(*FProject, *FFloor);
        Draw(SlopingBeams, Walls);
        FProject->RecalculateAll();
        // Without the break rules of a library the calculation assigns no
        // spans: each beam is given one span between its pillar faces, as
        // the span editing would.
        for (const auto& [shape, line] : FSpans)
            AddSpan(*shape, line);
    }
    TFrameFloor(const TFrameFloor&) = delete;
    TFrameFloor& operator=(const TFrameFloor&) = delete;
    ~TFrameFloor()
    {
        kvld::bench::AtContextEnd([p = FProject.release()] { delete p; });
    }

    TCaProject& Project() { return *FProject; }
    TCaBluePrint& Sheet() { return *FSheet; }
    std::string FloorNo() const { return FFloor->GetFloorNo(); }

private:
    void Draw(bool SlopingBeams, bool Walls)
    {
        TCaComponentSet& pillar = *kvld::bench::Define(*FProject, kPillar);
        TCaComponentSet& beam = *kvld::bench::Define(*FProject, SlopingBeams ? kSlopingBeam : kLevelBeam);
        TCaComponentSet& slab = *kvld::bench::Define(*FProject, kSlab);
        TCaComponentSet& wall = *kvld::bench::Define(*FProject, kWall);
        TCaComponentSet& window = *kvld::bench::Define(*FProject, kWindow);
        const auto* area = kvld::GraphicClassOf<TCaShapeArea>();
        const auto* band = kvld::GraphicClassOf<TCaShapeLineArea>();
        const auto at = [](int I) { return I * kBay; };
        for (int i = 0; i < kColumns; ++i)
            for (int j = 0; j < kRows; ++j)
                Place(pillar, Section("TCaRectangleParameterizeShape", {{"b", "500"}, {"h", "500"}}), area,
                      {{at(i) - 250, at(j) - 250}, {at(i) + 250, at(j) - 250}, {at(i) + 250, at(j) + 250},
                       {at(i) - 250, at(j) + 250}});
        // Along the rows first, then across them, until 300 beams.
        std::vector<std::vector<GPointF>> beamLines;
        for (int j = 0; j < kRows; ++j)
            for (int i = 0; i + 1 < kColumns; ++i)
                beamLines.push_back({{at(i) + 250, at(j)}, {at(i + 1) - 250, at(j)}});
        for (int i = 0; i < kColumns; ++i)
            for (int j = 0; j + 1 < kRows; ++j)
                beamLines.push_back({{at(i), at(j) + 250}, {at(i), at(j + 1) - 250}});
        beamLines.resize(300);
        for (const auto& line : beamLines)
            FSpans.push_back(
                {Place(beam, Section("TCaRectangleGirderParameterizeShape", {{"b", "300"}, {"h", "600"}}), band, line, 300),
                 line});
        for (int k = 0; k < 20; ++k) {
            const int i = (k % 5) * 3, j = (k / 5) * 2;
            Place(slab, nullptr, area, {{at(i), at(j)}, {at(i + 3), at(j)}, {at(i + 3), at(j + 2)}, {at(i), at(j + 2)}});
        }
        if (!Walls)
            return;
        // The outer axes (56 walls) and four on row 5.
        std::vector<std::vector<GPointF>> wallLines;
        for (const int j : {0, kRows - 1})
            for (int i = 0; i + 1 < kColumns; ++i)
                wallLines.push_back({{at(i) + 250, at(j)}, {at(i + 1) - 250, at(j)}});
        for (const int i : {0, kColumns - 1})
            for (int j = 0; j + 1 < kRows; ++j)
                wallLines.push_back({{at(i), at(j) + 250}, {at(i), at(j + 1) - 250}});
        for (int i = 0; i < 4; ++i)
            wallLines.push_back({{at(i) + 250, at(5)}, {at(i + 1) - 250, at(5)}});
        for (const auto& line : wallLines) {
            TCaDigitizerShape& drawn =
                *Place(wall, Section("TCaBrickWallCompParameterizeShape", {}), band, line, 240);
            for (const double t : {1.0 / 3, 2.0 / 3})
                HangWindow(window, drawn, {line[0].X + t * (line[1].X - line[0].X), line[0].Y + t * (line[1].Y - line[0].Y)},
                           {line[1].X - line[0].X, line[1].Y - line[0].Y});
        }
    }

    TCaDigitizerShape* Place(TCaComponentSet& Kind, std::unique_ptr<TCaBaseParameterizeShape> Shape,
                             const kvld::TShapeGraphicClass* Graphic, const std::vector<GPointF>& Points,
                             double Width = 0)
    {
        TCaBluePrintComponent& placed = *kvld::bench::PlaceOnFloor(*FProject, Kind, *FFloor);
        if (Shape)
            placed.SetParameterizeShape(std::move(Shape));
        return kvld::bench::DrawShape(*FSheet, placed, Graphic, Points, Width);
    }

    // A window 600 wide centred at Centre on the wall, hung by its first vertex.
    void HangWindow(TCaComponentSet& Kind, TCaDigitizerShape& Wall, const GPointF& Centre, const GPointF& Along)
    {
        const double length = std::hypot(Along.X, Along.Y);
        const GPointF half{Along.X / length * 300, Along.Y / length * 300};
        TCaDigitizerShape* window =
            Place(Kind, Section("TCaRectangleWindowParameterizeShape", {{"b", "600"}, {"h", "900"}}),
                  kvld::GraphicClassOf<TCaShapeLine>(), {});
        auto* foot = dynamic_cast<TCaBaseParasiticPoint*>(window->GetPointList()->GetPoint(
            window->AddPoint(&TCaParasiticPoint::StaticClassInfo(), Centre.X - half.X, Centre.Y - half.Y)));
        if (!foot)
            return;
        foot->SetFirstPoint(dynamic_cast<TCaDigitizerPoint*>(Wall.GetPointList()->GetPoint(0)));
        foot->SetSecondPoint(dynamic_cast<TCaDigitizerPoint*>(Wall.GetPointList()->GetPoint(1)));
        Wall.AddParasiticPointPath(foot->GetIDPath());
        window->AddPoint(nullptr, Centre.X + half.X, Centre.Y + half.Y);
        window->RebuildPolygons();
    }

    void AddSpan(TCaDigitizerShape& Beam, const std::vector<GPointF>& Line)
    {
        TCaFloorMultiPolygonItem* item = Beam.GetFloorMultiPolygonList()->FindByFloor(FloorNo());
        if (!item || item->GetSpanList()->GetCount() > 0)
            return;
        auto* span = kvld::NewObject<TCaPrjCompSpan>();
        span->SetOwner(item->GetSpanList());
        span->SetStartPoint(Line[0].X, Line[0].Y);
        span->SetEndPoint(Line[1].X, Line[1].Y);
        item->GetSpanList()->Add(span);
        span->GetLineWidth();
    }

    std::vector<std::pair<TCaDigitizerShape*, std::vector<GPointF>>> FSpans;
    std::unique_ptr<TCaProject> FProject = kvld::MakeObject<TCaProject>();
    TCaBaseFloor* FFloor = nullptr;
    TCaBluePrint* FSheet = nullptr;
};

// Renders every sheet component's instance of the floor, as the render
// manager does for the current sheet; counts the nodes and triangles drawn.
struct TRenderCounts {
    int Nodes = 0;
    std::int64_t Triangles = 0;
    std::map<std::string, double> Seconds; // by category
};

TRenderCounts RenderFloor(TFrameFloor& Floor, kvld::TSceneNode& Container, TCa3DObjectBoolOper& BoolOper,
                          const std::vector<std::string>& Storeys = {})
{
    TRenderCounts counts;
    // A single storey: its number is its floor number text.
    const std::string floorNo = Floor.FloorNo();
    const std::vector<std::string> storeys = Storeys.empty() ? std::vector<std::string>{floorNo} : Storeys;
    TCaBluePrintComponentList& list = *Floor.Project().GetBluePrintComponentList();
    for (int i = 0; i < list.GetCount(); ++i) {
        auto* placed = dynamic_cast<TCaBluePrintComponent*>(list.EntryAt(i));
        TCaComponent* component = placed ? placed->FindFloorComponentByNo(floorNo) : nullptr;
        if (!component)
            continue;
        TCaBase3DObjectRender* render = kvld::Get3DObjectRenderList().Find(
            component->GetCompCategory(), component->GetCompSubClass(), kvld::RenderShapeKey(*component));
        if (!render)
            continue;
        const auto start = std::chrono::steady_clock::now();
        for (const std::string& storey : storeys) {
            BoolOper.Reset();
            render->Render(component, Container, storey, &BoolOper, &Floor.Sheet());
        }
        counts.Seconds[component->GetCompCategory()] +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    counts.Nodes = Container.GetChildCount();
    counts.Triangles = Container.CountTriangles();
    return counts;
}

// The floor rendered into a new scene with its own boolean operation.
TRenderCounts RenderAnew(TFrameFloor& Floor, const std::vector<std::string>& Storeys)
{
    kvld::TSceneNode container(kvld::TSceneNodeKind::Group);
    kvld::TSceneNode feedback(kvld::TSceneNodeKind::Group);
    feedback.AddChild(kvld::TSceneNodeKind::Group);
    feedback.AddChild(kvld::TSceneNodeKind::Group);
    TCa3DObjectBoolOper boolOper;
    boolOper.Bind(&container, &feedback);
    return RenderFloor(Floor, container, boolOper, Storeys);
}

void BM_FloorRender(benchmark::State& State)
{
    kvld::RegisterRenderClasses();
    TFrameFloor floor(State.range(0) != 0);
    TRenderCounts counts;
    for (auto _ : State)
        counts = RenderAnew(floor, {});
    State.counters["nodes"] = counts.Nodes;
    State.counters["triangles"] = static_cast<double>(counts.Triangles);
    // The last run's milliseconds of each kind.
    for (const auto& [category, name] :
         {std::pair{"柱", "ms_pillars"}, {"梁", "ms_beams"}, {"板", "ms_slabs"}, {"墙", "ms_walls"}})
        State.counters[name] = counts.Seconds[category] * 1000;
    kvld::UnregisterRenderClasses();
}

// The scene of every sheet over a frame of N storeys (one standard floor
// "1-N" of 200 pillars, 300 level beams and 20 slabs, drawn once per storey
// and lifted by its height, as the whole-project scope draws it).
void BM_FrameRender(benchmark::State& State)
{
    kvld::RegisterRenderClasses();
    const int storeys = static_cast<int>(State.range(0));
    TFrameFloor floor(false, storeys, false);
    std::vector<std::string> numbers;
    for (int n = 1; n <= storeys; ++n)
        numbers.push_back(std::to_string(n));
    TRenderCounts counts;
    for (auto _ : State)
        counts = RenderAnew(floor, numbers);
    State.counters["nodes"] = counts.Nodes;
    State.counters["triangles"] = static_cast<double>(counts.Triangles);
    kvld::UnregisterRenderClasses();
}

} // namespace

BENCHMARK(BM_FloorRender)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameRender)->Arg(1)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond);
