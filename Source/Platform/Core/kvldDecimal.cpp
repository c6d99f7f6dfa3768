/*
 * Rounds a product up without binary error by multiplying integers. Each factor's decimal text is
 * split into a whole mantissa and a power of ten; mantissas multiply, exponents add and signs
 * combine. Only at the end is the power of ten divided out, and any remainder, or digits dropped
 * on the way, decides whether to go one up.
 */
#include "Platform/Core/kvldDecimal.h"

#include "Platform/Core/kvldNumText.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace kvld {

namespace {

using UInt128 = unsigned __int128;

// value = (negative ? -1 : 1) * mantissa * 10^exponent
struct TDecimal {
    bool FNegative = false;
    std::uint64_t FMantissa = 0;
    int FExponent = 0;
};

// Reads the 15-digit text of FloatToStr ("-12.5", "1.1E-5", "1E20").
TDecimal ToDecimal(double Value)
{
    const std::string text = FloatToStr(Value);
    TDecimal d;
    std::size_t i = 0;
    if (text[i] == '-') {
        d.FNegative = true;
        ++i;
    }
    bool fraction = false;
    for (; i < text.size() && text[i] != 'E'; ++i) {
        if (text[i] == '.') {
            fraction = true;
            continue;
        }
        // "-12.5" becomes mantissa 125 with exponent -1.
        d.FMantissa = d.FMantissa * 10 + static_cast<std::uint64_t>(text[i] - '0');
        if (fraction)
            --d.FExponent;
    }
    // The written exponent adds to the one from the decimals: "1.1E-5" ends as 11 with -6.
    if (i < text.size())
        d.FExponent += std::stoi(text.substr(i + 1));
    return d;
}

UInt128 Pow10(int N)
{
    UInt128 p = 1;
    while (N-- > 0)
        p *= 10;
    return p;
}

} // namespace

double RoundUpProduct(std::initializer_list<double> Factors)
{
    double plain = 1;
    for (const double f : Factors)
        plain *= f;
    // The digit loop needs finite factors, so infinities and NaN leave here, as does a product
    // that overflows a double.
    if (!std::isfinite(plain))
        return std::ceil(plain);

    constexpr UInt128 kKeep = static_cast<UInt128>(100000000000ull) * 1000000000000ull; // 10^23
    UInt128 mantissa = 1;
    int exponent = 0;
    bool negative = false;
    bool dropped = false; // nonzero digits were dropped below the kept ones
    for (const double f : Factors) {
        const TDecimal d = ToDecimal(f);
        if (d.FMantissa == 0)
            return 0;
        // Keep mantissa * 15 digits below 10^38 < 2^128.
        while (mantissa >= kKeep) {
            dropped |= mantissa % 10 != 0;
            mantissa /= 10;
            ++exponent;
        }
        mantissa *= d.FMantissa;
        exponent += d.FExponent;
        negative ^= d.FNegative;
    }

    UInt128 whole = mantissa;
    bool above = dropped; // a fraction above the whole part
    if (exponent < 0) {
        // The mantissa is below 10^38, so the product is a nonzero fraction below 1; Pow10 would
        // also outgrow 128 bits from 10^39 on.
        if (exponent < -38) {
            whole = 0;
            above = true;
        } else {
            const UInt128 unit = Pow10(-exponent);
            above |= mantissa % unit != 0;
            whole = mantissa / unit;
        }
    }
    double result = static_cast<double>(whole);
    if (exponent > 0)
        result *= std::pow(10.0, exponent);
    if (negative)
        return result == 0 ? 0.0 : -result; // rounding up a negative value drops its fraction
    // 30 x 1.1 x 1.15 is 37950 with exponent -3: whole 37, remainder 950, answer 38.
    return above ? result + 1 : result;
}

} // namespace kvld
