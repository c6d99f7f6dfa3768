// Cost of "识别柱表" on a pillar table of 100 pillars x 3 elevation ranges
// (300 rows under a caption row, 7 columns, one text per cell, the pillar
// number merged over its three rows), drawn as lines and texts in memory:
// (a) the framed box read into the confirm grid's work rows, captions
// proposed and confirmed, and (b) the confirm step reading the work rows into
// row records and filling the project's pillar table, then recalculating.
// Each figure is also taken for the first 100 rows, to show the scaling.
#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/CadTables/kvldCadSheetConfirm.h"
#include "BusiModel/CadTables/unCaCADSheetDistinguishBase.h"
#include "BusiModel/CadTables/unCaChsWordSeg.h"
#include "BusiModel/CadTables/unCaWorkSheet.h"
#include "BusiModel/Commands/CadTables/unCaCADPillarSheetDistinguishCommand.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaPillarItemList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Steel/unCaSteelProportionList.h"
#include "Platform/Core/kvldNotifier.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace {

using kvld::cad::TCadEntity;
using kvld::cad::TCadEntityKind;

constexpr int kRanges = 3;
constexpr double kCellWidth = 1000;
constexpr double kRowHeight = 200;

constexpr std::array<const char*, 7> kHeaders{"柱号", "标高", "b*h", "角筋", "B边一侧中部筋", "H边一侧中部筋", "箍筋"};
// The captions the user confirms for these columns, in the command's words.
constexpr std::array<const char*, 7> kCaptions{"柱号", "标高(m)", "b*h(mm)/直径(mm)", "角筋",
                                               "b边一侧中部筋", "h边一侧中部筋", "箍筋"};
constexpr std::array<const char*, kRanges> kElevations{"-0.050~3.550", "3.550~7.150", "7.150~10.750"};
constexpr int kCols = static_cast<int>(kHeaders.size());

TCadEntity Line(double X1, double Y1, double X2, double Y2)
{
    TCadEntity e;
    e.Kind = TCadEntityKind::Line;
    e.Points = {{X1, Y1}, {X2, Y2}};
    e.Extents.Include(kvld::cad::TCadPoint{X1, Y1});
    e.Extents.Include(kvld::cad::TCadPoint{X2, Y2});
    return e;
}

TCadEntity Text(double X, double Y, std::string Value)
{
    TCadEntity e;
    e.Kind = TCadEntityKind::Text;
    e.Points = {{X, Y}};
    e.Text = std::move(Value);
    e.Extents.Include(kvld::cad::TCadPoint{X, Y});
    e.Extents.Include(kvld::cad::TCadPoint{X + 300, Y + 50});
    return e;
}

// Row 0 (the captions) on top; the lines between the ranges of one pillar
// leave out the number column, so that its cell spans the three rows.
kvld::cad::TCadDocument PillarTableDrawing(int Pillars)
{
    const int rows = 1 + Pillars * kRanges;
    const double width = kCols * kCellWidth;
    const auto top = [rows](int Row) { return (rows - Row) * kRowHeight; };
    kvld::cad::TCadDocument d;
    d.LayerIndex("0");
    for (int r = 0; r <= rows; ++r) {
        const bool insidePillar = r > 1 && r < rows && (r - 1) % kRanges != 0;
        d.Entities.push_back(Line(insidePillar ? kCellWidth : 0, top(r), width, top(r)));
    }
    for (int c = 0; c <= kCols; ++c)
        d.Entities.push_back(Line(c * kCellWidth, 0, c * kCellWidth, top(0)));
    const auto cell = [&](int Row, int Col, std::string Value) {
        d.Entities.push_back(Text(Col * kCellWidth + 100, top(Row) - kRowHeight + 30, std::move(Value)));
    };
    for (int c = 0; c < kCols; ++c)
        cell(0, c, kHeaders[c]);
    for (int p = 0; p < Pillars; ++p)
        for (int k = 0; k < kRanges; ++k) {
            const int r = 1 + p * kRanges + k;
            if (k == 0)
                cell(r, 0, "KZ" + std::to_string(p + 1));
            cell(r, 1, kElevations[k]);
            cell(r, 2, std::to_string(600 - 50 * k) + "x" + std::to_string(600 - 50 * k));
            cell(r, 3, "4C25");
            cell(r, 4, std::to_string(3 - k) + "C22");
            cell(r, 5, std::to_string(3 - k) + "C20");
            cell(r, 6, "C10@100/200");
        }
    return d;
}

