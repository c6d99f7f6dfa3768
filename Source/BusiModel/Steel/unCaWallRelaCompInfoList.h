#pragma once
// The stretches of a wall that the wall relation analysis finds, each with its
// two ends and the three components it names (above, below and on top, in
// that order); the wall steel calculation shares a bar count among them in
// proportion to their lengths. The components are kept by ID path and looked
// up through the project each time, so one deleted since no longer shows.
#include "BusiModel/Geometry/unCaGeometerTypes.h"
#include "Platform/Core/kvldPageMemory.h"

#include <array>
#include <memory>
#include <vector>

class TObject;
class TCaBaseItem;
struct TWallRelaRecord;

class TCaWallRelaCompInfo {
public:
    GPointF StartPoint;
    GPointF EndPoint;

    // The distance between the two ends.
    double GetLength() const;
    // The component of the slot (0, 1 or 2) as Root resolves it; nullptr
    // when none was named or it is gone.
    TObject* GetRelatedComp(int Slot, TCaBaseItem& Root) const;
    void SetRelatedComp(int Slot, TObject* Component);

private:
    std::array<kvld::PageString, 3> FRelated;
};

class TCaWallRelaCompInfoList {
public:
    // Clears the list and makes one info per record, in the records' order.
    bool FillFrom(const std::vector<TWallRelaRecord>& Records);
    int GetCount() const { return static_cast<int>(FItems.size()); }
    // nullptr out of range.
    const TCaWallRelaCompInfo* GetItem(int Index) const;
    void Clear() { FItems.clear(); }

private:
    kvld::PageVector<TCaWallRelaCompInfo> FItems;
};
