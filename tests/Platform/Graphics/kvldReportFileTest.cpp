// Report files: the pages come back as they were saved, and a file that is cut
// short, of another version or announcing more than it holds is refused with
// its message, never read past its end.
#include "Platform/Graphics/kvldReportFile.h"

#include "Platform/Core/kvldErrors.h"
#include "Platform/Graphics/kvldBitmap32.h"

#include <gtest/gtest.h>
#include <QByteArray>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

using namespace kvld;

// The first page holds plain text, framed text and a picture; the second is a default page without
// items, so an empty page between saved data is covered too. The bitmap is 2 x 3 and differs in
// one corner pixel with alpha 0x80, so exchanged sides, a wrong pixel order or lost alpha would
// show.
TPreparedReport TwoPages()
{
    TPreparedReport report;
    TReportPage first;
    first.FWidth = 297;
    first.FHeight = 210;
    TReportPrimitive title;
    title.FBounds = {10.5, 12.25, 180, 8};
    title.FText = "钢筋统计汇总表";
    title.FFontSize = 14;
    title.FBold = true;
    title.FAlign = TTextAlign::Center;
    TReportPrimitive cell;
    cell.FBounds = {10, 30, 20, 6};
    cell.FText = "KZ1";
    cell.FFrame = true;
    cell.FAlign = TTextAlign::Right;
    auto bitmap = std::make_shared<TBitmap32>(2, 3);
    bitmap->Clear(0xFF102030);
    bitmap->SetPixelS(1, 2, 0x80FFEEDD);
    TReportPrimitive picture;
    picture.FKind = TReportPrimitive::TKind::Picture;
    picture.FBounds = {40, 30, 5, 5};
    picture.FPicture = bitmap;
    first.FItems = {title, cell, picture};
    report.FPages = {first, TReportPage{}};
    return report;
}

// Compares doubles exactly, because the file keeps their bits. The ASSERT lines guard the indexing
// and pointer use after them; a failure there leaves this function only, and the calling test goes
// on.
void ExpectSame(const TPreparedReport& Read, const TPreparedReport& Written)
{
    ASSERT_EQ(Read.PageCount(), Written.PageCount());
    for (std::size_t p = 0; p < Written.FPages.size(); ++p) {
        const TReportPage& a = Read.FPages[p];
        const TReportPage& b = Written.FPages[p];
        EXPECT_EQ(a.FWidth, b.FWidth);
        EXPECT_EQ(a.FHeight, b.FHeight);
        ASSERT_EQ(a.FItems.size(), b.FItems.size());
        for (std::size_t i = 0; i < b.FItems.size(); ++i) {
            const TReportPrimitive& x = a.FItems[i];
            const TReportPrimitive& y = b.FItems[i];
            EXPECT_EQ(x.FKind, y.FKind);
            EXPECT_EQ(x.FBounds.FLeft, y.FBounds.FLeft);
            EXPECT_EQ(x.FBounds.FTop, y.FBounds.FTop);
            EXPECT_EQ(x.FBounds.FWidth, y.FBounds.FWidth);
            EXPECT_EQ(x.FBounds.FHeight, y.FBounds.FHeight);
            EXPECT_EQ(x.FText, y.FText);
            EXPECT_EQ(x.FFontSize, y.FFontSize);
            EXPECT_EQ(x.FBold, y.FBold);
            EXPECT_EQ(x.FFrame, y.FFrame);
            EXPECT_EQ(x.FAlign, y.FAlign);
            // Both pictures must be present or both absent, otherwise the accesses below could go
            // through a null pointer.
            ASSERT_EQ(x.FPicture != nullptr, y.FPicture != nullptr);
            if (y.FPicture) {
                ASSERT_EQ(x.FPicture->Width(), y.FPicture->Width());
                ASSERT_EQ(x.FPicture->Height(), y.FPicture->Height());
                for (int row = 0; row < y.FPicture->Height(); ++row)
                    for (int col = 0; col < y.FPicture->Width(); ++col)
                        EXPECT_EQ(x.FPicture->PixelS(col, row), y.FPicture->PixelS(col, row));
            }
        }
    }
}

