/*
 * Groups components that count as alike and adds up their quantities. Components are held as ID
 * paths and looked up in the project at each use, so a lookup may give nullptr and the loops over
 * them skip such entries. TCaCompSummaryMatch decides whether a component belongs, by name and by
 * two condition lists; the summary condition list also decides which quantities the texts show. A
 * filter keeps a second set of paths beside the related ones. Saving writes the related paths, the
 * two links and the condition and bill item lists, while the filter and the kept system summary
 * last only in memory.
 */
#include "BusiModel/Statistics/unCaCompSummary.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Expression/unCaCompRemarkExpr.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "BusiModel/Statistics/unCaCompQtyStatList.h"
#include "BusiModel/Statistics/unCaCompSumCond.h"
#include "BusiModel/Statistics/unCaFartherCompSummary.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Statistics/kvldStatisticsState.h"
#include "BusiModel/Statistics/kvldSummaryLists.h"
#include "BusiModel/Statistics/unCaSysCompSummary.h"
#include "BusiModel/Components/unCaCatalogTypes.h"
#include "Library/BaseItem/unListIntf.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldCommaText.h"
#include "Platform/Core/kvldFastCast.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProps.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

// A component quantity text equal to this one makes the condition invalid: QtyText shows it in
// place of a sum, and GetCondQty counts it as 0.
constexpr std::string_view kErrorText = "错误";

// Only the two ID paths have a setter; the other entries are worked out when asked and have a
// getter alone.
const kvld::TPropInfo kCompSummaryProps[] = {
    kvld::Prop<&TCaCompSummary::GetDisplayName>("DisplayName"),
    kvld::Prop<&TCaCompSummary::GetTotalQty>("TotalQty"),
    kvld::Prop<&TCaCompSummary::GetFilterQty>("FilterQty"),
    kvld::Prop<&TCaCompSummary::GetSteelQty>("SteelQty"),
    kvld::Prop<&TCaCompSummary::GetCheckListing>("CheckListing"),
    kvld::Prop<&TCaCompSummary::GetCompSpec>("CompSpec"),
    kvld::Prop<&TCaCompSummary::CountRelatedComps>("RelatedCompCount"),
    kvld::Prop<&TCaCompSummary::GetFarCompSummaryIDPath, &TCaCompSummary::SetFarCompSummaryIDPath>(
        "FarCompSummaryIDPath"),
    kvld::Prop<&TCaCompSummary::GetCompQtyStatListIDPath, &TCaCompSummary::SetCompQtyStatListIDPath>(
        "CompQtyStatListIDPath"),
};

// What a path names in Item's project; nullptr without a project or a path.
TObject* ResolveInRoot(TCaBaseItem& Item, std::string_view Path)
{
    auto* root = kvld::BaseItemOf(Item.GetRoot());
    return root && !Path.empty() ? root->FindByIDPath(Path) : nullptr;
}

} // namespace

KVLD_DEFINE_CLASS(TCaCompSummary, TCaPersistentBaseItem, kvld::NewModelObject<TCaCompSummary>, kCompSummaryProps)

TCaCompSummary::TCaCompSummary() : kvld::TGuidFileStorage(this)
{
    // These parts are members and not separate allocations, so each gets the summary as its owner
    // here, before anything is put into it.
    FFilterConds.SetOwner(this);
    FCompSumCondList.SetOwner(this);
    FInputParamCondList.SetOwner(this);
    FGuidItemList.SetOwner(this);
    FStorageData.SetOwner(this);
}

// Its address may come back with another summary.
TCaCompSummary::~TCaCompSummary() { kvld::ForgetUnmatchedGUIDs(*this); }

void TCaCompSummary::AddRelatedComp(TCaBaseComponent* Component)
{
    if (!Component)
        return;
    // Add answers whether the path was new, so adding a component twice does not mark the summary
    // modified at this step. The path back to the summary is still written into the component each
    // time.
    if (FRelatedIDPaths.Add(Component->GetIDPath()))
        MarkModified();
    Component->SetCompSummaryIDPath(GetIDPath());
    if (GetName().empty())
        SetName(Component->GetName());
    ApplySysCompSummary(Component);
}

