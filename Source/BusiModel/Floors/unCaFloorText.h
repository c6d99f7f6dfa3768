#pragma once
// Floor number texts and floor range texts. A floor is "0" (the foundation
// floor), 1, 2 ... above ground or B1, B2 ... below it; its signed number is the
// integer, minus n for Bn. A range is a comma list of floors and spans such as
// 1-5,7 or B2-3. Lists of floors are string lists of signed numbers. A lower-case
// "b" is read as "B". Texts compare case-sensitively.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TStrings;

namespace kvld {

// No building reaches beyond these floors; spans beyond them are refused rather
// than expanded floor by floor.
constexpr std::int32_t kMaxFloorNumber = 999;
constexpr std::int32_t kMinFloorNumber = -999;

// The integer of a signed number text. Raises EConvertError for a text that is
// no integer, and for a floor beyond the bounds above.
std::int32_t FloorNumberOf(std::string_view SignedText);
// The comma items of a range text as written; an empty text is one empty item.
std::vector<std::string_view> FloorRangeItems(std::string_view Range);

// The number itself; raises as FloorNumberOf for a floor beyond the bounds.
std::int32_t CheckFloorBounds(std::int32_t Number);

// As many floors as there are floor numbers within the bounds. One range text,
// or the floors of one list, that stands for more floors than a building can
// have (by repeating its spans) is refused rather than expanded.
constexpr std::size_t kMaxFloorCount = kMaxFloorNumber - kMinFloorNumber + 1;
// Raises EConvertError when Count exceeds kMaxFloorCount.
void CheckFloorCount(std::size_t Count);

} // namespace kvld

// "其它楼层" for an empty (trimmed) text, "基础层" for "0", the text itself when it
// ends in "层", else the text followed by "层".
std::string FloorNoToFloorName(std::string_view FloorNo);
// "0" for "基础层", the part before the first "层", else the text unchanged.
std::string FloorNameToFloorNo(std::string_view Name);
std::string UpperCaseBasementMark(std::string_view Text);
// B2 gives -2: the first "B" becomes "-".
std::string FloorNoToNumberText(std::string_view FloorNo);
// -2 gives B2; any other text is returned unchanged.
std::string NumberTextToFloorNo(std::string_view NumberText);
// The entries through NumberTextToFloorNo as comma text.
std::string FloorNumbersToFloorNoText(const TStrings& Numbers);

// Appends the pieces of Text between the delimiters; False for an empty
// delimiter or text, or at the first piece List holds already (the pieces before
// it stay appended). A delimiter at the end adds no empty piece.
bool SplitTextUnique(std::string_view Delimiter, std::string_view Text, TStrings& List);

// Appends the signed numbers of one span: 0-B2 gives 0, -1, -2; B2-3 gives -2,
// -1, 1, 2, 3 (no foundation floor); 5-2 nothing. False and nothing appended
// without the delimiter; a text that starts with it is appended unchanged
// (False). Raises EConvertError for ends that are no floor numbers.
bool ExpandFloorSpan(std::string_view Delimiter, std::string_view Span, TStrings& List);
// Clears List and fills it with the signed numbers of the range, in the order
// written, repeats kept. Raises as ExpandFloorSpan, and as CheckFloorCount for a
// range of more floors than a building has.
bool ExpandFloorRange(std::string_view Range, TStrings& List);
// The same expansion appended to List; False instead of raising.
bool TryExpandFloorRange(std::string_view Range, TStrings& List);

// Both expansions non-empty and every floor of B a floor of A.
bool FloorRangeContains(std::string_view A, std::string_view B);
// Whether the ranges share a floor; a range holding the foundation floor and
// other floors also covers every basement floor up to its lowest other floor.
bool FloorRangesOverlap(std::string_view A, std::string_view B);
// Whether B shares a floor with A widened by the floors just before and after it
// in the sequence of all floors of Ranges.
bool FloorRangesAdjoin(const TStrings& Ranges, std::string_view A, std::string_view B);

// A text without "-" is valid unless it is a floor beyond the bounds; a span a-b
// is invalid when a is not 0 and b is 0 or a >= b, or when an end lies beyond the
// bounds. Raises EConvertError for ends that are no integers.
bool IsValidFloorSpan(std::string_view Span);
// Both spans valid and the last floor of X below the first floor of Y.
bool IsFloorSpanBefore(std::string_view X, std::string_view Y);
// Empty: valid. A single item must be a valid span; comma items must not repeat
// and must each come before the next.
bool IsValidFloorRangeText(std::string_view Range);
// The text (b read as B) matches the floor range syntax as a whole and is not "0".
bool IsFloorRangeSyntax(std::string_view Range);

// The signed number of the first (last) floor written in the range; 0 when it is
// no integer.
std::int32_t GetFirstFloorNumber(std::string_view Range);
bool TryGetFirstFloorNumber(std::string_view Range, std::int32_t& Number);
std::int32_t GetLastFloorNumber(std::string_view Range);
bool TryGetLastFloorNumber(std::string_view Range, std::int32_t& Number);

// The stored code form of old files: -2,3 gives B2-3, 1/2/-1 gives 1,2,B1.
std::string FloorListCodeToText(std::string_view Code);

// Sorts signed numbers ascending by exchanging entries (their objects move with
// them), then moves "0" to the front.
bool SortFloorNumberList(TStrings& Numbers);

// Leading zeros of floor texts: B02 gives B2, 007 gives 7, 00 gives 0.
std::string TrimNumberZeros(std::string_view Text);
std::string TrimFloorRangeZeros(std::string_view Range);
// Every lower-case basement letter "b" of a floor text made "B".
std::string UpperCaseBasementLetter(std::string_view Floor);
std::string TrimFloorNoZeros(std::string_view FloorNo);

// Orders floor names: the foundation floor first, then by signed number; names
// that are no floor numbers by their texts.
int CompareFloorNames(std::string_view A, std::string_view B);
