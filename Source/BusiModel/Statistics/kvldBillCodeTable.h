#pragma once
// The bill code a new secondary summary's bill item is chosen by: the
// component's sub-class and a few of its parameter results select a code of
// the bill standard in force ("2013", else the 2008 codes).
#include <functional>
#include <string>
#include <string_view>

namespace kvld {

// The parameter result of a code, as the component answers it.
using TParamResultOf = std::function<std::string(std::string_view Code)>;

// The code of the table's row for SubClass and the results; empty when the
// sub-class is not in the table or no row of it matches. Texts compare
// exactly, the bill standard Year ignoring case.
std::string ChooseBillCode(std::string_view SubClass, const TParamResultOf& Result, std::string_view Year);

} // namespace kvld
