/*
 * Keeps a quota item linked to a component summary by ID path, adds a concrete adjustment when the
 * grade in its name differs from the one it holds, and takes its texts from a quota library. While
 * a summary is found, the paths of its components are remembered, and these lead to the new
 * summary when the old path fails. SetStatValue brings in the concrete grade and triggers the
 * adjustment check. Inserting a quota under a bill item can also create a linked record in the
 * project.
 */
#include "BusiModel/Statistics/unCaQuota.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Statistics/kvldRegexMatch.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "BusiModel/Statistics/unCaConcreteAdjust.h"
#include "BusiModel/Statistics/unCaJZListing.h"
#include "Library/Rules/unOption.h"
#include "Platform/Core/kvldProps.h"

#include <memory>

namespace {

const kvld::TPropInfo kQuotaProps[] = {
    kvld::Prop<&TCaQuota::GetConcAdjFirst, &TCaQuota::SetConcAdjFirst>("ConcAdjFirst"),
    kvld::Prop<&TCaQuota::GetLibName, &TCaQuota::SetLibName>("LibName"),
    kvld::Prop<&TCaQuota::GetCalcType, &TCaQuota::SetCalcType>("CalcType"),
    kvld::Prop<&TCaQuota::GetCompSummaryIDPath, &TCaQuota::SetCompSummaryIDPath>("CompSummaryIDPath"),
};

} // namespace

KVLD_DEFINE_CLASS(TCaQuota, TCaStatItem, kvld::NewModelObject<TCaQuota>, kQuotaProps)

TCaQuota::TCaQuota() : FLibName(kvld::kDefaultQuotaLibName) { FAdjustList.SetOwner(this); }

void TCaQuota::SetCompSummaryIDPath(std::string_view Value)
{
    // Stored first because the lookup starts from it. The call is made for its effect, remembering
    // the related components; if the new path finds nothing, a component remembered earlier can
    // replace it at once.
    FCompSummaryIDPath = Value;
    if (TObject* root = GetRoot(); AsIntf<ICaProject>(root))
        GetCompSummary(root);
}

void TCaQuota::RefreshRelatedComps(TCaCompSummary& Summary)
{
    // Paths are kept, not pointers, so a component that is removed later merely fails to be found.
    FRelatedCompPaths.clear();
    for (int i = 0; i < Summary.CountRelatedComps(); ++i)
        if (TCaBaseComponent* component = Summary.GetRelatedComp(i))
            FRelatedCompPaths.emplace_back(component->GetIDPath());
}

TCaCompSummary* TCaQuota::GetCompSummary(TObject* Root)
{
    auto* lookup = dynamic_cast<ICaIDItem*>(Root);
    if (FCompSummaryIDPath.empty() || !lookup)
        return nullptr;
    if (auto* summary = dynamic_cast<TCaCompSummary*>(lookup->FindByIDPath(FCompSummaryIDPath.view()))) {
        RefreshRelatedComps(*summary);
        return summary;
    }
    // The summary was regrouped or removed: the remembered components know
    // where they went.
    const kvld::PageVector<kvld::PageString> paths = FRelatedCompPaths;
    // The first component that is found and still has a summary decides. The repaired path and a
    // fresh component list are stored, so that the next call can use the direct lookup.
    for (const kvld::PageString& path : paths) {
        auto* component = dynamic_cast<TCaBaseComponent*>(lookup->FindByIDPath(path));
        auto* summary = component ? dynamic_cast<TCaCompSummary*>(component->GetCompSummaryObj()) : nullptr;
        if (!summary)
            continue;
        FCompSummaryIDPath = summary->GetIDPath();
        RefreshRelatedComps(*summary);
        return summary;
    }
    return nullptr;
}

std::string TCaQuota::GetConcreteGradeInName() const
{
    // Takes the first grade or range: a name with "C20~40" gives "C20~40", one with "C30" gives
    // "C30", one without gives an empty text.
    static const kvld::TRegexMatch kGrade(R"(C\d+(~\d+)?)");
    return kGrade.FirstMatch(TCaBaseItem::GetName());
}

bool TCaQuota::NeedsConcreteAdjust() const
{
    // No grade in the name means nothing to adjust. A name with "C20" and a concrete of "C30"
    // answers true; an empty concrete does too, but AddConcreteAdjust then refuses it.
    const std::string grade = GetConcreteGradeInName();
    return !grade.empty() && grade != GetConcrete();
}

void TCaQuota::CheckConcreteAdjust()
{
    if (NeedsConcreteAdjust())
        AddConcreteAdjust(GetConcrete());
}

