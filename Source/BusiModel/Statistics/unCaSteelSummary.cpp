/*
 * Gathers bars by ID path and works out the schedule figures from them on demand. AddSteel puts a
 * path in the sorted list or, while a deferred filing scope is active, in a waiting list; code
 * that walks or saves the sorted list first calls FilePendingPaths to merge the two. GetSteelItems
 * turns the paths into bars through the root object, and the count, length and weight figures are
 * summed anew from its result. Membership is decided by comparing the summary's condition object
 * with one filled from the bar. Saving writes the paths as one attribute and the condition as a
 * child element.
 */
#include "BusiModel/Statistics/unCaSteelSummary.h"

#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Foundation/unCaUnitExchange.h"
#include "BusiModel/Statistics/unCaCompSteelSummaryCond.h"
#include "BusiModel/Statistics/unCaCompSteelSummaryCondFactory.h"
#include "BusiModel/Statistics/unCaSteelSummaryItemIntf.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProps.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <unordered_set>

namespace {

// Only the two units can be set. The totals are not stored, so reading TotalLength or TotalWeight
// looks up the bars again, and SteelAllQty does so twice.
const kvld::TPropInfo kSteelSummaryProps[] = {
    kvld::Prop<&TCaSteelSummary::GetWeightUnits, &TCaSteelSummary::SetWeightUnits>("WeightUnits"),
    kvld::Prop<&TCaSteelSummary::GetLengthUnits, &TCaSteelSummary::SetLengthUnits>("LengthUnits"),
    kvld::Prop<&TCaSteelSummary::GetSteelLevel>("SteelLevel"),
    kvld::Prop<&TCaSteelSummary::GetDiameter>("Diameter"),
    kvld::Prop<&TCaSteelSummary::GetDisplayName>("DisplayName"),
    kvld::Prop<&TCaSteelSummary::GetTotalLength>("TotalLength"),
    kvld::Prop<&TCaSteelSummary::GetTotalWeight>("TotalWeight"),
    kvld::Prop<&TCaSteelSummary::GetSteelAllQty>("SteelAllQty"),
};

// Names the class both of the condition a new summary keeps and of the one made from a bar to
// compare with it. A summary read from a stream may hold another class, as its SCType says.
constexpr std::string_view kDefaultCondClass = "TCaDefaultSteelSumCond";

// Below this many waiting paths a summary files them one by one.
constexpr int kFewPendingPaths = 16;

// Two paths compared as the sorted list of filed paths compares lines.
int ComparePaths(const TStringList& Filed, std::string_view A, std::string_view B)
{
    return Filed.CaseSensitive() ? kvld::CompareStr(A, B) : kvld::CompareText(A, B);
}

bool SamePath(const TStringList& Filed, std::string_view A, std::string_view B)
{
    return ComparePaths(Filed, A, B) == 0;
}

ICaSteelSummaryItem* AsBar(TObject* Object) { return dynamic_cast<ICaSteelSummaryItem*>(Object); }

// The bar's count text as an integer; false for any other text.
bool BarCount(const ICaSteelSummaryItem& Bar, std::int32_t& Count) { return kvld::TryStrToInt(Bar.GetSteelRadical(), Count); }

} // namespace

KVLD_DEFINE_CLASS(TCaSteelSummary, TCaPersistentBaseItem, kvld::NewModelObject<TCaSteelSummary>, kSteelSummaryProps)

TCaSteelSummary::TCaSteelSummary() { FIDPaths.SetSorted(true); }

// AddSteel may have handed this object to DeferFiling, so it is withdrawn here; otherwise a later
// FileDeferred call could reach a destroyed summary.
TCaSteelSummary::~TCaSteelSummary() { kvld::ForgetDeferredFiling(*this); }

TCaBaseSteelSumCond* TCaSteelSummary::GetCondition() const
{
    return dynamic_cast<TCaBaseSteelSumCond*>(FCondition.At(0));
}

void TCaSteelSummary::SetCondition(TCaBaseSteelSumCond* Condition)
{
    // Clearing first keeps FCondition at no more than one entry, which is why GetCondition looks
    // only at index 0. Passing null leaves the summary without a condition, and it then matches no
    // bar.
    FCondition.DeleteAll();
    if (Condition) {
        FCondition.Append(Condition);
    }
}

ICaSteelSummaryItem* TCaSteelSummary::BarAt(std::string_view Path)
{
    // Paths are looked up from the root, so without a root that is an ICaIDItem no bar is found,
    // and a Resolve at that moment would drop every path.
    auto* root = dynamic_cast<ICaIDItem*>(GetRoot());
    return root ? AsBar(root->FindByIDPath(Path)) : nullptr;
}

