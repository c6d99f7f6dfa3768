/*
 * Turns the bytes of an .xls workbook into the cells of one sheet, in two layers. TCompoundFile
 * checks the container, loads its allocation table and directory, and joins the sectors of the
 * "Workbook" stream into one string. ReadXlsSheet then walks that string with TRecords twice:
 * through the globals, for the sheet offsets and the shared strings, and from the chosen sheet's
 * offset, where ReadCell hands values to TSheetCells. Records and string segments are views into
 * the joined string, so it has to outlive them. Failed checks end in Refuse, which throws.
 */
#include "BusiModel/Commands/PillarConversion/kvldXlsReader.h"

#include "BusiModel/Commands/PillarConversion/kvldXlsFormat.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldUtf16.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>

namespace kvld {

namespace {

[[noreturn]] void Refuse() { throw EReadError("匹配数据库打开失败！"); }

// The wider reads below are built on this one, so a value that runs past the end is refused at its
// first missing byte.
std::uint8_t U8(std::string_view Bytes, std::size_t At)
{
    if (At >= Bytes.size())
        Refuse();
    return static_cast<std::uint8_t>(Bytes[At]);
}

// Low byte first: the bytes 09 08 give 0x0809, whatever the byte order of the machine.
std::uint16_t U16(std::string_view Bytes, std::size_t At)
{
    return static_cast<std::uint16_t>(U8(Bytes, At) | U8(Bytes, At + 1) << 8);
}

std::uint32_t U32(std::string_view Bytes, std::size_t At)
{
    return static_cast<std::uint32_t>(U16(Bytes, At)) | static_cast<std::uint32_t>(U16(Bytes, At + 2)) << 16;
}

double F64(std::string_view Bytes, std::size_t At)
{
    const std::uint64_t bits = static_cast<std::uint64_t>(U32(Bytes, At)) | static_cast<std::uint64_t>(U32(Bytes, At + 4)) << 32;
    return std::bit_cast<double>(bits);
}

// ---- the compound file -------------------------------------------------------

using namespace xls;

constexpr std::size_t kHeaderSize = 512;

// Keeps only a view of the bytes, so the caller's buffer has to live as long as the object; Stream
// returns a string of its own.
class TCompoundFile {
public:
    explicit TCompoundFile(std::string_view Bytes);
    // The stream of that name (ASCII, any case) below the root; raises when
    // there is none.
    std::string Stream(std::string_view Name) const;

private:
    std::string_view SectorAt(std::uint32_t Id) const;
    // The sectors of a chain, cut to Size when it is known; a chain that
    // loops, leaves the table or ends short is refused.
    std::string Chain(std::uint32_t First, std::optional<std::uint64_t> Size) const;
    static std::vector<std::uint32_t> Ids(std::string_view Bytes);
    std::string EntryName(std::size_t Entry) const;

