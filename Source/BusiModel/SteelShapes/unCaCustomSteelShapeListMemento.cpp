/*
 * Saves and restores section shapes by checking the object's type and then leaving the work to the
 * general shape snapshot. The list state supplies two factories, one for the state of a single
 * shape and one for the blank shape which that state is restored into. The long-bar and steel-line
 * list states use both unchanged.
 */
#include "BusiModel/SteelShapes/unCaCustomSteelShapeListMemento.h"

#include "BusiModel/SteelShapes/unCaCustomSteelDigitizerShape.h"

KVLD_DEFINE_CLASS(TCaCustomSteelDigitizerShapeMememTo, kvld::TDigitizerShapeSnapshot,
                  kvld::NewOnHeap<TCaCustomSteelDigitizerShapeMememTo>, {})
KVLD_DEFINE_CLASS(TCaCustomSteelShapeListMemenTo, TCaDigitizerShapeListMemenTo,
                  kvld::NewOnHeap<TCaCustomSteelShapeListMemenTo>, {})
KVLD_DEFINE_CLASS(TCaLongSteelListMememTo, TCaCustomSteelShapeListMemenTo, kvld::NewOnHeap<TCaLongSteelListMememTo>,
                  {})
KVLD_DEFINE_CLASS(TCaSteelLineListMememTo, TCaCustomSteelShapeListMemenTo, kvld::NewOnHeap<TCaSteelLineListMememTo>,
                  {})

void TCaCustomSteelDigitizerShapeMememTo::SaveState(TObject* Object)
{
    // Null or an object of another type is passed over silently, because the cast gives null for
    // it.
    if (dynamic_cast<TCaCustomSteelDigitizerShape*>(Object))
        kvld::TDigitizerShapeSnapshot::SaveState(Object);
}

void TCaCustomSteelDigitizerShapeMememTo::RestoreState(TObject* Object)
{
    if (dynamic_cast<TCaCustomSteelDigitizerShape*>(Object))
        kvld::TDigitizerShapeSnapshot::RestoreState(Object);
}

std::unique_ptr<TCaMemenTo> TCaCustomSteelShapeListMemenTo::CreateItemMemento()
{
    return std::make_unique<TCaCustomSteelDigitizerShapeMememTo>();
}

TCaDigitizerShape* TCaCustomSteelShapeListMemenTo::CreateItem()
{
    // This has to be a type that RestoreState accepts, otherwise the new shape would stay blank.
    return kvld::NewObject<TCaCustomSteelDigitizerShape>();
}
