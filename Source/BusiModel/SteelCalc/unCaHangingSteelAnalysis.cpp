/*
 * Checks hanging-bar texts and makes the bars of a beam from its span labels. CreateCompSteels
 * opens the symbol store and visits the labels one by one; CreateLableBars brings the symbols of
 * the span in line with its text, then makes one bar per parsed item and lets FinishBar add what a
 * derived kind needs. The store is a member used by both, so it must be set before the first label
 * and is dropped after the last.
 */
#include "BusiModel/SteelCalc/unCaHangingSteelAnalysis.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaCompSteelInfo.h"
#include "BusiModel/SteelCalc/kvldGirderNotation.h"
#include "BusiModel/SteelCalc/kvldGirderSpanRules.h"
#include "BusiModel/SteelCalc/kvldGroupedBar.h"
#include "BusiModel/SteelCalc/kvldSpanSymbols.h"
#include "BusiModel/SteelCalc/unCaGirderCompHangSteel.h"
#include "Platform/Core/kvldCommaText.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <memory>

namespace {

// Takes groups of count, grade and diameter joined by "/", such as 2C16/2CF18.5. An F may follow
// only B, C or E, so 2AF16 does not match, nor does 2C16+2C18.
constexpr std::string_view kHangPattern =
    R"(^\d+([A-E]|([BCE]F))\d+(\.\d+)?(\/\d+([A-E]|([BCE]F))\d+(\.\d+)?)*$)";
constexpr std::string_view kHangKind = "吊筋";
// Ends in an open factor, so the anchorage must be appended directly: "20*d" on the label closes
// the formula with "2*20*[d]".
constexpr std::string_view kHangFormula = "[单筋!支座宽]+2*50+2*[单筋!吊筋斜长]+2*";

// The label's anchorage with every "d" standing for the bar's diameter.
std::string AnchorFormula(TCaGirderLable& Lable)
{
    std::string anchor;
    for (const char c : Lable.GetHangingSteelAnchor())
        anchor += c == 'd' ? std::string("[d]") : std::string(1, c);
    return anchor;
}

// One more than the number of slashes: 2C16/2C18 gives 2.
int GroupCount(std::string_view Text) { return static_cast<int>(std::ranges::count(Text, '/')) + 1; }

} // namespace

TCaHangingSteelAnalysis::TCaHangingSteelAnalysis(std::string_view SubClass) : TCaHangingSteelAnalysis("梁", SubClass) {}

TCaHangingSteelAnalysis::TCaHangingSteelAnalysis(std::string_view Category, std::string_view SubClass) :
    TCaBaseSteelAnalysis(Category, SubClass, kHangKind, kHangPattern)
{
}

TCaHangingSteelAnalysis::~TCaHangingSteelAnalysis() = default;

std::unique_ptr<kvld::TSpanSymbolStore> TCaHangingSteelAnalysis::SymbolStore(TCaComponent&, TCaGirderLableList& Lables)
{
    return std::make_unique<kvld::TLableSymbolStore>(Lables, kvld::TSpanSymbolKind::Hanging);
}

std::string TCaHangingSteelAnalysis::GetErrorMessage() const
{
    return "钢筋信息格式输入有误，正确格式如1A8、1A8/1A10等";
}

bool TCaHangingSteelAnalysis::Validate(std::string_view Text, std::string& Message) const
{
    const auto fail = [&](std::string_view Reason) {
        Message = Reason;
        return false;
    };
    Message.clear();
    // Each group between slashes is parsed by itself with "+" between its items, and the first
    // failure ends the check with its own message.
    for (const std::string& group : kvld::SplitDelimited(Text, '/', '\0', true)) {
        TCaCompSteelInfoList items;
        if (!items.Parse(group, false, '+', true))
            return fail(items.ErrorKind == 1 ? "直径不合法，正确格式如1A10" : "根数不合法，正确格式如1A10");
        const std::size_t open = group.find('(');
        const std::size_t close = group.find(')', open);
        for (int i = 0; i < items.Count(); ++i) {
            const TCaCompSteelInfo& item = *items.Items(i);
            if (open != std::string::npos) {
                // Without a closing bracket the rest of the group is taken as the inner number.
                const std::string inside = group.substr(open + 1, close == std::string::npos ? close : close - open - 1);
                if (std::abs(kvld::StrToIntDef(inside, 0)) > item.Count)
                    return fail("钢筋输入格式有误，有架立钢筋数量必须大于0并且小于总数量！");
            }
            // Both limits are checked per item, not for the sum of a group: 1000 passes, 1001
            // fails.
            if (item.Count <= 0 || item.Count > 1000)
                return fail("钢筋根数范围为(0,1000]，正确格式如1A10");
            if (!kvld::IsOrdinaryDiameter(kvld::FloatToStr(item.Diameter)))
                return fail("钢筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！");
        }
    }
    return true;
}

