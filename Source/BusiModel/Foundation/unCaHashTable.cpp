#include "BusiModel/Foundation/unCaHashTable.h"

#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <stdexcept>

KVLD_DEFINE_CLASS(TCaHashTable, TObject, nullptr, {})
KVLD_DEFINE_CLASS(TCaItemIDPathHash, TCaHashTable, nullptr, {})

namespace {

// Calls Unit for each UTF-16 code unit of a UTF-8 text; a byte that starts no
// valid sequence counts as one unit of its own value.
template <class F> void ForEachUtf16Unit(std::string_view Text, F&& Unit)
{
    const auto byte = [&](std::size_t I) { return static_cast<unsigned char>(Text[I]); };
    for (std::size_t i = 0; i < Text.size();) {
        const unsigned char lead = byte(i);
        std::size_t n = lead < 0x80 ? 1 : lead >= 0xF0 && lead < 0xF8 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        bool valid = n > 0 && i + n <= Text.size();
        for (std::size_t k = 1; valid && k < n; ++k)
            valid = (byte(i + k) & 0xC0) == 0x80;
        if (!valid) {
            Unit(static_cast<std::uint32_t>(lead));
            ++i;
            continue;
        }
        std::uint32_t cp = n == 1 ? lead : n == 2 ? lead & 0x1F : n == 3 ? lead & 0x0F : lead & 0x07;
        for (std::size_t k = 1; k < n; ++k)
            cp = cp << 6 | (byte(i + k) & 0x3F);
        if (cp >= 0x10000) {
            cp -= 0x10000;
            Unit(0xD800 + (cp >> 10));
            Unit(0xDC00 + (cp & 0x3FF));
        } else {
            Unit(cp);
        }
        i += n;
    }
}

} // namespace

TCaHashTable::TCaHashTable(std::uint32_t Length) : FLength(Length) {}

TCaHashTable::~TCaHashTable() = default;

std::size_t TCaHashTable::Probe(std::uint32_t Slot) const
{
    // A Fibonacci hash taking the product's top bits: consecutive slot
    // numbers (the IDs one generator gives out) land in distinct places, and
    // numbers far apart in any power-of-two stride still spread.
    const std::size_t mask = FIndex.size() - 1;
    const int bits = std::countr_zero(FIndex.size());
    for (std::size_t at = (std::uint64_t(Slot) * 0x9E3779B97F4A7C15ull) >> (64 - bits);; at = (at + 1) & mask)
        if (FIndex[at].FPosition == 0 || FIndex[at].FSlot == Slot)
            return at;
}

TCaHashTable::TRecord* TCaHashTable::RecordAt(std::uint32_t Slot)
{
    std::uint32_t position = 0;
    if (Slot < FDense.size())
        position = FDense[Slot];
    else if (!FIndex.empty())
        position = FIndex[Probe(Slot)].FPosition;
    return position == 0 ? nullptr : &FRecords[position - 1];
}

namespace {

// A key's length in front of its text: seven bits a byte, low bits first, the
// top bit set in every byte but the last (one byte below 128).
constexpr std::size_t kMostLengthBytes = 5;

std::size_t LengthBytes(std::size_t Length)
{
    std::size_t n = 1;
    for (; Length >= 0x80; Length >>= 7)
        ++n;
    return n;
}

std::size_t WriteLength(std::size_t Length, char* Out)
{
    std::size_t n = 0;
    for (; Length >= 0x80; Length >>= 7)
        Out[n++] = static_cast<char>(0x80 | (Length & 0x7F));
    Out[n++] = static_cast<char>(Length);
    return n;
}

} // namespace

std::string_view TCaHashTable::KeyOf(const TRecord& Record) const
{
    const char* at = FKeys.data() + Record.FKeyAt;
    std::size_t length = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = static_cast<unsigned char>(*at++);
        length |= std::size_t(byte & 0x7F) << shift;
        if (byte < 0x80)
            break;
    }
    return {at, length};
}

bool TCaHashTable::InKeys(std::string_view Key) const
{
    const std::less<const char*> before;
    return !Key.empty() && !before(Key.data(), FKeys.data()) && before(Key.data(), FKeys.data() + FKeys.size());
}

