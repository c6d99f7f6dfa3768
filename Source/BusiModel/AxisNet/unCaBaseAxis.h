#pragma once
// One grid line of an axis net: its spacing to the previous axis of its side.
// The axis lives in the axis list of its side, which owns it.
#include "BusiModel/Foundation/unCaNotification.h"

class TCaBaseAxis : public TCaBaseItemNotify {
    KVLD_CLASS(TCaBaseAxis, TCaBaseItemNotify)
    KVLD_NEED_UNDO_REDO(true)

public:
    // The index in the owner's list; -1 without an owner or list.
    int GetIndex() const;
    // 0 for the first axis of its list, which has no spacing; otherwise the
    // spacing, 0 when it is no finite number. An axis without a list answers
    // its spacing.
    double GetAxisInterVal() const;
    void SetAxisInterVal(double Value) { FAxisInterVal = Value; }

private:
    double FAxisInterVal = 0;
};
