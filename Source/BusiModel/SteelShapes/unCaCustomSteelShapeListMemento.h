#pragma once
// The undo and copy states of section shapes and of their lists: a shape is
// kept as its stored element (number, flags, diameter, grade and its kind's
// data with it), a list as one such state per shape, restored into new
// section shapes.
#include "BusiModel/LineArea/unCaDigitizerShapeList.h"

#include <memory>

// Only section shapes are saved and restored.
class TCaCustomSteelDigitizerShapeMememTo : public kvld::TDigitizerShapeSnapshot {
    KVLD_CLASS(TCaCustomSteelDigitizerShapeMememTo, kvld::TDigitizerShapeSnapshot)

public:
    void SaveState(TObject* Object) override;
    void RestoreState(TObject* Object) override;
};

class TCaCustomSteelShapeListMemenTo : public TCaDigitizerShapeListMemenTo {
    KVLD_CLASS(TCaCustomSteelShapeListMemenTo, TCaDigitizerShapeListMemenTo)

public:
    std::unique_ptr<TCaMemenTo> CreateItemMemento() override;
    // A section shape; the list it enters numbers it, then the saved number
    // comes back with the rest.
    TCaDigitizerShape* CreateItem() override;
};

class TCaLongSteelListMememTo : public TCaCustomSteelShapeListMemenTo {
    KVLD_CLASS(TCaLongSteelListMememTo, TCaCustomSteelShapeListMemenTo)
};

class TCaSteelLineListMememTo : public TCaCustomSteelShapeListMemenTo {
    KVLD_CLASS(TCaSteelLineListMememTo, TCaCustomSteelShapeListMemenTo)
};
