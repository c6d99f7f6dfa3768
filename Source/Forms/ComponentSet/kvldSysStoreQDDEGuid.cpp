/*
 * Assigns bill items and their quota items to component summaries, and removes them again. Rows
 * applies the view filter afresh on each call, and the current summary and the targets are both
 * derived from it, so the commands reach only summaries that are listed at that moment. Setup
 * supplies the summary list and the first current row. Commands that change guidance flag the
 * summary as modified, and the two that remove it ask for confirmation first.
 */
#include "Forms/ComponentSet/kvldSysStoreQDDEGuid.h"

#include "BusiModel/ComponentSets/unCaSysCompSummaryList.h"
#include "BusiModel/Foundation/unCaGuidItem.h"
#include "BusiModel/Statistics/unCaCompSumCond.h"
#include "BusiModel/Statistics/unCaCompSumCondList.h"
#include "BusiModel/Statistics/unCaSysCompSummary.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"

#include <algorithm>
#include <system_error>

namespace kvld {

namespace {

bool Contains(std::string_view Text, std::string_view Part) { return Text.find(Part) != std::string_view::npos; }

// Wraps the out parameter of GetQtyCondName; Bill selects between the bill's and the quota's
// quantity condition.
std::string QtyCondName(TCaSysCompSummary& Summary, bool Bill)
{
    std::string name;
    Summary.GetCompSumCondList().GetQtyCondName(Bill, name);
    return name;
}

} // namespace

std::vector<std::string> TSysStoreQDDEGuid::BillLibraries(const std::filesystem::path& Root, std::string_view QDYear)
{
    // The year becomes a two-digit mark that may stand anywhere in the folder name: "2013" keeps
    // names containing "13". Any other year leaves the mark empty and lists every library.
    const std::string_view mark = QDYear == "2008" ? "08" : QDYear == "2013" ? "13" : "";
    std::vector<std::string> names;
    // With the error code a root that cannot be opened gives an empty list instead of an
    // exception.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(Root, error)) {
        const std::string name = entry.path().filename().string();
        // A library is a direct subfolder that holds a Default.INI; other entries are passed over.
        if (entry.is_directory() && std::filesystem::exists(entry.path() / "Default.INI") &&
            (mark.empty() || Contains(name, mark)))
            names.push_back(name);
    }
    return names;
}

void TSysStoreQDDEGuid::Setup(TCaSysCompSummaryList* Summaries)
{
    FSummaries = Summaries;
    const std::vector<TCaSysCompSummary*> rows = Rows();
    // The first row under the present filter becomes current, or none when the filter leaves
    // nothing.
    FCurrent = rows.empty() ? nullptr : rows.front();
}

std::vector<TCaSysCompSummary*> TSysStoreQDDEGuid::Rows() const
{
    std::vector<TCaSysCompSummary*> rows;
    if (!FSummaries)
        return rows;
    // Both sides are put in upper case, so the filter ignores case; an empty filter lets every
    // name pass.
    const std::string filter = UpperCase(FilterText);
    for (int i = 0; i < FSummaries->GetCount(); ++i)
        if (auto* summary = dynamic_cast<TCaSysCompSummary*>(FSummaries->GetItem(i));
            summary && (ShowAll || !summary->GetHaveGuidItem()) &&
            (filter.empty() || Contains(UpperCase(summary->GetName()), filter)))
            rows.push_back(summary);
    return rows;
}

TCaSysCompSummary* TSysStoreQDDEGuid::CurSummary() const
{
    const std::vector<TCaSysCompSummary*> rows = Rows();
    // FCurrent is compared only as a pointer and is kept when a filter hides it, so it counts
    // again as soon as its row returns.
    return std::find(rows.begin(), rows.end(), FCurrent) != rows.end() ? FCurrent : nullptr;
}

std::vector<TCaSysCompSummary*> TSysStoreQDDEGuid::Targets() const
{
    std::vector<TCaSysCompSummary*> targets;
    // Selected rows take precedence and the current one is only the fallback: with two rows
    // selected and a third current, the answer is those two.
    for (TCaSysCompSummary* summary : Rows())
        if (summary->GetSelected())
            targets.push_back(summary);
    if (targets.empty())
        if (TCaSysCompSummary* current = CurSummary())
            targets.push_back(current);
    return targets;
}

