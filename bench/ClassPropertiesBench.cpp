// "构件类属性" without widgets: opening a definition whose template has two
// sub-templates (three templates of 150 parameters each) and 200 placed
// components (view items, saved state, the frame's rows) and its 确定, which
// recalculates the definition and the project. Cost grows with the
// parameters of the templates and the placed components.
//
// Measured (dev preset, debug build, shared machine under eight builds), three
// templates of 150 parameters and 200 placed components: 907 ms wall (907 ms
// CPU) for one opening and 确定; about two thirds of it is the project's
// recalculation (filing the placed components in their summaries).
#include "support/DrawnKinds.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/Properties/kvldEdtCompSetProp.h"
#include "Forms/Properties/kvldTemplateCompProperties.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kParams = 150;

void AddParams(TCaTemplateComponent& Template)
{
    TCaCompParamList* list = Template.GetParamList();
    for (int i = list->Count(); i < kParams; ++i) {
        const std::string code = "参数" + std::to_string(i);
        TCaCompParam* param = list->Items(list->AddParam(code, code, etEditBox, pitInput, ptNumber, "", false, "1"));
        param->SetIsDisplay(true);
    }
}

void OpenAndConfirm(benchmark::State& State)
{
    const kvld::TUndoSuspendScope suspended;
    auto project = kvld::MakeObject<TCaProject>();
    project->CreateDefaultFloors();
    TCaComponentSet* definition =
        kvld::bench::Define(*project, {"KL1", "梁", "框架梁", "线", "长度", "Length", "[长度]*0.3*0.6/1000000000", {}});
    TCaTemplateComponent& top = *definition->GetCurrentTemplate();
    AddParams(top);
    for (const char* name : {"左", "右"}) {
        auto* sub = kvld::NewObject<TCaTemplateComponent>();
        sub->ChangeName(name);
        sub->SetOwner(&top);
        top.AddSubTemplate(sub);
        AddParams(*sub);
    }
    const int placed = static_cast<int>(State.range(0));
    for (int i = 0; i < placed; ++i)
        kvld::bench::PlaceOnFloor(*project, *definition, *project->GetFloorList()->FloorAt(1));
    for (auto _ : State) {
        kvld::TTemplateCompPropertiesFrame frame;
        kvld::TEdtCompSetProp dialog(frame);
        dialog.Setup(*definition);
        bool force = false;
        benchmark::DoNotOptimize(dialog.Confirm(false, force));
        dialog.Closed(true);
    }
    State.counters["placed"] = placed;
    State.counters["params"] = 3 * kParams;
}

BENCHMARK(OpenAndConfirm)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
