#pragma once
// The steel data of ring beams, copings and lintels: the girder data with its
// labels, under the words of those kinds.
#include "BusiModel/Steel/unCaGirderCompSteelData.h"

class TCaRingBeamCompSteelData : public TCaGirderCompSteelData {
    KVLD_CLASS(TCaRingBeamCompSteelData, TCaGirderCompSteelData)
};

// The ring-beam data under "圈梁", "压顶" and "过梁"; and back.
void RegisterRingBeamSteelDataClasses();
void UnregisterRingBeamSteelDataClasses();
