#pragma once
// The axes of one side of an axis net, in the order of their positions; the
// list owns them.
#include "BusiModel/AxisNet/unCaAxisType.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"

class TCaBaseAxis;

class TCaAxisList : public TCaBaseItemList {
    KVLD_CLASS(TCaAxisList, TCaBaseItemList)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaAxisList() = default;
    explicit TCaAxisList(TCaAxisType Side) : FAxisType(Side) {}

    TCaAxisType GetAxisType() const { return FAxisType; }
    void SetAxisType(TCaAxisType Side) { FAxisType = Side; }
    // The axis at Index; nullptr outside the list or for an entry that is no axis.
    TCaBaseAxis* AxisAt(int Index) const;

private:
    TCaAxisType FAxisType = atLeft;
};
