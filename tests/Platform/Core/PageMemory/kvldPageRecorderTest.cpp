#include "Platform/Core/PageMemory/kvldFaultPageRecorder.h"
#include "Platform/Core/PageMemory/kvldPageArena.h"
#include "Platform/Core/PageMemory/kvldSnapshotPageRecorder.h"
#include "Platform/Core/PageMemory/kvldWriteFault.h"
#include "Platform/Core/kvldErrors.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <sys/mman.h>

namespace kvld {
namespace {

// A write to a field of a null object (address 16; a store to address 0 itself is
// caught by the undefined-behaviour sanitizer before it faults).
volatile int* NullObjectField()
{
    static volatile std::uintptr_t offset = 16;
    return reinterpret_cast<volatile int*>(offset);
}

using TChanges = std::map<char*, std::string>; // page -> contents before

TChanges Finish(TPageRecorder& Recorder)
{
    TChanges changes;
    Recorder.Finish([&](char* Page, const char* Before) {
        EXPECT_TRUE(changes.emplace(Page, std::string(Before, kPageSize)).second) << "page visited twice";
    });
    return changes;
}

class PageRecorderTest : public testing::TestWithParam<TPageRecorderKind> {
protected:
    TPageArena FArena{std::size_t{64} << 20};
    char* FRegion = static_cast<char*>(FArena.CommitRegion(kGranule));
    std::unique_ptr<TPageRecorder> FRecorder = MakePageRecorder(GetParam(), FArena);

