#pragma once
// A variant member of a model object: the value of a kvld::TVariant held so that
// its text follows the object it lies in (page heap inside a page, ordinary heap
// elsewhere), as every member of an object that takes part in undo must.
#include "Platform/Core/kvldPageMemory.h"
#include "Platform/Core/kvldVariant.h"

#include <cstdint>

namespace kvld {

class PageVariant {
public:
    PageVariant() = default;
    PageVariant(const TVariant& Value) { *this = Value; }
    PageVariant(const PageVariant& Other) = default;
    PageVariant& operator=(const PageVariant& Other) = default;
    PageVariant& operator=(const TVariant& Value);

    TVariant Get() const;
    TVarType Type() const { return FType; }

    friend bool operator==(const PageVariant& A, const TVariant& B) { return A.Get() == B; }

private:
    TVarType FType = TVarType::Empty;
    double FNumber = 0;       // Double
    std::int64_t FOrdinal = 0; // Boolean, Integer, Int64, and an object's address
    PageString FText;         // String
};

} // namespace kvld
