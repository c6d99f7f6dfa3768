/*
 * Calculates the bars of a pile cap one at a time: it picks a length formula by the bar's kind,
 * evaluates it, and writes length, lap and count back to the bar. CalcSteel is the entry; hoops
 * and ties branch off to CalcHoopBar, while the other kinds go through BuildFormula, then
 * CalcBarValues, then a count if they are side bars laid by spacing. The bars of one cap share the
 * list from GetCompSteelList, and the tie count reads the side bar's finished count from it, so
 * the side bars have to be calculated before the ties. Formulas are text with bracketed names that
 * the bar itself resolves.
 */
#include "BusiModel/SteelCalcKinds/unCaBaseZCTSteelCalc.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentIntf.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Steel/kvldGirderText.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaZCTCompSteelInfo.h"
#include "BusiModel/SteelCalc/unCaBaseSteelCalcFactory.h"
#include "BusiModel/SteelCalcKinds/kvldBarFinish.h"
#include "BusiModel/SteelCalcKinds/kvldHookTexts.h"
#include "BusiModel/SteelCalcKinds/kvldPillarNotation.h"
#include "BusiModel/SteelCalcKinds/unCaZCTCompSteel.h"
#include "BusiModel/SteelCalcKinds/unCaZCTSteelAnalysis.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <cmath>
#include <optional>

KVLD_DEFINE_CLASS(TCaBaseZCTSteelCalc, TCaBaseGirderSteelCalc, &kvld::NewOnHeap<TCaBaseZCTSteelCalc>, {})

namespace {

constexpr std::string_view kCountSetting = "桩承台纵筋根数计算方式";
// This setting and the next are read in two ways: AddBend compares the text with "0", and
// CountSideBars evaluates it as an expression in D, H and BHC.
constexpr std::string_view kTopBend = "承台上部钢筋弯折长度";
constexpr std::string_view kBottomBend = "承台下部钢筋弯折长度";
constexpr std::string_view kComponentWidth = "[构件!B]";

// What the counts read of the cap: its height, cover, "长" and "宽".
struct TCapSizes {
    // A size that the cap does not supply through its shape or parameter list stays 0 here; a
    // count that turns negative because of it is clamped to 0 in CountSideBars.
    double H = 0;
    double Cover = 0;
    double L = 0;
    double W = 0;
};

TCaComponent* CapOf(const TCaBaseCompSteel& Bar) { return dynamic_cast<TCaComponent*>(Bar.GetComponent()); }

TCapSizes SizesOf(TCaComponent& Cap)
{
    TCapSizes sizes;
    if (ICaComponentParameterizeShape* section = Cap.GetParameterizeShapeIntf())
        sizes.H = section->GetSectionHeight();
    TCaCompParamList* params = Cap.GetParamList();
    if (params && params->FindParamByCode("保护层厚度"))
        sizes.Cover = params->GetParamFloatByCode("保护层厚度");
    sizes.L = Cap.GetShapeParamValue("长");
    sizes.W = Cap.GetShapeParamValue("宽");
    return sizes;
}

// The larger diameter of the last part of one group of the two notations.
double LastPartDiameter(std::string_view Horz, std::string_view Vert, std::size_t Group)
{
    // Only the last part of the group counts in each notation, even if an earlier part is thicker.
    // With last parts of 20 and 25 in the two directions the result is 25; a missing group or
    // unreadable diameter adds nothing, so 0 is possible.
    double largest = 0;
    for (std::string_view text : {Horz, Vert}) {
        TCaZCTCompSteelInfoList list;
        list.Parse(text, '/', '+');
        if (list.GetItems().size() <= Group || list.GetItems()[Group].GetItems().empty())
            continue;
        double diameter = 0;
        if (kvld::TryStrToFloat(list.GetItems()[Group].GetItems().back().Diameter, diameter))
            largest = std::max(largest, diameter);
    }
    return largest;
}

} // namespace

int TCaBaseZCTSteelCalc::Rounded(double Value)
{
    return TCaZCTBaseSteelAnalysis::RoundCount(GetCalcSetting(kCountSetting), Value);
}

