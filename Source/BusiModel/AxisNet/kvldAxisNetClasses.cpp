/*
 * Enters the axis and net classes in the shared base-item factory and takes them out again, both
 * from one table, so the two directions cover the same classes.
 */
#include "BusiModel/AxisNet/kvldAxisNetClasses.h"

#include "BusiModel/AxisNet/unCaArcAxisNet.h"
#include "BusiModel/AxisNet/unCaAssistantAxis.h"
#include "BusiModel/AxisNet/unCaAssistantAxisNet.h"
#include "BusiModel/AxisNet/unCaBeeLineAxis.h"
#include "BusiModel/Foundation/unCaBaseItemFactory.h"

namespace kvld {

namespace {
// A class missing from this table is not registered here, and CreateAxisNetItem answers nullptr
// for a name the factory does not know.
const TClassInfo* const kClasses[] = {
    &TCaBeeLineAxis::StaticClassInfo(),  &TCaRadialLineAxis::StaticClassInfo(), &TCaArcLineAxis::StaticClassInfo(),
    &TCaOrthoAxisNet::StaticClassInfo(), &TCaHeteroAxisNet::StaticClassInfo(),  &TCaArcAxisNet::StaticClassInfo(),
    &TCaAssistantAxisNet::StaticClassInfo(),
    // Axis-net commands: the free axes the assistant-axis command draws.
    &TCaAssistantAxis::StaticClassInfo(),
};
} // namespace

void RegisterAxisNetClasses()
{
    for (const TClassInfo* info : kClasses)
        TCaBaseItemFactory::GetInstance().RegisterClass(*info);
}

void UnregisterAxisNetClasses()
{
    for (const TClassInfo* info : kClasses)
        TCaBaseItemFactory::GetInstance().UnregisterClass(*info);
}

} // namespace kvld
