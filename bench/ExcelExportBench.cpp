// The fast spreadsheet export of a generated project: components of 40 names
// on 30 floors, ten bars each (two grades, five diameters) entered in the
// steel summary; the steel summary ("01.钢筋统计汇总表": the steel summary
// list's lines, TCaSteelSummaryView) and the steel list ("钢筋明细表": one row
// per bar, read through a row that answers the layout's fields from the bar)
// exported into one workbook from the shipped layouts, the workbook written.
// The steel list has one row per bar, so the cost grows with the number of
// components: bands copied and filled per row, then the cells written.
//
// Measured (dev preset, debug build, one run each, shared machine, the
// project's generation not counted): 2,000 components (20,004 rows, a
// workbook of 0.95 MB) 4.3 s; 20,000 components (200,004 rows, 9.4 MB)
// 57.4 s wall, 49.3 s CPU: linear in the rows.
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Project/unCaFloor.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Reports/kvldFastExcelExport.h"
#include "BusiModel/Reports/unCaExcelFilesExAndImport.h"
#include "BusiModel/Reports/unCaSteelSummaryView.h"
#include "BusiModel/Statistics/unCaSteelSummaryList.h"
#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "BusiModel/Steel/unCaSteel.h"
#include "Library/BaseItem/unObjOperateIntf.h"
#include "Library/DataView/unBaseDataView.h"
#include "Platform/Core/kvldNotifier.h"

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int kFloors = 30;
constexpr int kNames = 40;
constexpr int kBarsEach = 10;
constexpr std::array kDiameters{"8", "12", "16", "20", "25"};

// A steel list row over one bar: the layout's field names read the bar's.
class TBarRow : public TObject, public IObjOperate {
public:
    TBarRow(TCaBaseCompSteel& Bar, std::string Floor, std::string Component)
        : FBar(Bar), FFloor(std::move(Floor)), FComponent(std::move(Component))
    {
    }
    void GetPropInfo(std::string_view, TFieldInfo&) override {}
    bool HasProp(std::string_view) override { return true; }
    int GetPropList(TEPropertyList&) override { return 0; }
    int GetProp(std::string_view Name, kvld::TVariant& Value) override
    {
        static const std::map<std::string_view, std::string_view> kBarFields{
            {"Level", "SteelLevel"},          {"Diameter", "SteelDiameter"}, {"SteelPic", "SteelPicNum"},
            {"CalFormula", "SteelMathFormula"}, {"TotalNum", "SteelRadical"}, {"SingleLength", "SteelLength"},
            {"TotalWeight", "SteelWeight"},   {"SteelNo", "SteelIndex"}};
        if (Name == "FloorName" || Name == "CompDispName") {
            Value = kvld::TVariant(Name == "FloorName" ? FFloor : FComponent);
            return 0;
        }
        const auto field = kBarFields.find(Name);
        if (field == kBarFields.end())
            return 1;
        return FBar.GetProp(field->second, Value);
    }
    int ReadProp(std::string_view Name, kvld::TVariant& Value) override { return GetProp(Name, Value); }
    int SetProp(std::string_view, const kvld::TVariant&) override { return 1; }

private:
    TCaBaseCompSteel& FBar;
    std::string FFloor, FComponent;
};

class TBarList : public TBaseDataView {
public:
    std::vector<std::unique_ptr<TBarRow>> Bars;
    int DataBind() override
    {
        FRows.clear();
        for (const auto& bar : Bars)
            FRows.push_back(bar.get());
        return 0;
    }
};