// What the confirm grid needs around it: a project, the command bound to
// the grid, a caption dictionary, and messages recorded instead of shown.
struct TPillarTableRun {
    explicit TPillarTableRun(int Pillars) : FPillars(Pillars)
    {
        FSeg.LoadWords({"柱号", "标高", "截面", "纵筋", "箍筋", "角筋", "中部筋", "一侧", "全部", "肢数", "备注"});
        FImage.GetCadGraphic().SetDocument(PillarTableDrawing(Pillars));
        FReader.SetCadImage(&FImage);
        kvld::AppContext()->NewDocument();
        // The bar checks take the diameters the project's unit weights know.
        if (TCaSteelProportionList* weights = GetProjectSteelProportionList())
            for (const char* diameter : {"10", "20", "22", "25"})
                if (!weights->HasOrdinaryDiameter(diameter))
                    weights->AddProportion(diameter, "1", "", kOrdinarySteel);
        FCommand.Start();
    }
    ~TPillarTableRun() { kvld::SetNotifier(FPrevious); }
    TPillarTableRun(const TPillarTableRun&) = delete;
    TPillarTableRun& operator=(const TPillarTableRun&) = delete;

    TCaPillarItemList& Pillars() const
    {
        return kvld::AppContext()->GetDocument()->GetProject()->GetCompTypeList().GetPillarItemList();
    }

    // The framed box read, the grid filled from it and the captions proposed;
    // then, as the user does, the drawing's caption row deleted and the
    // captions confirmed. Answers how many captions were proposed right.
    int Frame(kvld::TCadSheetConfirm& Grid)
    {
        FReader.Reset();
        FReader.SetBoxMin({-50, -50});
        FReader.SetBoxMax({kCols * kCellWidth + 50, (1 + FPillars * kRanges) * kRowHeight + 50});
        FReader.Distinguish(&FSheet);
        Grid.SetWordsDict(&FSeg.GetWordsDict());
        FCommand.BindConfirmForm(Grid);
        Grid.Init(FCommand.GetSheetKind(), FCommand.GetSplitSizeColumn(), &FSheet);
        TCaWorkRow& captions = *Grid.CaptionRow();
        int proposed = 0;
        for (int c = 0; c < captions.Cells().GetCount() && c < kCols; ++c) {
            proposed += captions.Cells().GetCellText(c) == kCaptions[c];
            captions.Cells().SetCellText(c, kCaptions[c]);
        }
        Grid.Rows().Delete(1);
        return proposed;
    }

    int FPillars;
    TCaChsWordSeg FSeg;
    TCaCadImage FImage;
    TCaCADSheetDistinguishBase FReader{nullptr};
    TCaCADSheetData FSheet;
    TCaCADPillarSheetDistinguishCommand FCommand;
    kvld::TRecordingNotifier FNotifier;
    kvld::INotifier* FPrevious = kvld::SetNotifier(&FNotifier);
    TCaNonUndoableScope FOutside;
};

void FrameToWorkRows(benchmark::State& State)
{
    TPillarTableRun run(static_cast<int>(State.range(0)));
    int proposed = 0;
    int rows = 0;
    for (auto _ : State) {
        kvld::TCadSheetConfirm grid;
        proposed = run.Frame(grid);
        rows = grid.DataRowCount();
        benchmark::DoNotOptimize(rows);
    }
    State.counters["work_rows"] = rows;
    State.counters["captions_proposed"] = proposed;
}
BENCHMARK(FrameToWorkRows)->Arg(100 / kRanges + 1)->Arg(100)->Unit(benchmark::kMillisecond);

void ApplyToPillarTable(benchmark::State& State)
{
    TPillarTableRun run(static_cast<int>(State.range(0)));
    kvld::TCadSheetConfirm grid;
    run.Frame(grid);
    TCaPillarItemList& table = run.Pillars();
    for (auto _ : State) {
        State.PauseTiming();
        table.Clear();
        run.FNotifier.FMessages.clear();
        State.ResumeTiming();
        if (!grid.Confirm()) {
            State.SkipWithError(run.FNotifier.FMessages.empty() ? "confirm refused"
                                                                : run.FNotifier.FMessages.back().FText.c_str());
            return;
        }
    }
    int layers = 0;
    for (int i = 0; i < table.GetCount(); ++i)
        layers += table.EntryAt(i)->GetCount();
    State.counters["work_rows"] = grid.DataRowCount();
    State.counters["pillars"] = table.GetCount();
    State.counters["layers"] = layers;
}
BENCHMARK(ApplyToPillarTable)->Arg(100 / kRanges + 1)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace
