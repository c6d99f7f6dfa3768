#include "BusiModel/Components/unCaCADSheetData.h"

#include <gtest/gtest.h>

namespace {

TEST(CADSheetData, CellsAreReadRowByRowAndEmptyOutside)
{
    TCaCADSheetData sheet;
    for (const char* text : {"名称", "标高", "KZ-1", "0~3"})
        sheet.AddCell(text);
    sheet.SetRowCount(2);
    sheet.SetColCount(2);
    EXPECT_EQ(sheet.GetCell(1, 0), "KZ-1");
    EXPECT_EQ(sheet.GetCell(1, 1), "0~3");
    EXPECT_EQ(sheet.GetCell(2, 0), "");
    EXPECT_EQ(sheet.GetCell(0, -1), "");
    sheet.Clear();
    EXPECT_EQ(sheet.GetRowCount(), 0);
    EXPECT_EQ(sheet.GetCell(0, 0), "");
}

} // namespace
