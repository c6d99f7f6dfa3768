#pragma once
// Small text jobs of the formula and rule code: splitting at a separator,
// collecting bracketed references, stripping braced comments.
#include <string>
#include <string_view>
#include <vector>

// The text without leading and trailing blanks and control characters, as the
// runtime's Trim removes them: the one trim of the tree.
std::string_view TrimText(std::string_view Text);
// Nothing when Text or Separator is empty; else the list is cleared and gets the
// pieces between separators, then the remainder when it is not empty
// ("a;;b" gives a, "", b; "a;b;" gives a, b).
void SplitTextToList(std::string_view Text, std::string_view Separator, std::vector<std::string>& List);
// Clears the list and appends the text between every "[" and the next "]" that
// have no other bracket between them ("[a[b]c]" gives only b).
void ExtractBracketFields(std::string_view Text, std::vector<std::string>& List);
// The text without its braced parts; a "{" inside braces is ignored and the first
// "}" closes. False when a "}" has no "{" (copying stops there) or a "{" stays open.
bool StripBraces(std::string_view Text, std::string& Result);

namespace kvld {

// Every part between the separators, empty parts included: n separators give n + 1
// parts, and an empty text one empty part ("a||b" gives a, "", b). The parts view Text.
std::vector<std::string_view> SplitKeepingEmptyParts(std::string_view Text, char Separator);

// Every occurrence of What (not empty) in Text replaced by With. Searched is
// searched in place of Text when given (a copy of the same length, such as
// the case-folded text), so that the places it finds are replaced in Text.
std::string ReplaceAll(std::string_view Text, std::string_view What, std::string_view With,
                       std::string_view Searched = {});

} // namespace kvld
