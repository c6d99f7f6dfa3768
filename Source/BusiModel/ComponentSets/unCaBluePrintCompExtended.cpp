#include "BusiModel/ComponentSets/unCaBluePrintCompExtended.h"

#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "Platform/Core/kvldAsciiCase.h"

namespace {

void StartFont(TCaLabelFont* Font, const char* Name, int& Flag)
{
    if (Font) {
        Font->FColor = TCaBluePrintCompExtended::kGreen;
        Font->FSize = 12;
        Font->FName = Name;
    }
    Flag = 0;
}

void MarkRed(TCaLabelFont* Font, bool Red)
{
    if (Font && Red)
        Font->FColor = TCaBluePrintCompExtended::kRed;
}

} // namespace

bool TCaBluePrintCompExtended::GetLabelParamValue(TCaBluePrintComponent* Component, std::string_view Code, bool& Found,
                                                  std::string& Text)
{
    TCaCompParam* param = Component ? Component->GetParamList()->FindParamByCode(Code) : nullptr;
    Found = param != nullptr;
    Text = param ? param->GetParamResult() : std::string();
    if (!param || !param->GetIsCompParamChanged())
        return false;
    TCaTemplateComponent* source = Component->GetTemplate();
    TCaCompParam* original = source && source->GetParamList() ? source->GetParamList()->FindParamByCode(Code) : nullptr;
    return !original || !kvld::SameText(original->GetParamExpr(), param->GetParamExpr());
}

void TCaBluePrintCompExtended::GetLabelSectionText(TCaBluePrintComponent* Component, bool& Differs, std::string& Text)
{
    TCaBaseParameterizeShape* shape = Component ? Component->GetParameterizeShape() : nullptr;
    Text = shape ? shape->GetSizeText() : std::string();
    TCaComponentSet* definition = Component ? Component->GetComponentSetObj() : nullptr;
    TCaBaseParameterizeShape* defined = definition ? definition->GetParameterizeShape() : nullptr;
    Differs = defined && !kvld::SameText(defined->GetSizeText(), Text);
}

int TCaBluePrintCompExtended::CountLabelledPolygons(TCaBluePrintComponent* Component)
{
    if (!Component || !Component->GetIsMultiPolygonMaster())
        return 0;
    int count = 0;
    for (int i = 0; i < Component->GetChildCount(); ++i)
        if (auto* sub = dynamic_cast<TCaBluePrintComponent*>(Component->GetChild(i));
            sub && sub->GetIsMultiPolygonSub() && !sub->GetBBB())
            ++count;
    return count;
}

int TCaBluePrintCompExtended::BuildPrimaryLabel(TCaBluePrintComponent* Component, std::string& Text,
                                                TCaLabelFont* Font, int& Flag)
{
    if (!Component)
        return 0;
    StartFont(Font, "宋体", Flag);
    const std::string category = Component->GetCompCategory();
    const std::string subClass = Component->GetCompSubClass();
    bool differs = false;
    std::string section;
    GetLabelSectionText(Component, differs, section);
    bool found = false;
    std::string grade;
    const bool gradeShown = GetLabelParamValue(Component, "砼强度等级", found, grade);
    const std::string name = Component->GetName();
    const bool footing = category == "基础工程" && (subClass == "独立基础" || subClass == "设备基础" || subClass == "桩承台");
    if (category == "柱" || footing) {
        Flag = 1;
        bool shown = gradeShown;
        std::string value = grade;
        // A brick or stone pillar shows the grade it has.
        if (!found)
            shown = GetLabelParamValue(Component, "砖强度等级", found, value);
        if (!found)
            shown = GetLabelParamValue(Component, "砂浆强度等级", found, value);
        Text = name + (shown ? " " + value : std::string()) + (differs ? "\r\n" + section : std::string());
        MarkRed(Font, shown || differs);
    } else if (category == "梁" || (category == "基础工程" && subClass == "基础梁")) {
        Text = name;
        if (const int polygons = CountLabelledPolygons(Component); polygons > 1)
            Text += "(" + std::to_string(polygons) + ")";
        if (!section.empty())
            Text += " " + section;
        if (gradeShown)
            Text += " " + grade;
        MarkRed(Font, gradeShown || differs);
    } else if (category == "板") {
        std::string thickness;
        const bool thicknessShown = GetLabelParamValue(Component, "板厚度", found, thickness);
        Text = name + (gradeShown ? " " + grade : std::string())
               + (thicknessShown ? "\r\n(H = " + thickness + ")" : std::string());
        MarkRed(Font, gradeShown || thicknessShown);
    } else if (category == "门窗洞口") {
        Text = name + (differs ? "\r\n" + section : std::string()) + (gradeShown ? " " + grade : std::string());
        MarkRed(Font, gradeShown || differs);
    } else {
        return 0;
    }
    return 1;
}

int TCaBluePrintCompExtended::BuildSecondaryLabel(TCaBluePrintComponent* Component, std::string& Text,
                                                  TCaLabelFont* Font, int& Flag)
{
    if (!Component)
        return 0;
    StartFont(Font, "tohama", Flag);
    const std::string category = Component->GetCompCategory();
    const std::string subClass = Component->GetCompSubClass();
    std::string code;
    if (category == "梁" || (category == "基础工程" && subClass == "基础梁"))
        code = "梁长";
    else if (category == "墙")
        code = "墙净长";
    else if (subClass == "止水素砼带")
        code = "长";
    else
        return 0;
    TCaCompParam* param = Component->GetParamList()->FindParamByCode(code);
    Text = param ? param->GetParamResult() + param->GetUnits() : std::string();
    return 1;
}
