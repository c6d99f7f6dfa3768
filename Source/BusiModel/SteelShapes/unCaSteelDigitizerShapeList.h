#pragma once
// The list of steel shapes a drawing sheet owns (made by the sheet by class
// name, since the sheet lies below the steel shapes).
#include "BusiModel/Foundation/unCaBaseItemList.h"

class TCaSteelDigitizerShapeList : public TCaBaseItemList {
    KVLD_CLASS(TCaSteelDigitizerShapeList, TCaBaseItemList)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaSteelDigitizerShapeList() = default;

    // The first shape at a time is told it is removed, with the list as
    // sender, and freed; stops when a deletion does not shorten the list.
    void Clear() override;
};

// Lets the sheets make their steel-shape list by name.
void RegisterSheetSteelShapeClasses();
