/*
 * Trims, splits, extracts and replaces text in single passes from front to back. The trim and the
 * split that keeps empty parts give views into the caller's text, which must outlive them; the
 * others copy into strings.
 */
#include "Library/Text/kvldTextFunc.h"

std::string_view TrimText(std::string_view Text)
{
    // The cast keeps UTF-8 bytes from 0x80 up from counting as negative, and so as blanks, where
    // char is signed.
    while (!Text.empty() && static_cast<unsigned char>(Text.front()) <= ' ')
        Text.remove_prefix(1);
    while (!Text.empty() && static_cast<unsigned char>(Text.back()) <= ' ')
        Text.remove_suffix(1);
    return Text;
}

void SplitTextToList(std::string_view Text, std::string_view Separator, std::vector<std::string>& List)
{
    // Returns before the clear, so the list keeps its old content.
    if (Text.empty() || Separator.empty())
        return;
    List.clear();
    for (auto at = Text.find(Separator); at != std::string_view::npos; at = Text.find(Separator)) {
        List.emplace_back(Text.substr(0, at));
        Text.remove_prefix(at + Separator.size());
    }
    if (!Text.empty())
        List.emplace_back(Text);
}

std::vector<std::string_view> kvld::SplitKeepingEmptyParts(std::string_view Text, char Separator)
{
    // The views need no copying; the rest after the last separator is added even when empty, so
    // the result has at least one part.
    std::vector<std::string_view> parts;
    for (auto at = Text.find(Separator); at != std::string_view::npos; at = Text.find(Separator)) {
        parts.push_back(Text.substr(0, at));
        Text.remove_prefix(at + 1);
    }
    parts.push_back(Text);
    return parts;
}

void ExtractBracketFields(std::string_view Text, std::vector<std::string>& List)
{
    List.clear();
    auto open = std::string_view::npos;
    for (std::size_t i = 0; i < Text.size(); ++i) {
        if (Text[i] == '[') {
            // A newer "[" replaces the one remembered, so the innermost pair is taken.
            open = i;
        } else if (Text[i] == ']' && open != std::string_view::npos) {
            List.emplace_back(Text.substr(open + 1, i - open - 1));
            open = std::string_view::npos;
        }
    }
}

bool StripBraces(std::string_view Text, std::string& Result)
{
    Result.clear();
    bool inBraces = false;
    for (const char c : Text) {
        if (c == '{')
            inBraces = true;
        else if (c == '}') {
            if (!inBraces)
                return false;
            inBraces = false;
        } else if (!inBraces)
            Result += c;
    }
    return !inBraces;
}

namespace kvld {

std::string ReplaceAll(std::string_view Text, std::string_view What, std::string_view With, std::string_view Searched)
{
    if (What.empty())
        return std::string(Text);
    // Positions found in one text are used to cut the other, so a Searched of another length is
    // ignored.
    const std::string_view in = Searched.size() == Text.size() && !Searched.empty() ? Searched : Text;
    std::string result;
    std::size_t from = 0;
    // The search goes on behind the match in the input, so inserted text is not searched again:
    // "aaa" with "aa" replaced by "b" gives "ba".
    for (std::size_t at = in.find(What); at != std::string_view::npos; at = in.find(What, from)) {
        result.append(Text.substr(from, at - from)).append(With);
        from = at + What.size();
    }
    result.append(Text.substr(from));
    return result;
}

} // namespace kvld
