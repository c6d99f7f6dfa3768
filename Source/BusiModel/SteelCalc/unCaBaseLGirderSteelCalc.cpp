/*
 * Works out the formula, display text, length and weight of a coupling beam's bars. CalcSteel
 * picks a step by the current bar's kind word, and the long-bar steps name the bar class they
 * handle. CalcLongSteel writes the formula from anchorage nodes or wall rules, then has the bar
 * measured. While a formula is built, the bar's own picture number serves as a hand-over slot: a
 * node leaves its number there, and it must be read before the next end is worked out. The
 * functions at the end enter the calculators and the bar operation in their factories.
 */
#include "BusiModel/SteelCalc/unCaBaseLGirderSteelCalc.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Components/unCaSteelIntf.h"
#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "BusiModel/Steel/unCaBaseLGirderCompSteel.h"
#include "BusiModel/Steel/kvldGirderText.h"
#include "BusiModel/Steel/unCaBaseCompSteelOper.h"
#include "BusiModel/Steel/unCaRuleMediator.h"
#include "BusiModel/SteelCalc/unCaBaseSteelCalcFactory.h"
#include "BusiModel/SteelCalc/unCaCalcSetting_JLQ.h"
#include "BusiModel/SteelCalc/unCaGirderCompHoopSteel.h"
#include "BusiModel/SteelCalc/unCaLGirderCompSteel.h"
#include "BusiModel/SteelCalc/unCaLGirderCompSteelOper.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

// The three floor classes name TCaBaseLGirderSteelCalc as their parent here, as they do in the
// header, although in C++ the template TLGirderFloorSteelCalc stands between them. The class
// information thus skips the template.
KVLD_DEFINE_CLASS(TCaBaseLGirderSteelCalc, TCaBaseGirderSteelCalc, &kvld::NewOnHeap<TCaBaseLGirderSteelCalc>, {})
KVLD_DEFINE_CLASS(TCaTopLGirderSteelCalc, TCaBaseLGirderSteelCalc, &kvld::NewOnHeap<TCaTopLGirderSteelCalc>, {})
KVLD_DEFINE_CLASS(TCaCenterLGirderSteelCalc, TCaBaseLGirderSteelCalc, &kvld::NewOnHeap<TCaCenterLGirderSteelCalc>,
                  {})
KVLD_DEFINE_CLASS(TCaBottomLGirderSteelCalc, TCaBaseLGirderSteelCalc, &kvld::NewOnHeap<TCaBottomLGirderSteelCalc>,
                  {})

void TCaBaseLGirderSteelCalc::CalcSteel()
{
    TCaBaseCompSteel* bar = GetCurSteel();
    if (!bar)
        return;
    using TStep = void (TCaBaseLGirderSteelCalc::*)();
    // Calls through these member pointers are still virtual: "上部通长筋" does nothing in the base
    // class but reaches the floor calculators' CalcTopSteel. Hoops and ties share one step.
    static const std::pair<std::string_view, TStep> kSteps[] = {
        {"上部通长筋", &TCaBaseLGirderSteelCalc::CalcTopSteel},
        {"下部通长筋", &TCaBaseLGirderSteelCalc::CalcBottomSteel},
        {"箍筋", &TCaBaseLGirderSteelCalc::CalcHoopSteel},
        {"拉筋", &TCaBaseLGirderSteelCalc::CalcHoopSteel},
        {"侧面纵筋", &TCaBaseLGirderSteelCalc::CalcSideSteel},
        {"全部纵筋", &TCaBaseLGirderSteelCalc::CalcAllLongSteel},
    };
    const std::string kind = bar->GetCompSteelType();
    const auto* found = std::find_if(std::begin(kSteps), std::end(kSteps),
                                     [&](const auto& Step) { return Step.first == kind; });
    // A kind word that is not in the table leaves the bar untouched.
    if (found != std::end(kSteps))
        (this->*found->second)();
}

