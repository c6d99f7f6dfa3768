#include "BusiModel/Project/unCaProjectDataUpdaters.h"

#include "BusiModel/Project/kvldUpgradeReport.h"

#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Components/unCaPrjCompSpan.h"
#include "BusiModel/Components/unCaSpanParameterizeShapeList.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/ParamShapes/unCaParameterizeShapeFactory.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

#include <exception>

KVLD_DEFINE_CLASS(TCaProjectData_UpdateGirderComp, TCaProjectDataUpdater,
                  &kvld::NewOnHeap<TCaProjectData_UpdateGirderComp>, {})
KVLD_DEFINE_CLASS(TCaProjectData_DeleteBPComp, TCaProjectDataUpdater, &kvld::NewOnHeap<TCaProjectData_DeleteBPComp>,
                  {})

namespace {

// A sheet component's alignment: how its line lies against its drawn line.
constexpr std::uint8_t kNoAlignment = 3;

// Each span component's own section, copied into the girder's span list.
void MoveSpanSections(TCaBluePrintComponent& Girder)
{
    for (int i = 0; i < Girder.GetChildCount(); ++i) {
        auto* span = dynamic_cast<TCaBasePrjComp*>(Girder.GetChild(i));
        TCaBaseParameterizeShape* own = span ? span->GetOwnParameterizeShape() : nullptr;
        if (!own)
            continue;
        std::unique_ptr<TCaBaseParameterizeShape> copy = GetParameterizeShapeFactory().CreateShape(own->ClassName());
        if (!copy)
            continue;
        copy->Assign(own);
        TCaSpanParameterizeShapeList* list = Girder.GetSpanShapeList();
        copy->SetOwner(list);
        list->Add(copy.release());
    }
}

// The offset of span i of the drawn shape from span component i's alignment:
// 0 its line width, 1 half of it, 2 none.
void SetSpanOffsets(TCaBluePrintComponent& Girder)
{
    auto* shape = dynamic_cast<TCaDigitizerShape*>(Girder.GetAddedDigitizerShape());
    TCaPrjCompSpanList* spans = shape ? shape->GetLargestSpanList() : nullptr;
    if (Girder.GetSO() == kNoAlignment || !spans)
        return;
    for (int i = 0; i < Girder.GetChildCount(); ++i) {
        auto* child = dynamic_cast<TCaBluePrintComponent*>(Girder.GetChild(i));
        TCaPrjCompSpan* span = spans->GetSpan(i);
        if (!child || !span)
            continue;
        switch (child->GetSO()) {
        case 0:
            span->SetSpanOffSetValue(child->GetLineWidth());
            break;
        case 1:
            span->SetSpanOffSetValue(child->GetLineWidth() / 2);
            break;
        case 2:
            span->SetSpanOffSetValue(0);
            break;
        default:
            break;
        }
    }
}

} // namespace

int TCaProjectData_UpdateGirderComp::Execute(TCaProject* Project)
{
    try {
        TCaBluePrintComponentList* list = Project ? Project->GetBluePrintComponentList() : nullptr;
        for (int i = 0; list && i < list->GetCount(); ++i) {
            auto* girder = dynamic_cast<TCaBluePrintComponent*>(list->GetItem(i));
            if (!girder || (girder->GetCompCategory() != "梁" && girder->GetCompSubClass() != "基础梁"))
                continue;
            if (girder->IfChangeChildParamShape())
                MoveSpanSections(*girder);
            SetSpanOffsets(*girder);
            girder->ClearChildren();
        }
        if (Project)
            Project->RecalculateAll();
    } catch (const std::exception& Error) {
        // An old girder that cannot be converted stays as far as it got.
        kvld::ReportUpgradeFailure("梁跨截面升级", Error.what());
    }
    return 0;
}

int TCaProjectData_DeleteBPComp::Execute(TCaProject* Project)
{
    try {
        TCaComponentSetList* sets = Project ? Project->GetComponentSetList() : nullptr;
        for (int i = sets ? sets->GetCount() - 1 : -1; i >= 0; --i) {
            TCaComponentSet* set = sets->GetComponentSet(i);
            if (set && (set->GetCompSubClass() == "散水" || set->GetCompSubClass() == "栏板"))
                sets->Delete(i);
        }
    } catch (const std::exception& Error) {
        // Definitions that cannot be removed stay.
        kvld::ReportUpgradeFailure("删除栏板和散水构件", Error.what());
    }
    return 0;
}

void RegisterProjectDataUpdateClasses()
{
    TCaUpdateProjectDataFactory& factory = GetUpdateProjectDataFactory();
    factory.Register(TCaProjectData_UpdateGirderComp::StaticClassInfo(), "1.00.0013");
    factory.Register(TCaProjectData_DeleteBPComp::StaticClassInfo(), "1.00.0015");
}