// Turns the outcome of decoding into text that can be compared: the error's message, or "read"
// when the bytes were accepted. Only EReadError is caught; another exception type escapes and
// fails the test.
std::string Message(std::string_view Bytes)
{
    try {
        DecodeReportFile(Bytes);
    } catch (const EReadError& Error) {
        return Error.what();
    }
    return "read";
}

// Appends the low byte first, whatever the byte order of the machine: 0x0C000000 becomes 00 00 00
// 0C.
void Put32(std::string& Bytes, std::uint32_t Value)
{
    for (int i = 0; i < 4; ++i)
        Bytes.push_back(static_cast<char>((Value >> (8 * i)) & 0xFF));
}

// Writes the bit pattern and not a rounded text, so NaN and the infinities can be put into a file
// as well.
void Put64(std::string& Bytes, double Value)
{
    const auto bits = std::bit_cast<std::uint64_t>(Value);
    for (int i = 0; i < 8; ++i)
        Bytes.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
}

// The page data of one page holding one item as given, written field by field
// as the file lays them out, whatever the values.
std::string OnePageData(const TReportPage& Page, const TReportPrimitive& Item)
{
    std::string data;
    // Page count, followed by the page's two sizes and its item count. The hand-made data in the
    // damage test repeats this order, so a change of layout has to be made in both places.
    Put32(data, 1);
    Put64(data, Page.FWidth);
    Put64(data, Page.FHeight);
    Put32(data, 1);
    data += static_cast<char>(Item.FKind);
    for (double value : {Item.FBounds.FLeft, Item.FBounds.FTop, Item.FBounds.FWidth, Item.FBounds.FHeight})
        Put64(data, value);
    // The length counts bytes, not characters: the two characters of "限值" take six bytes in UTF-8.
    Put32(data, static_cast<std::uint32_t>(Item.FText.size()));
    data += Item.FText;
    Put64(data, Item.FFontSize);
    // The explicit length 3 is needed, since a string built from the literal alone would end at
    // its first zero. The item's own flags, alignment and picture are not written, so only items
    // with the default values compare equal after reading.
    data += std::string("\0\0\0", 3); // flags, alignment, no picture
    return data;
}

// A file of the current version around page data given as they are.
std::string FileAround(const std::string& Pages)
{
    // Qt's compressed form is a zlib stream behind its own 4-byte length.
    const QByteArray zipped = qCompress(QByteArray(Pages.data(), static_cast<qsizetype>(Pages.size())));
    const std::string packed(zipped.constData() + 4, static_cast<std::size_t>(zipped.size() - 4));
    // The header takes 14 bytes: the mark at 0, the version at 4, the size of the unpacked page
    // data at 6 and the size of the packed bytes at 10. The tests that patch single bytes rely on
    // these offsets.
    std::string file = "KVRX";
    file += '\x01';
    file += '\x00';
    Put32(file, static_cast<std::uint32_t>(Pages.size()));
    Put32(file, static_cast<std::uint32_t>(packed.size()));
    return file + packed;
}

TEST(ReportFile, PagesComeBackAsSaved)
{
    const TPreparedReport report = TwoPages();
    ExpectSame(DecodeReportFile(EncodeReportFile(report)), report);
    // A report without pages is valid and comes back empty; it is not taken for damage.
    EXPECT_TRUE(DecodeReportFile(EncodeReportFile({})).Empty());
}

