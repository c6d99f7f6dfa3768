// The lintel height table as the lintel settings form edits it.
#include "Forms/Placement/kvldLintelHeightTable.h"

#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Project/unLintelHeightCalcSettingList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// FTable is initialised from *FList, so FList must be declared first; in the other order an unset
// pointer would be dereferenced. The rows are added after the table is built and still show up, so
// the table reads the list when asked instead of copying it at the start.
class LintelHeightTable : public ::testing::Test {
protected:
    LintelHeightTable()
    {
        FList->AddRow("1.2", "0.15");
        FList->AddRow("2.4", "0.2");
        FList->AddRow("88888888.0", "0.3");
    }
    std::unique_ptr<TLintelHeightCalcSettingList> FList = kvld::MakeObject<TLintelHeightCalcSettingList>();
    kvld::TLintelHeightTable FTable{*FList};
};

TEST_F(LintelHeightTable, RowsShowTheirNumberWidthAndTheCatchAllRowLast)
{
    // Rows are indexed from 0 but numbered from 1 on screen.
    EXPECT_EQ(FTable.IndexText(0), "1");
    EXPECT_EQ(FTable.WidthText(0), "<=1.2");
    EXPECT_EQ(FTable.HeightText(1), "0.2");
    EXPECT_EQ(FTable.WidthText(2), "其他");
    EXPECT_FALSE(FTable.IsWidthEditable(2));
    EXPECT_TRUE(FTable.IsWidthEditable(1));
}

TEST_F(LintelHeightTable, AddingARowWidensTheLastRowBeforeTheCatchAllRow)
{
    // The result is the index of the new row, 2, and the catch-all row moves on to 3. The new
    // width is the last limit plus 1.2: 2.4 + 1.2 = 3.6.
    EXPECT_EQ(FTable.AddRow(), 2);
    ASSERT_EQ(FTable.GetRowCount(), 4);
    EXPECT_EQ(FTable.WidthText(2), "<=3.6");
    EXPECT_EQ(FTable.HeightText(2), "0.3");
    EXPECT_TRUE(FTable.IsCatchAllRow(3));

    // A table of fewer than two rows starts with 1.2 / 0.15.
    auto single = kvld::MakeObject<TLintelHeightCalcSettingList>();
    // Only the catch-all row is present, so there is no limit to widen, and the new row goes in
    // front of it at index 0.
    single->AddRow("88888888.0", "0.3");
    kvld::TLintelHeightTable table(*single);
    EXPECT_EQ(table.AddRow(), 0);
    EXPECT_EQ(table.WidthText(0), "<=1.2");
    EXPECT_EQ(table.HeightText(0), "0.15");
}

TEST_F(LintelHeightTable, TheCatchAllRowCannotBeDeletedNorItsWidthEdited)
{
    EXPECT_FALSE(FTable.CanDelete(2));
    // DeleteRow ignores the catch-all row by itself, so a caller that skips CanDelete does no harm
    // to it.
    FTable.DeleteRow(2);
    EXPECT_EQ(FTable.GetRowCount(), 3);
    std::string message;
    EXPECT_FALSE(FTable.SetWidth(2, "5", message));
    EXPECT_TRUE(FTable.CanDelete(0));
    FTable.DeleteRow(0);
    EXPECT_EQ(FTable.GetRowCount(), 2);
    // The remaining rows move up, so index 0 now shows what was row 1.
    EXPECT_EQ(FTable.WidthText(0), "<=2.4");
}

TEST_F(LintelHeightTable, EditsAreCheckedAndResortTheRows)
{
    // Width selects the column to edit: true calls SetWidth, false SetHeight.
    struct Case {
        int Row;
        bool Width;
        const char* Text;
        const char* Message;
    };
    // The first case repeats the width of row 1 and gets a message of its own. The others lie just
    // outside the limits or are no number; a width of 0 is refused, while the height message
    // includes 0 in its range.
    for (const Case& c : {Case{0, true, "2.4", "门窗洞口宽 2.4 已存在，请重新输入！"},
                          Case{0, true, "0", "门窗洞口宽输入有误，请输入(0,100]的数字!"},
                          Case{0, true, "100.5", "门窗洞口宽输入有误，请输入(0,100]的数字!"},
                          Case{0, true, "宽", "门窗洞口宽输入有误，请输入(0,100]的数字!"},
                          Case{0, false, "-0.1", "过梁截面高输入有误，请输入[0,100]间的数字!"},
                          Case{0, false, "101", "过梁截面高输入有误，请输入[0,100]间的数字!"}}) {
        SCOPED_TRACE(c.Text);
        std::string message;
        EXPECT_FALSE(c.Width ? FTable.SetWidth(c.Row, c.Text, message) : FTable.SetHeight(c.Row, c.Text, message));
        EXPECT_EQ(message, c.Message);
        // A refused edit must leave the row as it was, which also lets the cases share one table.
        EXPECT_EQ(FTable.WidthText(0), "<=1.2");
        EXPECT_EQ(FTable.HeightText(0), "0.15");
    }
    std::string message;
    // The rows are kept in order of width. 3 is above the 2.4 of the next row, so the edited row
    // moves from index 0 to 1, and an index held from before the edit now means another row.
    EXPECT_TRUE(FTable.SetWidth(0, "3", message));
    EXPECT_EQ(FTable.WidthText(0), "<=2.4");
    EXPECT_EQ(FTable.WidthText(1), "<=3");
    // Addresses the moved row by its new index.
    EXPECT_TRUE(FTable.SetHeight(1, "0.25", message));
    EXPECT_EQ(FTable.HeightText(1), "0.25");
}

} // namespace
