// Evaluations per second of the expression evaluator on five shapes of formula,
// 1,000,000 evaluations each over a pool of 4,096 distinct texts (16 for one
// run of the arithmetic shape): after the
// first round every text was evaluated before, so the evaluator's parsed forms
// answer and only references, _IF substitutions and arithmetic remain. The
// arithmetic shape also runs parsed anew at every call (the arity hook is set
// again before each, which drops the parsed forms), and through muparser,
// parsing each text and, for reference, evaluating texts it parsed beforehand.
// BM_If re-evaluates an _IF formula from its kept form and the kept plan of its
// call (pieces, their forms and the form of the text the last outcome gave):
// 1,050 ns when the call was found and substituted as text at every
// evaluation, 180-240 ns with the kept plan, 168-178 ns (seven runs) since a
// call that gives the number it gave before is not formatted again (ci
// preset, shared machine).
#include "BusiModel/Expression/unCaCalcObj.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int PoolSize = 4096;
constexpr benchmark::IterationCount Evaluations = 1'000'000;

// A resolver of a few variables and scopes, answering without lookups of its own
// so that the evaluator's cost is what is measured.
class TBenchScope : public TObject, public ICaScript {
public:
    TBenchScope* FComponent = nullptr;
    TBenchScope* FShape = nullptr;
    TObject* GetSelfObject() override { return this; }
    bool GetVarValue(std::string_view Name, double& Value, std::string& Unit) override
    {
        if (Name == "A" || Name == "板厚") {
            Value = 120;
            return true;
        }
        if (Name == "L") {
            Value = 2.5;
            Unit.assign(1, 'm');
            return true;
        }
        if (Name == "H") {
            Value = 3000;
            Unit.assign(2, 'm');
            return true;
        }
        return false;
    }
    bool GetRuleText(std::string_view, std::string&) override { return false; }
    ICaScript* GetNamespaceObject(std::string_view Name) override
    {
        if (Name == "构件")
            return FComponent;
        if (Name == "PM")
            return FShape;
        return nullptr;
    }
};

std::vector<std::string> Pool(const char* Pattern)
{
    std::vector<std::string> pool;
    char buf[256];
    for (int i = 0; i < PoolSize; ++i) {
        std::snprintf(buf, sizeof buf, Pattern, i % 97 + 1, i % 13 + 2, i % 31 + 3, i % 7 + 1);
        pool.emplace_back(buf);
    }
    return pool;
}

const char* const Arithmetic = "(%d+%d.5)*%d-%d/(3+1)^2";

void Evaluate(benchmark::State& State, const char* Pattern, bool WithResolver, const char* Unit,
              std::size_t Texts = PoolSize)
{
    auto pool = Pool(Pattern);
    pool.resize(Texts);
    TBenchScope root, component, shape;
    root.FComponent = &component;
    root.FShape = &shape;
    TCaCalcObj calc;
    calc.SetScopeSeparator(kvld::kCalcScopeSeparator);
    kvld::TVariant value;
    std::size_t i = 0;
    double sum = 0;
    for (auto _ : State) {
        if (calc.Calculate(WithResolver ? &root : nullptr, pool[i], value, Unit) != 0) {
            State.SkipWithError(pool[i].c_str());
            break;
        }
        sum += value.IsText() ? 1 : value.AsDouble();
        i = (i + 1) % pool.size();
    }
    benchmark::DoNotOptimize(sum);
    State.SetItemsProcessed(State.iterations());
}

void BM_Arithmetic(benchmark::State& State) { Evaluate(State, Arithmetic, false, ""); }
// The same shape over 16 texts, which stay in the processor's caches.
void BM_ArithmeticFewTexts(benchmark::State& State) { Evaluate(State, Arithmetic, false, "", 16); }

void BM_ArithmeticParsedEachTime(benchmark::State& State)
{
    const auto pool = Pool(Arithmetic);
    TCaCalcObj calc;
    kvld::TVariant value;
    std::size_t i = 0;
    double sum = 0;
    for (auto _ : State) {
        calc.SetOnFunctionArity(nullptr);
        calc.Calculate(nullptr, pool[i], value);
        sum += value.AsDouble();
        i = (i + 1) % pool.size();
    }
    benchmark::DoNotOptimize(sum);
    State.SetItemsProcessed(State.iterations());
}
void BM_Functions(benchmark::State& State) { Evaluate(State, "_MAX(%d,%d.5)+_SQRT(%d)*_MIN(%d,3)", false, ""); }
void BM_If(benchmark::State& State) { Evaluate(State, "_IF(%d>=%d,%d*2,%d+1)+1", false, ""); }
void BM_References(benchmark::State& State) { Evaluate(State, "[构件!板厚]*%d+[pm!L]-[a]/%d+%d-%d", true, ""); }
void BM_Units(benchmark::State& State) { Evaluate(State, "[L]*%d+[H]/%d+%d-%d", true, "mm"); }

void BM_MuparserParseEach(benchmark::State& State)
{
    const auto pool = Pool(Arithmetic);
    mu::Parser parser;
    std::size_t i = 0;
    double sum = 0;
    for (auto _ : State) {
        parser.SetExpr(pool[i]);
        sum += parser.Eval();
        i = (i + 1) % pool.size();
    }
    benchmark::DoNotOptimize(sum);
    State.SetItemsProcessed(State.iterations());
}

void BM_MuparserPreParsed(benchmark::State& State)
{
    const auto pool = Pool(Arithmetic);
    std::vector<std::unique_ptr<mu::Parser>> parsers;
    for (const auto& f : pool) {
        parsers.push_back(std::make_unique<mu::Parser>());
        parsers.back()->SetExpr(f);
        parsers.back()->Eval();
    }
    std::size_t i = 0;
    double sum = 0;
    for (auto _ : State) {
        sum += parsers[i]->Eval();
        i = (i + 1) % parsers.size();
    }
    benchmark::DoNotOptimize(sum);
    State.SetItemsProcessed(State.iterations());
}

} // namespace

BENCHMARK(BM_Arithmetic)->Iterations(Evaluations);
BENCHMARK(BM_ArithmeticFewTexts)->Iterations(Evaluations);
BENCHMARK(BM_ArithmeticParsedEachTime)->Iterations(Evaluations);
BENCHMARK(BM_Functions)->Iterations(Evaluations);
BENCHMARK(BM_If)->Iterations(Evaluations);
BENCHMARK(BM_References)->Iterations(Evaluations);
BENCHMARK(BM_Units)->Iterations(Evaluations);
BENCHMARK(BM_MuparserParseEach)->Iterations(Evaluations);
BENCHMARK(BM_MuparserPreParsed)->Iterations(Evaluations);

