// Writing and reading persistent items through the XML frame, against libxml2's
// own SAX pass over the same bytes. Sizes: 1,000 to 100,000 items of five
// attributes each, one element per item under one list element (about 100 bytes
// per item); cost grows linearly with the number of items.
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Foundation/unCaSAXHandler.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldStream.h"

#include <benchmark/benchmark.h>
#include <libxml/parser.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

class TBenchItem : public TCaPersistentBaseItem {
    KVLD_CLASS(TBenchItem, TCaPersistentBaseItem)

public:
    bool Flag = false;
    double Value = 0;

    std::string GetElementName() override { return "IT"; }
    int SaveToStream(kvld::TStream* Stream) override
    {
        std::string text = "<IT";
        AppendAttr(text, "ID", GetID());
        AppendAttr(text, "NM", GetName());
        AppendAttr(text, "CD", GetCode());
        AppendAttr(text, "CA", XmlBoolToStr(Flag));
        AppendAttr(text, "V", XmlFloatToStr(Value));
        text += "></IT>";
        WriteText(Stream, text);
        return 0;
    }
    void ReadAttributes(const TCaSAXAttributes& Attributes) override
    {
        std::string value;
        SetID(Attributes.GetValueFromName("ID"));
        SetName(Attributes.GetValueFromName("NM"));
        SetCode(Attributes.GetValueFromName("CD"));
        Flag = Attributes.TryGetValue("CA", value) && XmlStrToBool(value);
        Value = Attributes.TryGetValue("V", value) ? XmlStrToFloat(value) : 0.0;
    }
};

class TBenchList : public TCaPersistentBaseItem {
    KVLD_CLASS(TBenchList, TCaPersistentBaseItem)

public:
    ~TBenchList() override
    {
        for (auto* item : Items)
            delete item;
    }
    std::vector<TBenchItem*> Items;

    std::string GetElementName() override { return "LIST"; }
    int SaveToStream(kvld::TStream* Stream) override
    {
        WriteText(Stream, "<LIST>");
        for (auto* item : Items)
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
        Items.push_back(item);
        TObject* none = nullptr;
        item->StartElement({}, Attributes, none);
        Child = item;
    }
};

KVLD_DEFINE_CLASS(TBenchItem, TCaPersistentBaseItem, nullptr, {})
KVLD_DEFINE_CLASS(TBenchList, TCaPersistentBaseItem, nullptr, {})

std::unique_ptr<TBenchList> MakeList(int count)
{
    auto list = kvld::MakeObject<TBenchList>();
    list->Items.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        auto* item = kvld::NewObject<TBenchItem>();
        item->SetOwner(list.get());
        item->SetIDValue(static_cast<std::uint32_t>(i + 1));
        item->SetName("构件" + std::to_string(i));
        item->SetCode("KZ-" + std::to_string(i % 97));
        item->Flag = i % 3 == 0;
        item->Value = i * 0.25;
        list->Items.push_back(item);
    }
    return list;
}

std::string SavedText(int count)
{
    kvld::TMemoryStream stream;
    MakeList(count)->SaveToStream(&stream);
    return stream.Text();
}

void BM_Write(benchmark::State& state)
{
    const auto list = MakeList(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        kvld::TMemoryStream stream;
        list->SaveToStream(&stream);
        benchmark::DoNotOptimize(stream.Bytes().data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Reading back into new items; freeing them is not timed.
void BM_Read(benchmark::State& state)
{
    const std::string text = SavedText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto list = kvld::MakeObject<TBenchList>();
        if (!kvld::ParseXmlBuffer(text, list.get()))
            state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(list->Items.data());
        state.PauseTiming();
        list.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

// The frame and the attribute lookup alone: every element is read by one
// reused item, so no model object is created.
class TReuseList : public TBenchList {
public:
    TBenchItem Reader;
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&, TObject*& Child) override
    {
        if (Name != "IT")
            return;
        TObject* none = nullptr;
        Reader.StartElement({}, Attributes, none);
        Child = &Reader;
    }
};

void BM_ReadFrameOnly(benchmark::State& state)
{
    const std::string text = SavedText(static_cast<int>(state.range(0)));
    TReuseList list;
    for (auto _ : state) {
        if (!kvld::ParseXmlBuffer(text, &list))
            state.SkipWithError("parse failed");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

// libxml2 alone: the same options and input path, callbacks that do nothing.
struct TBareInput {
    std::string_view Rest;
};

int ReadBare(void* input, char* buffer, int length)
{
    auto& in = *static_cast<TBareInput*>(input);
    const std::size_t n = std::min(in.Rest.size(), static_cast<std::size_t>(length));
    std::memcpy(buffer, in.Rest.data(), n);
    in.Rest.remove_prefix(n);
    return static_cast<int>(n);
}

void BM_BareSAX(benchmark::State& state)
{
    const std::string text = SavedText(static_cast<int>(state.range(0)));
    xmlSAXHandler sax{};
    sax.initialized = XML_SAX2_MAGIC;
    sax.startElementNs = [](void*, const xmlChar*, const xmlChar*, const xmlChar*, int, const xmlChar**, int,
                            int, const xmlChar**) {};
    sax.endElementNs = [](void*, const xmlChar*, const xmlChar*, const xmlChar*) {};
    sax.characters = [](void*, const xmlChar*, int) {};
    for (auto _ : state) {
        TBareInput input{text};
        xmlParserCtxtPtr parser = xmlCreateIOParserCtxt(&sax, nullptr, &ReadBare, nullptr, &input, XML_CHAR_ENCODING_NONE);
        xmlCtxtUseOptions(parser, XML_PARSE_NONET);
        xmlParseDocument(parser);
        if (!parser->wellFormed)
            state.SkipWithError("parse failed");
        xmlFreeParserCtxt(parser);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

} // namespace

BENCHMARK(BM_Write)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Read)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFrameOnly)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSAX)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