void TCaBaseLGirderSteelCalc::CalcBottomSteel() { CalcLongSteelOf(TCaLGirderCompBottomLongSteel::StaticClassInfo()); }

void TCaBaseLGirderSteelCalc::CalcAllLongSteel() { CalcLongSteelOf(TCaLGirderCompAllLongSteel::StaticClassInfo()); }

void TCaBaseLGirderSteelCalc::CalcSideSteel() { CalcLongSteelOf(TCaGirderCompSideSteel::StaticClassInfo()); }

std::string TCaBaseLGirderSteelCalc::GetHoopHookAngle()
{
    return GetCalcSetting("暗梁/连梁/边框梁拉筋及箍筋弯勾角度");
}

namespace {

constexpr std::string_view kUndefine = "undefine";

} // namespace

// ---- Long bars -------------------------------------------------------------------------------

std::string TCaBaseLGirderSteelCalc::GetEndNodeText(TCaBaseLGirderCompSteel& Bar, bool Left)
{
    // An end without an end point is treated like an opening end; only the kind "拐角" leads to the
    // corner cases below.
    ICaGirderSteelEndPoint* point = Bar.GetPointIntf(Left);
    if (!point || point->GetEndKind() != "拐角")
        return "端部洞口连梁锚固单筋节点!端部洞口连梁锚固节点";
    if (Bar.GetBarTypeNo() == 1)
        return "拐角连梁内侧钢筋单筋节点!拐角连梁内侧钢筋节点";
    // This corner case returns a finished formula instead of a node reference, so the picture
    // number is set by hand for EndAnchorage to pick up. EndAnchorage also turns "hc" into the
    // support width: on the left the text becomes "[单筋!左支座宽]-[构件!保护层]".
    Bar.SetSteelPicNum("0000");
    return "hc-[构件!保护层]";
}

bool TCaBaseLGirderSteelCalc::TakesLongBarFormula(const TCaBaseCompSteel& Bar) const
{
    // Derived classes count too. Side bars are not listed because CalcLongSteel sends them to
    // GetSideSteelFormula.
    return Bar.InheritsFrom(TCaLGirderCompTopLongSteel::StaticClassInfo())
           || Bar.InheritsFrom(TCaLGirderCompBottomLongSteel::StaticClassInfo())
           || Bar.InheritsFrom(TCaLGirderCompAllLongSteel::StaticClassInfo());
}

std::string TCaBaseLGirderSteelCalc::EndAnchorage(TCaBaseLGirderCompSteel& Bar, bool Left)
{
    // Must come before the picture number is read, since GetEndNodeText may set it.
    const std::string text = GetEndNodeText(Bar, Left);
    const std::array<kvld::TVariant, 2> arguments{kvld::TVariant(std::string(Left ? "左侧" : "右侧")),
                                                  kvld::TVariant(std::string())};
    std::string anchorage;
    InterpretNode(text, arguments, anchorage);
    anchorage = kvld::ReplaceAllText(anchorage, "hc", Left ? "[单筋!左支座宽]" : "[单筋!右支座宽]");
    const std::string picture = SetPicNumFromHook(Bar.GetSteelPicNum());
    if (Left)
        Bar.SetLeftPicNo(picture);
    else
        Bar.SetRightPicNo(picture);
    // Emptied after use, so that the left end's number cannot be taken for the right end's when
    // the right node sets none.
    Bar.SetSteelPicNum("");
    return anchorage;
}

std::string TCaBaseLGirderSteelCalc::GetLongSteelFormula(TCaBaseLGirderCompSteel& Bar)
{
    // Lives until the return, so both ends are interpreted with this bar as the current one.
    const TCurSteelScope current(*this, &Bar);
    std::string formula = EndAnchorage(Bar, true);
    // An end without anchorage adds neither text nor a plus sign; with both ends empty the formula
    // is just "[单筋!净长]".
    if (!formula.empty())
        formula += "+";
    formula += "[单筋!净长]";
    if (const std::string right = EndAnchorage(Bar, false); !right.empty())
        formula += "+" + right;
    return formula;
}

