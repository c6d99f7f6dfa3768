// The definitions of recognised walls: found again on the sheet's floor or
// made from the system library.
#include "BusiModel/Commands/CadRecognition/unCaWallDistinguishCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/CadRecognition/kvldRecognisedDefinitions.h"
#include "BusiModel/Commands/CadRecognition/kvldWallTexts.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/kvldComponentStores.h"
#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaParameterizeShapeStore.h"
#include "Library/Text/kvldTextRoutines.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <memory>

namespace {

constexpr const char* kWallShapeClass = "TCaWallCompParameterizeShape";
constexpr const char* kThicknessCode = "墙体厚度";
constexpr const char* kPositionCode = "墙位置";

TCaCompParamList* TemplateParams(const TCaComponentSet& Set)
{
    TCaTemplateComponent* made = Set.GetCurrentTemplate();
    return made ? made->GetParamList() : nullptr;
}

// The definition carries the wall's thickness and position, compared without
// case. A definition without a position parameter (one made from a library
// that has none) is not told apart by it: otherwise no run would ever find
// such a wall's definition again.
bool HoldsWall(const TCaComponentSet& Set, const kvld::wall::TWallTexts& Texts)
{
    TCaCompParamList* params = TemplateParams(Set);
    if (!params || !kvld::SameText(params->GetParamResultByCode(kThicknessCode), Texts.Thickness))
        return false;
    return !params->FindParamByCode(kPositionCode) ||
           kvld::SameText(params->GetParamResultByCode(kPositionCode), Texts.Position);
}

} // namespace

TCaComponentSet* TCaWallDistinguishCommand::FindOrCreateWallSet(const kvld::wall::TWallTexts& Texts)
{
    TCaProject* project = GetProject();
    TCaBluePrint* sheet = GetMediator() ? GetMediator()->GetBluePrint() : nullptr;
    TCaComponentSetList* list = project ? project->GetComponentSetList() : nullptr;
    if (!sheet || !list)
        return nullptr;
    const std::string subClass = kvld::wall::WallSubClass(FWallKind);
    TCaBluePrintMapToFloor* mapping = sheet->GetMapToFloor();
    const std::string floorPath = mapping ? mapping->GetIDPath() : std::string();
    const bool checkValues = FWallKind != kvld::wall::kLabelledConcreteWalls;
    std::string name = Texts.Name;
    for (int i = 0; i < list->GetCount(); ++i) {
        TCaComponentSet* set = list->GetComponentSet(i);
        if (!set || set->GetCompSubClass() != subClass || set->GetName() != name || set->GetFloorIDPath() != floorPath)
            continue;
        if (!checkValues || HoldsWall(*set, Texts))
            return set;
        // The name is taken by another wall: the next number, looked for from here on.
        name = IncrementTrailingNumber(name);
    }
    TCaComponentStore& store = kvld::SystemComponentStore();
    for (int i = 0; i < store.GetCount(); ++i)
        if (TCaSysComponentSet* system = store.GetSet(i); system && system->GetCompSubClass() == subClass)
            if (TCaComponentSet* made = CreateWallSet(*system, Texts, name))
                return made;
    return nullptr;
}

TCaComponentSet* TCaWallDistinguishCommand::CreateWallSet(TCaSysComponentSet& SystemSet,
                                                          const kvld::wall::TWallTexts& Texts, std::string_view Name)
{
    TCaProject* project = GetProject();
    if (!project)
        return nullptr;
    return kvld::recognition::AddDefinitionFromSystem(*project, SystemSet, Name, [&](TCaComponentSet& Made) {
        if (std::unique_ptr<TCaBaseParameterizeShape> shape = kvld::CreateParameterizeShape(kWallShapeClass)) {
            if (TCaListParameterizeShape* stored = GetParameterizeShapeStore().FindShapeByClassName(kWallShapeClass))
                shape->Assign(stored);
            Made.SetParameterizeShape(std::move(shape));
            Made.GetParameterizeShape()->Calculate();
        }
        if (TCaCompParamList* params = TemplateParams(Made)) {
            params->SetParamExprByCode(kThicknessCode, Texts.Thickness);
            params->SetParamExprByCode(kPositionCode, Texts.Position);
            // The results now, so that the next wall of this run finds the definition.
            params->CalculateAll();
            params->ClearChangedFlags();
        }
    });
}
