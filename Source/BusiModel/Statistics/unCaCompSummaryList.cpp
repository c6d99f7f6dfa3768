/*
 * Groups a project's components into summaries and keeps those summaries in one file. A component
 * enters through AddComponent or AttachComponent; both look for a summary whose conditions match
 * and fall back to CreateSummaryFor when HasSummaryParam lets the component in. Saving and loading
 * first record the storage folder in FFolder, which StartElement uses to find separate summary
 * files and PurgeStaleFiles uses to delete them. Until a folder is recorded, PurgeStaleFiles does
 * nothing.
 */
#include "BusiModel/Statistics/unCaCompSummaryList.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "BusiModel/Statistics/kvldSummaryLists.h"
#include "BusiModel/Statistics/unCaSummaryProjectIntf.h"
#include "Platform/Core/kvldGuid.h"

#include "Platform/Core/kvldAsciiCase.h"

#include <memory>
#include <system_error>

namespace fs = std::filesystem;

KVLD_DEFINE_CLASS(TCaCompSummaryList, kvld::TGuidFileList, kvld::NewModelObject<TCaCompSummaryList>, {})

void TCaCompSummaryList::Clear()
{
    // Both bases bring their own Clear, so each is called by its qualified name; leaving one out
    // would reset just half of the list.
    kvld::TGuidFileList::Clear();
    kvld::TEntryList<TCaCompSummary>::Clear();
}

TCaCompSummary* TCaCompSummaryList::AddComponent(TCaBaseComponent* Component)
{
    if (!Component)
        return nullptr;
    if (auto* component = kvld::FastCast<TCaComponent>(Component)) {
        // The path is read before it is cleared below, because it leads to the summary the
        // component has to leave. An empty path, or one that finds no summary, skips the removal.
        const std::string path = component->GetCompSummaryIDPath();
        auto* root = kvld::BaseItemOf(GetRoot());
        if (auto* current = root && !path.empty() ? kvld::FastCast<TCaCompSummary>(root->FindByIDPath(path)) : nullptr)
            current->RemoveRelatedComp(Component);
        component->SetCompSummaryIDPath({});
    }
    TCaCompSummary* summary = nullptr;
    TCaCompSummaryMatch match(*Component);
    // Searches from the end: with matches at 1 and 4, index 4 is taken, while AttachComponent
    // would take 1.
    for (int i = GetCount() - 1; i >= 0 && !summary; --i)
        if (TCaCompSummary* candidate = EntryAt(i); candidate && match.Matches(*candidate))
            summary = candidate;
    if (!summary) {
        if (!HasSummaryParam(Component))
            return nullptr;
        summary = CreateSummaryFor(Component);
    }
    summary->AddRelatedComp(Component);
    // Comes after AddRelatedComp, so the project regroups a summary that already has the
    // component. A root without this interface is passed over.
    if (auto* project = kvld::FastCast<ICaSummaryProject>(GetRoot()))
        project->RegroupCompSummary(summary, Component);
    return summary;
}

TCaCompSummary* TCaCompSummaryList::AttachComponent(TCaBaseComponent* Component)
{
    if (!Component)
        return nullptr;
    TCaCompSummaryMatch match(*Component);
    for (int i = 0; i < GetCount(); ++i)
        if (TCaCompSummary* summary = EntryAt(i); summary && match.Matches(*summary)) {
            summary->AttachIfMatches(Component);
            return summary;
        }
    if (!HasSummaryParam(Component))
        return nullptr;
    TCaCompSummary* summary = CreateSummaryFor(Component);
    summary->AttachIfMatches(Component);
    return summary;
}

TCaCompSummary* TCaCompSummaryList::CreateSummaryFor(TCaBaseComponent* Component)
{
    if (!Component)
        return nullptr;
    // The local pointer owns the summary while it is filled, so an exception in one of these steps
    // frees it. Ownership is let go once Add has succeeded.
    std::unique_ptr<TCaCompSummary> summary(kvld::NewObject<TCaCompSummary>());
    summary->SetOwner(this);
    summary->SetName(Component->GetName());
    summary->FillSumConds(Component);
    // Sorts before FillInputParamConds runs, so the sort covers just what FillSumConds produced.
    summary->GetCompSumCondList().SortByName();
    summary->FillInputParamConds(Component);
    Add(summary.get());
    return summary.release();
}

