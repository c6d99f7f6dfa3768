/*
 * Keeps the parameter list of one bound template component and answers a grid's questions about
 * its rows. LoadComponent binds the component and clears the row, SetCurrentRow then picks a
 * parameter or a group, and UpdateActions derives the allowed commands from it. The commands work
 * on that current parameter, ask the user through the callbacks and call OnRefresh after a change,
 * while the cell methods take their row as an argument. A typed value passes BeforeStore first,
 * and AfterStore recalculates once it is in place. A component outside any project relies on the
 * target project for its name checks.
 */
#include "Forms/Properties/kvldUserCompProperties.h"

#include "Forms/Properties/kvldPropEditorLists.h"
#include "Forms/Properties/kvldPropertyValueRules.h"
#include "Forms/Properties/kvldTemplateCompProperties.h"

#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaDigitizerParam.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAsciiCase.h"

namespace kvld {

namespace {

bool IsShapeBound(const TObject* Item) { return dynamic_cast<const TCaDigitizerParam*>(Item) != nullptr; }

// The parameters of the grid are those of the bound component's list.
TCaCompParam* ListedParam(TObject* Row, TCaCompParamList* List)
{
    auto* param = dynamic_cast<TCaCompParam*>(Row);
    // Being a parameter is not enough: its owner must be the bound list, so a row left over from
    // another component is not taken. A non-null FCurrent therefore implies a bound component,
    // which EditParam and DeleteParam rely on.
    return param && List && param->GetOwner() == List ? param : nullptr;
}

} // namespace

bool TUserCompProperties::LoadComponent(TCaTemplateComponent* Component)
{
    if (!Component)
        return false;
    FComponent = Component;
    FShapeColour = Component->GetDigitizerColor();
    // GetProject looks at FComponent first, so the names are gathered only after it is set. For a
    // definition outside any project, SetTargetProject has to come before this method, or the
    // names are collected without a project.
    FNames = CollectTemplateFittingNames(GetProject(), Component);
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

// A listed parameter opens all commands, save that Delete and Expr need one that is neither
// shape-bound nor locked. A group row leaves only New. When the row is neither, the commands keep
// their last state.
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

// The dialog fills a parameter that has its owner but is not yet in the list, so a cancel leaves
// the list untouched.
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
    // From here the raw pointer goes into the list. With Insert, a parameter of the current row's
    // group takes that row's index, say 3 if the row stands at 3, while one of another group is
    // left to InsertInGroup to place.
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
    // The dialog changes the parameter itself, so code and type are noted before it opens;
    // afterwards there would be nothing to compare with.
    const std::string oldCode = p->GetCode();
    const TCaParamType oldType = p->GetParamType();
    if (!OnPropertyDialog(*p, 1))
        return;
    const std::string newCode = p->GetCode();
    // A change of case alone, such as "kz" to "KZ", is no rename. A real one is carried into the
    // references before the recalculation, which would otherwise meet the old code.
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
    // Cleared before the removal, as Recalculate and the OnRefresh handler run afterwards and must
    // not find the removed parameter as current.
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
    // A group as neighbour gives null here, so a parameter at the edge of its group is not moved
    // past the heading.
    TCaCompParam* other = ListedParam(Neighbour, list);
    if (!FCurrent || !other)
        return false;
    list->Move(list->IndexOf(FCurrent), list->IndexOf(other));
    Refresh();
    return true;
}

TCaProject* TUserCompProperties::GetProject() const
{
    if (auto* project = FComponent ? dynamic_cast<TCaProject*>(FComponent->GetRoot()) : nullptr)
        return project;
    return FTargetProject;
}

void TUserCompProperties::SetTargetProject(TCaProject* Project, std::string FloorIDPath)
{
    FTargetProject = Project;
    FTargetFloorPath = std::move(FloorIDPath);
}

namespace {

bool IsNameRow(const TCaCompParam& Param) { return Param.GetCode() == "构件名称"; }

} // namespace

bool TUserCompProperties::CanEditCell(TObject* Row, const std::string& FieldName) const
{
    auto* param = dynamic_cast<TCaCompParam*>(Row);
    if (!param || !FComponent || IsFixedRow(param))
        return false;
    if (FieldName == "ParamExpr" && IsNameRow(*param) && !FComponent->IsMainComponent())
        return false;
    if (IsOneOf(FieldName, {"ISLock", "ParamResult", "Code"}))
        return false;
    return !param->GetISLock();
}

bool TUserCompProperties::IsCellReadOnly(TObject* Row, const std::string& FieldName) const
{
    auto* param = dynamic_cast<TCaCompParam*>(Row);
    if (!param || !FComponent)
        return false;
    // Rows of type etReadOnlyItem are closed to typing, yet PickList still fills a list for them,
    // so their value can be picked.
    if (FieldName == "ParamExpr")
        return (IsNameRow(*param) && !FComponent->IsTopComponent()) || param->GetParamEditType() == etReadOnlyItem ||
               param->GetCode() == "数字化类型";
    if (FieldName == "AdjTag")
        return param->GetParamType() != ptNumber;
    return false;
}

TThunderButtonStyle TUserCompProperties::ButtonStyle(const std::string& FieldName, TThunderButtonStyle Style) const
{
    if (FieldName == "Units")
        return tgbsDropDown;
    if (FieldName != "ParamExpr" || !FCurrent)
        return Style;
    const std::string code = FCurrent->GetCode();
    // The order of the tests decides: shape-bound first, then numbers, then the name, then the
    // edit type. A number therefore gets the ellipsis even when its edit type has a drop-down
    // list.
    if (IsShapeBound(FCurrent))
        return code == "数字化类型" ? tgbsDropDown : code == "图形颜色" ? tgbsEllipsis : tgbsNone;
    if (FCurrent->GetParamType() == ptNumber)
        return tgbsEllipsis;
    if (IsNameRow(*FCurrent))
        return FNames.empty() ? tgbsNone : tgbsDropDown;
    switch (FCurrent->GetParamEditType()) {
    case etCanEditItem:
    case etReadOnlyItem:
        return tgbsDropDown;
    case etPopuWindow:
        return tgbsEllipsis;
    default:
        return tgbsNone;
    }
}

bool TUserCompProperties::PickList(TObject* Row, const std::string& FieldName, std::vector<std::string>& Items) const
{
    auto* param = dynamic_cast<TCaCompParam*>(Row);
    if (!param)
        return false;
    if (bool listed = false; !StartParamPickList(FieldName, Items, listed))
        return listed;
    if (param->GetCode() == "数字化类型") {
        Items = {"无", "点", "线", "线段", "面"};
        return true;
    }
    if (IsNameRow(*param)) {
        Items = FNames;
        return true;
    }
    if (param->GetParamEditType() != etCanEditItem && param->GetParamEditType() != etReadOnlyItem)
        return false;
    AppendOptionCodes(param->GetDropDownItem(), Items);
    return true;
}

TLockPicture TUserCompProperties::LockPicture(TObject* Row) const
{
    auto* param = dynamic_cast<TCaCompParam*>(Row);
    if (!param)
        return TLockPicture::None;
    if (IsFixedRow(param))
        return TLockPicture::Fixed;
    return param->GetISLock() ? TLockPicture::Locked : TLockPicture::Open;
}

int TUserCompProperties::DigitizerPictureIndex(TObject* Row, const std::string& FieldName) const
{
    auto* param = dynamic_cast<TCaCompParam*>(Row);
    if (!param || FieldName != "ParamResult" || param->GetCode() != "数字化类型")
        return -1;
    const std::string type = param->GetParamResult();
    return type == "点" ? 0 : type == "线" ? 1 : type == "面" ? 2 : IsOneOf(type, {"线式面", "便签"}) ? 3 : -1;
}

bool TUserCompProperties::LockClicked(TObject* Row)
{
    auto* param = dynamic_cast<TCaCompParam*>(Row);
    if (!param || IsFixedRow(param))
        return false;
    param->SetISLock(!param->GetISLock());
    // The clicked row may be the current one, and a lock takes away its Delete and Expr.
    UpdateActions();
    return true;
}

void TUserCompProperties::ColourChosen(int Colour)
{
    FShapeColour = Colour;
    if (FComponent)
        FComponent->SetDigitizerColor(Colour);
}

bool TUserCompProperties::BeforeStore(TObject* Row, const std::string& FieldName, std::string& Value) const
{
    // Trimming comes before the early return, so values of other cells are trimmed as well.
    Value = std::string(TrimText(Value));
    auto* param = dynamic_cast<TCaCompParam*>(Row);
    if (!param || FieldName != "ParamExpr" || !IsNameRow(*param))
        return true;
    const auto refuse = [this](const char* Text) {
        if (OnInfo)
            OnInfo(Text);
        return false;
    };
    if (Value.empty())
        return refuse("构件名称不能为空！");
    TCaProject* project = GetProject();
    TCaComponentSetList* sets = project ? project->GetComponentSetList() : nullptr;
    TCaComponentSet* own = FComponent ? FComponent->GetOwnerComponentSet() : nullptr;
    // Without a project no other definition can bear the name.
    if (!sets || !own)
        return true;
    // A definition not yet in the project has no floor of its own: the name
    // must be free on the floor it is being made for.
    std::string floor = own->GetCompFloorName();
    // The project cannot be null here, since sets came from it. If the target path leads to no
    // floor, the definition's own floor name is kept for the test.
    if (!own->GetFloor() && project == FTargetProject)
        if (auto* target = dynamic_cast<TCaBaseFloor*>(project->FindByIDPath(FTargetFloorPath)))
            floor = target->GetName();
    if (!sets->IsNameFree(Value, floor, &FNames))
        return refuse("构件名称不合法！");
    return true;
}

void TUserCompProperties::AfterStore()
{
    if (!FComponent)
        return;
    // The colour is read after the calculation, which may have changed it, and the observers are
    // told last, when they can read finished values.
    SendChangeNotify(FComponent, 1, 3);
    FComponent->Calculate();
    FShapeColour = FComponent->GetDigitizerColor();
    if (TCaProject* project = GetProject())
        project->NotifyObservers(FComponent);
    Refresh();
}

} // namespace kvld
