#pragma once
// The slab thickness is one parameter for every rule that reads it: "板厚", the
// name stored projects and the section shapes use. Some older definitions call
// it "板厚度"; a slab that has no "板厚" is read by that name instead.
#include <string_view>

namespace kvld {

class IMediatorComponent;

inline constexpr std::string_view kSlabThickness = "板厚";
inline constexpr std::string_view kSlabThicknessAlias = "板厚度";

// The slab's thickness in its parameter's units; 0 without either parameter.
double SlabThicknessOf(IMediatorComponent& Slab);

} // namespace kvld
