// The shipped report "清单定额项目汇总表" over the generated bill-and-quota
// project (support/BillQuotaProject: 40 names on 30 floors, two bills of two
// quotas each), through the report manager as the print preview uses it: the
// adapter's tree bound to the project, the template loaded, its variables
// answered from the adapter's rows and its pages prepared, and the first page
// drawn by the page routine into an A4 image at 96 dpi. Sizes: 2,000 and
// 20,000 components.
//   BM_BillQuotaReportRowsBound: the adapter emptied and bound again (the
//     tree built), then every row's fields read as the template's five texts
//     read them.
//   BM_BillQuotaReportPagesPrepared: the adapters emptied and the template
//     loaded (bind, variables, pages).
//   BM_BillQuotaReportFirstPageDrawn: the first prepared page drawn.
//
// Measured (ci preset, optimised, CPU time, on a shared machine of 15 cores
// under a load of about 30):
//   BM_BillQuotaReportRowsBound      2,000:  57 ms   20,000:  690 ms (8,646 and 80,646 rows)
//   BM_BillQuotaReportPagesPrepared  2,000: 167 ms   20,000:  852 ms (202 and 1,876 pages)
//   BM_BillQuotaReportFirstPageDrawn 2,000: 1.7 ms   20,000:  1.8 ms
// Binding and preparing grow no faster than the components; drawing the
// first page does not depend on them.
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Reports/kvldReport.h"
#include "BusiModel/Reports/unCaBaseReportDataAdapter.h"
#include "BusiModel/Reports/unCaReportDataAdapterFactory.h"
#include "BusiModel/Reports/unCaReportDataAdapters.h"
#include "BusiModel/Reports/unCaReportManager.h"
#include "Library/Grid/unThunderDataViewIntf.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Graphics/kvldReportPainter.h"
#include "support/BenchContext.h"
#include "support/BillQuotaProject.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <filesystem>
#include <map>
#include <memory>
#include <utility>

namespace {

const std::filesystem::path& TemplateFile()
{
    static const std::filesystem::path file = [] {
        kvld::SetLibraryRootFolder(KVLD_BUILD_LIBRARY_ROOT);
        return kvld::ReportTemplateFolder() / "汇总报表" / "清单定额项目汇总表" / "清单定额项目汇总表.xml";
    }();
    return file;
}

// One generated project per size, kept for the run, with the adapters
// registered as start-up registers them.
TCaProject& ProjectOf(int Count)
{
    static std::map<int, std::unique_ptr<TCaProject>> projects;
    if (projects.empty()) {
        TemplateFile();
        RegisterReportDataAdapterClasses();
        kvld::bench::AtContextEnd([] {
            projects.clear();
            UnregisterReportDataAdapterClasses();
        });
    }
    auto found = projects.find(Count);
    if (found == projects.end()) {
        auto project = kvld::MakeObject<TCaProject>();
        kvld::bench::GenerateBillQuotaProject(*project, Count);
        found = projects.emplace(Count, std::move(project)).first;
    }
    return *found->second;
}

TCaBaseReportDataAdapter& BillQuotaAdapter()
{
    return *GetReportDataAdapterFactory().FindAdapter(TCaListingQuotaAdapter::StaticClassInfo());
}

void BM_BillQuotaReportRowsBound(benchmark::State& State)
{
    TCaProject& project = ProjectOf(static_cast<int>(State.range(0)));
    TCaBaseReportDataAdapter& adapter = BillQuotaAdapter();
    int rows = 0;
    for (auto _ : State) {
        adapter.Reset();
        adapter.Bind(&project);
        kvld::TReportUserDataSet& data = adapter.GetDataSet();
        std::size_t length = 0;
        for (data.First(); !data.Eof(); data.Next())
            for (const char* field : {"Sno", "Name", "Units", "TotalQty", "CalcExpr"}) {
                kvld::TVariant value;
                adapter.GetFieldValue(field, value);
                length += value.AsString().size();
            }
        benchmark::DoNotOptimize(length);
        rows = adapter.GetView()->GetRowCount();
    }
    State.counters["rows"] = rows;
}

void BM_BillQuotaReportPagesPrepared(benchmark::State& State)
{
    TCaProject& project = ProjectOf(static_cast<int>(State.range(0)));
    TCaReportManager manager;
    manager.SetProject(&project);
    for (auto _ : State) {
        manager.ResetAdapters();
        if (!manager.LoadTemplate(TemplateFile())) {
            State.SkipWithError("the shipped template is missing");
            return;
        }
    }
    State.counters["pages"] = manager.GetReport().PreparedPages().PageCount();
    State.counters["rows"] = BillQuotaAdapter().GetView()->GetRowCount();
}

void BM_BillQuotaReportFirstPageDrawn(benchmark::State& State)
{
    static int argc = 1;
    static char name[] = "BillQuotaReportBench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(argc, argv);
    TCaProject& project = ProjectOf(static_cast<int>(State.range(0)));
    TCaReportManager manager;
    manager.SetProject(&project);
    manager.ResetAdapters();
    if (!manager.LoadTemplate(TemplateFile()) || manager.GetReport().PreparedPages().Empty()) {
        State.SkipWithError("no pages");
        return;
    }
    QImage image(794, 1123, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : State) {
        image.fill(Qt::white);
        QPainter painter(&image);
        kvld::DrawReportPage(painter, manager.GetReport().PreparedPages().FPages.front(), QRectF(image.rect()));
    }
}

} // namespace

BENCHMARK(BM_BillQuotaReportRowsBound)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BillQuotaReportPagesPrepared)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BillQuotaReportFirstPageDrawn)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
