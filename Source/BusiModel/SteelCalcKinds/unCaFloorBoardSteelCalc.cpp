#include "BusiModel/SteelCalcKinds/unCaFloorBoardSteelCalc.h"

#include "BusiModel/Steel/kvldGirderText.h"
#include "BusiModel/Steel/kvldSlabOpenings.h"
#include "BusiModel/Steel/unCaBoardCompDistributeSteel.h"
#include "BusiModel/Steel/unCaBoardCompSteel.h"
#include "BusiModel/Steel/unCaBoardSteelComponent.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <cmath>

KVLD_DEFINE_CLASS(TCaFloorBoardSteelCalc, TCaBaseBoardSteelCalc, &kvld::NewOnHeap<TCaFloorBoardSteelCalc>, {})

namespace {

constexpr std::string_view kInnerLength = "[单筋!板内净长]";
constexpr std::string_view kStraightOrBend = "能直锚就直锚，否则按公式计算：ha-bhc+15*d";
constexpr std::string_view kSpanAnchorSetting = "面筋(单标注跨板受力筋)伸入支座的锚固长度";

// The words of one end of a bar.
struct TEndWords {
    std::string_view FSide;     // "左" or "右"
    std::string_view FSideWord; // "Left" or "Right"
};

constexpr TEndWords kLeftEnd{"左", "Left"};
constexpr TEndWords kRightEnd{"右", "Right"};

std::string SideVariable(const TEndWords& End, std::string_view Name)
{
    return "[单筋!" + std::string(End.FSide) + std::string(Name) + "]";
}

void LocalizeFormula(std::string& Text, const TEndWords& End)
{
    Text = kvld::ReplaceAllText(Text, "[单筋!支座宽]", SideVariable(End, "支座宽"));
    Text = kvld::ReplaceAllText(Text, "[构件!板厚]", SideVariable(End, "板厚"));
    Text = kvld::ReplaceAllText(Text, "[构件!保护层]", SideVariable(End, "保护层"));
    Text = kvld::ReplaceAllText(Text, "[单筋!锚固长]", SideVariable(End, "锚固长"));
}

} // namespace

void TCaFloorBoardSteelCalc::LocalizeLeftFormula(std::string& Text) { LocalizeFormula(Text, kLeftEnd); }

void TCaFloorBoardSteelCalc::LocalizeRightFormula(std::string& Text) { LocalizeFormula(Text, kRightEnd); }

void TCaFloorBoardSteelCalc::CalcTopSteel()
{
    TCaBaseBoardSteelCalc::CalcTopSteel();
    if (auto* steel = dynamic_cast<TCaBoardCompTopSteel*>(GetCurSteel()))
        CalcAnchoredBar(*steel, kSpanAnchorSetting);
}

void TCaFloorBoardSteelCalc::CalcBottomSteel()
{
    TCaBaseBoardSteelCalc::CalcBottomSteel();
    if (auto* steel = dynamic_cast<TCaBoardCompBottomSteel*>(GetCurSteel()))
        CalcAnchoredBar(*steel, "板底钢筋伸入支座的长度");
}

void TCaFloorBoardSteelCalc::CalcNegativeSteel()
{
    TCaBaseBoardSteelCalc::CalcNegativeSteel();
    if (auto* steel = dynamic_cast<TCaBoardCompBearingSteel*>(GetCurSteel()))
        CalcBearingSteel(steel);
}

void TCaFloorBoardSteelCalc::CalcBearingSteel(TCaBaseCompSteel* Steel)
{
    if (auto* steel = dynamic_cast<TCaBoardCompTopSteel*>(Steel))
        CalcAnchoredBar(*steel, "单标注负筋锚入支座的长度");
}

void TCaFloorBoardSteelCalc::CalcSpanSteel()
{
    TCaBaseBoardSteelCalc::CalcSpanSteel();
    if (auto* steel = dynamic_cast<TCaSpanBoardCompSteel*>(GetCurSteel()))
        CalcAnchoredBar(*steel, kSpanAnchorSetting);
}

void TCaFloorBoardSteelCalc::CalcOpeningSteel()
{
    TCaBaseBoardSteelCalc::CalcOpeningSteel();
    if (auto* steel = dynamic_cast<TCaBoardCompOpeningSteel*>(GetCurSteel()))
        CalcAnchoredBar(*steel, steel->IsBottomLayer() ? "板底钢筋伸入支座的长度" : kSpanAnchorSetting);
}

void TCaFloorBoardSteelCalc::CalcMiddleSteel()
{
    TCaBaseBoardSteelCalc::CalcMiddleSteel();
    if (auto* steel = dynamic_cast<TCaBoardCompMiddleSteel*>(GetCurSteel()))
        CalcInnerBar(steel);
}

