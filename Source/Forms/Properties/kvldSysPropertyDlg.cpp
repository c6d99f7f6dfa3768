/*
 * Holds the state of a property dialog without any widget and moves it to and from one parameter.
 * Setup remembers the parameter and fills the fields through ShowParam; Ok runs Validate and then,
 * outside batch mode, writes the fields back through ApplyTo. The parameter is kept as a plain
 * pointer from Setup to Ok, so it has to live that long. BatchMode must be set before Setup, which
 * picks the caption and the name rule by it, and it also shortens the checks.
 */
#include "Forms/Properties/kvldSysPropertyDlg.h"

#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaDigitizerParam.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "Forms/Properties/kvldPropertyDlg.h"
#include "Library/Rules/unOption.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldNotifier.h"

#include <algorithm>

namespace kvld {

namespace {

template <std::size_t N> std::vector<std::string> Texts(const std::array<std::string_view, N>& Names)
{
    return {Names.begin(), Names.end()};
}

bool Listed(const std::vector<std::string>& Items, std::string_view Text)
{
    return std::find(Items.begin(), Items.end(), Text) != Items.end();
}

// The list's item equal to Text, else no selection.
std::string Choose(const std::vector<std::string>& Items, const std::string& Text)
{
    // A stored text that is not in the list shows as no selection, which ApplyTo then tells apart
    // from a chosen item by its being empty.
    return Listed(Items, Text) ? Text : std::string();
}

// Radio groups count from the top: yes is item 0 and no is item 1, the reverse of a bool's number.
int YesNo(bool Value) { return Value ? 0 : 1; }

} // namespace

bool TSysPropertyDlg::Setup(TCaCompParam& Param, int Mode)
{
    FParam = &Param;
    FMode = Mode;
    const bool shapeBound = dynamic_cast<TCaDigitizerParam*>(&Param) != nullptr;
    Name = Mode == 0 ? std::string() : Param.GetCode();
    Caption = BatchMode ? "批量设置属性" : Mode == 0 ? "新增属性" : "编辑属性";
    StarsVisible = Mode == 0;
    // The name of a shape-bound parameter is locked when editing but open when adding.
    NameEnabled = !(Mode != 0 && shapeBound);
    // Copied before CanChangeCode is asked below, so a parameter that merely can't change its code
    // still has its unit open.
    UnitsEnabled = NameEnabled;
    ShowParam(Param);
    TypeEnabled = !shapeBound;
    if (!BatchMode)
        NameEnabled = NameEnabled && Param.CanChangeCode();
    Focus = fcNone;
    return true;
}

void TSysPropertyDlg::ShowParam(TCaCompParam& Param)
{
    TypeName = Choose(TypeNames(), Param.GetChsParamType());
    Group = Choose(Groups(), Param.GetGroup());
    EditType = Choose(EditTypeNames(), Param.GetChsParamEditType());
    Belong = Choose(BelongNames(), Param.GetChsParamBelong());
    InputType = Choose(InputTypeNames(), Param.GetChsParamInputType());
    DropDownItem = Choose(DropDownNames(), Param.GetDropDownItem());
    Units = Param.GetUnits();
    Flags[fSumCharacter] = YesNo(Param.GetIsSumCharacter());
    Flags[fTransitValue] = YesNo(Param.GetIsTransitValue());
    Flags[fAddUpItem] = YesNo(Param.GetIsAddUpItem());
    Flags[fSimpleItem] = YesNo(Param.GetIsSimpleItem());
    Flags[fDisplay] = YesNo(Param.GetIsDisplay());
    Flags[fCombinParam] = YesNo(Param.GetIsCombinParam());
    // This group runs manual, then automatic, so automatic is 1.
    Flags[fReceiveType] = Param.GetParamReceiveType() == rcAutomatic ? 1 : 0;
    Flags[fDispExpr] = YesNo(Param.GetDispExprType() != deNotDisp);
    const std::string pri = Param.GetPRI();
    PRI = Choose(PriNames(), pri);
    // Anything but stSetted and stLocal shows as the third item; ApplyTo maps 0, 1 and 2 back the
    // same way.
    SynType = Param.GetSynType() == stSetted ? 0 : Param.GetSynType() == stLocal ? 1 : 2;
    // The list is built afresh for each parameter, so a text added for an earlier one does not
    // stay.
    CollectInfoItems = {"基础梁垫层", "挖基础梁土方", "砼条基垫层",   "挖砼条基土方", "砖条基垫层", "挖砖条基土方",
                        "独立基础垫层", "挖独立基础土方", "桩承台垫层", "挖承台土方",   "筏板垫层",   "挖筏板土方"};
    CollectInfo = Param.GetCollectInfo();
    // A summary text of the parameter's own joins the list, where the lists filled through Choose
    // would drop it.
    if (!CollectInfo.empty() && !Listed(CollectInfoItems, CollectInfo))
        CollectInfoItems.push_back(CollectInfo);
}

void TSysPropertyDlg::ApplyTo(TCaCompParam& p)
{
    // Stored trimmed: a code with blanks round it could never be found again.
    const std::string name(TrimText(Name));
    p.SetName(name);
    p.SetCode(name);
    // An empty type text means no selection and leaves the parameter's type alone; the same holds
    // for input, edit and belonging type. Setters run only on a real difference.
    if (!TypeName.empty() && TypeName != p.GetChsParamType())
        p.SetChsParamType(TypeName);
    if (!InputType.empty() && InputType != p.GetChsParamInputType())
        p.SetChsParamInputType(InputType);
    if (!EditType.empty() && EditType != p.GetChsParamEditType())
        p.SetChsParamEditType(EditType);
    if (!Belong.empty() && Belong != p.GetChsParamBelong())
        p.SetChsParamBelong(Belong);
    if (Group != p.GetGroup())
        p.SetGroup(Group);
    // Empty is a value here, unlike for the types above: it clears the parameter's drop-down list.
    if (DropDownItem != p.GetDropDownItem())
        p.SetDropDownItem(DropDownItem);
    if (Units != p.GetUnits())
        p.SetUnits(Units);
    // IsYes is true for item 0 alone, so a group without a choice (-1) is written as no.
    p.SetIsSumCharacter(IsYes(fSumCharacter));
    p.SetIsTransitValue(IsYes(fTransitValue));
    p.SetIsAddUpItem(IsYes(fAddUpItem));
    p.SetIsSimpleItem(IsYes(fSimpleItem));
    p.SetIsDisplay(IsYes(fDisplay));
    p.SetIsCombinParam(IsYes(fCombinParam));
    // Tested against item 1, so no choice counts as displayed here, unlike in the flags above.
    p.SetDispExprType(Flags[fDispExpr] == 1 ? deNotDisp : deDisp);
    const TCaParamReceiveType receive = Flags[fReceiveType] == 1 ? rcAutomatic : rcManual;
    if (receive != p.GetParamReceiveType())
        p.SetParamReceiveType(receive);
    p.SetPRI(PRI);
    p.SetSynType(SynType == 1 ? stLocal : SynType == 2 ? stGlobal : stSetted);
    p.SetCollectInfo(CollectInfo);
    if (!CollectInfo.empty() && !Listed(CollectInfoItems, CollectInfo))
        CollectInfoItems.push_back(CollectInfo);
}

bool TSysPropertyDlg::IsValidName(std::string_view Text) { return TPropertyDlg::IsValidName(Text); }

bool TSysPropertyDlg::Validate()
{
    const std::string name(TrimText(Name));
    // Returns false in every case, so that each check can show its message, place the focus and
    // leave in one statement.
    const auto refuse = [this](const char* Message, TFocus Where, bool EmptyName) {
        ShowInformation(Message);
        Focus = Where;
        if (EmptyName)
            Name.clear();
        return false;
    };
    if (name.empty())
        return refuse("属性名不能为空！", fcName, false);
    if (!BatchMode && TrimText(Group).empty())
        return refuse("分组信息不能为空，请选择分组！", fcGroup, false);
    if (!IsValidName(name))
        return refuse("属性名不符合规范，请重输！", fcName, true);
    // A batch name is checked for its form only. The values may go to many components, so there is
    // no single list to search for duplicates.
    if (BatchMode)
        return true;
    // The list is reached through the parameter's owner. A new parameter therefore needs its owner
    // set before the dialog, or the duplicate check is skipped.
    if (auto* list = FParam ? dynamic_cast<TCaCompParamList*>(FParam->GetOwner()) : nullptr) {
        // The code is compared as typed, the list is searched ignoring case:
        // a change of letter case alone finds the parameter itself.
        const bool taken = list->IndexOfCode(name) >= 0;
        // While editing, the unchanged code is bound to be found in the list and must pass; in
        // other modes each hit is a duplicate.
        if (FMode == 1 ? name != FParam->GetCode() && taken : taken)
            return refuse("属性名已存在，请重输！", fcName, true);
    }
    return true;
}

bool TSysPropertyDlg::Ok()
{
    if (!Validate())
        return false;
    // Batch mode succeeds without touching the parameter: the caller reads the collected fields.
    if (BatchMode || !FParam)
        return true;
    ApplyTo(*FParam);
    return true;
}

void TSysPropertyDlg::ClearSelections()
{
    for (std::string* text : {&TypeName, &Group, &InputType, &Units, &Belong, &EditType, &PRI, &DropDownItem,
                              &CollectInfo})
        text->clear();
    SynType = kNoChoice;
    std::fill(std::begin(Flags), std::end(Flags), kNoChoice);
}

void TSysPropertyDlg::NameChanged()
{
    if (OnNameChange)
        OnNameChange();
}

void TSysPropertyDlg::SetBatchChoice(TBatchChoice Choice)
{
    if (!BatchMode)
        return;
    // Both fields are set before NameChanged runs, so the callback already sees the new choice.
    ControlsEnabled = Choice != bcDelete;
    BatchChoice = Choice;
    if (Choice == bcModify)
        NameChanged();
}

std::vector<std::string> TSysPropertyDlg::TypeNames() { return Texts(kParamTypeNames); }

const std::vector<std::string>& TSysPropertyDlg::Groups()
{
    static const std::vector<std::string> groups{"描述",     "几何属性",   "施工属性",   "钢筋属性",  "图形信息",
                                                 "基本信息", "计算参数", "清单工程量", "定额工程量"};
    return groups;
}

std::vector<std::string> TSysPropertyDlg::InputTypeNames() { return Texts(kParamInputTypeNames); }
std::vector<std::string> TSysPropertyDlg::BelongNames() { return Texts(kParamBelongNames); }
std::vector<std::string> TSysPropertyDlg::EditTypeNames() { return Texts(kParamEditTypeNames); }

const std::vector<std::string>& TSysPropertyDlg::SynTypeNames()
{
    static const std::vector<std::string> names{"垂直单向", "局部影响", "全局影响"};
    return names;
}

const std::vector<std::string>& TSysPropertyDlg::PriNames()
{
    static const std::vector<std::string> names{"1", "2", "3", "4"};
    return names;
}

std::vector<std::string> TSysPropertyDlg::DropDownNames()
{
    std::vector<std::string> names;
    // Read anew on each call, so the names follow the program's current option lists; without a
    // global list the result is empty.
    if (TOptionList* options = GetGlobalOptionList())
        for (int i = 0; i < options->Count(); ++i)
            names.push_back(options->GetOption(i)->GetName());
    return names;
}

} // namespace kvld
