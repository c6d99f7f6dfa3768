#include "BusiModel/SteelCalc/unCaGirderAdditionalHoopSteelAnalysis.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaCompSteelInfo.h"
#include "BusiModel/Steel/unCaCompSteelSectionShape.h"
#include "BusiModel/Steel/unCaCompSteelSectionShapeList.h"
#include "BusiModel/SteelCalc/kvldGirderNotation.h"
#include "BusiModel/SteelCalc/kvldGirderSpanRules.h"
#include "BusiModel/SteelCalc/kvldGroupedBar.h"
#include "BusiModel/SteelCalc/kvldSpanLableWalk.h"
#include "BusiModel/SteelCalc/kvldSpanSymbols.h"
#include "BusiModel/SteelCalc/unCaGirderCompHoopSteel.h"
#include "BusiModel/SteelShapes/unCaHoopSteelMediator.h"
#include "Platform/Core/kvldCommaText.h"
#include "Platform/Core/kvldNumText.h"

#include <memory>
#include <regex>

namespace {

constexpr std::string_view kAdditionalPattern =
    R"(^\d+(([A-E]|([BCE]F))\d+(\.\d+)?(\(\d+\))?)?(\/\d+(([A-E]|([BCE]F))\d+(\.\d+)?(\(\d+\))?)?)*$)";
constexpr std::string_view kAdditionalKind = "附加箍筋";

std::vector<std::string> Groups(std::string_view Text) { return kvld::SplitDelimited(Text, '/', '\0', true); }

// What a group text gives: its form, the count-grade-diameter text and the
// legs with the hoop shape number.
struct TGroupForm {
    std::uint8_t Form = 3;
    std::string Bars;
    std::string Limbs;
    std::int32_t ShapeNo = 1;
};

TGroupForm ReadGroup(std::string_view Group, TCaGirderLable& Collective, TCaGirderLable& Span)
{
    static const std::regex countOnly(R"(^\d+$)");
    static const std::regex withBars(R"(^\d+([A-E]|([BCE]F))\d+(\.\d+)?$)");
    static const std::regex withLimbs(R"(^\d+([A-E]|([BCE]F))\d+(\.\d+)?\(\d+\)$)");
    const std::string group(Group);
    TGroupForm form;
    if (std::regex_match(group, withLimbs)) {
        const std::size_t open = group.find('(');
        form.Form = 2;
        form.Bars = group.substr(0, open);
        form.Limbs = group.substr(open + 1, group.size() - open - 2);
        return form;
    }
    const bool plain = std::regex_match(group, countOnly);
    if (!plain && !std::regex_match(group, withBars))
        return form;
    form.Form = plain ? 0 : 1;
    form.Bars = group;
    if (plain) {
        const std::string hoop = Span.GetHoopSteel().empty() ? Collective.GetHoopSteel() : Span.GetHoopSteel();
        form.Bars += hoop.substr(0, hoop.find('@'));
    }
    const TCaGirderLable& layout = Span.GetSteelLimbs().empty() ? Collective : Span;
    form.Limbs = layout.GetSteelLimbs();
    form.ShapeNo = kvld::StrToIntDef(layout.GetHoopShapeNo(), 1);
    return form;
}

} // namespace

TCaGirderAdditionalHoopSteelAnalysis::TCaGirderAdditionalHoopSteelAnalysis(std::string_view SubClass) :
    TCaGirderAdditionalHoopSteelAnalysis("梁", SubClass)
{
}

TCaGirderAdditionalHoopSteelAnalysis::TCaGirderAdditionalHoopSteelAnalysis(std::string_view Category,
                                                                           std::string_view SubClass) :
    TCaGirderHoopSteelAnalysis(Category, SubClass, kAdditionalKind, kAdditionalPattern)
{
}

TCaGirderAdditionalHoopSteelAnalysis::~TCaGirderAdditionalHoopSteelAnalysis() = default;

std::unique_ptr<kvld::TSpanSymbolStore> TCaGirderAdditionalHoopSteelAnalysis::SymbolStore(TCaComponent&,
                                                                                           TCaGirderLableList& Lables)
{
    return std::make_unique<kvld::TLableSymbolStore>(Lables, kvld::TSpanSymbolKind::AdditionalHoop);
}

std::string TCaGirderAdditionalHoopSteelAnalysis::GetErrorMessage() const
{
    return "附加箍筋信息格式输入有误，请输入[0,30000]之间的整数或数量+级别+直径（肢数），\n\r肢数为空默认与箍筋肢数相同！";
}

bool TCaGirderAdditionalHoopSteelAnalysis::Validate(std::string_view Text, std::string& Message) const
{
    const auto fail = [&](std::string_view Reason) {
        Message = std::string(kAdditionalKind) + std::string(Reason);
        return false;
    };
    Message.clear();
    for (const std::string& group : Groups(Text)) {
        double plain = 0;
        if (group.find_first_of("Ee") == std::string::npos && kvld::TryStrToFloat(group, plain)) {
            if (plain < 0 || plain > 30000)
                return fail("请输入[0,30000]之间的整数或数量+级别+直径（肢数），肢数为空默认与箍筋肢数相同！");
            continue;
        }
        std::string bars = group;
        if (const std::size_t open = group.find('('); open != std::string::npos) {
            const std::size_t close = group.find(')', open);
            const std::string limbs =
                group.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
            const std::int32_t count = kvld::StrToIntDef(limbs, 0);
            if (!kvld::IsWholeNumber(limbs) || count < 1 || count > 10)
                return fail("肢数范围在[1,10]之间的整数!");
            bars = group.substr(0, open);
        }
        TCaCompSteelInfo info;
        info.ParseGroup(bars);
        if (info.Count <= 0 || info.Count > 30000)
            return fail("数量应为[0,30000]之间的数字！");
        if (!kvld::IsOrdinaryDiameter(kvld::FloatToStr(info.Diameter)))
            return fail("直径输入有误，正确的钢筋直径请查看钢筋比重设置表！");
    }
    return true;
}

