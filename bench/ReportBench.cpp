// Preparing a report of our band engine: a list template of seven text columns
// over a data set of 2,000 and 20,000 rows (the row count of a bill and quota
// report of a project of that many components), each text asking the report's
// get-value event as the templates' variables do. Measured: the rows bound
// (the data set walked and every value asked, no pages), the pages prepared
// (the same with the layout into A4 pages of 40 rows), and the first page drawn
// by the page routine into an A4 image at 96 dpi. Binding and preparing grow
// linearly with the rows; drawing the first page does not depend on them.
//
// Measured (dev preset, unoptimised, CPU time, on a shared machine under a
// load of about 16):
//   BM_ReportRowsBound      2,000 rows    35 ms   20,000 rows   385 ms
//   BM_ReportPagesPrepared  2,000 rows    66 ms   20,000 rows   593 ms (50 and 500 pages)
//   BM_ReportFirstPageDrawn 2,000 rows   3.3 ms   20,000 rows   3.4 ms
#include "BusiModel/Reports/kvldReport.h"
#include "Platform/Graphics/kvldReportPainter.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <string>

namespace {

std::string ListTemplate()
{
    std::string columns;
    const char* names[] = {"序号", "编码", "名称", "类型", "工程量", "单位", "备注"};
    double left = 0;
    for (const char* name : names) {
        columns += "<Text Left=\"" + std::to_string(left) + "\" Width=\"27\" Height=\"6\" Frame=\"1\">[清单_" +
                   std::string(name) + "]</Text>";
        left += 27;
    }
    return "<Report><Page><PageHeader Height=\"7\"><Text Width=\"190\" Height=\"7\">清单定额项目汇总表</Text>"
           "</PageHeader><MasterData Name=\"MasterData1\" DataSet=\"dstRows\" Height=\"6.5\">" +
           columns + "</MasterData><PageFooter Height=\"8\"><Text Width=\"190\" Height=\"6\">第[Page#]页 共[TotalPages#]页"
                     "</Text></PageFooter></Page></Report>";
}

struct TListReport {
    explicit TListReport(int Rows) : FRows(Rows)
    {
        FDataSet.SetName("dstRows");
        FDataSet.OnCheckEof = [this](const kvld::TReportUserDataSet& DataSet) { return DataSet.GetRecNo() >= FRows; };
        FReport.OnFindDataSet = [this](std::string_view) { return &FDataSet; };
        FReport.OnGetValue = [this](std::string_view Name, kvld::TVariant& Value) {
            Value = std::string(Name.substr(Name.find('_') + 1)) + std::to_string(FDataSet.GetRecNo());
        };
        FReport.LoadFromText(ListTemplate());
    }
    int FRows;
    kvld::TReportUserDataSet FDataSet;
    kvld::TReport FReport;
};

void BM_ReportRowsBound(benchmark::State& State)
{
    TListReport list(static_cast<int>(State.range(0)));
    const auto* band = dynamic_cast<const kvld::TReportBand*>(list.FReport.FindObject("MasterData1"));
    for (auto _ : State) {
        std::size_t length = 0;
        for (list.FDataSet.First(); !list.FDataSet.Eof(); list.FDataSet.Next())
            for (const auto& object : band->Objects())
                length += list.FReport.ExpandText(static_cast<const kvld::TReportText&>(*object).FText).size();
        benchmark::DoNotOptimize(length);
    }
}

void BM_ReportPagesPrepared(benchmark::State& State)
{
    TListReport list(static_cast<int>(State.range(0)));
    for (auto _ : State) {
        list.FReport.PrepareReport();
        benchmark::DoNotOptimize(list.FReport.PreparedPages().PageCount());
    }
    State.counters["pages"] = list.FReport.PreparedPages().PageCount();
}

void BM_ReportFirstPageDrawn(benchmark::State& State)
{
    static int argc = 1;
    static char name[] = "ReportBench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(argc, argv);
    TListReport list(static_cast<int>(State.range(0)));
    list.FReport.PrepareReport();
    QImage image(794, 1123, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : State) {
        image.fill(Qt::white);
        QPainter painter(&image);
        kvld::DrawReportPage(painter, list.FReport.PreparedPages().FPages.front(), QRectF(image.rect()));
    }
}

} // namespace

BENCHMARK(BM_ReportRowsBound)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportPagesPrepared)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportFirstPageDrawn)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