bool TCaBaseZCTSteelCalc::EvaluateFor(TCaBaseCompSteel& Bar, const std::string& Text, double& Value)
{
    kvld::TVariant result;
    // A non-zero return of Evaluate means failure; Value is then left untouched, and callers must
    // test the result before using it.
    if (Bar.Evaluate(Text, result) != 0)
        return false;
    Value = result.AsDouble();
    return true;
}

// ---- Dispatch -------------------------------------------------------------------------------

void TCaBaseZCTSteelCalc::CalcSteel()
{
    TCaBaseCompSteel* steel = GetCurSteel();
    if (!steel)
        return;
    const std::string kind = steel->GetCompSteelType();
    if (kind == "箍筋" || kind == "拉筋") {
        CalcHoopBar(*steel);
        return;
    }
    // The kind word and the class of the bar must agree. A bar where they differ is left exactly
    // as it was, with no formula, length or count written.
    auto* bar = dynamic_cast<TCaBaseZCTCompSteel*>(steel);
    const bool main = kind == "横向受力筋" || kind == "纵向受力筋" || kind == "环式横向受力筋" ||
                      kind == "环式纵向受力筋";
    const bool fits = bar && ((main && dynamic_cast<TCaZCTCompStressSteel*>(bar)) ||
                              (kind == "侧面受力筋" && dynamic_cast<TCaZCTCompSideStressSteel*>(bar)) ||
                              (kind == "上部受力筋" && dynamic_cast<TCaZCTCompUpStressSteel*>(bar)) ||
                              (kind == "下部受力筋" && dynamic_cast<TCaZCTCompDownStressSteel*>(bar)));
    if (!fits)
        return;
    bar->SetSteelFormula(BuildFormula(*bar));
    CalcBarValues(*bar);
    // A side bar given by number rather than by spacing keeps the count it already has.
    if (auto* side = dynamic_cast<TCaZCTCompSideStressSteel*>(bar); side && side->GetBySpacing())
        CountSideBars(*side);
}

// ---- Formulas -------------------------------------------------------------------------------

void TCaBaseZCTSteelCalc::AddBend(TCaBaseZCTCompSteel& Bar, std::string& Formula, bool Top)
{
    if (GetCalcSetting(Top ? kTopBend : kBottomBend) == "0")
        return;
    // The picture changes together with the formula, so the drawn shape shows the bend that the
    // length includes. This overwrites the picture set before, so callers set the straight shape
    // first.
    Formula += Top ? "+2*[顶部弯折]" : "+2*[底部弯折]";
    Bar.SetSteelPicNum("2001");
}

std::string TCaBaseZCTSteelCalc::BuildFormula(TCaBaseZCTCompSteel& Bar)
{
    std::string formula;
    bool hooked = true;
    if (auto* main = dynamic_cast<TCaZCTCompStressSteel*>(&Bar)) {
        formula = BuildStressFormula(*main);
        hooked = !main->GetIsLoop();
    } else if (auto* side = dynamic_cast<TCaZCTCompSideStressSteel*>(&Bar)) {
        formula = side->GetSteelFormula();
        // A closed loop has its hooks in its own formula, so the plain-bar hook below must not be
        // added a second time.
        hooked = side->GetReinforceForm() != "环式配筋";
    } else if (dynamic_cast<TCaZCTCompUpStressSteel*>(&Bar)) {
        formula = BuildUpDownFormula(Bar);
    }
    // An empty formula must stay empty, because CalcBarValues takes that as the sign to skip the
    // bar. The hooked picture is derived from the current one, so this step has to follow the
    // bend.
    if (hooked && Bar.GetSteelLevel() == "A" && !formula.empty()) {
        formula += "+12.5*[单筋!d]";
        Bar.SetSteelPicNum(kvld::HookedPicture(Bar.GetSteelPicNum()));
    }
    return formula;
}

