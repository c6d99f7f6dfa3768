#include "BusiModel/Steel/unCaBaseIncorporatedSteel.h"

#include "BusiModel/Steel/unCaBaseSingleSteelList.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <memory>

KVLD_DEFINE_CLASS(TCaBaseIncorporatedSteel, TCaBaseItem, kvld::NewModelObject<TCaBaseIncorporatedSteel>, {})
KVLD_DEFINE_CLASS(TCaBaseIncorporatedSteelList, TCaBaseItem, kvld::NewModelObject<TCaBaseIncorporatedSteelList>, {})

void TCaBaseIncorporatedSteel::FromCompSteel(TObject* Steel)
{
    auto* bar = dynamic_cast<TCaBaseCompSteel*>(Steel);
    if (!bar)
        return;
    SetCode(bar->GetCode());
    FSteelDiameter = bar->GetSteelDiameter();
    FSteelLevel = bar->GetSteelLevel();
    FSteelPicNum = bar->GetSteelPicNum();
    FSteelMathFormula = bar->GetMathExprWithoutNote();
    FSteelLength = bar->GetSteelLength();
    FSteelRadical = kvld::StrToIntDef(bar->GetSteelRadical(), 1);
    FSteelWeight = bar->GetSteelWeight();
    FSteelJoin = bar->GetSteelJoin();
    FSteelJoinType = bar->GetSteelJoinType();
    FSteelBelong = bar->GetSteelBelong();
    FSteelMaterialType = bar->GetSteelMaterialType();
    FSteelOwner = bar->GetSteelOwner();
}

void TCaBaseIncorporatedSteelList::AddFromSteel(TObject* Steel, std::int32_t Index)
{
    if (!dynamic_cast<TCaBaseCompSteel*>(Steel))
        return;
    auto row = kvld::MakeObject<TCaBaseIncorporatedSteel>();
    row->FromCompSteel(Steel);
    row->FSteelIndex = Index;
    row->SetOwner(this);
    Add(row.get());
    row.release();
}

TCaBaseIncorporatedSteel* TCaBaseIncorporatedSteelList::FindSame(TObject* Steel, std::int32_t& Highest) const
{
    Highest = 0;
    auto* bar = dynamic_cast<TCaBaseCompSteel*>(Steel);
    if (!bar)
        return nullptr;
    TCaBaseIncorporatedSteel* same = nullptr;
    for (int i = 0; i < GetCount(); ++i) {
        TCaBaseIncorporatedSteel* row = EntryAt(i);
        if (row->FSteelOwner == soUser || !kvld::SameText(row->GetCode(), bar->GetCode()))
            continue;
        Highest = std::max(Highest, row->FSteelIndex);
        if (kvld::SameText(row->FSteelPicNum, bar->GetSteelPicNum()) &&
            kvld::SameText(row->FSteelDiameter, bar->GetSteelDiameter()) &&
            kvld::SameText(row->FSteelMathFormula, bar->GetMathExprWithoutNote()))
            same = row;
    }
    return same;
}

void TCaBaseIncorporatedSteelList::AddCount(TCaBaseIncorporatedSteel& Row, TObject* Steel)
{
    std::int32_t count = 0;
    if (auto* bar = dynamic_cast<TCaBaseCompSteel*>(Steel); bar && kvld::TryStrToInt(bar->GetSteelRadical(), count))
        Row.FSteelRadical += count;
}

void TCaBaseIncorporatedSteelList::Build(TCaBaseSingleSteelList* Steels)
{
    Clear();
    if (!Steels)
        return;
    try {
        for (int i = 0; i < Steels->GetCount(); ++i) {
            TCaBaseCompSteel* bar = Steels->Items(i);
            if (bar->GetSteelOwner() == soUser) {
                AddFromSteel(bar, 0);
                continue;
            }
            std::int32_t highest = 0;
            if (TCaBaseIncorporatedSteel* row = FindSame(bar, highest))
                AddCount(*row, bar);
            else
                AddFromSteel(bar, highest + 1);
        }
    } catch (...) {
        Clear();
    }
}
