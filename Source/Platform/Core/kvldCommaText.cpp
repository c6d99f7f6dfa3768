#include "Platform/Core/kvldCommaText.h"

namespace kvld {

namespace {

// Blanks and control characters; bytes of multi-byte UTF-8 characters are none.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

bool NeedsQuotes(std::string_view field, char delimiter, char quote, bool strict)
{
    for (const char c : field)
        if (c == '\0' || c == quote || c == delimiter || (!strict && IsBlank(c)))
            return true;
    return false;
}

} // namespace

std::string QuotedStr(std::string_view text, char quote)
{
    std::string result;
    result.reserve(text.size() + 2);
    result += quote;
    for (const char c : text) {
        if (c == quote)
            result += quote;
        result += c;
    }
    result += quote;
    return result;
}

std::string ExtractQuotedStr(std::string_view text, std::size_t& pos, char quote)
{
    std::string result;
    if (pos >= text.size() || text[pos] != quote)
        return result;
    std::size_t i = pos + 1;
    while (i < text.size()) {
        if (text[i] == quote) {
            if (i + 1 < text.size() && text[i + 1] == quote) {
                result += quote;
                i += 2;
                continue;
            }
            ++i; // the closing quote
            break;
        }
        result += text[i++];
    }
    pos = i;
    return result;
}

std::string JoinDelimited(const std::vector<std::string>& fields, char delimiter, char quote, bool strictDelimiter)
{
    if (fields.size() == 1 && fields.front().empty())
        return std::string(2, quote);
    std::string result;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            result += delimiter;
        if (NeedsQuotes(fields[i], delimiter, quote, strictDelimiter))
            result += QuotedStr(fields[i], quote);
        else
            result += fields[i];
    }
    return result;
}

std::vector<std::string> SplitDelimited(std::string_view text, char delimiter, char quote, bool strictDelimiter)
{
    // A NUL ends the text.
    text = text.substr(0, text.find('\0'));
    std::vector<std::string> fields;
    const std::size_t n = text.size();
    std::size_t p = 0;
    auto skipBlanks = [&] {
        if (!strictDelimiter)
            while (p < n && IsBlank(text[p]))
                ++p;
    };
    skipBlanks();
    while (p < n) {
        if (text[p] == quote) {
            fields.push_back(ExtractQuotedStr(text, p, quote));
        } else {
            const std::size_t start = p;
            while (p < n && text[p] != delimiter && (strictDelimiter || !IsBlank(text[p])))
                ++p;
            fields.emplace_back(text.substr(start, p - start));
        }
        skipBlanks();
        if (p < n && text[p] == delimiter) {
            if (p + 1 == n)
                fields.emplace_back();
            ++p;
            skipBlanks();
        }
    }
    return fields;
}

} // namespace kvld
