#include "BusiModel/Steel/unCaRingBeamCompSteelData.h"

#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Steel/unCaCompSteelDataFactory.h"

KVLD_DEFINE_CLASS(TCaRingBeamCompSteelData, TCaGirderCompSteelData, kvld::NewUnrecorded<TCaRingBeamCompSteelData>, {})

void RegisterRingBeamSteelDataClasses()
{
    RegisterCompSteelDataClass(TCaRingBeamCompSteelData::StaticClassInfo(), {"圈梁", "压顶", "过梁"});
}

void UnregisterRingBeamSteelDataClasses()
{
    UnregisterCompSteelDataClass(TCaRingBeamCompSteelData::StaticClassInfo(), {"圈梁", "压顶", "过梁"});
}
