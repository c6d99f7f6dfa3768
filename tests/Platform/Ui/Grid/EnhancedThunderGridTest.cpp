/*
 * Checks a grid whose columns can be joined under group captions. A group names a range of column
 * indexes, and the grid turns these ranges into a group index on each column, with -1 for a column
 * outside them. Adding, changing or deleting a group renews the indexes at once, and the tests
 * read them straight after each change. Groups also raise the title row, paint a band in it and
 * travel with the layout text.
 */
#include "Platform/Ui/Grid/EnhancedThunderGrid.h"

#include "GridTestProvider.h"

#include <QImage>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Four columns of 60 pixels over two provider rows, no fixed columns.
class GroupedGrid : public testing::Test {
protected:
    GroupedGrid()
    {
        FGrid.setObjectName("grdQty");
        FGrid.resize(400, 200);
        for (const char* field : {"A", "B", "C", "D"}) {
            TThunderColumn* column = FGrid.Columns().Add();
            column->SetFieldName(field);
            column->Title().SetCaption(field);
            column->SetWidth(60);
        }
        FProvider.FRows = {{{"A", "1"}}, {{"A", "2"}}};
        FGrid.SetDataProvider(&FProvider);
        FProvider.SetComponentView(&FGrid);
    }
    std::vector<int> GroupIDs()
    {
        std::vector<int> ids;
        for (int col = 0; col < FGrid.Columns().Count(); ++col)
            ids.push_back(FGrid.ColumnEx(col)->GroupID());
        return ids;
    }
    // The ends are set one after the other, so for a moment the group has only a start; half a
    // range gives no column an index.
    TThunderColumnGroup* AddGroup(int Start, int End)
    {
        TThunderColumnGroup* group = FGrid.Groups().Add();
        group->SetStartColIndex(Start);
        group->SetEndColIndex(End);
        return group;
    }
    // The viewport drawn over a magenta canvas, so that what the grid leaves
    // unpainted stays magenta.
    QImage Render()
    {
        QImage image(FGrid.viewport()->size(), QImage::Format_ARGB32);
        image.fill(Qt::magenta);
        // The empty flags drop DrawWindowBackground, one of Qt's defaults, which could paint over
        // the magenta before the grid draws.
        FGrid.viewport()->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        return image;
    }

    // Declared before the grid and so destroyed after it, because the grid is given its address.
    TGridTestProvider FProvider;
    TEnhancedThunderGrid FGrid;
};

} // namespace

TEST_F(GroupedGrid, ColumnsAreGroupAwareAndStartWithoutGroup)
{
    ASSERT_EQ(FGrid.Columns().Count(), 4);
    EXPECT_EQ(GroupIDs(), (std::vector<int>{-1, -1, -1, -1}));
    EXPECT_EQ(FGrid.GroupHeight(), 18);
    const TThunderColumnGroup* group = FGrid.Groups().Add();
    EXPECT_EQ(group->Alignment(), taCenter);
    EXPECT_EQ(group->StartColIndex(), -1);
    EXPECT_EQ(group->EndColIndex(), -1);
    EXPECT_EQ(FGrid.Groups().GetOwner(), &FGrid);
}

TEST_F(GroupedGrid, AGroupGivesItsRangeItsIndex)
{
    // Both ends must be set and in order. An end past the last column is cut to the columns that
    // exist, so 2..9 marks columns 2 and 3.
    struct TCase {
        int Start;
        int End;
        std::vector<int> Ids;
    } const cases[] = {
        {1, 2, {-1, 0, 0, -1}},   {-1, 2, {-1, -1, -1, -1}}, {1, -1, {-1, -1, -1, -1}},
        {3, 1, {-1, -1, -1, -1}}, {2, 9, {-1, -1, 0, 0}},
    };
    for (const TCase& c : cases) {
        // Without the former group the new one has index 0 in every case.
        FGrid.Groups().Clear();
        AddGroup(c.Start, c.End);
        EXPECT_EQ(GroupIDs(), c.Ids) << c.Start << ".." << c.End;
    }
    FGrid.Groups().Clear();
    EXPECT_EQ(GroupIDs(), (std::vector<int>{-1, -1, -1, -1}));
}

