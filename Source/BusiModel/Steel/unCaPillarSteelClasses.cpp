// The pillar bars by kind word in the pillar steel factory, which the steel
// lists ask when they read a pillar's bars, and by class name for the items.
#include "BusiModel/Foundation/unCaBaseItemFactory.h"
#include "BusiModel/Steel/unCaBasePillarCompSteel.h"
#include "BusiModel/Steel/unCaCompSteelFactory.h"
#include "BusiModel/Steel/unCaPillarCompCornerLongSteel.h"
#include "BusiModel/Steel/unCaPillarCompHoopSteel.h"
#include "BusiModel/Steel/unCaPillarCompLacingWireSteel.h"
#include "BusiModel/Steel/unCaPillarCompLongSteel.h"

void RegisterPillarSteelClasses()
{
    TCaPillarCompSteelFactory& factory = TCaPillarCompSteelFactory::GetInstance();
    factory.RegisterClass(TCaPillarCompLongSteel::StaticClassInfo(), "纵筋");
    factory.RegisterClass(TCaPillarCompCornerLongSteel::StaticClassInfo(), "角筋");
    factory.RegisterClass(TCaPillarCompHoopSteel::StaticClassInfo(), "箍筋");
    factory.RegisterClass(TCaPillarCompLacingWireSteel::StaticClassInfo(), "拉筋");
    for (const kvld::TClassInfo* info :
         {&TCaPillarCompLongSteel::StaticClassInfo(), &TCaPillarCompCornerLongSteel::StaticClassInfo(),
          &TCaPillarCompHoopSteel::StaticClassInfo(), &TCaPillarCompLacingWireSteel::StaticClassInfo()})
        TCaBaseItemFactory::GetInstance().RegisterClass(*info);
}

KVLD_DEFINE_CLASS(TCaPillarCompLacingWireSteel, TCaBasePillarCompSteel,
                  kvld::NewModelObject<TCaPillarCompLacingWireSteel>, {})

TCaPillarCompLacingWireSteel::TCaPillarCompLacingWireSteel()
{
    SetCompCategory("柱");
    SetCompSubClass("砼柱");
    SetCompSteelType("拉筋");
    SetSteelBelong("直筋");
}
