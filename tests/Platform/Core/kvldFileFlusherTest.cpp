#include "Platform/Core/kvldFileFlusher.h"

#include "Platform/Core/kvldFileFault.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

using kvld::test::TTempFolder;

// Many files flushed on the pool's threads: a file that cannot be opened, or
// one whose flush the fault point fails, is told by Wait, the first of them
// in the order given; the others are flushed all the same.
TEST(FileFlusher, WaitTellsTheFirstFailedFlushInTheOrderGiven)
{
    TTempFolder temp;
    for (int i = 0; i < 12; ++i)
        temp.Write("f" + std::to_string(i), "content");
    {
        kvld::TFileFlusher flusher;
        for (int i = 0; i < 12; ++i)
            flusher.Flush(temp.Path() / ("f" + std::to_string(i)));
        flusher.Flush(temp.Path());
        EXPECT_EQ(flusher.Wait(), 0);
        flusher.Flush(temp.Path() / "missing");
        EXPECT_EQ(flusher.Wait(), ENOENT);
    }
    {
        int calls = 0;
        kvld::TFileFaultScope scope([&](kvld::TFileCall Call) {
            return Call == kvld::TFileCall::Sync && ++calls == 3 ? EIO : 0;
        });
        kvld::TFileFlusher flusher;
        for (int i = 0; i < 4; ++i)
            flusher.Flush(temp.Path() / "f0");
        flusher.Flush(temp.Path() / "missing");
        EXPECT_EQ(flusher.Wait(), EIO);
        EXPECT_EQ(calls, 5);
    }
    // Nothing given: nothing to wait for.
    kvld::TFileFlusher idle;
    EXPECT_EQ(idle.Wait(), 0);
}
