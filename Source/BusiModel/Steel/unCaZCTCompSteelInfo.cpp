#include "BusiModel/Steel/unCaZCTCompSteelInfo.h"

#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldCommaText.h"

namespace {

bool IsDigit(char C) { return C >= '0' && C <= '9'; }
bool IsCapital(char C) { return C >= 'A' && C <= 'Z'; }

// One bar of a group, scanned from the left.
TZCTSteelInfo ScanItem(std::string_view Item)
{
    TZCTSteelInfo info;
    std::size_t at = 0;
    const auto runOf = [&](auto Accept) {
        const std::size_t from = at;
        while (at < Item.size() && Accept(Item[at]))
            ++at;
        return std::string(Item.substr(from, at - from));
    };
    while (at < Item.size()) {
        const char c = Item[at];
        if (c == '(') {
            const std::size_t close = Item.find(')', at + 1);
            info.Note = std::string(Item.substr(at + 1, close == std::string_view::npos ? close : close - at - 1));
            at = close == std::string_view::npos ? Item.size() : close + 1;
        } else if (IsDigit(c)) {
            std::string number = runOf([](char C) { return IsDigit(C) || C == '.'; });
            (info.Grade.empty() ? info.Count : info.Diameter) = std::move(number);
        } else if (c == '@') {
            ++at;
            info.Spacing += runOf([](char C) { return IsDigit(C) || C == '*'; });
        } else if (IsCapital(c)) {
            info.Grade = runOf(IsCapital);
        } else {
            ++at;
        }
    }
    return info;
}

} // namespace

void TCaZCTCompSteelInfo::Parse(std::string_view Text, char ItemDelimiter)
{
    FText = std::string(TrimText(Text));
    FItemDelimiter = ItemDelimiter;
    FItems.clear();
    for (const std::string& item : kvld::SplitDelimited(FText, ItemDelimiter, '"', false))
        FItems.push_back(ScanItem(item));
}

int TCaZCTCompSteelInfoList::Parse(std::string_view Text, char GroupDelimiter, char ItemDelimiter)
{
    if (Text.find('?') != std::string_view::npos || TrimText(Text).empty())
        return 0;
    FText = std::string(Text);
    FGroupDelimiter = GroupDelimiter;
    const std::vector<std::string> groups = kvld::SplitDelimited(Text, GroupDelimiter, '"', false);
    FGroupCount = static_cast<int>(groups.size());
    for (const std::string& group : groups)
        FItems.emplace_back().Parse(group, ItemDelimiter);
    return 0;
}