void TCaFloorBoardSteelCalc::CalcTemperatureSteel()
{
    TCaBaseBoardSteelCalc::CalcTemperatureSteel();
    // The temperature bar class lives with the slab steel data, which lies
    // beside this unit: it is known here by its name.
    TCaBaseCompSteel* steel = GetCurSteel();
    if (steel && steel->ClassInfo().InheritsFrom("TCaBoardCompTemperatureSteel"))
        CalcInnerBar(steel);
}

void TCaFloorBoardSteelCalc::CalcInnerBar(TCaBaseCompSteel* Steel)
{
    if (Steel->Is<TCaBaseBoardCompSteel>())
        Steel->SetSteelFormula(kInnerLength);
    UseNonSeismicAnchor(Steel);
    FinishSteel(Steel);
}

void TCaFloorBoardSteelCalc::CalcDistributeSteel()
{
    TCaBaseBoardSteelCalc::CalcDistributeSteel();
    auto* steel = dynamic_cast<TCaBoardCompDistributeSteel*>(GetCurSteel());
    if (!steel)
        return;
    const std::string inner(kInnerLength);
    const std::string setting = GetCalcSetting("分布钢筋长度计算");
    std::string formula = steel->GetSteelFormula();
    if (setting == "按照轴线长度计算") {
        formula = inner;
    } else if (setting == "和负筋(跨板受力筋)搭接计算") {
        switch (steel->GetEndsInNegativeArea()) {
        case 0: formula = inner + "+[单筋!搭接]+[单筋!搭接]"; break;
        case 1: formula = inner + "-[单筋!起步]-[单筋!起步]"; break;
        default: formula = inner + "+[单筋!搭接]-[单筋!起步]"; break;
        }
    } else if (setting == "按照负筋(跨板受力筋)布置长度计算") {
        formula = inner + "-[单筋!起步]-[单筋!起步]";
    }
    if (steel->HasHooks() && steel->GetSteelLevel() == "A")
        formula += "+12.5*[单筋!d]";
    steel->SetSteelFormula(formula);
    UseNonSeismicAnchor(steel);
    FinishSteel(steel);
}

void TCaFloorBoardSteelCalc::CalcAnchoredBar(TCaBoardCompTopSteel& Steel, std::string_view SettingCode)
{
    const std::string setting = GetCalcSetting(SettingCode);
    std::string start;
    GetLeftEndFormula(Steel, setting, start);
    std::string formula(kInnerLength);
    if (!start.empty()) {
        start = TranslateBoardNodeFormula(start);
        LocalizeLeftFormula(start);
        formula = start + "+" + formula;
    }
    std::string finish;
    GetRightEndFormula(Steel, setting, finish);
    if (!finish.empty()) {
        finish = TranslateBoardNodeFormula(finish);
        LocalizeRightFormula(finish);
        formula += "+" + finish;
    }
    Steel.SetSteelFormula(formula);
    UseNonSeismicAnchor(&Steel);
    FinishSteel(&Steel);
}

void TCaFloorBoardSteelCalc::GetLeftEndFormula(TCaBoardCompTopSteel& Steel, std::string_view Setting,
                                               std::string& Text)
{
    std::string code = GetLeftEndCode();
    Text = EndFormula(Steel, Setting, true, code);
    SetLeftEndCode(code);
}

void TCaFloorBoardSteelCalc::GetRightEndFormula(TCaBoardCompTopSteel& Steel, std::string_view Setting,
                                                std::string& Text)
{
    std::string code = GetRightEndCode();
    Text = EndFormula(Steel, Setting, false, code);
    SetRightEndCode(code);
}

bool TCaFloorBoardSteelCalc::CanAnchorStraight(TCaBoardCompTopSteel& Steel, std::string_view Side)
{
    const double width = Side == kLeftEnd.FSideWord    ? Steel.GetBarSupportWidth(true)
                         : Side == kRightEnd.FSideWord ? Steel.GetBarSupportWidth(false)
                                                       : 0;
    auto* owner = dynamic_cast<TCaBoardSteelComponent*>(Steel.GetComponent());
    double anchor = owner ? kvld::StrToFloatDef(owner->GetSteelParamResult("钢筋锚固"), 0) : 0;
    if (anchor <= 200)
        anchor *= kvld::StrToFloatDef(Steel.GetSteelDiameter(), 0);
    return width - 20 >= anchor;
}

