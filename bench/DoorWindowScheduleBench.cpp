// Cost of a door and window schedule of 200 rows (doors, windows, doors with
// windows and bay windows in turn) becoming definitions of an empty project:
// each row finds its library entry, makes its definition with its section
// shape, takes its size, and the project is calculated once at the end; then
// the schedule editor's rows are listed over the 200 definitions.
#include "BusiModel/CadTables/unCaDoorWindowSheetView.h"
#include "BusiModel/Commands/CadTables/unCaWinDoorSheetDistinguishCommand.h"
#include "BusiModel/ComponentSets/kvldComponentStores.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Components/unCaCADSheetSimpleObj.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

// A multiple of four, so the cycle through kTypes gives 50 rows of each type.
constexpr int kRows = 200;

struct TTypeRow {
    const char* Prefix;
    const char* Type;
};
constexpr TTypeRow kTypes[] = {{"M", "门"}, {"C", "窗"}, {"LM", "左门联窗"}, {"PC", "飘窗"}};

// Row i takes its type from i % 4, and its number goes into both the name and the width: row 6 has
// 6 % 4 = 2 and becomes "LM6", 906 wide and 2100 high. No two rows share a name or a width; widths
// run from 900 to 1099.
void FillSchedule(TCaDefaultBaseItemList& Records)
{
    for (int i = 0; i < kRows; ++i) {
        const TTypeRow& kind = kTypes[i % 4];
        auto record = kvld::MakeObject<TCADSheetSimpleObj>();
        record->SetName(kind.Prefix + std::to_string(i));
        record->SetCategory("门窗洞口");
        record->SetSectionType(kind.Type);
        record->SetSubClass(kvld::WinDoorSubClassOfType(kind.Type));
        record->SetSectionWidth(std::to_string(900 + i));
        record->SetSectionHeight("2100");
        Records.Add(record.release());
    }
}

// The library framework may call this function several times while it settles the iteration count,
// and each call loads the library and asks for a new document again, outside the timed loop.
void ScheduleToDefinitions(benchmark::State& State)
{
    kvld::SystemComponentStore().LoadFromFile(std::filesystem::path(KVLD_RESOURCES) / "系统数据" / "构件库" /
                                              "系统构件库" / "文件" / "构件库08.xml");
    TCaProject& project = *kvld::AppContext()->NewDocument().GetProject();
    // Held until the function returns, so it spans the command's start, every clearing and every
    // pass over the records.
    TCaNonUndoableScope outside;
    TCaWinDoorSheetDistinguishCommand command;
    command.Start();
    TCaDefaultBaseItemList records;
    // Filled once; every iteration applies these same records.
    FillSchedule(records);
    TCaComponentSetList& definitions = *project.GetComponentSetList();
    for (auto _ : State) {
        // Emptying the list is kept off the clock, and it has to come before each pass: otherwise
        // a second pass would meet the definitions of the first.
        State.PauseTiming();
        definitions.Clear();
        State.ResumeTiming();
        command.ApplyRowRecords(records);
        benchmark::DoNotOptimize(definitions.GetCount());
    }
    // Both counters describe the last iteration alone, since its definitions are not cleared.
    State.counters["definitions"] = definitions.GetCount();
    int shaped = 0;
    for (int i = 0; i < definitions.GetCount(); ++i)
        shaped += definitions.GetComponentSet(i)->GetParameterizeShape() != nullptr;
    State.counters["shaped"] = shaped;
}
BENCHMARK(ScheduleToDefinitions)->Unit(benchmark::kMillisecond);

// Creates no document itself: it reads the application's current one, so ScheduleToDefinitions,
// registered first, has to run before it. Filtered to run alone with no document open, it reports
// "no project".
void ListSchedule(benchmark::State& State)
{
    TCaProject* project = kvld::AppContext()->GetDocument() ? kvld::AppContext()->GetDocument()->GetProject() : nullptr;
    if (!project) {
        State.SkipWithError("no project");
        return;
    }
    TCaDoorWindowSheetView view;
    view.SetOwnerObject(project->GetComponentSetList());
    for (auto _ : State)
        benchmark::DoNotOptimize(view.DataBind());
    State.counters["rows"] = view.GetRowCount();
}
BENCHMARK(ListSchedule)->Unit(benchmark::kMicrosecond);

} // namespace
