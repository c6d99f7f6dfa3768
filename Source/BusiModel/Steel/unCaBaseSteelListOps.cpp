// The code and owner operations of every steel list.
#include "BusiModel/Steel/unCaCompSteelList.h"

#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <array>

int AddSteelByCode(TCaBaseSteelList& List, std::string_view Code, std::string_view OrgCode, TSteelOwner Owner,
                   const std::function<TCaBaseSteel*()>& AppendNew)
{
    // An existing item is returned as it is; OrgCode and Owner are then ignored.
    if (const int index = List.IndexOfCode(Code); index >= 0)
        return index;
    // AppendNew must put the item into List as well as return it: nothing here adds it, and its
    // index is looked up at the end.
    TCaBaseSteel* item = AppendNew();
    item->SetCode(Code);
    item->SetName(Code);
    item->SetOrgCode(OrgCode);
    item->SetSteelOwner(Owner);
    item->SetSteelPicNum(SteelPicNumOfCode(Code));
    return List.IndexOf(item);
}

TCaBaseSteel* TCaBaseSteelList::FindSteelByCode(std::string_view Code) const
{
    // With duplicate codes the first item in list order wins, for every lookup built on this one.
    for (int i = 0; i < GetCount(); ++i)
        if (TCaBaseSteel* steel = EntryAt(i); steel->GetCode() == Code)
            return steel;
    return nullptr;
}

double TCaBaseSteelList::GetSteelLengthByCode(std::string_view Code) const
{
    const TCaBaseSteel* steel = FindSteelByCode(Code);
    return steel ? steel->GetSteelLength() : 0.0;
}

std::string TCaBaseSteelList::GetSteelRadicalByCode(std::string_view Code) const
{
    const TCaBaseSteel* steel = FindSteelByCode(Code);
    // "0" is also what GetSteelRadical gives for an empty count, so a missing item reads like one
    // without bars.
    return steel ? steel->GetSteelRadical() : std::string("0");
}

std::string TCaBaseSteelList::MakeUniqueCode(std::string_view Code) const
{
    std::string code(Code);
    // The suffix is repeated, not counted up: with "A" and "A[1]" taken, "A" becomes "A[1][1]".
    while (FindSteelByCode(code))
        code += "[1]";
    return code;
}

void TCaBaseSteelList::SortByOwner()
{
    static constexpr std::array<TSteelOwner, 4> kOrder = {soSystem, soParamShape, soOther, soUser};
    // Slots before next are settled. For the owners soUser, soSystem, soOther the first pass moves
    // index 1 to 0, and the soOther pass then moves index 2 to 1, which leaves soUser last.
    int next = 0;
    for (const TSteelOwner owner : kOrder)
        for (int i = next; i < GetCount(); ++i)
            if (EntryAt(i)->GetSteelOwner() == owner) {
                if (i != next)
                    Move(i, next);
                ++next;
            }
}

void TCaBaseSteelList::RemoveByCode(std::string_view Code)
{
    // Takes out the first item of that code only; a duplicate stays.
    if (TCaBaseSteel* steel = FindSteelByCode(Code))
        Remove(steel);
}

void TCaBaseSteelList::RemoveByOrgCode(std::string_view OrgCode)
{
    // Runs backwards so that a deletion does not shift the items still to be visited. Every item
    // of that OrgCode goes.
    for (int i = GetCount() - 1; i >= 0; --i)
        if (EntryAt(i)->GetOrgCode() == OrgCode)
            Delete(i);
}

namespace {

// The item of that code once it is calculated and not calculating.
TCaBaseSteel* ReadySteel(const TCaBaseSteelList& List, std::string_view Code)
{
    TCaBaseSteel* steel = List.FindSteelByCode(Code);
    // An item still being calculated counts as not found, so a formula that leads back to it
    // cannot read an unfinished length.
    return steel && steel->GetIsCalculated() && !steel->GetInCalc() ? steel : nullptr;
}

} // namespace

bool TCaBaseSteelList::GetVarValue(std::string_view Name, double& Value) const
{
    // A list named DIA answers 0 for every name, without looking for an item.
    if (kvld::SameText(GetName(), "DIA")) {
        Value = 0;
        return true;
    }
    const TCaBaseSteel* steel = ReadySteel(*this, Name);
    // Value keeps what the caller put in when the answer is false.
    if (steel)
        Value = steel->GetSteelLength();
    return steel != nullptr;
}

bool TCaBaseSteelList::GetVarValueText(std::string_view Name, std::string& Text) const
{
    const TCaBaseSteel* steel = ReadySteel(*this, Name);
    if (steel)
        Text = kvld::FloatToStr(steel->GetSteelLength());
    return steel != nullptr;
}

bool TCaBaseSteelList::UpdateFrom(const TCaBaseSteelList& Other)
{
    if (GetCount() != Other.GetCount())
        return false;
    for (int i = 0; i < GetCount(); ++i) {
        TCaBaseSteel* own = EntryAt(i);
        TCaBaseSteel* source = Other.FindSteelByCode(own->GetCode());
        // Items before the missing code have already been updated and stay so; false does not mean
        // that nothing changed.
        if (!source)
            return false;
        // Both lists may hold the same object, which needs no copy onto itself.
        if (source == own)
            continue;
        // This call copies the bar's own fields but not its parameters, so the Assign below must
        // follow. Its comparison result does not matter here, as the parameters are replaced
        // anyway.
        own->CopyAndCompareParams(source);
        own->GetSteelParamList().Assign(&source->GetSteelParamList());
    }
    return true;
}
