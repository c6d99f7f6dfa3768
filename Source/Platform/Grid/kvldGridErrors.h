/*
 * Pairs one exception type with fixed message texts and a helper that throws it.
 */
#pragma once
// The range errors of the grid controls, with their texts.
#include "Platform/Core/kvldErrors.h"

// Derives from kvld::Exception, so handlers for that type catch it too.
class EInvalidGridOperation : public kvld::Exception {
public:
    using kvld::Exception::Exception;
};

namespace kvld {

inline constexpr const char* kGridIndexOutOfRange = "Grid index out of range";
inline constexpr const char* kFixedColTooBig = "Fixed column count must be less than column count";
inline constexpr const char* kFixedRowTooBig = "Fixed row count must be less than row count";
inline constexpr const char* kTooManyDeleted = "Too many rows or columns deleted";
inline constexpr const char* kGridTooLarge = "Grid too large for operation";

// Being [[noreturn]], it can end a failed check without a return after it.
[[noreturn]] inline void InvalidGridOp(const char* Message) { throw EInvalidGridOperation(Message); }

} // namespace kvld
