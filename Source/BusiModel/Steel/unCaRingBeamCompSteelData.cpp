/*
 * Gives ring beams, copings and lintels their bar kinds and binds one data class to their three
 * words in the steel data registry.
 */
#include "BusiModel/Steel/unCaRingBeamCompSteelData.h"

#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Steel/unCaCompSteelDataFactory.h"

KVLD_DEFINE_CLASS(TCaRingBeamCompSteelData, TCaGirderCompSteelData, kvld::NewUnrecorded<TCaRingBeamCompSteelData>, {})

std::span<const std::string_view> TCaRingBeamCompSteelData::GetSteelKinds() const
{
    // Static, because the returned span only points at the array and outlives the call.
    static constexpr std::string_view kKinds[] = {"面筋", "底筋", "箍筋", "侧面纵筋", "L形放射箍筋"};
    return kKinds;
}

void RegisterRingBeamSteelDataClasses()
{
    RegisterCompSteelDataClass(TCaRingBeamCompSteelData::StaticClassInfo(), {"圈梁", "压顶", "过梁"});
}

void UnregisterRingBeamSteelDataClasses()
{
    UnregisterCompSteelDataClass(TCaRingBeamCompSteelData::StaticClassInfo(), {"圈梁", "压顶", "过梁"});
}
