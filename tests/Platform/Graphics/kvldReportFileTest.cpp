// Report files: the pages come back as they were saved, and a file that is cut
// short, of another version or announcing more than it holds is refused with
// its message, never read past its end.
#include "Platform/Graphics/kvldReportFile.h"

#include "Platform/Core/kvldErrors.h"
#include "Platform/Graphics/kvldBitmap32.h"

#include <gtest/gtest.h>
#include <QByteArray>

#include <cstdint>
#include <string>

namespace {

using namespace kvld;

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

std::string Message(std::string_view Bytes)
{
    try {
        DecodeReportFile(Bytes);
    } catch (const EReadError& Error) {
        return Error.what();
    }
    return "read";
}

void Put32(std::string& Bytes, std::uint32_t Value)
{
    for (int i = 0; i < 4; ++i)
        Bytes.push_back(static_cast<char>((Value >> (8 * i)) & 0xFF));
}

// A file of the current version around page data given as they are.
std::string FileAround(const std::string& Pages)
{
    // Qt's compressed form is a zlib stream behind its own 4-byte length.
    const QByteArray zipped = qCompress(QByteArray(Pages.data(), static_cast<qsizetype>(Pages.size())));
    const std::string packed(zipped.constData() + 4, static_cast<std::size_t>(zipped.size() - 4));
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
    EXPECT_TRUE(DecodeReportFile(EncodeReportFile({})).Empty());
}

TEST(ReportFile, DamagedOrForeignFilesAreRefusedWithTheirMessage)
{
    const std::string file = EncodeReportFile(TwoPages());
    const std::string damaged(kReportFileDamagedText);
    // Every cut of the file is refused.
    for (std::size_t size = 0; size < file.size(); ++size)
        ASSERT_EQ(Message(std::string_view(file).substr(0, size)), damaged) << size;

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
    Put32(hugePicture, 0xFFFF);
    Put32(hugePicture, 0xFFFF);
    std::string badKind = FileAround(std::string("\x01\0\0\0", 4) + std::string(16, '\0') + std::string("\x01\0\0\0\x07", 5) +
                                     std::string(60, '\0'));
    std::string sizeTooLarge = file;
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
        {"unknown item kind", badKind, kReportFileDamagedText},
        {"page data too large", sizeTooLarge, kReportFileDamagedText},
        {"no report file at all", "PK\x03\x04 a zip", kReportFileDamagedText},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(Message(entry.FBytes), entry.FMessage) << entry.FName;
}

} // namespace