void TCaCompSummary::ApplySysCompSummary(TCaBaseComponent* Component)
{
    if (!Component)
        return;
    // Once a system summary is kept, the component no longer matters: one from the other store
    // does not switch the library.
    TCaSysCompSummary* sys = GetSysCompSummary();
    if (!sys) {
        FSysFromCustomStore = Component->GetCompSetSoure() == ctCustomStore;
        sys = kvld::FindSysSummaryFor(*this, FSysFromCustomStore, Component);
        // A failed search stores nullptr, so the next call searches again; until then the bill
        // items stay as they were.
        FSysCompSummary = sys;
        if (!sys)
            return;
    }
    FGuidItemList.Assign(&sys->GetGuidItemList());
    MarkModified();
}

void TCaCompSummary::ForgetSysCompSummary(TCaSysCompSummary* SysSummary)
{
    if (FSysCompSummary == SysSummary)
        FSysCompSummary = nullptr;
}

TCaSysCompSummary* TCaCompSummary::GetSysCompSummary()
{
    if (!FSysCompSummary)
        return nullptr;
    // The kept pointer is checked for membership in the library it was found in, so
    // FSysFromCustomStore must keep the value it had at the search. Without a library, or when the
    // entry has gone, the pointer is dropped and ApplySysCompSummary looks for a new one.
    IList* library = kvld::SysSummariesOf(FSysFromCustomStore);
    if (!library || library->IndexOf(FSysCompSummary) < 0)
        FSysCompSummary = nullptr;
    return FSysCompSummary;
}

void TCaCompSummary::GetRelatedIDPaths(std::vector<std::string>& List) const
{
    List.clear();
    for (int i = 0; i < FRelatedIDPaths.Count(); ++i)
        List.emplace_back(FRelatedIDPaths.PathAt(i));
}

bool TCaCompSummary::CollectTemplateGUIDs(std::vector<std::string>* List)
{
    if (!List)
        return false;
    List->clear();
    for (int i = 0; i < CountRelatedComps(); ++i)
        if (TCaBaseComponent* component = GetRelatedComp(i)) {
            std::string guid = component->GetTemplateGUID();
            // A linear search keeps first-seen order: the GUIDs A, B, A give A, B. An empty GUID
            // is treated like any other value and listed once.
            if (std::find(List->begin(), List->end(), guid) == List->end())
                List->push_back(std::move(guid));
        }
    return true;
}

void TCaCompSummary::ApplyFilter(const TFilterCondList* FilterConds)
{
    // The old result is emptied first, since paths are only added below. The argument is a copy,
    // so it stays readable whatever Remove does to the entry.
    while (FFilterIDPaths.Count() > 0)
        FFilterIDPaths.Remove(std::string(FFilterIDPaths.PathAt(0)));
    if (FilterConds)
        FFilterConds.Assign(const_cast<TFilterCondList*>(FilterConds));
    else
        FFilterConds.Clear();
    // The result is a snapshot: a component that joins later is not among the filtered ones until
    // ApplyFilter runs again.
    for (int i = 0; i < CountRelatedComps(); ++i)
        if (TCaBaseComponent* component = GetRelatedComp(i); component && FFilterConds.MatchesComponent(component))
            FFilterIDPaths.Add(FRelatedIDPaths.PathAt(i));
}

TCaBaseComponent* TCaCompSummary::GetFilterComp(int Index)
{
    return dynamic_cast<TCaBaseComponent*>(FFilterIDPaths.Resolve(*this, Index));
}

void TCaCompSummary::AttachIfMatches(TCaBaseComponent* Component)
{
    // MatchesComp answers false for nullptr, so Component can be used below without a test of its
    // own.
    if (!MatchesComp(Component))
        return;
    // Joined without a search: its GUID is not among those known to match
    // no library summary.
    kvld::ForgetUnmatchedGUIDs(*this);
    if (FRelatedIDPaths.Add(Component->GetIDPath()))
        MarkModified();
    SetName(Component->GetName());
}