bool TCaHangingSteelAnalysis::CreateCompSteels(TObject* Component, std::string_view Kind,
                                               const kvld::TClassInfo& BarClass, TObject* List, std::string_view)
{
    auto* component = dynamic_cast<TCaComponent*>(Component);
    auto* steels = dynamic_cast<TCaCompSingleSteelList*>(List);
    // Everything is checked before the list is touched, so a refusal here leaves no bars behind.
    if (Kind != kHangKind || !component || !steels || !dynamic_cast<ICaProject*>(component->GetRoot()))
        return false;
    TCaGirderLableList* lables = component->GetGirderLableList();
    if (!lables)
        return false;
    const std::string subClass = component->GetCompSubClass();
    FSymbols = SymbolStore(*component, *lables);
    bool made = false;
    try {
        // The call stands before "|| made" on purpose: the other way round, the first label with
        // bars would stop all later labels from being processed.
        for (int i = 0; i < lables->GetCount(); ++i)
            made = CreateLableBars(*lables, i, subClass, BarClass, *steels) || made;
    } catch (const std::exception&) {
        // The bars made so far stay in the list.
        made = false;
    }
    // Placed after the handler so that the store is also dropped when a label threw one of the
    // caught exceptions.
    FSymbols.reset();
    return made;
}

bool TCaHangingSteelAnalysis::CreateLableBars(TCaGirderLableList& Lables, int Index, const std::string& SubClass,
                                              const kvld::TClassInfo& BarClass, TCaCompSingleSteelList& Steels)
{
    TCaGirderLable* lable = Lables.GetLable(Index);
    if (!lable)
        return false;
    const std::string text = lable->GetHangingSteel();
    TCaCompSteelInfoList items;
    if (!items.Parse(text, true, '/', true)) {
        // A text that does not parse has no groups, so the symbols of the span go as well.
        kvld::RemoveSpanSymbols(*FSymbols, Index);
        return false;
    }
    // The symbols are settled before any bar exists, so they match the text even if making the
    // bars stops halfway.
    kvld::SettleSpanSymbols(*FSymbols, Index, GroupCount(text));
    const std::string anchor = AnchorFormula(*lable);
    const std::string span = std::to_string(Index);
    bool made = false;
    // Lies before group 0, so that the first item of that group counts as a new group.
    std::int32_t lastGroup = -1;
    for (int j = 0; j < items.Count(); ++j) {
        const TCaCompSteelInfo& item = *items.Items(j);
        std::unique_ptr<TObject> object(BarClass.FFactory ? BarClass.FFactory() : nullptr);
        auto* bar = dynamic_cast<TCaBaseCompSteel*>(object.get());
        // Until the release below the object is held by the smart pointer, so one of the wrong
        // class or without spans is freed here. Bars already added for this label stay, and the
        // result tells whether there were any.
        if (!bar || !kvld::SetBarSpans(*bar, span, span))
            return made;
        object.release();
        bar->SetOwner(&Steels);
        Steels.Add(bar);
        bar->SetCode(GetSteelKind());
        // Counts from 1 through all groups of the label and does not restart with a new group.
        bar->SetSteelIndex(j + 1);
        bar->SetSteelLevel(item.Grade);
        bar->SetSteelDiameter(kvld::FloatToStr(item.Diameter));
        if (auto* grouped = dynamic_cast<ICaGroupedBar*>(bar))
            grouped->SetPositionNo(item.GroupIndex);
        bar->SetCompSubClass(SubClass);
        bar->SetSteelRadical("1");
        // A picture already set by the bar class is kept here, but grade A below replaces it in
        // any case.
        if (bar->GetSteelPicNum().empty())
            bar->SetSteelPicNum("4011");
        std::string formula = std::string(kHangFormula) + anchor;
        if (item.Grade == "A") {
            // Two hooks of 6.25 diameters each, 125 for a diameter of 10.
            formula += "+2*6.25*[单筋!d]";
            bar->SetSteelPicNum("4202");
        }
        bar->SetSteelFormula(formula);
        // Called last, so an override finds all common fields filled and may change them.
        FinishBar(*bar, item.GroupIndex != lastGroup, Index);
        lastGroup = item.GroupIndex;
        made = true;
    }
    return made;
}
