#pragma once
// The steel data of a concrete wall: it builds the wall's vertical,
// horizontal and tie bars from the notations of its steel parameters, once
// the wall has collected what stands below and above it.
#include "BusiModel/Steel/unCaBaseCompSteelData.h"

class TCaWallCompSteelData : public TCaBaseCompSteelData {
    KVLD_CLASS(TCaWallCompSteelData, TCaBaseCompSteelData)

public:
    TCaWallCompSteelData() = default;

    bool IsCalculated() const override { return FBarsCalculated; }
    // The steel marks the data to be calculated again before every new
    // calculation; data that stayed calculated would keep its new bars
    // without lengths.
    void SetCalculated(bool Value) override { FBarsCalculated = Value; }
    // "垂直分布钢筋", "水平分布钢筋" and "墙身拉筋" of a component.
    void GenerateSteel(TObject* Component) override;

private:
    bool FBarsCalculated = false;
};

// The wall data under "墙" in the steel data factory; and out again.
void RegisterWallCompSteelDataClasses();
void UnregisterWallCompSteelDataClasses();
