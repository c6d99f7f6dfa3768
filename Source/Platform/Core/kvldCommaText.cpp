#include "Platform/Core/kvldCommaText.h"

namespace kvld {

namespace {

// Blanks and control characters; bytes of multi-byte UTF-8 characters are none.
bool IsBlank(char C) { return static_cast<unsigned char>(C) <= ' '; }

bool NeedsQuotes(std::string_view Field, char Delimiter, char Quote, bool Strict)
{
    for (const char c : Field)
        if (c == '\0' || c == Quote || c == Delimiter || (!Strict && IsBlank(c)))
            return true;
    return false;
}

} // namespace

std::string QuotedStr(std::string_view Text, char Quote)
{
    std::string result;
    result.reserve(Text.size() + 2);
    result += Quote;
    for (const char c : Text) {
        if (c == Quote)
            result += Quote;
        result += c;
    }
    result += Quote;
    return result;
}

std::string ExtractQuotedStr(std::string_view Text, std::size_t& Pos, char Quote)
{
    std::string result;
    if (Pos >= Text.size() || Text[Pos] != Quote)
        return result;
    std::size_t i = Pos + 1;
    while (i < Text.size()) {
        if (Text[i] == Quote) {
            if (i + 1 < Text.size() && Text[i + 1] == Quote) {
                result += Quote;
                i += 2;
                continue;
            }
            ++i; // the closing quote
            break;
        }
        result += Text[i++];
    }
    Pos = i;
    return result;
}

std::string JoinDelimited(const std::vector<std::string>& Fields, char Delimiter, char Quote, bool StrictDelimiter)
{
    if (Fields.size() == 1 && Fields.front().empty())
        return std::string(2, Quote);
    std::string result;
    for (std::size_t i = 0; i < Fields.size(); ++i) {
        if (i > 0)
            result += Delimiter;
        if (NeedsQuotes(Fields[i], Delimiter, Quote, StrictDelimiter))
            result += QuotedStr(Fields[i], Quote);
        else
            result += Fields[i];
    }
    return result;
}

std::vector<std::string> SplitDelimited(std::string_view Text, char Delimiter, char Quote, bool StrictDelimiter)
{
    // A NUL ends the text.
    Text = Text.substr(0, Text.find('\0'));
    std::vector<std::string> fields;
    const std::size_t n = Text.size();
    std::size_t p = 0;
    auto skipBlanks = [&] {
        if (!StrictDelimiter)
            while (p < n && IsBlank(Text[p]))
                ++p;
    };
    skipBlanks();
    while (p < n) {
        if (Text[p] == Quote) {
            fields.push_back(ExtractQuotedStr(Text, p, Quote));
        } else {
            const std::size_t start = p;
            while (p < n && Text[p] != Delimiter && (StrictDelimiter || !IsBlank(Text[p])))
                ++p;
            fields.emplace_back(Text.substr(start, p - start));
        }
        skipBlanks();
        if (p < n && Text[p] == Delimiter) {
            if (p + 1 == n)
                fields.emplace_back();
            ++p;
            skipBlanks();
        }
    }
    return fields;
}

} // namespace kvld
