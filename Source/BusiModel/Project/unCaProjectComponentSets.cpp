// The project's answers to its component definitions.
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaCalcSettingParamList.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "BusiModel/Project/unCaSimpleCompBusiType.h"
#include "BusiModel/Project/unCaSteelCalcSettingParamList.h"

void TCaProject::ComponentSetRenamed(TCaComponentSet* /*Definition*/) { SortComponentSets(); }

void TCaProject::ComponentSetRemoving(TCaComponentSet* Definition)
{
    TCaComponentSetList* list = Definition ? Definition->GetSetList() : nullptr;
    if (!list)
        return;
    // The placed instances go with their blueprint component list, which keeps
    // none yet; the definition's own references are dropped here.
    if (list->GetCurrentComponentSet() == Definition)
        list->SetCurrentComponentSet(nullptr);
    if (list->GetPageComponentSet() == Definition)
        list->SetPageComponentSet(nullptr);
    list->RemoveExpandState(Definition->GetID());
}

std::string TCaProject::GetHierarchyCode(std::string_view Spec, std::string_view Category, std::string_view SubClass)
{
    TCaSimpleCompBusiType* catalogue = GetCompKindCatalog();
    return catalogue ? catalogue->GetHierarchyCode(Spec, Category, SubClass) : std::string();
}

std::string TCaProject::GetSteelSetting(std::string_view Code, std::string_view CalcType)
{
    TCaProjectSettingsMngrs* managers = GetProjectSettingsMngrs();
    TCaSteelCalcSettingParamList* steel = managers ? managers->GetSteelCalcSettingParamList() : nullptr;
    if (!steel)
        return {};
    return CalcType.empty() ? steel->GetValueByCode(Code) : steel->GetValueByCodeAndCalcType(Code, CalcType);
}

std::string TCaProject::GetCalcSetting(std::string_view Code)
{
    TCaProjectSettingsMngrs* managers = GetProjectSettingsMngrs();
    TCaCalcSettingParamList* settings = managers ? managers->GetCalcSettingParamList() : nullptr;
    return settings ? settings->GetValueByCode(Code) : std::string();
}
