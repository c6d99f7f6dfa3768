#include "Forms/Properties/kvldCompSetAddPropEdit.h"

#include "BusiModel/ComponentSets/kvldPlacedShapesRefresh.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/kvldComponentStateUndo.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Params/kvldParamListUndo.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/unCaProject.h"

namespace kvld {

bool TCompSetAddPropEdit::LoadSet(TCaComponentSet* Definition)
{
    FDefinition = Definition;
    if (!Definition)
        return false;
    TCaTemplateComponent* t = Definition->GetCurrentTemplate();
    TCaCompParamList* params = t ? t->GetParamList() : nullptr;
    for (int i = 0; params && i < params->Count(); ++i) {
        TCaCompParam* p = params->Items(i);
        const std::string code = p->GetCode();
        if (p->GetIsCompParamChanged() || (code != "砼强度等级" && code != "砖强度等级" && code != "砂浆强度等级"))
            continue;
        // The template's default of the code is the project's material setting
        // for its kind and floor; it keeps the expression when there is none.
        const std::string grade = t->GetInheritedParamExpr(code, p->GetParamExpr());
        if (!grade.empty() && grade != p->GetParamExpr())
            p->SetParamExpr(grade);
    }
    return true;
}

void TCompSetAddPropEdit::ApplyChanges(bool ForceOverwrite, std::string_view Limbs)
{
    TCaComponentSet* set = FDefinition;
    if (!set)
        return;
    set->SetResetInstancesOnShapeChange(ForceOverwrite);
    TCaTemplateComponent* t = set->GetCurrentTemplate();
    if (TCaCompParam* grade = t && t->GetParamList() ? t->GetParamList()->FindParamByCode("砼强度等级") : nullptr)
        SendChangeNotify(grade, 0, 0);
    set->ApplySteelLimbsToTemplates(Limbs);
    SendChangeNotify(set, 1, 0);
    for (int i = 0; i < set->GetInstanceCount(); ++i) {
        auto* component = dynamic_cast<TCaBluePrintComponent*>(set->GetInstance(i));
        if (!component)
            continue;
        if (TCaBaseParameterizeShape* shape = component->GetParameterizeShape()) {
            SendChangeNotify(shape, 1, 0);
            shape->Calculate();
        }
        SendChangeNotify(component, 0, 0);
    }
    set->PushSteelShapesToInstances();
    set->CalcIfNeeded();
    auto* project = dynamic_cast<TCaProject*>(set->GetRoot());
    if (!project)
        return;
    const auto recalc = Recalculate ? Recalculate : [](TCaProject& Project) { Project.DoCalculate(); };
    // Once for the values, once more after the drawings took them.
    recalc(*project);
    if (t)
        RefreshPlacedShapes(*t);
    recalc(*project);
    project->NotifyObservers(nullptr);
}

void TCompSetAddPropEdit::KeepForUndo(TCaCompParam* Param)
{
    if (auto* list = Param ? dynamic_cast<TCaCompParamList*>(Param->GetOwner()) : nullptr)
        KeepParamListForUndo(*list);
    if (!FDefinition)
        return;
    for (int i = 0; i < FDefinition->GetInstanceCount(); ++i)
        if (auto* component = dynamic_cast<TCaBluePrintComponent*>(FDefinition->GetInstance(i)))
            for (TCaComponent* floor : component->GetFloorComponents())
                KeepStateForUndo(*floor);
}

} // namespace kvld
