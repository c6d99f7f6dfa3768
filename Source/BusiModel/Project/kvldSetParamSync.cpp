#include "BusiModel/Project/kvldSetParamSync.h"

#include "BusiModel/BluePrint/unCaBluePrintComponentIntf.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysComponent.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/kvldUpgradeReport.h"
#include "BusiModel/Project/unCaProject.h"
#include "Platform/Core/kvldProgress.h"
#include "Platform/Core/kvldVersion.h"

#include <exception>
#include <memory>
#include <string>

namespace kvld {

namespace {

template <class TVisit> void ForEachSetOf(TCaProject& Project, std::string_view SubClass, TVisit Visit)
{
    TCaComponentSetList* sets = Project.GetComponentSetList();
    for (int i = 0; sets && i < sets->GetCount(); ++i)
        if (auto* set = dynamic_cast<TCaComponentSet*>(sets->GetItem(i)); set && set->GetCompSubClass() == SubClass)
            Visit(*set);
}

void SyncComponentTree(TCaBaseComponent& Component, TCaCompParamList& Template)
{
    if (TCaCompParamList* params = Component.GetParamList())
        SyncParamList(*params, Template);
    for (int i = 0; i < Component.GetChildCount(); ++i)
        if (TCaBaseComponent* child = Component.GetChild(i))
            SyncComponentTree(*child, Template);
}

} // namespace

void SyncParamList(TCaCompParamList& Target, TCaCompParamList& Source)
{
    if (&Target == &Source)
        return;
    for (int i = 0; i < Source.GetCount(); ++i) {
        TCaCompParam* param = Source.Items(i);
        if (!param || Target.FindParamByCodeExact(param->GetCode()))
            continue;
        TObject* (*factory)() = param->ClassInfo().FFactory;
        std::unique_ptr<TObject> made(factory ? factory() : nullptr);
        auto* copy = dynamic_cast<TCaCompParam*>(made.get());
        if (!copy)
            continue;
        copy->SetOwner(&Target);
        copy->Assign(param);
        try {
            if (Target.Add(copy) >= 0)
                made.release();
        } catch (const std::exception&) {
            // Another parameter of the target already carries that name.
        }
    }
    for (int i = Target.GetCount() - 1; i >= 0; --i)
        if (TCaCompParam* param = Target.Items(i); param && !Source.FindParamByCodeExact(param->GetCode()))
            Target.Delete(i);
}

void SyncSetParamsWithLibrary(TCaProject& Project, std::string_view SubClass, const TCaComponentStore& Store)
{
    TCaCompParamList* library = nullptr;
    for (int i = 0; !library && i < Store.GetCount(); ++i)
        if (TCaSysComponentSet* set = Store.GetSet(i); set && set->GetCompSubClass() == SubClass)
            if (TCaSysComponent* first = set->GetFirstComponent())
                library = first->GetParamList();
    if (!library)
        return;
    ForEachSetOf(Project, SubClass, [&](TCaComponentSet& Set) {
        if (TCaTemplateComponent* templ = Set.GetCurrentTemplate())
            if (TCaCompParamList* params = templ->GetParamList())
                SyncParamList(*params, *library);
    });
}

void SyncPlacedParamsWithSets(TCaProject& Project, std::string_view SubClass)
{
    ForEachSetOf(Project, SubClass, [&](TCaComponentSet& Set) {
        TCaTemplateComponent* templ = Set.GetCurrentTemplate();
        TCaCompParamList* params = templ ? templ->GetParamList() : nullptr;
        if (!params)
            return;
        for (int i = 0; i < Set.GetInstanceCount(); ++i)
            if (auto* instance = dynamic_cast<ICaBluePrintComponent*>(Set.GetInstance(i)))
                for (int j = 0; j < instance->GetFloorComponentCount(); ++j)
                    if (TCaComponent* component = instance->GetFloorComponent(j))
                        SyncComponentTree(*component, *params);
    });
}

namespace {

void SyncBoth(TCaProject& Project, std::string_view SubClass, const TCaComponentStore& Store)
{
    try {
        SyncSetParamsWithLibrary(Project, SubClass, Store);
        SyncPlacedParamsWithSets(Project, SubClass);
    } catch (const std::exception& Error) {
        ReportUpgradeFailure(std::string(SubClass) + "参数同步", Error.what());
    }
}

} // namespace

void SyncBrickWallParams(TCaProject& Project, const TCaComponentStore& Store)
{
    SyncBoth(Project, "砖墙", Store);
    SyncBoth(Project, "构造柱", Store);
}

void SyncLintelParams(TCaProject& Project, std::string_view Version, const TCaComponentStore& Store)
{
    if (CompareVersion(Version, "1.00.0013") <= 0)
        SyncBoth(Project, "过梁", Store);
}

void SyncOldVersionParams(TCaProject& Project, std::string_view Version, const TCaComponentStore& Store)
{
    if (CompareVersion(Version, "1.00.0012") < 0) {
        struct THidden {
            ~THidden() { Progress().HideProgressMessage(true); }
        } hidden;
        Progress().ShowProgressMessage("正在升级砖墙构件，请稍候...", 0, 100);
        SyncBrickWallParams(Project, Store);
    }
    SyncLintelParams(Project, Version, Store);
}

} // namespace kvld
