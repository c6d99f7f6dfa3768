#include "BusiModel/SteelCalcKinds/unCaDLJCCompSteelInfo.h"

#include "Library/Text/kvldTextFunc.h"

#include <cctype>
#include <utility>

namespace {

bool IsDigit(char C) { return std::isdigit(static_cast<unsigned char>(C)) != 0; }
bool IsCapital(char C) { return C >= 'A' && C <= 'Z'; }

// The pieces between delimiters, blanks also separating; empty pieces dropped.
std::vector<std::string> Pieces(std::string_view Text, std::string_view Delimiter)
{
    std::vector<std::string> pieces;
    std::string piece;
    const auto flush = [&] {
        if (!piece.empty())
            pieces.push_back(std::exchange(piece, {}));
    };
    for (std::size_t i = 0; i < Text.size(); ++i) {
        if (!Delimiter.empty() && Text.substr(i, Delimiter.size()) == Delimiter) {
            flush();
            i += Delimiter.size() - 1;
        } else if (Text[i] == ' ' || Text[i] == '\t') {
            flush();
        } else {
            piece += Text[i];
        }
    }
    flush();
    return pieces;
}

} // namespace

TDLJCSteelInfo ParseDLJCPart(std::string_view Text)
{
    TDLJCSteelInfo info;
    std::size_t i = 0;
    while (i < Text.size()) {
        const char c = Text[i];
        if (IsDigit(c)) {
            std::string& target = info.Level.empty() ? info.Count : info.Diameter;
            while (i < Text.size() && (IsDigit(Text[i]) || Text[i] == '.'))
                target += Text[i++];
        } else if (c == '@') {
            ++i;
            while (i < Text.size() && IsDigit(Text[i]))
                info.Spacing += Text[i++];
        } else if (IsCapital(c)) {
            std::string level;
            while (i < Text.size() && IsCapital(Text[i]))
                level += Text[i++];
            info.Level = level;
        } else {
            ++i;
        }
    }
    return info;
}

void TCaDLJCCompSteelInfo::SetText(std::string_view Text, std::string_view Delimiter)
{
    FText = std::string(TrimText(Text));
    FParts.clear();
    for (const std::string& piece : Pieces(FText, Delimiter))
        FParts.push_back(ParseDLJCPart(piece));
}

int TCaDLJCCompSteelInfoList::Parse(std::string_view Text, std::string_view GroupDelimiter,
                                    std::string_view PartDelimiter)
{
    FText = Text;
    FGroups.clear();
    if (Text.find('?') != std::string_view::npos || TrimText(Text).empty())
        return 0;
    for (const std::string& piece : Pieces(Text, GroupDelimiter)) {
        FGroups.emplace_back();
        FGroups.back().SetText(piece, PartDelimiter);
    }
    return 0;
}