void TCaCompSummary::CollectQtyNames(std::vector<std::string>& List, bool Bill)
{
    List.clear();
    const std::string_view group = Bill ? kvld::kGroupBillQty : kvld::kGroupQuotaQty;
    for (int i = 0; i < CountRelatedComps(); ++i) {
        TCaBaseComponent* component = GetRelatedComp(i);
        if (!component)
            continue;
        // Built from each component as it is now, not taken from FCompSumCondList, so the names
        // follow the components' current parameters.
        auto conds = kvld::MakeObject<TCaCompSumCondList>();
        conds->BuildFromComponent(component);
        for (int c = 0; c < conds->GetCount(); ++c)
            if (TCaCompSumCond* cond = conds->GetCond(c); cond && cond->GetGroup() == group)
                if (std::find(List.begin(), List.end(), cond->GetName()) == List.end())
                    List.push_back(cond->GetName());
    }
}

void TCaCompSummary::RemoveRelatedComp(TCaBaseComponent* Component)
{
    if (!Component)
        return;
    // The entry is found by the path the component reports now, so call this while that is still
    // the path it joined with.
    const std::string path = Component->GetIDPath();
    // Leaves the filtered components too, so that GetFilterQty no longer counts it. Only the
    // related paths are saved, hence only their change marks the summary modified.
    FFilterIDPaths.Remove(path);
    if (FRelatedIDPaths.Remove(path))
        MarkModified();
}

TCaBaseComponent* TCaCompSummary::GetRelatedComp(int Index)
{
    return kvld::FastCast<TCaBaseComponent>(FRelatedIDPaths.Resolve(*this, Index));
}

std::string TCaCompSummary::GetCompSpec()
{
    // The first entry alone speaks for the whole summary. If its path no longer resolves, the text
    // is empty even when later entries do resolve.
    TCaBaseComponent* component = CountRelatedComps() > 0 ? GetRelatedComp(0) : nullptr;
    return component ? component->GetCompSpec() : std::string();
}

std::string TCaCompSummary::GetSummaryFeatureText()
{
    TCaBaseComponent* component = CountRelatedComps() > 0 ? GetRelatedComp(0) : nullptr;
    return component ? component->GetSummaryFeatureText() : std::string();
}

std::string TCaCompSummary::GetDisplayName()
{
    TCaBaseComponent* component = CountRelatedComps() > 0 ? GetRelatedComp(0) : nullptr;
    return component ? component->GetName() + component->GetSpecText() : GetName();
}

bool TCaCompSummary::MatchesComp(TCaBaseComponent* Component)
{
    return Component && TCaCompSummaryMatch(*Component).Matches(*this);
}

// Keeps a reference, so the component must outlive the matcher. The name and conditions are taken
// once and reused, so later changes to the component go unseen.
TCaCompSummaryMatch::TCaCompSummaryMatch(TCaBaseComponent& Component)
    : FComponent(Component), FName(Component.GetName())
{
}

bool TCaCompSummaryMatch::Matches(TCaCompSummary& Summary)
{
    // The cheapest test comes first: a summary of another name costs one string comparison and
    // builds no condition list.
    if (FName != Summary.GetName())
        return false;
    if (!FSumConds) {
        FSumConds = kvld::MakeObject<TCaCompSumCondList>();
        FSumConds->BuildFromComponent(&FComponent);
    }
    // Equals sorts both lists, so asking for a match can reorder the summary's own conditions, and
    // with them the parts of its quantity texts.
    if (!Summary.GetCompSumCondList().Equals(FSumConds.get()))
        return false;
    if (!FInputConds) {
        FInputConds = kvld::MakeObject<TCaInputParamCondList>();
        FInputConds->BuildFromComponent(&FComponent);
    }
    return Summary.GetInputParamCondList().Equals(FInputConds.get());
}

void TCaCompSummary::FillSumConds(TCaBaseComponent* Component) { FCompSumCondList.BuildFromComponent(Component); }

void TCaCompSummary::FillInputParamConds(TCaBaseComponent* Component)
{
    FInputParamCondList.BuildFromComponent(Component);
}

void TCaCompSummary::AddSumCond(std::string_view Name, std::string_view Units)
{
    if (HasSumCond(Name))
        return;
    // Held by the unique_ptr until Add has returned, so an exception on the way frees the
    // condition. After that the list owns it and release gives it up.
    std::unique_ptr<TCaCompSumCond> cond(kvld::NewObject<TCaCompSumCond>());
    cond->SetOwner(&FCompSumCondList);
    cond->SetName(Name);
    cond->SetUnits(Units);
    // A condition added by hand always goes into the bill quantity group, whatever its name.
    cond->SetGroup(kvld::kGroupBillQty);
    FCompSumCondList.Add(cond.get());
    cond.release();
}

