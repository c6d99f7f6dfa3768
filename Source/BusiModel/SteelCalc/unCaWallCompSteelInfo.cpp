#include "BusiModel/SteelCalc/unCaWallCompSteelInfo.h"

#include "Library/Text/kvldTextFunc.h"

namespace {

bool IsDigit(char C) { return C >= '0' && C <= '9'; }
bool IsUpper(char C) { return C >= 'A' && C <= 'Z'; }

// The run of characters from Pos that Accept takes; Pos ends after it.
template <typename Pred>
std::string_view TakeRun(std::string_view Text, std::size_t& Pos, Pred Accept)
{
    const std::size_t start = Pos;
    while (Pos < Text.size() && Accept(Text[Pos]))
        ++Pos;
    return Text.substr(start, Pos - start);
}

bool IsNumberChar(char C) { return IsDigit(C) || C == '.'; }
bool IsSpacingChar(char C) { return IsDigit(C) || C == '*'; }

} // namespace

void TCaWallCompSteelInfo::SetText(std::string_view Text)
{
    FText = Text;
    ParseGroups(Text);
}

void TCaWallCompSteelInfo::ParseGroups(std::string_view Text)
{
    if (Text.empty())
        return;
    const auto pieces = kvld::SplitKeepingEmptyParts(TrimText(Text), '/');
    FInfos.assign(pieces.size(), TWallSteelInfo{});
    for (std::size_t i = 0; i < pieces.size(); ++i)
        ParseGroup(pieces[i], i);
}

void TCaWallCompSteelInfo::ParseGroup(std::string_view Text, std::size_t Index)
{
    ScanWallSteelGroup(Text, FInfos.at(Index), true);
}

void ScanWallSteelGroup(std::string_view Text, TWallSteelInfo& Info, bool WallMarks)
{
    std::size_t pos = 0;
    while (pos < Text.size()) {
        const char c = Text[pos];
        if (c == '(') {
            const std::size_t close = Text.find(')', pos + 1);
            const std::size_t end = close == std::string_view::npos ? Text.size() : close;
            Info.Rows = Text.substr(pos + 1, end - pos - 1);
            pos = end + 1;
        } else if (WallMarks && c == '*') {
            Info.Star = true;
            ++pos;
        } else if (IsDigit(c)) {
            (Info.Grade.empty() ? Info.Count : Info.Diameter) = TakeRun(Text, pos, IsNumberChar);
        } else if (WallMarks && c == '@') {
            ++pos;
            Info.Spacing += TakeRun(Text, pos, IsSpacingChar);
        } else if (IsUpper(c)) {
            Info.Grade = TakeRun(Text, pos, IsUpper);
        } else if (WallMarks && c == '[') {
            ++pos;
            Info.Range += TakeRun(Text, pos, IsNumberChar);
        } else {
            ++pos;
        }
    }
}

std::string TCaWallCompSteelInfo::GetText() const
{
    std::string text;
    for (std::size_t i = 0; i < FInfos.size(); ++i) {
        const TWallSteelInfo& info = FInfos[i];
        if (i > 0)
            text += '/';
        if (info.Star)
            text += '*';
        const std::string& rows = !info.Count.empty() ? info.Count : info.Rows;
        text += '(' + (rows.empty() ? std::string("2") : rows) + ')';
        text += info.Grade + info.Diameter;
        if (!info.Spacing.empty())
            text += '@' + info.Spacing;
        if (!info.Range.empty())
            text += '[' + info.Range + ']';
    }
    return text;
}

int TCaWallCompSteelInfoList::Parse(std::string_view Text, std::string_view Delimiter)
{
    if (Text.find('?') != std::string_view::npos || TrimText(Text).empty())
        return 0;
    FText = Text;
    std::vector<std::string> pieces;
    SplitTextToList(Text, Delimiter, pieces);
    for (const std::string& piece : pieces) {
        auto item = std::make_unique<TCaWallCompSteelInfo>();
        item->SetText(piece);
        FItems.push_back(std::move(item));
    }
    return 0;
}

std::string TCaWallCompSteelInfoList::GetText() const
{
    std::string text;
    for (std::size_t i = 0; i < FItems.size(); ++i) {
        if (i > 0)
            text += '+';
        text += FItems[i]->GetText();
    }
    return text;
}

void TCaWallCompSteelInfoList::Clear()
{
    FItems.clear();
    FText.clear();
}
