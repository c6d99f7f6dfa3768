// The drawing page view's bind over a generated project: 50 drawing sheets,
// all expanded, 300 definitions and 20,000 placed shapes, each of its own
// sheet component. Shape i lies on sheet i mod 50 and belongs to definition
// (i / 50) mod 300, so every sheet lists all 300 definitions: 50 sheet rows
// and 15,000 definition rows. A bind walks the definition list for every
// expanded sheet and counts the shapes drawn of each.
//
// Measured (ci preset, optimised -O2 build, shared machine): 20,000 shapes
// (15,050 rows) 1.95 s per bind.
#include "BusiModel/BluePrint/BluePrintShapeSupport.h"
#include "BusiModel/ComponentSets/ComponentSetsTestSupport.h"

#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/Params/unCaSectionShapeList.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/Sheets/unCaBluePrintPageView.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int kSheets = 50;
constexpr int kDefinitions = 300;

// A rectangle on the sheet, of a new sheet component of the definition.
void AddShape(TCaProject& Project, TCaBluePrint& Sheet, TCaComponentSet& Definition, double X, double Y)
{
    TCaDigitizerShape* shape = kvld::test::AddRectShape(Sheet, "shape", X, Y, X + 10, Y + 10);
    auto* component = kvld::NewObject<TCaBluePrintComponent>();
    component->InitFromTemplate(Definition.GetCurrentTemplate());
    component->SetComponentSet(&Definition);
    component->SetOwner(Project.GetBluePrintComponentList());
    Project.GetBluePrintComponentList()->Add(component);
    component->SetBluePrintIDPath(Sheet.GetIDPath());
    auto* section = kvld::NewObject<TCaSectionShape>();
    section->SetOwner(component->GetSectionShapeList());
    component->GetSectionShapeList()->Add(section);
    section->LinkRelative(shape);
}

void BindPages(benchmark::State& State)
{
    const kvld::TUndoSuspendScope suspended;
    TCaProject& project = *kvld::AppContext()->NewDocument().GetProject();
    project.CreateDefaultFloors();
    std::vector<TCaBluePrint*> sheets;
    for (int s = 0; s < kSheets; ++s) {
        const std::string name = std::to_string(s + 1);
        TCaBluePrint* sheet = kvld::test::AddFloorSheet(project, name.c_str());
        sheet->Expanded = true;
        sheets.push_back(sheet);
    }
    std::vector<TCaComponentSet*> definitions;
    for (int d = 0; d < kDefinitions; ++d)
        definitions.push_back(
            kvld::test::AddPillarDefinition(*project.GetComponentSetList(), "KZ" + std::to_string(d + 1), ""));
    const int count = static_cast<int>(State.range(0));
    for (int i = 0; i < count; ++i) {
        const auto k = static_cast<std::size_t>(i / kSheets);
        AddShape(project, *sheets[static_cast<std::size_t>(i % kSheets)], *definitions[k % definitions.size()],
                 static_cast<double>(k) * 20.0, 0.0);
    }
    TCaBluePrintPageView view;
    view.SetOwnerObject(project.GetBluePrintList());
    for (auto _ : State)
        benchmark::DoNotOptimize(view.DataBind());
    State.counters["rows"] = view.GetRowCount();
    view.SetOwnerObject(nullptr);
    view.DataBind();
    kvld::AppContext()->CloseDocument();
}

BENCHMARK(BindPages)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
