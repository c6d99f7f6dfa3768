// The hoop and tie counts of coupling beams and hidden beams: both lay their
// hoops out over the clear pieces of the drawn beam between the components it
// meets, by their own counting method and settings.
#include "BusiModel/SteelCalc/unCaBaseAGirderSteelCalc.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Components/unCaSteelIntf.h"
#include "BusiModel/Steel/unCaBaseSingleSteelList.h"
#include "BusiModel/SteelCalc/kvldBeamHoopTerms.h"
#include "BusiModel/SteelCalc/unCaCalcSetting_JLQ.h"
#include "BusiModel/SteelCalc/unCaGirderCompHoopSteel.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A name left in the formula text; its value is filled in only when the formula is evaluated.
constexpr std::string_view kCover = "[bhc]";

ICaSteel* ComponentOf(TCaBaseCompSteel& Bar) { return kvld::SteelIntfOf(Bar.GetComponent()); }

// The counting method of the setting; rounding up without one.
std::string CountingMode(TCaBaseSteelCalc& Calc, std::string_view Code)
{
    std::string mode = Calc.GetCalcSetting(Code);
    return mode.empty() ? std::string("向上取整") : mode;
}

std::vector<std::string> NetLengths(ICaSteel& Component, bool Whole)
{
    std::vector<std::string> lengths;
    Component.GetNetLengths(Whole, lengths);
    return lengths;
}

// The terms of the lengths joined by "+".
template <class TTerm> std::string JoinedTerms(const std::vector<std::string>& Lengths, TTerm Term)
{
    // The term receives the index rather than the length, so that a caller can treat the first and
    // last piece differently. No lengths give an empty text.
    std::string sum;
    for (std::size_t i = 0; i < Lengths.size(); ++i)
        sum += (i == 0 ? "" : "+") + Term(i);
    return sum;
}

// The tie rows of the notation; without any, a row for every four side bars
// of the component, at least one.
int TieRows(TCaGirderCompStretchSteel& Tie)
{
    if (Tie.GetRows() != 0)
        return Tie.GetRows();
    // Whole division: 10 side bars give 2 rows, while 3 bars, or a tie without an owner list, give
    // 0, raised to 1.
    const TCaBaseSingleSteelList* list = Tie.GetOwnerList();
    return std::max(1, (list ? list->GetSideBarCount() : 0) / 4);
}

std::string WithRows(TCaGirderCompStretchSteel& Tie, const std::string& Count)
{
    // The brackets are needed because the count is usually a sum, and the rows must multiply all
    // of it.
    return kvld::IntToStr(TieRows(Tie)) + "*(" + Count + ")";
}

} // namespace

// ---- Coupling beams ---------------------------------------------------------------------------

std::string TCaBaseLGirderSteelCalc::AnchorZoneTerm(TCaGirderCompHoopSteel& Hoop, std::string_view Mode, bool Left)
{
    const TCaBaseSingleSteelList* list = Hoop.GetOwnerList();
    TCaBaseCompSteel* thickest = list ? list->GetMaxDiameterLongSteel() : nullptr;
    double width = 0;
    // Without a long bar in the list, the anchorage stays at 600 and the support width at 0; the
    // width is also 0 when the bar cannot supply it.
    double anchorage = 600;
    if (thickest) {
        std::string unit;
        if (!thickest->GetVariableValue(Left ? "左支座宽" : "右支座宽", width, unit))
            width = 0;
        anchorage = thickest->GetAnchorLengthE(thickest->GetFloorNumStr(), false);
    }
    const std::string spacing = kvld::FloatToStr(TCaCalcSetting_LL::GetTopAnchorHoopSpacing());
    // The zone is the support width less cover, or the anchorage if shorter, capped at 600. Width
    // 500, cover 20, anchorage 700 and spacing 150 give (480-100)/150 = 2.53, which is 3 when
    // rounded up.
    return WrapRounding(Mode, "(_Min(" + kvld::FloatToStr(width) + "-" + std::string(kCover) + ", _Min(" +
                                  kvld::FloatToStr(anchorage) + ", 600))-100)/" + spacing);
}

