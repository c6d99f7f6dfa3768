/*
 * Turns a prepared report into the bytes of a report file and back. WriteReportFile calls
 * EncodeReportFile, which checks the ranges, has EncodePages lay out the pages with a TWriter,
 * compresses them and puts the header in front. ReadReportFile goes the other way through
 * DecodeReportFile and DecodePages, where a TReader checks each read against the bytes left.
 * EncodePages and DecodePages must agree field for field, and both directions use the same limits,
 * so a change to one side needs the same change on the other.
 */
#include "Platform/Graphics/kvldReportFile.h"

#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldSafeFile.h"
#include "Platform/Core/kvldStream.h"
#include "Platform/Graphics/kvldBitmap32.h"

#include <zlib.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace kvld {

namespace {

constexpr std::string_view kMark = "KVRX";
// Page data beyond this is no report the preview made; refusing it keeps a
// damaged size from asking for gigabytes.
constexpr std::uint32_t kMaxPageData = 256U << 20;
constexpr std::uint64_t kMaxInflation = 1032;
// The least bytes a page and an item take, to bound the counts a file announces.
constexpr std::size_t kPageSize = 8 + 8 + 4;
// In file order: kind, four bounds, text length, font size, flags, alignment and picture mark, 48
// bytes with an empty text and no picture. The sum must not exceed what EncodePages writes for the
// smallest item, or Count would refuse good files.
constexpr std::size_t kItemSize = 1 + 4 * 8 + 4 + 8 + 1 + 1 + 1;

enum : std::uint8_t { kBold = 1, kFrame = 2 };

// Lengths (millimetres) and font sizes (points) beyond these are no report a
// template lays out; within them the page routine, the preview's page sizes
// and the printer's units stay far from overflowing.
constexpr double kMaxLength = 100000;
constexpr double kMaxFontSize = 1000;

// Bounds the magnitude only: -5 and Limit itself pass, NaN and infinities do not.
bool Within(double Value, double Limit) { return std::isfinite(Value) && std::fabs(Value) <= Limit; }

bool Writable(const TReportPrimitive& Item)
{
    const TReportBounds& b = Item.FBounds;
    return Within(b.FLeft, kMaxLength) && Within(b.FTop, kMaxLength) && Within(b.FWidth, kMaxLength) &&
           Within(b.FHeight, kMaxLength) && Within(Item.FFontSize, kMaxFontSize);
}

bool Writable(const TReportPage& Page)
{
    return Within(Page.FWidth, kMaxLength) && Within(Page.FHeight, kMaxLength) &&
           std::all_of(Page.FItems.begin(), Page.FItems.end(), [](const TReportPrimitive& Item) { return Writable(Item); });
}

// Collects values in one growing buffer, lowest byte first whatever the machine's own order:
// U16(0x0102) appends 02 01.
class TWriter {
public:
    void U8(std::uint8_t Value) { FBytes.push_back(static_cast<char>(Value)); }
    void U16(std::uint16_t Value) { Unsigned(Value, 2); }
    void U32(std::uint32_t Value) { Unsigned(Value, 4); }
    // Stored as its bit pattern, so the reader gets back exactly the same double.
    void F64(double Value) { Unsigned(std::bit_cast<std::uint64_t>(Value), 8); }
    void Text(std::string_view Value)
    {
        // A text of 4 GiB or more would have its length cut here, but its bytes also push the page
        // data past kMaxPageData, so EncodeReportFile refuses the report.
        U32(static_cast<std::uint32_t>(Value.size()));
        FBytes.append(Value);
    }
    void Raw(std::string_view Bytes) { FBytes.append(Bytes); }
    std::string& Bytes() { return FBytes; }

private:
    void Unsigned(std::uint64_t Value, int Count)
    {
        for (int i = 0; i < Count; ++i)
            FBytes.push_back(static_cast<char>((Value >> (8 * i)) & 0xFF));
    }
    std::string FBytes;
};

[[noreturn]] void Damaged() { throw EReadError(std::string(kReportFileDamagedText)); }

// A cursor over bytes it does not own, which must outlive it. Take alone moves FAt and keeps it
// within the size, so Left cannot wrap below zero.
class TReader {
public:
    explicit TReader(std::string_view Bytes) : FBytes(Bytes) {}
    std::size_t Left() const { return FBytes.size() - FAt; }
    std::uint8_t U8() { return static_cast<std::uint8_t>(Unsigned(1)); }
    std::uint16_t U16() { return static_cast<std::uint16_t>(Unsigned(2)); }
    std::uint32_t U32() { return static_cast<std::uint32_t>(Unsigned(4)); }
    double F64() { return std::bit_cast<double>(Unsigned(8)); }
    // A value the writer would have refused is a damaged file.
    double F64Within(double Limit)
    {
        const double value = F64();
        if (!Within(value, Limit))
            Damaged();
        return value;
    }
    std::string Text()
    {
        const std::uint32_t size = U32();
        return std::string(Take(size));
    }
    std::string_view Take(std::size_t Count)
    {
        // Compared with the rest rather than adding Count to FAt, as that sum could overflow.
        if (Count > Left())
            Damaged();
        const std::string_view part = FBytes.substr(FAt, Count);
        FAt += Count;
        return part;
    }
    // A count of entries of at least Size bytes each that the rest can hold.
    std::uint32_t Count(std::size_t Size)
    {
        const std::uint32_t count = U32();
        // Dividing avoids an overflowing product: with 100 bytes left and 48 per item, a count of
        // 2 passes and 3 is refused.
        if (count > Left() / Size)
            Damaged();
        return count;
    }

private:
    std::uint64_t Unsigned(int Count)
    {
        const std::string_view bytes = Take(static_cast<std::size_t>(Count));
        std::uint64_t value = 0;
        // Starts at the highest byte, so 02 01 gives 0x0102; the unsigned char cast keeps bytes
        // from 0x80 up from being sign-extended.
        for (int i = Count - 1; i >= 0; --i)
            value = (value << 8) | static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
        return value;
    }
    std::string_view FBytes;
    std::size_t FAt = 0;
};

void WritePicture(TWriter& Out, const TBitmap32* Picture)
{
    // The mark keeps a null picture (one byte) apart from an empty one (nine bytes with its two
    // zero sides).
    Out.U8(Picture ? 1 : 0);
    if (!Picture)
        return;
    Out.U32(static_cast<std::uint32_t>(Picture->Width()));
    Out.U32(static_cast<std::uint32_t>(Picture->Height()));
    for (int y = 0; y < Picture->Height(); ++y)
        for (int x = 0; x < Picture->Width(); ++x)
            Out.U32(Picture->PixelS(x, y));
}

std::shared_ptr<const TBitmap32> ReadPicture(TReader& In)
{
    const std::uint8_t present = In.U8();
    if (present > 1)
        Damaged();
    if (!present)
        return nullptr;
    const std::uint32_t width = In.U32();
    const std::uint32_t height = In.U32();
    // Both sides must fit an int for the casts below, and their 64-bit product then cannot wrap. A
    // 2 x 3 picture needs 24 bytes left, checked before the bitmap is allocated.
    constexpr auto kMaxSide = static_cast<std::uint32_t>(std::numeric_limits<int>::max());
    // An empty picture is written 0 x 0: one side alone 0 would only make the
    // rows below loop over nothing, up to 2^31 times.
    if (width > kMaxSide || height > kMaxSide || (width == 0) != (height == 0) ||
        static_cast<std::uint64_t>(width) * height > In.Left() / sizeof(TColor32))
        Damaged();
    auto picture = std::make_shared<TBitmap32>(static_cast<int>(width), static_cast<int>(height));
    for (int y = 0; y < static_cast<int>(height); ++y)
        for (int x = 0; x < static_cast<int>(width); ++x)
            picture->SetPixelS(x, y, In.U32());
    return picture;
}

std::string EncodePages(const TPreparedReport& Report)
{
    TWriter out;
    out.U32(static_cast<std::uint32_t>(Report.FPages.size()));
    for (const TReportPage& page : Report.FPages) {
        out.F64(page.FWidth);
        out.F64(page.FHeight);
        out.U32(static_cast<std::uint32_t>(page.FItems.size()));
        for (const TReportPrimitive& item : page.FItems) {
            out.U8(static_cast<std::uint8_t>(item.FKind));
            for (double value : {item.FBounds.FLeft, item.FBounds.FTop, item.FBounds.FWidth, item.FBounds.FHeight})
                out.F64(value);
            out.Text(item.FText);
            out.F64(item.FFontSize);
            out.U8(static_cast<std::uint8_t>((item.FBold ? kBold : 0) | (item.FFrame ? kFrame : 0)));
            out.U8(static_cast<std::uint8_t>(item.FAlign));
            WritePicture(out, item.FPicture.get());
        }
    }
    // Bytes returns a reference, so without the move the whole buffer would be copied.
    return std::move(out.Bytes());
}

TPreparedReport DecodePages(std::string_view Bytes)
{
    TReader in(Bytes);
    // Entries are made as they are read, so memory follows the bytes present.
    TPreparedReport report;
    for (std::uint32_t pages = in.Count(kPageSize); pages > 0; --pages) {
        // The reference stays valid for the whole pass, because FPages grows again only at the
        // next page.
        TReportPage& page = report.FPages.emplace_back();
        page.FWidth = in.F64Within(kMaxLength);
        page.FHeight = in.F64Within(kMaxLength);
        for (std::uint32_t items = in.Count(kItemSize); items > 0; --items) {
            TReportPrimitive& item = page.FItems.emplace_back();
            const std::uint8_t kind = in.U8();
            // Checked before the cast. Picture here and Right below are the last values of their
            // enums; one added after them must take their place in these checks, or the reader
            // refuses what the writer stores.
            if (kind > static_cast<std::uint8_t>(TReportPrimitive::TKind::Picture))
                Damaged();
            item.FKind = static_cast<TReportPrimitive::TKind>(kind);
            item.FBounds.FLeft = in.F64Within(kMaxLength);
            item.FBounds.FTop = in.F64Within(kMaxLength);
            item.FBounds.FWidth = in.F64Within(kMaxLength);
            item.FBounds.FHeight = in.F64Within(kMaxLength);
            item.FText = in.Text();
            item.FFontSize = in.F64Within(kMaxFontSize);
            const std::uint8_t flags = in.U8();
            // Flags 0 to 3 are known; any higher bit is refused rather than dropped.
            if (flags & ~(kBold | kFrame))
                Damaged();
            item.FBold = flags & kBold;
            item.FFrame = flags & kFrame;
            const std::uint8_t align = in.U8();
            if (align > static_cast<std::uint8_t>(TTextAlign::Right))
                Damaged();
            item.FAlign = static_cast<TTextAlign>(align);
            item.FPicture = ReadPicture(in);
        }
    }
    // Bytes left over mean that the counts do not describe the data.
    if (in.Left() != 0)
        Damaged();
    return report;
}

} // namespace

