/*
 * Checks the storey rules used when projects are merged: whether the target holds the source's
 * storeys, which number a new storey gets, what may be typed into the cells and boxes, and which
 * storeys may be deleted. Each rule answers with a message, empty when all is well, or with a
 * floor number. The tests build small storey lists and compare the texts exactly, so a changed
 * wording or separator fails them.
 */
#include "BusiModel/Project/kvldMergeFloorChecks.h"

#include "BusiModel/Project/unCaBuildingFloor.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <tuple>

namespace {

// Storeys of (floor text, height, type, bottom elevation).
using TStorey = std::tuple<const char*, double, const char*, double>;

// Storeys stand in the list in the order of the braces, which the tests rely on when they pick one
// by position with FloorAt.
std::unique_ptr<TCaBuildingFloorList> Storeys(std::initializer_list<TStorey> Rows)
{
    auto list = kvld::MakeObject<TCaBuildingFloorList>();
    for (const auto& [no, height, type, bottom] : Rows) {
        auto* storey = kvld::NewObject<TCaBuildingFloor>();
        storey->SetOwner(list.get());
        storey->SetFloorNo(no);
        storey->SetHeight(height);
        storey->SetFloorType(type);
        storey->SetBotElevation(bottom);
        list->Add(storey);
    }
    return list;
}

} // namespace

