/*
 * Splits the notation of an opening's hidden beam into items and groups and leaves the reading of
 * each group to the wall scanner.
 */
#include "BusiModel/SteelCalcKinds/unCaWallHoleCompSteelInfo.h"

#include "BusiModel/SteelCalc/unCaWallCompSteelInfo.h"
#include "Library/Text/kvldTextFunc.h"

void TCaWallHoleCompSteelInfo::SetText(std::string_view Text)
{
    FText = Text;
    FInfos.clear();
    if (Text.empty())
        return;
    // Empty parts are kept: "4B25/" gives two groups, the second without any field.
    for (const std::string_view piece : kvld::SplitKeepingEmptyParts(TrimText(Text), '/'))
        ParseGroup(piece, FInfos.emplace_back());
}

void TCaWallHoleCompSteelInfo::ParseGroup(std::string_view Text, TWallHoleSteelInfo& Group)
{
    // The wall scanner without its wall marks: "@" and the rest are skipped.
    TWallSteelInfo scanned;
    ScanWallSteelGroup(Text, scanned, false);
    // The order follows the fields of TWallHoleSteelInfo; the scanner's Rows become the Limbs.
    Group = {scanned.Count, scanned.Diameter, scanned.Grade, scanned.Rows};
}

void TCaWallHoleCompSteelInfoList::Parse(std::string_view Text, std::string_view Delimiter)
{
    if (Text.find('?') != std::string_view::npos || TrimText(Text).empty())
        return;
    FText = Text;
    std::vector<std::string> pieces;
    SplitTextToList(Text, Delimiter, pieces);
    // Items are appended, so each parse needs a fresh list, as the callers use.
    for (const std::string& piece : pieces) {
        auto item = std::make_unique<TCaWallHoleCompSteelInfo>();
        item->SetText(piece);
        FItems.push_back(std::move(item));
    }
}
