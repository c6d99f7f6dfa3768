#include "BusiModel/SteelCalcKinds/unCaWallCompSteelData.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Steel/unCaCompSteelDataFactory.h"
#include "BusiModel/SteelCalc/unCaLGirderCompSteelData.h"

#include <array>
#include <string_view>

KVLD_DEFINE_CLASS(TCaWallCompSteelData, TCaBaseCompSteelData, kvld::NewUnrecorded<TCaWallCompSteelData>, {})

namespace {

constexpr std::array<std::string_view, 3> kWallKinds{"垂直分布钢筋", "水平分布钢筋", "墙身拉筋"};

} // namespace

void TCaWallCompSteelData::GenerateSteel(TObject* Component)
{
    auto* wall = dynamic_cast<TCaComponent*>(Component);
    if (!wall)
        return;
    // The vertical bars stand on the wall's relations with what lies below.
    wall->RefreshRelations();
    kvld::CreateBarsFromSteelParams(*this, *wall, kWallKinds);
}

void RegisterWallCompSteelDataClasses()
{
    TCaCompSteelDataFactory& factory = GetCompSteelDataFactory();
    if (factory.FindClass("墙") != &TCaWallCompSteelData::StaticClassInfo())
        factory.RegisterClass(TCaWallCompSteelData::StaticClassInfo(), "墙");
}

void UnregisterWallCompSteelDataClasses()
{
    TCaCompSteelDataFactory& factory = GetCompSteelDataFactory();
    if (factory.FindClass("墙") == &TCaWallCompSteelData::StaticClassInfo())
        factory.UnregisterClass("墙");
}
