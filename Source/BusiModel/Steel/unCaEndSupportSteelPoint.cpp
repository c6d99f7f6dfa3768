/*
 * Supplies the class records of the two end points; RegisterEndSupportPointClasses has to run
 * before a component can make either point by its class name.
 */
#include "BusiModel/Steel/unCaEndSupportSteelPoint.h"

#include "BusiModel/Foundation/unCaUndoRedoObject.h"

KVLD_DEFINE_CLASS(TCaWallEndSupportPoint, TCaWallCompHorzSteelPoint, kvld::NewModelObject<TCaWallEndSupportPoint>, {})
KVLD_DEFINE_CLASS(TCaGirderEndSupportPoint, TCaGirderCompSteelPoint, kvld::NewModelObject<TCaGirderEndSupportPoint>,
                  {})

void RegisterEndSupportPointClasses()
{
    kvld::TClassRegistry& registry = kvld::TClassRegistry::Instance();
    registry.Register(TCaWallEndSupportPoint::StaticClassInfo());
    registry.Register(TCaGirderEndSupportPoint::StaticClassInfo());
}
