#include "BusiModel/SteelCalc/unCaBaseWallCapCompSteel.h"

#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/SteelCalc/unCaWallCapCompSteelFactory.h"

#include <cmath>
#include <string_view>

KVLD_DEFINE_CLASS(TCaBaseWallCapCompSteel, TCaBaseRingBeamCompSteel, kvld::NewModelObject<TCaBaseWallCapCompSteel>, {})

TCaBaseWallCapCompSteel::TCaBaseWallCapCompSteel()
{
    SetCompCategory("零星构件");
    SetCompSubClass("压顶");
}

double TCaBaseWallCapCompSteel::GetNetLength()
{
    TCaPoint& start = GetStartPoint();
    TCaPoint& end = GetEndPoint();
    return RoundToDigit(std::hypot(end.GetX() - start.GetX(), end.GetY() - start.GetY()),
                        static_cast<std::int8_t>(GetPrecision("ParamValue", "mm")));
}

namespace {
constexpr std::string_view kCapKinds[] = {"面筋", "底筋"};
}

void RegisterWallCapSteelClasses()
{
    RegisterWallCapCompSteelFactory();
    TCaWallCapCompSteelFactory& factory = TCaWallCapCompSteelFactory::GetInstance();
    for (std::string_view kind : kCapKinds)
        if (factory.FindClass(kind) != &TCaBaseWallCapCompSteel::StaticClassInfo())
            factory.RegisterClass(TCaBaseWallCapCompSteel::StaticClassInfo(), kind);
}

void UnregisterWallCapSteelClasses()
{
    TCaWallCapCompSteelFactory& factory = TCaWallCapCompSteelFactory::GetInstance();
    for (std::string_view kind : kCapKinds)
        if (factory.FindClass(kind) == &TCaBaseWallCapCompSteel::StaticClassInfo())
            factory.UnregisterClass(kind);
}
