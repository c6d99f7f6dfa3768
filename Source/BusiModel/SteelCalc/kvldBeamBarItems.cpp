#include "BusiModel/SteelCalc/kvldBeamBarItems.h"

#include "BusiModel/Steel/unCaBaseRingBeamCompSteel.h"
#include "BusiModel/Steel/kvldSteelKindRegistration.h"
#include "BusiModel/SteelCalc/unCaGirderCompHangSteel.h"
#include "BusiModel/SteelCalc/unCaGirderCompHoopSteel.h"
#include "BusiModel/SteelCalc/unCaWallCapCompSteelFactory.h"

#include <span>
#include <string_view>

namespace {

std::span<const kvld::TFactorySteelKindRow> BeamBarKinds()
{
    TCaBaseCompSteelFactory& girder = TCaGirderCompSteelFactory::GetInstance();
    TCaBaseCompSteelFactory& ringBeam = TCaRingBeamCompSteelFactory::GetInstance();
    const kvld::TClassInfo& hoop = TCaGirderCompHoopSteel::StaticClassInfo();
    const kvld::TClassInfo& tie = TCaGirderCompStretchSteel::StaticClassInfo();
    static const kvld::TFactorySteelKindRow kKinds[] = {
        {girder, TCaGirderCompHangSteel::StaticClassInfo(), "吊筋"},
        {girder, hoop, "箍筋"},
        {girder, TCaGirderAdditionalHoopSteel::StaticClassInfo(), "附加箍筋"},
        {girder, tie, "拉筋"},
        {TCaLGirderCompSteelFactory::GetInstance(), tie, "拉筋"},
        {ringBeam, hoop, "箍筋"},
        {ringBeam, TCaRingGirderCompHoopSteel::StaticClassInfo(), "L形放射箍筋"},
        {TCaWallCapCompSteelFactory::GetInstance(), hoop, "箍筋"},
    };
    return kKinds;
}

} // namespace

void RegisterBeamBarItemClasses()
{
    RegisterWallCapCompSteelFactory();
    kvld::RegisterFactorySteelKinds(BeamBarKinds());
}

void UnregisterBeamBarItemClasses()
{
    kvld::UnregisterFactorySteelKinds(BeamBarKinds());
    UnregisterWallCapCompSteelFactory();
}
