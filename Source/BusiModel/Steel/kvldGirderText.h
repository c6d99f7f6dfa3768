#pragma once
// Small text jobs the beam bars share: the calculation type of a beam kind,
// a calculation setting of one type, plain text replacement, and the stored
// form of small flag sets.
#include <cstdint>
#include <string>
#include <string_view>

namespace kvld {

// "KJL" for "框架梁" and "屋面框架梁", "FKJL" for "非框架梁", else empty.
std::string GirderCalcType(std::string_view SubClass);
// The project's steel calculation setting of the code and calculation type,
// asked through the rule mediator; empty when none.
std::string CalcSettingOfType(std::string_view Code, std::string_view CalcType);
// Text with every occurrence of From replaced by To, left to right.
std::string ReplaceAllText(std::string_view Text, std::string_view From, std::string_view To);
// The same with ASCII case ignored in finding From.
std::string ReplaceAllTextIgnoringCase(std::string_view Text, std::string_view From, std::string_view To);
// The ordinals of the set bits among the first Count, ascending, joined by ",".
std::string SetOrdinalsText(std::uint8_t Bits, int Count);
// The bits of a stored ordinal list: numbers 0 to 7 set their bit, larger ones
// are ignored, and an item that is no number ends the list.
std::uint8_t ReadSetOrdinals(std::string_view Text);

} // namespace kvld
