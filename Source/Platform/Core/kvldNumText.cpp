#include "Platform/Core/kvldNumText.h"

#include "Platform/Core/kvldErrors.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace kvld {

std::string FloatToStr(double Value) { return FloatToStrG(Value, 15); }

std::string FloatToStrG(double Value, int Precision)
{
    if (std::isnan(Value))
        return "NAN";
    if (std::isinf(Value))
        return Value > 0 ? "INF" : "-INF";
    if (Value == 0.0)
        return "0";

    Precision = std::clamp(Precision, 1, 20);
    char buf[64];
    // A whole number of at most 15 digits is written as its digits, which is
    // what the general form below gives for it.
    if (Precision >= 15 && std::fabs(Value) < 1e15 && std::trunc(Value) == Value) {
        const auto whole = std::to_chars(buf, buf + sizeof buf, static_cast<std::int64_t>(Value));
        return std::string(buf, whole.ptr);
    }
    auto res = std::to_chars(buf, buf + sizeof buf, Value, std::chars_format::scientific, Precision - 1);
    std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));

    bool negative = false;
    if (sci.front() == '-') {
        negative = true;
        sci.remove_prefix(1);
    }
    const auto ePos = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, ePos))
        if (c != '.')
            digits += c;
    int exp10 = 0;
    std::from_chars(sci.data() + ePos + 1 + (sci[ePos + 1] == '+' ? 1 : 0), sci.data() + sci.size(), exp10);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    const int e = exp10 + 1; // value = 0.d1d2... x 10^e
    std::string out;
    if (negative)
        out += '-';
    if (e >= -3 && e <= Precision) {
        if (e <= 0) {
            out += "0.";
            out.append(static_cast<std::size_t>(-e), '0');
            out += digits;
        } else if (static_cast<int>(digits.size()) <= e) {
            out += digits;
            out.append(static_cast<std::size_t>(e) - digits.size(), '0');
        } else {
            out.append(digits, 0, static_cast<std::size_t>(e));
            out += '.';
            out.append(digits, static_cast<std::size_t>(e), std::string::npos);
        }
    } else {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out.append(digits, 1, std::string::npos);
        }
        out += 'E';
        out += std::to_string(e - 1);
    }
    return out;
}

namespace {

std::string_view TrimBlanks(std::string_view Text)
{
    while (!Text.empty() && (Text.front() == ' ' || Text.front() == '\t'))
        Text.remove_prefix(1);
    while (!Text.empty() && (Text.back() == ' ' || Text.back() == '\t'))
        Text.remove_suffix(1);
    return Text;
}

// Checks the shape [sign] digits [. digits] [(e|E) [sign] digits] with at least
// one mantissa digit.
bool IsDecimalNumber(std::string_view T)
{
    std::size_t i = 0;
    if (i < T.size() && (T[i] == '+' || T[i] == '-'))
        ++i;
    std::size_t mantissa = 0;
    while (i < T.size() && T[i] >= '0' && T[i] <= '9') {
        ++i;
        ++mantissa;
    }
    if (i < T.size() && T[i] == '.') {
        ++i;
        while (i < T.size() && T[i] >= '0' && T[i] <= '9') {
            ++i;
            ++mantissa;
        }
    }
    if (mantissa == 0)
        return false;
    if (i < T.size() && (T[i] == 'e' || T[i] == 'E')) {
        ++i;
        if (i < T.size() && (T[i] == '+' || T[i] == '-'))
            ++i;
        std::size_t expDigits = 0;
        while (i < T.size() && T[i] >= '0' && T[i] <= '9') {
            ++i;
            ++expDigits;
        }
        if (expDigits == 0)
            return false;
    }
    return i == T.size();
}

// The plain form most stored numbers take, a sign, at most 15 digits and a
// point among them ("-12.25"), read exactly: the digits as an integer below
// 2^53 divided by a power of ten that doubles hold exactly is one correctly
// rounded operation, which is what the general parser answers too.
bool TryPlainDecimal(std::string_view T, double& Value)
{
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6, 1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const bool negative = !T.empty() && T.front() == '-';
    std::size_t i = negative ? 1 : 0;
    std::uint64_t digits = 0;
    std::size_t count = 0;
    std::size_t point = 0; // the digits before the point, when there is one
    bool hasPoint = false;
    for (; i < T.size(); ++i) {
        const char c = T[i];
        if (c >= '0' && c <= '9') {
            digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
            if (++count > 15)
                return false;
        } else if (c == '.' && !hasPoint && count > 0) {
            hasPoint = true;
            point = count;
        } else {
            return false;
        }
    }
    if (count == 0 || (hasPoint && point == count))
        return false;
    const double value = static_cast<double>(digits) / kPowers[hasPoint ? count - point : 0];
    Value = negative ? -value : value;
    return true;
}

} // namespace

