#pragma once
// The extended data of a steel line drawn on a floor plan: the steel line's own
// points, kept next to the shape's outline points and stored as "DPL".
#include "BusiModel/Steel/unCaPointListExtendData.h"

class TCaSteelLineData : public TCaPointListExtendData {
    KVLD_CLASS(TCaSteelLineData, TCaPointListExtendData)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaSteelLineData();

    // The bar's points are the shape's extend points, so that moving or
    // mirroring the shape carries the bar along.
    TCaDigitizerPointList* GetExtendPointList() override { return GetOwnPoints(); }
    // The memento class that saves this data for undo and copy.
    const kvld::TClassInfo& GetMementoClass() override;
};

class TCaSteelLineDataMemenTo : public TCaPointListExtendDataMemenTo {
    KVLD_CLASS(TCaSteelLineDataMemenTo, TCaPointListExtendDataMemenTo)

public:
    TCaSteelLineDataMemenTo();
};

namespace kvld {
// Enters the steel line data in the extended-data registry, so that a stored
// ExtendType "TCaSteelLineData" recreates it. Repeated calls change nothing.
void RegisterSteelLineDataClasses();
} // namespace kvld
