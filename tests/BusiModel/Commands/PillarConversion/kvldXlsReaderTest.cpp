// The ".xls" reader: workbooks of this program's writer and of another
// spreadsheet program read cell for cell; damaged and hostile bytes are
// refused with the libraries' message, never read past or trusted.
#include "BusiModel/Commands/PillarConversion/kvldXlsReader.h"

#include "BusiModel/Commands/PillarConversion/kvldXlsWriter.h"
#include "Platform/Core/kvldErrors.h"
#include "support/ErrorText.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using kvld::ReadXlsSheet;
using kvld::test::ErrorText;

std::string Bytes(const std::filesystem::path& File) { return kvld::test::TTempFolder::Read(File); }

// Overwrites four bytes in place, lowest byte first as the format stores them. The length stays
// the same, so record positions found earlier still hold.
void PutU32(std::string& Bytes, std::size_t At, std::uint32_t Value)
{
    for (int i = 0; i < 4; ++i)
        Bytes[At + i] = static_cast<char>(Value >> (8 * i) & 0xFF);
}

void PutU16(std::string& Bytes, std::size_t At, std::uint16_t Value)
{
    Bytes[At] = static_cast<char>(Value & 0xFF);
    Bytes[At + 1] = static_cast<char>(Value >> 8);
}

// Where the first record of that kind and length starts in the file.
std::size_t RecordAt(const std::string& Bytes, std::uint16_t Kind, std::uint16_t Length)
{
    // A record opens with its kind and its length, two bytes each, low byte first. Searching for
    // all four makes a chance match less likely than searching for the kind alone.
    const std::string head{static_cast<char>(Kind & 0xFF), static_cast<char>(Kind >> 8),
                           static_cast<char>(Length & 0xFF), static_cast<char>(Length >> 8)};
    const std::size_t at = Bytes.find(head);
    // This records a failure but does not stop: npos is still returned to the caller.
    EXPECT_NE(at, std::string::npos);
    return at;
}

// Row 0 ends after one number and row 1 starts at column 2, so the rows differ in length and one
// has a gap. The two-character text gives the 13-byte record looked up below: 6 bytes for row,
// column and format, 2 for the length, 1 for flags, 4 for the text.
std::string Workbook()
{
    std::vector<kvld::TXlsSheet> sheets{kvld::TXlsSheet("Sheet1")};
    sheets[0].SetNumber(0, 0, 1.5);
    sheets[0].SetText(1, 2, "矩形");
    return kvld::XlsWorkbookBytes(sheets);
}

TEST(XlsReader, AnotherProgramsSharedStringsAndPackedNumbersRead)
{
    // Written by another spreadsheet program: shared strings, packed numbers.
    const kvld::TXlsSheetCells cells =
        kvld::ReadXlsSheetFile(std::filesystem::path(KVLD_TEST_DATA) / "xls" / "written_elsewhere.xls", 0);
    ASSERT_EQ(cells.FRows.size(), 4u);
    EXPECT_EQ(cells.FRows[0], (std::vector<std::string>{"0", "1", "2", "3"}));
    EXPECT_EQ(cells.FRows[2][3], "23");
    EXPECT_EQ(cells.FRows[3], std::vector<std::string>{"文字"});

    const kvld::TXlsSheetCells own = ReadXlsSheet(Workbook(), 0);
    ASSERT_EQ(own.FRows.size(), 2u);
    EXPECT_EQ(own.FRows[0], std::vector<std::string>{"1.5"});
    // Columns skipped before a cell read as empty strings, while nothing is padded after a row's
    // last cell.
    EXPECT_EQ(own.FRows[1], (std::vector<std::string>{"", "", "矩形"}));
}

TEST(XlsReader, DamagedAndHostileWorkbooksAreRefused)
{
    const std::string good = Workbook();
    const std::size_t dimensions = RecordAt(good, 0x0200, 14);
    const std::size_t label = RecordAt(good, 0x0204, 0x000D);
    const std::string elsewhere =
        Bytes(std::filesystem::path(KVLD_TEST_DATA) / "xls" / "written_elsewhere.xls");
    const std::size_t labelSst = RecordAt(elsewhere, 0x00FD, 10);
    // Offsets count from the record's start, including its 4-byte header. The row and column ends
    // are stored as one past the last, so 65537 and 257 are the first values over the limits of
    // 65536 and 256.
    const struct {
        const char* What;
        std::string Base;
        std::function<void(std::string&)> Damage;
    } cases[] = {
        {"no compound file", good, [](std::string& B) { B[0] = 'X'; }},
        {"cut short", good, [](std::string& B) { B.resize(B.size() / 2); }},
        {"nothing", good, [](std::string& B) { B.clear(); }},
        {"more rows than the format", good, [&](std::string& B) { PutU32(B, dimensions + 8, 65537); }},
        {"more columns than the format", good, [&](std::string& B) { PutU16(B, dimensions + 14, 257); }},
        {"a text longer than its record", good, [&](std::string& B) { PutU16(B, label + 10, 200); }},
        {"a record past the stream", good, [&](std::string& B) { PutU16(B, label + 2, 0xFFF0); }},
        {"a shared string that is not there", elsewhere, [&](std::string& B) { PutU32(B, labelSst + 10, 7); }},
        // The directory's chain leads back to itself.
        {"a looping chain", good, [](std::string& B) {
             const auto u32 = [&](std::size_t At) {
                 std::uint32_t v = 0;
                 for (int i = 3; i >= 0; --i)
                     v = v << 8 | static_cast<unsigned char>(B[At + i]);
                 return v;
             };
             // The header names the directory's first sector at 0x30 and the allocation table's at
             // 0x4C. Sector n starts at (n + 1) * 512 and a table entry takes 4 bytes: with the
             // table in sector 0 and the directory in sector 1, the entry is at 516. Once it names
             // itself, simply following the chain would never end.
             const std::uint32_t directory = u32(0x30);
             PutU32(B, (u32(0x4C) + 1) * 512 + 4 * directory, directory);
         }},
    };
    for (const auto& c : cases) {
        // Damage goes into a copy, so cases sharing a base do not add up.
        std::string bytes = c.Base;
        c.Damage(bytes);
        EXPECT_EQ(ErrorText<kvld::EReadError>([&] { ReadXlsSheet(bytes, 0); }), "匹配数据库打开失败！") << c.What;
    }
    // The workbook is intact here, but its single sheet has index 0.
    EXPECT_EQ(ErrorText<kvld::EReadError>([&] { ReadXlsSheet(good, 1); }), "匹配数据库打开失败！");
}

} // namespace