std::string TCaFloorBoardSteelCalc::EndFormula(TCaBoardCompTopSteel& Steel, std::string_view Setting, bool Left,
                                               std::string& Code)
{
    const TEndWords& end = Left ? kLeftEnd : kRightEnd;
    const double bend = Left ? Steel.GetLeftBendLength() : Steel.GetRightBendLength();
    const std::string anchorVar = SideVariable(end, "锚固长");
    const std::string bendVar = SideVariable(end, "弯折长");
    const bool plain = Steel.GetSteelLevel() == "A";

    if (!(Left ? Steel.HasLeftSupport() : Steel.HasRightSupport())) {
        const bool onEdge = Left ? Steel.IsStartOnBoardEdge() : Steel.IsEndOnBoardEdge();
        // 22G101-1 洞边被切断钢筋端部构造: a bar cut by an opening stops the
        // cover short of its edge and is bent across the slab to the far
        // face, h - 2c.
        if (!(bend > 0) && onEdge && kvld::EndsAtCuttingOpening(Steel, Left)) {
            Code = "10";
            return "(-bhc)+(h-2*bhc)";
        }
        if (bend > 0) {
            Code = "10";
            // A negative bar's bend stands at the slab edge as drawn.
            return onEdge && Steel.GetCompSteelType() != "负筋" ? bendVar + "-bhc" : bendVar;
        }
        if (!plain) {
            Code = "00";
            return onEdge ? "(-bhc)" : "";
        }
        Code = "01";
        return onEdge ? "(-bhc)+6.25*d" : "6.25*d";
    }

    const double width = Steel.GetBarSupportWidth(Left);
    const std::string bentAtSupport = bend > 0 ? "ha-bhc+" + bendVar : "ha-bhc+15*d";
    std::string text;
    if (Setting == kStraightOrBend) {
        if (CanAnchorStraight(Steel, end.FSideWord)) {
            text = bend > 0 ? anchorVar + "+" + bendVar : anchorVar;
            Code = bend > 0 ? "10" : "00";
        } else {
            text = bentAtSupport;
            Code = "10";
        }
    } else if (Setting == "la") {
        if (bend > 0) {
            text = anchorVar + "+" + bendVar;
            Code = "10";
        } else {
            text = anchorVar;
            Code = Steel.GetAnchorLength() <= width - 20 ? "00" : "10";
        }
    } else if (width <= 20) {
        text = bentAtSupport;
        Code = "10";
    } else if (bend > 0) {
        text = std::string(Setting) + "+" + bendVar;
        Code = "10";
    } else {
        text = Setting;
        Code = SupportFormulaCode(Steel, Setting, Left, width, Code);
    }

    if (plain) {
        const bool bent = !Code.empty() && Code.front() == '1';
        const auto* added = dynamic_cast<TCaBoardCompOpeningSteel*>(&Steel);
        if (Steel.Is<TCaBoardCompBottomSteel>() || (added && added->IsBottomLayer())) {
            text += "+6.25*d";
            Code = bent ? "11" : "01";
        } else if (CanAnchorStraight(Steel, end.FSideWord) && bend == 0) {
            if (bent) {
                Code = "10";
            } else {
                Code = "01";
                text += "+6.25*d";
            }
        }
    }
    return text;
}

std::string TCaFloorBoardSteelCalc::SupportFormulaCode(TCaBoardCompTopSteel& Steel, std::string_view Setting,
                                                       bool Left, double Width, const std::string& Code)
{
    const TEndWords& end = Left ? kLeftEnd : kRightEnd;
    const bool hasMax = kvld::UpperCase(Setting).find("MAX") != std::string::npos;
    std::string formula = kvld::ReplaceAllText(TranslateBoardNodeFormula(Setting), "支座宽",
                                               std::string(end.FSide) + "支座宽");
    if (hasMax)
        formula = kvld::ReplaceAllText(formula, "[构件!板厚]", SideVariable(end, "板厚"));
    kvld::TVariant result;
    if (Evaluate(formula, "mm", result) != 0)
        return Code;
    const double value = result.AsDouble();
    const double anchor = Steel.GetAnchorLength();
    const auto is = [Setting](std::string_view Text) { return kvld::SameText(Setting, Text); };
    if (hasMax) {
        if (std::abs(value - anchor) < 1e-9)
            return anchor <= Width - 20 ? "00" : "10";
        if (is("_Max(ha/2,12*d)") || is("_Max(ha/2,5*d)"))
            return value > Width / 2 && value > Width - 20 ? "10" : "00";
        if (is("_Max(120,h)"))
            return value >= 120 && value > Width - 20 ? "10" : "00";
        return Setting.find("15*d") != std::string_view::npos ? "10" : "00";
    }
    if (is("ha/2+5*d"))
        return value > Width - 20 ? "10" : "00";
    if (is("ha-bhc") || is("ha/2"))
        return "00";
    return "10";
}