bool TCaCompSummaryList::HasSummaryParam(TCaBaseComponent* Component)
{
    TCaCompParamList* params = Component ? Component->GetParamList() : nullptr;
    if (!params)
        return false;
    auto* project = AsIntf<ICaProject>(GetRoot());
    // With year "2013", a "清单脚手架" parameter in the bill quantity group is enough. With "2008", or
    // when the root is no project, it is skipped and another parameter of the two groups must
    // qualify.
    const bool scaffoldingCounts = project && project->GetQDYear() != "2008";
    for (int i = 0; i < params->GetCount(); ++i) {
        TCaCompParam* param = params->Items(i);
        if (!param)
            continue;
        const std::string group = param->GetGroup();
        if (group != kvld::kGroupBillQty && group != kvld::kGroupQuotaQty)
            continue;
        if (param->GetCode() != "清单脚手架" || scaffoldingCounts)
            return true;
    }
    return false;
}

void TCaCompSummaryList::RemoveEmptySummaries()
{
    kvld::RemoveEmptyEntries(*this, this, [](TCaCompSummary& Summary) { return Summary.CountRelatedComps() == 0; });
}

bool TCaCompSummaryList::ApplyFilter(TObject* Filter)
{
    if (auto* conds = dynamic_cast<TFilterCondList*>(Filter))
        for (int i = 0; i < GetCount(); ++i)
            EntryAt(i)->ApplyFilter(conds);
    return true;
}

void TCaCompSummaryList::ForgetSysCompSummary(TCaSysCompSummary* SysSummary)
{
    for (int i = 0; i < GetCount(); ++i)
        EntryAt(i)->ForgetSysCompSummary(SysSummary);
}

int TCaCompSummaryList::SaveToFolder(const fs::path& Folder)
{
    FFolder = Folder.native();
    return kvld::TGuidFileList::SaveToFolder(Folder);
}

int TCaCompSummaryList::LoadFromFile(const fs::path& File)
{
    // Must be set before the read starts: an "Item" element met on the way resolves its file
    // against GetFolder.
    FFolder = File.parent_path().native();
    return kvld::TGuidFileList::LoadFromFile(File);
}

void TCaCompSummaryList::PurgeStaleFiles()
{
    // With an empty folder the paths below would be relative and point into the current directory.
    if (FFolder.view().empty())
        return;
    const fs::path own = GetFolder() / GetFileName();
    for (int i = 0; i < GetCount(); ++i) {
        const std::string guid = EntryAt(i)->GetGUID();
        std::error_code ec;
        // A GUID that is empty or malformed gives no usable file name, so that summary is passed
        // over. The error code overload of remove keeps a file that cannot be deleted from
        // stopping the loop.
        if (guid.empty() || !kvld::IsGuidText(guid))
            continue;
        const fs::path file = GetFolder() / kvld::GuidFileName(guid);
        if (file != own)
            fs::remove(file, ec);
    }
}

void TCaCompSummaryList::Delete(int Index) { kvld::DeleteSummaryEntry(*this, this, Index, "TCaCompSummaryList"); }

int TCaCompSummaryList::Remove(TObject* Item) { return kvld::RemoveSummaryEntry(*this, Item, "TCaCompSummaryList"); }

void TCaCompSummaryList::WriteEntries(kvld::TStream* Stream) { kvld::WriteSummaryEntries(*this, *this, Stream); }

int TCaCompSummaryList::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    if (kvld::SameText(Name, "Item")) {
        kvld::ReadEntryFile(*this, this, GetFolder(), Attributes);
        return saxContinue;
    }
    return kvld::ReadSummaryEntry(*this, *this, "COMPSUMMARY", Name, Attributes, Child);
}
