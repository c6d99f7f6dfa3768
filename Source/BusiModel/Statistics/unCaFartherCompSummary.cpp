/*
 * Groups component summaries into a secondary summary, holding them by ID path and looking them up
 * whenever they are needed. Joining merges the component summary's conditions and writes this
 * summary's path and its statistic list's path back to it, so the link runs both ways. Quantities,
 * validity and expressions are computed on request over the component summaries, while discipline
 * and feature text come from the first one alone. Saving writes the paths as one attribute and the
 * parts as child elements; loading drops paths that do not resolve.
 */
#include "BusiModel/Statistics/unCaFartherCompSummary.h"

#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Params/unCaInputCompParam.h"
#include "BusiModel/Statistics/unCaCompSumCond.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "BusiModel/Statistics/unCaFartherSummaryCondMediator.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Statistics/kvldSummaryLists.h"
#include "Library/BaseItem/kvldPropSort.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldCommaText.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <memory>
#include <vector>
#include "Platform/Core/kvldProps.h"

namespace {

// Makes the name available to access by property name, as in the list's SortByProps; unnamed
// summaries then sort by their sub-class.
const kvld::TPropInfo kFartherCompSummaryProps[] = {
    kvld::Prop<&TCaFartherCompSummary::GetDisplayName>("DisplayName"),
};

} // namespace

KVLD_DEFINE_CLASS(TCaFartherCompSummary, TCaPersistentBaseItem, kvld::NewModelObject<TCaFartherCompSummary>,
                  kFartherCompSummaryProps)

TCaFartherCompSummary::TCaFartherCompSummary()
{
    // FSumCharacterConds is given no owner here: it is a view that GetSumCharacterConds refills,
    // and SaveToStream does not write it.
    FQtyStatList.SetOwner(this);
    FSumConds.SetOwner(this);
    FFarInputParamConds.SetOwner(this);
    FGuidItemList.SetOwner(this);
    FStorageData.SetOwner(this);
}

std::string TCaFartherCompSummary::GetDisplayName() const
{
    std::string name = GetName();
    return name.empty() ? GetCompSubClass() : name;
}

void TCaFartherCompSummary::AddCompSummary(TCaCompSummary* CompSummary)
{
    if (!CompSummary)
        return;
    // Only a newly added path marks the summary modified. The merge and the back references below
    // run even for a path already held, so adding a component summary again picks up conditions it
    // has gained since.
    if (FCompSummaryIDPaths.Add(CompSummary->GetIDPath()))
        MarkModified();
    MergeSumConds(CompSummary);
    CompSummary->SetFarCompSummaryIDPath(GetIDPath());
    CompSummary->SetCompQtyStatListIDPath(FQtyStatList.GetIDPath());
}

void TCaFartherCompSummary::MergeSumConds(TCaCompSummary* CompSummary)
{
    TCaCompSumCondList& source = CompSummary->GetCompSumCondList();
    // The first member's conditions are copied like every later member's, so
    // that they keep their quantity group (a condition's Assign leaves it).
    FSumConds.MergeFrom(source);
}

std::string TCaFartherCompSummary::GetFarInputParamValue(std::string_view Name) const
{
    return FFarInputParamConds.GetValueByName(Name);
}

void TCaFartherCompSummary::RemoveCompSummary(TCaCompSummary* CompSummary)
{
    // Only the path goes. Conditions merged from the component summary stay in FSumConds, and its
    // back references stay until another AddCompSummary overwrites them.
    if (CompSummary && FCompSummaryIDPaths.Remove(CompSummary->GetIDPath()))
        MarkModified();
}

TCaCompSummary* TCaFartherCompSummary::GetCompSummary(int Index)
{
    // CountCompSummaries counts paths, not objects found, so an index in range can still give
    // nullptr and the loops over component summaries test each result.
    return dynamic_cast<TCaCompSummary*>(FCompSummaryIDPaths.Resolve(*this, Index));
}

void TCaFartherCompSummary::CollectQtyNames(std::vector<std::string>& List, bool Bill)
{
    List.clear();
    std::vector<std::string> names;
    for (int i = 0; i < CountCompSummaries(); ++i)
        if (TCaCompSummary* summary = GetCompSummary(i)) {
            summary->CollectQtyNames(names, Bill);
            for (std::string& name : names)
                if (std::find(List.begin(), List.end(), name) == List.end())
                    List.push_back(std::move(name));
        }
}

