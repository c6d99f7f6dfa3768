// Saving and opening a whole project through its document, against libxml2's
// own SAX pass over the same main file. The project has 20 building storeys and
// 20 component floors in its type list and 20,000 precision rules written inline
// in its element (about 120 bytes each, so a main file of about 2.4 MB), besides
// its lists in files of their own; cost grows linearly with the number of items
// and floors. Saving and opening report x_bare_sax: their rate over the bare
// SAX rate of the main file measured in the same run, one reference pass after
// each of their own (1 = as fast; fastest passes compared, x_bare_sax_mean
// the mean passes, x_bare_sax_cpu processor time). A save's
// time includes flushing every file it writes to the medium.
// A save after an edit of the project's element, ci preset, shared machine:
// 177-217 ms (x_bare_sax 0.08-0.14, x_bare_writer 0.03-0.06) when the ".bak"
// copies had a journal of their own and every file was replaced; 53-60 ms
// (x_bare_sax 0.36-0.61, mean 0.43-0.52; x_bare_writer 0.18-0.38, mean
// 0.27-0.31) with one journal a save and files whose bytes did not change
// left in place. On this machine's file system (ext4 without a journal,
// mounted with discard) each rename over a file frees its blocks with a
// synchronous discard of about 4 ms: the main file's ".bak" and the status
// file's two writes are most of what is left besides the flushes. Making an
// inode there scans the inodes freed of late: with the thirty unchanged list
// and settings files of a save compared in memory instead of written to
// temporary files that were then removed, a save took 13.6-14.2 ms (from
// 43-53 ms in the same hour; x_bare_sax 0.98-1.01, mean 0.92-1.01).
// The first open of a fresh process (first_open_ms against first_sax_ms, the
// bare passes around it; first_open_faults its page faults): 32-44 ms, median
// 36 ms (x_bare_sax_first_open 0.26-0.32, 2,777 faults) with the model
// objects' pool in blocks of 64 KB; 26-34 ms, median 26.2 ms (0.28-0.38,
// median 0.37; 698 faults) in huge-page blocks of 2 MB. Processor time
// (first_open_cpu_ms, x_bare_sax_first_open_cpu) counts every thread of the
// process. A profile of the open: libxml2 itself about half, the rest the
// model's work per element (making and registering each rule 20 %, its
// attributes copied twice over 13 %), and libxml2 ran a quarter slower
// interleaved with the model than alone. Rules reading their attributes in
// place: median 25.3 ms of processor time (0.38). With the parser on a thread
// of its own while this one builds the objects (from 256 KB on), side by side
// with the tree before, two rounds of 21 runs each at a load of 15 on 15
// processors: before 26.1-42.7 ms, medians 27.1 and 28.3 ms (0.36 both);
// after 14.4-27.0 ms, medians 16.4 and 15.3 ms (0.60 and 0.64; 14.9 ms, 0.66,
// at a load of 10). Processor time is about the same (medians 27.4 and 26.7 ms
// after, 27.0 and 28.2 ms before): the parser's thread costs what the views
// saved. On one processor (taskset -c, the parse streaming on the reading
// thread), 21 fresh processes of each in turns at a load of 15 on 15
// processors: the ID-path table's records grown by doubling while the file
// was read, median 14.4 ms (x_bare_sax_first_open 0.346, 696 faults); room
// for them made from the main file's size before reading, 13.4 ms (0.373,
// 440 faults). What is left of the open: libxml2 itself 46 % (6.1 ms
// against the bare pass's 5.0 ms), making the rule objects 13 % (of which the
// first touch of the pool's huge pages 6 %), registering their ID paths 12 %,
// reading their attributes 10 %. Taken apart further (one processor, fresh
// processes): libxml2 alone parses these bytes as fast from memory, through its
// push parser in chunks of 4 KB or 64 KB, or with the reader's callbacks
// registered, as through the reader's input (4.6-4.8 ms each), so what it loses
// inside the open (about a quarter) is the model's work between its callbacks;
// the parser on a thread of its own, taking turns with the reader on the one
// processor, gained nothing (13.6-22.2 ms against 14.1-14.6). Instructions
// counted (callgrind): the open 209 M, libxml2 about 130 M of them, making and
// registering the rule objects 33 M, looking up their attributes 12 M. Leaving
// the registration out took 2.3 ms off the open (14.1 to 11.8 ms; 233 of its
// 440 page faults), the records' table 1.1 ms of it: its records of 48 bytes
// each held a string of their own. With records of 24 bytes whose keys lie one
// after another in one text, ID paths written backwards while the owners are
// climbed, and the reader's frame a little leaner, 21 fresh processes of each
// in turns on one processor at a load of 21-25 on 15: before median 13.8 ms
// (x_bare_sax_first_open 0.365, processor time 0.361, 462 faults), after
// 12.8 ms (0.384, processor time 0.381, 371 faults); a second round, load
// 25: 14.2 to 13.2 ms (0.352 to 0.385, processor time 0.348 to 0.385).
// With smaller model objects (an item's code and name as texts of 16 bytes
// that hold up to 15 bytes in place, its element name one pointer to a value
// kept once: a precision rule 464 -> 376 bytes, the item base 192 -> 136),
// the tree before and after in turns, 21 fresh processes of each per round on
// one processor (taskset -c), load 18-26 on 15: medians 13.90 -> 13.12 ms
// (x_bare_sax_first_open 0.381 -> 0.401), 15.57 -> 15.26 ms (0.380 -> 0.389),
// 16.17 -> 15.40 ms (0.391 -> 0.384; processor time 0.383 -> 0.391),
// 14.29 -> 13.97 ms (0.369 -> 0.374); the pool took 6 MB instead of 8. Of
// the model's instructions in an open (callgrind, about 78 M, libxml2 on its
// own thread not counted): the ID-path registration 19 % (the project's
// table about 400 a path, writing the path about 220), the attribute look-ups
// 13 % (about 130 each), the rules' own texts taken from the attributes 5 %.
// Then: the attribute names the readers fix in the program compared by the
// parser's own copy of each name (its dictionary keeps one per text for the
// whole parse), with the letters compared only where a parse lends no
// dictionary; a value's "&" found by one library scan; the ID path's digits
// written two at a time; the path table's records of 16 bytes instead of 24
// (each key's length in front of its text) and its slots found by number
// given their room from the start; and, for the classes that keep the base's
// NewID, RegisterIDPath and GetRoot, the ID taken and the path registered in
// one climb up the owners. Instructions of the open (callgrind) 203.3 M ->
// 202.2 M: attribute look-ups 128 -> 120 each, taking an owner 919 -> 840 an
// item; page faults 386 -> 342. The tree before and after in turns, fresh
// processes on one processor (taskset -c), six rounds of 21-31 each on
// processors 6-11, load 6.5-18 on 15: x_bare_sax_first_open median 0.385 ->
// 0.384 over all 144 of each (round medians 0.372-0.390 before, 0.370-0.395
// after), first_open_ms median 16.7 -> 15.4: no change the machine's noise
// lets one see. In those opens the kernel's first touch of fresh pages (most
// of them the model objects' pool) took 11-19 % of the samples, libxml2 about
// half, the registration 10 %, the attribute look-ups 4-5 %.
// The precision list's vector of rule pointers grown by doubling while the
// file is read, against room for 32,768 made once at the first rule (a bound
// on what room made from the file's size, or a store that never moves its
// pointers, could gain), and, as a second bound, the rules' CODE and NAME
// neither looked up nor kept: three builds of the model library in turns, 13
// fresh processes of each on one processor (taskset -c 14), load 4.3-4.9 on
// 15: x_bare_sax_first_open median 0.404 (0.378-0.414, 12.75 ms, 334 page
// faults) as it is, 0.405 (0.389-0.414, 12.93 ms, 272 faults) with the room,
// 0.448 (0.434-0.465, 11.54 ms) without the two attributes. The growth costs
// 62 page faults and no time one can see; looking up and keeping a rule's
// code and name costs about 1.2 ms of the open. A second round, 11 of each,
// load 6.9-12: the same build twice 0.398 and 0.408 (the noise between two
// copies of one library), without the two attributes 0.453.
// Rules read from the file no longer enter the project's ID-path registry
// (they take their IDs; a question for one walks to it through its list, by
// the number its path ends in, and enters it then): the two builds in turns,
// three rounds of 9 fresh processes each on one processor (taskset -c 14),
// load 0.8-1.0 on 15: x_bare_sax_first_open median 0.400 -> 0.465, 0.399 ->
// 0.471, 0.401 -> 0.462 (first_open_ms about 11.4 -> 10.0). Bounds measured
// on that tree, by builds that skip a part: the rules' CODE and NAME neither
// looked up nor kept 0.52 (their two look-ups and four copies, 630
// instructions a rule in callgrind: the open 189.7 M -> 177.0 M); only one
// of the two copies kept 0.47-0.49; no rule objects made at all 0.73-0.74.
// The attribute look-up's common path made smaller: the dictionary's first
// question for a name, the look-up by letters and the decoding of a value
// with an "&" out of line (the common path then saves one register fewer and
// spills nothing to the stack), and a value of up to 16 bytes searched for
// "&" as two overlapping words instead of by a library call. Instructions of the open (callgrind) 189.6 M
// -> 186.5 M (a look-up 147 -> 106 with its caller). The two builds in
// turns, fresh processes on one processor (taskset -c 14), load 1.2-1.7 on
// 15, three rounds of 20 pairs: x_bare_sax_first_open median 0.485 ->
// 0.521, 0.488 -> 0.521, 0.489 -> 0.520; without the word search 0.506
// against 0.514 with it. The code and name kept in texts of 16 bytes in the
// rule as well (a rule 376 -> 312 bytes) was slower (0.47 -> 0.45): their
// copies then took a call each.
#include "BareSAX.h"
#include "BusiModel/Foundation/kvldModelObjectPool.h"
#include "BusiModel/Project/unCaBuildingFloor.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaFloor.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaProject.h"
#include "support/BenchContext.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr int kItems = 20000;
constexpr int kFloors = 20;