TEST(ReportFile, DamagedOrForeignFilesAreRefusedWithTheirMessage)
{
    const std::string file = EncodeReportFile(TwoPages());
    const std::string damaged(kReportFileDamagedText);
    // Every cut of the file is refused.
    for (std::size_t size = 0; size < file.size(); ++size)
        ASSERT_EQ(Message(std::string_view(file).substr(0, size)), damaged) << size;

    // Byte 4 is the low byte of the version. The rest of the file stays intact, so the reader has
    // to report the version and not damage.
    std::string otherVersion = file;
    otherVersion[4] = '\x02';
    std::string otherMark = file;
    otherMark[0] = 'X';
    std::string hugePages;
    Put32(hugePages, 0xFFFFFFFF);
    // One page with one item whose text announces 4 GB.
    std::string hugeText;
    Put32(hugeText, 1);
    hugeText.append(16, '\0');
    Put32(hugeText, 1);
    hugeText.append(1 + 32, '\0');
    // The text starts at byte 61 of 77. A bounds check adding 61 + 0xFFFFFFF0 in 32 bits would
    // wrap to 45 and let the length pass, so the length has to be compared with what remains.
    Put32(hugeText, 0xFFFFFFF0);
    hugeText.append(16, '\0');
    // One page, one picture item announcing 65535 x 65535 pixels.
    std::string hugePicture;
    Put32(hugePicture, 1);
    hugePicture.append(16, '\0');
    Put32(hugePicture, 1);
    hugePicture += '\x01';
    hugePicture.append(32, '\0');
    Put32(hugePicture, 0);
    hugePicture.append(8, '\0');
    hugePicture += std::string("\0\0\x01", 3);
    // 65535 * 65535 is 4294836225 pixels, which no signed 32-bit product holds, and four times as
    // many bytes.
    Put32(hugePicture, 0xFFFF);
    Put32(hugePicture, 0xFFFF);
    // Kind 7 is the only fault meant here. The rest of an item takes 32 + 4 + 8 + 3 = 47 bytes,
    // and the 60 zeros cover that, so the item is not cut short.
    std::string badKind = FileAround(std::string("\x01\0\0\0", 4) + std::string(16, '\0') + std::string("\x01\0\0\0\x07", 5) +
                                     std::string(60, '\0'));
    // A picture of no width and 2^31 - 1 rows: nothing to read, rows to loop over.
    std::string emptyRows;
    Put32(emptyRows, 1);
    emptyRows.append(16, '\0');
    Put32(emptyRows, 1);
    emptyRows += '\x01';
    emptyRows.append(32, '\0');
    Put32(emptyRows, 0);
    emptyRows.append(8, '\0');
    emptyRows += std::string("\0\0\x01", 3);
    // Zero columns make the byte count 0, which fits any remaining data; a check of that product
    // alone would accept 2147483647 rows.
    Put32(emptyRows, 0);
    Put32(emptyRows, 0x7FFFFFFF);
    // 200 MB announced for a few packed bytes.
    std::string beyondInflation = FileAround(std::string(4, '\0'));
    // Overwrites the unpacked size with 0x0C000000 = 201326592, while the packed size behind it
    // stays true. Deflate grows data by roughly 1000 times at most, so the announced size can be
    // refused before that much memory is reserved.
    beyondInflation.replace(6, 4, std::string("\0\0\0\x0C", 4));
    std::string sizeTooLarge = file;
    // Byte 9 is the top byte of the unpacked size, which makes it at least 0x7F000000, about 2.1
    // billion bytes.
    sizeTooLarge[9] = '\x7F'; // page data announced beyond the limit

    const struct {
        const char* FName;
        std::string FBytes;
        std::string_view FMessage;
    } cases[] = {
        {"another version", otherVersion, kReportFileVersionText},
        {"another mark", otherMark, kReportFileDamagedText},
        {"a byte beyond the end", file + "x", kReportFileDamagedText},
        {"page count beyond the data", FileAround(hugePages), kReportFileDamagedText},
        {"text beyond the data", FileAround(hugeText), kReportFileDamagedText},
        {"picture beyond the data", FileAround(hugePicture), kReportFileDamagedText},
        {"picture with rows but no columns", FileAround(emptyRows), kReportFileDamagedText},
        {"unknown item kind", badKind, kReportFileDamagedText},
        {"page data too large", sizeTooLarge, kReportFileDamagedText},
        {"more page data than the packed bytes can hold", beyondInflation, kReportFileDamagedText},
        {"no report file at all", "PK\x03\x04 a zip", kReportFileDamagedText},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(Message(entry.FBytes), entry.FMessage) << entry.FName;
}

// Lengths up to 100 m and font sizes up to 1,000 points come back; a value
// beyond them, or one not finite, is refused by the writer before any byte and
// by the reader as a damaged file, so a hostile file never reaches the page
// routine with a size it cannot draw.
TEST(ReportFile, ValuesWithinTheLimitsComeBackAndOthersAreRefusedOnBothSides)
{
    TReportPage page;
    page.FWidth = 100000;
    page.FHeight = 0.001;
    TReportPrimitive item;
    // The limit itself is allowed on both sides of zero, and so are negative widths and heights.
    item.FBounds = {-100000, 100000, 100000, -100000};
    item.FText = "限值";
    item.FFontSize = 1000;
    page.FItems = {item};
    TPreparedReport report;
    report.FPages = {page};
    ASSERT_TRUE(FitsReportFile(report));
    ExpectSame(DecodeReportFile(EncodeReportFile(report)), report);
    // Shows that the hand-written layout is read correctly with good values. Without this, the
    // refusals in the loop below could come from a wrong layout instead of the bad value.
    ExpectSame(DecodeReportFile(FileAround(OnePageData(page, item))), report);

    // NaN compares false with everything, so a check of the form "value > limit" would let it
    // through; the range has to be tested so that NaN fails.
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const struct {
        const char* FName;
        // Member pointers let one loop spoil a different field per case. A row sets at most one of
        // the two; with both null the value goes to the font size.
        double TReportPage::*FPageField;
        double TReportBounds::*FBoundsField;
        bool FFont;
        double FValue;
    } cases[] = {
        {"page width beyond 100 m", &TReportPage::FWidth, nullptr, false, 100000.5},
        {"page height not a number", &TReportPage::FHeight, nullptr, false, kNaN},
        {"page width infinite", &TReportPage::FWidth, nullptr, false, kInf},
        {"left beyond -100 m", nullptr, &TReportBounds::FLeft, false, -100001},
        {"top infinite", nullptr, &TReportBounds::FTop, false, -kInf},
        {"width the largest double", nullptr, &TReportBounds::FWidth, false, std::numeric_limits<double>::max()},
        {"height not a number", nullptr, &TReportBounds::FHeight, false, kNaN},
        {"font size beyond 1,000 points", nullptr, nullptr, true, 1000.5},
        {"font size infinite", nullptr, nullptr, true, kInf},
        {"font size not a number", nullptr, nullptr, true, kNaN},
    };
    for (const auto& entry : cases) {
        // Fresh copies of the good page and item leave exactly one bad value in each case.
        TReportPage badPage = page;
        TReportPrimitive badItem = item;
        if (entry.FPageField)
            badPage.*entry.FPageField = entry.FValue;
        else if (entry.FBoundsField)
            badItem.FBounds.*entry.FBoundsField = entry.FValue;
        else
            badItem.FFontSize = entry.FValue;
        // The copied page still holds the good item, so the spoiled one has to replace it after
        // the change.
        badPage.FItems = {badItem};
        TPreparedReport bad;
        // The bad page stands second, behind a default one, so a check that looks at the first
        // page only would miss it.
        bad.FPages = {TReportPage{}, badPage};
        EXPECT_FALSE(FitsReportFile(bad)) << entry.FName;
        try {
            EncodeReportFile(bad);
            // Reached only when the writer did not throw.
            ADD_FAILURE() << entry.FName << ": written";
        } catch (const EWriteError& Error) {
            EXPECT_EQ(std::string(Error.what()), kReportFileRangeText) << entry.FName;
        }
        // The writer refuses such values, so the bytes for the reader are built by hand.
        EXPECT_EQ(Message(FileAround(OnePageData(badPage, badItem))), kReportFileDamagedText) << entry.FName;
    }
}

} // namespace