double TCaFartherCompSummary::GetCondQtyValue(std::string_view Name)
{
    // Such a condition counts as 1 for the whole summary, not 1 per component summary, so this
    // returns before the loop.
    if (!TCaCompSummary::IsSummedCond(Name))
        return 1;
    double sum = 0;
    for (int i = 0; i < CountCompSummaries(); ++i)
        if (TCaCompSummary* summary = GetCompSummary(i))
            sum += summary->GetCondQtyValue(Name);
    // Rounding removes the noise of binary addition: 0.1 and 0.2 add up to 0.30000000000000004,
    // which becomes 0.3.
    return RoundToDigit(sum, -6);
}

std::string TCaFartherCompSummary::GetCondQtyValueText(std::string_view Name)
{
    return kvld::FloatToStr(GetCondQtyValue(Name));
}

// One invalid component summary is enough to fail the name. With no component summaries the result
// is true, so GetCondQtyText then shows the value rather than the error text.
bool TCaFartherCompSummary::IsCondValid(std::string_view Name)
{
    for (int i = 0; i < CountCompSummaries(); ++i)
        if (TCaCompSummary* summary = GetCompSummary(i); summary && !summary->IsCondValid(Name))
            return false;
    return true;
}

std::string TCaFartherCompSummary::GetCondQtyText(std::string_view Name)
{
    return IsCondValid(Name) ? GetCondQtyValueText(Name) : std::string("错误");
}

std::string TCaFartherCompSummary::GetCondUnits(std::string_view Name) const
{
    TCaCompSumCond* cond = FSumConds.FindCondByName(Name);
    return cond ? cond->GetUnits() : std::string();
}

std::string TCaFartherCompSummary::GetCondQtyExpr(std::string_view Name)
{
    std::string text;
    for (int i = 0; i < CountCompSummaries(); ++i) {
        TCaCompSummary* summary = GetCompSummary(i);
        if (!summary)
            continue;
        double value = 0;
        // A remark that does not read as a number still contributes a term, as 0. Remarks 2, -1.5
        // and an unreadable one give "2+(-1.5)+0".
        if (!kvld::TryStrToFloat(summary->GetCondRemarkExpr(Name), value))
            value = 0;
        const std::string part = kvld::FloatToStr(value);
        if (!text.empty())
            text += "+";
        text += value < 0 ? "(" + part + ")" : part;
    }
    return text.empty() ? std::string("0") : text;
}

TObject* TCaFartherCompSummary::FindByIDPath(std::string_view Path)
{
    if (Path == GetID())
        return this;
    std::string_view rest;
    // The path must begin with this summary's ID; the remainder is searched in the statistic list
    // alone, so the condition lists and the other parts are not reachable this way.
    if (!kvld::StripIDPathHead(Path, GetID(), rest))
        return nullptr;
    return FQtyStatList.FindByIDPath(rest);
}

TObject* TCaFartherCompSummary::FindChildByID(std::string_view ID)
{
    return ID == FQtyStatList.GetID() ? &FQtyStatList : nullptr;
}

void TCaFartherCompSummary::BeforeRemove(TObject* Sender)
{
    TCaPersistentBaseItem::BeforeRemove(Sender);
    FQtyStatList.Clear();
}

std::string TCaFartherCompSummary::GetCompSpec()
{
    // If the first path does not resolve, the result is empty; later component summaries are not
    // tried.
    TCaCompSummary* summary = CountCompSummaries() > 0 ? GetCompSummary(0) : nullptr;
    return summary ? summary->GetCompSpec() : std::string();
}

void TCaFartherCompSummary::SortByProps(const std::vector<std::string>& Names, const std::vector<bool>& Descending)
{
    struct TEntry {
        std::string Path;
        TObject* Summary;
    };
    std::vector<TEntry> entries;
    // The paths are copied out because the list is emptied and refilled below. Each path is kept
    // even when its summary is not found, so sorting does not drop members.
    for (int i = 0; i < CountCompSummaries(); ++i)
        entries.push_back({std::string(FCompSummaryIDPaths.PathAt(i)), GetCompSummary(i)});
    std::stable_sort(entries.begin(), entries.end(), [&](const TEntry& A, const TEntry& B) {
        return A.Summary && B.Summary && kvld::CompareByProps(A.Summary, B.Summary, Names, Descending) < 0;
    });
    for (const TEntry& entry : entries)
        FCompSummaryIDPaths.Remove(entry.Path);
    // Adding the paths again in sorted order replaces the joining order. This can change which
    // component summary is first, and with it the results of GetCompSpec and
    // GetSummaryFeatureText.
    for (const TEntry& entry : entries)
        FCompSummaryIDPaths.Add(entry.Path);
    MarkModified();
}