bool TCaSteelSummary::AddSteel(TObject* Steel)
{
    ICaSteelSummaryItem* bar = AsBar(Steel);
    TCaBaseItem* item = kvld::BaseItemOf(Steel);
    if (!bar || !item)
        return false;
    const std::string path = item->GetIDPath();
    // Only the filed paths are checked. A path that is already waiting can be added to
    // FPendingPaths again; the merge drops the repeat, which spares a search of the unsorted
    // waiting list for each bar.
    if (FIDPaths.IndexOf(path) < 0) {
        if (kvld::TDeferredFilingScope::Active()) {
            kvld::DeferFiling(*this);
            FPendingPaths.Add(path);
        }
        else
            FIDPaths.Add(path);
    }
    // Done even when the path was already held, so that the bar points back to this summary in
    // either case.
    bar->SetSummaryIDPath(GetIDPath());
    return true;
}

void TCaSteelSummary::FilePendingPaths()
{
    const int pending = FPendingPaths.GetCount();
    if (pending == 0)
        return;
    // A few paths take their places one by one, as they came: cheaper than
    // laying the whole list out again.
    if (pending < kFewPendingPaths) {
        // The sorted list places each path and ignores repeats itself. With the limit of 16, 15
        // waiting paths are filed here and 16 go on to the merge below.
        for (int i = 0; i < pending; ++i)
            FIDPaths.Add(FPendingPaths.Get(i));
        FPendingPaths.Clear();
        return;
    }
    const auto compare = [this](std::string_view A, std::string_view B) { return ComparePaths(FIDPaths, A, B); };
    std::vector<std::string> added;
    added.reserve(static_cast<std::size_t>(FPendingPaths.GetCount()));
    for (int i = 0; i < FPendingPaths.GetCount(); ++i)
        added.push_back(FPendingPaths.Get(i));
    // Stable, and the first of equal paths kept: the one a sorted list that
    // ignores duplicates would have kept.
    std::stable_sort(added.begin(), added.end(),
                     [&compare](const std::string& A, const std::string& B) { return compare(A, B) < 0; });
    // Unique compares neighbours only, so it depends on the sort just done: waiting paths 7, 3, 7
    // become 3, 7, 7 and then 3, 7.
    added.erase(std::unique(added.begin(), added.end(),
                            [&compare](const std::string& A, const std::string& B) { return compare(A, B) == 0; }),
                added.end());
    std::vector<std::string> merged;
    merged.reserve(static_cast<std::size_t>(FIDPaths.GetCount()) + added.size());
    // Walks both sorted lists once. With 2 and 5 filed and 3, 5 and 7 added, the loop yields 2, 3
    // and 5, steps over the added 5, and the last loop appends 7.
    std::size_t next = 0;
    for (int i = 0; i < FIDPaths.GetCount(); ++i) {
        std::string held = FIDPaths.Get(i);
        while (next < added.size() && compare(added[next], held) < 0)
            merged.push_back(std::move(added[next++]));
        if (next < added.size() && compare(added[next], held) == 0)
            ++next;
        merged.push_back(std::move(held));
    }
    for (; next < added.size(); ++next)
        merged.push_back(std::move(added[next]));
    FPendingPaths.Clear();
    // In sorted order every line goes to the end: nothing moves.
    FIDPaths.BeginUpdate();
    FIDPaths.Clear();
    // Room for the whole result is made once, so the list need not grow while the paths go in.
    FIDPaths.SetCapacity(static_cast<int>(merged.size()));
    for (const std::string& path : merged)
        FIDPaths.Add(path);
    FIDPaths.EndUpdate();
}

void TCaSteelSummary::RemoveSteel(TObject* Steel)
{
    // Only the path is taken out. The bar's own summary path stays as it is, and
    // TCaSteelSummaryList::AddSteel clears it after this call.
    TCaBaseItem* item = kvld::BaseItemOf(Steel);
    if (!item)
        return;
    // Not filed first: a bar filed again leaves its summary on every
    // recalculation. A waiting path is never a filed one.
    const std::string path = item->GetIDPath();
    if (const int index = FIDPaths.IndexOf(path); index >= 0) {
        FIDPaths.Delete(index);
        return;
    }
    // Runs to the end without stopping at a hit, because a path can wait more than once and one
    // left behind would bring the bar back at the next merge. Going backwards keeps Delete from
    // shifting entries not yet visited.
    for (int i = FPendingPaths.GetCount() - 1; i >= 0; --i)
        if (SamePath(FIDPaths, FPendingPaths.Get(i), path))
            FPendingPaths.Delete(i);
}