std::string TCaBaseZCTSteelCalc::BuildStressFormula(TCaZCTCompStressSteel& Bar)
{
    if (Bar.GetIsLoop()) {
        Bar.SetSteelPicNum("8002");
        // Twice the clear length and twice the cap height, each less two covers, plus two hooks.
        // With clear length 3000, height 1000, cover 50 and d 20 this is 2*(2900+900) = 7600, plus
        // twice the loop hook and 2*38 = 76.
        return "2*([单筋!净长]-2*[构件!保护层]+[构件!桩承台高]-2*[构件!保护层])+2*([单筋!环式弯钩]+1.9*[单筋!d])";
    }
    std::string formula = "[单筋!净长]-2*[构件!保护层]";
    Bar.SetSteelPicNum("0001");
    AddBend(Bar, formula, Bar.GetIsUpper());
    return formula;
}

std::string TCaBaseZCTSteelCalc::BuildUpDownFormula(TCaBaseZCTCompSteel& Bar)
{
    // The formula stored in the bar is the base and the bend is appended to it, so on entry it has
    // to hold the length without bends. A bar that is not of the down class takes the top bend.
    std::string formula = Bar.GetSteelFormula();
    AddBend(Bar, formula, !dynamic_cast<TCaZCTCompDownStressSteel*>(&Bar));
    return formula;
}

void TCaBaseZCTSteelCalc::CalcBarValues(TCaBaseCompSteel& Bar)
{
    if (Bar.GetSteelFormula().empty())
        return;
    // The lap length is passed as a function of the bar's own diameter. The replacements below
    // touch only the displayed formula, after the calculation, so the formula that was evaluated
    // keeps its names.
    kvld::FinishCalculatedBar(*this, Bar, [&Bar] { return Bar.GetJointLapLength(Bar.GetSteelDiameter()); });
    std::string shown = kvld::ReplaceAllText(Bar.GetSteelMathFormula(), "lle", "搭接");
    Bar.SetSteelMathFormula(kvld::ReplaceAllText(shown, "<环式弯钩>", ""));
}

// ---- Side bars ------------------------------------------------------------------------------

void TCaBaseZCTSteelCalc::CountSideBars(TCaZCTCompSideStressSteel& Bar)
{
    TCaComponent* cap = CapOf(Bar);
    if (!cap)
        return;
    const TCapSizes size = SizesOf(*cap);
    const double s = Bar.GetSpacing();
    // The spacing is the divisor of the counts below.
    if (s <= 0)
        return;
    // Stays empty when an expression fails, which keeps "not counted" apart from a count of 0; the
    // bar's present count then remains.
    std::optional<int> count;
    const std::string form = Bar.GetReinforceForm();
    if (form == "梁式配筋") {
        // The clear height less one spacing at each end, counted for two faces. Height 1000, cover
        // 50 and spacing 100 give (1000-100-200)/100 = 7 before rounding, and 14 bars if 7 is
        // kept.
        count = 2 * Rounded((size.H - 2 * size.Cover - 2 * s) / s);
    } else if (form == "环式配筋") {
        std::string edge = kvld::UpperCase(GetCalcSetting("桩承台基础边缘第一根钢筋距基础边的距离"));
        // The edge distance is a formula in the cover (BHC) and the spacing (S). Upper-casing
        // first lets the replacements match whatever case the setting was typed in.
        edge = kvld::ReplaceAllText(edge, "BHC", kvld::FloatToStr(size.Cover));
        edge = kvld::ReplaceAllText(edge, "MIN", "_Min");
        edge = kvld::ReplaceAllText(edge, "MAX", "_Max");
        edge = kvld::ReplaceAllText(edge, "S", kvld::FloatToStr(s));
        if (double e = 0; EvaluateFor(Bar, edge, e))
            count = Rounded((size.H - 2 * e - 2 * s) / s);
    } else {
        const std::string horz = kvld::PillarSteelParam(cap, "横向受力筋");
        const std::string vert = kvld::PillarSteelParam(cap, "纵向受力筋");
        // Without main bars there are no bends to fix side bars to, so the whole clear height is
        // counted.
        if (horz.empty() && vert.empty()) {
            count = Rounded((size.H - 2 * size.Cover - 2 * s) / s);
        } else {
            const auto bendOf = [&](std::string_view Setting, double Diameter) {
                std::string text = kvld::UpperCase(GetCalcSetting(Setting));
                text = kvld::ReplaceAllText(text, "D", kvld::FloatToStr(Diameter));
                // BHC must be replaced before H, since H is a letter inside it: with height 800
                // the other order would turn "BHC" into "B800C".
                text = kvld::ReplaceAllText(text, "BHC", kvld::FloatToStr(size.Cover));
                return kvld::ReplaceAllText(text, "H", kvld::FloatToStr(size.H));
            };
            double top = 0;
            double bottom = 0;
            // Group 1 of the main notations gives the top bars and group 0 the bottom bars.
            if (EvaluateFor(Bar, bendOf(kTopBend, LastPartDiameter(horz, vert, 1)), top) &&
                EvaluateFor(Bar, bendOf(kBottomBend, LastPartDiameter(horz, vert, 0)), bottom)) {
                // If the bends do not meet, side bars are counted along each bend; otherwise over
                // the whole clear height. With height 1500, cover 50, bends 300 and 600 and
                // spacing 150, 1400 > 900 gives 150/150 = 1 plus 450/150 = 3. At height 900, 800
                // is below 900, so (800-300)/150 = 3.33 goes to rounding.
                if (size.H - 2 * size.Cover > top + bottom)
                    count = std::max(Rounded((top - s) / s), 0) + Rounded((bottom - s) / s);
                else
                    count = Rounded((size.H - 2 * size.Cover - 2 * s) / s);
            }
        }
    }
    if (count)
        Bar.SetSteelRadical(kvld::IntToStr(std::max(*count, 0)));
}

