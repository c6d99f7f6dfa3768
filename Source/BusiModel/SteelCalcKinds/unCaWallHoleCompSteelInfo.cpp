#include "BusiModel/SteelCalcKinds/unCaWallHoleCompSteelInfo.h"

#include "Library/Text/kvldTextFunc.h"

namespace {

bool IsDigit(char C) { return C >= '0' && C <= '9'; }
bool IsUpper(char C) { return C >= 'A' && C <= 'Z'; }
bool IsNumberChar(char C) { return IsDigit(C) || C == '.'; }

template <typename Pred> std::string_view TakeRun(std::string_view Text, std::size_t& Pos, Pred Accept)
{
    const std::size_t start = Pos;
    while (Pos < Text.size() && Accept(Text[Pos]))
        ++Pos;
    return Text.substr(start, Pos - start);
}

} // namespace

void TCaWallHoleCompSteelInfo::SetText(std::string_view Text)
{
    FText = Text;
    FInfos.clear();
    if (Text.empty())
        return;
    for (const std::string_view piece : kvld::SplitKeepingEmptyParts(TrimText(Text), '/'))
        ParseGroup(piece, FInfos.emplace_back());
}

void TCaWallHoleCompSteelInfo::ParseGroup(std::string_view Text, TWallHoleSteelInfo& Group)
{
    std::size_t pos = 0;
    while (pos < Text.size()) {
        const char c = Text[pos];
        if (c == '(') {
            const std::size_t close = Text.find(')', pos + 1);
            const std::size_t end = close == std::string_view::npos ? Text.size() : close;
            Group.Limbs = Text.substr(pos + 1, end - pos - 1);
            pos = end + 1;
        } else if (IsDigit(c)) {
            (Group.Grade.empty() ? Group.Count : Group.Diameter) = TakeRun(Text, pos, IsNumberChar);
        } else if (IsUpper(c)) {
            Group.Grade = TakeRun(Text, pos, IsUpper);
        } else {
            ++pos;
        }
    }
}

void TCaWallHoleCompSteelInfoList::Parse(std::string_view Text, std::string_view Delimiter)
{
    if (Text.find('?') != std::string_view::npos || TrimText(Text).empty())
        return;
    FText = Text;
    std::vector<std::string> pieces;
    SplitTextToList(Text, Delimiter, pieces);
    for (const std::string& piece : pieces) {
        auto item = std::make_unique<TCaWallHoleCompSteelInfo>();
        item->SetText(piece);
        FItems.push_back(std::move(item));
    }
}
