// The workbench's main window, offscreen: its making, set-up and first show
// (the system data already read, as the program reads it before the window);
// and opening a saved project of 20 storeys to its drawn board, each storey
// on a blank page of its own with a grid of 9 x 6 bays of 3000: 70 pillars
// (500 x 500) on the crossings, 123 beams (bands 300 wide) between them and
// 54 slabs over the bays, 247 components a storey, 4,940 in all. Opening
// reads the whole main file and shows the first sheet; the board is painted
// once. With KVLD_BENCH_PROJECT_FOLDER set the project is saved there and
// kept, so that the workbench can open it.
#include "BusiModel/AxisNet/kvldAxisNetClasses.h"
#include "BusiModel/AxisNet/unCaAssistantAxisNet.h"
#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/LineArea/unCaShapeArea.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/Params/unCaDigitizerParam.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaBluePrintMediator.h"
#include "BusiModel/Project/unCaBuildingFloor.h"
#include "BusiModel/Project/unCaCommFloorMediator.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/MainWindow/fmMain.h"
#include "Forms/Project/unCaHistoryPrj.h"
#include "Forms/Project/unCaWorkDirReader.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/DrawnKinds.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using kvld::bench::DrawShape;
using kvld::bench::TKind;

constexpr int kStoreys = 20;
constexpr int kBaysX = 9;
constexpr int kBaysY = 6;
constexpr double kBay = 3000;
constexpr int kPerStorey = (kBaysX + 1) * (kBaysY + 1) + kBaysX * (kBaysY + 1) + kBaysY * (kBaysX + 1) + kBaysX * kBaysY;

const TKind kPillar{"KZ1", "柱", "砼柱", "面", "面积", "Area", "[面积]/1000000*3", {{"顶标高", "3000"}, {"底标高", "0"}}};
const TKind kBeam{"KL1", "梁", "框架梁", "线式面", "总线长", "LinearTotal", "[总线长]/1000*0.3*0.6",
                  {{"线宽", "300"}, {"顶标高", "3000"}, {"底标高", "2400"}}};
const TKind kSlab{"B1", "板", "现浇板", "面", "面积", "Area", "[面积]/1000000*0.12",
                  {{"板厚", "120"}, {"顶标高", "3000"}, {"底标高", "2880"}}};

