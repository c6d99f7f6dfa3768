#include "Forms/Common/kvldGridCellColors.h"

#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Params/unCaColorList.h"
#include "BusiModel/Rules/unCaRule.h"
#include "Library/DataView/unPlainDataView.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Graphics/kvldQtColor.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/Grid/ThunderGridColumns.h"

#include <QColor>
#include <QObject>
#include <gtest/gtest.h>

#include <memory>

namespace {

struct GridCellColors : ::testing::Test {
    GridCellColors()
    {
        auto add = [this](const char* Code, int Background) {
            TCaColorItem* item = colours.Add();
            item->SetCode(Code);
            item->Rule().SetValue("BGC=" + std::to_string(Background) + ";FGC=255;FtStyle=fsBold;FtName=宋体;FtSize=11");
        };
        add("caption", 1);
        add("CurCell", 2);
        add("selected", 3);
        add("Default", 4);
        for (const char* field : {"Name", "Code"})
            grid.Columns().Add()->SetFieldName(field);
        for (int i = 0; i < 2; ++i) {
            auto* row = kvld::NewObject<TCaDefaultBaseItemList>();
            row->SetOwner(rows.get());
            rows->Add(row);
        }
        view.SetDataProvider(&provider);
        provider.SetDataView(&view);
        view.SetOwnerObject(rows.get());
        grid.SetDataProvider(&provider);
        provider.DataBind();
    }
    ~GridCellColors() override { grid.SetDataProvider(nullptr); }

    // The background the rules give the cell, the grid's own being 99.
    int Background(QObject* Sender, int ACol, int ARow, const char* Field = "Name")
    {
        QColor background = kvld::WinColorToQColor(99);
        font = TThunderFont();
        GetGridCellColors(colours, Sender, ACol, background, font, Field, ARow);
        return kvld::QColorToWinColor(background);
    }

    TCaColorList colours;
    std::unique_ptr<TCaDefaultBaseItemList> rows = kvld::MakeObject<TCaDefaultBaseItemList>();
    TPlainDataView view;
    TThunderDataProvider provider;
    TThunderGrid grid;
    TThunderFont font;
};

TEST_F(GridCellColors, CellsTakeTheRuleOfTheirClass)
{
    ASSERT_EQ(grid.TitleRows(), 1);
    const int first = grid.DataRowToGridRow(0);
    const int second = grid.DataRowToGridRow(1);
    grid.SetCol(0);
    grid.SetRow(first);
    EXPECT_EQ(Background(&grid, 1, 0, "Index"), 1) << "a title row, also in the index column";
    EXPECT_EQ(Background(&grid, 1, second), 4) << "an unclassified row takes Default";
    EXPECT_EQ(font.Color, kvld::WinColorToQColor(255));
    EXPECT_TRUE(font.Font.bold());
    EXPECT_EQ(font.Font.pointSize(), 11);

    kvld::BaseItemOf(rows->GetItem(0))->SetSelected(true);
    EXPECT_EQ(Background(&grid, 0, first), 2) << "the current cell even in a selected row";
    EXPECT_EQ(Background(&grid, 1, first), 3);

    QObject other;
    EXPECT_EQ(Background(&other, 1, second), 99) << "only grids are painted by the rules";
}

} // namespace
