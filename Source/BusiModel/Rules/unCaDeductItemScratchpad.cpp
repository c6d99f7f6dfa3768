/*
 * Files deduction records on a component's scratchpad: both ways of adding end in
 * AddScratchpadItem, which checks the class, sets the owner and only then appends the record.
 */
#include "BusiModel/Rules/unCaDeductItemScratchpad.h"

KVLD_DEFINE_CLASS(TCaDeductItemScratchpadItem, TCaBaseItem, kvld::NewModelObject<TCaDeductItemScratchpadItem>, {})
KVLD_DEFINE_CLASS(TCaDeductItemScratchpad, TCaBaseItem, kvld::NewModelObject<TCaDeductItemScratchpad>, {})

void TCaDeductItemScratchpad::AddItem(TCaDeductItemScratchpadItem* Item) { AddScratchpadItem(*this, Item); }

void AddScratchpadItem(TCaDeductItemScratchpad& Scratchpad, TObject* Item)
{
    auto* record = dynamic_cast<TCaDeductItemScratchpadItem*>(Item);
    if (!record)
        return;
    record->SetOwner(&Scratchpad);
    Scratchpad.Add(record);
}
