#include "BusiModel/SteelCalcKinds/unCaJCLSideSteelAnalysis.h"

#include "BusiModel/Components/unCaSteelIntf.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Steel/kvldGirderText.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaCompSteelInfo.h"
#include "BusiModel/Steel/unCaJCLCompSteel.h"
#include "BusiModel/SteelCalc/kvldGirderSpanRules.h"
#include "Platform/Core/kvldNumText.h"

void TCaJCLSideSteelAnalysis::ReadSupportRules()
{
    ICaSteel* beam = kvld::SteelIntfOf(FComponent);
    const std::string kind = beam ? beam->GetFoundationBeamKind() : std::string("基础主梁");
    const std::string_view type = kind == "基础主梁" || kind == "承台梁" ? "JCZL" : "JCCL";
    FThroughRule = kvld::CalcSettingOfType("侧面通长筋遇支座做法", type);
    FInSituRule = kvld::CalcSettingOfType("侧面原位标注筋做法", type);
}

TCaBaseCompSteel* TCaJCLSideSteelAnalysis::MakeSideBar(const TSideEntry& Entry, const TCaCompSteelInfo& Info)
{
    std::unique_ptr<TCaBaseJCLCompSteel> made;
    if (Entry.Letter == 'G')
        made = kvld::MakeObject<TCaJCLCompStructSteel>();
    else
        made = kvld::MakeObject<TCaJCLCompTorqueSteel>();
    TCaBaseJCLCompSteel& bar = *made;
    const std::string diameter = kvld::FloatToStr(Info.Diameter);
    ICaSteel* beam = kvld::SteelIntfOf(FComponent);
    bar.SetCode(bar.GetCompSteelType());
    bar.SetSteelIndex(FIndex);
    bar.SetSteelLevel(Info.Grade);
    bar.SetSteelDiameter(diameter);
    bar.SetOrder(Info.Row);
    bar.SetSteelRadical("1");
    bar.SetCompSubClass(beam ? beam->GetCompSubClass() : std::string());
    bar.SetSteelJoinType(kvld::ConnectSetting(Info.Grade, diameter, "基础"));
    if (bar.GetSteelPicNum().empty())
        bar.SetSteelPicNum("2002");
    bar.SetStartSpan("0");
    bar.SetEndSpan("0");
    bar.SetOwner(FSteelList);
    FSteelList->Add(made.release());
    return &bar;
}
