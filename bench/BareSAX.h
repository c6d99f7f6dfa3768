#pragma once
// The reference of the persistence benchmarks: libxml2 alone parsing a text
// with the options and input path the model's reader uses and callbacks that
// do nothing, and the rate of a measured run against it.
#include <benchmark/benchmark.h>
#include <libxml/parser.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <ctime>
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

// The process's processor time in seconds: what a pass costs whatever else the
// machine runs, on every thread of the process (a large file is parsed on a
// thread of its own).
inline double ProcessSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The start of a timed pass, on the clock and in processor time.
struct TPassStart {
    TClock::time_point FWall = TClock::now();
    double FCpu = ProcessSeconds();
};

// The timed passes of a run: their total and the fastest, on the clock and in
// processor time.
struct TPassTimes {
    double FTotal = 0;
    double FTotalCpu = 0;
    double FBest = 1e9;
    double FBestCpu = 1e9;
    void Add(const TPassStart& Start)
    {
        const double cpu = ProcessSeconds() - Start.FCpu;
        const double wall = Seconds(Start.FWall);
        FTotal += wall;
        FTotalCpu += cpu;
        FBest = std::min(FBest, wall);
        FBestCpu = std::min(FBestCpu, cpu);
    }
};

// Sets the run's rate over the reference's (1 = as fast): x_bare_sax compares
// the fastest passes of both on the clock, which a loaded machine disturbs
// least; x_bare_sax_mean the mean passes; x_bare_sax_cpu the fastest passes
// in processor time.
inline void ReportRatioTo(benchmark::State& State, const TPassTimes& Reference, const TPassTimes& Times)
{
    State.counters["x_bare_sax"] = Reference.FBest / Times.FBest;
    State.counters["x_bare_sax_mean"] = Reference.FTotal / Times.FTotal;
    State.counters["x_bare_sax_cpu"] = Reference.FBestCpu / Times.FBestCpu;
}

// One bare SAX pass over Text, timed into Times. The benchmarks run one after
// each of their own passes, outside the benchmark's timing, so that run and
// reference meet the same load of the machine, pass for pass.
inline void TimeBareSAX(std::string_view Text, TPassTimes& Times)
{
    const TPassStart start;
    BareSAX(Text);
    Times.Add(start);
}

} // namespace kvld::bench
