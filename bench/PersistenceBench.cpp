// Writing and reading persistent items through the XML frame, against libxml2's
// own SAX pass over the same bytes. Sizes: 1,000 to 1,000,000 items of five
// attributes each, one element per item under one list element (about 100 bytes
// per item); cost grows linearly with the number of items. Each reports
// x_bare_sax: its rate over the bare SAX rate of the same bytes, measured in the
// same run, one reference pass after each of its own (1 = as fast), from the
// fastest pass of each; x_bare_sax_mean compares the mean passes,
// x_bare_sax_cpu the fastest in processor time.
#include "BareSAX.h"
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Foundation/unCaSAXHandler.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldSafeFile.h"
#include "Platform/Core/kvldStream.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

class TBenchItem : public TCaPersistentBaseItem {
    KVLD_CLASS(TBenchItem, TCaPersistentBaseItem)

public:
    bool FFlag = false;
    double FValue = 0;

    std::string GetElementName() override { return "IT"; }
    int SaveToStream(kvld::TStream* Stream) override
    {
        std::string text = "<IT";
        AppendAttr(text, "ID", GetID());
        AppendAttr(text, "NM", GetName());
        AppendAttr(text, "CD", GetCode());
        AppendAttr(text, "CA", XmlBoolToStr(FFlag));
        AppendAttr(text, "V", XmlFloatToStr(FValue));
        text += "></IT>";
        WriteText(Stream, text);
        return 0;
    }
    void ReadAttributes(const TCaSAXAttributes& Attributes) override
    {
        // Values go from the parser's buffer straight into the item.
        std::string_view value;
        SetID(Attributes.GetViewFromName("ID"));
        SetName(Attributes.GetViewFromName("NM"));
        SetCode(Attributes.GetViewFromName("CD"));
        FFlag = Attributes.TryGetView("CA", value) && XmlStrToBool(value);
        FValue = Attributes.TryGetView("V", value) ? XmlStrToFloat(value) : 0.0;
    }
};

class TBenchList : public TCaPersistentBaseItem {
    KVLD_CLASS(TBenchList, TCaPersistentBaseItem)

public:
    ~TBenchList() override
    {
        for (auto* item : FItems)
            delete item;
    }
    std::vector<TBenchItem*> FItems;

    std::string GetElementName() override { return "LIST"; }
    int SaveToStream(kvld::TStream* Stream) override
    {
        WriteText(Stream, "<LIST>");
        for (auto* item : FItems)
            WriteChild(Stream, item, {});
        WriteText(Stream, "</LIST>");
        return 0;
    }
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&, TObject*& Child) override
    {
        if (Name != "IT")
            return;
        auto* item = kvld::NewObject<TBenchItem>();
        item->SetOwner(this);
        FItems.push_back(item);
        TObject* none = nullptr;
        item->StartElement({}, Attributes, none);
        Child = item;
    }
};

KVLD_DEFINE_CLASS(TBenchItem, TCaPersistentBaseItem, nullptr, {})
KVLD_DEFINE_CLASS(TBenchList, TCaPersistentBaseItem, nullptr, {})

std::unique_ptr<TBenchList> MakeList(int Count)
{
    auto list = kvld::MakeObject<TBenchList>();
    list->FItems.reserve(static_cast<std::size_t>(Count));
    for (int i = 0; i < Count; ++i) {
        auto* item = kvld::NewObject<TBenchItem>();
        item->SetOwner(list.get());
        item->SetIDValue(static_cast<std::uint32_t>(i + 1));
        item->SetName("构件" + std::to_string(i));
        item->SetCode("KZ-" + std::to_string(i % 97));
        item->FFlag = i % 3 == 0;
        item->FValue = i * 0.25;
        list->FItems.push_back(item);
    }
    return list;
}

std::string SavedText(int Count)
{
    kvld::TMemoryStream stream;
    MakeList(Count)->SaveToStream(&stream);
    return stream.Text();
}


using kvld::bench::TPassStart;
using kvld::bench::TPassTimes;

// The bare SAX pass over Text after a pass of the run, outside its timing.
void TimeReference(benchmark::State& State, std::string_view Text, TPassTimes& Reference)
{
    State.PauseTiming();
    kvld::bench::TimeBareSAX(Text, Reference);
    State.ResumeTiming();
}

