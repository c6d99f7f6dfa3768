#include "Forms/Properties/kvldPropertyDlg.h"

#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaDigitizerParam.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "Library/Rules/unOption.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldNotifier.h"

namespace kvld {

int TPropertyDlg::Setup(TCaCompParam& Param, int Mode)
{
    FParam = &Param;
    FMode = Mode;
    if (Mode == 1) {
        Caption = "编辑属性";
        Name = Param.GetCode();
        StarsVisible = false;
        KeyFieldsEnabled = !dynamic_cast<TCaDigitizerParam*>(&Param) && Param.GetSource() != sSystem;
    } else {
        Caption = "新增属性";
        Name.clear();
        StarsVisible = true;
        KeyFieldsEnabled = true;
    }
    const auto listed = [](const std::vector<std::string>& Items, const std::string& Text) {
        return std::find(Items.begin(), Items.end(), Text) != Items.end() ? Text : std::string();
    };
    TypeName = listed(TypeNames(), Param.GetChsParamType());
    Group = listed(Groups(), Param.GetGroup());
    Units = Param.GetUnits();
    DisplayExpr = Param.GetDispExprType() != deNotDisp;
    Focus = fcNone;
    return 1;
}

bool TPropertyDlg::IsValidName(std::string_view Text)
{
    // Only ASCII characters can be refused; every other character is allowed.
    return Text.find_first_of("\"*./:<>?[\\]|") == std::string_view::npos;
}

bool TPropertyDlg::Validate()
{
    const std::string name(TrimText(Name));
    const auto refuse = [this](const char* Message, TFocus Where, bool EmptyName) {
        ShowInformation(Message);
        Focus = Where;
        if (EmptyName)
            Name.clear();
        return false;
    };
    if (name.empty())
        return refuse("属性名不能为空！", fcName, false);
    if (TrimText(Group).empty())
        return refuse("分组信息不能为空，请选择分组！", fcGroup, false);
    if (!IsValidName(name))
        return refuse("属性名不符合规范，请重输！", fcName, true);
    if (auto* list = FParam ? dynamic_cast<TCaCompParamList*>(FParam->GetOwner()) : nullptr) {
        const bool taken = list->IndexOfCode(name) >= 0;
        if (FMode == 1 ? name != FParam->GetName() && taken : taken)
            return refuse("属性名已存在，请重输！", fcName, true);
    }
    return true;
}

bool TPropertyDlg::Ok()
{
    if (!FParam || !Validate())
        return false;
    // The name is stored as shown, trimmed: a code with blanks round it could
    // never be found again.
    const std::string name(TrimText(Name));
    FParam->SetName(name);
    FParam->SetCode(name);
    if (!TypeName.empty() && TypeName != FParam->GetChsParamType())
        FParam->SetChsParamType(TypeName);
    FParam->SetIsDisplay(true);
    if (Group != FParam->GetGroup())
        FParam->SetGroup(Group);
    FParam->SetPRI(Group == "常用属性" ? "1" : "3");
    if (Units != FParam->GetUnits())
        FParam->SetUnits(Units);
    FParam->SetDispExprType(DisplayExpr ? deDisp : deNotDisp);
    return true;
}

const std::vector<std::string>& TPropertyDlg::TypeNames()
{
    static const std::vector<std::string> names(kParamTypeNames.begin(), kParamTypeNames.end());
    return names;
}

const std::vector<std::string>& TPropertyDlg::Groups()
{
    static const std::vector<std::string> groups{"常用属性", "砖基础信息", "基本信息", "几何信息",
                                                 "计算参数", "清单工程量", "定额工程量"};
    return groups;
}

std::vector<std::string> TPropertyDlg::UnitNames()
{
    std::vector<std::string> units;
    TOptionList* options = GetGlobalOptionList();
    if (const TOption* option = options ? options->FindOption("单位列表") : nullptr)
        option->GetCodes(units);
    return units;
}

} // namespace kvld