bool TCaSteelSummary::Matches(TObject* Steel) const
{
    // Tested first so that no condition is built for a comparison that must fail.
    if (!GetCondition())
        return false;
    const std::unique_ptr<TCaBaseSteelSumCond> condition = ConditionOf(Steel);
    return MatchesCondition(condition.get());
}

std::unique_ptr<TCaBaseSteelSumCond> TCaSteelSummary::ConditionOf(TObject* Steel)
{
    ICaSteelSummaryItem* bar = AsBar(Steel);
    if (!bar)
        return nullptr;
    // Owned from the start, so it is freed if FillFromSteel throws. If the factory gives none, the
    // result is null and MatchesCondition answers false.
    std::unique_ptr<TCaBaseSteelSumCond> condition(GetCompSteelSummaryCondFactory().CreateByName(kDefaultCondClass));
    if (condition)
        condition->FillFromSteel(bar);
    return condition;
}

bool TCaSteelSummary::MatchesCondition(TCaBaseSteelSumCond* BarCondition) const
{
    TCaBaseSteelSumCond* own = GetCondition();
    return own && BarCondition && own->SameCondition(BarCondition);
}

void TCaSteelSummary::InitFromSteel(TObject* Steel)
{
    ICaSteelSummaryItem* bar = AsBar(Steel);
    if (!bar)
        return;
    TCaBaseSteelSumCond* condition = GetCompSteelSummaryCondFactory().CreateByName(kDefaultCondClass);
    if (condition)
        condition->FillFromSteel(bar);
    SetCondition(condition);
    // The units come from this one bar. AddSteel does not look at them and the totals add the
    // bars' values unconverted, so the sums rely on bars that share these units.
    FLengthUnits = bar->GetSteelLengthUnit();
    FWeightUnits = bar->GetSteelWeightUnit();
}

bool TCaSteelSummary::Resolve()
{
    FilePendingPaths();
    try {
        std::unordered_set<const ICaSteelSummaryItem*> seen;
        // The index moves on only when a path stays, since Delete brings the next path to the same
        // place. Repeats are found by bar object, so two different paths that lead to one bar
        // leave only the first.
        for (int i = 0; i < FIDPaths.GetCount();) {
            ICaSteelSummaryItem* bar = BarAt(FIDPaths.Get(i));
            if (bar && seen.insert(bar).second) {
                ++i;
            } else {
                FIDPaths.Delete(i);
            }
        }
    } catch (const std::exception&) {
        // Paths dropped before the exception stay dropped, and those after it have not been
        // checked.
        return false;
    }
    return true;
}

void TCaSteelSummary::GetSteelItems(std::vector<ICaSteelSummaryItem*>& List)
{
    List.clear();
    FilePendingPaths();
    // A line of a large project lists tens of thousands of bars: the ones
    // met are looked up, not searched for in the list.
    std::unordered_set<const ICaSteelSummaryItem*> met;
    // Paths without a bar are passed over but stay in the list, unlike in Resolve. The pointers
    // handed out are borrowed, so they are good only while the bars exist.
    for (int i = 0; i < FIDPaths.GetCount(); ++i)
        if (ICaSteelSummaryItem* bar = BarAt(FIDPaths.Get(i)); bar && met.insert(bar).second)
            List.push_back(bar);
}

int TCaSteelSummary::GetSteelCount()
{
    std::vector<ICaSteelSummaryItem*> bars;
    GetSteelItems(bars);
    return static_cast<int>(bars.size());
}

std::string TCaSteelSummary::GetSteelLevel() const
{
    std::string text;
    // Value 0 of the condition is the grade and value 1, read by GetDiameter, the diameter.
    // Without a condition both texts are empty and GetDisplayName gives "()".
    if (TCaBaseSteelSumCond* condition = GetCondition())
        condition->GetCondValue(0, text);
    return text;
}

std::string TCaSteelSummary::GetDiameter() const
{
    std::string text;
    if (TCaBaseSteelSumCond* condition = GetCondition())
        condition->GetCondValue(1, text);
    return text;
}

std::string TCaSteelSummary::RoundedText(double Value, std::string_view Units)
{
    try {
        return kvld::FloatToStr(RoundToDigit(Value, static_cast<std::int8_t>(GetPrecision("ParamValue", Units))));
    } catch (const std::exception&) {
        return {};
    }
}

