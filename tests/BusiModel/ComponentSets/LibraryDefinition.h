#pragma once
// A project definition made from the system library's set of a sub-class, as
// the placement commands make one: its templates take their kind of
// digitizing from their parameter "数字化类型", and it belongs to the floor of
// the sheet. Added to the project's list; nullptr (and a test failure) when
// the library has no such set.
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/ComponentSets/kvldComponentStores.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/unCaProject.h"

#include <gtest/gtest.h>

#include <string_view>

namespace kvld::test {

inline TCaComponentSet* AddLibraryDefinition(TCaProject& Project, TCaBluePrint& Sheet, std::string_view SubClass)
{
    TCaComponentStore& store = SystemComponentStore();
    const int index = store.IndexOfSetName(SubClass);
    EXPECT_GE(index, 0) << SubClass;
    if (index < 0)
        return nullptr;
    TCaComponentSetList* list = Project.GetComponentSetList();
    auto made = MakeObject<TCaComponentSet>();
    made->SetOwner(list);
    made->AssignSysCompSet(store.GetSet(index));
    for (int i = 0; i < made->GetTemplateCount(); ++i)
        if (TCaTemplateComponent* kind = made->GetTemplate(i))
            kind->SetDigitizerType(DigitizerTypeOfSubClass(
                kind->GetCompSubClass(), DigitizerTypeFromText(kind->GetParamList()->GetParamExprByCode("数字化类型"))));
    made->SetFloor(Sheet.GetFloor());
    made->SetFloorIDPath(Sheet.GetMapToFloor()->GetIDPath());
    TCaComponentSet* added = made.get();
    list->Add(made.release());
    return added;
}

} // namespace kvld::test