// ---- Hoops and ties -------------------------------------------------------------------------

void TCaBaseZCTSteelCalc::CalcHoopSteel()
{
    // Same path as the hoop branch of CalcSteel, but without a check of the kind word; CalcHoopBar
    // still turns away bars that are not of the hoop class.
    if (TCaBaseCompSteel* steel = GetCurSteel())
        CalcHoopBar(*steel);
}

void TCaBaseZCTSteelCalc::CalcHoopBar(TCaBaseCompSteel& Bar)
{
    if (!dynamic_cast<TCaZCTCompHoopSteel*>(&Bar))
        return;
    std::string formula = GetHoopFormula(&Bar);
    if (TCaComponent* cap = CapOf(Bar)) {
        const TCapSizes size = SizesOf(*cap);
        // The hoop formulas write the beam's width "[B]" or, as the shipped
        // hoop formulas do, "[构件!B]"; on a cap the latter read its pile
        // distance "b", so either form spans the cap's shorter side.
        std::size_t at = formula.find("[B]");
        std::size_t length = 3;
        if (at == std::string::npos) {
            at = formula.find(kComponentWidth);
            length = kComponentWidth.size();
        }
        // The first match is replaced by the name of the shorter side; for a square cap this is
        // "[长]".
        if (at != std::string::npos)
            formula.replace(at, length, size.W >= size.L ? "[长]" : "[宽]");
    }
    Bar.SetSteelFormula(formula);
    CalcBarValues(Bar);
    Bar.SetSteelRadical(kvld::IntToStr(Bar.GetCompSteelType() == "拉筋" ? CountTies(&Bar) : CountHoops(&Bar)));
}

namespace {

// The bar count written before the grade letters of a count notation; 1
// when there is none.
int LeadingCount(std::string_view Notation, std::string_view Grade)
{
    // With grade "A", "12A10" gives 12, while "A10" has nothing before the grade and gives 1.
    const std::size_t at = Grade.empty() ? std::string_view::npos : Notation.find(Grade);
    return at == std::string_view::npos ? 1 : kvld::StrToIntDef(Notation.substr(0, at), 1);
}

} // namespace