bool TCaCompSummary::HasSumCond(std::string_view Name) const { return FCompSumCondList.FindCondByName(Name); }

TCaFartherCompSummary* TCaCompSummary::GetFarCompSummary()
{
    return dynamic_cast<TCaFartherCompSummary*>(ResolveInRoot(*this, FFarCompSummaryIDPath.view()));
}

TCaCompQtyStatList* TCaCompSummary::GetCompQtyStatList()
{
    return dynamic_cast<TCaCompQtyStatList*>(ResolveInRoot(*this, FCompQtyStatListIDPath.view()));
}

bool TCaCompSummary::GetCheckListing()
{
    TCaCompQtyStatList* list = GetCompQtyStatList();
    return list && list->GetCount() > 0;
}

void TCaCompSummary::DetachFromFarCompSummary()
{
    // The link is looked up first because the path is cleared next. Clearing happens even when the
    // path names nothing, so no stale link is left.
    if (TCaFartherCompSummary* far = GetFarCompSummary())
        far->RemoveCompSummary(this);
    FFarCompSummaryIDPath = std::string_view();
}

bool TCaCompSummary::IsSummedCond(std::string_view Name) { return !IsScaffoldingBillEntity(Name); }

double TCaCompSummary::GetCondQtyValue(std::string_view Name)
{
    // Such a name counts 1 for the whole summary, however many components are related, even none.
    if (!IsSummedCond(Name))
        return 1;
    double sum = 0;
    for (int i = 0; i < CountRelatedComps(); ++i)
        if (TCaBaseComponent* component = GetRelatedComp(i))
            sum += component->GetQtyValue(Name);
    // The digit is negative for places after the decimal point: 1.23456789 becomes 1.234568.
    return RoundToDigit(sum, -6);
}

std::string TCaCompSummary::GetCondQtyValueText(std::string_view Name)
{
    return kvld::FloatToStr(GetCondQtyValue(Name));
}

bool TCaCompSummary::IsCondValid(std::string_view Name)
{
    // One invalid component is enough to make the condition invalid. With no related components it
    // counts as valid, and GetCondQtyExpr then gives the text of 0.
    for (int i = 0; i < CountRelatedComps(); ++i)
        if (TCaBaseComponent* component = GetRelatedComp(i)) {
            std::int32_t precision = 0;
            std::string text;
            component->GetQtyText(Name, precision, text);
            if (kvld::SameText(text, kErrorText))
                return false;
        }
    return true;
}

std::string TCaCompSummary::GetCondQtyExpr(std::string_view Name)
{
    return IsCondValid(Name) ? GetCondQtyValueText(Name) : std::string(kErrorText);
}

std::string TCaCompSummary::GetCondUnits(std::string_view Name) const
{
    TCaCompSumCond* cond = FCompSumCondList.FindCondByName(Name);
    return cond ? cond->GetUnits() : std::string();
}

std::string TCaCompSummary::GetCondRemarkExpr(std::string_view Name)
{
    // The builder is fetched, not created here, so Reset must come first to drop what an earlier
    // use left in it.
    TCaCompRemarkExpr* builder = GetCompRemarkExprInstance();
    builder->Reset();
    for (int i = 0; i < CountRelatedComps(); ++i)
        if (TCaBaseComponent* component = GetRelatedComp(i))
            builder->AddComponent(component, Name);
    return builder->GetExprText();
}

