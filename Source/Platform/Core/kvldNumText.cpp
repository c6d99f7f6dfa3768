#include "Platform/Core/kvldNumText.h"

#include "Platform/Core/kvldErrors.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace kvld {

std::string FloatToStr(double value) { return FloatToStrG(value, 15); }

std::string FloatToStrG(double value, int precision)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    if (value == 0.0)
        return "0";

    precision = std::clamp(precision, 1, 20);
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, precision - 1);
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
    if (e >= -3 && e <= precision) {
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

std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// Checks the shape [sign] digits [. digits] [(e|E) [sign] digits] with at least
// one mantissa digit.
bool IsDecimalNumber(std::string_view t)
{
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    std::size_t mantissa = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
        ++i;
        ++mantissa;
    }
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
            ++i;
            ++mantissa;
        }
    }
    if (mantissa == 0)
        return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            ++i;
        std::size_t expDigits = 0;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
            ++i;
            ++expDigits;
        }
        if (expDigits == 0)
            return false;
    }
    return i == t.size();
}

} // namespace

bool TryStrToFloat(std::string_view text, double& value)
{
    auto t = TrimBlanks(text);
    if (!IsDecimalNumber(t))
        return false;
    if (t.front() == '+')
        t.remove_prefix(1);
    double result = 0;
    auto res = std::from_chars(t.data(), t.data() + t.size(), result, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        // Underflow reads as 0, overflow fails as the runtime does.
        if (std::fabs(result) < 1.0) {
            value = 0.0;
            return true;
        }
        return false;
    }
    if (res.ec != std::errc() || res.ptr != t.data() + t.size())
        return false;
    value = result;
    return true;
}

double StrToFloat(std::string_view text)
{
    double value = 0;
    if (!TryStrToFloat(text, value))
        throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
    return value;
}

bool TryStrToInt64(std::string_view text, std::int64_t& value)
{
    auto t = TrimBlanks(text);
    if (!t.empty() && t.front() == '+')
        t.remove_prefix(1);
    if (t.empty())
        return false;
    std::int64_t result = 0;
    auto res = std::from_chars(t.data(), t.data() + t.size(), result);
    if (res.ec != std::errc() || res.ptr != t.data() + t.size())
        return false;
    value = result;
    return true;
}

bool TryStrToInt(std::string_view text, std::int32_t& value)
{
    std::int64_t wide = 0;
    if (!TryStrToInt64(text, wide) || wide < std::numeric_limits<std::int32_t>::min()
        || wide > std::numeric_limits<std::int32_t>::max())
        return false;
    value = static_cast<std::int32_t>(wide);
    return true;
}

bool TryStrToUInt32(std::string_view text, std::uint32_t& value)
{
    auto t = TrimBlanks(text);
    if (t.empty() || t.front() < '0' || t.front() > '9')
        return false;
    std::uint64_t result = 0;
    auto res = std::from_chars(t.data(), t.data() + t.size(), result);
    if (res.ec != std::errc() || res.ptr != t.data() + t.size() || result > 0xFFFFFFFFull)
        return false;
    value = static_cast<std::uint32_t>(result);
    return true;
}

std::int32_t StrToInt(std::string_view text)
{
    std::int32_t value = 0;
    if (!TryStrToInt(text, value))
        throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
    return value;
}

std::int32_t StrToIntDef(std::string_view text, std::int32_t fallback)
{
    std::int32_t value = 0;
    return TryStrToInt(text, value) ? value : fallback;
}

std::string IntToStr(long long value) { return std::to_string(value); }

std::int64_t Round(double value)
{
    return static_cast<std::int64_t>(std::nearbyint(value)); // default mode: ties to even
}

std::int64_t Trunc(double value) { return static_cast<std::int64_t>(std::trunc(value)); }

} // namespace kvld
