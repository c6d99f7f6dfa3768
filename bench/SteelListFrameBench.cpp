// The steel item list frame of one component, offscreen: loading the
// component's bars into the grid (grouping of the calculated bars, the rows,
// the total weight) and painting the grid once. Bars have codes of their own,
// so every bar is a row; loading compares each bar with the rows of its code
// only, so it grows linearly with the bars; painting draws the visible rows.
//
// Measured (dev preset, debug build, shared machine), 1,000 bars: loading
// 138 ms wall (136 ms CPU), painting the grid 19.8 ms wall (14 ms CPU).
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaSteel.h"
#include "Forms/Summaries/fmSteelDeductionListFrame.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QApplication>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

QApplication& Application()
{
    static int argc = 1;
    static char name[] = "SteelListFrameBench";
    static char* argv[] = {name, nullptr};
    if (!std::getenv("QT_QPA_PLATFORM"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication application(argc, argv);
    return application;
}

std::unique_ptr<TCaComponent> PillarWithBars(int Count)
{
    kvld::TUndoSuspendScope suspended;
    auto pillar = kvld::MakeObject<TCaComponent>();
    auto& steel = dynamic_cast<TCaSteel&>(*pillar->GetCaSteel()->GetSteelItem());
    TCaCompSingleSteelList& bars = *steel.GetCompSteelList();
    for (int i = 0; i < Count; ++i) {
        auto* bar = kvld::NewObject<TCaBaseCompSteel>();
        bar->SetOwner(&bars);
        bar->SetCode("纵筋" + std::to_string(i));
        bar->SetSteelOwner(i % 10 == 0 ? soUser : soSystem);
        bar->SetSteelDiameter("20");
        bar->SetSteelLevel("C");
        bar->SetSteelMathFormula("3000");
        bar->SetSteelLength(3000);
        bar->SetSteelRadical("4");
        bar->SetSteelWeight(7.4);
        bars.Add(bar);
    }
    return pillar;
}

void BM_SteelListLoad(benchmark::State& State)
{
    Application();
    const auto pillar = PillarWithBars(static_cast<int>(State.range(0)));
    TfrmSteelDeductionListFrame frame;
    frame.resize(1200, 600);
    for (auto _ : State)
        frame.LoadComponent(pillar.get());
    State.SetItemsProcessed(State.iterations() * State.range(0));
    frame.LoadComponent(nullptr);
}

void BM_SteelListPaint(benchmark::State& State)
{
    Application();
    const auto pillar = PillarWithBars(static_cast<int>(State.range(0)));
    TfrmSteelDeductionListFrame frame;
    frame.resize(1200, 600);
    frame.LoadComponent(pillar.get());
    for (auto _ : State)
        benchmark::DoNotOptimize(frame.thgSteel().grab());
    frame.LoadComponent(nullptr);
}

BENCHMARK(BM_SteelListLoad)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SteelListPaint)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
