// The checks of "抬起点参数设置", by the chosen mode.
#include "Forms/SlopedSlabs/kvldUpliftPointParameter.h"

#include "Forms/MessageRecorder.h"

#include <gtest/gtest.h>

namespace {

using kvld::TUpliftPointParameter;
using TField = TUpliftPointParameter::TField;

// The base elevation is checked in both modes. After it only the field of the chosen mode counts,
// and an empty text gets a different message from one out of range.
TEST(UpliftPointParameter, OKChecksTheBaseThenTheFieldOfTheMode)
{
    kvld::test::TMessageRecorder messages;
    struct Case {
        TUpliftPointTexts Texts;
        TField Focus;
        const char* Message;
    };
    // The last member selects the mode: true checks the lift height, false the lifted top
    // elevation. With false the lift height "x" is passed over, and the refusal is about the empty
    // third text.
    const Case cases[] = {
        {{"3", "300", "", true}, TField::None, nullptr},
        {{"3", "", "3.3", false}, TField::None, nullptr},
        {{"", "300", "", true}, TField::BaseTop, "基准边顶标高不能为空！"},
        {{"250.5", "300", "", true}, TField::BaseTop, "基准边顶标高请输入[-250,250]的有效值！"},
        {{"3。0", "300", "", true}, TField::BaseTop, "基准边顶标高请输入[-250,250]的有效值！"},
        {{"3", "", "", true}, TField::Lift, "抬起点高度不能为空！"},
        // Eight digits pass the length test and fail the range; nine fail the length.
        {{"3", "12345678", "", true}, TField::Lift, "抬起点高度请输入[-10000,10000]的整数！"},
        {{"3", "123456789", "", true}, TField::Lift, "抬起点高度请输入[-10000,10000]的整数！"},
        {{"3", "-10000", "", true}, TField::None, nullptr},
        {{"3", "1.5", "", true}, TField::Lift, "抬起点高度请输入[-10000,10000]的整数！"},
        {{"3", "x", "", false}, TField::LiftedTop, "抬起点顶标高不能为空！"},
        {{"3", "x", "-251", false}, TField::LiftedTop, "抬起点顶标高请输入[-250,250]的有效值！"},
    };
    for (const Case& c : cases) {
        TUpliftPointParameter logic;
        // Each case gets a fresh object, so the focus of an earlier refusal cannot carry over.
        logic.Texts = c.Texts;
        EXPECT_EQ(logic.btn1Click(), c.Message == nullptr) << c.Texts.BaseTopElevation << " " << c.Texts.LiftHeight;
        // The focus is None exactly in the cases that are accepted; otherwise it names the field
        // the message is about.
        EXPECT_EQ(logic.GetFocusField(), c.Focus) << c.Texts.LiftHeight;
        const std::vector<std::string> shown = messages.Take();
        if (c.Message)
            EXPECT_EQ(shown, std::vector<std::string>{c.Message});
        else
            EXPECT_TRUE(shown.empty());
    }
}

// Elevations may have decimals and the lift may not, so the two filters differ in the point. OK
// still refuses a lift such as 1.5, as a text can also be set without typing.
TEST(UpliftPointParameter, TheLiftTakesNoDecimalPoint)
{
    EXPECT_TRUE(TUpliftPointParameter::AcceptsElevationKey(U'.'));
    EXPECT_FALSE(TUpliftPointParameter::AcceptsLiftKey(U'.'));
    // Backspace, here 8, has to pass as well as the digits and the minus sign.
    for (char32_t key : {U'0', U'-', char32_t{8}})
        EXPECT_TRUE(TUpliftPointParameter::AcceptsLiftKey(key));
    EXPECT_FALSE(TUpliftPointParameter::AcceptsElevationKey(U'+'));
}

} // namespace
