#pragma once
// The one decimal rounding of stored and shown quantities.
#include <cstdint>

// X rounded to the power of ten 10^Digit (-2: two decimals, 0: whole numbers,
// 1: tens). Halves round away from zero; the fraction is judged at 1e-7 of the
// rounding unit, which absorbs the representation error of doubles.
double RoundToDigit(double X, std::int8_t Digit);
