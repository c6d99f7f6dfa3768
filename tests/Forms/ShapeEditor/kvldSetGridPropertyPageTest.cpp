// The polygon editor's grid dialog: the keys its edits take and the checks of
// "确定" in field order.
#include "Forms/ShapeEditor/kvldSetGridPropertyPage.h"

#include "Platform/Core/kvldNotifier.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using kvld::TSetGridPropertyPage;

// Feeds texts into the grid dialog's four fields and checks which keys, texts and values it
// accepts. The recording notifier takes the place of the program's while a test runs, so the
// messages of a refused save can be read. FMessages is declared before FOld because FOld's
// initialiser installs it; the destructor puts the old notifier back while FMessages still exists.
// Each test starts from the valid values 1000, 100, 1000, 100.
struct SetGridPropertyPage : ::testing::Test {
    SetGridPropertyPage() : FOld(kvld::SetNotifier(&FMessages)) { Page.SetValues(1000, 100, 1000, 100); }
    ~SetGridPropertyPage() override { kvld::SetNotifier(FOld); }
    kvld::TRecordingNotifier FMessages;
    kvld::INotifier* FOld;
    TSetGridPropertyPage Page;
};

} // namespace

TEST_F(SetGridPropertyPage, TheEditsShowTheValuesAndTakeOnlyDigitsAndEditingKeys)
{
    EXPECT_EQ(Page.GetText(TSetGridPropertyPage::HorizontalLength), "1000");
    EXPECT_EQ(Page.GetText(TSetGridPropertyPage::VerticalSpacing), "100");
    // Besides the digits these are control codes: 3, 24 and 26 are Ctrl+C, Ctrl+X and Ctrl+Z, 8 is
    // backspace and 13 is Enter.
    for (const char32_t key : {U'0', U'9', char32_t{3}, char32_t{8}, char32_t{13}, char32_t{24}, char32_t{26}})
        EXPECT_TRUE(TSetGridPropertyPage::EditKeyPress(key)) << static_cast<int>(key);
    // 22 is Ctrl+V, so pasting by key is refused. The last one is a full-width digit, which does
    // not count as a digit here.
    for (const char32_t key : {U'a', U'-', U'.', U' ', char32_t{22}, U'０'})
        EXPECT_FALSE(TSetGridPropertyPage::EditKeyPress(key)) << static_cast<int>(key);
}

TEST_F(SetGridPropertyPage, SaveStopsAtTheFirstFieldInErrorWithItsMessage)
{
    // Failing is the field's place in the checking order, 0 to 3, or -1 when the save goes
    // through; then Message is null and nothing may be shown. Blanks count as empty and "000" as
    // 0. The limit of 5000 is inclusive: 5000 passes and 5001 does not.
    const struct {
        TSetGridPropertyPage::TField Field;
        const char* Text;
        int Failing;
        const char* Message;
    } cases[] = {
        {TSetGridPropertyPage::HorizontalLength, " ", 0, "水平方向总长不能为空！"},
        {TSetGridPropertyPage::HorizontalLength, "0", 0, "水平方向总长不能为0！"},
        {TSetGridPropertyPage::HorizontalLength, "5001", 0, "水平方向总长不能超过5000！"},
        {TSetGridPropertyPage::HorizontalLength, "5000", -1, nullptr},
        {TSetGridPropertyPage::HorizontalLength, "99999999999", -1, nullptr},
        {TSetGridPropertyPage::HorizontalSpacing, "", 1, "水平方向间距不能为空！"},
        {TSetGridPropertyPage::HorizontalSpacing, "0", 1, "水平方向间距不能为0！"},
        {TSetGridPropertyPage::HorizontalSpacing, "99999999999", 1, "水平方向间距不能为0！"},
        {TSetGridPropertyPage::VerticalLength, "", 2, "垂直方向总长不能为空！"},
        {TSetGridPropertyPage::VerticalLength, "000", 2, "垂直方向总长不能为0！"},
        {TSetGridPropertyPage::VerticalLength, "6000", 2, "垂直方向总长不能超过5000！"},
        {TSetGridPropertyPage::VerticalSpacing, "", 3, "垂直方向间距不能为空！"},
        {TSetGridPropertyPage::VerticalSpacing, "0", 3, "垂直方向间距不能为0！"},
        {TSetGridPropertyPage::VerticalSpacing, "50", -1, nullptr},
    };
    for (const auto& c : cases) {
        FMessages.FMessages.clear();
        // Makes all four fields valid again, so the field set next is the only one that can fail.
        Page.SetValues(1000, 100, 1000, 100);
        Page.SetText(c.Field, c.Text);
        EXPECT_EQ(Page.btnSaveClick(), c.Failing) << c.Text;
        if (c.Message) {
            ASSERT_EQ(FMessages.FMessages.size(), 1U) << c.Text;
            EXPECT_EQ(FMessages.FMessages[0].FText, c.Message);
            EXPECT_EQ(FMessages.FMessages[0].FCaption, "提示");
            EXPECT_EQ(FMessages.FMessages[0].FKind, kvld::TMessageKind::Information);
        } else {
            EXPECT_TRUE(FMessages.FMessages.empty()) << c.Text;
        }
    }
    // Two errors at once, in fields 0 and 3: checking must stop at 0 and not go on to the last.
    Page.SetText(TSetGridPropertyPage::HorizontalLength, "");
    Page.SetText(TSetGridPropertyPage::VerticalSpacing, "0");
    EXPECT_EQ(Page.btnSaveClick(), 0) << "the first field in error";
}

TEST_F(SetGridPropertyPage, ATextThatIsNoIntegerGivesTheEditorsDefault)
{
    // Too large for a 32-bit integer, so GetValue falls back on the default passed in, 1000. The
    // padded " 2500 " is a number once trimmed and is returned instead of the default.
    Page.SetText(TSetGridPropertyPage::HorizontalLength, "99999999999");
    Page.SetText(TSetGridPropertyPage::VerticalLength, " 2500 ");
    EXPECT_EQ(Page.GetValue(TSetGridPropertyPage::HorizontalLength, 1000), 1000);
    EXPECT_EQ(Page.GetValue(TSetGridPropertyPage::VerticalLength, 1000), 2500);
}