int TCaBaseZCTSteelCalc::CountHoops(TCaBaseCompSteel* Bar)
{
    TCaComponent* cap = Bar ? CapOf(*Bar) : nullptr;
    auto* hoop = dynamic_cast<TCaZCTCompHoopSteel*>(Bar);
    if (!cap || !hoop)
        return 1;
    const std::string notation = kvld::PillarSteelParam(cap, "箍筋");
    // A notation without "@" states a number of hoops instead of a spacing.
    if (notation.find('@') == std::string::npos)
        return LeadingCount(notation, Bar->GetSteelLevel());
    const TCapSizes size = SizesOf(*cap);
    // A longer side of 3000 with cover 50 and spacing 200 gives 2900/200 = 14.5, which the count
    // setting then rounds. A spacing that is not positive gives 1.
    return hoop->GetSteelMin() > 0 ? Rounded((std::max(size.L, size.W) - 2 * size.Cover) / hoop->GetSteelMin()) : 1;
}

int TCaBaseZCTSteelCalc::CountTies(TCaBaseCompSteel* Bar)
{
    TCaComponent* cap = Bar ? CapOf(*Bar) : nullptr;
    auto* tie = dynamic_cast<TCaZCTCompHoopSteel*>(Bar);
    if (!cap || !tie)
        return 1;
    const std::string notation = kvld::PillarSteelParam(cap, "拉筋");
    if (notation.find('@') == std::string::npos)
        return LeadingCount(notation, Bar->GetSteelLevel());
    const TCaCompSingleSteelList* list = GetCompSteelList();
    const TCaBaseCompSteel* side = nullptr;
    // The search stops at the first side bar in the list; later ones do not affect the tie count.
    for (int i = 0; list && i < list->GetCount() && !side; ++i)
        if (list->Items(i) && list->Items(i)->GetCode() == "侧面受力筋")
            side = list->Items(i);
    double sideCount = 0;
    // The side bar's count must already be written as a plain number, otherwise the result falls
    // back to 1.
    if (!side || !kvld::TryStrToFloat(side->GetSteelRadical(), sideCount) || sideCount <= 0 || tie->GetSteelMin() <= 0)
        return 1;
    const TCapSizes size = SizesOf(*cap);
    // Positions along the longer side times the pairs of side bars: 14 side bars give 7 rows, and
    // an odd one is dropped, so 5 give 2.
    return Rounded((std::max(size.L, size.W) - 2 * size.Cover) / tie->GetSteelMin()) *
           static_cast<int>(std::floor(sideCount / 2));
}

int TCaBaseZCTSteelCalc::GetMainBarCount(TCaBaseCompSteel* Bar)
{
    const TCaCompSingleSteelList* list = GetCompSteelList();
    (void)Bar;
    int top = 0;
    int bottom = 0;
    for (int i = 0; list && i < list->GetCount(); ++i) {
        const TCaBaseCompSteel* each = list->Items(i);
        // A count that is missing or not a whole number adds 0.
        const int count = each ? kvld::StrToIntDef(each->GetSteelRadical(), 0) : 0;
        // The down class is tested first, so a bar that matches both classes is counted at the
        // bottom.
        if (dynamic_cast<const TCaZCTCompDownStressSteel*>(each))
            bottom += count;
        else if (dynamic_cast<const TCaZCTCompUpStressSteel*>(each))
            top += count;
    }
    return std::max(top, bottom);
}

std::string TCaBaseZCTSteelCalc::GetHookAngleSetting()
{
    TCaBaseCompSteel* steel = GetCurSteel();
    // Bars of other types get an empty text instead of a hook angle.
    return steel && steel->GetSteelType() == sstHoop ? GetCalcSettingByType("箍筋弯勾角度", "JCZL") : std::string();
}

void RegisterZCTSteelCalcClasses()
{
    kvld::TClassRegistry::Instance().Register(TCaBaseZCTSteelCalc::StaticClassInfo());
    TCaZCTSteelCalcFactory::Instance().RegisterClass(TCaBaseZCTSteelCalc::StaticClassInfo());
}
