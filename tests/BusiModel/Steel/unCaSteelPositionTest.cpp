/*
 * Checks that a position writes its two offsets as attributes and reads them back, where a text
 * that is no number counts as 0.
 */
#include "BusiModel/Steel/unCaSteelPosition.h"

#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include "Platform/Core/kvldStream.h"

TEST(SteelPosition, WritesItsOffsetsAndReadsBadOnesAsZero)
{
    auto position = kvld::MakeObject<TCaSteelPosition>();
    position->SetDX(12.5);
    position->SetDY(-3);
    kvld::TMemoryStream stream;
    position->SaveToStream(&stream);
    EXPECT_EQ(stream.Text(), R"(<SteelPosition DX="12.5" DY="-3"></SteelPosition>)");

    const struct {
        std::string_view FXml;
        double FDX, FDY;
    } cases[] = {
        {R"(<SteelPosition DX="12.5" DY="-3"></SteelPosition>)", 12.5, -3},
        {R"(<SteelPosition DX="abc" DY="7"/>)", 0, 7},
        {R"(<SteelPosition DY=""/>)", 0, 0},
    };
    for (const auto& c : cases) {
        auto read = kvld::MakeObject<TCaSteelPosition>();
        // Starts from a value no case expects. In the last case DX is absent and must still become
        // 0, so a read resets the offset instead of keeping the old one.
        read->SetDX(99);
        kvld::test::TElementHolder holder(*read, "SteelPosition");
        ASSERT_TRUE(holder.Read(c.FXml)) << c.FXml;
        EXPECT_EQ(read->GetDX(), c.FDX) << c.FXml;
        EXPECT_EQ(read->GetDY(), c.FDY) << c.FXml;
    }
}
