#pragma once
// The checks of values typed for the steel calculation settings: one rule per
// setting name (and the ring-beam family by its group) built from a few shared
// term forms, so the steel calculation only ever reads values it understands.
// A check normalises the text into the form to store or refuses it with the
// rule's message (which may be empty). The hoop count dialog and the
// conditional-value editor reuse the term forms.
#include <optional>
#include <string>
#include <string_view>

class TCaSteelCalcSettingParam;

namespace kvld {

// Trimmed, leading zeros removed: the text every stored value starts from.
std::string NormaliseSettingText(std::string_view Text);

// True with Text in its stored form; false with Message (possibly empty).
bool CheckSteelCalcSettingValue(const TCaSteelCalcSettingParam& Setting, std::string& Text, std::string& Message);

// ---- hoop and row counts ------------------------------------------------------

// Whether a setting counts hoops in an anchorage zone or bar rows of a wall.
enum class THoopCountKind { Hoop, Row };

// Leading zeros removed, ASCII upper case, every "-" made "@".
std::string NormaliseHoopText(std::string_view Text);
// "间距" followed by or mixed with a spacing 50..5000: the bare spacing.
std::optional<std::string> HoopSpacingWord(std::string_view Normalised);
// A plain count of the kind (1..50 hoops, 0..50 rows) or a count, grade and
// diameter text such as "4A8".
bool IsHoopCount(std::string_view Normalised, THoopCountKind Kind);
// Every form the settings page accepts for the kind, on the normalised text.
bool IsHoopCountValue(std::string_view Normalised, THoopCountKind Kind);
const std::string& HoopCountHint();
const std::string& RowCountHint();
const std::string& CountHint(THoopCountKind Kind);

// ---- term forms shared with the conditional-value editor -----------------------

// A number in [0,5000], x*LAE or x*LABE with x in (0,5], MAX(x*D,y) or
// MAX(x,y*D), or x*D with x in (0,200]; Upper is upper-cased.
bool IsBendLength(std::string_view Upper);
// A number in [0,5000] or x*D with x in (0,200]; Upper is upper-cased.
bool IsPlainExposureLength(std::string_view Upper);
// A tie-bar notation ("-" made "@", upper-cased) for the beam sub-class,
// rewritten by the notation check; Message its refusal.
bool CheckTieNotation(std::string_view SubClass, std::string& Text, std::string& Message);
// "按规范计算" or "按设定计算".
bool IsCalculationWord(std::string_view Text);

// A value typed into a conditional-value table, checked by the table's value
// column title (and kind) for the setting SettingCode; Text is normalised
// first and handed on in the form to store.
bool CheckConditionalValue(std::string_view ValueTitle, std::string_view Kind, std::string_view SettingCode,
                           std::string& Text, std::string& Message);
// A slab distribution bar notation ("-" made "@"), as the notation check
// leaves it and without "/"; Message the check's own refusal (possibly empty).
bool CheckDistributionNotation(std::string& Text, std::string& Message);

} // namespace kvld
