// One label field of one span read, checked and written: the hoop text and
// the limbs kept in step, refusals shown only when asked, and the owner told
// after each write.
#include "BusiModel/Commands/GirderLabels/unCaGirderLabelReadWrite.h"

#include "GirderLabelScene.h"

#include <gtest/gtest.h>

namespace {

using GirderLabelReadWrite = kvld::test::GirderLabelScene;

// The adapter finds a span's label through its component and reads, checks or writes one field,
// named by a string. Validate normalises the value in place and its flag decides whether a refusal
// is shown. WriteValue keeps hoop text and limbs in step, then calls OnChanged. A component has to
// be set first.
TEST_F(GirderLabelReadWrite, WithoutComponentOrLabelNothingIsReadOrWritten)
{
    TCaGirderLabelReadWrite adapter;
    std::string value = "x";
    EXPECT_FALSE(adapter.ReadValue("1", "DownSteel", value));
    EXPECT_FALSE(adapter.Validate("1", "DownSteel", false, value));
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"TCaGirderLabelReadWrite.Validate数据未初始化"}));

    adapter.SetComponent(FMainFloor);
    int changes = 0;
    adapter.OnChanged = [&changes] { ++changes; };
    // Span 9 has no label: reading fails and leaves the x in value, and the write below is dropped
    // without calling OnChanged.
    EXPECT_FALSE(adapter.ReadValue("9", "DownSteel", value));
    EXPECT_TRUE(adapter.Validate("9", "DownSteel", true, value)) << "a span without label passes";
    adapter.WriteValue("9", "DownSteel", "4C20");
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(value, "x");
}

TEST_F(GirderLabelReadWrite, AHoopWithLimbsSetsTheLimbsAndTheComponentsLimbCode)
{
    TCaGirderLabelReadWrite adapter;
    adapter.SetComponent(FMainFloor);
    int changes = 0;
    adapter.OnChanged = [&changes] { ++changes; };
    // One write sets the hoop text, the span's limbs and the component's limb code, yet OnChanged
    // runs just once.
    adapter.WriteValue("2", "HoopSteel", "A10@100/200(4)");
    EXPECT_EQ(Span("2").GetSteelLimbs(), "4");
    EXPECT_EQ(FMainFloor->GetSteelLimbs(), "0401");
    EXPECT_EQ(changes, 1);

    // The other direction: new limbs replace the count in brackets, so (4) becomes (6) and the
    // rest of the hoop text stays.
    adapter.WriteValue("2", "SteelLimbs", "6");
    EXPECT_EQ(Span("2").GetHoopSteel(), "A10@100/200(6)");
    std::string value;
    EXPECT_TRUE(adapter.ReadValue("2", "HoopSteel", value));
    EXPECT_EQ(value, "A10@100/200(6)");
    EXPECT_EQ(changes, 2);
}

TEST_F(GirderLabelReadWrite, ARefusalIsShownOnlyWhenAskedAndTopBarsAreCheckedAsTopSteel)
{
    TCaGirderLabelReadWrite adapter;
    adapter.SetComponent(FMainFloor);
    std::string value = "4X20";
    // The same value is checked twice, and only the call with true adds a message.
    EXPECT_FALSE(adapter.Validate("1", "DownSteel", false, value));
    EXPECT_TRUE(MessageTexts().empty());
    EXPECT_FALSE(adapter.Validate("1", "DownSteel", true, value));
    ASSERT_EQ(MessageTexts().size(), 1u);
    EXPECT_EQ(FMessages.FMessages[0].FKind, kvld::TMessageKind::Warning);

    value = "4c25";
    EXPECT_TRUE(adapter.Validate("1", "TopSteelStr", true, value));
    EXPECT_EQ(value, "4C25");
}

} // namespace