    std::string_view FBytes;
    // Base-2 logarithm of the sector size: 9 for 512 bytes, 12 for 4096.
    unsigned FSectorShift = 9;
    std::size_t FSectorCount = 0; // sectors the file really holds
    std::uint32_t FMiniCutoff = 4096;
    std::uint32_t FFirstMiniFat = kEndOfChain;
    std::vector<std::uint32_t> FFat;
    std::string FDirectory;
};

// The order matters: SectorAt needs the shift and the sector count, and Chain needs the filled
// table, so the directory can be read only at the end.
TCompoundFile::TCompoundFile(std::string_view Bytes) : FBytes(Bytes)
{
    static constexpr unsigned char kSignature[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    if (Bytes.size() < kHeaderSize || !std::equal(std::begin(kSignature), std::end(kSignature), Bytes.begin(),
                                                  [](unsigned char A, char B) { return A == static_cast<unsigned char>(B); }))
        Refuse();
    FSectorShift = U16(Bytes, 0x1E);
    if ((FSectorShift != 9 && FSectorShift != 12) || U16(Bytes, 0x20) != 6)
        Refuse();
    const std::size_t sectorSize = std::size_t{1} << FSectorShift;
    // A last sector that is cut short still counts: with 512-byte sectors 5120 bytes give 9 and
    // 5121 give 10. The size is at least 512 here, so the subtraction can't wrap.
    FSectorCount = (Bytes.size() - 1) / sectorSize; // the header takes the first
    FMiniCutoff = U32(Bytes, 0x38);
    FFirstMiniFat = U32(Bytes, 0x3C);

    // The sectors of the allocation table: 109 in the header, the rest in a
    // chain of their own, whose last id names the next.
    const std::uint32_t fatCount = U32(Bytes, 0x2C);
    // Keeps a damaged count from growing the list beyond what the file could hold.
    if (fatCount > FSectorCount)
        Refuse();
    std::vector<std::uint32_t> fatSectors;
    for (std::size_t i = 0; i < kHeaderFatSlots && fatSectors.size() < fatCount; ++i)
        fatSectors.push_back(U32(Bytes, 0x4C + 4 * i));
    std::uint32_t next = U32(Bytes, 0x44);
    for (std::size_t hops = 0; fatSectors.size() < fatCount; ++hops) {
        // The hop limit ends a chain that leads back into itself; an end mark before fatCount ids
        // are found means that the table is incomplete.
        if (next == kEndOfChain || next == kFreeSector || hops > FSectorCount)
            Refuse();
        const std::vector<std::uint32_t> ids = Ids(SectorAt(next));
        if (ids.empty())
            Refuse();
        for (std::size_t i = 0; i + 1 < ids.size() && fatSectors.size() < fatCount; ++i)
            fatSectors.push_back(ids[i]);
        next = ids.back();
    }
    // Joined in list order, the tables form one array in which entry n holds the sector that
    // follows sector n.
    for (std::uint32_t id : fatSectors) {
        const std::vector<std::uint32_t> ids = Ids(SectorAt(id));
        FFat.insert(FFat.end(), ids.begin(), ids.end());
    }
    // The header gives no byte size for the directory that is used here, so its chain is followed
    // to the end mark. The first entry has to be the root, type 5, because Stream takes the mini
    // stream from it.
    FDirectory = Chain(U32(Bytes, 0x30), std::nullopt);
    if (FDirectory.size() < kDirectoryEntrySize || U8(FDirectory, 0x42) != 5)
        Refuse();
}

// Sector 0 starts after the header, hence Id + 1. An Id below FSectorCount starts inside the
// bytes, so substr can't throw; only the file's last sector may come back shorter than the rest.
std::string_view TCompoundFile::SectorAt(std::uint32_t Id) const
{
    if (Id >= FSectorCount)
        Refuse();
    const std::size_t size = std::size_t{1} << FSectorShift;
    return FBytes.substr((static_cast<std::size_t>(Id) + 1) * size, size);
}

std::vector<std::uint32_t> TCompoundFile::Ids(std::string_view Bytes)
{
    std::vector<std::uint32_t> ids(Bytes.size() / 4);
    for (std::size_t i = 0; i < ids.size(); ++i)
        ids[i] = U32(Bytes, 4 * i);
    return ids;
}

std::string TCompoundFile::Chain(std::uint32_t First, std::optional<std::uint64_t> Size) const
{
    if (Size && *Size > FBytes.size())
        Refuse();
    std::string out;
    std::uint32_t id = First;
    // With a known size the walk stops as soon as enough is read: 5000 bytes take ten 512-byte
    // sectors, 5120 bytes, which are then cut to 5000. Without one only the end mark stops it, and
    // the hop limit breaks a loop.
    for (std::size_t hops = 0; id != kEndOfChain && (!Size || out.size() < *Size); ++hops) {
        if (hops > FSectorCount || id >= FFat.size())
            Refuse();
        out += SectorAt(id);
        id = FFat[id];
    }
    if (Size) {
        if (out.size() < *Size)
            Refuse();
        out.resize(static_cast<std::size_t>(*Size));
    }
    return out;
}

// Gives the name in capitals, as Stream compares it. The stored length is in bytes and is capped
// at the 64 bytes of the name field, so a wrong one can't reach into the fields behind it.
std::string TCompoundFile::EntryName(std::size_t Entry) const
{
    const std::size_t at = Entry * kDirectoryEntrySize;
    const std::size_t length = std::min<std::size_t>(U16(FDirectory, at + 0x40), 64);
    std::string name;
    for (std::size_t i = 0; i + 2 <= length; i += 2) {
        const std::uint16_t c = U16(FDirectory, at + i);
        if (c == 0)
            break;
        name += c < 0x80 ? static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c) : '?';
    }
    return name;
}

std::string TCompoundFile::Stream(std::string_view Name) const
{
    std::string wanted(Name);
    std::transform(wanted.begin(), wanted.end(), wanted.begin(),
                   [](char C) { return C >= 'a' && C <= 'z' ? static_cast<char>(C - 'a' + 'A') : C; });
    // Goes through the entries in storage order, not along the directory's tree links, and takes
    // the first match. Entry 0 is the root and is passed over.
    for (std::size_t entry = 1; (entry + 1) * kDirectoryEntrySize <= FDirectory.size(); ++entry) {
        const std::size_t at = entry * kDirectoryEntrySize;
        if (U8(FDirectory, at + 0x42) != 2 || EntryName(entry) != wanted)
            continue;
        const std::uint32_t start = U32(FDirectory, at + 0x74);
        const std::uint64_t size = U32(FDirectory, at + 0x78);
        // The upper half of the size is looked at only with 4096-byte sectors; with 512-byte ones
        // it is ignored.
        if (FSectorShift == 12 && U32(FDirectory, at + 0x7C) != 0)
            Refuse();
        if (size >= FMiniCutoff)
            return Chain(start, size);
        // Small streams live in 64-byte sectors of the root's stream.
        const std::string mini = Chain(U32(FDirectory, 0x74), U32(FDirectory, 0x78));
        // The mini table works like the main one but counts 64-byte pieces of the root's stream: a
        // 100-byte stream takes two of them, 128 bytes, and is cut to 100 below.
        const std::vector<std::uint32_t> miniFat = Ids(Chain(FFirstMiniFat, std::nullopt));
        std::string out;
        std::uint32_t id = start;
        for (std::size_t hops = 0; out.size() < size; ++hops) {
            // An end mark met too early is refused here too, since its value is beyond the table's
            // size.
            if (hops > miniFat.size() || id >= miniFat.size() || (static_cast<std::size_t>(id) + 1) * kMiniSector > mini.size())
                Refuse();
            out.append(mini, static_cast<std::size_t>(id) * kMiniSector, kMiniSector);
            id = miniFat[id];
        }
        out.resize(static_cast<std::size_t>(size));
        return out;
    }
    Refuse();
}

// ---- the workbook's records --------------------------------------------------

struct TRecord {
    std::uint16_t FType = 0;
    std::string_view FData;
};

// The records from At on, one at a time; a record that runs past the stream
// is refused.
class TRecords {
public:
    TRecords(std::string_view Stream, std::size_t At) : FStream(Stream), FAt(At) {}
    bool AtEnd() const { return FAt >= FStream.size(); }
    // A record is a two-byte type, a two-byte length and the data. At the end of the stream the
    // type can't be read and is refused, so the loops that wait for an EOF record can't run on for
    // ever.
    TRecord Next()
    {
        const std::uint16_t type = U16(FStream, FAt);
        const std::size_t length = U16(FStream, FAt + 2);
        if (FAt + 4 + length > FStream.size())
            Refuse();
        TRecord record{type, FStream.substr(FAt + 4, length)};
        FAt += 4 + length;
        return record;
    }
    // Gives 0 at the end instead of refusing, so that the search for CONTINUE records simply stops
    // there.
    std::uint16_t PeekType() const { return AtEnd() ? 0 : U16(FStream, FAt); }

private:
    std::string_view FStream;
    std::size_t FAt;
};

// Narrow characters are the low bytes of UTF-16 units whose high byte is zero, so 0xE9 becomes
// U+00E9; no code page is involved.
std::string TextOfChars(std::string_view Chars, bool Wide)
{
    std::u16string text;
    if (Wide) {
        for (std::size_t i = 0; i + 1 < Chars.size(); i += 2)
            text += static_cast<char16_t>(U16(Chars, i));
    } else {
        for (char c : Chars)
            text += static_cast<char16_t>(static_cast<unsigned char>(c));
    }
    return Utf16ToUtf8(text);
}

// The shared strings, which run on over CONTINUE records: a string's
// characters may break at a record's end, where the next record starts with
// a new flags byte for the rest.
class TSharedStrings {
public:
    explicit TSharedStrings(std::vector<std::string_view> Segments) : FSegments(std::move(Segments)) {}

