/*
 * Loads the exchange file into a JSON tree and gives the import checked access to its values.
 * ReadIfcJsonFile checks the size and reads the bytes, then ParseIfcJson settles the encoding and
 * parses. The accessors build on IfcOptional: the required forms raise EIfcImportError where it
 * answers nullptr, and the typed forms also refuse a value of the wrong kind.
 */
#include "BusiModel/Ifc/kvldIfcJson.h"

#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldEncoding.h"
#include "Platform/Core/kvldNumText.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>

namespace kvld {

namespace {

// Far beyond what the converter writes (storeys, products, faces, points).
constexpr int kMaxDepth = 32;
// 1 GiB; a file of exactly this size is still read.
constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{1} << 30;

// Looks at lead bytes and their continuation bytes to choose between UTF-8 and GBK. Plain ASCII
// passes.
bool IsUtf8(std::string_view Text)
{
    std::size_t i = 0;
    while (i < Text.size()) {
        const auto c = static_cast<unsigned char>(Text[i]);
        int follow = 0;
        if (c < 0x80)
            follow = 0;
        else if (c >= 0xC2 && c <= 0xDF)
            follow = 1;
        else if (c >= 0xE0 && c <= 0xEF)
            follow = 2;
        else if (c >= 0xF0 && c <= 0xF4)
            follow = 3;
        else
            return false;
        // Must come before the continuation bytes are read: a three-byte character cut to two at
        // the end gives 0 + 2 >= 2 and is refused.
        if (i + follow >= Text.size())
            return false;
        for (int k = 1; k <= follow; ++k)
            if ((static_cast<unsigned char>(Text[i + k]) & 0xC0) != 0x80)
                return false;
        i += follow + 1;
    }
    return true;
}

} // namespace

nlohmann::json ParseIfcJson(std::string_view Text)
{
    if (Text.starts_with("\xEF\xBB\xBF"))
        Text.remove_prefix(3);
    // The parser would reject an empty text, so blanks are answered as a JSON null here.
    // IfcRequired then raises on it, as a null is no object.
    if (TrimText(Text).empty())
        return nullptr;
    const std::string decoded = IsUtf8(Text) ? std::string(Text) : GbkToUtf8(Text);
    // Called by the parser as it goes, so nesting is refused before the whole tree is built: depth
    // 32 passes, 33 raises. Returning true keeps the parsed value.
    const auto guard = [](int Depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (Depth > kMaxDepth)
            throw EIfcImportError();
        return true;
    };
    try {
        return nlohmann::json::parse(decoded, guard);
    } catch (const nlohmann::json::exception&) {
        throw EIfcImportError();
    }
}

nlohmann::json ReadIfcJsonFile(const std::filesystem::path& Path)
{
    std::error_code error;
    // The error_code form reports a missing file through error rather than a filesystem exception,
    // so callers meet the import's own error.
    const std::uintmax_t size = std::filesystem::file_size(Path, error);
    if (error || size > kMaxFileBytes)
        throw EIfcImportError();
    std::ifstream file(Path, std::ios::binary);
    if (!file)
        throw EIfcImportError();
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad())
        throw EIfcImportError();
    return ParseIfcJson(text);
}

const nlohmann::json* IfcOptional(const nlohmann::json& Object, std::string_view Key)
{
    if (!Object.is_object())
        return nullptr;
    const auto found = Object.find(Key);
    // A key that is present with a null value gives a pointer to that null, not nullptr.
    return found == Object.end() ? nullptr : &*found;
}

const nlohmann::json& IfcRequired(const nlohmann::json& Object, std::string_view Key)
{
    const nlohmann::json* value = IfcOptional(Object, Key);
    if (!value)
        throw EIfcImportError();
    return *value;
}

const nlohmann::json& IfcArray(const nlohmann::json& Object, std::string_view Key)
{
    const nlohmann::json& value = IfcRequired(Object, Key);
    if (!value.is_array())
        throw EIfcImportError();
    return value;
}

double IfcNumber(const nlohmann::json& Object, std::string_view Key)
{
    const nlohmann::json& value = IfcRequired(Object, Key);
    if (value.is_number())
        return value.get<double>();
    double number = 0;
    // A text such as "12.5" is accepted; one that does not convert falls through to the error.
    if (value.is_string() && TryStrToFloat(value.get_ref<const std::string&>(), number))
        return number;
    throw EIfcImportError();
}

std::string IfcValueText(const nlohmann::json& Value)
{
    if (Value.is_string())
        return Value.get<std::string>();
    // Tested before is_number, which is also true for integers, so whole numbers do not pass
    // through a double.
    if (Value.is_number_integer())
        return IntToStr(Value.get<long long>());
    if (Value.is_number())
        return FloatToStr(Value.get<double>());
    if (Value.is_boolean())
        return Value.get<bool>() ? "true" : "false";
    return {};
}

std::string IfcProductClass(const nlohmann::json& Product)
{
    const nlohmann::json* name = IfcOptional(Product, "ClassName");
    const std::string text = name ? IfcValueText(*name) : std::string();
    // A missing name, a null, an object, an array and an empty text all end here, so the result is
    // never empty.
    return text.empty() ? "未知类型" : text;
}

std::string IfcText(const nlohmann::json& Object, std::string_view Key)
{
    const nlohmann::json& value = IfcRequired(Object, Key);
    if (!value.is_string() && !value.is_number())
        throw EIfcImportError();
    return IfcValueText(value);
}

} // namespace kvld
