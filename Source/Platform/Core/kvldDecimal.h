#pragma once
// Rounding up of products with decimal factors (anchorage 30 x 1.1 x 1.15).
// A double product is not good enough: 50 x 1.1 is 55.000000000000007 in doubles
// and would round up to 56. Here every factor is taken at its decimal text of 15
// significant digits, the form the system shows and stores (1.1 is exactly 1.1),
// and the product of those decimals is formed exactly before it is rounded up.
#include <initializer_list>

namespace kvld {

// The smallest whole number not below the exact decimal product of the factors
// (1 for no factors). A non-finite factor gives the ceiling of the double product.
// Exact up to 38 significant digits of the product; digits beyond that only count
// as a fraction above.
double RoundUpProduct(std::initializer_list<double> Factors);

inline double RoundUpProduct(double A, double B) { return RoundUpProduct({A, B}); }

} // namespace kvld
