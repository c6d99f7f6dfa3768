// Cost of the CAD tables: reading a table of 200 rows x 12 columns (one text
// per cell, 214 ruling lines) out of a drawing of 50,000 entities (the rest
// lines and texts outside the framed box), and proposing the captions of 12
// header texts against the pillar captions with a dictionary of 5,000 words.
#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/CadTables/unCaCADSheetDistinguishBase.h"
#include "BusiModel/CadTables/unCaChsWordSeg.h"
#include "BusiModel/CadTables/unCaCompColCapList.h"
#include "Platform/Core/kvldUtf16.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using kvld::cad::TCadEntity;
using kvld::cad::TCadEntityKind;

constexpr int kRows = 200;
// With 200 rows this gives 201 horizontal and 13 vertical rulings plus 2,400 cell texts, 2,614
// entities in all; the filler makes up the rest.
constexpr int kCols = 12;
constexpr std::size_t kEntities = 50'000;

TCadEntity Line(double X1, double Y1, double X2, double Y2)
{
    TCadEntity e;
    e.Kind = TCadEntityKind::Line;
    e.Points = {{X1, Y1}, {X2, Y2}};
    e.Extents.Include(kvld::cad::TCadPoint{X1, Y1});
    e.Extents.Include(kvld::cad::TCadPoint{X2, Y2});
    return e;
}

// The extents are a nominal 300 x 100 whatever the length of the value, so a text placed at (100,
// 50) in a 1000 x 400 cell stays clear of its rulings.
TCadEntity Text(double X, double Y, std::string Value)
{
    TCadEntity e;
    e.Kind = TCadEntityKind::Text;
    e.Points = {{X, Y}};
    e.Text = std::move(Value);
    e.Extents.Include(kvld::cad::TCadPoint{X, Y});
    e.Extents.Include(kvld::cad::TCadPoint{X + 300, Y + 100});
    return e;
}

kvld::cad::TCadDocument TableDrawing()
{
    kvld::cad::TCadDocument d;
    d.LayerIndex("0");
    // Inclusive bounds here and for the columns, since n cells need n + 1 rulings to close the
    // frame.
    for (int r = 0; r <= kRows; ++r)
        d.Entities.push_back(Line(0, r * 400.0, kCols * 1000.0, r * 400.0));
    for (int c = 0; c <= kCols; ++c)
        d.Entities.push_back(Line(c * 1000.0, 0, c * 1000.0, kRows * 400.0));
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c)
            d.Entities.push_back(Text(c * 1000.0 + 100, r * 400.0 + 50, "KZ" + std::to_string(r * kCols + c)));
    // Bounded by the total rather than by i, so exactly 47,386 filler entities are added.
    for (std::size_t i = 0; d.Entities.size() < kEntities; ++i) {
        // Only x keeps the filler out of the table, which ends at x = 12000; the y ranges overlap.
        // For example, i = 501 gives column 1, row 1: a line from (200500, 500) to (200900, 500).
        const double x = 200000.0 + static_cast<double>(i % 500) * 500;
        const double y = static_cast<double>(i / 500) * 500;
        d.Entities.push_back(i % 2 ? Line(x, y, x + 400, y) : Text(x, y, "A"));
    }
    return d;
}

void ReadTable(benchmark::State& State)
{
    TCaCadImage image;
    image.GetCadGraphic().SetDocument(TableDrawing());
    TCaCADSheetDistinguishBase reader(nullptr);
    reader.SetCadImage(&image);
    for (auto _ : State) {
        reader.Reset();
        // The margin of 50 puts the outer rulings, which lie exactly on 0, 12000 and 80000, inside
        // the box.
        reader.SetBoxMin({-50, -50});
        reader.SetBoxMax({kCols * 1000.0 + 50, kRows * 400.0 + 50});
        // A new sheet for each pass keeps rows from piling up; its construction and destruction
        // are timed too.
        TCaCADSheetData sheet;
        reader.Distinguish(&sheet);
        benchmark::DoNotOptimize(sheet.GetRowCount());
    }
}
BENCHMARK(ReadTable)->Unit(benchmark::kMillisecond);

void MatchCaptions(benchmark::State& State)
{
    // Declared before captions, which is given the address of its dictionary, so it is destroyed
    // after it.
    TCaChsWordSeg seg;
    // The loops add 4,990 pairs to these ten words, 32 to each first character; the inner size
    // test stops at 5,000 instead of finishing the last group at 5,002.
    std::vector<std::string> words{"柱号", "标高", "截面", "纵筋", "箍筋", "角筋", "肢数", "备注", "全部", "中部筋"};
    // Two-character words of the CJK block, as a large dictionary holds them.
    for (char16_t a = 0x4E00; words.size() < 5000; ++a)
        for (char16_t b = 0x4E00; b < 0x4E20 && words.size() < 5000; ++b)
            words.push_back(kvld::Utf16ToUtf8(std::u16string{a, b}));
    seg.LoadWords(words);
    TCaCompColCapList captions;
    captions.SetWordsDict(&seg.GetWordsDict());
    const std::vector<std::string> list{"柱号", "标高(m)", "b*h(mm)/直径(mm)", "全部纵筋", "角筋", "b边一侧中部筋",
                                        "h边一侧中部筋", "肢数", "箍筋", "备注", "空"};
    captions.LoadCaptions(&list);
    const std::vector<std::string> headers{"柱号", "标高", "截面", "全部纵筋", "角筋", "b边中部筋",
                                           "h边中部筋", "箍筋类型", "箍筋", "备注", "说明", "柱编号"};
    // One iteration matches all 12 headers, so the reported time is for the set, not for one
    // caption.
    for (auto _ : State)
        for (const std::string& header : headers)
            benchmark::DoNotOptimize(captions.MatchCaption(header));
}
BENCHMARK(MatchCaptions)->Unit(benchmark::kMicrosecond);

} // namespace
