// The pillar bars by kind word in the pillar steel factory, which the steel
// lists ask when they read a pillar's bars, and by class name for the items.
#include "BusiModel/Foundation/unCaBaseItemFactory.h"
#include "BusiModel/Steel/unCaBasePillarCompSteel.h"
#include "BusiModel/Steel/unCaCompSteelFactory.h"
#include "BusiModel/Steel/unCaPillarCompCornerLongSteel.h"
#include "BusiModel/Steel/unCaPillarCompHoopSteel.h"
#include "BusiModel/Steel/unCaPillarCompLongSteel.h"

void RegisterPillarSteelClasses()
{
    TCaPillarCompSteelFactory& factory = TCaPillarCompSteelFactory::GetInstance();
    factory.RegisterClass(TCaPillarCompLongSteel::StaticClassInfo(), "纵筋");
    factory.RegisterClass(TCaPillarCompCornerLongSteel::StaticClassInfo(), "角筋");
    factory.RegisterClass(TCaPillarCompHoopSteel::StaticClassInfo(), "箍筋");
    for (const kvld::TClassInfo* info :
         {&TCaPillarCompLongSteel::StaticClassInfo(), &TCaPillarCompCornerLongSteel::StaticClassInfo(),
          &TCaPillarCompHoopSteel::StaticClassInfo()})
        TCaBaseItemFactory::GetInstance().RegisterClass(*info);
}
