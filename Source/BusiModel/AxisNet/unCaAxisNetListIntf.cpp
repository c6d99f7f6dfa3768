#include "BusiModel/AxisNet/unCaAxisNetListIntf.h"

namespace {

bool IsDigit(char C) { return C >= '0' && C <= '9'; }
bool IsLetter(char C) { return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z'); }

// The decimal value of a run of digits plus 1, as text; the run may be longer
// than any integer type holds.
std::string IncrementDigits(std::string_view Digits)
{
    std::string text(Digits);
    std::size_t start = 0;
    // One digit is kept: "000" becomes "0" and then "1".
    while (start + 1 < text.size() && text[start] == '0')
        ++start; // the value drops leading zeros
    text.erase(0, start);
    for (std::size_t i = text.size(); i-- > 0;) {
        if (text[i] != '9') {
            ++text[i];
            return text;
        }
        // A 9 turns to 0 and carries left: "199" gives "200"; for "99" the loop runs out and a 1
        // goes in front.
        text[i] = '0';
    }
    return "1" + text;
}

std::string IncAxisNoWith(std::string_view Text, bool SkipIO)
{
    if (Text.empty())
        return {};
    std::string_view digits;
    std::string_view letters;
    const bool digitFirst = IsDigit(Text.front());
    std::size_t i = 0;
    if (digitFirst) {
        while (i < Text.size() && IsDigit(Text[i]))
            ++i;
        digits = Text.substr(0, i);
        const std::size_t from = i;
        while (i < Text.size() && (IsLetter(Text[i]) || Text[i] == '/' || IsDigit(Text[i])))
            ++i;
        letters = Text.substr(from, i - from);
    } else if (IsLetter(Text.front())) {
        while (i < Text.size() && (IsLetter(Text[i]) || Text[i] == '/'))
            ++i;
        letters = Text.substr(0, i);
        const std::size_t from = i;
        while (i < Text.size() && IsDigit(Text[i]))
            ++i;
        digits = Text.substr(from, i - from);
    }
    // Both parts must cover the whole text: "A1B" yields "A" and "1", two of three characters, so
    // the answer is empty.
    if (Text.size() != digits.size() + letters.size())
        return {};
    if (letters.empty())
        return IncrementDigits(digits);
    if (digits.empty()) {
        // Only the first letter steps and the rest is kept: "AB" gives "BB", "YB" gives "AAB".
        const char c = letters.front();
        const std::string_view rest = letters.substr(1);
        if (c == 'Y' || c == 'Z')
            return "AA" + std::string(rest);
        if (c == 'y' || c == 'z')
            return "aa" + std::string(rest);
        const bool skip = SkipIO && (c == 'H' || c == 'N' || c == 'h' || c == 'n');
        return std::string(1, static_cast<char>(c + (skip ? 2 : 1))) + std::string(rest);
    }
    if (digitFirst)
        return IncrementDigits(digits) + std::string(letters);
    return std::string(letters) + IncrementDigits(digits);
}

} // namespace

std::string IncAxisNo(std::string_view Text) { return IncAxisNoWith(Text, false); }

std::string IncAxisNoSkipIO(std::string_view Text) { return IncAxisNoWith(Text, true); }
