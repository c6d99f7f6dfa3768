#pragma once
// The extended data of a hanging-bar symbol drawn across a main beam: the
// symbol's steel points, stored as the child "APL" of its "ExShapeData".
#include "BusiModel/Steel/unCaPointListExtendData.h"

class TCaSteelPointList;

class TCaAdditionalSteelData : public TCaPointListExtendData {
    KVLD_CLASS(TCaAdditionalSteelData, TCaPointListExtendData)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaAdditionalSteelData();

    TCaDigitizerPointList* GetSteelPointList() override { return GetOwnPoints(); }
    TCaSteelPointList* GetSteelPoints() const;
    // The memento class that saves this data for undo.
    const kvld::TClassInfo& GetMementoClass() override;
};

class TCaAdditionalSteelDataMemenTo : public TCaPointListExtendDataMemenTo {
    KVLD_CLASS(TCaAdditionalSteelDataMemenTo, TCaPointListExtendDataMemenTo)

public:
    TCaAdditionalSteelDataMemenTo();
};