TEST_F(GroupedGrid, NarrowingOrDestroyingAGroupReleasesItsColumns)
{
    AddGroup(0, 0);
    TThunderColumnGroup* second = AddGroup(1, 3);
    EXPECT_EQ(GroupIDs(), (std::vector<int>{0, 1, 1, 1}));
    // Column 1 falls back to -1 as the start moves to 2, and column 3 does so below as the end
    // moves to 2.
    second->SetStartColIndex(2);
    EXPECT_EQ(GroupIDs(), (std::vector<int>{0, -1, 1, 1}));
    second->SetEndColIndex(2);
    EXPECT_EQ(GroupIDs(), (std::vector<int>{0, -1, 1, -1}));
    FGrid.Groups().Delete(1);
    EXPECT_EQ(GroupIDs(), (std::vector<int>{0, -1, -1, -1}));
}

TEST_F(GroupedGrid, TitleRowsGrowByTheGroupHeightOnlyWithGroups)
{
    // Both heights are read before the group exists, so the title row's growth is measured from
    // its plain height.
    const int title = FGrid.GetRowHeights(0);
    const int data = FGrid.GetRowHeights(1);
    AddGroup(0, 1);
    FGrid.SetGroupHeight(20);
    EXPECT_EQ(FGrid.GetRowHeights(0), title + 20);
    EXPECT_EQ(FGrid.GetRowHeights(1), data);
}

TEST_F(GroupedGrid, TheTitleBandIsPaintedOnlyWithGroups)
{
    // With columns of 60 pixels, x = 90 lies in column 1, 230 in column 3 and 300 past the last
    // one.
    const QPoint inTitle(90, 5);
    const QPoint inData(90, FGrid.GetRowHeights(0) + 5);
    QImage image = Render();
    EXPECT_EQ(image.pixelColor(inTitle), QColor(Qt::magenta));
    EXPECT_NE(image.pixelColor(inData), QColor(Qt::magenta));
    // The band of a group reaching past the last column covers the existing columns.
    TThunderColumnGroup* group = AddGroup(1, 9);
    group->SetDisplayName("工程量");
    image = Render();
    EXPECT_NE(image.pixelColor(inTitle), QColor(Qt::magenta));
    EXPECT_NE(image.pixelColor(QPoint(230, 5)), QColor(Qt::magenta));
    // Beyond the last column the title row shows the grid's own colour, although the group's range
    // runs on to 9.
    EXPECT_EQ(image.pixelColor(QPoint(300, 5)), FGrid.Color());
}

TEST_F(GroupedGrid, GroupsTravelWithTheLayoutText)
{
    TThunderColumnGroup* group = AddGroup(1, 2);
    group->SetDisplayName("工程量");
    group->SetAlignment(taLeftJustify);
    FGrid.SetGroupHeight(22);
    const std::string text = FGrid.GetLayoutText();
    ASSERT_NE(text.find("Groups = <"), std::string::npos) << text;

    TEnhancedThunderGrid other;
    for (int i = 0; i < 4; ++i)
        other.Columns().Add();
    // This group is there to be replaced: after loading, only the one from the text remains.
    other.Groups().Add()->SetStartColIndex(0);
    // 0 reports success; the -2 at the end reports a text written by another class.
    ASSERT_EQ(other.LoadLayoutFromText(text), 0) << text;
    ASSERT_EQ(other.Groups().Count(), 1);
    const TThunderColumnGroup& read = *other.Groups().Items(0);
    EXPECT_EQ(read.DisplayName(), "工程量");
    EXPECT_EQ(read.Alignment(), taLeftJustify);
    EXPECT_EQ(read.StartColIndex(), 1);
    EXPECT_EQ(read.EndColIndex(), 2);
    EXPECT_EQ(other.GroupHeight(), 22);
    ASSERT_EQ(other.Columns().Count(), 4);
    // The loaded range 1..2 is applied to the columns as well, so column 1 belongs to group 0 and
    // column 3 to none.
    EXPECT_EQ(other.ColumnEx(1)->GroupID(), 0);
    EXPECT_EQ(other.ColumnEx(3)->GroupID(), -1);
    // A plain data grid's text is another class's.
    TThunderGrid plain;
    EXPECT_EQ(other.LoadLayoutFromText(plain.GetLayoutText()), -2);
}