std::string TCaBaseLGirderSteelCalc::GetWallRuleText(TCaBaseCompSteel* Bar, std::string_view PartWord)
{
    // The arguments go by position: the bar, the kind of bar, then the part of it that is asked
    // for.
    const std::array<kvld::TVariant, 3> arguments{kvld::TVariant(static_cast<TObject*>(Bar)),
                                                  kvld::TVariant(std::string("水平筋,侧面纵筋")),
                                                  kvld::TVariant(std::string(PartWord))};
    kvld::TVariant answer;
    GetRuleMediator().Query({9, 0}, arguments, answer);
    return answer.AsString();
}

std::string TCaBaseLGirderSteelCalc::WallRulePart(TCaBaseLGirderCompSteel& Bar, std::string_view PartWord,
                                                  std::string_view NodeWord, std::string_view Side)
{
    std::string text = GetWallRuleText(&Bar, PartWord);
    // The ends only: a middle of "undefine" is kept to the end.
    if (PartWord != "中部" && kvld::SameText(text, kUndefine))
        text.clear();
    const std::array<kvld::TVariant, 2> nodeArguments{kvld::TVariant(std::string(NodeWord)),
                                                      kvld::TVariant(std::string(Side))};
    std::string formula;
    InterpretNode(text, nodeArguments, formula);
    return formula;
}

std::string TCaBaseLGirderSteelCalc::SideEndText(TCaBaseLGirderCompSteel& Bar, std::string Text, bool Left)
{
    // Comes before the renaming below, so that names brought in by the setting's anchor text get
    // their side as well.
    if (Text.find("延伸长度") != std::string::npos)
        TCaCalcSetting_JLQ::GetAnchorText(GetCalcSetting("端柱满足直锚时，水平筋伸入端柱内的长度"), Text);
    const std::string side = Left ? "左" : "右";
    // Expects names without a side: a text that already held "左斜长" would come out as "左左斜长", so a
    // text may pass through here only once. Only the single bar's cover is renamed; "[构件!保护层]"
    // stays as it is.
    for (const auto& [from, to] : {std::pair<std::string, std::string>("斜长", side + "斜长"),
                                   std::pair<std::string, std::string>("夹角", side + "夹角"),
                                   std::pair<std::string, std::string>("[单筋!保护层]", "[单筋!" + side + "保护层]")})
        Text = kvld::ReplaceAllText(Text, from, to);
    // The support width of the end; a wall thickness is the beam's width at
    // the hidden pillar of a wall end, else that support width.
    Text = kvld::ReplaceAllText(Text, "支座宽", side + "支座宽");
    if (Text.find("墙厚") != std::string::npos) {
        ICaGirderSteelEndPoint* point = Bar.GetPointIntf(Left);
        const bool hiddenPillarEnd = point && point->GetEndKind() == "端部" && point->GetColumnKind() == "暗柱";
        // Has to follow the "支座宽" replacement. The name put in here already carries its side, and
        // in the reverse order it would get a second one.
        Text = kvld::ReplaceAllText(Text, "[构件!墙厚]",
                                    hiddenPillarEnd ? "[构件!梁宽]" : "[单筋!" + side + "支座宽]");
    }
    return Text;
}

