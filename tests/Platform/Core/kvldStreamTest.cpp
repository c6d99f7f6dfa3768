#include "Platform/Core/kvldStream.h"

#include "Platform/Core/kvldErrors.h"
#include "support/TempFile.h"

#include <gtest/gtest.h>

using namespace kvld;

TEST(TFileStream, WritesSeeksAndReads)
{
    test::TTempFile file;
    {
        TFileStream stream(file.Path(), TFileMode::Create);
        EXPECT_EQ(stream.Write("abcdef", 6), 6);
        stream.SetPosition(2);
        char buffer[8] = {};
        EXPECT_EQ(stream.Read(buffer, 8), 4);
        EXPECT_STREQ(buffer, "cdef");
        EXPECT_EQ(stream.Size(), 6);
        EXPECT_EQ(stream.Position(), 6);
    }
    EXPECT_EQ(file.Content(), "abcdef");
    EXPECT_THROW(TFileStream(file.Path() / "missing", TFileMode::OpenRead), EReadError);
    // A full disk is a short write, not an exception: the writer names it.
    TFileStream full("/dev/full", TFileMode::OpenReadWrite);
    EXPECT_EQ(full.Write("abc", 3), 0);
}

TEST(TMemoryStream, GrowsAndReadsWithinItsBytes)
{
    TMemoryStream stream;
    stream.SetPosition(2);
    stream.Write("ab", 2);
    EXPECT_EQ(stream.Text(), std::string("\0\0ab", 4));
    char buffer[4];
    stream.SetPosition(3);
    EXPECT_EQ(stream.Read(buffer, 4), 1);
    stream.SetPosition(10);
    EXPECT_EQ(stream.Read(buffer, 4), 0);
}
