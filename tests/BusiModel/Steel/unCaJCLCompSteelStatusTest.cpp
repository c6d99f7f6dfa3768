// The foundation-beam status the formula rules test, by bar kind and part.
#include "BusiModel/Steel/unCaJCLCompSteelStatus.h"

#include "BusiModel/Steel/unCaJCLCompSteel.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The text starts as "x", so an expected "" proves that the call emptied the text and did not
// merely leave it alone.
std::string Status(TCaBaseCompSteel* Bar, const char* Name, const char* Part)
{
    std::string value = "x";
    TCaJCLCompSteelStatus::GetJCLSteelStatus(Bar, Name, value, Part);
    return value;
}

} // namespace

TEST(JCLCompSteelStatus, SupportBarsNameTheirBarKindPerPart)
{
    // No kind is set on this bar, so its default of 0 stands for the left support, next to 1 for
    // the right and 2 for the middle.
    auto left = kvld::MakeObject<TCaJCLCompBearingSteel>();
    auto right = kvld::MakeObject<TCaJCLCompBearingSteel>();
    right->SetSupportBarKind(1);
    auto middle = kvld::MakeObject<TCaJCLCompBearingSteel>();
    middle->SetSupportBarKind(2);
    auto side = kvld::MakeObject<TCaJCLCompStructSteel>();
    const struct {
        TCaBaseCompSteel* FBar;
        const char* FPart;
        const char* FValue;
    } cases[] = {
        {left.get(), "左部长", "底筋、左负筋"},   {left.get(), "右部长", "中负筋、左负筋"},
        {right.get(), "左部长", "中负筋、右负筋"}, {right.get(), "右部长", "底筋、右负筋"},
        {middle.get(), "左部长", "中负筋、右负筋"}, {middle.get(), "右部长", "中负筋、左负筋"},
        {left.get(), "中部长", "左负筋、右负筋"},
        {middle.get(), "中部长", "面筋、底筋、中负筋、架立筋、构造腰筋、抗扭腰筋"},
        {side.get(), "左部长", "构造腰筋"},
    };
    // The part is printed on failure because the same bar stands in several rows with different
    // answers.
    for (const auto& c : cases)
        EXPECT_EQ(Status(c.FBar, "基础梁筋类型", c.FPart), c.FValue) << c.FPart;
}

TEST(JCLCompSteelStatus, SpanRangeAndRowAnswersAndTheirDefaults)
{
    auto bar = kvld::MakeObject<TCaJCLCompBearingSteel>();
    bar->SetOrder(1);
    // Just bit 2 is set. With the bar in order 1, the right end answers as changed and the left
    // end does not, so each end looks at a bit of its own.
    bar->SetSectionChanges(0b0100);
    EXPECT_EQ(Status(bar.get(), "是否第一排", "左部长"), "否");
    EXPECT_EQ(Status(bar.get(), "变截面类型", "左部长"), "非变截面");
    EXPECT_EQ(Status(bar.get(), "变截面类型", "右部长"), "变截面");
    EXPECT_EQ(Status(bar.get(), "端部是否外伸", "左部长"), "否");
    EXPECT_EQ(Status(bar.get(), "是否悬挑", "右部长"), "否");
    EXPECT_EQ(Status(bar.get(), "基础梁类型", "左部长"), "基础主梁");
    // Neither the middle part, an unknown name nor a null bar has an answer here, and all three
    // leave the text empty.
    EXPECT_EQ(Status(bar.get(), "变截面类型", "中部长"), "");
    EXPECT_EQ(Status(bar.get(), "未知", "左部长"), "");
    EXPECT_EQ(Status(nullptr, "是否第一排", "左部长"), "");
    // A bar of another family stands at an end support and is not cantilevered.
    auto other = kvld::MakeObject<TCaBaseCompSteel>();
    EXPECT_EQ(Status(other.get(), "是否端支座", "左部长"), "是");
    EXPECT_EQ(Status(other.get(), "是否悬挑", "左部长"), "否");
    EXPECT_EQ(Status(other.get(), "基础梁筋类型", "左部长"), "");
}
