// The parameter panel's two costs that grow with the model: binding the grid
// to 200 selected pillars (the row filter runs for every row against every
// selected component, so the cost is rows × selection), and one paint of the
// rows of a definition with 120 parameters (each cell's text once).
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "Forms/Properties/kvldPropEditor.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// Fills a list with parameters coded P0, P1 and so on up to Count - 1, each checked, displayed and
// given PRI "1". AddParam's result serves as the index for Items, so the setters reach the
// parameter just added.
void AddShownParams(TCaCompParamList& List, int Count)
{
    for (int i = 0; i < Count; ++i) {
        const std::string code = "P" + std::to_string(i);
        TCaCompParam* param = List.Items(List.AddParam(code, code, etEditBox, pitInput, ptText, "", false, "100"));
        param->SetIsChecked(true);
        param->SetIsDisplay(true);
        param->SetPRI("1");
    }
}

// All pillars are built before the loop, so the timing covers only the bind and one row count.
// Every pass binds the same frame again to an unchanged selection.
void BindSelection(benchmark::State& State)
{
    // Declared first and so destroyed last: it spans the setup, the timed binds and the freeing of
    // frame and project.
    const kvld::TUndoSuspendScope suspended;
    auto project = kvld::MakeObject<TCaProject>();
    project->CreateDefaultFloors();
    // Read once and shared, so all pillars lie on one floor; without a current floor they all get
    // an empty path.
    const std::string floor = project->GetCurFloor() ? project->GetCurFloor()->GetIDPath() : std::string();
    const int count = static_cast<int>(State.range(0));
    for (int i = 0; i < count; ++i) {
        auto* pillar = kvld::NewObject<TCaComponent>();
        pillar->SetName("KZ" + std::to_string(i));
        pillar->SetCompCategory("柱");
        pillar->SetCompSubClass("砼柱");
        pillar->SetCompFloorIDPath(floor);
        pillar->SetOwner(project->GetComponentList());
        project->GetComponentList()->Add(pillar);
        // The codes repeat from pillar to pillar: 200 pillars hold 4,000 parameters but only the
        // 20 codes P0 to P19.
        AddShownParams(*pillar->GetParamList(), 20);
        auto shape = kvld::MakeObject<TCaListParameterizeShape>();
        for (const char* code : {"全部纵筋", "角筋", "B边一侧中部筋", "H边一侧中部筋", "箍筋", "肢数"})
            shape->GetSteelParamList()->AddParam(code, code, "", "", ptText, etEditBox, "");
        // The shape must be filled before this line, as the move leaves the local pointer empty.
        pillar->SetParameterizeShape(std::move(shape));
        pillar->SetSelected(true);
    }
    kvld::TPropEditorFrame frame;
    // Captures the project by reference, so the project has to outlive the frame; their order of
    // declaration sees to that.
    frame.ProjectSource = [&project] { return project.get(); };
    for (auto _ : State) {
        frame.BindCurrentSelection();
        benchmark::DoNotOptimize(frame.Provider().GetRowCount());
    }
    State.counters["rows"] = frame.Provider().GetRowCount();
}
BENCHMARK(BindSelection)->Arg(200)->Unit(benchmark::kMillisecond);

// Binds once, outside the timing; a pass then only fetches texts, two per row, so 120 rows would
// mean 240 GetText calls.
void PaintDefinition(benchmark::State& State)
{
    const kvld::TUndoSuspendScope suspended;
    auto definition = kvld::MakeObject<TCaComponentSet>();
    auto* made = kvld::NewObject<TCaTemplateComponent>();
    definition->AddTemplate(made);
    definition->SetTemplateIndex(0);
    AddShownParams(*made->GetParamList(), static_cast<int>(State.range(0)));
    kvld::TPropEditorFrame frame;
    // The definition is bound directly below, and the frame is given no project.
    frame.ProjectSource = [] { return nullptr; };
    frame.BindComponentSet(definition.get(), false);
    for (auto _ : State) {
        // Shared by the cells of one pass and made anew for the next, so no capacity carries over
        // between passes.
        std::string text;
        for (int row = 0; row < frame.Provider().GetRowCount(); ++row)
            for (const char* field : {"Code", "ParamExpr"})
                frame.Provider().GetText(row, field, text);
        benchmark::DoNotOptimize(text);
    }
    State.counters["rows"] = frame.Provider().GetRowCount();
}
BENCHMARK(PaintDefinition)->Arg(120)->Unit(benchmark::kMicrosecond);

} // namespace
