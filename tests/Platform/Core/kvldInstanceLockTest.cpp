#include "Platform/Core/kvldInstanceLock.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

using kvld::TInstanceLock;
using kvld::test::TTempFolder;

TEST(InstanceLock, SecondInstanceStartsBesideTheFirstAndLeavesItsHold)
{
    TTempFolder dir;
    const auto folder = dir.Path() / "run";
    EXPECT_FALSE(TInstanceLock::IsHeldBySomeone("KVLDRunning", folder));

    TInstanceLock first("KVLDRunning", folder);
    ASSERT_TRUE(first.IsHeld());
    EXPECT_EQ(first.FileName(), folder / "KVLDRunning.lock");
    EXPECT_TRUE(TInstanceLock::IsHeldBySomeone("KVLDRunning", folder));
    {
        // The second instance is not refused, and its end releases nothing of the first's.
        TInstanceLock second("KVLDRunning", folder);
        EXPECT_TRUE(second.IsHeld());
    }
    EXPECT_TRUE(TInstanceLock::IsHeldBySomeone("KVLDRunning", folder));
    EXPECT_TRUE(std::filesystem::exists(first.FileName()));

    first.Release();
    EXPECT_FALSE(first.IsHeld());
    EXPECT_FALSE(TInstanceLock::IsHeldBySomeone("KVLDRunning", folder));
    EXPECT_FALSE(std::filesystem::exists(folder / "KVLDRunning.lock"));
    first.Release(); // a second release changes nothing
}

TEST(InstanceLock, FolderThatCannotBeMadeLeavesTheLockNotHeld)
{
    TTempFolder dir;
    const auto file = dir.Write("plain", "x");
    TInstanceLock lock("KVLDRunning", file / "run");
    EXPECT_FALSE(lock.IsHeld());
    EXPECT_FALSE(TInstanceLock::IsHeldBySomeone("KVLDRunning", file / "run"));
}
