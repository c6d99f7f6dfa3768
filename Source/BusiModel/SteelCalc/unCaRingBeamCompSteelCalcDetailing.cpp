// The detailing bars a ring beam adds to its own: connection bars where a bar
// ends at a concrete member (reserved or planted, by the project's choice for
// ring beams in infill walls), diagonal bars across an L-shaped corner and
// the ties across its side bars.
#include "BusiModel/SteelCalc/unCaRingBeamCompSteelCalc.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Steel/unCaBaseRingBeamCompSteel.h"
#include "BusiModel/Steel/unCaBaseSingleSteelList.h"
#include "BusiModel/Steel/unCaCompSteelInfo.h"
#include "BusiModel/SteelCalc/kvldBeamHoopTerms.h"
#include "BusiModel/SteelCalc/kvldGirderSpanRules.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <memory>
#include <string>

namespace {

// The part of a connection bar's code that names the bar it continues.
std::string_view ContinuedBarWord(std::string_view Code)
{
    if (Code == "上部通长筋")
        return "上部纵筋";
    if (Code == "下部通长筋")
        return "下部纵筋";
    if (Code == "侧面纵筋")
        return "侧面纵筋";
    return {};
}

// A new bar of the run: no place across the section, the component's
// sub-class and the connection kind of its grade and diameter; added to the
// list, which owns it.
TCaBaseRingBeamCompSteel& AddRunBar(TCaBaseSingleSteelList& List, const std::string& SubClass,
                                    std::string_view Count, std::string_view Grade, std::string_view Diameter,
                                    std::unique_ptr<TCaBaseRingBeamCompSteel> made =
                                        kvld::MakeObject<TCaBaseRingBeamCompSteel>())
{
    made->SetOwner(&List);
    made->SetBarPosition(0);
    made->SetSteelRadical(Count);
    made->SetSteelLevel(Grade);
    made->SetSteelDiameter(Diameter);
    made->SetCompSubClass(SubClass);
    TCaBaseRingBeamCompSteel& bar = *made;
    List.Add(made.release());
    bar.SetSteelJoinType(kvld::ConnectSetting(Grade, Diameter, SubClass));
    return bar;
}

} // namespace

void TCaRingBeamCompSteelCalc::AddEndConnectionBar()
{
    TCaBaseRingBeamCompSteel* current = CurRingBar();
    TCaBaseSingleSteelList* list = current ? current->GetOwnerList() : nullptr;
    TCaBaseComponent* component = current ? current->GetComponent() : nullptr;
    if (!list || !component)
        return;
    const std::string connection = GetCalcSetting("填充墙圈梁端部连接构造");
    // Embedded parts need no bar. A value of no known kind still makes the
    // bar, without code, kind or formula: its length stays 0.
    if (connection == "预留埋件")
        return;
    const std::string subClass = component->GetCompSubClass();
    TCaBaseRingBeamCompSteel& bar = AddRunBar(*list, subClass, current->GetSteelRadical(), current->GetSteelLevel(),
                                              current->GetSteelDiameter());
    const std::string code = subClass + std::string(ContinuedBarWord(current->GetCode()));
    if (connection == "预留钢筋") {
        bar.SetCode(code + "预留钢筋");
        bar.SetSteelFormula("[单筋!预留钢筋锚固长度]+[单筋!露出长度]");
        bar.SetSteelPicNum(kvld::SameText(current->GetSteelLevel(), "A") ? "1201" : "1001");
        bar.SetCompSteelType("预留筋");
    } else if (connection == "采用植筋") {
        bar.SetCode(code + "植筋");
        bar.SetSteelFormula("[单筋!植筋锚固长度]+[单筋!露出长度]");
        bar.SetSteelPicNum(current->GetSteelPicNum());
        bar.SetCompSteelType("植筋");
    }
    const TCurSteelScope evaluated(*this, &bar);
    CalcLengthAndWeight(&bar);
}