void TCaHashTable::SetKey(TRecord& Record, std::string_view Key)
{
    if (InKeys(Key)) {
        // Taken apart from the text that is about to change.
        const std::string own(Key);
        SetKey(Record, own);
        return;
    }
    const std::string_view old = KeyOf(Record);
    if (Key.size() <= old.size() && LengthBytes(Key.size()) == LengthBytes(old.size())) {
        char* at = FKeys.data() + Record.FKeyAt;
        at += WriteLength(Key.size(), at);
        std::char_traits<char>::copy(at, Key.data(), Key.size());
        FReplacedKeyBytes += old.size() - Key.size();
    } else {
        FReplacedKeyBytes += LengthBytes(old.size()) + old.size();
        Record.FKeyAt = AppendKey(Key);
    }
    // Keys replaced again and again (items that move) would make the text
    // grow without end: once they fill half of it, it is written anew.
    if (FReplacedKeyBytes > 4096 && FReplacedKeyBytes * 2 > FKeys.size())
        PackKeys();
}

std::uint32_t TCaHashTable::AppendKey(std::string_view Key)
{
    if (InKeys(Key)) {
        const std::string own(Key);
        return AppendKey(own);
    }
    // Positions are kept in 32 bits: far more than the keys of any project.
    if (FKeys.size() + kMostLengthBytes + Key.size() > UINT32_MAX)
        throw std::length_error("TCaHashTable: keys too long");
    const auto at = static_cast<std::uint32_t>(FKeys.size());
    if (Key.size() < 0x80) {
        FKeys.push_back(static_cast<char>(Key.size()));
    } else {
        char length[kMostLengthBytes];
        FKeys.append(length, WriteLength(Key.size(), length));
    }
    FKeys.append(Key);
    return at;
}

void TCaHashTable::PackKeys()
{
    std::string keys;
    keys.reserve(FKeys.size() - FReplacedKeyBytes);
    for (TRecord& record : FRecords) {
        const std::string_view key = KeyOf(record);
        record.FKeyAt = static_cast<std::uint32_t>(keys.size());
        char length[kMostLengthBytes];
        keys.append(length, WriteLength(key.size(), length));
        keys.append(key);
    }
    FKeys = std::move(keys);
    FReplacedKeyBytes = 0;
}

void TCaHashTable::Reserve(std::size_t Records)
{
    FRecords.reserve(Records);
    FKeys.reserve(Records * kKeyBytesPerRecord);
    // Growing by doubling would copy the array over and touch each earlier
    // length's memory as well.
    if (Records > 0)
        FDense.reserve(std::bit_ceil(std::max(Records, FDense.size())));
}

void TCaHashTable::Rebuild(std::size_t Capacity)
{
    FIndex.assign(Capacity, {});
    for (std::size_t i = 0; i < FRecords.size(); ++i)
        if (FRecords[i].FSlot >= FDense.size())
            FIndex[Probe(FRecords[i].FSlot)] = {FRecords[i].FSlot, static_cast<std::uint32_t>(i + 1)};
}

void TCaHashTable::GrowDense(std::uint32_t Slot)
{
    // At most eight slots per record beyond the first 65,536 (IDs given out
    // after those a file holds start above them); the length at least
    // doubles, so the records are moved over a few times in all.
    constexpr std::size_t kFreeLength = 65536;
    const std::size_t length = std::max({std::bit_ceil(std::size_t(Slot) + 1), FDense.size() * 2, std::size_t(64)});
    if (length > (FRecords.size() + 1) * 8 + kFreeLength)
        return;
    FDense.resize(length, 0);
    // Records of the slots now reached leave the hashed index.
    FSparse = 0;
    for (std::size_t i = 0; i < FRecords.size(); ++i) {
        if (FRecords[i].FSlot < FDense.size())
            FDense[FRecords[i].FSlot] = static_cast<std::uint32_t>(i + 1);
        else
            ++FSparse;
    }
    if (!FIndex.empty())
        Rebuild(FSparse == 0 ? 0 : FIndex.size());
}