// Shared by GetTotalQty and GetFilterQty, which differ only in the count and in how an index leads
// to a component. The outer loop goes over the conditions and the inner one over the components,
// giving one part of text per condition.
template <class TComponentAt> std::string TCaCompSummary::QtyText(int Count, TComponentAt ComponentAt)
{
    std::string text;
    for (int c = 0; c < FCompSumCondList.GetCount() && Count > 0; ++c) {
        TCaCompSumCond* cond = FCompSumCondList.GetCond(c);
        if (!cond)
            continue;
        const std::string name = cond->GetName();
        std::string value;
        std::string units;
        // A name that is not summed shows 1 with the units of the first component, or without
        // units when that one does not resolve.
        if (!IsSummedCond(name)) {
            value = "1";
            if (TCaBaseComponent* first = ComponentAt(0))
                units = first->GetParamUnits(name);
        } else {
            // The sum stays unrounded and only its text is rounded. Texts 0.126 and 0.126 at two
            // decimals show 0.13 after the first and 0.25 at the end, where adding rounded values
            // would give 0.26.
            double sum = 0;
            value = "0";
            for (int i = 0; i < Count; ++i) {
                TCaBaseComponent* component = ComponentAt(i);
                if (!component)
                    continue;
                std::int32_t precision = 0;
                std::string qty;
                component->GetQtyText(name, precision, qty);
                // Overwritten on each pass, so the units, like the precision used for rounding,
                // come from the last component read.
                units = component->GetParamUnits(name);
                // One invalid component replaces the whole sum and ends the loop, so the later
                // ones are not asked.
                if (qty == kErrorText) {
                    value = qty;
                    break;
                }
                double number = 0;
                kvld::TryStrToFloat(qty, number);
                sum += number;
                value = kvld::FloatToStr(RoundToDigit(sum, static_cast<std::int8_t>(precision)));
            }
        }
        // An invalid value goes without units. With the name A, the value 12.5 and the units m,
        // the part reads "A:12.5m / ".
        text += name + ":" + value + (kvld::SameText(value, kErrorText) ? std::string() : units) + " / ";
    }
    // " / " is three characters: cutting two leaves one blank after the last value.
    if (text.size() >= 2)
        text.resize(text.size() - 2);
    return text;
}

std::string TCaCompSummary::GetTotalQty()
{
    return QtyText(CountRelatedComps(), [this](int Index) { return GetRelatedComp(Index); });
}

std::string TCaCompSummary::GetFilterQty()
{
    // No filtered components can mean that no filter was applied or that nothing passed it; both
    // show the total.
    if (CountFilterComps() == 0)
        return GetTotalQty();
    return QtyText(CountFilterComps(), [this](int Index) { return GetFilterComp(Index); });
}

double TCaCompSummary::GetCondQty(std::string_view Name)
{
    if (!IsSummedCond(Name))
        return 1;
    // Decided by the kept conditions, not by the filtered paths, and each component is tested
    // anew. A filter that nothing passes therefore gives 0 here, while GetFilterQty falls back to
    // the total.
    const bool unfiltered = FFilterConds.GetCount() == 0;
    double sum = 0;
    // Declared outside the loop because the rounding after it uses what the last counted component
    // reported; it stays 0 when none was counted.
    std::int32_t precision = 0;
    for (int i = 0; i < CountRelatedComps(); ++i) {
        TCaBaseComponent* component = GetRelatedComp(i);
        if (!component || !(unfiltered || FFilterConds.MatchesComponent(component)))
            continue;
        std::string qty;
        component->GetQtyText(Name, precision, qty);
        double number = 0;
        if (qty != kErrorText)
            kvld::TryStrToFloat(qty, number);
        sum += number;
    }
    return RoundToDigit(sum, static_cast<std::int8_t>(precision));
}

std::string TCaCompSummary::GetSteelQty()
{
    if (CountRelatedComps() == 0)
        return {};
    std::string text;
    for (const std::string_view kind : {"纵筋", "箍筋"}) {
        double length = 0;
        // Wider than the 32-bit number each component reports, so that adding many of them does
        // not overflow.
        std::int64_t count = 0;
        for (int i = 0; i < CountRelatedComps(); ++i)
            if (TCaBaseComponent* component = GetRelatedComp(i)) {
                double value = 0;
                std::int32_t number = 0;
                component->GetSummaryQty(kind, value, number);
                length += value;
                count += number;
            }
        // A length of 12.5 and a count of 8 give "纵筋长度:12.5m / 纵筋根数:8根 / ".
        text.append(kind).append("长度:").append(kvld::FloatToStr(length)).append("m / ");
        text.append(kind).append("根数:").append(kvld::IntToStr(count)).append("根 / ");
    }
    // Both kinds are appended even when their sums are 0, so the text is long enough to cut two
    // characters without a test.
    text.resize(text.size() - 2);
    return text;
}

int TCaCompSummary::SaveToFolder(const std::filesystem::path& Folder)
{
    // Set before writing, so the folder is remembered even when the save fails.
    FStorageFolder = Folder.native();
    return kvld::TGuidFileStorage::SaveToFolder(Folder);
}

