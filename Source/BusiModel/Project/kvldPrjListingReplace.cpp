#include "BusiModel/Project/kvldPrjListingReplace.h"

#include "BusiModel/Project/kvldPrjQDDEWindow.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Statistics/unCaCompQtyStat.h"
#include "BusiModel/Statistics/unCaListing.h"
#include "BusiModel/Statistics/unCaQDDEItemList.h"
#include "BusiModel/Statistics/unCaQuota.h"
#include "Library/Text/kvldTextFunc.h"
#include "Library/Text/kvldUtf8.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

namespace kvld {

namespace {

// The statistics that use the item, last first.
std::vector<TCaCompQtyStat*> StatsOf(TCaStatItem& Item)
{
    std::vector<TCaCompQtyStat*> stats;
    for (int i = Item.GetStatCount() - 1; i >= 0; --i)
        if (TCaCompQtyStat* stat = Item.GetStatObject(i))
            stats.push_back(stat);
    return stats;
}

} // namespace

TPrjListingReplace::TPrjListingReplace() : FView(std::make_unique<TCaPrjListingView>())
{
    FView->OnFilterRow = [this](TObject* Object, bool& Accept) {
        auto* listing = dynamic_cast<TCaListing*>(Object);
        Accept = listing && listing->GetCode() == FBillCode;
    };
}

bool TPrjListingReplace::PrepareForBill(TCaProject* Project, TCaListing* Bill)
{
    FProject = Project;
    if (!FProject || !Bill)
        return false;
    FBillCode = Bill->GetCode();
    FView->SetOwnerObject(FProject->GetQDDEItemList());
    FView->DataBind();
    if (FView->GetRowCount() == 0)
        return false;
    FSubCode = Bill->GetSubCode();
    for (int row = 0; row < FView->GetRowCount(); ++row)
        if (TCaListingViewItem* item = FView->RowItem(row); item->GetListing() == Bill) {
            item->SetChecked(true);
            SelectRow(row);
        }
    return true;
}

void TPrjListingReplace::SelectRow(int Row)
{
    FCurrentRow = Row;
    TCaListingViewItem* item = FView->RowItem(Row);
    FChosenBill = item ? item->GetListing() : nullptr;
}

std::vector<TCaCompSummary*> TPrjListingReplace::RelatedSummaries() const
{
    return FChosenBill ? CompSummariesOfItem(*FChosenBill) : std::vector<TCaCompSummary*>();
}

std::string TPrjListingReplace::Confirm(std::string_view SubCode, TObject* Sender)
{
    std::vector<TCaListing*> ticked;
    for (int row = 0; row < FView->GetRowCount(); ++row)
        if (TCaListingViewItem* item = FView->RowItem(row); item->GetChecked())
            ticked.push_back(item->GetListing());
    if (ticked.empty())
        return "请选择要修改的清单！";
    const std::string_view suffix = TrimText(SubCode);
    std::int32_t number = 0;
    if (suffix.empty())
        return "请输入清单的后三位编码！";
    if (Utf8Length(suffix) != 3)
        return "清单的后三位编码的长度必须为3，请修改！";
    if (!TryStrToInt(suffix, number))
        return "清单的后三位编码的长度必须为数字，请修改！";

    const std::string dispCode = FBillCode + std::string(suffix);
    TCaListing* holder = nullptr;
    for (int row = 0; row < FView->GetRowCount() && !holder; ++row)
        if (TCaListing* listing = FView->RowItem(row)->GetListing(); SameText(listing->GetDispCode(), dispCode))
            holder = listing;
    // The rows stand for bill items that the merges free: they go first.
    FView->ClearRows();
    FChosenBill = nullptr;
    if (holder) {
        for (TCaListing* listing : ticked)
            MergeBill(listing, holder, true);
    } else {
        ticked.front()->SetSubCode(std::string(suffix));
        for (std::size_t i = 1; i < ticked.size(); ++i)
            MergeBill(ticked[i], ticked.front(), false);
    }
    if (FProject)
        FProject->NotifyObservers(Sender);
    return {};
}

void TPrjListingReplace::MergeBill(TCaListing* Source, TCaListing* Target, bool Flag)
{
    if (!Source || !Target)
        return;
    for (TCaCompQtyStat* stat : StatsOf(*Source)) {
        if (Source != Target)
            stat->LinkItem(Target);
        if (Flag)
            stat->SetIsListingSubCodeChanged(true);
    }
    if (Source == Target)
        return;
    for (int i = Source->GetCount() - 1; i >= 0; --i) {
        TCaQuota* quota = Source->GetQuota(i);
        if (TCaQuota* same = Target->FindQuotaByCode(quota->GetCode())) {
            for (TCaCompQtyStat* stat : StatsOf(*quota))
                stat->LinkItem(same);
            continue;
        }
        const std::vector<TCaCompQtyStat*> stats = StatsOf(*quota);
        Source->ExtractQuota(quota);
        quota->SetOwner(Target);
        Target->Add(quota);
        // The statistics hold the quota's path, which names the bill it lies in.
        for (TCaCompQtyStat* stat : stats) {
            stat->LinkItem(nullptr);
            stat->LinkItem(quota);
        }
    }
    if (auto* list = dynamic_cast<TCaQDDEItemList*>(Source->GetOwner()))
        list->Remove(Source);
}

} // namespace kvld
