#pragma once
// The saved state of an axis net: besides the item's own fields, its insertion
// point, rotation, GUID, shown sides, visibility and its intersection points as
// they stood. Restoring writes back only the item's fields; the rest is a
// snapshot that the axis-net dialog compares with the net to learn what changed.
#include "BusiModel/AxisNet/unCaAxisType.h"
#include "BusiModel/Foundation/unCaMemento.h"

#include <string>
#include <vector>

class TCaAxisPoint;

class TCaBaseAxisNetMemenTo : public TCaBaseItemMemoTo {
    KVLD_CLASS(TCaBaseAxisNetMemenTo, TCaBaseItemMemoTo)

public:
    // One saved intersection point; kept as values, outside the undo pages.
    struct TSavedPoint {
        double X = 0;
        double Y = 0;
        double Angle = 0;
        friend bool operator==(const TSavedPoint&, const TSavedPoint&) = default;
    };

    TCaBaseAxisNetMemenTo() = default;

    // The item's fields, then, from a net, the snapshot.
    void SaveState(TObject* Object) override;

    double GetDX() const { return FDX; }
    double GetDY() const { return FDY; }
    double GetRotateAngle() const { return FRotateAngle; }
    const std::vector<TSavedPoint>& GetIntersections() const { return FIntersections; }
    const std::string& GetGUID() const { return FGUID; }
    TCaAxisTypeSet GetShowNoSet() const { return FShowNoSet; }
    bool GetVisible() const { return FVisible; }
    TCaAxisPoint* GetInsertPoint() const { return FInsertPoint; }

private:
    double FDX = 0;
    double FDY = 0;
    double FRotateAngle = 0;
    std::vector<TSavedPoint> FIntersections;
    std::string FGUID;
    TCaAxisTypeSet FShowNoSet = 0;
    bool FVisible = false;
    TCaAxisPoint* FInsertPoint = nullptr;
};