std::string TCaBaseLGirderSteelCalc::GetSideSteelFormula(TCaBaseLGirderCompSteel& Bar)
{
    const TCurSteelScope current(*this, &Bar);
    std::string left = WallRulePart(Bar, "左端点长度", "端点长度", "左侧");
    // Read at once, because the middle and right parts go through the same picture number slot.
    Bar.SetLeftPicNo(SetPicNumFromHook(Bar.GetSteelPicNum()));
    std::string middle = WallRulePart(Bar, "中部", "中部", "");
    std::string right = WallRulePart(Bar, "右端点长度", "端点长度", "右侧");
    Bar.SetRightPicNo(SetPicNumFromHook(Bar.GetSteelPicNum()));
    left = SideEndText(Bar, std::move(left), true);
    right = SideEndText(Bar, std::move(right), false);

    std::string formula;
    // The middle leads and the ends follow. An end that starts with "-" brings its own sign:
    // middle "[单筋!净长]", left "-20" and right "300" give "[单筋!净长]-20+300". Without a middle the
    // ends are joined by "+", or the only one present stands alone.
    if (!middle.empty()) {
        formula = middle;
        for (const std::string* end : {&left, &right})
            if (!end->empty())
                formula += (end->front() == '-' ? "" : "+") + *end;
    } else if (!left.empty() && !right.empty()) {
        formula = left + "+" + right;
    } else {
        formula = left.empty() ? right : left;
    }
    // Here the "undefine" kept for the middle is dropped, when it is the whole formula because
    // both ends are empty.
    return kvld::SameText(formula, kUndefine) ? std::string() : formula;
}

void TCaBaseLGirderSteelCalc::CalcLongSteel(TCaBaseCompSteel* Bar)
{
    if (!Bar)
        return;
    // A bar of another class keeps the formula it has, but is still measured and given a picture
    // number below.
    auto* longBar = dynamic_cast<TCaBaseLGirderCompSteel*>(Bar);
    const bool isHoop = dynamic_cast<TCaGirderCompHoopSteel*>(Bar) != nullptr;
    if (longBar && TakesLongBarFormula(*Bar))
        Bar->SetSteelFormula(GetLongSteelFormula(*longBar));
    else if (longBar && Bar->InheritsFrom(TCaGirderCompSideSteel::StaticClassInfo()))
        Bar->SetSteelFormula(GetSideSteelFormula(*longBar));
    // The addition is 12.5 diameters, 125 for a bar of diameter 10. Long and side bars have just
    // had their formula rebuilt above, so it goes onto a fresh text. It must precede the measuring
    // to enter the length.
    if (Bar->GetSteelLevel() == "A" && !isHoop)
        Bar->SetSteelFormula(Bar->GetSteelFormula() + "+12.5*[单筋!d]");
    UseNonSeismicAnchor(Bar);
    CalcLengthAndWeight(Bar);
    // Comes last and replaces whatever number the nodes left in the slot while the formula was
    // built.
    Bar->SetSteelPicNum(GetRulePicNo(Bar));
}

// ---- Length and weight -----------------------------------------------------------------------

void TCaBaseLGirderSteelCalc::CalcLengthAndWeight(TCaBaseCompSteel* Bar)
{
    if (!Bar)
        return;
    // The bar's formula is read only after measuring; the returned text is the one shown to the
    // user.
    std::string display = MeasureBar(*Bar);
    const std::string formula = Bar->GetSteelFormula();
    static constexpr std::array<std::string_view, 6> kSided = {"左斜长", "右斜长", "左夹角",
                                                               "右夹角", "左保护层", "右保护层"};
    // Takes back the side names that SideEndText gave, in the display text only: "左斜长" is shown as
    // "斜长". The bar's formula keeps them. Support widths are not in the list and keep their side.
    if (std::any_of(kSided.begin(), kSided.end(),
                    [&](std::string_view Name) { return formula.find(Name) != std::string::npos; }))
        for (const std::string_view name : kSided)
            display = kvld::ReplaceAllText(display, name, name.substr(std::string_view("左").size()));
    // Must be set before the next call, which works on the bar's display formula.
    Bar->SetSteelMathFormula(display);
    UseNonSeismicMathFormula(Bar);
}

