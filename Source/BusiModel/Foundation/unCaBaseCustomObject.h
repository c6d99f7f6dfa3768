#pragma once
// The base of model objects that are owned but carry no project ID (parameterized
// shapes, parameter drawings): attaching one to an owner takes no ID and
// registers no ID path, so it is never addressed by ID path.
#include "BusiModel/Foundation/unCaNotification.h"

class TCaBaseCustomObject : public TCaBaseItemNotify {
    KVLD_CLASS(TCaBaseCustomObject, TCaBaseItemNotify)

public:
    // ID 0, no owner, collapsed, not selected, tag 0.
    TCaBaseCustomObject() { FExpanded = false; }

    void SetOwner(TObject* Owner) override
    {
        RecordOwner(Owner);
        FRoot = nullptr;
    }
};