std::string TCaBaseLGirderSteelCalc::CouplingCountFormula(TCaGirderCompHoopSteel& Hoop, ICaSteel& Component,
                                                          bool AnchorZones)
{
    const std::string mode = CountingMode(*this, "连梁箍筋、拉筋根数计算方式");
    const std::string spacing = kvld::SpacingText(Hoop.GetSteelMin());
    const bool top = Component.IsTopCouplingBeam();
    const std::vector<std::string> lengths =
        NetLengths(Component, top || TCaCalcSetting_LL::HoopsBetweenTwoHoles());
    // Each piece is rounded by itself. Two pieces of 1050 at spacing 100 give 9.5 each, so 10+10 =
    // 20 when rounding up, where rounding the total would give 19.
    const std::string sum = JoinedTerms(lengths, [&](std::size_t I) {
        return WrapRounding(mode, "(" + lengths[I] + "-100)/" + spacing);
    });
    // A top-floor beam returns here, so the hidden-pillar setting never touches its count. Ties
    // pass AnchorZones as false and get the clear length alone.
    if (top)
        return AnchorZones ? AnchorZoneTerm(Hoop, mode, true) + "+" + sum + "+" + AnchorZoneTerm(Hoop, mode, false)
                           : sum;
    if (!TCaCalcSetting_LL::HoopsInHiddenPillars())
        return sum;
    bool atStart = false;
    bool atEnd = false;
    Component.GetHiddenPillarEnds(atStart, atEnd);
    // Adds one for each end at a hidden pillar, so 0, 1 or 2.
    return sum + "+" + kvld::IntToStr(int(atStart) + int(atEnd));
}

int TCaBaseLGirderSteelCalc::GetHoopCount(TCaBaseCompSteel* Hoop)
{
    // A null pointer, a bar of another class and a bar without a usable component all end in the
    // count 1.
    auto* hoop = dynamic_cast<TCaGirderCompHoopSteel*>(Hoop);
    ICaSteel* component = hoop ? ComponentOf(*hoop) : nullptr;
    if (!component)
        return 1;
    return EvaluatedCount(hoop, CouplingCountFormula(*hoop, *component, true), 1);
}

int TCaBaseLGirderSteelCalc::GetTieCount(TCaBaseCompSteel* Tie)
{
    auto* tie = dynamic_cast<TCaGirderCompStretchSteel*>(Tie);
    ICaSteel* component = tie ? ComponentOf(*tie) : nullptr;
    if (!component)
        return 1;
    // The rows go into the formula before it is evaluated, so the fallback of 1 stands for the
    // whole tie count and is not multiplied by the rows.
    return EvaluatedCount(tie, WithRows(*tie, CouplingCountFormula(*tie, *component, false)), 1);
}

// ---- Hidden beams -----------------------------------------------------------------------------

namespace {

// The pieces of a hidden beam: each less its edges, half a spacing where it
// meets the next piece or another component at an end, the cover at a free end.
std::string HiddenBeamCountFormula(TCaBaseSteelCalc& Calc, TCaGirderCompHoopSteel& Hoop, ICaSteel& Component)
{
    const std::string mode = CountingMode(Calc, "暗梁/边框梁箍筋、拉筋、侧面纵筋根数计算方式");
    const std::string s = kvld::SpacingText(Hoop.GetSteelMin());
    const std::string half = s + "/2";
    bool startJoined = false;
    bool endJoined = false;
    Component.GetJoinedEnds(startJoined, endJoined);
    const std::string a = startJoined ? half : std::string(kCover);
    const std::string b = endJoined ? half : std::string(kCover);
    const std::vector<std::string> lengths = NetLengths(Component, TCaCalcSetting_AL::HoopsInMiddleHiddenPillar());
    // For an empty list this wraps round to a huge value, but then no term is built and it is not
    // used.
    const std::size_t last = lengths.size() - 1;
    return JoinedTerms(lengths, [&](std::size_t I) {
        // Between two pieces each side gives up half a spacing, so an inner piece loses one full
        // spacing. With spacing 200, a free start and a joined end, three pieces lose cover+100,
        // 200 and 100+100; an inner piece of 2000 then counts (2000-200)/200 = 9. A single piece
        // has both outer edges.
        const std::string edge = last == 0 ? "(" + a + "+" + b + ")"
                                 : I == 0  ? "(" + a + "+" + half + ")"
                                 : I == last ? "(" + half + "+" + b + ")"
                                             : s;
        return Calc.WrapRounding(mode, "(" + lengths[I] + "-" + edge + ")/" + s);
    });
}

} // namespace

int TCaBaseAGirderSteelCalc::GetHoopCount(TCaBaseCompSteel* Hoop)
{
    auto* hoop = dynamic_cast<TCaGirderCompHoopSteel*>(Hoop);
    ICaSteel* component = hoop ? ComponentOf(*hoop) : nullptr;
    if (!component)
        return 1;
    // Unlike the coupling beam, no hoops are added for the ends; they enter only through the edges
    // taken off the pieces.
    return EvaluatedCount(hoop, HiddenBeamCountFormula(*this, *hoop, *component), 1);
}

int TCaBaseAGirderSteelCalc::GetTieCount(TCaBaseCompSteel* Tie)
{
    auto* tie = dynamic_cast<TCaGirderCompStretchSteel*>(Tie);
    ICaSteel* component = tie ? ComponentOf(*tie) : nullptr;
    if (!component)
        return 1;
    // Uses the same layout as the hoops, multiplied by the tie rows.
    return EvaluatedCount(tie, WithRows(*tie, HiddenBeamCountFormula(*this, *tie, *component)), 1);
}
