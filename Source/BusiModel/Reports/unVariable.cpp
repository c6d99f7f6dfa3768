/*
 * Loads the binary report dictionary into categories and their variables, and finds a variable
 * through the category named in its prefix. LoadFromFile checks the first and last byte of the
 * file, then hands one TDictReader down to each category and from there to each variable. All of
 * them advance the same position, so the order of the reads is the file format and must not
 * change. The reader raises on bad data; the loading methods turn that into false and keep the
 * entries completed before it.
 */
#include "BusiModel/Reports/unVariable.h"

#include "Platform/Core/kvldEncoding.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldUtf16.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace kvld {

namespace {
[[noreturn]] void BadStream() { throw EReadError("读取流错误"); }
} // namespace

std::string_view TDictReader::Take(std::size_t Count)
{
    // Comparing with the bytes left, instead of adding Count to FPos, cannot overflow; FPos never
    // passes the end, so the subtraction cannot wrap. The returned view points into the caller's
    // buffer.
    if (Count > FBytes.size() - FPos)
        BadStream();
    const std::string_view part = FBytes.substr(FPos, Count);
    FPos += Count;
    return part;
}

std::int32_t TDictReader::ReadLittle(std::size_t Width)
{
    // Width must be 1, 2 or 4; the lowest byte comes first.
    const std::string_view bytes = Take(Width);
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < Width; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
    // Sign-extend from the stored width.
    const unsigned shift = 32 - 8 * static_cast<unsigned>(Width);
    // With Width 2 the bytes FE FF give 0xFFFE; shifting left and back by 16 yields -2.
    return static_cast<std::int32_t>(value << shift) >> shift;
}

// The unsigned cast keeps bytes above 0x7F positive, as the short text length needs: 0xC8 is 200,
// not -56.
int TDictReader::ReadByte() { return static_cast<unsigned char>(Take(1)[0]); }

int TDictReader::ReadInteger()
{
    switch (ReadByte()) {
    case kDictInt8:
        return ReadLittle(1);
    case kDictInt16:
        return ReadLittle(2);
    case kDictInt32:
        return ReadLittle(4);
    default:
        BadStream();
    }
}

std::string TDictReader::ReadString()
{
    const int type = ReadByte();
    // A short text has a single length byte, so at most 255 bytes, counted before conversion to
    // UTF-8.
    if (type == kDictShortAnsi)
        return GbkToUtf8(Take(static_cast<std::size_t>(ReadByte())));
    if (type != kDictLongAnsi && type != kDictUtf16 && type != kDictUtf8)
        BadStream();
    const std::int32_t length = ReadLittle(4);
    // A negative length would turn into a huge count in the unsigned conversion below.
    if (length < 0)
        BadStream();
    const auto count = static_cast<std::size_t>(length);
    if (type == kDictLongAnsi)
        return GbkToUtf8(Take(count));
    if (type == kDictUtf8)
        return std::string(Take(count));
    // For UTF-16 the length counts two-byte units, so 10 bytes left allow at most 5. Dividing
    // avoids an overflow of count * 2, and the test comes before the string is allocated, so a
    // false length cannot claim memory.
    if (count > (FBytes.size() - FPos) / 2)
        BadStream();
    const std::string_view units = Take(count * 2);
    std::u16string text(count, u'\0');
    for (std::size_t i = 0; i < count; ++i)
        text[i] = static_cast<char16_t>(static_cast<unsigned char>(units[2 * i]) |
                                        static_cast<unsigned char>(units[2 * i + 1]) << 8);
    return Utf16ToUtf8(text);
}

} // namespace kvld

bool TVariable::LoadFromReader(kvld::TDictReader& Reader)
{
    // On failure the members read so far keep their new values; the caller discards the object.
    try {
        FName = Reader.ReadString();
        FFieldName = Reader.ReadString();
        FDataType = Reader.ReadInteger();
        return true;
    } catch (const kvld::Exception&) {
        return false;
    }
}

const TVariable* TCategory::FindVariable(std::string_view Name) const
{
    const auto found = std::find_if(FVariables.begin(), FVariables.end(),
                                    [Name](const auto& Variable) { return Variable->GetName() == Name; });
    return found == FVariables.end() ? nullptr : found->get();
}

bool TCategory::LoadFromReader(kvld::TDictReader& Reader)
{
    int count = 0;
    try {
        FName = Reader.ReadString();
        count = Reader.ReadInteger();
    } catch (const kvld::Exception&) {
        return false;
    }
    // A count of zero or less gives an empty category and still succeeds.
    for (int i = 0; i < count; ++i) {
        auto variable = std::make_unique<TVariable>();
        if (!variable->LoadFromReader(Reader))
            return false;
        FVariables.push_back(std::move(variable));
    }
    return true;
}

TDictionary::TDictionary() = default;
TDictionary::~TDictionary() = default;

bool TDictionary::LoadFromFile(const std::filesystem::path& FileName)
{
    FFileName = FileName;
    // Binary mode matters: text mode on Windows would alter line-end bytes and could stop early at
    // a 0x1A byte.
    std::ifstream file(FileName, std::ios::binary);
    if (!file.is_open())
        throw kvld::EReadError("无法打开文件“" + FileName.string() + "”");
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // The start and end bytes differ, so a one-byte file fails here and the size minus 2 below
    // cannot wrap.
    if (bytes.empty() || static_cast<unsigned char>(bytes.front()) != kvld::kDictListStart ||
        static_cast<unsigned char>(bytes.back()) != kvld::kDictListEnd)
        throw kvld::EReadError("无效的流格式");
    // The reader only views this buffer, so bytes must outlive it.
    kvld::TDictReader reader(std::string_view(bytes).substr(1, bytes.size() - 2));
    int count = 0;
    try {
        count = reader.ReadInteger();
    } catch (const kvld::Exception&) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        auto category = std::make_unique<TCategory>();
        if (!category->LoadFromReader(reader))
            return false;
        FCategories.push_back(std::move(category));
    }
    return true;
}

const TCategory* TDictionary::FindCategory(std::string_view Name) const
{
    // The comparison is exact and case-sensitive. Of two categories with the same name the first
    // wins, and variables of the second are not reached by name.
    const auto found = std::find_if(FCategories.begin(), FCategories.end(),
                                    [Name](const auto& Category) { return Category->GetName() == Name; });
    return found == FCategories.end() ? nullptr : found->get();
}

const TVariable* TDictionary::FindVariable(std::string_view VarName) const
{
    const std::string category = CategoryOfVariable(VarName);
    if (category.empty())
        return nullptr;
    const TCategory* owner = FindCategory(category);
    // The search uses the full name, prefix included: "Order_No" is looked up as "Order_No" within
    // the category "Order".
    return owner ? owner->FindVariable(VarName) : nullptr;
}

std::string CategoryOfVariable(std::string_view VarName)
{
    // Only the first "_" counts: "Order_Item_No" gives "Order", and "_No" gives an empty text just
    // as "Total" does.
    const std::size_t bar = VarName.find('_');
    return bar == std::string_view::npos ? std::string() : std::string(VarName.substr(0, bar));
}
