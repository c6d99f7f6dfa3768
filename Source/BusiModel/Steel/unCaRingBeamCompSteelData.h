#pragma once
// The steel data of ring beams, copings and lintels: the girder data with its
// labels, under the words of those kinds. The bars built from the component's
// notations are its top, bottom and side bars, hoops and L-shaped radial
// hoops; ties and the detailing bars are added by the calculator.
#include "BusiModel/Steel/unCaGirderCompSteelData.h"

class TCaRingBeamCompSteelData : public TCaGirderCompSteelData {
    KVLD_CLASS(TCaRingBeamCompSteelData, TCaGirderCompSteelData)

public:
    // "面筋", "底筋", "箍筋", "侧面纵筋", "L形放射箍筋".
    std::span<const std::string_view> GetSteelKinds() const override;
};

// The ring-beam data under "圈梁", "压顶" and "过梁"; and back.
void RegisterRingBeamSteelDataClasses();
void UnregisterRingBeamSteelDataClasses();
