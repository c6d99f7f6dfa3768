#include "Forms/Properties/kvldUserCompProperties.h"

#include "Forms/Properties/kvldPropertyValueRules.h"

#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaDigitizerParam.h"
#include "BusiModel/Project/unCaProject.h"
#include "Platform/Core/kvldAsciiCase.h"

namespace kvld {

namespace {

bool IsShapeBound(const TObject* Item) { return dynamic_cast<const TCaDigitizerParam*>(Item) != nullptr; }

// The parameters of the grid are those of the bound component's list.
TCaCompParam* ListedParam(TObject* Row, TCaCompParamList* List)
{
    auto* param = dynamic_cast<TCaCompParam*>(Row);
    return param && List && param->GetOwner() == List ? param : nullptr;
}

} // namespace

bool TUserCompProperties::LoadComponent(TCaTemplateComponent* Component)
{
    if (!Component)
        return false;
    FComponent = Component;
    FCurrent = nullptr;
    FGroupRow = false;
    // Until a row is chosen only "新增" stands.
    FActions = {};
    FActions.New = true;
    return true;
}

bool TUserCompProperties::IsFixedRow(TObject* Row) const
{
    // A template component may always change its name: only shape-bound rows are fixed.
    const auto* param = dynamic_cast<const TCaCompParam*>(Row);
    return param && IsShapeBound(param) && param->GetCode() != "图形颜色";
}

void TUserCompProperties::SetCurrentRow(TObject* Row)
{
    FCurrent = ListedParam(Row, FComponent ? FComponent->GetParamList() : nullptr);
    FGroupRow = Row && !dynamic_cast<TCaCompParam*>(Row);
    UpdateActions();
}

void TUserCompProperties::UpdateActions()
{
    if (!FComponent)
        return;
    if (FCurrent) {
        FActions.New = FActions.Insert = FActions.Edit = FActions.Up = FActions.Down = true;
        FActions.Delete = FActions.Expr = !IsShapeBound(FCurrent) && !FCurrent->GetISLock();
    } else if (FGroupRow) {
        const bool addable = FActions.New;
        FActions = {};
        FActions.New = addable;
    }
}

void TUserCompProperties::Recalculate()
{
    if (FComponent)
        FComponent->Calculate();
}

void TUserCompProperties::Refresh()
{
    if (OnRefresh)
        OnRefresh();
}

void TUserCompProperties::NewParam(bool Insert)
{
    TCaCompParamList* list = FComponent ? FComponent->GetParamList() : nullptr;
    if (!list || !OnPropertyDialog)
        return;
    auto param = MakeObject<TCaCompParam>();
    param->SetOwner(list);
    if (!OnPropertyDialog(*param, 0))
        return;
    TCaCompParam* current = FCurrent;
    if (Insert && !current)
        return; // a group row is current: the new parameter stays unlisted and goes
    TCaCompParam* added = param.release();
    if (!Insert)
        list->Add(added);
    else if (added->GetGroup() != current->GetGroup())
        list->InsertInGroup(added);
    else
        list->Insert(list->IndexOf(current), added);
    Refresh();
    UpdateActions();
}

void TUserCompProperties::EditParam()
{
    TCaCompParam* p = FCurrent;
    if (!p || !OnPropertyDialog)
        return;
    const std::string oldCode = p->GetCode();
    const TCaParamType oldType = p->GetParamType();
    if (!OnPropertyDialog(*p, 1))
        return;
    const std::string newCode = p->GetCode();
    if (!SameText(newCode, oldCode)) {
        RenameCodeInList(*p, oldCode, true);
        FComponent->ReplaceParamReference(p, oldCode, 0, newCode);
        SendChangeNotify(p, 0, 3);
        Recalculate();
    } else if (p->GetParamType() != oldType) {
        SendChangeNotify(p, 0, 3);
        Recalculate();
    }
    Refresh();
}

void TUserCompProperties::DeleteParam()
{
    TCaCompParam* p = FCurrent;
    if (!p || !FActions.Delete || !OnConfirm || !OnConfirm("确定要删除该参数？"))
        return;
    FCurrent = nullptr;
    FComponent->GetParamList()->Remove(p);
    Recalculate();
    Refresh();
    FActions = {};
    FActions.New = true;
}

bool TUserCompProperties::EditExpression()
{
    TCaCompParam* p = FCurrent;
    if (!p || !FComponent || !OnEditExpression)
        return false;
    std::string expr = p->GetParamExpr();
    if (!OnEditExpression(*FComponent, expr))
        return false;
    p->SetParamExpr(expr);
    SendChangeNotify(FComponent, 0, 3);
    if (auto* project = dynamic_cast<TCaProject*>(p->GetRoot()))
        project->DoCalculate();
    Refresh();
    return true;
}

bool TUserCompProperties::MoveParam(TObject* Neighbour)
{
    TCaCompParamList* list = FComponent ? FComponent->GetParamList() : nullptr;
    TCaCompParam* other = ListedParam(Neighbour, list);
    if (!FCurrent || !other)
        return false;
    list->Move(list->IndexOf(FCurrent), list->IndexOf(other));
    Refresh();
    return true;
}

} // namespace kvld
