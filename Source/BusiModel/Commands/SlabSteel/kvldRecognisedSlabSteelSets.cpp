#include "BusiModel/Commands/SlabSteel/kvldRecognisedSlabSteelSets.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/CadRecognition/kvldRecognisedDefinitions.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/kvldComponentStores.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaParameterizeShapeStore.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "Platform/Core/kvldAsciiCase.h"

namespace kvld::recognition {

namespace {

TCaCompSteelParamList* SectionSteelParams(const TCaComponentSet& Set)
{
    auto* section = dynamic_cast<TCaListParameterizeShape*>(Set.GetParameterizeShape());
    return section ? section->GetSteelParamList() : nullptr;
}

} // namespace

std::string DefinitionSteelText(const TCaComponentSet& Set, std::string_view Code)
{
    std::string text;
    if (TCaCompSteelParamList* params = SectionSteelParams(Set))
        params->GetParamExprByCode(Code, text);
    return text;
}

void SetDefinitionSteelText(TCaComponentSet& Set, std::string_view Code, std::string_view Value)
{
    if (TCaCompSteelParamList* params = SectionSteelParams(Set))
        params->SetParamExprByCode(Code, Value);
}

TCaComponentSet* FindSlabSteelSet(TCaImageMediator* Mediator, std::string_view SubClass, std::string_view Notation,
                                  const std::string* Category)
{
    TCaProject* project = TCaBaseImageMediator::GetProject();
    TCaBluePrint* sheet = Mediator ? Mediator->GetBluePrint() : nullptr;
    TCaComponentSetList* list = project ? project->GetComponentSetList() : nullptr;
    if (!sheet || !list)
        return nullptr;
    TCaBluePrintMapToFloor* mapping = sheet->GetMapToFloor();
    const std::string floorPath = mapping ? mapping->GetIDPath() : std::string();
    for (int i = list->GetCount() - 1; i >= 0; --i) {
        TCaComponentSet* set = list->GetComponentSet(i);
        if (set && set->GetCompSubClass() == SubClass && set->GetFloorIDPath() == floorPath &&
            SameText(DefinitionSteelText(*set, "钢筋信息"), Notation) &&
            (!Category || SameText(DefinitionSteelText(*set, "类别"), *Category)))
            return set;
    }
    return nullptr;
}

TCaComponentSet* CreateSlabSteelSet(TCaSysComponentSet& SystemSet, const char* ShapeClass)
{
    TCaProject* project = TCaBaseImageMediator::GetProject();
    TCaComponentSetList* list = project ? project->GetComponentSetList() : nullptr;
    if (!list)
        return nullptr;
    TCaBluePrintMapToFloor* mapping = project->GetCurMapToFloor();
    const std::string name =
        list->MakeUniqueNameOnFloor(SystemSet.GetName(), mapping ? mapping->GetIDPath() : std::string());
    return AddDefinitionFromSystem(*project, SystemSet, name, [ShapeClass](TCaComponentSet& Made) {
        std::unique_ptr<TCaBaseParameterizeShape> shape = kvld::CreateParameterizeShape(ShapeClass);
        TCaListParameterizeShape* stored = GetParameterizeShapeStore().FindShapeByClassName(ShapeClass);
        if (shape && stored) {
            shape->Assign(stored);
            shape->Calculate();
            Made.SetParameterizeShape(std::move(shape));
        }
    });
}

TCaComponentSet* CreateSlabSteelSetOfKind(std::string_view SubClass, const char* ShapeClass)
{
    TCaComponentStore& store = SystemComponentStore();
    for (int i = 0; i < store.GetCount(); ++i)
        if (TCaSysComponentSet* system = store.GetSet(i); system && system->GetCompSubClass() == SubClass)
            if (TCaComponentSet* made = CreateSlabSteelSet(*system, ShapeClass))
                return made;
    return nullptr;
}

} // namespace kvld::recognition
