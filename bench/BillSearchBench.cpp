// The bill search frame's condition search over a bill library of 20,000
// items: a copy of the shipped bill database filled up with generated items
// (numbers, names, units, pinyin initials and catalogue codes), searched for
// a name part over every column ("所有字段", "任意部分匹配") and for a number
// start ("编号", "开头匹配"). The database scans the table for a contains
// match, so the cost grows with the items; the frame then reads the rows.
//
// Measured (dev preset, debug build, shared machine): 20,000 items, all
// columns containing "混凝土" (3,984 rows read) 39 ms; number starting
// "0105" (4,016 rows) 28 ms.
#include "Forms/Summaries/kvldSearchFrame.h"

#include "Library/Database/kvldFbConnection.h"
#include "Library/Database/unBaseDBFactory.h"
#include "support/BenchContext.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

constexpr int kItems = 20000;

// The filled copy, made once per run.
const fs::path& BillDatabase()
{
    static const fs::path file = [] {
        const fs::path folder = fs::temp_directory_path() / ("kvld-bill-search-bench-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        kvld::bench::AtContextEnd([folder] {
            std::error_code ignored;
            fs::remove_all(folder, ignored);
        });
        const fs::path copy = folder / "清单数据库.FDB";
        fs::copy_file(fs::path(KVLD_BILL_DATABASE), copy, fs::copy_options::overwrite_existing);
        auto* db = dynamic_cast<TUniDACDB*>(TUniDACFactory::GetInstance().GetDB(copy.string()));
        kvld::TFbConnection& connection = db->GetConnection();
        const int shipped = connection.Select(R"(select count(*) from "Listing")", {}).FRows.at(0).at(0).AsInteger();
        static constexpr std::array<const char*, 5> kNames{"现浇混凝土", "砖砌体", "钢筋", "门窗", "楼地面"};
        static constexpr std::array<const char*, 5> kTypes{"0105", "0104", "0106", "0108", "0111"};
        connection.StartTransaction();
        for (int i = shipped; i < kItems; ++i) {
            const int kind = i % 5;
            connection.Execute(R"(insert into "Listing" ("No", "Name", "Unit", "Spell", "LTCode") values (?, ?, ?, ?, ?))",
                               {kvld::TVariant(std::string(kTypes[kind]) + std::to_string(100000 + i)),
                                kvld::TVariant(std::string(kNames[kind]) + std::to_string(i)), kvld::TVariant("m3"),
                                kvld::TVariant("BENCH"), kvld::TVariant(std::string(kTypes[kind]) + "01")});
        }
        connection.Commit();
        return copy;
    }();
    return file;
}

void Search(benchmark::State& State, int Field, kvld::TSearchFrame::TTextMatch Match, const char* Text)
{
    kvld::TSearchFrame frame;
    frame.SetConnection(BillDatabase());
    frame.SetSearchTable("Listing", "LTCode", R"(select * from "Listing" where "No" = '')", "Name", "Spell", "No");
    for (const auto& [field, caption] : {std::pair{"All", "所有字段"}, std::pair{"No", "编号"},
                                         std::pair{"Name", "名称"}, std::pair{"Unit", "单位"}})
        frame.AddSearchField(field, caption, 1);
    frame.SetFieldIndex(Field);
    frame.FTextMatch = Match;
    for (auto _ : State) {
        frame.Search(Text);
        benchmark::DoNotOptimize(frame.ResultCount());
    }
    State.counters["rows"] = frame.ResultCount();
}

void AllColumnsContain(benchmark::State& State) { Search(State, 0, kvld::TSearchFrame::TTextMatch::Contains, "混凝土"); }
void NumberStarts(benchmark::State& State) { Search(State, 1, kvld::TSearchFrame::TTextMatch::Starts, "0105"); }

BENCHMARK(AllColumnsContain)->Unit(benchmark::kMillisecond);
BENCHMARK(NumberStarts)->Unit(benchmark::kMillisecond);

} // namespace
