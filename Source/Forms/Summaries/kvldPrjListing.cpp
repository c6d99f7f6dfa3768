/*
 * Assigns a project bill to a quantity statistic, either by reusing an existing bill or by making
 * one. A Prepare call first binds the statistic list, its project and its secondary summary, which
 * the later steps use without checking again, and then fills the rows. UsePrjListing then works on
 * the chosen bill and related row: mode 1 rebinds the target statistic, other modes add a new one.
 * When a code finds no bill, the Prepare call makes the bill itself and returns false.
 */
#include "Forms/Summaries/kvldPrjListing.h"

#include "BusiModel/Foundation/unCaGuidItem.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Statistics/unCaCompQtyStat.h"
#include "BusiModel/Statistics/unCaCompQtyStatList.h"
#include "BusiModel/Statistics/unCaCompSumCondList.h"
#include "BusiModel/Statistics/unCaFarSummaryConds.h"
#include "BusiModel/Statistics/unCaFartherCompSummary.h"
#include "BusiModel/Statistics/unCaListing.h"
#include "BusiModel/Statistics/unCaQDDEItemList.h"
#include "BusiModel/Statistics/unCaQuota.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"

#include <filesystem>

namespace kvld {

namespace {

// The national part of a display code: all but its three-digit suffix.
std::string NationalPart(const std::string& DispCode)
{
    // "010101001002" gives "010101001"; a code of three characters or fewer gives an empty text.
    return DispCode.size() > 3 ? DispCode.substr(0, DispCode.size() - 3) : std::string();
}

void Warn(std::string_view Text) { Notifier().ShowMessage(TMessageKind::Warning, Text, "警告"); }

TCaCompQtyStat* NewStatIn(TObject* Owner)
{
    auto* stat = NewObject<TCaCompQtyStat>();
    stat->SetOwner(Owner);
    return stat;
}

} // namespace

bool TPrjListing::BindStatList(TCaCompQtyStatList* StatList)
{
    FStatList = StatList;
    // The three pointers are replaced even when the answer is false, so a failed binding does not
    // keep the previous list.
    FProject = StatList ? dynamic_cast<TCaProject*>(StatList->GetRoot()) : nullptr;
    FFarSummary = StatList ? StatList->GetFarSummary() : nullptr;
    return FProject && FFarSummary;
}

void TPrjListing::ListBills(bool SameCode)
{
    FRows.clear();
    TCaQDDEItemList& items = *FProject->GetQDDEItemList();
    // Items that are not bills are passed over, so a row number is not an index into the item
    // list.
    for (int i = 0; i < items.GetCount(); ++i)
        if (auto* bill = dynamic_cast<TCaListing*>(items.GetItem(i)); bill && (!SameCode || bill->GetCode() == FTypedCode))
            FRows.push_back(bill);
    FChosenBill = FRows.empty() ? nullptr : FRows.front();
    // -1 stands for no related row; StatOfRelatedRow then returns nullptr and the bill is used
    // without copying a statistic.
    FRelatedRow = FChosenBill && FChosenBill->GetFarSummaryRowCount() > 0 ? 0 : -1;
}

bool TPrjListing::PrepareForCode(std::string_view Number, TCaCompQtyStatList* StatList)
{
    if (!BindStatList(StatList))
        return false;
    FMode = 0;
    FTypedCode = Number;
    ListBills(true);
    // False here means the work is already done, whereas the false above means that nothing could
    // be bound.
    if (FRows.empty()) {
        AddNewBillForCode();
        return false;
    }
    return true;
}

bool TPrjListing::PrepareForReplace(std::string_view Number, TCaCompQtyStat* Stat)
{
    // The owner has to be the list itself: a child statistic is owned by its parent statistic, so
    // the cast gives nullptr and the binding fails.
    auto* list = Stat ? dynamic_cast<TCaCompQtyStatList*>(Stat->GetOwner()) : nullptr;
    if (!BindStatList(list))
        return false;
    FMode = 1;
    FTargetStat = Stat;
    FTypedCode = Number;
    ListBills(true);
    if (FRows.empty()) {
        CreateBillForStatistic();
        return false;
    }
    return true;
}

bool TPrjListing::PrepareForBrowse(TCaCompQtyStat* Stat, TCaCompQtyStatList* StatList, int Mode)
{
    if (!BindStatList(StatList))
        return false;
    FMode = Mode;
    FTypedCode.clear();
    ListBills(false);
    // Browsing drops the first row that ListBills chose; only mode 1 starts with a bill, the one
    // the statistic is linked to, if its item is a bill.
    FChosenBill = nullptr;
    if (Mode == 1 && Stat) {
        FTargetStat = Stat;
        FChosenBill = dynamic_cast<TCaListing*>(Stat->GetItem());
    }
    return !FRows.empty();
}

void TPrjListing::SelectRow(int Row)
{
    FChosenBill = Row >= 0 && Row < static_cast<int>(FRows.size()) ? FRows[Row] : nullptr;
    FRelatedRow = FChosenBill && FChosenBill->GetFarSummaryRowCount() > 0 ? 0 : -1;
}

std::vector<TCaCompSummary*> TPrjListing::RelatedRows() const
{
    std::vector<TCaCompSummary*> rows;
    for (int i = 0; FChosenBill && i < FChosenBill->GetFarSummaryRowCount(); ++i)
        rows.push_back(FChosenBill->GetFarSummaryRow(i));
    return rows;
}

TCaCompQtyStat* TPrjListing::StatOfRelatedRow(TCaListing* Bill, int Row)
{
    // The rows list member summaries, several per using statistic: the row
    // belongs to the statistic whose secondary summary holds it.
    int before = 0;
    // The count runs on over the statistics. With summaries of 2 and 3 members, row 3 is not below
    // 2 but is below 5, so it belongs to the second statistic; row 5 belongs to none. Statistics
    // without a secondary summary add nothing, which has to match how the bill numbers its rows.
    for (int i = 0; Bill && Row >= 0 && i < Bill->GetStatCount(); ++i) {
        TCaCompQtyStat* stat = Bill->GetStatObject(i);
        TCaFartherCompSummary* summary = stat ? stat->GetFarSummary() : nullptr;
        if (!summary)
            continue;
        before += summary->CountCompSummaries();
        if (Row < before)
            return stat;
    }
    return nullptr;
}

std::string TPrjListing::BillSumCode() const
{
    std::string name;
    FFarSummary->GetSumConds().GetQtyCondName(true, name);
    return name;
}

TCaListing* TPrjListing::NewBill()
{
    TCaQDDEItemList& items = *FProject->GetQDDEItemList();
    auto* bill = NewObject<TCaListing>();
    bill->SetOwner(&items);
    std::error_code error;
    // The error_code overload keeps a file system failure from throwing; such a failure counts as
    // no database, and the bill then gets only its code and the source dsNone.
    if (const auto file = BillDatabaseFile(FProject->GetQDLibName());
        file && std::filesystem::is_regular_file(*file, error)) {
        bill->LoadFromListingDB(file->string(), FTypedCode, FProject->GetQDLibName());
    } else {
        bill->SetCode(FTypedCode);
        bill->SetDataSrc(dsNone);
    }
    items.Add(bill);
    return bill;
}

void TPrjListing::AddNewBillForCode()
{
    // A bill found for the code is assigned with its own conditions and remark; only a newly made
    // one takes them from the secondary summary.
    TCaListing* bill = FProject->GetQDDEItemList()->FindProjectUniqueListing(FTypedCode);
    if (!bill) {
        bill = NewBill();
        bill->AssignInputParamConds(&FFarSummary->GetFarInputParamConds());
        bill->SetRemark(FFarSummary->GetSummaryFeatureText());
    }
    if (TCaCompQtyStat* stat = FStatList->AddListing(bill))
        stat->InitStat(BillSumCode());
}

void TPrjListing::CreateBillForStatistic()
{
    TCaListing* bill = NewBill();
    FTargetStat->Clear();
    FTargetStat->LinkItem(bill);
}

bool TPrjListing::UsePrjListing()
{
    if (!FChosenBill) {
        Warn("请先选中一条清单。");
        return false;
    }
    const std::string national = NationalPart(FChosenBill->GetDispCode());
    // The suffix is ignored: with "010101001001" in the list, "010101001002" is refused too.
    // CreateListing compares whole codes instead.
    for (int i = 0; i < FStatList->GetCount(); ++i)
        if (SameText(NationalPart(FStatList->EntryAt(i)->GetDispCode()), national)) {
            Warn("已经存在相同编号清单[" + national + " " + FChosenBill->GetName() + "],不能引用!");
            return false;
        }
    // The question appears only when the feature conditions differ. Nothing has been changed up to
    // here, so a "no" leaves the statistic list as it was.
    if (!FFarSummary->GetSumCharacterConds().Equals(&FChosenBill->GetInputParamConds()) &&
        !Notifier().ShowMessage(TMessageKind::Confirmation,
                                "当前选中的清单的项目特征项与当前汇总构件不一致。 是否继续？", "确认"))
        return false;
    if (FMode == 1)
        RebindStatistic(FChosenBill);
    else
        AddStatisticForBill(FChosenBill);
    return true;
}

void TPrjListing::RebindStatistic(TCaListing* Bill)
{
    // The target itself is excluded as a source, because Clear would empty it before it could be
    // copied. It is then linked to the bill like a statistic without a source.
    if (TCaCompQtyStat* source = StatOfRelatedRow(Bill, FRelatedRow); source && source != FTargetStat) {
        // Copying takes the source's item path only: the old item must let go
        // of this statistic first, or it would still count its quantity.
        FTargetStat->Clear();
        FTargetStat->LinkItem(nullptr);
        FTargetStat->Assign(source);
        FProject->GetQDDEItemList()->BindQtyStats(FTargetStat);
        return;
    }
    FTargetStat->Clear();
    FTargetStat->LinkItem(Bill);
    // The old children went with Clear, so one child is made for each quota of the bill.
    for (int i = 0; i < Bill->GetCount(); ++i) {
        TCaCompQtyStat* child = NewStatIn(FTargetStat);
        FTargetStat->Add(child);
        child->LinkItem(Bill->GetQuota(i));
    }
}

void TPrjListing::AddStatisticForBill(TCaListing* Bill)
{
    TCaCompQtyStat* stat = nullptr;
    if (TCaCompQtyStat* source = StatOfRelatedRow(Bill, FRelatedRow)) {
        stat = NewStatIn(FStatList);
        stat->Assign(source);
        FStatList->Add(stat);
        // The copy carries the item's path, not the link, so it has to be bound to the project's
        // items before it is initialised.
        FProject->GetQDDEItemList()->BindQtyStats(stat);
    } else {
        stat = FStatList->AddListing(Bill);
    }
    if (!stat)
        return;
    const std::string sumCode = BillSumCode();
    stat->InitStat(sumCode);
    // The direct children get the same quantity name as the statistic, since InitStat is called on
    // each separately.
    for (int i = 0; i < stat->GetCount(); ++i)
        stat->EntryAt(i)->InitStat(sumCode);
    // Without quotas the linked children are taken out again, whichever of the two ways created
    // them.
    if (!FWithQuotas)
        stat->DeleteLinkedChildren();
}

bool TPrjListing::CreateListing()
{
    if (!FChosenBill)
        return false;
    for (int i = 0; i < FStatList->GetCount(); ++i)
        if (SameText(FStatList->EntryAt(i)->GetCode(), FChosenBill->GetCode())) {
            ShowInformation("该清单编码的清单已经存在，不能添加");
            return false;
        }
    // AddNewBillForCode works from the typed code, so the chosen bill's code has to be put there
    // first; in browse mode it is empty.
    FTypedCode = FChosenBill->GetCode();
    AddNewBillForCode();
    return true;
}

} // namespace kvld