bool TCaGirderAdditionalHoopSteelAnalysis::CreateCompSteels(TObject* Component, std::string_view Kind,
                                                            const kvld::TClassInfo& BarClass, TObject* List,
                                                            std::string_view)
{
    FLastGroup = -1;
    auto* component = dynamic_cast<TCaComponent*>(Component);
    TCaGirderLableList* lables = component ? component->GetGirderLableList() : nullptr;
    if (!lables || !dynamic_cast<ICaProject*>(component->GetRoot()))
        return false;
    FSymbols = SymbolStore(*component, *lables);
    const bool made = kvld::WalkSpanLables(
        Component, Kind, kAdditionalKind, BarClass, HoopClassName(), List,
        [&](TCaGirderLable& Collective, TCaGirderLable& Span, TCaCompSingleSteelList& Steels) -> std::optional<bool> {
            if (Span.GetAdditionalHoopSteel().empty()) {
                kvld::RemoveSpanSymbols(*FSymbols, kvld::SpanNumber(Span.GetSpanNo()));
                return std::nullopt;
            }
            return CreateSpanHoops(Collective, Span, BarClass, Steels);
        });
    FSymbols.reset();
    return made;
}

bool TCaGirderAdditionalHoopSteelAnalysis::CreateSpanHoops(TCaGirderLable& Collective, TCaGirderLable& Span,
                                                           const kvld::TClassInfo& BarClass,
                                                           TCaCompSingleSteelList& Steels)
{
    const std::vector<std::string> groups = Groups(Span.GetAdditionalHoopSteel());
    FSpanHoops.clear();
    // Group numbers start afresh in every span, so each span links its own first hoops.
    FLastGroup = -1;
    kvld::SettleSpanSymbols(*FSymbols, kvld::SpanNumber(Span.GetSpanNo()), static_cast<int>(groups.size()));
    for (std::size_t i = 0; i < groups.size(); ++i) {
        FGroup = static_cast<std::int32_t>(i);
        CreateGroupHoops(groups[i], Collective, Span, BarClass, Steels);
    }
    std::int32_t index = 1;
    const std::string_view column = JoinColumn();
    for (TCaBaseCompSteel* hoop : FSpanHoops)
        if (auto* item = dynamic_cast<ICaAdditionalHoopItem*>(hoop)) {
            hoop->SetCode(item->GetAdditionalHoopKind() != 0 ? kAdditionalKind : std::string_view("箍筋"));
            hoop->SetSteelIndex(index++);
            if (!column.empty())
                hoop->SetSteelJoinType(kvld::ConnectSetting(hoop->GetSteelLevel(), hoop->GetSteelDiameter(), column));
        }
    return !FSpanHoops.empty();
}

void TCaGirderAdditionalHoopSteelAnalysis::CreateGroupHoops(std::string_view Group, TCaGirderLable& Collective,
                                                            TCaGirderLable& Span, const kvld::TClassInfo& BarClass,
                                                            TCaCompSingleSteelList& Steels)
{
    const TGroupForm form = ReadGroup(Group, Collective, Span);
    if (form.Form == 3)
        return;
    // Every group has its own outer hoop.
    std::vector<TCaBaseCompSteel*> made;
    TCaHoopSteelMediator::CreateHoopItemsForLimbs(&Steels, &made, true, form.ShapeNo, hstBSide, form.Limbs, &BarClass);
    TCaCompSteelInfo info;
    info.ParseGroup(form.Bars);
    for (TCaBaseCompSteel* hoop : made) {
        FSpanHoops.push_back(hoop);
        auto* item = dynamic_cast<ICaAdditionalHoopItem*>(hoop);
        if (!item)
            continue;
        item->SetAdditionalHoopKind(form.Form);
        hoop->SetSteelRadical(std::to_string(info.Count));
        hoop->SetSteelLevel(info.Grade);
        hoop->SetSteelDiameter(kvld::FloatToStr(info.Diameter));
        kvld::SetBarSpans(*hoop, Span.GetSpanNo(), Span.GetSpanNo());
        if (FGroup != FLastGroup) {
            FLastGroup = FGroup;
            item->SetPositionNo(FGroup);
            LinkSymbol(*hoop, FGroup, kvld::SpanNumber(Span.GetSpanNo()));
        }
    }
}

const kvld::TSpanSymbol* TCaGirderAdditionalHoopSteelAnalysis::PickSymbol(
    const std::vector<kvld::TSpanSymbol>& Symbols, std::int32_t Group) const
{
    const kvld::TSpanSymbol* found = nullptr;
    ICaSteelSymbolLink* link = nullptr;
    for (const kvld::TSpanSymbol& symbol : Symbols) {
        found = &symbol;
        link = dynamic_cast<ICaSteelSymbolLink*>(symbol.Object);
        if (link && link->GetLinkPath().empty())
            return found;
    }
    if (!found || !link)
        return nullptr;
    const ICaGroupedBar* linked = kvld::LinkedBar(*FSymbols, link->GetLinkPath());
    return linked && linked->GetPositionNo() == Group ? found : nullptr;
}

void TCaGirderAdditionalHoopSteelAnalysis::LinkSymbol(TCaBaseCompSteel& Hoop, std::int32_t Group, int Span)
{
    const std::vector<kvld::TSpanSymbol> symbols = kvld::ExistingSymbols(*FSymbols, Span);
    if (const kvld::TSpanSymbol* symbol = PickSymbol(symbols, Group))
        kvld::LinkBarToSymbol(Hoop, *symbol, *FSymbols);
}