std::string TCaFartherCompSummary::GetSummaryFeatureText()
{
    TCaCompSummary* summary = CountCompSummaries() > 0 ? GetCompSummary(0) : nullptr;
    return summary ? summary->GetSummaryFeatureText() : std::string();
}

void TCaFartherCompSummary::Describe(TCaCompSummary* CompSummary, TCaBaseComponent* Component,
                                     TCaFarInputParamCondList& ParamConds,
                                     const TCaFarInputParamCondList* SummaryConds)
{
    if (!CompSummary || !SummaryConds)
        return;
    // The cast is needed because Assign takes a non-const TObject. The conditions are copied, so
    // the caller's list may be destroyed afterwards.
    FFarInputParamConds.Assign(const_cast<TCaFarInputParamCondList*>(SummaryConds));
    std::string name;
    TCaFartherSummaryCondMediator::BuildName(Component, ParamConds, name);
    SetName(name);
}

bool TCaFartherCompSummary::MatchesFarConds(const TCaFarInputParamCondList& Conds)
{
    return TCaFartherSummaryCondMediator::Matches(this, Conds);
}

TCaFarInputParamCondList& TCaFartherCompSummary::GetSumCharacterConds()
{
    // Every call refills the same member, so a reference from an earlier call shows the new
    // content. The entries belong to FFarInputParamConds; call again after that list has changed.
    FSumCharacterConds.ViewSumFieldsOf(FFarInputParamConds);
    return FSumCharacterConds;
}

int TCaFartherCompSummary::SaveToStream(kvld::TStream* Stream)
{
    std::string head = "<FARCOMPSUMMARY";
    AppendAttr(head, "ID", GetID());
    AppendAttr(head, "NM", GetName());
    AppendAttr(head, "CSC", FCompSubClass.view());
    std::vector<std::string> paths;
    // Paths are written as stored, without looking up their component summaries, and their order
    // is the order in which StartElement adds them again.
    for (int i = 0; i < FCompSummaryIDPaths.Count(); ++i)
        paths.emplace_back(FCompSummaryIDPaths.PathAt(i));
    AppendAttr(head, "RCSIPL", kvld::JoinCommaText(paths));
    WriteText(Stream, head + ">");
    WriteChild(Stream, &FStorageData, {});
    WriteChild(Stream, &FQtyStatList, {});
    WriteChild(Stream, &FSumConds, {});
    WriteChild(Stream, &FFarInputParamConds, {});
    WriteChild(Stream, &FGuidItemList, {});
    WriteText(Stream, "</FARCOMPSUMMARY>");
    return 0;
}

int TCaFartherCompSummary::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    if (Name.empty() || kvld::SameText(Name, "FARCOMPSUMMARY")) {
        SetIDValue(static_cast<std::uint32_t>(kvld::StrToInt(Attributes.GetValueFromName("ID"))));
        // The ID has to be set first, since it is part of the path being registered.
        RegisterIDPath();
        SetName(Attributes.GetValueFromName("NM"));
        FCompSubClass = Attributes.GetValueOr("CSC", "");
        for (const std::string& path : kvld::SplitCommaText(Attributes.GetValueFromName("RCSIPL")))
            FCompSummaryIDPaths.Add(path);
        // Component summaries must already be in the project when this element is read, or their
        // paths are dropped here. Going backwards keeps the indexes still to be visited valid:
        // with three paths, removing index 1 leaves index 0 in place.
        for (int i = FCompSummaryIDPaths.Count() - 1; i >= 0; --i)
            if (!dynamic_cast<TCaCompSummary*>(FCompSummaryIDPaths.Resolve(*this, i)))
                FCompSummaryIDPaths.Remove(std::string(FCompSummaryIDPaths.PathAt(i)));
    } else {
        // These names must agree with the ones the parts write when saved; FCSCL and FIPCL, for
        // example, are what the two condition lists return from GetElementName.
        kvld::ReadSummaryPart(Name, Attributes, Child,
                              {
                                  {"SData", &FStorageData},
                                  {"QSL", &FQtyStatList, &FQtyStatList},
                                  {"FCSCL", &FSumConds, &FSumConds},
                                  {"FIPCL", &FFarInputParamConds, &FFarInputParamConds},
                                  {"GILST", &FGuidItemList, &FGuidItemList},
                              });
    }
    return saxContinue;
}

int TCaFartherCompSummary::EndElement(std::string_view Name, int& Action)
{
    const int result = TCaPersistentBaseItem::EndElement(Name, Action);
    // Sorting waits for the pop because the conditions arrive as child elements, after
    // StartElement has handled the opening tag.
    if (Action == saxActionPop)
        FSumConds.SortByName();
    return result;
}