int TCaCompSummary::LoadFromFile(const std::filesystem::path& File)
{
    // Set before reading, so the folder changes even when the file turns out to be missing.
    FStorageFolder = File.parent_path().native();
    return kvld::TGuidFileStorage::LoadFromFile(File);
}

void TCaCompSummary::BeforeRemove(TObject* Sender)
{
    TCaPersistentBaseItem::BeforeRemove(Sender);
    // Finding the secondary summary goes through the project root, so this needs the summary to be
    // still reachable from it.
    DetachFromFarCompSummary();
}

int TCaCompSummary::SaveToStream(kvld::TStream* Stream)
{
    std::string head = "<COMPSUMMARY";
    AppendAttr(head, "ID", GetID());
    AppendAttr(head, "NM", GetName());
    std::vector<std::string> paths;
    for (int i = 0; i < FRelatedIDPaths.Count(); ++i)
        paths.emplace_back(FRelatedIDPaths.PathAt(i));
    // All related paths share one attribute; StartElement splits it again and keeps their order.
    AppendAttr(head, "RCIPL", kvld::JoinCommaText(paths));
    AppendAttr(head, "CQSLIP", FCompQtyStatListIDPath.view());
    AppendAttr(head, "FCSIP", FFarCompSummaryIDPath.view());
    WriteText(Stream, head + ">");
    WriteChild(Stream, &FStorageData, {});
    WriteChild(Stream, &FCompSumCondList, {});
    WriteChild(Stream, &FInputParamCondList, {});
    WriteChild(Stream, &FGuidItemList, {});
    WriteText(Stream, "</COMPSUMMARY>");
    return 0;
}

int TCaCompSummary::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    // An empty element name is also taken as the summary's own element. The other names are its
    // parts.
    if (Name.empty() || kvld::SameText(Name, "COMPSUMMARY")) {
        SetIDValue(static_cast<std::uint32_t>(kvld::StrToInt(Attributes.GetValueFromName("ID"))));
        RegisterIDPath();
        SetName(Attributes.GetValueFromName("NM"));
        kvld::ForgetUnmatchedGUIDs(*this);
        // The components must already be found in the project when this element is read, since a
        // path that does not resolve at this moment is dropped just below and would be missing
        // from the next save.
        for (const std::string& path : kvld::SplitCommaText(Attributes.GetValueFromName("RCIPL")))
            FRelatedIDPaths.Add(path);
        // Paths that no longer name a component are dropped as they are read.
        for (int i = FRelatedIDPaths.Count() - 1; i >= 0; --i)
            if (!dynamic_cast<TCaBaseComponent*>(FRelatedIDPaths.Resolve(*this, i)))
                FRelatedIDPaths.Remove(std::string(FRelatedIDPaths.PathAt(i)));
        // The two links are read together; a missing one leaves the rest empty.
        std::string statList;
        std::string far;
        if (Attributes.TryGetValue("CQSLIP", statList) && Attributes.TryGetValue("FCSIP", far)) {
            FCompQtyStatListIDPath = statList;
            FFarCompSummaryIDPath = far;
        } else {
            // Reached when either link is missing. The statistic list path is kept if it was there
            // and is empty otherwise; the secondary path is not touched.
            FCompQtyStatListIDPath = statList;
        }
    } else {
        // Each part is picked by its element name, not by position, so these names must stay equal
        // to the ones the parts write. The condition list, for example, writes itself as CSCL.
        kvld::ReadSummaryPart(Name, Attributes, Child,
                              {
                                  {"SData", &FStorageData},
                                  {"CSCL", &FCompSumCondList, &FCompSumCondList},
                                  {"IPCL", &FInputParamCondList, &FInputParamCondList},
                                  {"GILST", &FGuidItemList, &FGuidItemList},
                              });
    }
    return saxContinue;
}

int TCaCompSummary::EndElement(std::string_view Name, int& Action)
{
    const int result = TCaPersistentBaseItem::EndElement(Name, Action);
    // The inherited call sets Action, so it has to run first. Sorting waits for the pop, when the
    // conditions have been read, and gives the quantity texts a fixed order by name.
    if (Action == saxActionPop)
        FCompSumCondList.SortByName();
    return result;
}