void TCaHashTable::Add(std::string_view Key, TObject* Item)
{
    const std::uint32_t index = Hash(Key);
    if (index == 0)
        return;
    bool accept = true;
    CanAdd(index, accept);
    if (!accept)
        return;
    if (index >= FLength)
        FLength = std::uint64_t(index) + 1;
    if (TRecord* newest = RecordAt(index)) {
        // The older record could never be found again: the new one takes its place.
        SetKey(*newest, Key);
        newest->FItem = Item;
        return;
    }
    if (index >= FDense.size())
        GrowDense(index);
    FRecords.push_back({index, AppendKey(Key), Item});
    const auto position = static_cast<std::uint32_t>(FRecords.size());
    if (index < FDense.size()) {
        FDense[index] = position;
        return;
    }
    if ((FSparse + 1) * 2 > FIndex.size())
        Rebuild(std::max<std::size_t>(FIndex.size() * 2, 16));
    FIndex[Probe(index)] = {index, position};
    ++FSparse;
}

TCaHashTable::TRecord* TCaHashTable::NewestRecord(std::string_view Key)
{
    if (TrimText(Key).empty())
        return nullptr;
    const std::uint32_t index = Hash(Key);
    return index < FLength ? RecordAt(index) : nullptr;
}

TCaHashTable::TRecord* TCaHashTable::FindRecord(std::string_view Key)
{
    TRecord* newest = NewestRecord(Key);
    return newest && KeyOf(*newest) == Key ? newest : nullptr;
}

std::optional<TCaHashItem> TCaHashTable::Find(std::string_view Key)
{
    const TRecord* record = FindRecord(Key);
    if (!record)
        return std::nullopt;
    return TCaHashItem{KeyOf(*record), record->FItem};
}

std::optional<TCaHashItem> TCaHashTable::FindInSlot(std::string_view Key)
{
    const TRecord* newest = NewestRecord(Key);
    if (!newest)
        return std::nullopt;
    return TCaHashItem{KeyOf(*newest), newest->FItem};
}

TObject* TCaHashTable::FindItem(std::string_view Key)
{
    const TRecord* record = FindRecord(Key);
    return record ? record->FItem : nullptr;
}

int TCaHashTable::SetItem(std::string_view Key, TObject* Item)
{
    TRecord* record = FindRecord(Key);
    if (!record)
        return 0;
    record->FItem = Item;
    return 1;
}

void TCaHashTable::ClearAll()
{
    FRecords.clear();
    FKeys.clear();
    FReplacedKeyBytes = 0;
    std::fill(FIndex.begin(), FIndex.end(), TIndexEntry{});
    std::fill(FDense.begin(), FDense.end(), 0);
    FSparse = 0;
}

std::uint32_t TCaHashTable::Hash(std::string_view Key)
{
    std::uint32_t value = 0;
    ForEachUtf16Unit(Key, [&](std::uint32_t Unit) { value = std::rotl(value, 2) ^ Unit; });
    return value;
}

void TCaHashTable::CanAdd(std::uint32_t, bool&) {}

std::uint32_t TCaItemIDPathHash::Hash(std::string_view Path)
{
    // The common form, a separator or the start and then plain digits that
    // fit 64 bits, is read at once from the end.
    std::uint64_t digits = 0;
    std::uint64_t scale = 1;
    std::size_t start = Path.size();
    while (start > 0 && Path.size() - start < 18 && Path[start - 1] >= '0' && Path[start - 1] <= '9') {
        digits += static_cast<std::uint64_t>(Path[--start] - '0') * scale;
        scale *= 10;
    }
    if (start < Path.size() && (start == 0 || Path[start - 1] == '\\'))
        return static_cast<std::uint32_t>(digits);
    const auto separator = Path.rfind('\\');
    const std::string_view last = separator == std::string_view::npos ? Path : Path.substr(separator + 1);
    std::int64_t value = 0;
    if (!kvld::TryStrToInt64(TrimText(last), value))
        return 0;
    return static_cast<std::uint32_t>(value);
}

void TCaItemIDPathHash::CanAdd(std::uint32_t, bool&) {}