TEST(MergeFloorChecks, TheTargetMustHoldTheSourceStoreysWithTheirHeights)
{
    // The target covers floors 0 to 5. Coverage goes by single floor and not by row text: the
    // source's 2-4 fits inside 2-5, while 4-8 lacks only 6-8, which is reported as a range.
    auto target = Storeys({{"0", 1000, "基础层", -1}, {"1", 3000, "首层", 0}, {"2-5", 3000, "", 3}});
    // Heights have some tolerance: 3000.05 passes against 3000, while 2900 on 3-4 is reported for
    // both floors, though the target holds them in the row 2-5.
    struct TCase {
        std::unique_ptr<TCaBuildingFloorList> Source;
        const char* Message;
    } cases[] = {
        {Storeys({{"1", 3000, "首层", 0}, {"2-4", 3000, "", 3}}), ""},
        {Storeys({{"1", 3000, "首层", 0}, {"6", 3000, "", 3}}), "请在当前工程中添加下列楼层信息：6"},
        {Storeys({{"B1", 3000, "", -3}, {"6", 3000, "", 3}}), "请在当前工程中添加下列楼层信息：B1、6"},
        {Storeys({{"1", 3000, "首层", 0}, {"4-8", 3000, "", 3}}), "请在当前工程中添加下列楼层信息：6-8"},
        {Storeys({{"1", 3000, "首层", 0.5}}), "当前工程首层楼地面标高与待合并工程不一致，请重新设置"},
        {Storeys({{"0", 1000, "基础层", -1.2}}), "当前工程基础层楼地面标高与待合并工程不一致，请重新设置"},
        {Storeys({{"1", 3000.05, "首层", 0}, {"3-4", 2900, "", 6}}),
         "当前工程第 3、4 层层高与待合并工程不一致，请重新设置！"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(kvld::CheckMergeFloors(*target, *c.Source), c.Message);
}

TEST(MergeFloorChecks, AnAddedStoreyFillsTheFirstGapElseGoesOnTop)
{
    EXPECT_EQ(kvld::NextMergeFloorNo(*Storeys({{"1", 3000, "首层", 0}, {"2", 3000, "", 3}, {"4", 3000, "", 6}})), "3");
    // The row 1-3 counts as three taken floors, so the next number is 4 and not 2.
    EXPECT_EQ(kvld::NextMergeFloorNo(*Storeys({{"0", 1000, "基础层", -1}, {"1-3", 3000, "首层", 0}})), "4");
    // The search starts at the lowest basement: above B2 the first free number is B1.
    EXPECT_EQ(kvld::NextMergeFloorNo(*Storeys({{"B2", 3000, "", -6}, {"1", 3000, "首层", 0}})), "B1");
}

TEST(MergeFloorChecks, TheElevationBoxesTakeNumbersOfTheirRanges)
{
    using kvld::TMergeElevationBox;
    // Blanks around a number are accepted, and a text of blanks alone gets the message for an
    // empty box. The eaves height has its own range, 0 to 10000 with the upper end included, while
    // the other boxes take -100 to 100.
    struct TCase {
        TMergeElevationBox Box;
        const char* Text;
        const char* Message;
    } cases[] = {
        {TMergeElevationBox::DesignElevation, " -0.45 ", ""},
        {TMergeElevationBox::DesignElevation, "  ", "室外设计地坪标高不能为空，请输入[-100, 100]之间的实数！"},
        {TMergeElevationBox::DesignElevation, "101", "室外设计地坪标高输入有误，请输入[-100, 100]之间的实数！"},
        {TMergeElevationBox::EavesHeight, "10000", ""},
        {TMergeElevationBox::EavesHeight, "-1", "檐高输入有误，请输入[0, 10000]之间的实数！"},
        {TMergeElevationBox::NaturalElevation, "abc", "自然地坪标高输入有误，请输入[-100, 100]之间的实数！"},
        {TMergeElevationBox::BaseTopElevation, "", "默认基础顶标高不能为空，请输入[-100, 100]之间的实数！"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(kvld::CheckMergeElevationBox(c.Box, c.Text), c.Message) << c.Text;
}

TEST(MergeFloorChecks, AStoreysFloorNumberIsNormalisedAndChecked)
{
    auto floors = Storeys({{"0", 1000, "基础层", -1}, {"1", 3000, "首层", 0}, {"2-3", 3000, "", 3}, {"4", 3000, "", 9}});
    // Position 3 is the storey numbered 4. Its own number does not count as a duplicate, so 4-6 is
    // accepted, but 3-5 is refused because the row 2-3 already has floor 3.
    TCaBaseFloor* storey = floors->FloorAt(3);
    struct TCase {
        const char* Text;
        const char* Stored; // nullptr: refused
        const char* Message;
    } cases[] = {
        {"b2", "B2", ""},
        {"0100", "100", ""},
        {"4-6", "4-6", ""},
        {"", nullptr, "楼层不能为空！"},
        {"1,3", nullptr, "楼层不合法！"},
        {"x", nullptr, "楼层不合法！"},
        {"501", nullptr, "楼层不合法，请输入[B100, 500]之间的数值！"},
        {"6-5", nullptr, "楼层顺序不合法！"},
        {"3-5", nullptr, "楼层顺序不合理，有重复的楼层！"},
        {"5", nullptr, "4层已经关联图纸，不能修改！"},
    };
    for (const TCase& c : cases) {
        std::string text = c.Text;
        // A sheet of floors 1-4 keeps floor 4 only where the text is refused.
        const std::vector<std::string> sheets = c.Stored ? std::vector<std::string>{} : std::vector<std::string>{"1-4"};
        // The text is passed as a variable because an accepted one is rewritten in place, as b2
        // becomes B2. Faults in the text are reported before the link to a sheet: all refused
        // cases carry the sheet 1-4, yet only the otherwise valid 5 gets the sheet message.
        EXPECT_EQ(kvld::CheckMergeFloorNoEdit(*floors, storey, text, sheets), c.Message) << c.Text;
        if (c.Stored) {
            EXPECT_EQ(text, c.Stored);
        }
    }
}

TEST(MergeFloorChecks, HeightsAndElevationsOfTheStoreyCells)
{
    EXPECT_EQ(kvld::CheckMergeFloorHeightEdit("3000"), "");
    EXPECT_EQ(kvld::CheckMergeFloorHeightEdit("abc"), "您输入的不是数字，请输入数字！");
    EXPECT_EQ(kvld::CheckMergeFloorHeightEdit("-1"), "层高不能为负数！");
    EXPECT_EQ(kvld::CheckMergeFloorHeightEdit("50001"), "请输入[0,50000]之间的实数！");
    // A slight excess over the limit passes: 100.0005 is accepted while -100.01 is not.
    EXPECT_EQ(kvld::CheckMergeBotElevationEdit("100.0005"), "");
    EXPECT_EQ(kvld::CheckMergeBotElevationEdit("-100.01"), "楼地面标高输入有误，请输入[-100, 100]的实数！");
    EXPECT_EQ(kvld::CheckMergeBotElevationEdit(""), "楼地面标高输入有误，请输入[-100, 100]的实数！");
}

TEST(MergeFloorChecks, AnInsertedStoreyTakesTheFirstGapAboveTheSelectedOne)
{
    // The foundation stands first and B1 after it, so positions do not follow the floor numbers:
    // position 2 is floor 1, 4 is floor 4 and 5 is floor 6.
    auto floors = Storeys({{"0", 1000, "基础层", -1}, {"B1", 3000, "", -3}, {"1", 3000, "首层", 0},
                           {"2", 3000, "", 3}, {"4", 3000, "", 6}, {"6", 3000, "", 9}});
    // From the foundation the search goes down: B1 is taken, so B2 is given.
    EXPECT_EQ(kvld::InsertMergeFloorNo(*floors, *floors->FloorAt(0)), "B2");
    // From floor 1 the search goes up past the taken 2 to 3.
    EXPECT_EQ(kvld::InsertMergeFloorNo(*floors, *floors->FloorAt(2)), "3");
    EXPECT_EQ(kvld::InsertMergeFloorNo(*floors, *floors->FloorAt(4)), "5");
    EXPECT_EQ(kvld::InsertMergeFloorNo(*floors, *floors->FloorAt(5)), "7");
}

TEST(MergeFloorChecks, TheFoundationAndStoreysOfSheetsCannotBeDeleted)
{
    auto floors = Storeys({{"0", 1000, "基础层", -1}, {"1", 3000, "首层", 0}, {"2-4", 3000, "", 3}, {"5", 3000, "", 12}});
    // A sheet's text may name several floors. Storey 2-4 is refused for 3 and 4 only, since no
    // sheet shows floor 2; the foundation is refused without being on a sheet.
    const std::vector<std::string> sheets{"1", "3,4"};
    EXPECT_EQ(kvld::MergeFloorDeleteRefusal(*floors->FloorAt(0), sheets), "0层不能删除");
    EXPECT_EQ(kvld::MergeFloorDeleteRefusal(*floors->FloorAt(2), sheets), "3，4层已关联图纸，不能删除");
    EXPECT_EQ(kvld::MergeFloorDeleteRefusal(*floors->FloorAt(3), sheets), "");
}
