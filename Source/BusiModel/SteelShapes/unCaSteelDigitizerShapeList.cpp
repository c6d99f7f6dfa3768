#include "BusiModel/SteelShapes/unCaSteelDigitizerShapeList.h"

#include "BusiModel/Foundation/unCaBaseItemFactory.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"

KVLD_DEFINE_CLASS(TCaSteelDigitizerShapeList, TCaBaseItemList, kvld::NewModelObject<TCaSteelDigitizerShapeList>, {})

void TCaSteelDigitizerShapeList::Clear()
{
    for (int count = GetCount(); count > 0; count = GetCount()) {
        if (auto* shape = dynamic_cast<TCaBaseItem*>(GetItem(0)))
            shape->BeforeRemove(this);
        Delete(0);
        if (GetCount() >= count)
            break;
    }
}

void RegisterSheetSteelShapeClasses()
{
    TCaBaseItemFactory::GetInstance().RegisterClass(TCaSteelDigitizerShapeList::StaticClassInfo());
}
