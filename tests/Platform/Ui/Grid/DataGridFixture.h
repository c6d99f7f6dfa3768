#pragma once
// The data grid of the widget tests: a fixed number column, a name column and a
// check-box column over three provider rows.
#include "GridTestProvider.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/Grid/ThunderGridInplaceEdit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A grid of a fixed number column, a name column and a check-box column over
// three provider rows; the current cell is the first name cell.
class DataGrid : public testing::Test {
protected:
    DataGrid()
    {
        FGrid.setObjectName("grdList");
        FGrid.resize(400, 200);
        AddColumn("序号", "No", 40);
        AddColumn("名称", "Name", 100);
        AddColumn("完成", "Done", 60)->SetButtonStyle(tgbsCheckBox);
        // The first column added made the grid a one-column grid without fixed columns.
        EXPECT_EQ(FGrid.FixedCols(), 0);
        FGrid.SetFixedColsValue(1);
        FProvider.FRows = {{{"No", "1"}, {"Name", "梁"}, {"Done", "否"}},
                           {{"No", "2"}, {"Name", "柱"}, {"Done", "是"}},
                           {{"No", "3"}, {"Name", "板"}, {"Done", ""}}};
        FGrid.SetDataProvider(&FProvider);
        FProvider.SetComponentView(&FGrid);
        FGrid.OnBeforeChanged = [this](TThunderGrid*, int, int, const std::string&, const std::string&, std::string&,
                                       bool& CanChange) {
            FEvents.push_back("before");
            CanChange = FAllow;
        };
        FGrid.OnSetEditText = [this](TThunderGrid*, int, int, const std::string&, std::string&) {
            FEvents.push_back("set");
        };
        FGrid.OnAfterChanged = [this](TThunderGrid*, int, int, const std::string&, const std::string&,
                                      const std::string&) { FEvents.push_back("after"); };
    }
    TThunderColumn* AddColumn(const std::string& Caption, const std::string& Field, int Width)
    {
        TThunderColumn* column = FGrid.Columns().Add();
        column->Title().SetCaption(Caption);
        column->SetFieldName(Field);
        column->SetWidth(Width);
        return column;
    }
    // The editor opened on the current cell.
    TThunderGridInplaceEdit* OpenEditor()
    {
        FGrid.SetOptions(FGrid.Options() + TGridOptions{goEditing, goAlwaysShowEditor});
        FGrid.ShowEditor();
        return FGrid.GetInplaceEditor();
    }

    TGridTestProvider FProvider;
    TThunderGrid FGrid;
    std::vector<std::string> FEvents;
    bool FAllow = true;
};