std::string TCaSteelSummary::GetTotalLength()
{
    std::vector<ICaSteelSummaryItem*> bars;
    GetSteelItems(bars);
    double sum = 0;
    for (const ICaSteelSummaryItem* bar : bars)
        sum += bar->GetSteelLength();
    return RoundedText(sum, FLengthUnits.view());
}

std::string TCaSteelSummary::GetTotalWeight()
{
    std::vector<ICaSteelSummaryItem*> bars;
    GetSteelItems(bars);
    double sum = 0;
    // A bar with count "12" and weight 3.85 adds 46.2; one with count "2*5" fails the conversion
    // and adds nothing.
    for (const ICaSteelSummaryItem* bar : bars)
        if (std::int32_t count = 0; BarCount(*bar, count))
            sum += count * bar->GetSteelWeight();
    return RoundedText(sum, FWeightUnits.view());
}

std::string TCaSteelSummary::GetWeightIn(std::string_view Units, const TCaUnitExchanger* UnitTable)
{
    std::vector<ICaSteelSummaryItem*> bars;
    GetSteelItems(bars);
    double sum = 0;
    for (ICaSteelSummaryItem* bar : bars) {
        // This changes the bar itself, not just the sum. Other text that is no integer is left
        // alone and adds nothing.
        if (bar->GetSteelRadical().empty()) {
            bar->SetSteelRadical("0");
            continue;
        }
        // The floor count enters here but not in GetTotalWeight: weight 2.5, count 4 and 3 floors
        // add 30.
        if (std::int32_t count = 0; BarCount(*bar, count))
            sum += bar->GetSteelWeight() * count * bar->GetComponentFloorNum();
    }
    // The unrounded sum is converted and rounding comes last, so 1500.4 with a factor of 0.001
    // reaches RoundedText as 1.5004.
    const double factor = UnitTable ? UnitTable->GetConversionFactor(FWeightUnits.view(), Units) : 1;
    return RoundedText(sum * factor, Units);
}

void TCaSteelSummary::BackupFiles(std::string_view) { throw kvld::Exception("方法未实现！"); }
void TCaSteelSummary::RestoreBackupFiles(std::string_view) { throw kvld::Exception("方法未实现！"); }

int TCaSteelSummary::SaveToStream(kvld::TStream* Stream)
{
    std::string text = "<STEELSUMMARY";
    AppendAttr(text, "ID", GetID());
    AppendAttr(text, "NM", GetName());
    AppendAttr(text, "FU", FLengthUnits.view());
    AppendAttr(text, "WU", FWeightUnits.view());
    // Without this merge, bars added during a running calculation would be missing from the saved
    // paths.
    FilePendingPaths();
    // ID paths hold only digits and backslashes: written as they are.
    text += " IPL=\"" + FIDPaths.GetCommaText() + "\">";
    WriteText(Stream, text);
    WriteChild(Stream, GetCondition(), "SC");
    WriteText(Stream, "</STEELSUMMARY>");
    return 0;
}

void TCaSteelSummary::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    SetIDValue(static_cast<std::uint32_t>(kvld::StrToInt(Attributes.GetValueFromName("ID"))));
    RegisterIDPath();
    SetName(Attributes.GetValueOr("NM", ""));
    FLengthUnits = Attributes.GetValueOr("FU", "");
    FWeightUnits = Attributes.GetValueOr("WU", "");
    // Resolve files waiting paths before it checks them, so any left from earlier would end up
    // among the loaded ones.
    FPendingPaths.Clear();
    FIDPaths.SetCommaText(Attributes.GetValueOr("IPL", ""));
    // The bars must already be reachable from the root here, because a path that finds none is
    // removed rather than kept for a later try.
    Resolve();
}

void TCaSteelSummary::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&, TObject*& Child)
{
    if (!kvld::SameText(Name, "SC"))
        return;
    TCaBaseSteelSumCond* condition = GetCompSteelSummaryCondFactory().CreateByName(Attributes.GetValueOr("SCType", ""));
    // Set before the null test, so that an unknown class also removes a condition held earlier.
    SetCondition(condition);
    if (!condition)
        return;
    TObject* none = nullptr;
    // The condition reads its values from the attributes of the same SC element. It is then passed
    // out as Child while FCondition goes on holding it.
    condition->StartElement({}, Attributes, none);
    Child = condition;
}
