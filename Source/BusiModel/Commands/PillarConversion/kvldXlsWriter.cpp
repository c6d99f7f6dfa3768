/*
 * Builds a complete .xls workbook in memory and then hands it over to replace the target file.
 * WorkbookStream writes the globals, one entry for each sheet and then the sheets, going back to
 * fill in each sheet's offset once it is known. CompoundFile wraps that stream in a container laid
 * out as header, stream, directory sector and allocation sectors. The pieces are put together in
 * TBytes buffers, and Record adds the type and length in front of a finished body. Sheet names,
 * cell positions, text lengths and the total size are checked on the way, with EWriteError when
 * one is out of range.
 */
#include "BusiModel/Commands/PillarConversion/kvldXlsWriter.h"

#include "BusiModel/Commands/PillarConversion/kvldXlsFormat.h"

#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldSafeFile.h"
#include "Platform/Core/kvldUtf16.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace kvld {

namespace {

using namespace xls;

// The cell format every cell takes: the first after the 15 style formats.
constexpr std::uint16_t kCellXf = 15;
// Counted in UTF-16 units, not in UTF-8 bytes.
constexpr std::size_t kMaxSheetName = 31;

// Compound file: 512-byte sectors, streams below 4096 bytes would belong to
// the mini stream, and the header holds at most 109 allocation sectors.
constexpr std::size_t kSector = 512;

// A growing buffer that writes numbers low byte first by shifting, so the result doesn't depend on
// the machine's byte order.
class TBytes {
public:
    void U8(std::uint8_t V) { FData.push_back(static_cast<char>(V)); }
    void U16(std::uint16_t V)
    {
        U8(static_cast<std::uint8_t>(V));
        U8(static_cast<std::uint8_t>(V >> 8));
    }
    void U32(std::uint32_t V)
    {
        U16(static_cast<std::uint16_t>(V));
        U16(static_cast<std::uint16_t>(V >> 16));
    }
    void F64(double V) { U64(std::bit_cast<std::uint64_t>(V)); }
    void U64(std::uint64_t V)
    {
        U32(static_cast<std::uint32_t>(V));
        U32(static_cast<std::uint32_t>(V >> 32));
    }
    void Raw(std::string_view Bytes) { FData.append(Bytes); }
    void Utf16(std::u16string_view Text)
    {
        for (char16_t c : Text)
            U16(static_cast<std::uint16_t>(c));
    }
    void Zeros(std::size_t N) { FData.append(N, '\0'); }
    // Overwrites four bytes that have to be there already; the buffer doesn't grow and the
    // position isn't checked.
    void PatchU32(std::size_t At, std::uint32_t V)
    {
        for (int i = 0; i < 4; ++i)
            FData[At + static_cast<std::size_t>(i)] = static_cast<char>(V >> (8 * i));
    }
    std::size_t Size() const { return FData.size(); }
    std::string& Data() { return FData; }

private:
    std::string FData;
};

// The body has to be finished first, because its length goes in front of it. The length field has
// 16 bits, so a body must stay below 65536 bytes.
void Record(TBytes& Out, TRecordKind Kind, const TBytes& Body)
{
    Out.U16(Kind);
    Out.U16(static_cast<std::uint16_t>(Body.Size()));
    TBytes copy = Body;
    Out.Raw(copy.Data());
}

void Bof(TBytes& Out, std::uint16_t Substream)
{
    TBytes b;
    b.U16(0x0600); // BIFF8
    b.U16(Substream);
    b.U16(0x0DBB);
    b.U16(0x07CC);
    b.U32(0);
    b.U32(0x00000006);
    Record(Out, kBof, b);
}

// Leaves the globals open: WorkbookStream still adds the sheet entries and the closing EOF.
void WorkbookGlobals(TBytes& Out)
{
    Bof(Out, 0x0005);
    TBytes codePage;
    codePage.U16(1200); // UTF-16
    Record(Out, kCodePage, codePage);
    TBytes window;
    for (std::uint16_t v : {0, 0, 0x4000, 0x2000, 0x0038, 0, 0, 1, 0x0258})
        window.U16(v);
    Record(Out, kWindow1, window);
    // Five fonts, as the format's readers expect (the fourth is never used).
    for (int i = 0; i < 5; ++i) {
        TBytes font;
        for (std::uint16_t v : {200, 0, 0x7FFF, 400, 0})
            font.U16(v);
        font.Zeros(4);
        // The length of the font name, which has to match the characters written after the flags
        // byte.
        font.U8(5);
        font.U8(0);
        font.Raw("Arial");
        Record(Out, kFont, font);
    }
    // Fifteen style formats, then the one cell format.
    for (int i = 0; i <= static_cast<int>(kCellXf); ++i) {
        TBytes xf;
        xf.U16(0);
        xf.U16(0);
        // Cells refer to formats by position, so the sixteen records have to keep their order:
        // indexes 0 to 14 take the style values and index 15, kCellXf, the cell value.
        xf.U16(i < kCellXf ? 0xFFF5 : 0x0001);
        xf.U8(0x20);
        xf.U8(0);
        xf.U8(0);
        xf.U8(i < kCellXf ? 0xF4 : 0x00);
        xf.Zeros(8);
        xf.U16(0x20C0);
        Record(Out, kXf, xf);
    }
    TBytes style;
    style.U16(0x8000);
    style.U8(0);
    style.U8(0xFF);
    Record(Out, kStyle, style);
}

void Worksheet(TBytes& Out, const TXlsSheet& Sheet, bool First)
{
    Bof(Out, 0x0010);
    const auto& cells = Sheet.GetCells();
    TBytes dimensions;
    if (cells.empty()) {
        dimensions.Zeros(12);
    } else {
        // The cells come ordered by row and then by column, so the first and last give the rows,
        // but the columns need a scan. Cells at (2, 5) and (7, 1) give rows 2 and 8 and columns 1
        // and 6, the upper bounds being one past the last.
        std::uint16_t lastColumn = 0;
        for (const auto& cell : cells)
            lastColumn = std::max(lastColumn, cell.first.second);
        dimensions.U32(cells.begin()->first.first);
        dimensions.U32(static_cast<std::uint32_t>(cells.rbegin()->first.first) + 1);
        std::uint16_t firstColumn = lastColumn;
        for (const auto& cell : cells)
            firstColumn = std::min(firstColumn, cell.first.second);
        dimensions.U16(firstColumn);
        dimensions.U16(static_cast<std::uint16_t>(lastColumn + 1));
    }
    dimensions.U16(0);
    Record(Out, kDimensions, dimensions);
    TBytes window;
    window.U16(First ? 0x06B6 : 0x00B6);
    window.U16(0);
    window.U16(0);
    window.U16(0x40);
    window.Zeros(10);
    Record(Out, kWindow2, window);
    for (const auto& [at, value] : cells) {
        TBytes cell;
        cell.U16(at.first);
        cell.U16(at.second);
        cell.U16(kCellXf);
        if (const double* number = std::get_if<double>(&value)) {
            cell.F64(*number);
            Record(Out, kNumber, cell);
        } else {
            // The text is stored in the cell's own record, so the workbook needs no shared string
            // table. The length counts UTF-16 units and relies on the limit that SetText enforces.
            const std::u16string& text = std::get<std::u16string>(value);
            cell.U16(static_cast<std::uint16_t>(text.size()));
            cell.U8(1); // uncompressed UTF-16
            cell.Utf16(text);
            Record(Out, kLabel, cell);
        }
    }
    Record(Out, kEof, {});
}

std::string WorkbookStream(const std::vector<TXlsSheet>& Sheets)
{
    TBytes out;
    WorkbookGlobals(out);
    std::vector<std::size_t> offsetSlots;
    for (const TXlsSheet& sheet : Sheets) {
        const std::u16string name = Utf8ToUtf16(sheet.GetName());
        if (name.empty() || name.size() > kMaxSheetName)
            throw EWriteError("工作表名称无效:" + sheet.GetName());
        TBytes bound;
        // Has to be taken before the record is written. The 4 passes over the record's type and
        // length: for a record that starts at 600 the offset field is at 604.
        offsetSlots.push_back(out.Size() + 4);
        bound.U32(0);
        bound.U16(0); // a visible worksheet
        bound.U8(static_cast<std::uint8_t>(name.size()));
        bound.U8(1);
        bound.Utf16(name);
        Record(out, kBoundSheet, bound);
    }
    Record(out, kEof, {});
    for (std::size_t i = 0; i < Sheets.size(); ++i) {
        // At this moment the size is the position of the sheet's BOF, so the patch has to come
        // before Worksheet. Offsets count from the start of the stream, not of the file.
        out.PatchU32(offsetSlots[i], static_cast<std::uint32_t>(out.Size()));
        Worksheet(out, Sheets[i], i == 0);
    }
    return std::move(out.Data());
}

// Writes exactly 128 bytes, so that four entries fill a sector. The name may have at most 31
// characters, which leaves room for the closing zero within its 64 bytes.
void DirectoryEntry(TBytes& Out, std::u16string_view Name, std::uint8_t Kind, std::uint32_t Child,
                    std::uint32_t Start, std::uint32_t Size)
{
    TBytes name;
    name.Utf16(Name);
    name.Zeros(64 - name.Size());
    Out.Raw(name.Data());
    // In bytes and with the closing zero: "Workbook" gives 18. An unused entry has 0.
    Out.U16(static_cast<std::uint16_t>(Name.empty() ? 0 : 2 * (Name.size() + 1)));
    Out.U8(Kind);
    Out.U8(1); // black
    Out.U32(kNoStream);
    Out.U32(kNoStream);
    Out.U32(Child);
    Out.Zeros(16 + 4 + 16);
    Out.U32(Start);
    Out.U64(Size);
}

// The compound file holding the one stream "Workbook".
std::string CompoundFile(std::string Stream)
{
    // Zeros after the last EOF bring a small stream up to the cutoff, so it is stored in ordinary
    // sectors and no mini stream or mini table has to be written.
    if (Stream.size() < kMiniStreamCutoff)
        Stream.resize(kMiniStreamCutoff, '\0');
    const std::size_t streamSectors = (Stream.size() + kSector - 1) / kSector;
    const std::size_t slotsPerSector = kSector / 4;
    std::size_t fatSectors = 1;
    // The table also has to cover the directory sector and its own sectors, so its size is found
    // step by step. A stream of 200000 bytes takes 391 sectors: three table sectors hold 384
    // entries for 395 sectors, four hold 512 for 396.
    while (fatSectors * slotsPerSector < streamSectors + 1 + fatSectors)
        ++fatSectors;
    if (fatSectors > kHeaderFatSlots)
        throw EWriteError("工作簿过大，无法保存");
    // The stream starts at sector 0, so its sector count is also the index of the directory; the
    // table sectors follow directly.
    const auto directorySector = static_cast<std::uint32_t>(streamSectors);

    TBytes out;
    out.Raw("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
    out.Zeros(16);
    out.U16(0x003E);
    out.U16(0x0003);
    out.U16(0xFFFE);
    out.U16(9); // 512-byte sectors
    out.U16(6); // 64-byte mini sectors
    out.Zeros(6);
    // The fields have fixed places, which TCompoundFile reads back: table size at 0x2C, directory
    // at 0x30, cutoff at 0x38, the 109 slots from 0x4C. Together they fill the 512-byte header
    // exactly, so none can be added or dropped.
    out.U32(0);
    out.U32(static_cast<std::uint32_t>(fatSectors));
    out.U32(directorySector);
    out.U32(0);
    out.U32(static_cast<std::uint32_t>(kMiniStreamCutoff));
    out.U32(kEndOfChain);
    out.U32(0);
    out.U32(kEndOfChain);
    out.U32(0);
    for (std::size_t i = 0; i < kHeaderFatSlots; ++i)
        out.U32(i < fatSectors ? static_cast<std::uint32_t>(directorySector + 1 + i) : kFreeSector);

    out.Raw(Stream);
    out.Zeros(streamSectors * kSector - Stream.size());

    TBytes directory;
    // The root's child is entry 1, the stream below, so the order of these two entries matters.
    DirectoryEntry(directory, u"Root Entry", 5, 1, kEndOfChain, 0);
    DirectoryEntry(directory, u"Workbook", 2, kNoStream, 0, static_cast<std::uint32_t>(Stream.size()));
    // Two unused entries fill up the directory sector, which the table sectors have to follow
    // without a gap.
    for (int i = 0; i < 2; ++i)
        DirectoryEntry(directory, {}, 0, kNoStream, kFreeSector, 0);
    out.Raw(directory.Data());

    // For the smallest stream, 8 sectors, entries 0 to 6 name their successors, 7 ends the stream,
    // 8 ends the directory, 9 marks the table itself and 10 to 127 are free.
    for (std::size_t s = 0; s < fatSectors * slotsPerSector; ++s) {
        if (s + 1 < streamSectors)
            out.U32(static_cast<std::uint32_t>(s + 1));
        else if (s + 1 == streamSectors || s == directorySector)
            out.U32(kEndOfChain);
        else if (s > directorySector && s <= directorySector + fatSectors)
            out.U32(kFatSector);
        else
            out.U32(kFreeSector);
    }
    return std::move(out.Data());
}

std::pair<std::uint16_t, std::uint16_t> CellAt(std::size_t Row, std::size_t Column)
{
    if (Row >= TXlsSheet::kMaxRows || Column >= TXlsSheet::kMaxColumns)
        throw EWriteError("单元格超出工作表范围");
    return {static_cast<std::uint16_t>(Row), static_cast<std::uint16_t>(Column)};
}

} // namespace

// A second value for the same cell replaces the first, also when one is a number and the other a
// text.
void TXlsSheet::SetNumber(std::size_t Row, std::size_t Column, double Value)
{
    FCells[CellAt(Row, Column)] = Value;
}

void TXlsSheet::SetText(std::size_t Row, std::size_t Column, std::string_view Text)
{
    std::u16string text = Utf8ToUtf16(Text);
    // Measured after the conversion, because the limit applies to UTF-16 units.
    if (text.size() > kMaxTextLength)
        throw EWriteError("单元格文字过长");
    FCells[CellAt(Row, Column)] = std::move(text);
}

std::string XlsWorkbookBytes(const std::vector<TXlsSheet>& Sheets)
{
    return CompoundFile(WorkbookStream(Sheets));
}

// The bytes are complete before ReplaceFileContent is called, so an EWriteError from building them
// leaves an existing file as it was.
void WriteXlsWorkbook(const std::vector<TXlsSheet>& Sheets, const std::filesystem::path& File)
{
    // A copy to look at: losing it in a crash costs nothing.
    ReplaceFileContent(File, XlsWorkbookBytes(Sheets), TFileJoin::Deferred);
}

} // namespace kvld