double TCaBaseLGirderSteelCalc::GetWallLapLength(TCaBaseCompSteel* Bar)
{
    if (!Bar)
        return 300;
    const std::string diameter = Bar->GetSteelDiameter();
    double lap = Bar->GetJointLapLength(diameter);
    auto* component = dynamic_cast<ICaSteel*>(Bar->GetComponent());
    // Other sub-classes, and any other value of the setting, keep the bar's own joint lap.
    if (component && (component->GetCompSubClass() == "连梁" || component->GetCompSubClass() == "暗梁")
        && GetCalcSetting("墙身钢筋搭接长度") == "按平法图集计算") {
        const std::string floorNo = Bar->GetFloorNumStr();
        const double anchorage =
            component->IsSeismic() ? Bar->GetAnchorLengthE(floorNo, false) : Bar->GetAnchorLength(floorNo, false);
        double d = 0;
        // A diameter that is not a positive number keeps the bar's own lap and avoids a division
        // by zero. Example: anchorage 740 and d 20 give 37 * 1.2 = 44.4, rounded up to 45
        // diameters, a lap of 900.
        if (kvld::TryStrToFloat(diameter, d) && d > 0)
            lap = std::ceil(anchorage / d * 1.2) * d;
    }
    // With anchorage 210 and d 8 the drawings give 32 diameters, 256, which is raised to 300.
    return std::max(lap, 300.0);
}

// ---- Floor calculators -----------------------------------------------------------------------

namespace kvld {

template <class TSelf> void TLGirderFloorSteelCalc<TSelf>::CalcTopSteel()
{
    CalcLongSteelOf(TCaLGirderCompTopLongSteel::StaticClassInfo());
}

template <class TSelf> void TLGirderFloorSteelCalc<TSelf>::CalcBottomSteel()
{
    // The qualified name calls the base version directly; a plain call would be virtual and come
    // back here without end.
    TCaBaseLGirderSteelCalc::CalcBottomSteel();
    CalcLongSteelOf(TCaLGirderCompBottomLongSteel::StaticClassInfo());
}

// The template's bodies are visible only in this source file, so each floor class needs its
// instantiation here; a new one without it would fail to link.
template class TLGirderFloorSteelCalc<TCaTopLGirderSteelCalc>;
template class TLGirderFloorSteelCalc<TCaCenterLGirderSteelCalc>;
template class TLGirderFloorSteelCalc<TCaBottomLGirderSteelCalc>;

} // namespace kvld

// ---- Registration ----------------------------------------------------------------------------

namespace {

// Registering and unregistering walk this same list, so a class added here is covered by both.
const std::array<const kvld::TClassInfo*, 4>& LGirderCalcClasses()
{
    static const std::array<const kvld::TClassInfo*, 4> classes = {
        &TCaBaseLGirderSteelCalc::StaticClassInfo(), &TCaTopLGirderSteelCalc::StaticClassInfo(),
        &TCaCenterLGirderSteelCalc::StaticClassInfo(), &TCaBottomLGirderSteelCalc::StaticClassInfo()};
    return classes;
}

} // namespace

void RegisterLGirderSteelCalcClasses()
{
    kvld::TClassRegistry& registry = kvld::TClassRegistry::Instance();
    registry.Register(TCaLGirderCompSteelOper::StaticClassInfo());
    for (const kvld::TClassInfo* info : LGirderCalcClasses()) {
        registry.Register(*info);
        TCaLGirderSteelCalcFactory::Instance().RegisterClass(*info);
    }
    TCaBaseCompSteelOperFactory& operations = GetCompSteelOperFactory();
    // Skips the entry when this class already stands under "连梁", so a repeated call does not enter
    // it twice.
    if (operations.FindClass("连梁") != &TCaLGirderCompSteelOper::StaticClassInfo())
        operations.RegisterClass(TCaLGirderCompSteelOper::StaticClassInfo(), "连梁");
}

void UnregisterLGirderSteelCalcClasses()
{
    // Only the factory entries and the operation are taken out; the entries in the class registry
    // stay.
    for (const kvld::TClassInfo* info : LGirderCalcClasses())
        TCaLGirderSteelCalcFactory::Instance().UnregisterClass(*info);
    GetCompSteelOperFactory().UnregisterClass("连梁");
}
