// 100,000 node formula lookups over 50 rules (one per steel type, each a beam
// kind level with a fallback and a node type level with a fallback), cycling
// through the 50 steel types: cached (the same node type, every answer
// remembered after the first round) and uncached (a new node type each time,
// so every lookup walks its rule and adds an answer to the cache).
#include "BusiModel/Rules/unCaResvLenRuleBranch.h"
#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "BusiModel/Steel/unCaSteelNodeFormulaRuleList.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kRules = 50;
constexpr int kLookups = 100000;

class TTypedBar : public TCaBaseCompSteel {
public:
    std::string GetSteelTypeChs() const override { return FType; }
    std::string FType;
};

struct TRules {
    TRules()
    {
        for (int i = 0; i < kRules; ++i) {
            const std::string type = "钢筋" + std::to_string(i);
            TRule* rule = FList.AddRule(type, type);
            for (const char* kind : {"框架梁", "ELSECONDVAL"})
                for (const char* node : {"端支座", "ELSECONDVAL"}) {
                    auto* leaf = static_cast<TCaResvLenRuleBranch*>(rule->AddBranch("梁", kind)->AddBranch("节点类型", node));
                    leaf->SetValue(type + "单筋节点!" + kind + node);
                    leaf->SetAdditiveValue(std::to_string(i));
                }
            auto bar = kvld::MakeObject<TTypedBar>();
            bar->FType = type;
            bar->SetCompSubClass(i % 2 ? "框架梁" : "非框架梁");
            FBars.push_back(std::move(bar));
        }
    }
    TCaSteelNodeFormulaRuleList FList;
    std::vector<std::unique_ptr<TTypedBar>> FBars;
};

void BM_NodeFormulaCached(benchmark::State& State)
{
    TRules rules;
    std::string formula;
    for (auto _ : State)
        for (int i = 0; i < kLookups; ++i)
            benchmark::DoNotOptimize(rules.FList.GetBeamNodeFormula(*rules.FBars[i % kRules], "端支座", formula));
    State.SetItemsProcessed(State.iterations() * kLookups);
}

void BM_NodeFormulaUncached(benchmark::State& State)
{
    std::vector<std::string> nodeTypes;
    for (int i = 0; i < kLookups; ++i)
        nodeTypes.push_back("节点" + std::to_string(i));
    std::string formula;
    for (auto _ : State) {
        State.PauseTiming();
        auto rules = std::make_unique<TRules>();
        State.ResumeTiming();
        for (int i = 0; i < kLookups; ++i)
            benchmark::DoNotOptimize(rules->FList.GetBeamNodeFormula(*rules->FBars[i % kRules], nodeTypes[i], formula));
        State.PauseTiming();
        rules.reset();
        State.ResumeTiming();
    }
    State.SetItemsProcessed(State.iterations() * kLookups);
}

} // namespace

BENCHMARK(BM_NodeFormulaCached)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NodeFormulaUncached)->Unit(benchmark::kMillisecond);