    // Passes over the total count and reads the count of distinct strings. That count is only an
    // upper bound: when the data ends sooner the list is shorter, and ReadCell refuses an index
    // beyond it.
    std::vector<std::string> ReadAll()
    {
        std::vector<std::string> strings;
        Skip(4);
        const std::uint32_t unique = ReadU32();
        while (strings.size() < unique && !AtEnd())
            strings.push_back(ReadString());
        return strings;
    }

private:
    // Also moves on to the next segment that has bytes left, so numbers and skipped blocks may
    // straddle records. ReadString can't use it between characters, because there a flags byte has
    // to be read after the move.
    bool AtEnd()
    {
        while (FSegment < FSegments.size() && FAt >= FSegments[FSegment].size()) {
            ++FSegment;
            FAt = 0;
        }
        return FSegment >= FSegments.size();
    }
    std::uint8_t ReadU8()
    {
        if (AtEnd())
            Refuse();
        return static_cast<std::uint8_t>(FSegments[FSegment][FAt++]);
    }
    std::uint16_t ReadU16() { return static_cast<std::uint16_t>(ReadU8() | ReadU8() << 8); }
    std::uint32_t ReadU32() { return ReadU16() | static_cast<std::uint32_t>(ReadU16()) << 16; }
    void Skip(std::uint64_t Count)
    {
        while (Count > 0) {
            if (AtEnd())
                Refuse();
            const std::size_t step = static_cast<std::size_t>(std::min<std::uint64_t>(Count, FSegments[FSegment].size() - FAt));
            FAt += step;
            Count -= step;
        }
    }
    std::string ReadString()
    {
        std::size_t count = ReadU16();
        const std::uint8_t flags = ReadU8();
        bool wide = flags & 0x01;
        // The optional counts stand before the characters, in this order, while the blocks they
        // measure come after them and are skipped at the end.
        const std::uint16_t runs = flags & 0x08 ? ReadU16() : 0;
        const std::uint32_t extension = flags & 0x04 ? ReadU32() : 0;
        std::string text;
        while (count > 0) {
            // The new segment may change the width. With 10 characters to read and 14 bytes left
            // of wide text, 7 are taken here; the next record's flags byte then tells whether the
            // other 3 take one or two bytes each.
            if (FAt >= FSegments[FSegment].size()) {
                if (++FSegment >= FSegments.size())
                    Refuse();
                FAt = 0;
                wide = ReadU8() & 0x01;
            }
            const std::string_view segment = FSegments[FSegment];
            const std::size_t width = wide ? 2 : 1;
            const std::size_t take = std::min(count, (segment.size() - FAt) / width);
            // Less than one whole character is left in the segment; without this the loop would
            // make no progress.
            if (take == 0)
                Refuse();
            text += TextOfChars(segment.substr(FAt, take * width), wide);
            FAt += take * width;
            count -= take;
        }
        Skip(std::uint64_t{4} * runs + extension);
        return text;
    }

