// What the grid with column groups adds to the layout text: each column's group,
// the band height and the groups as an extra collection "Groups".
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Ui/Grid/EnhancedThunderGrid.h"

#include <array>
#include <stdexcept>

using kvld::TTextProps;
using kvld::TTextValue;

namespace {

// The position in this array is the TAlignment value: reading casts the index to the enum and
// writing indexes with the enum, so the order must follow it.
constexpr std::array kAlignments{"taLeftJustify", "taRightJustify", "taCenter"};

int IntValue(const TTextValue& Value)
{
    // A value of another kind raises instead of being converted.
    if (Value.FKind != TTextValue::vkInteger)
        throw std::runtime_error("layout value");
    return static_cast<int>(Value.FInt);
}

TAlignment AlignmentValue(const TTextValue& Value)
{
    if (Value.FKind == TTextValue::vkIdent)
        for (std::size_t i = 0; i < kAlignments.size(); ++i)
            if (kvld::SameText(kAlignments[i], Value.FText))
                return static_cast<TAlignment>(i);
    throw std::runtime_error("layout value");
}

void ReadGroup(TThunderColumnGroup& Group, const TTextProps& Props)
{
    // Properties take effect in the order of the text, each through its setter. With StartColIndex
    // 2 read first, nothing is stamped while the end is still -1; EndColIndex 4 then stamps
    // columns 2 to 4. Unknown names are skipped, and absent ones keep the group's defaults.
    for (const auto& [name, value] : Props) {
        if (kvld::SameText(name, "Alignment"))
            Group.SetAlignment(AlignmentValue(value));
        else if (kvld::SameText(name, "StartColIndex"))
            Group.SetStartColIndex(IntValue(value));
        else if (kvld::SameText(name, "EndColIndex"))
            Group.SetEndColIndex(IntValue(value));
        else if (kvld::SameText(name, "DisplayName")) {
            if (value.FKind != TTextValue::vkString)
                throw std::runtime_error("layout value");
            Group.SetDisplayName(value.FText);
        }
    }
}

} // namespace

void TThunderColumnEx::WriteLayoutExtras(TTextProps& Props) const
{
    // No group is the default, so it is left out of the text.
    if (FGroupID != -1)
        Props.emplace_back("GroupID", TTextValue::Integer(FGroupID));
}

bool TThunderColumnEx::ReadLayoutExtra(const std::string& Name, const TTextValue& Value)
{
    // False means the name is not handled here; a known name with a wrong kind of value raises
    // instead.
    if (!kvld::SameText(Name, "GroupID"))
        return false;
    SetGroupID(IntValue(Value));
    return true;
}

void TEnhancedThunderGrid::WriteLayoutExtras(TTextProps& Props)
{
    // 18 must stay equal to the initial FGroupHeight, because a reader that finds no GroupHeight
    // keeps the height it has.
    if (FGroupHeight != 18)
        Props.emplace_back("GroupHeight", TTextValue::Integer(FGroupHeight));
    std::vector<TTextProps> groups;
    for (int i = 0; i < FGroups->Count(); ++i) {
        const TThunderColumnGroup& group = *FGroups->Items(i);
        // This reference is valid only until the next emplace_back on groups, so each group is
        // filled completely within its own pass.
        TTextProps& props = groups.emplace_back();
        if (group.Alignment() != taCenter)
            props.emplace_back("Alignment", TTextValue::Ident(kAlignments.at(group.Alignment())));
        // Both bounds are written even when they are -1.
        props.emplace_back("StartColIndex", TTextValue::Integer(group.StartColIndex()));
        props.emplace_back("EndColIndex", TTextValue::Integer(group.EndColIndex()));
        if (!group.DisplayName().empty())
            props.emplace_back("DisplayName", TTextValue::String(group.DisplayName()));
    }
    // Written even without groups, so that reading the layout back also removes groups the grid
    // already has.
    Props.emplace_back("Groups", TTextValue::Collection(std::move(groups)));
}

bool TEnhancedThunderGrid::ReadLayoutExtra(const std::string& Name, const TTextValue& Value)
{
    if (kvld::SameText(Name, "GroupHeight")) {
        SetGroupHeight(IntValue(Value));
        return true;
    }
    if (!kvld::SameText(Name, "Groups"))
        return false;
    // Checked before Clear, so a value of the wrong kind leaves the present groups in place.
    if (Value.FKind != TTextValue::vkCollection)
        throw std::runtime_error("layout value");
    // Starting from an empty collection gives the first group read index 0, the second 1 and so
    // on, the same positions they had when written.
    FGroups->Clear();
    for (const TTextProps& item : Value.FItems)
        ReadGroup(*FGroups->Add(), item);
    return true;
}
