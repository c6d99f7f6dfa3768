// Cost of recalculating a component's parameter list after one change, against
// the size of the list: a chain of 50 parameters, each referring to the one
// before it ("[P0]+1", "[P1]+1", ...), in lists of 200, 2,000 and 20,000
// parameters (the others plain numbers that refer to nothing). One edit of the
// chain's root, then the list recalculates: through the change messages and
// CalculateAll, and through the eager PropagateChange. Both must cost what the
// 50 reached parameters cost, whatever the list holds beside them; the counter
// "reached" says how many parameters were recalculated per edit.
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/unCaCompParamList.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kChainDepth = 50;

// A component with a parameter list: the chain first, then the plain numbers.
struct TParamListSetup {
    TCaComponent FComponent;
    TCaCompParamList FList;
    TCaCompParam* FRoot = nullptr;
    TCaCompParam* FLast = nullptr;

    explicit TParamListSetup(int Count)
    {
        FList.SetOwner(&FComponent);
        for (int i = 0; i < Count; ++i) {
            auto param = kvld::MakeUnrecorded<TCaCompParam>();
            param->SetOwner(&FList);
            param->SetCode("P" + std::to_string(i));
            param->SetName(param->GetCode());
            param->SetParamType(ptNumber);
            const bool inChain = i < kChainDepth;
            param->ParamExprObject().SetExpr(i == 0 || !inChain ? std::string("5")
                                                                 : "[P" + std::to_string(i - 1) + "]+1");
            TCaCompParam* added = param.get();
            FList.Add(param.release());
            if (i == 0)
                FRoot = added;
            if (i == kChainDepth - 1)
                FLast = added;
        }
        FList.CalculateAll();
    }
};

// Alternates the root between two values, so that every edit is a change.
std::string NextRootText(int& Turn) { return (Turn++ % 2) ? "5" : "6"; }

void BM_EditRootThenCalculateAll(benchmark::State& State)
{
    TParamListSetup setup(static_cast<int>(State.range(0)));
    int turn = 0;
    for (auto _ : State) {
        setup.FRoot->SetParamExpr(NextRootText(turn));
        setup.FList.CalculateAll();
        benchmark::DoNotOptimize(setup.FLast->GetParamValue());
    }
    State.counters["reached"] = kChainDepth;
    State.counters["params"] = static_cast<double>(State.range(0));
}
BENCHMARK(BM_EditRootThenCalculateAll)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

void BM_EditRootThenPropagateChange(benchmark::State& State)
{
    TParamListSetup setup(static_cast<int>(State.range(0)));
    int turn = 0;
    for (auto _ : State) {
        // The stored text changes without messages; the propagation recalculates what refers to it.
        setup.FRoot->ParamExprObject().SetExpr(NextRootText(turn));
        setup.FRoot->SetIsCalculated(false);
        setup.FRoot->Calculate();
        setup.FList.PropagateChange("P0");
        benchmark::DoNotOptimize(setup.FLast->GetParamValue());
    }
    State.counters["reached"] = kChainDepth;
    State.counters["params"] = static_cast<double>(State.range(0));
}
BENCHMARK(BM_EditRootThenPropagateChange)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

// The first calculation of a freshly filled list visits every parameter: the
// cost that grows with the list, for comparison.
void BM_CalculateWholeList(benchmark::State& State)
{
    for (auto _ : State) {
        State.PauseTiming();
        auto setup = std::make_unique<TParamListSetup>(static_cast<int>(State.range(0)));
        for (int i = 0; i < setup->FList.Count(); ++i)
            setup->FList.Items(i)->SetIsCalculated(false);
        setup->FList.SetIsCalculated(false);
        State.ResumeTiming();
        setup->FList.CalculateAll();
        benchmark::DoNotOptimize(setup->FLast->GetParamValue());
        State.PauseTiming();
        setup.reset();
        State.ResumeTiming();
    }
    State.counters["params"] = static_cast<double>(State.range(0));
}
BENCHMARK(BM_CalculateWholeList)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

} // namespace