    std::vector<std::string_view> FSegments;
    std::size_t FSegment = 0;
    std::size_t FAt = 0;
};

// Bit 0 asks for division by 100, and bit 1 tells a 30-bit integer from the upper 30 bits of a
// double. For example, 0xC0E7 has both bits set: shifted right by two it is 12345, which gives
// "123.45".
std::string RkText(std::uint32_t Rk)
{
    const bool hundredths = Rk & 0x01;
    if (Rk & 0x02) {
        // The cast to a signed type comes before the shift so that the sign is kept: 0xFFFFFFFE
        // gives -1.
        const std::int32_t value = static_cast<std::int32_t>(Rk) >> 2;
        return hundredths ? XlsNumberText(value / 100.0) : std::to_string(value);
    }
    const double value = std::bit_cast<double>(static_cast<std::uint64_t>(Rk & 0xFFFFFFFCu) << 32);
    return XlsNumberText(hundredths ? value / 100 : value);
}

class TSheetCells {
public:
    void Set(std::size_t Row, std::size_t Column, std::string Text)
    {
        // The limits are checked before the resizes, so a wrong index can't make the table grow
        // past them.
        if (Row >= kMaxRows || Column >= kMaxColumns)
            Refuse();
        if (FCells.FRows.size() <= Row)
            FCells.FRows.resize(Row + 1);
        std::vector<std::string>& row = FCells.FRows[Row];
        if (row.size() <= Column)
            row.resize(Column + 1);
        row[Column] = std::move(Text);
    }
    // Both numbers are one past the last used index. The columns are checked but not kept, since a
    // row's length comes from its cells.
    void SetDimensions(std::size_t Rows, std::size_t Columns)
    {
        if (Rows > kMaxRows || Columns > kMaxColumns)
            Refuse();
        FRows = Rows;
    }
    TXlsSheetCells Take()
    {
        // Only adds empty rows: with 10 rows declared and the last cell in the sixth, 10 come out.
        // Cells beyond the declared rows are kept.
        if (FCells.FRows.size() < FRows)
            FCells.FRows.resize(FRows);
        return std::move(FCells);
    }

private:
    TXlsSheetCells FCells;
    std::size_t FRows = 0;
};

// The cell records handled here start with row, column and format, two bytes each, so a single
// value begins at byte 6. Other kinds are ignored.
void ReadCell(const TRecord& Record, const std::vector<std::string>& Strings, TSheetCells& Cells)
{
    const std::string_view d = Record.FData;
    switch (Record.FType) {
    case kNumber:
        Cells.Set(U16(d, 0), U16(d, 2), XlsNumberText(F64(d, 6)));
        break;
    case kRk:
        Cells.Set(U16(d, 0), U16(d, 2), RkText(U32(d, 6)));
        break;
    // One row, its first column, then six-byte pairs of format and number, and the last column at
    // the end. Columns 2 to 4 make 6 + 18 = 24 bytes, and the check compares 4 + 1 with 2 + 3.
    case kMulRk: {
        const std::size_t first = U16(d, 2);
        if (d.size() < 6 || (d.size() - 6) % 6 != 0 || U16(d, d.size() - 2) + std::size_t{1} != first + (d.size() - 6) / 6)
            Refuse();
        for (std::size_t i = 0; i < (d.size() - 6) / 6; ++i)
            Cells.Set(U16(d, 0), first + i, RkText(U32(d, 4 + 6 * i + 2)));
        break;
    }
    case kLabelSst: {
        const std::uint32_t index = U32(d, 6);
        if (index >= Strings.size())
            Refuse();
        Cells.Set(U16(d, 0), U16(d, 2), Strings[index]);
        break;
    }
    case kLabel: {
        const std::size_t count = U16(d, 6);
        const bool wide = U8(d, 8) & 0x01;
        const std::size_t bytes = count * (wide ? 2 : 1);
        // Checked here because substr would silently shorten a text that runs past the record.
        if (9 + bytes > d.size())
            Refuse();
        Cells.Set(U16(d, 0), U16(d, 2), TextOfChars(d.substr(9, bytes), wide));
        break;
    }
    // The last two bytes of the eight-byte result are 0xFFFF when it is not a number; no value is
    // then set for the cell.
    case kFormula:
        // Only a number result is held in the record itself.
        if (U16(d, 12) != 0xFFFF)
            Cells.Set(U16(d, 0), U16(d, 2), XlsNumberText(F64(d, 6)));
        break;
    default:
        break;
    }
}

} // namespace

std::string XlsNumberText(double Value)
{
    char buffer[32];
    // Independent of the locale, and 32 characters are enough for the shortest form of any double.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, Value);
    return std::string(buffer, written.ptr);
}

TXlsSheetCells ReadXlsSheet(std::string_view Bytes, std::size_t Sheet)
{
    const std::string stream = TCompoundFile(Bytes).Stream("Workbook");
    TRecords globals(stream, 0);
    const TRecord bof = globals.Next();
    if (bof.FType != kBof || U16(bof.FData, 0) != kBiff8 || U16(bof.FData, 2) != kGlobalsSubstream)
        Refuse();
    std::vector<std::uint32_t> sheets;
    std::vector<std::string_view> shared;
    for (;;) {
        const TRecord record = globals.Next();
        if (record.FType == kEof)
            break;
        if (record.FType == kBoundSheet) {
            sheets.push_back(U32(record.FData, 0));
        } else if (record.FType == kSst) {
            shared = {record.FData};
            // Peeks before reading, so that the first record after the CONTINUE ones is left to
            // the outer loop, which may need it as the EOF.
            while (globals.PeekType() == kContinue)
                shared.push_back(globals.Next().FData);
        }
    }
    // Every sheet entry of the globals counts towards the index, also one that is no worksheet;
    // choosing such a one is refused at its BOF below.
    if (Sheet >= sheets.size())
        Refuse();
    const std::vector<std::string> strings = shared.empty() ? std::vector<std::string>{} : TSharedStrings(shared).ReadAll();

    TRecords records(stream, sheets[Sheet]);
    const TRecord sheetBof = records.Next();
    if (sheetBof.FType != kBof || U16(sheetBof.FData, 0) != kBiff8 || U16(sheetBof.FData, 2) != kWorksheetSubstream)
        Refuse();
    TSheetCells cells;
    for (;;) {
        const TRecord record = records.Next();
        if (record.FType == kEof)
            break;
        if (record.FType == kDimensions)
            cells.SetDimensions(U32(record.FData, 4), U16(record.FData, 10));
        else
            ReadCell(record, strings, cells);
    }
    return cells.Take();
}

TXlsSheetCells ReadXlsSheetFile(const std::filesystem::path& File, std::size_t Sheet)
{
    // Binary mode, since text mode on Windows would change line-end bytes and shift the offsets.
    std::ifstream in(File, std::ios::binary);
    if (!in)
        Refuse();
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return ReadXlsSheet(bytes, Sheet);
}

} // namespace kvld