void AddFloors(TCaProject& Project)
{
    TCaCompBusiType& types = Project.GetCompTypeList();
    for (int i = 1; i <= kFloors; ++i) {
        const std::string no = std::to_string(i);
        auto storey = kvld::MakeObject<TCaBuildingFloor>();
        storey->SetOwner(&types.GetBuildingFloorList());
        storey->SetFloorNo(no);
        storey->SetName(no + "层");
        storey->SetFloorType(i == 1 ? "首层" : "");
        storey->SetHeight(3000);
        types.GetBuildingFloorList().Add(storey.release());
        types.GetFloorList().AddNewFloor()->SetFloorNo(no);
    }
}

std::string ReadFile(const fs::path& Path)
{
    std::ifstream in(Path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The page faults of the process so far.
long PageFaults()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

// A folder with the saved project, removed at exit.
struct TBenchProject {
    fs::path FFolder = fs::temp_directory_path() / ("kvld-projectbench-" + std::to_string(::getpid()));
    std::unique_ptr<TCaDocument> FDocument;
    kvld::bench::TPassTimes FFirstOpen, FFirstSax;
    long FFirstOpenFaults = 0; // page faults of the first open
    std::size_t FFirstOpenPoolBytes = 0; // model object pool blocks it took

    TBenchProject()
    {
        fs::create_directories(FFolder);
        std::string rules;
        for (int i = 0; i < kItems; ++i)
            rules += "<RULE CODE=\"Value" + std::to_string(i) + "\" NAME=\"数值" + std::to_string(i)
                + "\" LX=\"F\"><DECIDE CONDNAME=\"\" DEFARATE=\"-2\">-2</DECIDE></RULE>";
        const std::string main = R"(<CALCEXPRDOC><HEADER ENCRYPT="F" COMPRESS="F">)"
                                 R"(<TCAPROJECT NM="基准工程" CA="F" MX="100" BS="F" BF="F" BT="F" BST="T">)"
                                 "<TCaPrecisionList>"
            + rules + "</TCaPrecisionList></TCAPROJECT></HEADER></CALCEXPRDOC>";
        std::ofstream(FFolder / kMainFileName, std::ios::binary) << main;
        // The first open of the process, between a bare SAX pass before it
        // (which pays the parser's own start) and one after.
        const kvld::bench::TPassStart saxBefore;
        kvld::bench::BareSAX(main);
        FFirstSax.Add(saxBefore);
        const long faultsBefore = PageFaults();
        const std::size_t poolBefore = kvld::detail::TModelObjectPool::Instance().ReservedBytes();
        const kvld::bench::TPassStart open;
        FDocument = Open();
        FFirstOpen.Add(open);
        FFirstOpenFaults = PageFaults() - faultsBefore;
        FFirstOpenPoolBytes = kvld::detail::TModelObjectPool::Instance().ReservedBytes() - poolBefore;
        const kvld::bench::TPassStart saxAfter;
        kvld::bench::BareSAX(main);
        FFirstSax.Add(saxAfter);
        AddFloors(*FDocument->GetProject());
        int result = -1;
        FDocument->Save(result);
    }
    ~TBenchProject()
    {
        FDocument.reset();
        std::error_code ec;
        fs::remove_all(FFolder, ec);
    }
    fs::path MainFile() const { return FFolder / kMainFileName; }
    std::unique_ptr<TCaDocument> Open() const
    {
        auto document = std::make_unique<TCaDocument>();
        int result = -1;
        document->LoadFromFile(MainFile(), result);
        return document;
    }
};

// Made on first use and freed while the application context still stands:
// freeing the document reaches the context's services.
TBenchProject& Bench()
{
    static std::unique_ptr<TBenchProject> bench;
    if (!bench) {
        bench = std::make_unique<TBenchProject>();
        kvld::bench::AtContextEnd([] { bench.reset(); });
    }
    return *bench;
}

std::int64_t MainFileSize() { return static_cast<std::int64_t>(fs::file_size(Bench().MainFile())); }


bool BareSAX(const fs::path& File) { return kvld::bench::BareSAX(ReadFile(File)); }

using kvld::bench::TPassStart;
using kvld::bench::TPassTimes;

// A bare SAX pass over the main file after a pass of the run, outside its
// timing: the reference of the same run.
void TimeReference(benchmark::State& State, TPassTimes& Reference)
{
    State.PauseTiming();
    const TPassStart start;
    BareSAX(Bench().MainFile());
    Reference.Add(start);
    State.ResumeTiming();
}

// The bare writer: the main file's bytes written to a new file beside it in
// one call, flushed to the medium, renamed over their own earlier copy and the
// folder flushed: the least a save that never loses the old file does.
bool BareWrite(const std::string& Bytes)
{
    const fs::path folder = Bench().FFolder;
    const fs::path temp = folder / ".bare-writer.tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, Bytes.data(), Bytes.size()) == static_cast<ssize_t>(Bytes.size())
        && ::fsync(fd) == 0;
    ::close(fd);
    if (!written || ::rename(temp.c_str(), (folder / "bare-writer.xml").c_str()) != 0)
        return false;
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = dir >= 0 && ::fsync(dir) == 0;
    if (dir >= 0)
        ::close(dir);
    return synced;
}

// A save alternates with the bare writer over the main file's bytes, and with
// the bare SAX pass: x_bare_writer (fastest passes on the clock) and
// x_bare_writer_mean are the save's rate over the writer's.
void BM_SaveProject(benchmark::State& State)
{
    TCaDocument& document = *Bench().FDocument;
    const std::string bytes = ReadFile(Bench().MainFile());
    TPassTimes times, reference, writer;
    int edit = 0;
    for (auto _ : State) {
        // Each save follows an edit of the project's own element, as a user's
        // does: the main file changes, the list files stay as they were.
        State.PauseTiming();
        document.GetProject()->SetName("基准工程" + std::to_string(++edit % 2));
        State.ResumeTiming();
        const TPassStart start;
        int result = -1;
        document.Save(result);
        times.Add(start);
        if (result != 0)
            State.SkipWithError("save failed");
        TimeReference(State, reference);
        State.PauseTiming();
        const TPassStart bare;
        if (!BareWrite(bytes))
            State.SkipWithError("bare write failed");
        writer.Add(bare);
        State.ResumeTiming();
    }
    State.SetItemsProcessed(State.iterations() * kItems);
    State.SetBytesProcessed(State.iterations() * MainFileSize());
    kvld::bench::ReportRatioTo(State, reference, times);
    State.counters["x_bare_writer"] = writer.FBest / times.FBest;
    State.counters["x_bare_writer_mean"] = writer.FTotal / times.FTotal;
}

// Opening alone: freeing the document is not timed.
void BM_LoadProject(benchmark::State& State)
{
    TPassTimes times, reference;
    for (auto _ : State) {
        const TPassStart start;
        auto document = Bench().Open();
        times.Add(start);
        benchmark::DoNotOptimize(document.get());
        State.PauseTiming();
        document.reset();
        State.ResumeTiming();
        TimeReference(State, reference);
    }
    State.SetItemsProcessed(State.iterations() * kItems);
    State.SetBytesProcessed(State.iterations() * MainFileSize());
    kvld::bench::ReportRatioTo(State, reference, times);
    // The process's first open (of the main file before the floors were
    // added) against the mean of the bare passes around it.
    State.counters["x_bare_sax_first_open"] = Bench().FFirstSax.FTotal / 2 / Bench().FFirstOpen.FTotal;
    State.counters["first_open_ms"] = Bench().FFirstOpen.FTotal * 1000;
    State.counters["first_sax_ms"] = Bench().FFirstSax.FTotal / 2 * 1000;
    // The same in processor time, which the other work of a shared machine
    // disturbs less.
    State.counters["x_bare_sax_first_open_cpu"] = Bench().FFirstSax.FTotalCpu / 2 / Bench().FFirstOpen.FTotalCpu;
    State.counters["first_open_cpu_ms"] = Bench().FFirstOpen.FTotalCpu * 1000;
    State.counters["first_open_faults"] = static_cast<double>(Bench().FFirstOpenFaults);
    State.counters["first_open_pool_mb"] = static_cast<double>(Bench().FFirstOpenPoolBytes) / (1 << 20);
}

void BM_BareSAXOfMainFile(benchmark::State& State)
{
    for (auto _ : State)
        if (!BareSAX(Bench().MainFile()))
            State.SkipWithError("parse failed");
    State.SetItemsProcessed(State.iterations() * kItems);
    State.SetBytesProcessed(State.iterations() * MainFileSize());
}

} // namespace

BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadProject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSAXOfMainFile)->Unit(benchmark::kMillisecond);

