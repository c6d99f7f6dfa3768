/*
 * Defines the steel data class of ring beams and names the bar kinds generated for them, as a view
 * of static storage that outlives the call.
 */
#include "BusiModel/SteelCalc/unCaRingBeamCompSteelData.h"

#include "BusiModel/Foundation/kvldUndoSuspend.h"

KVLD_DEFINE_CLASS(TCaRingBeamCompSteelData, TCaGirderCompSteelData, kvld::NewUnrecorded<TCaRingBeamCompSteelData>,
                  {})

std::span<const std::string_view> TCaRingBeamCompSteelData::GetGeneratedKinds() const
{
    static constexpr std::string_view kKinds[] = {"面筋", "底筋", "箍筋", "侧面纵筋", "L形放射箍筋"};
    return kKinds;
}