    void Begin()
    {
        FRecorder->Start();
        ASSERT_EQ(FRecorder->Protect(true), "");
    }
    TChanges End()
    {
        auto changes = Finish(*FRecorder);
        EXPECT_EQ(FRecorder->Protect(false), "");
        return changes;
    }
};

TEST_P(PageRecorderTest, PageWrittenTwiceIsRecordedOnceWithItsFirstContents)
{
    FRegion[10] = 'a';
    Begin();
    FRegion[10] = 'b';
    FRegion[20] = 'c';
    FRegion[2 * kPageSize] = 'd';
    const auto changes = End();
    ASSERT_EQ(changes.size(), 2u);
    ASSERT_TRUE(changes.count(FRegion));
    EXPECT_EQ(changes.at(FRegion)[10], 'a');
    EXPECT_EQ(changes.at(FRegion)[20], 0);
    EXPECT_TRUE(changes.count(FRegion + 2 * kPageSize));
    EXPECT_FALSE(FRecorder->Lost());
    EXPECT_EQ(FRegion[10], 'b');
}

TEST_P(PageRecorderTest, NewRecordingStartsEmpty)
{
    Begin();
    FRegion[0] = 1;
    End();
    Begin();
    FRegion[kPageSize] = 1;
    const auto changes = End();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_TRUE(changes.count(FRegion + kPageSize));
}

INSTANTIATE_TEST_SUITE_P(Backends, PageRecorderTest,
                         testing::Values(TPageRecorderKind::WriteFaults, TPageRecorderKind::Snapshots),
                         [](const auto& info) {
                             return info.param == TPageRecorderKind::WriteFaults ? "WriteFaults" : "Snapshots";
                         });

class FaultRecorderTest : public testing::Test {
protected:
    TPageArena FArena{std::size_t{64} << 20};
    char* FRegion = static_cast<char*>(FArena.CommitRegion(4 * kGranule));
    TFaultPageRecorder FRecorder{FArena, 64};
};

TEST_F(FaultRecorderTest, WriteOutsideRecordingOnlyMakesThePageWritable)
{
    ASSERT_EQ(FRecorder.Protect(true), "");
    FRegion[100] = 'x';
    EXPECT_EQ(FRegion[100], 'x');
    FRecorder.Start();
    EXPECT_TRUE(Finish(FRecorder).empty());
    FRecorder.Protect(false);
}

TEST_F(FaultRecorderTest, RunningOutOfCopiesLosesTheRecordingButNotTheWrites)
{
    FRecorder.SetCopyLimit(2);
    FRecorder.Start();
    ASSERT_EQ(FRecorder.Protect(true), "");
    for (int i = 0; i < 5; ++i)
        FRegion[i * kPageSize] = static_cast<char>('a' + i);
    EXPECT_TRUE(FRecorder.Lost());
    EXPECT_EQ(Finish(FRecorder).size(), 2u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(FRegion[i * kPageSize], 'a' + i);
    // A new recording starts whole again.
    FRecorder.SetCopyLimit(SIZE_MAX);
    FRecorder.Start();
    ASSERT_EQ(FRecorder.Protect(true), "");
    FRegion[0] = 'z';
    EXPECT_FALSE(FRecorder.Lost());
    EXPECT_EQ(Finish(FRecorder).size(), 1u);
    FRecorder.Protect(false);
}

TEST_F(FaultRecorderTest, SnapshotsConfirmWhatWriteFaultsRecorded)
{
    TSnapshotPageRecorder oracle(FArena);
    for (std::size_t i = 0; i < 4 * kGranule; i += 97)
        FRegion[i] = static_cast<char>(i);
    oracle.Start();
    FRecorder.Start();
    ASSERT_EQ(FRecorder.Protect(true), "");
    for (std::size_t i = 0; i < 4 * kGranule; i += 2 * kPageSize + 8) // even pages
        FRegion[i] = static_cast<char>(FRegion[i] + 1);
    auto* unchanged = static_cast<volatile char*>(FRegion + kPageSize + 5);
    *unchanged = *unchanged; // written, same value
    const auto faults = Finish(FRecorder);
    FRecorder.Protect(false);
    const auto snapshots = Finish(oracle);
    ASSERT_FALSE(snapshots.empty());
    EXPECT_EQ(faults.size(), snapshots.size() + 1);
    for (const auto& [page, before] : snapshots) {
        ASSERT_TRUE(faults.count(page));
        EXPECT_EQ(faults.at(page), before);
    }
}

// One fault sink with one owner.
TEST_F(FaultRecorderTest, SecondRecorderIsRefusedAndAStrangersReleaseChangesNothing)
{
    EXPECT_THROW(TFaultPageRecorder(FArena, 4), Exception);
    struct TStranger final : TWriteFaultSink {
        bool OnWriteFault(void*) noexcept override { return false; }
    } stranger;
    EXPECT_FALSE(ClaimWriteFaults(stranger));
    ReleaseWriteFaults(stranger);
    // The recorder still receives its faults.
    FRecorder.Start();
    ASSERT_EQ(FRecorder.Protect(true), "");
    FRegion[5] = 'r';
    EXPECT_EQ(Finish(FRecorder).size(), 1u);
    FRecorder.Protect(false);
}

// A visit that raises leaves the recorder clean: the next recording copies every
// page it writes, those of the failed one included.
TEST_F(FaultRecorderTest, VisitThatRaisesLeavesTheRecorderClean)
{
    FRecorder.Start();
    ASSERT_EQ(FRecorder.Protect(true), "");
    FRegion[0] = 'a';
    FRegion[kPageSize] = 'b';
    EXPECT_THROW(FRecorder.Finish([](char*, const char*) { throw std::bad_alloc(); }), std::bad_alloc);
    FRecorder.Start();
    ASSERT_EQ(FRecorder.Protect(true), "");
    FRegion[0] = 'c';
    FRegion[kPageSize] = 'd';
    const auto changes = Finish(FRecorder);
    FRecorder.Protect(false);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes.at(FRegion)[0], 'a');
    EXPECT_EQ(changes.at(FRegion + kPageSize)[0], 'b');
}

using FaultRecorderDeathTest = FaultRecorderTest;

TEST_F(FaultRecorderDeathTest, StrictRecorderFaultsOnWritesBetweenRecordings)
{
    FRecorder.SetStrict(true);
    ASSERT_EQ(FRecorder.Protect(true), "");
    EXPECT_DEATH(FRegion[100] = 'x', "write to an undo page outside a transaction");
    FRecorder.SetStrict(false);
    FRecorder.Protect(false);
}

TEST_F(FaultRecorderDeathTest, OtherFaultsStillKill)
{
    // Installed once: a second call must not chain the handler to itself.
    InstallWriteFaultHandler();
    FRecorder.Start();
    ASSERT_EQ(FRecorder.Protect(true), "");
    EXPECT_EXIT(*NullObjectField() = 1, testing::KilledBySignal(SIGSEGV), "");
    // A protected page that is not one of ours.
    void* foreign = ::mmap(nullptr, kPageSize, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(foreign, MAP_FAILED);
    EXPECT_EXIT(*static_cast<volatile char*>(foreign) = 1, testing::KilledBySignal(SIGSEGV), "");
    ::munmap(foreign, kPageSize);
    Finish(FRecorder);
    FRecorder.Protect(false);
}

} // namespace
} // namespace kvld
