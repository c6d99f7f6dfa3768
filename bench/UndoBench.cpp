// One transaction that edits 10,000 page objects (a number, a 24-character text
// and a vector element each): commit, undo and redo on both page backends
// (argument 0 write faults, 1 snapshots), each timed beside re-reading the same
// 10,000 objects from XML (libxml2's SAX2 into new objects) in the same run.
// Counters: ratio (the phase's time over the re-read's), pages written, delta
// bytes, and the digests' share of the phase (digest_ns: the digests the phase
// computes, timed alone on the same pages).
// Commit, ci preset, shared machine: ratio 0.19-0.20 while the list of page
// records grew by one at every page (each page moved all records before it);
// 0.16-0.17 with the list grown by doubling and each delta encoded in place.
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "Platform/Core/PageMemory/kvldPageArena.h"
#include "Platform/Core/PageMemory/kvldPageDelta.h"
#include "Platform/Core/PageMemory/kvldPageRecorder.h"
#include "Platform/Core/kvldPageMemory.h"

#include <benchmark/benchmark.h>
#include <libxml/parser.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

class TBenchItem : public TCaUndoRedoObject {
    KVLD_CLASS(TBenchItem, TCaUndoRedoObject)
    KVLD_NEED_UNDO_REDO(true)

public:
    int FNumber = 0;
    kvld::PageString FName{"item name of 24 letters."};
    kvld::PageVector<double> FValues{1.0, 2.0, 3.0};
};
KVLD_DEFINE_CLASS(TBenchItem, TCaUndoRedoObject, nullptr, {})

constexpr int kItems = 10000;

struct TModel {
    std::vector<TBenchItem*> FItems;
    int FRound = 0;

    TModel()
    {
        TCaNonUndoableScope scope;
        for (int i = 0; i < kItems; ++i)
            FItems.push_back(kvld::NewObject<TBenchItem>());
    }
    void Edit()
    {
        ++FRound;
        const char letter = static_cast<char>('a' + FRound % 26);
        for (auto* item : FItems) {
            item->FNumber += 1;
            item->FName[FRound % 24] = letter;
            item->FValues[1] += 0.5;
        }
    }
    // The pages of the items, their texts and vectors.
    std::vector<const char*> Pages() const
    {
        std::set<std::uintptr_t> written;
        for (const auto* item : FItems)
            for (const void* p : {static_cast<const void*>(item), static_cast<const void*>(item->FName.data()),
                                  static_cast<const void*>(item->FValues.data())})
                written.insert(reinterpret_cast<std::uintptr_t>(p) & ~std::uintptr_t{kvld::kPageSize - 1});
        std::vector<const char*> pages;
        for (auto page : written)
            pages.push_back(reinterpret_cast<const char*>(page));
        return pages;
    }
};

TModel& Model()
{
    static TModel model;
    return model;
}

// The same objects as XML, and reading them into new objects.
const std::string& ItemsXml()
{
    static const std::string kText = [] {
        std::string xml = "<ITEMS>";
        for (int i = 0; i < kItems; ++i)
            xml += "<ITEM N=\"" + std::to_string(i) + "\" NM=\"item name of 24 letters.\" V=\"1,2,3\"/>";
        return xml + "</ITEMS>";
    }();
    return kText;
}

void StartItem(void* Context, const xmlChar* Name, const xmlChar*, const xmlChar*, int, const xmlChar**, int Count,
               int, const xmlChar** Attributes)
{
    if (std::string_view(reinterpret_cast<const char*>(Name)) != "ITEM")
        return;
    auto& items = *static_cast<std::vector<TBenchItem*>*>(Context);
    auto* item = kvld::NewObject<TBenchItem>();
    for (int i = 0; i < Count; ++i, Attributes += 5) {
        const std::string_view attr(reinterpret_cast<const char*>(Attributes[0]));
        const std::string value(reinterpret_cast<const char*>(Attributes[3]),
                                reinterpret_cast<const char*>(Attributes[4]));
        if (attr == "N") {
            item->FNumber = std::atoi(value.c_str());
        } else if (attr == "NM") {
            item->FName = value;
        } else if (attr == "V") {
            item->FValues.clear();
            for (std::size_t at = 0; at < value.size();) {
                const auto comma = std::min(value.find(',', at), value.size());
                item->FValues.push_back(std::strtod(value.substr(at, comma - at).c_str(), nullptr));
                at = comma + 1;
            }
        }
    }
    items.push_back(item);
}