int TCaQuota::AddConcreteAdjust(std::string_view Grade)
{
    if (Grade.empty())
        return -1;
    // An adjustment already held for this grade is reused, so repeated statistics do not pile up
    // duplicates.
    if (TCaBaseQuotaAdjust* held = FAdjustList.FindAdjust(Grade, qatConcreteAdj))
        return FAdjustList.IndexOf(held);
    auto adjust = kvld::MakeObject<TCaConcreteAdjust>();
    adjust->SetName(Grade);
    adjust->SetExpr(Grade);
    adjust->SetOwner(&FAdjustList);
    const int index = FAdjustList.Add(adjust.get());
    adjust.release();
    return index;
}

void TCaQuota::SetStatValue(std::string_view StatPath, std::string_view ConcreteText, double Value)
{
    TCaStatItem::SetStatValue(StatPath, ConcreteText, Value);
    // Must precede the check, which compares the name with GetConcrete.
    TCaStatItem::SetConcrete(ConcreteText);
    CheckConcreteAdjust();
}

void TCaQuota::BecomeSupplementary()
{
    SetName("补充定额");
    SetUnits("m");
}

bool TCaQuota::LoadFromListingDB(std::string_view DBFile, std::string_view Code, std::string_view LibName)
{
    const bool found = TCaStatItem::LoadFromListingDB(DBFile, Code, LibName);
    if (found)
        FLibName = LibName;
    if (GetDataSrc() == dsNone)
        BecomeSupplementary();
    return found;
}

bool TCaQuota::LoadFromTable(std::string_view DBFile, std::string_view Table, std::string_view LibName,
                             std::string_view Code)
{
    if (TCaStatItem::LoadFromTable(DBFile, Table, LibName, Code)) {
        FLibName = LibName;
        return true;
    }
    // Second try, in the default library; the stored library name tells which one supplied the
    // texts. Only when both fail does the item become supplementary.
    if (TCaStatItem::LoadFromTable(DBFile, "Listing", kvld::kDefaultQuotaLibName, Code)) {
        FLibName = kvld::kDefaultQuotaLibName;
        return true;
    }
    BecomeSupplementary();
    return false;
}

bool TCaQuota::LoadFromQuotaTable(std::string_view DBFile, std::string_view Table, std::string_view LibName,
                                  std::string_view Code)
{
    const bool found = TCaStatItem::LoadFromQuotaTable(DBFile, Table, LibName, Code);
    if (found)
        FLibName = LibName;
    return found;
}

std::string TCaQuota::GetSpecNo() const
{
    const TOptionList* options = GetGlobalOptionList();
    const TOption* numbers = options ? options->FindOption("定额专业编号") : nullptr;
    const std::string spec = GetSpec();
    return numbers && numbers->IndexOfCode(spec) >= 0 ? numbers->GetCaption(spec) : std::string();
}

void TCaQuota::AfterInsert(TObject* Sender, int Index)
{
    TCaStatItem::AfterInsert(Sender, Index);
    // A quota directly in the bill list has that list as its owner, so the cast fails and no
    // record is made.
    auto* bill = dynamic_cast<TCaStatItem*>(GetOwner());
    auto* project = AsIntf<ICaProject>(GetRoot());
    if (!bill || bill->GetJZItemWBS().empty() || !project || !project->GetAutoSysJZAndPrjListing())
        return;
    auto* record = dynamic_cast<TCaJZListing*>(project->FindByIDPath(bill->GetJZItemWBS()));
    if (!record)
        return;
    auto quotaRecord = kvld::MakeObject<TCaJZQuota>();
    quotaRecord->SetOwner(record);
    record->Add(quotaRecord.get());
    // Linked last, once the record already has its place under the project.
    quotaRecord.release()->LinkQuota(this);
}

void TCaQuota::Assign(TObject* Source)
{
    if (dynamic_cast<TCaQuota*>(Source))
        TCaStatItem::Assign(Source);
}

void TCaQuota::AssignBasic(TObject* Source)
{
    if (dynamic_cast<TCaQuota*>(Source))
        TCaStatItem::Assign(Source);
}

bool TCaQuota::Equals(TObject* Other) { return dynamic_cast<TCaQuota*>(Other) && TCaStatItem::Equals(Other); }

int TCaQuota::SaveToStream(kvld::TStream* Stream)
{
    std::string text = ElementHead();
    AppendShared(text);
    AppendAttr(text, "CSIP", FCompSummaryIDPath.view());
    AppendAttr(text, "LN", FLibName.view());
    AppendAttr(text, "CT", FCalcType.view());
    WriteText(Stream, text + ">");
    WriteExprAndQtySet(Stream);
    WriteText(Stream, "</SI>");
    return 0;
}

void TCaQuota::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    TCaStatItem::ReadAttributes(Attributes);
    // The field is written directly, since the setter could look for the summary while the file is
    // still being read.
    FCompSummaryIDPath = Attributes.GetValueOr("CSIP", "");
    // A missing LN leaves the name empty and does not keep the constructor's default; a missing CT
    // does get a default.
    FLibName = Attributes.GetValueOr("LN", "");
    FCalcType = Attributes.GetValueOr("CT", "合价");
}
