#pragma once
// The reference of the persistence benchmarks: libxml2 alone parsing a text
// with the options and input path the model's reader uses and callbacks that
// do nothing, and the rate of a measured run against it.
#include <benchmark/benchmark.h>
#include <libxml/parser.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string_view>

namespace kvld::bench {

using TClock = std::chrono::steady_clock;

inline double Seconds(TClock::time_point From) { return std::chrono::duration<double>(TClock::now() - From).count(); }

inline int ReadBare(void* Input, char* Buffer, int Length)
{
    auto& rest = *static_cast<std::string_view*>(Input);
    const std::size_t n = std::min(rest.size(), static_cast<std::size_t>(Length));
    std::memcpy(Buffer, rest.data(), n);
    rest.remove_prefix(n);
    return static_cast<int>(n);
}

// True when the text is well-formed.
inline bool BareSAX(std::string_view Text)
{
    xmlSAXHandler sax{};
    sax.initialized = XML_SAX2_MAGIC;
    sax.startElementNs = [](void*, const xmlChar*, const xmlChar*, const xmlChar*, int, const xmlChar**, int,
                            int, const xmlChar**) {};
    sax.endElementNs = [](void*, const xmlChar*, const xmlChar*, const xmlChar*) {};
    sax.characters = [](void*, const xmlChar*, int) {};
    std::string_view rest = Text;
    xmlParserCtxtPtr parser = xmlCreateIOParserCtxt(&sax, nullptr, &ReadBare, nullptr, &rest, XML_CHAR_ENCODING_NONE);
    xmlCtxtUseOptions(parser, XML_PARSE_NONET);
    xmlParseDocument(parser);
    const bool wellFormed = parser->wellFormed != 0;
    xmlFreeParserCtxt(parser);
    return wellFormed;
}

// The timed passes of a run: their total and the fastest.
struct TPassTimes {
    double FTotal = 0;
    double FBest = 1e9;
    void Add(double Seconds)
    {
        FTotal += Seconds;
        FBest = std::min(FBest, Seconds);
    }
};

// Sets the run's rate over the reference's, whose fastest pass took
// ReferenceBest seconds (1 = as fast): x_bare_sax compares the fastest passes
// of both, as the reference is taken, which a loaded machine disturbs least;
// x_bare_sax_mean compares the run's mean pass with it.
inline void ReportRatioTo(benchmark::State& State, double ReferenceBest, const TPassTimes& Times)
{
    State.counters["x_bare_sax"] = ReferenceBest / Times.FBest;
    State.counters["x_bare_sax_mean"] = ReferenceBest / (Times.FTotal / static_cast<double>(State.iterations()));
}

// The same against the bare SAX rate of Text, measured now (the best of a few
// passes).
inline void ReportBareSAXRatio(benchmark::State& State, std::string_view Text, const TPassTimes& Times)
{
    double best = 1e9;
    for (int i = 0; i < 3; ++i) {
        const auto start = TClock::now();
        BareSAX(Text);
        best = std::min(best, bench::Seconds(start));
    }
    ReportRatioTo(State, best, Times);
}

} // namespace kvld::bench