bool TryStrToFloat(std::string_view Text, double& Value)
{
    if (TryPlainDecimal(Text, Value))
        return true;
    auto t = TrimBlanks(Text);
    if (!IsDecimalNumber(t))
        return false;
    if (t.front() == '+')
        t.remove_prefix(1);
    double result = 0;
    auto res = std::from_chars(t.data(), t.data() + t.size(), result, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        // Underflow reads as 0, overflow fails as the runtime does.
        if (std::fabs(result) < 1.0) {
            Value = 0.0;
            return true;
        }
        return false;
    }
    if (res.ec != std::errc() || res.ptr != t.data() + t.size())
        return false;
    Value = result;
    return true;
}

double StrToFloat(std::string_view Text)
{
    double value = 0;
    if (!TryStrToFloat(Text, value))
        throw EConvertError("'" + std::string(Text) + "' is not a valid floating point value");
    return value;
}

double StrToFloatDef(std::string_view Text, double Fallback)
{
    double value = 0;
    return TryStrToFloat(Text, value) ? value : Fallback;
}

bool TryStrToInt64(std::string_view Text, std::int64_t& Value)
{
    auto t = TrimBlanks(Text);
    if (!t.empty() && t.front() == '+')
        t.remove_prefix(1);
    if (t.empty())
        return false;
    std::int64_t result = 0;
    auto res = std::from_chars(t.data(), t.data() + t.size(), result);
    if (res.ec != std::errc() || res.ptr != t.data() + t.size())
        return false;
    Value = result;
    return true;
}

bool TryStrToInt(std::string_view Text, std::int32_t& Value)
{
    std::int64_t wide = 0;
    if (!TryStrToInt64(Text, wide) || wide < std::numeric_limits<std::int32_t>::min()
        || wide > std::numeric_limits<std::int32_t>::max())
        return false;
    Value = static_cast<std::int32_t>(wide);
    return true;
}

bool TryStrToUInt32(std::string_view Text, std::uint32_t& Value)
{
    auto t = TrimBlanks(Text);
    if (t.empty() || t.front() < '0' || t.front() > '9')
        return false;
    std::uint64_t result = 0;
    auto res = std::from_chars(t.data(), t.data() + t.size(), result);
    if (res.ec != std::errc() || res.ptr != t.data() + t.size() || result > 0xFFFFFFFFull)
        return false;
    Value = static_cast<std::uint32_t>(result);
    return true;
}

std::int32_t StrToInt(std::string_view Text)
{
    std::int32_t value = 0;
    if (!TryStrToInt(Text, value))
        throw EConvertError("'" + std::string(Text) + "' is not a valid integer value");
    return value;
}

std::int32_t StrToIntDef(std::string_view Text, std::int32_t Fallback)
{
    std::int32_t value = 0;
    return TryStrToInt(Text, value) ? value : Fallback;
}

std::string IntToStr(long long Value) { return std::to_string(Value); }

std::int64_t Round(double Value)
{
    return static_cast<std::int64_t>(std::nearbyint(Value)); // default mode: ties to even
}

std::int64_t Trunc(double Value) { return static_cast<std::int64_t>(std::trunc(Value)); }

} // namespace kvld
