#pragma once
// The kind under which the project's seismic grade list keeps a component.
#include <string>
#include <string_view>

namespace kvld {
// The sub-class, with foundations but foundation beams as "基础", roof frame
// beams as "框架梁", wall-bound kinds as "砼墙", copings and lintels as "圈梁".
std::string SeismicKindOf(std::string_view Category, std::string SubClass);
} // namespace kvld
