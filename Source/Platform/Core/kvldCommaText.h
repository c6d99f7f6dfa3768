#pragma once
// Delimited and comma texts of string lists: one field per line, a field quoted
// with the quote character (inner quotes doubled) when it holds a delimiter, a
// quote, a control character or, unless strict, a blank.
#include <string>
#include <string_view>
#include <vector>

namespace kvld {

// The text wrapped in the quote character, each inner quote doubled.
std::string QuotedStr(std::string_view Text, char Quote);

// Reads a quoted field that starts at text[pos] (the opening quote) and moves pos
// past its closing quote; doubled quotes become one. A field without a closing
// quote runs to the end. Answers "" and leaves pos when text[pos] is no quote.
std::string ExtractQuotedStr(std::string_view Text, std::size_t& Pos, char Quote);

// Joins the fields with the delimiter, quoting those that need it. A single empty
// field is written as two quotes, so that it reads back as one field.
std::string JoinDelimited(const std::vector<std::string>& Fields, char Delimiter, char Quote, bool StrictDelimiter);

// Splits a delimited text into fields. Unless strict, blanks and control
// characters also end an unquoted field and are skipped around fields; a
// delimiter at the very end adds an empty last field.
std::vector<std::string> SplitDelimited(std::string_view Text, char Delimiter, char Quote, bool StrictDelimiter);

// The comma text: delimiter ',', quote '"', not strict.
inline std::string JoinCommaText(const std::vector<std::string>& Fields) { return JoinDelimited(Fields, ',', '"', false); }
inline std::vector<std::string> SplitCommaText(std::string_view Text) { return SplitDelimited(Text, ',', '"', false); }

} // namespace kvld