void TSysStoreQDDEGuid::AddGuidance(const std::string& Number, const std::string& Library)
{
    // A current row is required even when other rows are selected.
    if (!CurSummary()) {
        ShowInformation("请选择一个构件后，进行操作！");
        return;
    }
    std::vector<TCaSysCompSummary*> targets = Targets();
    // Summaries that already have the number are dropped, not refused as a whole: of three targets
    // with one duplicate, two still get the item. The message appears only when none is left.
    std::erase_if(targets, [&](TCaSysCompSummary* Summary) { return Summary->HasGuidItemCode(Number); });
    if (targets.empty()) {
        ShowInformation("汇总构件中已存在该清单指引，无法添加！");
        return;
    }
    for (TCaSysCompSummary* summary : targets) {
        TCaGuidItem* bill = summary->GetGuidItemList().AddByListCode(Number, Library);
        // When no item was created, this summary is skipped and not flagged as modified.
        if (!bill)
            continue;
        bill->SetSpec("清单");
        bill->SetSumCode(QtyCondName(*summary, true));
        // Each new bill item gets one quota row below it. Its owner is set to the bill item, by
        // which DeleteGuidance and SumCodeOptions tell the two kinds of row apart.
        auto quota = MakeObject<TCaGuidItem>();
        quota->SetOwner(bill);
        quota->SetName("定额");
        quota->SetSumCode(QtyCondName(*summary, false));
        bill->Add(quota.release());
        summary->SetIsModified(true);
    }
}

void TSysStoreQDDEGuid::DeleteGuidance(TCaGuidItem* CurrentRow)
{
    TCaSysCompSummary* summary = CurSummary();
    if (!summary)
        return;
    TCaGuidItemList& list = summary->GetGuidItemList();
    std::vector<TCaGuidItem*> doomed;
    for (int i = 0; i < list.GetCount(); ++i) {
        TCaGuidItem* bill = list.GetGuidItem(i);
        // A bill item is also taken when its last child row is selected. The items are only
        // collected here, since removing them inside the loop would shift the indexes still to be
        // visited.
        auto* last = bill && bill->GetCount() > 0 ? dynamic_cast<TCaGuidItem*>(bill->GetItem(bill->GetCount() - 1))
                                                  : nullptr;
        if (bill && (bill->GetSelected() || (last && last->GetSelected())))
            doomed.push_back(bill);
    }
    if (doomed.empty() && CurrentRow) {
        // A quota row stands for the bill item that owns it.
        TCaGuidItem* bill = dynamic_cast<TCaGuidItemList*>(CurrentRow->GetOwner())
                                ? CurrentRow
                                : dynamic_cast<TCaGuidItem*>(CurrentRow->GetOwner());
        // The current row is used only when nothing is selected, and only if its bill item lies in
        // this summary's list; a row of another summary is ignored.
        if (bill && list.IndexOf(bill) >= 0)
            doomed.push_back(bill);
    }
    if (doomed.empty()) {
        ShowInformation("请选择需要删除的指引项！");
        return;
    }
    if (!Notifier().ShowMessage(TMessageKind::Confirmation, "是否确定要删除选中的指引？", "确认"))
        return;
    // Removal goes by object and not by index, so earlier removals do not disturb later ones.
    for (TCaGuidItem* bill : doomed)
        list.Remove(bill);
    summary->SetIsModified(true);
}

void TSysStoreQDDEGuid::ClearGuidance()
{
    const std::vector<TCaSysCompSummary*> targets = Targets();
    // Checked before the question, so the user is not asked to confirm clearing nothing.
    if (targets.empty()) {
        ShowInformation("请选择需要清除指引的构件！");
        return;
    }
    if (!Notifier().ShowMessage(TMessageKind::Confirmation, "是否确定要清除选中构件的指引？", "确认"))
        return;
    for (TCaSysCompSummary* summary : targets) {
        summary->ClearGuidItems();
        summary->SetIsModified(true);
    }
}

void TSysStoreQDDEGuid::Unselect()
{
    // Reaches only the rows listed now; summaries hidden by the filter keep their selection.
    for (TCaSysCompSummary* summary : Rows())
        summary->SetSelected(false);
}

std::vector<std::string> TSysStoreQDDEGuid::SumCodeOptions(const TCaGuidItem& Row) const
{
    std::vector<std::string> names;
    // The conditions come from the current summary, while Row only decides which group of them is
    // offered. Without a current summary the list is empty.
    TCaSysCompSummary* summary = CurSummary();
    if (!summary)
        return names;
    // A bill row is owned by the guidance list, a quota row by its bill item.
    const std::string group = dynamic_cast<TCaGuidItemList*>(Row.GetOwner()) ? "清单工程量" : "定额工程量";
    TCaCompSumCondList& conditions = summary->GetCompSumCondList();
    for (int i = 0; i < conditions.GetCount(); ++i)
        if (const TCaCompSumCond* condition = conditions.GetCond(i); condition && condition->GetGroup() == group)
            names.push_back(condition->GetName());
    return names;
}

} // namespace kvld
