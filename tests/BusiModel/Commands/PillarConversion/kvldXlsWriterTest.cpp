// The ".xls" writer, read back through the libraries' reader.
#include "BusiModel/Commands/PillarConversion/kvldXlsWriter.h"

#include "BusiModel/Commands/PillarConversion/kvldMatchLibrary.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kvld::TXlsMatchLibrary;
using kvld::TXlsSheet;

TEST(XlsWriter, NumbersAndTextsReadBackOnTheirSheetsAndCells)
{
    kvld::test::TTempFolder folder;
    std::vector<TXlsSheet> sheets{TXlsSheet("数值"), TXlsSheet("Empty"), TXlsSheet("Texts")};
    sheets[0].SetNumber(0, 0, 0.1);
    // Column 255 is the last one the format has. Row 1 gets no cell at all, yet must still count
    // as a row and read as empty text.
    sheets[0].SetNumber(0, 255, -2.5e-300);
    sheets[0].SetNumber(2, 1, 123456789.125);
    sheets[2].SetText(0, 0, "等腰直角六边形");
    sheets[2].SetText(1, 3, "UNKNOWN SHAPE");
    const auto file = folder.Path() / "book.xls";
    kvld::WriteXlsWorkbook(sheets, file);

    const TXlsMatchLibrary numbers(file, 0);
    ASSERT_EQ(numbers.RowCount(), 3u);
    EXPECT_EQ(kvld::StrToFloat(numbers.CellText(0, 0)), 0.1);
    EXPECT_EQ(kvld::StrToFloat(numbers.CellText(0, 255)), -2.5e-300);
    EXPECT_EQ(numbers.CellText(1, 0), "");
    EXPECT_EQ(kvld::StrToFloat(numbers.CellText(2, 1)), 123456789.125);
    EXPECT_EQ(TXlsMatchLibrary(file, 1).RowCount(), 0u);
    const TXlsMatchLibrary texts(file, 2);
    EXPECT_EQ(texts.CellText(0, 0), "等腰直角六边形");
    EXPECT_EQ(texts.CellText(1, 3), "UNKNOWN SHAPE");
    // Three sheets were written, so index 3 is the first one past the end.
    EXPECT_THROW(TXlsMatchLibrary(file, 3), kvld::EReadError);
}

TEST(XlsWriter, ASheetFillsAllRowsOfTheFormat)
{
    kvld::test::TTempFolder folder;
    std::vector<TXlsSheet> sheets{TXlsSheet("Sheet1")};
    for (std::size_t r = 0; r < TXlsSheet::kMaxRows; ++r) {
        // Sevenths mostly have no finite binary form, so they use the full precision of a double.
        // In the second column the cast comes before the minus, because negating the unsigned r
        // would wrap around.
        sheets[0].SetNumber(r, 0, static_cast<double>(r) / 7);
        sheets[0].SetNumber(r, 1, -static_cast<double>(r));
    }
    const auto file = folder.Path() / "rows.xls";
    kvld::WriteXlsWorkbook(sheets, file);
    const TXlsMatchLibrary read(file);
    ASSERT_EQ(read.RowCount(), TXlsSheet::kMaxRows);
    // Row 40000 lies beyond what a signed 16-bit row number could hold, and 65535 is the last row.
    EXPECT_EQ(kvld::StrToFloat(read.CellText(40000, 0)), 40000.0 / 7);
    EXPECT_EQ(kvld::StrToFloat(read.CellText(65535, 1)), -65535.0);
}

TEST(XlsWriter, WhatTheFormatCannotHoldIsRefusedAndTheOldFileStays)
{
    TXlsSheet sheet("Sheet1");
    // Indexes count from 0, so kMaxRows and kMaxColumns themselves are already one too far.
    EXPECT_THROW(sheet.SetNumber(TXlsSheet::kMaxRows, 0, 1), kvld::EWriteError);
    EXPECT_THROW(sheet.SetNumber(0, TXlsSheet::kMaxColumns, 1), kvld::EWriteError);
    EXPECT_THROW(sheet.SetText(0, 0, std::string(256, 'x')), kvld::EWriteError);
    EXPECT_THROW(kvld::XlsWorkbookBytes({TXlsSheet(std::string(32, 'S'))}), kvld::EWriteError);
    // A refused call must leave no cell behind, not even an empty one.
    EXPECT_TRUE(sheet.GetCells().empty());

    kvld::test::TTempFolder folder;
    const auto file = folder.Write("old.xls", "old");
    // The empty sheet name is refused before the target is touched: a writer that opened the file
    // first would have emptied it.
    EXPECT_THROW(kvld::WriteXlsWorkbook({TXlsSheet("")}, file), kvld::EWriteError);
    EXPECT_EQ(kvld::test::TTempFolder::Read(file), "old");
}

} // namespace