void BM_Write(benchmark::State& State)
{
    const auto list = MakeList(static_cast<int>(State.range(0)));
    const std::string text = SavedText(static_cast<int>(State.range(0)));
    TPassTimes times, reference;
    for (auto _ : State) {
        const TPassStart start;
        kvld::TMemoryStream stream;
        list->SaveToStream(&stream);
        times.Add(start);
        benchmark::DoNotOptimize(stream.Bytes().data());
        TimeReference(State, text, reference);
    }
    State.SetItemsProcessed(State.iterations() * State.range(0));
    kvld::bench::ReportRatioTo(State, reference, times);
}

// Writing into a file as a save does: through the buffered safe stream, the
// file flushed to the medium and renamed over the previous one.
void BM_WriteFile(benchmark::State& State)
{
    const auto list = MakeList(static_cast<int>(State.range(0)));
    const std::filesystem::path file
        = std::filesystem::temp_directory_path() / ("kvld-persistencebench-" + std::to_string(::getpid()) + ".xml");
    const std::string text = SavedText(static_cast<int>(State.range(0)));
    TPassTimes times, reference;
    for (auto _ : State) {
        const TPassStart start;
        kvld::TSafeFileStream stream(file, kvld::TFileJoin::Alone);
        list->SaveToStream(&stream);
        stream.Commit();
        times.Add(start);
        TimeReference(State, text, reference);
    }
    State.SetItemsProcessed(State.iterations() * State.range(0));
    kvld::bench::ReportRatioTo(State, reference, times);
    std::error_code ec;
    std::filesystem::remove(file, ec);
}

// Reading back into new items; freeing them is not timed.
void BM_Read(benchmark::State& State)
{
    const std::string text = SavedText(static_cast<int>(State.range(0)));
    TPassTimes times, reference;
    for (auto _ : State) {
        const TPassStart start;
        auto list = kvld::MakeObject<TBenchList>();
        if (!kvld::ParseXmlBuffer(text, list.get()))
            State.SkipWithError("parse failed");
        times.Add(start);
        benchmark::DoNotOptimize(list->FItems.data());
        State.PauseTiming();
        list.reset();
        State.ResumeTiming();
        TimeReference(State, text, reference);
    }
    State.SetItemsProcessed(State.iterations() * State.range(0));
    State.SetBytesProcessed(State.iterations() * static_cast<std::int64_t>(text.size()));
    kvld::bench::ReportRatioTo(State, reference, times);
}

// The frame and the attribute lookup alone: every element is read by one
// reused item, so no model object is created.
class TReuseList : public TBenchList {
public:
    TBenchItem FReader;
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&, TObject*& Child) override
    {
        if (Name != "IT")
            return;
        TObject* none = nullptr;
        FReader.StartElement({}, Attributes, none);
        Child = &FReader;
    }
};

void BM_ReadFrameOnly(benchmark::State& State)
{
    const std::string text = SavedText(static_cast<int>(State.range(0)));
    TReuseList list;
    TPassTimes times, reference;
    for (auto _ : State) {
        const TPassStart start;
        if (!kvld::ParseXmlBuffer(text, &list))
            State.SkipWithError("parse failed");
        times.Add(start);
        TimeReference(State, text, reference);
    }
    kvld::bench::ReportRatioTo(State, reference, times);
    State.SetItemsProcessed(State.iterations() * State.range(0));
    State.SetBytesProcessed(State.iterations() * static_cast<std::int64_t>(text.size()));
}

// libxml2 alone.
void BM_BareSAX(benchmark::State& State)
{
    const std::string text = SavedText(static_cast<int>(State.range(0)));
    for (auto _ : State)
        if (!kvld::bench::BareSAX(text))
            State.SkipWithError("parse failed");
    State.SetItemsProcessed(State.iterations() * State.range(0));
    State.SetBytesProcessed(State.iterations() * static_cast<std::int64_t>(text.size()));
}

} // namespace

BENCHMARK(BM_Write)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteFile)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Read)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFrameOnly)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSAX)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