bool FitsReportFile(const TPreparedReport& Report)
{
    return std::all_of(Report.FPages.begin(), Report.FPages.end(), [](const TReportPage& Page) { return Writable(Page); });
}

std::string EncodeReportFile(const TPreparedReport& Report)
{
    // The reader refuses values out of range, so without this check a report could be saved that
    // cannot be opened again.
    if (!FitsReportFile(Report))
        throw EWriteError(std::string(kReportFileRangeText));
    const std::string pages = EncodePages(Report);
    if (pages.size() > kMaxPageData)
        throw EWriteError("报表太大，无法保存为报表文件！");
    // The worst-case packed size, so compress2 cannot run out of room; it then sets packedSize to
    // the length used, and the resize cuts off the rest.
    uLongf packedSize = compressBound(static_cast<uLong>(pages.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(pages.data()),
                  static_cast<uLong>(pages.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
        throw EOutOfMemory();
    packed.resize(packedSize);
    TWriter out;
    // The header takes 14 bytes: mark 4, version 2 and two sizes of 4 each. ReadReportFile counts
    // the last three as its 10.
    out.Raw(kMark);
    out.U16(kReportFileVersion);
    out.U32(static_cast<std::uint32_t>(pages.size()));
    out.U32(static_cast<std::uint32_t>(packed.size()));
    out.Raw(packed);
    return std::move(out.Bytes());
}

TPreparedReport DecodeReportFile(std::string_view Bytes)
{
    TReader in(Bytes);
    if (in.Take(kMark.size()) != kMark)
        Damaged();
    // Tested before the sizes are read, so a file of another version gets its own message instead
    // of being called damaged.
    if (in.U16() != kReportFileVersion)
        throw EReadError(std::string(kReportFileVersionText));
    const std::uint32_t size = in.U32();
    // Must equal all that follows the header, so cut and padded files both fail. With 10 packed
    // bytes, size may be at most 10 * 1032 + 1032 = 11352.
    const std::uint32_t packedSize = in.U32();
    // Deflate packs at most 1,032 bytes into one: a size beyond that is
    // refused before its buffer is made, so memory follows the bytes present.
    if (size > kMaxPageData || packedSize != in.Left() ||
        size > static_cast<std::uint64_t>(packedSize) * kMaxInflation + kMaxInflation)
        Damaged();
    const std::string_view packed = in.Take(packedSize);
    std::string pages(size, '\0');
    // Goes in as the buffer's capacity and comes back as the bytes produced; data shorter than
    // announced still returns Z_OK, hence the comparison below.
    uLongf unpacked = size;
    if (uncompress(reinterpret_cast<Bytef*>(pages.data()), &unpacked, reinterpret_cast<const Bytef*>(packed.data()),
                   static_cast<uLong>(packed.size())) != Z_OK ||
        unpacked != size)
        Damaged();
    return DecodePages(pages);
}

void WriteReportFile(const std::filesystem::path& Path, const TPreparedReport& Report)
{
    // Encoded in full before the file is opened, so a refused report leaves the disk untouched.
    const std::string bytes = EncodeReportFile(Report);
    TSafeFileStream file(Path, TFileJoin::Alone);
    file.Write(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    file.Commit(); // raises, the old file kept, when the write came short
}

TPreparedReport ReadReportFile(const std::filesystem::path& Path)
{
    // No file this size holds pages within the limit: refused before reading.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(Path, error);
    // On failure file_size returns the largest value; without the test of error, a missing file
    // would be reported as damaged instead of failing at the open below.
    if (!error && size > kMark.size() + 10 + compressBound(kMaxPageData))
        Damaged();
    TFileStream file(Path, TFileMode::OpenRead);
    std::string bytes;
    char buffer[64 * 1024];
    // A piece shorter than the buffer does not end the loop; only a result of zero or less does.
    for (std::int64_t got; (got = file.Read(buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, static_cast<std::size_t>(got));
    return DecodeReportFile(bytes);
}

} // namespace kvld