// The widgets need an application; offscreen unless a display is asked for.
QApplication& Application()
{
    static int argc = 1;
    static char name[] = "MainWindowBench";
    static char* argv[] = {name, nullptr};
    if (!std::getenv("QT_QPA_PLATFORM"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication application(argc, argv);
    return application;
}

// A blank A3 page at 72 dpi, 42 mm a pixel, as "添加图纸" makes one, for the
// storey; every storey's page is the same file.
TCaBluePrint& BlankFloorSheet(TCaProject& Project, TCaBaseFloor& Floor)
{
    fs::path file;
    if (TCaBluePrintMediator::CreateBlankImage(&Project, 72, "白图", 42, 29.7f, file, true))
        throw std::runtime_error("the blank page could not be made");
    TCaBluePrint& sheet = *TCaBluePrintMediator::CreateBluePrint(Project, file, Floor.GetName(), "1:1", 1.0);
    sheet.SetHorzScale(42);
    sheet.SetImageKind(2);
    sheet.SetFloorName(Floor.GetFloorNo());
    sheet.GetMapToFloor()->SetFloorNo(Floor.GetFloorNo());
    sheet.GetMapToFloor()->AddFloor(Floor);
    if (auto* link = dynamic_cast<TCaAxisNetListLink*>(sheet.GetAxisNetListLink()))
        link->SetHasAxisNet(true);
    return sheet;
}

void DrawStorey(TCaProject& Project, TCaBaseFloor& Floor, const std::array<TCaComponentSet*, 3>& Kinds)
{
    TCaBluePrint& sheet = BlankFloorSheet(Project, Floor);
    TCaBluePrintComponent* pillars = kvld::bench::PlaceOnFloor(Project, *Kinds[0], Floor);
    TCaBluePrintComponent* beams = kvld::bench::PlaceOnFloor(Project, *Kinds[1], Floor);
    TCaBluePrintComponent* slabs = kvld::bench::PlaceOnFloor(Project, *Kinds[2], Floor);
    const auto* area = kvld::GraphicClassOf<TCaShapeArea>();
    const auto* band = kvld::GraphicClassOf<TCaShapeLineArea>();
    // One bay in from the page's corner; the page's y runs downwards, and
    // so do the shapes' coordinates on it.
    const auto at = [](int I) { return (I + 1) * kBay; };
    const auto down = [](int J) { return (J + 1) * kBay; };
    for (int i = 0; i <= kBaysX; ++i)
        for (int j = 0; j <= kBaysY; ++j)
            DrawShape(sheet, *pillars, area,
                      {{at(i) - 250, down(j) - 250}, {at(i) + 250, down(j) - 250}, {at(i) + 250, down(j) + 250},
                       {at(i) - 250, down(j) + 250}});
    for (int j = 0; j <= kBaysY; ++j)
        for (int i = 0; i < kBaysX; ++i)
            DrawShape(sheet, *beams, band, {{at(i) + 250, down(j)}, {at(i + 1) - 250, down(j)}}, 300);
    for (int i = 0; i <= kBaysX; ++i)
        for (int j = 0; j < kBaysY; ++j)
            DrawShape(sheet, *beams, band, {{at(i), down(j) + 250}, {at(i), down(j + 1) - 250}}, 300);
    for (int i = 0; i < kBaysX; ++i)
        for (int j = 0; j < kBaysY; ++j)
            DrawShape(sheet, *slabs, area,
                      {{at(i), down(j)}, {at(i + 1), down(j)}, {at(i + 1), down(j + 1)}, {at(i), down(j + 1)}});
}

// The building saved into Folder (ending with a separator) and closed.
void SaveBuilding(const std::string& Folder)
{
    kvld::RegisterDigitizerParamClasses();
    kvld::RegisterAxisNetClasses();
    TCaDocument& document = kvld::AppContext()->NewDocument();
    document.SetFolder(Folder);
    TCaProject& project = *document.GetProject();
    project.CreateDefaultFloors();
    kvld::bench::AddStoreys(project, kStoreys);
    auto* net = kvld::NewObject<TCaAssistantAxisNet>();
    net->SetOwner(project.GetAxisNetList());
    project.GetAxisNetList()->Add(net);
    const std::array<TCaComponentSet*, 3> kinds{kvld::bench::Define(project, kPillar),
                                                kvld::bench::Define(project, kBeam),
                                                kvld::bench::Define(project, kSlab)};
    for (int i = 1; i <= kStoreys; ++i)
        DrawStorey(project, *project.GetFloorList()->FloorAt(i), kinds);
    int result = 1;
    document.Save(result);
    kvld::AppContext()->CloseDocument();
    if (result != 0)
        throw std::runtime_error("the building could not be saved");
}

// The window's files and messages kept away from the user's.
struct TWindowScene {
    fs::path FDir = fs::temp_directory_path() / ("kvld-main-window-bench-" + std::to_string(::getpid()));
    TCaWorkDirReader FReader{FDir / "program", FDir / "user"};
    TCaHistoryPrj FHistory{&FReader};
    kvld::TRecordingNotifier FNotifier;
    kvld::INotifier* FPrevious = kvld::SetNotifier(&FNotifier);
    TWindowScene() { Application(); }
    ~TWindowScene()
    {
        kvld::SetNotifier(FPrevious);
        std::error_code error;
        fs::remove_all(FDir, error);
    }
};

void BM_MainWindowToFirstShow(benchmark::State& State)
{
    TWindowScene scene;
    for (auto _ : State) {
        auto form = std::make_unique<TfrmMain>(nullptr, scene.FDir / "Log");
        form->SetupMainWindow(&scene.FReader, &scene.FHistory);
        form->show();
        QCoreApplication::processEvents();
        State.PauseTiming();
        form.reset();
        State.ResumeTiming();
    }
}
BENCHMARK(BM_MainWindowToFirstShow)->Unit(benchmark::kMillisecond);

void BM_OpenProjectToDrawnBoard(benchmark::State& State)
{
    TWindowScene scene;
    const char* kept = std::getenv("KVLD_BENCH_PROJECT_FOLDER");
    const std::string folder = kept ? (fs::path(kept) / "").string() : (scene.FDir / "大楼" / "").string();
    SaveBuilding(folder);
    TfrmMain form(nullptr, scene.FDir / "Log");
    form.SetupMainWindow(&scene.FReader, &scene.FHistory);
    form.resize(1600, 1000);
    form.show();
    QCoreApplication::processEvents();
    for (auto _ : State) {
        form.OpenProjectFolder(folder, "大楼");
        TfrmImage* board = form.GetImageForm();
        if (!form.GetProject() || !board)
            State.SkipWithError("the project did not open");
        else
            benchmark::DoNotOptimize(board->grab());
        State.PauseTiming();
        form.actProjectCloseExecute();
        State.ResumeTiming();
    }
    State.counters["components"] = static_cast<double>(kPerStorey) * kStoreys;
    State.counters["storeys"] = kStoreys;
}
BENCHMARK(BM_OpenProjectToDrawnBoard)->Unit(benchmark::kMillisecond);

} // namespace
