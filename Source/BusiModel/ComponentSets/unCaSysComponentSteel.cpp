// The steel items of a system component's pattern.
#include "BusiModel/ComponentSets/unCaSysComponent.h"

#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/SectionShapes/unCaBaseSteelParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaParamShapeSteelList.h"
#include "BusiModel/Steel/unCaBaseSteelAnalysis.h"
#include "BusiModel/Steel/unCaSteelHoopFormulaList.h"
#include "BusiModel/Steel/unCaSysSteelList.h"
#include "Platform/Core/kvldClassInfo.h"
#include "Library/Text/kvldUtf8.h"

#include <memory>

namespace {

// Several items can share one code, so removal repeats until none is found. RemoveByCode must take
// out at least one match per pass, or the loop would not end.
void RemoveEveryItemOf(TCaSysSteelList& List, std::string_view Code)
{
    while (List.FindSteelByCode(Code))
        List.RemoveByCode(Code);
}

// The open project's hoop formula table, the program's own without a project
// (the library is edited with no project open).
TCaSteelHoopFormulaList* HoopFormulas()
{
    TCaSteelHoopFormulaList* table = GetCurSteelHoopFormulaList();
    return table ? table : &GetSystemSteelHoopFormulaList();
}

} // namespace

void TCaSysComponent::SortSteelList() { FSteelList->SortByOwner(); }

void TCaSysComponent::ApplySteelNotationOf(TCaCompParam& Param)
{
    ApplySteelNotation(kvld::SteelAnalysisList(), GetCompCategory(), GetCompSubClass(), FSteelList.get(),
                       Param.GetParamExpr(), Param.GetCode());
}

void TCaSysComponent::ApplyMainSteelNotations()
{
    // The limb setters call this last, so that the notations held in the parameters are applied to
    // the items just loaded from the figure. Parameters belonging to stCivilWork are passed over,
    // as are codes other than the two named here.
    for (int i = 0; i < FParams->GetCount(); ++i) {
        TCaCompParam* param = FParams->Items(i);
        if (param && param->GetParamBelong() != stCivilWork
            && (param->GetCode() == "纵筋" || param->GetCode() == "箍筋"))
            ApplySteelNotationOf(*param);
    }
}

void TCaSysComponent::ApplySteelParamChange(TCaCompParam* Param)
{
    if (!Param)
        return;
    // Items for "侧面纵筋" are held under two other codes, so both are emptied before the notation is
    // applied. A change of "纵筋" removes the items with that same code, whereas a change of "箍筋"
    // removes none.
    if (Param->GetCode() == "侧面纵筋") {
        RemoveEveryItemOf(*FSteelList, "侧面构造筋");
        RemoveEveryItemOf(*FSteelList, "侧面受扭筋");
    } else if (Param->GetCode() != "箍筋") {
        RemoveEveryItemOf(*FSteelList, Param->GetCode());
    }
    if (GetName() == "构造柱")
        FSteelList->AddSteel("构造柱预留筋", "构造柱预留筋", soSystem);
    ApplySteelNotationOf(*Param);
    SortSteelList();
}

void TCaSysComponent::SetSteelLimbs(std::string_view Value)
{
    if (Value.empty())
        return;
    // Length is counted in characters, not bytes, and at most one zero is put in front: "204"
    // becomes "0204" and selects "TCaSteelHorParamShape0204", "0204" stays as it is, and "12"
    // becomes only "012".
    const std::string code = kvld::Utf8Length(Value) < 4 ? "0" + std::string(Value) : std::string(Value);
    // Stored before the figure is looked up, so a text without a matching figure is still kept
    // while the steel list stays unchanged.
    FSteelLimbs = code;
    std::unique_ptr<TCaBaseSteelParameterizeShape> shape =
        GetSteelParameterizeShapeFactory().CreateShapeByName("TCaSteelHorParamShape" + code, HoopFormulas());
    if (!shape)
        return;
    shape->SetName("矩形");
    shape->InitSteels(false);
    FSteelList->LoadParamShapeSteels(shape->GetShapeSteelList());
    SortSteelList();
    ApplyMainSteelNotations();
}

void TCaSysComponent::SetHoopLimbs(std::string_view Value)
{
    if (Value.empty())
        return;
    // The same field that SetSteelLimbs fills, but here the text is kept exactly as given, without
    // a leading zero.
    FSteelLimbs = Value;
    const std::size_t slash = Value.find('/');
    const std::string_view hor = Value.substr(0, slash);
    // "0204/0305" splits into "0204" for the horizontal and "0305" for the vertical figure.
    // Without a slash the whole text is horizontal and the vertical class name is the bare prefix.
    const std::string_view ver = slash == std::string_view::npos ? std::string_view() : Value.substr(slash + 1);
    std::unique_ptr<TCaBaseSteelParameterizeShape> shape = GetSteelParameterizeShapeFactory().CreateShape(
        "TCaSteelHorParamShape" + std::string(hor), "TCaSteelVerParamShape" + std::string(ver), HoopFormulas());
    if (!shape)
        return;
    shape->SetName("矩形");
    FSteelList->LoadParamShapeSteels(shape->GetShapeSteelList());
    SortSteelList();
    ApplyMainSteelNotations();
}

bool TCaSysComponent::SetRingBeamLimbs(std::string_view Notation)
{
    // The figure is searched by its notation rather than by a built class name. Both false results
    // come before the steel list is touched, and FSteelLimbs is not changed here.
    const kvld::TClassInfo* figure = GetSteelParameterizeShapeFactory().FindFirstClass("HOR", Notation);
    if (!figure)
        return false;
    std::unique_ptr<TCaBaseSteelParameterizeShape> shape =
        GetSteelParameterizeShapeFactory().CreateShapeByName(figure->FName, HoopFormulas());
    if (!shape)
        return false;
    shape->InitSteels(false);
    FSteelList->LoadParamShapeSteels(shape->GetShapeSteelList());
    SortSteelList();
    ApplyMainSteelNotations();
    return true;
}