class THost : public kvld::TFastExportHost {
public:
    std::array<IThunderDataView*, 2> Views{};
    int EntryCount() override { return 2; }
    std::string EntryText(int Index) override
    {
        return Index == 0 ? "【钢筋汇总表】01.钢筋统计汇总表" : "【钢筋明细表】钢筋明细表";
    }
    bool EntryChecked(int) override { return true; }
    int SelectedEntry() override { return FLoaded; }
    bool LoadEntry(int Index) override
    {
        FLoaded = Index;
        return true;
    }
    IThunderDataView* CurrentView() override { return Views[static_cast<std::size_t>(FLoaded)]; }
    bool FirstPageLandscape() override { return false; }
    kvld::TVariant AdapterValue(const std::string&) override { return kvld::TVariant("生成的工程"); }

private:
    int FLoaded = 0;
};

void BM_FastExportSteelReports(benchmark::State& State)
{
    const int count = static_cast<int>(State.range(0));
    RegisterSteelItemClasses();
    auto project = kvld::MakeObject<TCaProject>();
    TCaFloorList& floors = *project->GetFloorList();
    TBarList list;
    {
        kvld::TUndoSuspendScope suspended;
        for (int f = 0; f < kFloors; ++f)
            floors.AddNewFloor()->SetName(std::to_string(f + 1) + "层");
        auto* components =
            static_cast<TCaDefaultBaseItemList*>(project->AdoptList(kvld::NewObject<TCaDefaultBaseItemList>()));
        for (int i = 0; i < count; ++i) {
            auto* pillar = kvld::NewObject<TCaComponent>();
            pillar->SetOwner(components);
            components->Add(pillar);
            pillar->SetName("KZ" + std::to_string(i % kNames));
            pillar->SetCompCategory("柱");
            pillar->SetCompFloorIDPath(floors.FloorAt(i % kFloors)->GetIDPath());
            auto& steel = dynamic_cast<TCaSteel&>(*pillar->GetCaSteel()->GetSteelItem());
            TCaCompSingleSteelList* bars = steel.GetCompSteelList();
            for (int b = 0; b < kBarsEach; ++b) {
                auto bar = kvld::MakeObject<TCaBaseCompSteel>();
                bar->SetOwner(bars);
                bar->SetCode("全部纵筋");
                bar->SetSteelLevel(b % 2 == 0 ? "A" : "C");
                bar->SetSteelDiameter(kDiameters[static_cast<std::size_t>(b / 2)]);
                bar->SetSteelRadical(std::to_string(2 + b));
                bar->SetSteelWeight(1 + b);
                TCaBaseCompSteel* added = bar.get();
                bars->Add(bar.release());
                project->GetSteelSummaryList()->AddSteel(added);
                list.Bars.push_back(std::make_unique<TBarRow>(*added, std::to_string(i % kFloors + 1) + "层",
                                                              pillar->GetName()));
            }
        }
    }
    list.DataBind();
    TCaSteelSummaryView summary;
    summary.SetOwnerObject(project->GetSteelSummaryList());
    summary.Load();
    summary.DataBind();
    THost host;
    host.Views = {&summary, &list};
    TCaExcelFilesExAndImport store;
    store.Folder = KVLD_BUILD_LIBRARY_ROOT;
    store.Connect();
    const fs::path folder = fs::temp_directory_path() / ("kvld-excel-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    kvld::TRecordingNotifier messages;
    kvld::INotifier* previous = kvld::SetNotifier(&messages);
    for (auto _ : State) {
        kvld::TFastExcelExport exporter(host, store);
        exporter.FastExport(2, folder, false, true, kvld::TFastExcelExport::kOneWorkbook, "钢筋报表");
    }
    kvld::SetNotifier(previous);
    State.counters["rows"] = static_cast<double>(summary.GetRowCount() + list.GetRowCount());
    State.counters["bytes"] = static_cast<double>(fs::file_size(folder / "钢筋报表.xlsx"));
    if (messages.FMessages.empty() || messages.FMessages.back().FText != "报表已成功导出！")
        State.SkipWithError("the export did not succeed");
    fs::remove_all(folder);
    summary.SetOwnerObject(nullptr);
    list.ClearRows();
    State.SetItemsProcessed(State.iterations() * count);
}

BENCHMARK(BM_FastExportSteelReports)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
