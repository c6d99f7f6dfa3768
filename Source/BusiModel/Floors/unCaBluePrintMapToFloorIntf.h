#pragma once
// The sheet-to-floor map as the per-floor polygons of plan shapes see it: the
// floors one drawing sheet stands for, in order.
class TCaBaseFloor;

class ICaBluePrintMapToFloor {
public:
    virtual int GetMappedFloorCount() = 0;
    // nullptr out of range.
    virtual TCaBaseFloor* GetMappedFloor(int Index) = 0;

protected:
    ~ICaBluePrintMapToFloor() = default;
};