using TClock = std::chrono::steady_clock;

double Seconds(TClock::time_point Since) { return std::chrono::duration<double>(TClock::now() - Since).count(); }

// Re-reading the objects from XML: the reference of every phase.
double ReadItemsFromXml()
{
    std::vector<TBenchItem*> items;
    items.reserve(kItems);
    xmlSAXHandler sax{};
    sax.initialized = XML_SAX2_MAGIC;
    sax.startElementNs = &StartItem;
    const auto& text = ItemsXml();
    const auto start = TClock::now();
    xmlSAXUserParseMemory(&sax, &items, text.data(), static_cast<int>(text.size()));
    const double seconds = Seconds(start);
    for (auto* item : items)
        delete item;
    return seconds;
}

TCaUndoRedoManager& Store(const benchmark::State& State)
{
    auto& manager = TCaUndoRedoManager::GetInstance();
    manager.SetPageBackend(State.range(0) ? kvld::TPageRecorderKind::Snapshots : kvld::TPageRecorderKind::WriteFaults);
    manager.SetSuspended(false);
    manager.SetUndoLimit(3);
    return manager;
}

enum class TPhase { Commit, Undo, Redo };

// The digests a phase computes: before and after at commit, one per page at
// undo and redo.
double DigestSeconds(const std::vector<const char*>& Pages, int PerPage)
{
    std::uint64_t sink = 0;
    const auto start = TClock::now();
    for (int n = 0; n < PerPage; ++n)
        for (const char* page : Pages)
            sink += kvld::PageDigest(page);
    benchmark::DoNotOptimize(sink);
    return Seconds(start);
}

void Run(benchmark::State& State, TPhase Measured)
{
    auto& manager = Store(State);
    auto& model = Model();
    const auto pages = model.Pages();
    double phase = 0, reference = 0, digests = 0, deltaBytes = 0;
    for (auto _ : State) {
        manager.BeginTransaction("edit", 1);
        model.Edit();
        auto start = TClock::now();
        manager.CommitTransaction(1);
        double seconds = Measured == TPhase::Commit ? Seconds(start) : 0;
        deltaBytes = static_cast<double>(manager.DeltaBytes());
        if (Measured != TPhase::Commit) {
            start = TClock::now();
            manager.Undo(1);
            if (Measured == TPhase::Undo)
                seconds = Seconds(start);
        }
        if (Measured == TPhase::Redo) {
            start = TClock::now();
            manager.Redo(1);
            seconds = Seconds(start);
        }
        manager.ClearHistory();
        State.SetIterationTime(seconds);
        phase += seconds;
        reference += ReadItemsFromXml();
        digests += DigestSeconds(pages, Measured == TPhase::Commit ? 2 : 1);
    }
    State.counters["ratio"] = phase / reference;
    State.counters["read_xml_ms"] = reference * 1000 / static_cast<double>(State.iterations());
    State.counters["digest_share"] = digests / phase;
    State.counters["digest_ns"] = digests * 1e9 / static_cast<double>(State.iterations());
    State.counters["delta_bytes"] = deltaBytes;
    State.counters["pages"] = static_cast<double>(pages.size());
    State.counters["objects"] = kItems;
}

void BM_Commit(benchmark::State& State) { Run(State, TPhase::Commit); }
void BM_Undo(benchmark::State& State) { Run(State, TPhase::Undo); }
void BM_Redo(benchmark::State& State) { Run(State, TPhase::Redo); }

BENCHMARK(BM_Commit)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Undo)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Redo)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

