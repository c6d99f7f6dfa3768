// The project's answers to its component definitions.
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaCalcSettingParamList.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "BusiModel/Project/unCaSimpleCompBusiType.h"
#include "BusiModel/Project/unCaSteelCalcSettingParamList.h"

// Keeps the project consistent when a component definition is renamed or removed, and looks up
// settings for definitions. A removal first detaches the definition's own instances, then those
// held by its templates, then clears the list's selections and finally its expand state. The
// lookups answer with an empty string when the list they need is missing.
void TCaProject::ComponentSetRenamed(TCaComponentSet* /*Definition*/) { SortComponentSets(); }

void TCaProject::ComponentSetRemoving(TCaComponentSet* Definition)
{
    TCaComponentSetList* list = Definition ? Definition->GetSetList() : nullptr;
    // A definition that stands in no list, or a project already being destroyed, is left
    // untouched.
    if (!list || FDestroying)
        return;
    DropComponentSetReferences(*Definition, *list);
    list->RemoveExpandState(Definition->GetID());
}

void TCaProject::DropComponentSetReferences(TCaComponentSet& Definition, TCaComponentSetList& List)
{
    // Runs from the end because each extraction shortens the list: going forward over three
    // instances, removing index 0 would move the second into its place and index 1 would then skip
    // it.
    for (int i = Definition.GetInstanceCount() - 1; i >= 0; --i) {
        TObject* instance = Definition.ExtractInstance(Definition.GetInstance(i));
        // Looked at only while the list holds it, so never after it was freed.
        // It goes with its storey components, which would otherwise stay
        // counted and name a freed instance.
        if (FBluePrintComponentList && FBluePrintComponentList->IndexOf(instance) >= 0
            && instance->Is<TCaBaseComponent>())
            RemoveBluePrintComponent(instance);
    }
    // Instances made for a template alone (not given to the definition).
    for (int t = 0; t < Definition.GetTemplateCount(); ++t) {
        TCaTemplateComponent* source = Definition.GetTemplate(t);
        const TObjectList& instances = source->GetInstances();
        for (int i = instances.Count() - 1; i >= 0; --i) {
            auto* instance = dynamic_cast<TCaBaseComponent*>(instances.Get(i));
            if (!instance)
                continue;
            // Detached from the template first, so that the template no longer lists the instance
            // when its owner removes it.
            source->RemoveInstance(instance);
            // Placed instances go through the project's own removal, which takes their storey
            // components along; others are simply removed from the list that owns them. An
            // instance without an owning list is only detached.
            if (FBluePrintComponentList && instance->GetOwner() == FBluePrintComponentList)
                RemoveBluePrintComponent(instance);
            else if (auto* owner = dynamic_cast<IList*>(instance->GetOwner()))
                owner->Remove(instance);
        }
    }
    // The current and the page selection can name different definitions, so each is tested by
    // itself; otherwise one could keep pointing at the removed definition.
    if (List.GetCurrentComponentSet() == &Definition)
        List.SetCurrentComponentSet(nullptr);
    if (List.GetPageComponentSet() == &Definition)
        List.SetPageComponentSet(nullptr);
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
    // An empty calculation type means that the code alone decides.
    return CalcType.empty() ? steel->GetValueByCode(Code) : steel->GetValueByCodeAndCalcType(Code, CalcType);
}

std::string TCaProject::GetCalcSetting(std::string_view Code)
{
    TCaProjectSettingsMngrs* managers = GetProjectSettingsMngrs();
    TCaCalcSettingParamList* settings = managers ? managers->GetCalcSettingParamList() : nullptr;
    return settings ? settings->GetValueByCode(Code) : std::string();
}

std::optional<std::string> TCaProject::GetCurrentComponentSubClass()
{
    TCaComponentSet* current = FComponentSetList ? FComponentSetList->GetCurrentComponentSet() : nullptr;
    // No current definition gives nullopt, which callers can tell apart from a definition whose
    // subclass is an empty string.
    if (!current)
        return std::nullopt;
    return current->GetCompSubClass();
}