void TCaRingBeamCompSteelCalc::AddCornerDiagonalBars(bool AtStart)
{
    TCaBaseRingBeamCompSteel* current = CurRingBar();
    TCaBaseSingleSteelList* list = current ? current->GetOwnerList() : nullptr;
    auto* component = dynamic_cast<TCaComponent*>(current ? current->GetComponent() : nullptr);
    if (FCornerDiagonalsMade || !list || !component
        || (AtStart ? current->GetStartEndType() : current->GetEndEndType()) != TCaBaseRingBeamCompSteel::kLCornerEnd)
        return;
    const std::string notation = component->GetSteelParamText("L形斜加筋");
    TCaCompSteelInfoList groups;
    if (notation.empty() || !groups.Parse(notation, false, '+', true))
        return;
    TObject* corner = AtStart ? current->GetStartNeighbour() : current->GetEndNeighbour();
    const double angle = AtStart ? current->GetStartAngle() : current->GetEndAngle();
    const std::string subClass = component->GetCompSubClass();
    for (int i = 0; i < groups.Count(); ++i) {
        const TCaCompSteelInfo& group = *groups.Items(i);
        const bool plain = kvld::SameText(group.Grade, "A");
        TCaBaseRingBeamCompSteel& bar = AddRunBar(*list, subClass, kvld::IntToStr(group.Count), group.Grade,
                                                  kvld::FloatToStr(group.Diameter));
        bar.SetSteelFormula(std::string("[单筋!斜长]+[单筋!设定弯折]+[单筋!设定弯折]") + (plain ? "+12.5*[单筋!d]" : ""));
        bar.SetSteelPicNum(plain ? "2230" : "2030");
        bar.SetSlantNeighbour(corner);
        bar.SetSlantAngle(angle);
        bar.SetCode("斜加筋");
        bar.SetCompSteelType("L形斜加筋");
        const TCurSteelScope evaluated(*this, &bar);
        CalcLengthAndWeight(&bar);
    }
}

void TCaRingBeamCompSteelCalc::CreateTieBars()
{
    TCaBaseRingBeamCompSteel* current = CurRingBar();
    TCaBaseSingleSteelList* list = current ? current->GetOwnerList() : nullptr;
    auto* component = dynamic_cast<TCaComponent*>(current ? current->GetComponent() : nullptr);
    if (FTiesMade || !list || !component || !kvld::SameText(current->GetCompSteelType(), "侧面纵筋"))
        return;
    const std::string hoops = component->GetSteelParamText("箍筋");
    const std::string ties = component->GetSteelParamText("拉筋");
    TTieNotation tie;
    double diameter = 0;
    if (hoops.empty() || ties.empty() || !ParseTieNotation(ties, hoops, tie) ||
        !kvld::TryStrToFloat(tie.Diameter, diameter))
        return;
    int sideBars = 0;
    for (int i = 0; i < list->GetCount(); ++i) {
        TCaBaseCompSteel* bar = list->Items(i);
        std::int32_t count = 0;
        if (bar && kvld::SameText(bar->GetCompSteelType(), "侧面纵筋") && kvld::TryStrToInt(bar->GetSteelRadical(), count))
            sideBars += count;
    }
    const int mode = ties.find('@') != std::string::npos ? 1 : 2;
    const int count = GetRingBeamTieCount(sideBars, mode, tie.Spacing);
    const std::string angle = TieHookAngle();
    const bool seismic = component->GetSeismicGrade() != "非抗震";
    // The bend rule's hook as a multiple of d alone ("11.9" of "11.9*[gd]"):
    // the tie's formula multiplies it by its own d.
    std::string hook = kvld::HoopHookLength(angle, seismic, {});
    if (constexpr std::string_view times = "*[gd]"; hook.ends_with(times))
        hook.resize(hook.size() - times.size());
    TCaBaseRingBeamCompSteel& bar =
        AddRunBar(*list, component->GetCompSubClass(), kvld::IntToStr(count), tie.Grade, tie.Diameter, NewTieBar());
    bar.SetCode("拉筋");
    bar.SetCompSteelType("拉筋");
    bar.SetSteelPicNum(TiePicture(angle));
    bar.SetSteelFormula(TieFormula(angle, seismic, hook, diameter));
    const TCurSteelScope evaluated(*this, &bar);
    CalcLengthAndWeight(&bar);
    FTiesMade = true;
}

std::string TCaRingBeamCompSteelCalc::TieHookAngle() { return GetCalcSetting("圈梁箍筋弯勾角度"); }

std::unique_ptr<TCaBaseRingBeamCompSteel> TCaRingBeamCompSteelCalc::NewTieBar()
{
    return kvld::MakeObject<TCaBaseRingBeamCompSteel>();
}
