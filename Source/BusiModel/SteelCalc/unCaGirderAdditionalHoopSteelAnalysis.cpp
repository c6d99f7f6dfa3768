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
constexpr std::string_view kAdditionalClass = "TCaGirderAdditionalHoopSteel";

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

// The bar a section shape belongs to, up its owners.
TCaGirderAdditionalHoopSteel* OwnerHoop(TObject* Shape)
{
    for (auto* item = dynamic_cast<TCaBaseItem*>(Shape); item; item = dynamic_cast<TCaBaseItem*>(item->GetOwner()))
        if (auto* hoop = dynamic_cast<TCaGirderAdditionalHoopSteel*>(item))
            return hoop;
    return nullptr;
}

} // namespace

TCaGirderAdditionalHoopSteelAnalysis::TCaGirderAdditionalHoopSteelAnalysis(std::string_view SubClass) :
    TCaGirderHoopSteelAnalysis("梁", SubClass, kAdditionalKind, kAdditionalPattern)
{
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
    if (!component || !dynamic_cast<ICaProject*>(component->GetRoot()))
        return false;
    FLables = component->GetGirderLableList();
    return kvld::WalkSpanLables(
        Component, Kind, kAdditionalKind, BarClass, kAdditionalClass, List,
        [&](TCaGirderLable& Collective, TCaGirderLable& Span, TCaCompSingleSteelList& Steels) -> std::optional<bool> {
            if (Span.GetAdditionalHoopSteel().empty()) {
                kvld::RemoveSpanSymbols(Span, kvld::TSpanSymbolKind::AdditionalHoop);
                return std::nullopt;
            }
            return CreateSpanHoops(Collective, Span, BarClass, Steels);
        });
}

bool TCaGirderAdditionalHoopSteelAnalysis::CreateSpanHoops(TCaGirderLable& Collective, TCaGirderLable& Span,
                                                           const kvld::TClassInfo& BarClass,
                                                           TCaCompSingleSteelList& Steels)
{
    const std::vector<std::string> groups = Groups(Span.GetAdditionalHoopSteel());
    FSpanHoops.clear();
    // Group numbers start afresh in every span, so each span links its own first hoops.
    FLastGroup = -1;
    kvld::SettleSpanSymbols(*FLables, kvld::SpanNumber(Span.GetSpanNo()), static_cast<int>(groups.size()),
                            kvld::TSpanSymbolKind::AdditionalHoop);
    for (std::size_t i = 0; i < groups.size(); ++i) {
        FGroup = static_cast<std::int32_t>(i);
        CreateGroupHoops(groups[i], Collective, Span, BarClass, Steels);
    }
    std::int32_t index = 1;
    for (TCaBaseCompSteel* each : FSpanHoops)
        if (auto* hoop = dynamic_cast<TCaGirderAdditionalHoopSteel*>(each)) {
            hoop->SetCode(hoop->GetAdditionalHoopKind() != 0 ? kAdditionalKind : std::string_view("箍筋"));
            hoop->SetSteelIndex(index++);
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
    TCaHoopSteelMediator::CreateHoopItemsForLimbs(&Steels, &made, true, form.ShapeNo, 0, form.Limbs, &BarClass);
    TCaCompSteelInfo info;
    info.ParseGroup(form.Bars);
    for (TCaBaseCompSteel* each : made) {
        FSpanHoops.push_back(each);
        auto* hoop = dynamic_cast<TCaGirderAdditionalHoopSteel*>(each);
        if (!hoop)
            continue;
        hoop->SetAdditionalHoopKind(form.Form);
        hoop->SetSteelRadical(std::to_string(info.Count));
        hoop->SetSteelLevel(info.Grade);
        hoop->SetSteelDiameter(kvld::FloatToStr(info.Diameter));
        hoop->SetStartSpanID(Span.GetSpanNo());
        hoop->SetEndSpanID(Span.GetSpanNo());
        if (FGroup != FLastGroup) {
            FLastGroup = FGroup;
            hoop->SetPositionNo(FGroup);
            LinkSymbol(*hoop, Span);
        }
    }
}

void TCaGirderAdditionalHoopSteelAnalysis::LinkSymbol(TCaGirderAdditionalHoopSteel& Hoop, TCaGirderLable& Span)
{
    const std::vector<kvld::TSpanSymbol> symbols = kvld::ExistingSymbols(Span, kvld::TSpanSymbolKind::AdditionalHoop);
    const kvld::TSpanSymbol* found = nullptr;
    ICaSteelSymbolLink* link = nullptr;
    for (const kvld::TSpanSymbol& symbol : symbols) {
        found = &symbol;
        link = dynamic_cast<ICaSteelSymbolLink*>(symbol.Object);
        if (link && link->GetLinkPath().empty())
            break;
    }
    if (!found || !link)
        return;
    if (!link->GetLinkPath().empty()) {
        auto* project = dynamic_cast<ICaProject*>(Span.GetRoot());
        const TCaGirderAdditionalHoopSteel* linked =
            project ? OwnerHoop(project->FindByIDPath(link->GetLinkPath())) : nullptr;
        if (!linked || linked->GetPositionNo() != Hoop.GetPositionNo())
            return;
    }
    auto shape = kvld::MakeObject<TCaCompSteelSectionShape>();
    TCaCompSteelSectionShape& added = *shape;
    shape->SetOwner(&Hoop.GetSectionShapeList());
    Hoop.GetSectionShapeList().Add(shape.release());
    added.SetDrawShapeIdPath(found->Path);
    link->SetLinkPath(added.GetIDPath());
}
