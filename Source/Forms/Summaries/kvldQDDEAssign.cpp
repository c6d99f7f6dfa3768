/*
 * Keeps the chosen bill and quota libraries, their database paths and the two search frames in
 * step, and carries out the edits on the bill and quota statistics. Choosing a library stores its
 * database path, and an empty path is what disables a search or makes a new item keep just its
 * number. An edit finds or creates the project's item, hangs a statistic on it, links the two and
 * gives it a sum code. Edits then pass through a refresh that notifies, recalculates and calls the
 * window back, so the window reads its new rows only after the figures are done.
 */
#include "Forms/Summaries/kvldQDDEAssign.h"

#include "BusiModel/Foundation/unCaGuidItem.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Statistics/kvldStatItemDB.h"
#include "BusiModel/Statistics/unCaCompQtyStat.h"
#include "BusiModel/Statistics/unCaCompQtyStatList.h"
#include "BusiModel/Statistics/unCaCompSumCond.h"
#include "BusiModel/Statistics/unCaCompSumCondList.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "BusiModel/Statistics/unCaFarSummaryConds.h"
#include "BusiModel/Statistics/unCaFartherCompSummary.h"
#include "BusiModel/Statistics/unCaListing.h"
#include "BusiModel/Statistics/unCaQDDEItemList.h"
#include "BusiModel/Statistics/unCaQuota.h"
#include "Forms/Summaries/kvldFarCompSelQDDE.h"
#include "Forms/Summaries/kvldPrjListing.h"
#include "Library/Rules/unOption.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace kvld {

namespace {

// The kind sent with every change message in this file, upward or downward.
constexpr int kStatChangeKind = 3;

bool FileExists(const fs::path& File)
{
    // The overload with an error code makes an unreadable path count as missing instead of
    // throwing.
    std::error_code error;
    return !File.empty() && fs::is_regular_file(File, error);
}

// The quota libraries whose search runs over "Quato" by work code.
bool OneOfQuatoSearchLibraries(std::string_view Name)
{
    // Compared exactly; a name that differs in any character takes the "Quota" table instead.
    for (std::string_view library : {"津装饰2008", "津土建2008", "闽土建2005", "闽装饰2005"})
        if (Name == library)
            return true;
    return false;
}

void Warn(std::string_view Text) { Notifier().ShowMessage(TMessageKind::Warning, Text, "警告"); }

TCaCompQtyStat* NewStat(TObject* Owner)
{
    // The statistic only knows its owner here; the caller still has to add it to the list, link
    // its item and initialise its sum code, in that order.
    auto* stat = NewObject<TCaCompQtyStat>();
    stat->SetOwner(Owner);
    return stat;
}

// The folder name of the project's bill library: the project keeps the
// library's CODE, the lists and IsLibraryFolder go by folder names.
std::string BillFolderName(std::string_view LibraryName)
{
    // A name for which no folder is found comes back unchanged.
    const std::optional<fs::path> folder = BillLibraryFolder(LibraryName);
    return folder ? folder->filename().string() : std::string(LibraryName);
}

} // namespace

TCaProject* TQDDEAssign::Project() const { return FWindow.GetCurProject(); }

// ---- libraries ------------------------------------------------------------------

void TQDDEAssign::Activate()
{
    // The order matters: this name is the fallback for the library code below and picks the table
    // of the quota search, and both searches stay disabled unless OpenLibraries has stored a
    // database path first.
    FCurLibName = FWindow.GetQuotaLibName();
    FillLibraryLists();
    OpenLibraries();
    // The project's library counts only when it is in the list; otherwise the code is read for the
    // window's library.
    FQuotaLibCode = GetQuotaLibraryCode(FSelectedQuota.empty() ? FCurLibName : FSelectedQuota);
    SetupBillSearch();
    SetupQuotaSearch();
}

void TQDDEAssign::FillLibraryLists()
{
    TCaProject* project = Project();
    FBillLibraries = ListLibraryFolders(BillLibraryRoot());
    // The standard year comes from the project, so without one the list stays unfiltered.
    if (project)
        FBillLibraries = FilterBillLibraries(std::move(FBillLibraries), project->GetQDYear());
    FQuotaLibraries = ListLibraryFolders(QuotaLibraryRoot());
    // Gives the name back when it is listed and an empty string otherwise; the Locate methods take
    // that empty string as no library selected.
    const auto selected = [](const std::vector<std::string>& Names, std::string Name) {
        return std::find(Names.begin(), Names.end(), Name) != Names.end() ? Name : std::string();
    };
    FSelectedBill = project ? selected(FBillLibraries, BillFolderName(project->GetQDLibName())) : std::string();
    FSelectedQuota = project ? selected(FQuotaLibraries, project->GetDELibName()) : std::string();
}

void TQDDEAssign::OpenLibraries()
{
    // Both paths are dropped before the project test, so losing the project also drops its
    // databases.
    FBillDatabase.clear();
    FQuotaDatabase.clear();
    TCaProject* project = Project();
    if (!project)
        return;
    // The file is tested here first because OpenBillLibrary shows a message when it is missing;
    // binding a project whose library is absent thus stays quiet.
    if (const auto file = BillDatabaseFile(project->GetQDLibName()); file && FileExists(*file))
        OpenBillLibrary(BillFolderName(project->GetQDLibName()));
    if (const auto file = QuotaDatabaseFile(project->GetDELibName()); file && FileExists(*file))
        OpenQuotaLibrary(project->GetDELibName());
}

bool TQDDEAssign::OpenBillLibrary(std::string_view Name)
{
    // Cleared before the checks, so a failed opening never leaves the previous library's path
    // behind.
    FBillDatabase.clear();
    if (!IsLibraryFolder(BillLibraryRoot(), Name)) {
        ShowInformation("不是有效的清单库");
        return false;
    }
    const auto file = BillDatabaseFile(Name);
    if (!file || !FileExists(*file)) {
        ShowInformation("打开清单库出错");
        return false;
    }
    FBillDatabase = *file;
    return true;
}

bool TQDDEAssign::OpenQuotaLibrary(std::string_view Name)
{
    // As with the bills, a failure leaves the path empty, and the quota search then stays
    // disabled.
    FQuotaDatabase.clear();
    const auto file = QuotaDatabaseFile(Name);
    if (!file || !FileExists(*file)) {
        ShowInformation("打开定额库出错");
        return false;
    }
    FQuotaDatabase = *file;
    return true;
}

void TQDDEAssign::ChooseBillLibrary(std::string_view Name)
{
    TCaProject* project = Project();
    if (!project)
        return;
    // The trimmed name goes to the project, the selection and the opening alike, so all three hold
    // the same text.
    FCurLibName = TrimText(Name);
    project->SetQDLibName(FCurLibName);
    FSelectedBill = FCurLibName;
    // The result is not needed: after a failure the path is empty and SetupBillSearch leaves the
    // frame reset and disabled.
    OpenBillLibrary(FCurLibName);
    SetupBillSearch();
}

void TQDDEAssign::ChooseQuotaLibrary(std::string_view Name)
{
    TCaProject* project = Project();
    if (!project)
        return;
    // Set before SetupQuotaSearch, which chooses between the "Quato" and "Quota" tables by this
    // name.
    FCurLibName = TrimText(Name);
    project->Options().DELibName = FCurLibName;
    FSelectedQuota = FCurLibName;
    FQuotaLibCode = GetQuotaLibraryCode(FCurLibName);
    OpenQuotaLibrary(FCurLibName);
    SetupQuotaSearch();
}

// ---- searches ---------------------------------------------------------------------

std::optional<std::string> TQDDEAssign::ProjectQuotaLibrary() const
{
    // No value means no project, which differs from a project whose library name is empty.
    if (const TCaProject* project = Project())
        return project->GetDELibName();
    return std::nullopt;
}

void TQDDEAssign::SetupBillSearch()
{
    // The callback asks the project each time it is called, so a later choice of library is seen
    // without setting it again. It holds this object's address, so the object must stay where it
    // is.
    FBillSearch.ProjectQuotaLibrary = [this] { return ProjectQuotaLibrary(); };
    FBillSearch.Reset();
    // Disabled before the early return, so a missing project or database leaves an empty, inactive
    // frame.
    FBillSearch.SetEnabled(false);
    if (!Project() || FBillDatabase.empty())
        return;
    try {
        FBillSearch.SetConnection(FBillDatabase);
        FBillSearch.LoadCatalog("ListType", "Code", 2, "Name");
        // The starting query shows the types beginning with 01 until another type node is
        // selected.
        FBillSearch.SetSearchTable("Listing", "LTCode",
                                    R"(select * from "Listing" where "LTCode" like '01%' order by "No")", "Name", "Spell",
                                    "No");
        for (const auto& [field, caption] : {std::pair{"All", "所有字段"}, std::pair{"No", "编号"},
                                             std::pair{"Name", "名称"}, std::pair{"Unit", "单位"}})
            FBillSearch.AddSearchField(field, caption, 1);
        FBillSearch.SetFieldIndex(0);
        // Enabled last, so a step that throws never gets this far.
        FBillSearch.SetEnabled(true);
    } catch (const std::exception&) {
        FBillSearch.Reset();
        ShowInformation("打开清单库失败！");
    }
}

void TQDDEAssign::SetupQuotaSearch()
{
    FQuotaSearch.ProjectQuotaLibrary = [this] { return ProjectQuotaLibrary(); };
    FQuotaSearch.Reset();
    FQuotaSearch.SetEnabled(false);
    if (!Project() || FQuotaDatabase.empty())
        return;
    try {
        FQuotaSearch.SetConnection(FQuotaDatabase);
        FQuotaSearch.LoadCatalog("Section", "SectionCode", 2, "SectionName");
        // The two tables differ in their type column, "WorkCode" or "SectionCode", and only
        // "Quato" is given a sort column, "SQno".
        if (OneOfQuatoSearchLibraries(FCurLibName))
            FQuotaSearch.SetSearchTable(
                "Quato", "WorkCode",
                R"(select * from "Quato" where "WorkCode" like '01%' or "WorkCode" like'18%' order by "SQno")", "QName",
                "Spell", "SQno");
        else
            FQuotaSearch.SetSearchTable(
                "Quota", "SectionCode",
                R"(select * from "Quota" where "SectionCode" like '01%' or "WorkCode" like'18%')", "QName", "Spell", "");
        for (const auto& [field, caption] : {std::pair{"All", "所有字段"}, std::pair{"QNo", "编号"},
                                             std::pair{"QName", "名称"}, std::pair{"Unit", "单位"}})
            FQuotaSearch.AddSearchField(field, caption, 1);
        FQuotaSearch.SetFieldIndex(0);
        FQuotaSearch.SetEnabled(true);
    } catch (const std::exception& error) {
        // Drops whatever the failed steps had already put into the frame, such as a catalog
        // without a search table.
        FQuotaSearch.Reset();
        ShowInformation(std::string("打开定额库失败！原因：") + error.what());
    }
}

int TQDDEAssign::LocateBillInSearch(std::string_view BillNo)
{
    if (FSelectedBill.empty()) {
        FBillSearch.CloseResults();
        return -1;
    }
    // An empty number leaves the frame's type and results as they are.
    if (BillNo.empty())
        return 0;
    // The type node comes first because the record is looked for in the results of that type; a
    // number such as 010401001 selects type 01.
    FBillSearch.SelectTypeNode(BillNo.substr(0, 2));
    return FBillSearch.FindResult("No", BillNo);
}

int TQDDEAssign::LocateQuotaInSearch(std::string_view QuotaNo)
{
    if (FSelectedQuota.empty()) {
        FQuotaSearch.CloseResults();
        return -1;
    }
    if (QuotaNo.empty())
        return 0;
    // Characters 4 and 5 name the section: ABC12-3 gives 12 and ABC1 gives 1. The length test is
    // needed because substr throws when it starts past the end, as it would for a number of two
    // characters.
    FQuotaSearch.SelectTypeNode(QuotaNo.size() > 3 ? QuotaNo.substr(3, 2) : std::string_view());
    return FQuotaSearch.FindResult("QNo", QuotaNo);
}

// ---- guide items ----------------------------------------------------------------

void TQDDEAssign::FillGuideItems()
{
    // The quotas of the first guide item are loaded along with the list; an empty list passes an
    // empty number, which just clears the quotas.
    CollectGuideItems(FWindow.GetCurSummary(), FWindow.GetCurFarSummary(), FGuideItems);
    LoadGuideQuotasFor(FGuideItems.empty() ? std::string() : FGuideItems.front()->GetListCode());
}

void TQDDEAssign::LoadGuideQuotasFor(std::string_view BillNo)
{
    // Cleared before the tests, so each early return and a failing query leave an empty list
    // rather than the quotas of the previous bill.
    FGuideQuotas.clear();
    TCaProject* project = Project();
    const bool bound = FWindow.GetCurSummary() || FWindow.GetCurFarSummary();
    if (BillNo.empty() || !bound || !project || !OffersGuideQuotas(project->GetDELibName()))
        return;
    // A bill with no work content in the bill database gets no suggestions, and the quota database
    // is not queried for it.
    if (FQuotaDatabase.empty() || FirstWorkContentCode(FBillDatabase, BillNo).empty())
        return;
    try {
        FGuideQuotas = ReadGuideQuotas(FQuotaDatabase, project->GetDELibName(), project->GetQDYear(), BillNo,
                                       FQuotaLibCode);
    } catch (const std::exception& error) {
        Warn(std::string("刷新该清单对应的指引定额数据，出现错误：") + error.what());
    }
}

// ---- edits ------------------------------------------------------------------------

TCaCompQtyStat* TQDDEAssign::CurrentBillStat(TCaCompQtyStat* RowStat)
{
    // Climbs from a quota row to its bill row and returns a top-level row unchanged. When an owner
    // is no statistic the cast gives null, which ends the loop and becomes the result.
    while (RowStat && !RowStat->IsTopStat())
        RowStat = dynamic_cast<TCaCompQtyStat*>(RowStat->GetOwner());
    return RowStat;
}

TCaListing* TQDDEAssign::NewBillItem(std::string_view Number, TCaFartherCompSummary& FarSummary)
{
    // The project is used without a test here, so the caller must have made sure there is one, as
    // AddBillToSummary does.
    TCaQDDEItemList& items = *Project()->GetQDDEItemList();
    auto* bill = NewObject<TCaListing>();
    bill->SetOwner(&items);
    if (const auto file = BillDatabaseFile(Project()->GetQDLibName()); file && FileExists(*file)) {
        // Reads its texts, work contents and characteristics, or keeps the
        // number as a supplementary bill not read from the library.
        bill->LoadFromListingDB(file->string(), Number, Project()->GetQDLibName());
    } else {
        // Without a bill database the number alone is kept, with its source marked as none.
        bill->SetCode(Number);
        bill->SetDataSrc(dsNone);
    }
    items.Add(bill);
    // Records the summary's characteristic conditions on the bill, the same ones
    // FindItemForConditions is given when a later edit looks for an item to reuse.
    bill->AssignInputParamConds(&FarSummary.GetSumCharacterConds());
    bill->SetRemark(FarSummary.GetSummaryFeatureText());
    bill->SetSpec(kBillSpec);
    const TOptionList* options = GetGlobalOptionList();
    // The option lists bill codes whose quantity is entered by hand. A new bill with such a code
    // becomes manual with the expression 1; one that is already manual keeps its own expression.
    const TOption* manual = options ? options->FindOption("默认手填量清单") : nullptr;
    if (manual && manual->IndexOfCode(bill->GetCode()) >= 0 && bill->GetCaStatType() != cstManual) {
        bill->SetCaStatType(cstManual);
        bill->SetCalcExpr("1");
    }
    return bill;
}

TCaCompQtyStat* TQDDEAssign::AddBillToSummary(std::string_view Number, TCaFartherCompSummary* FarSummary)
{
    if (Number.empty() || !FarSummary || !Project())
        return nullptr;
    TCaCompQtyStatList& stats = FarSummary->GetQtyStatList();
    // One summary holds a bill code once, although the same item may serve statistics of other
    // summaries.
    if (stats.IndexOfItemCode(Number) >= 0) {
        ShowInformation("该编码的清单已存在，请重新选择！");
        return nullptr;
    }
    // Stays in force until the method returns, so the refresh at the end runs inside it too.
    TCaNonUndoableScope nonUndoable;
    TCaQDDEItemList& items = *Project()->GetQDDEItemList();
    // Looks first for an item matching number and conditions, then for a project-unique bill of
    // that number, and creates one only when both fail.
    TCaStatItem* item = items.FindItemForConditions(Number, &FarSummary->GetFarInputParamConds(),
                                                    &FarSummary->GetSumCharacterConds());
    if (!item)
        item = items.FindProjectUniqueListing(Number);
    if (!item)
        item = NewBillItem(Number, *FarSummary);
    TCaCompQtyStat* stat = NewStat(&stats);
    // Added and linked before InitStat, so the statistic already has its place and its item when
    // the sum code is set.
    stats.Add(stat);
    stat->LinkItem(item);
    stat->InitStat(SumCodeForBill(Number));
    RefreshAfterChange();
    return stat;
}

TCaCompQtyStat* TQDDEAssign::AddQuotaToBill(std::string_view Number, std::string_view LibCode, TCaCompQtyStat* BillStat)
{
    if (Number.empty() || !Project())
        return nullptr;
    // Null both without a statistic and when its item is not a bill; a quota cannot be hung on
    // either.
    auto* bill = BillStat ? dynamic_cast<TCaListing*>(BillStat->GetItem()) : nullptr;
    if (!bill) {
        ShowInformation("请先在当前构件统计项中添加清单");
        return nullptr;
    }
    // Looks only at the quotas under this statistic. The bill item may own a quota of that number
    // that is not used here, which the search below then reuses.
    for (int i = 0; i < BillStat->GetCount(); ++i)
        if (TCaStatItem* item = BillStat->EntryAt(i)->GetItem(); item && item->GetCode() == Number) {
            ShowInformation("已经存在相同编号定额,无法添加!");
            return nullptr;
        }
    TCaNonUndoableScope nonUndoable;
    TCaQuota* quota = nullptr;
    // The second loop condition stops at the first match, so the bill item does not get a second
    // quota of the same code.
    for (int i = 0; i < bill->GetCount() && !quota; ++i)
        if (bill->GetQuota(i)->GetCode() == Number)
            quota = bill->GetQuota(i);
    if (!quota) {
        quota = NewObject<TCaQuota>();
        quota->SetOwner(bill);
        // LoadQuota returns the address of the quota it was given, so the filled object goes
        // straight into the bill item.
        bill->Add(LoadQuota(*quota, Number, LibCode));
        quota->SetSpec(FQuotaLibCode);
    }
    TCaCompQtyStat* stat = NewStat(BillStat);
    BillStat->Add(stat);
    stat->LinkItem(quota);
    stat->InitStat(SumCodeForQuota(BillStat));
    RefreshAfterChange();
    return stat;
}

TCaQuota* TQDDEAssign::LoadQuota(TCaQuota& Quota, std::string_view Number, std::string_view LibName) const
{
    // The table is chosen by the project's quota library, while the rows come from the database
    // opened last.
    if (FileExists(FQuotaDatabase)) {
        Quota.LoadFromQuotaTable(FQuotaDatabase.string(), QuotaTableOf(Project()->GetDELibName()), LibName, Number);
    } else {
        Quota.SetCode(Number);
        Quota.SetDataSrc(dsNone);
    }
    return &Quota;
}

int TQDDEAssign::ApplyTypedCode(const TTypedCodeRow& Row, std::string_view Number, std::string_view LibName)
{
    // Rows are edited in the secondary summary, so a code typed without one is refused before
    // anything changes.
    TCaFartherCompSummary* far = FWindow.GetCurFarSummary();
    if (!Project() || !far || Number.empty())
        return -1;
    // A project priced by quotas refuses codes typed on bill rows, both the placeholder and an
    // existing bill.
    const bool byQuotas = Project()->GetCostPattern() == "定额";
    TCaNonUndoableScope nonUndoable;
    // Stays 0 unless TypedQuota refuses; 0 also runs the refresh at the end, while the early
    // returns of -1 skip it.
    int result = 0;
    if (Row.FKind == TTypedCodeRow::NewBill) {
        if (byQuotas)
            return -1;
        TCaCompQtyStatList& stats = far->GetQtyStatList();
        bool listed = false;
        // Compared ignoring case, so a code differing only in case counts as listed.
        for (int i = 0; i < stats.GetCount() && !listed; ++i)
            listed = SameText(stats.EntryAt(i)->GetCode(), Number);
        if (listed) {
            ShowInformation("该清单编码的清单已经存在，不能添加");
        } else {
            // The bill is not added here directly; the prepared listing goes to the window
            // callback, and without a callback nothing is shown.
            TPrjListing listing;
            if (listing.PrepareForCode(Number, &stats) && ShowPrjListing)
                ShowPrjListing(listing);
        }
    } else if (Row.FKind == TTypedCodeRow::NewQuota) {
        // On this placeholder FStat is the bill statistic the new quota goes under, not a row of
        // its own.
        result = TypedQuota(Row.FStat, Number, LibName);
    } else if (TCaCompQtyStat* stat = Row.FStat; !stat) {
        return -1;
    } else if (dynamic_cast<TCaListing*>(stat->GetItem()) || (!stat->GetItem() && stat->IsTopStat())) {
        if (byQuotas)
            return -1;
        // Reached for a statistic with a bill item, and for a top-level one that has no item yet.
        result = TypedBill(stat, Number);
    } else if (auto* quota = dynamic_cast<TCaQuota*>(stat->GetItem())) {
        if (!stat->GetListingOfStat()) {
            Warn("请先添加本定额统计项所属的清单统计项。");
        } else {
            // Loads into a temporary quota and copies its basic data over, so the existing quota
            // object remains and the statistics linked to it need no new link.
            auto loaded = MakeObject<TCaQuota>();
            LoadQuota(*loaded, Number, LibName);
            quota->AssignBasic(loaded.get());
        }
    } else if (stat->GetCount() == 0 ||
               Notifier().ShowMessage(TMessageKind::Confirmation, "修改本统计项将清空其子项，是否继续？", "确认")) {
        // What is left are statistics with neither a bill nor a quota as their item. Their
        // children are cleared before the new quota is linked, which is why the user is asked
        // first when there are any; a statistic without children is changed without a question.
        if (TCaListing* bill = stat->GetListingOfStat()) {
            stat->Clear();
            auto* quota = NewObject<TCaQuota>();
            quota->SetOwner(bill);
            bill->Add(LoadQuota(*quota, Number, LibName));
            stat->LinkItem(quota);
        } else {
            Warn("请先添加本定额统计项所属的清单统计项。");
        }
    }
    if (result == 0)
        RefreshAfterChange();
    return result;
}

int TQDDEAssign::TypedBill(TCaCompQtyStat* Stat, std::string_view Number)
{
    // Replacing a bill goes through the same window callback as a new one, but is prepared with
    // the statistic to replace instead of the list.
    TPrjListing listing;
    if (listing.PrepareForReplace(Number, Stat) && ShowPrjListing)
        ShowPrjListing(listing);
    return 0;
}

int TQDDEAssign::TypedQuota(TCaCompQtyStat* Owner, std::string_view Number, std::string_view LibName)
{
    // A quota item needs an owning bill item, so a placeholder whose statistic leads to no bill
    // ends with a warning.
    TCaListing* bill = Owner ? Owner->GetListingOfStat() : nullptr;
    if (!bill) {
        Warn("请先添加本定额统计项所属的清单统计项。");
        return 0;
    }
    // Unlike AddQuotaToBill, which compares exactly, typed codes ignore case: a1-1 is refused when
    // A1-1 is there.
    for (int i = 0; i < Owner->GetCount(); ++i)
        if (TCaStatItem* item = Owner->EntryAt(i)->GetItem(); item && SameText(item->GetCode(), Number)) {
            ShowInformation("已经存在相同编号定额,无法添加!");
            return -1;
        }
    // A quota the bill item already owns is shared by the new statistic instead of being read
    // again.
    TCaQuota* quota = bill->FindQuotaByCode(Number);
    if (!quota) {
        quota = NewObject<TCaQuota>();
        quota->SetOwner(bill);
        bill->Add(LoadQuota(*quota, Number, LibName));
    }
    TCaCompQtyStat* stat = NewStat(Owner);
    Owner->Add(stat);
    stat->LinkItem(quota);
    std::string sumCode;
    // Only projects priced by bills take the name from the summary's conditions; for others
    // InitStat gets an empty sum code. The secondary summary is not tested here because
    // ApplyTypedCode has already done so.
    if (Project()->GetCostPattern() == "清单")
        FWindow.GetCurFarSummary()->GetSumConds().GetQtyCondName(false, sumCode);
    stat->InitStat(sumCode);
    return 0;
}

std::string TQDDEAssign::SumCodeForBill(std::string_view Number) const
{
    // The guide items are collected afresh rather than taken from FGuideItems, so the answer fits
    // the current summary even if the list was not refilled. A guide item with this bill number
    // decides before any condition is looked at.
    std::vector<TCaGuidItem*> guides;
    CollectGuideItems(FWindow.GetCurSummary(), FWindow.GetCurFarSummary(), guides);
    for (TCaGuidItem* guide : guides)
        if (SameText(guide->GetListCode(), Number))
            return guide->GetSumCode();
    TCaCompSumCondList* conds = nullptr;
    if (FWindow.GetCurSummary())
        conds = &FWindow.GetCurSummary()->GetCompSumCondList();
    else if (FWindow.GetCurFarSummary())
        conds = &FWindow.GetCurFarSummary()->GetSumConds();
    // The name from GetQtyCondName is used only when the conditions have none called "工程量". With
    // that condition present, without conditions or with an empty name, "工程量" itself is the
    // result.
    if (conds && !conds->FindCondByName("工程量")) {
        std::string name;
        conds->GetQtyCondName(true, name);
        if (!name.empty())
            return name;
    }
    return "工程量";
}

std::string TQDDEAssign::SumCodeForQuota(TCaCompQtyStat* BillStat) const
{
    std::string code = "工程量";
    if (!BillStat)
        return code;
    // The bill's own sum code is the last resort, used when neither a guide item nor the "定额实体"
    // condition decides.
    code = BillStat->GetSumCode();
    std::vector<TCaGuidItem*> guides;
    CollectGuideItems(FWindow.GetCurSummary(), FWindow.GetCurFarSummary(), guides);
    for (TCaGuidItem* guide : guides)
        if (SameText(guide->GetListCode(), BillStat->GetCode())) {
            // The first child of the matching guide bill gives the code; without a child guide
            // item the bill's code serves.
            auto* first = guide->GetCount() > 0 ? dynamic_cast<TCaGuidItem*>(guide->GetItem(0)) : nullptr;
            return first ? first->GetSumCode() : guide->GetSumCode();
        }
    TCaCompSumCondList* conds = nullptr;
    if (FWindow.GetCurSummary())
        conds = &FWindow.GetCurSummary()->GetCompSumCondList();
    else if (FWindow.GetCurFarSummary())
        conds = &FWindow.GetCurFarSummary()->GetSumConds();
    // Tried after the guide items, so a guide's code wins even when this condition exists.
    if (conds && conds->FindCondByName("定额实体"))
        return "定额实体";
    return code;
}

bool TQDDEAssign::DeleteStatistic(TCaCompQtyStat* Stat)
{
    // The owner is the summary's list for a bill and the bill statistic for a quota, and both are
    // reached as IList. Without one the user is not even asked.
    auto* owner = Stat ? dynamic_cast<IList*>(Stat->GetOwner()) : nullptr;
    if (!owner || !Notifier().ShowMessage(TMessageKind::Confirmation, "确定删除当前统计项吗？", "确认"))
        return false;
    TCaNonUndoableScope nonUndoable;
    // The statistic leaves its item, which leaves the project's items (a bill
    // with its quotas) once no statistic uses it.
    owner->Remove(Stat);
    RefreshAfterChange();
    return true;
}

void TQDDEAssign::AfterCellEdit(TCaCompQtyStat* Stat, std::string_view FieldName, std::string_view Text)
{
    TCaFartherCompSummary* far = FWindow.GetCurFarSummary();
    if (!far)
        return;
    TCaNonUndoableScope nonUndoable;
    // Only the formula field writes to the statistic here. It is compared with the expression
    // including its coefficient, so leaving the cell unchanged does not turn that expression into
    // a script.
    if (Stat && FieldName == "QtyExpr" && !SameText(Text, Stat->GetQtyExprWithCoef()))
        Stat->SetCalcScript(Text);
    // Sent upward to the owners here; RefreshAfterChange then sends its own message downward to
    // the children.
    SendChangeNotify(&far->GetQtyStatList(), cdUpward, kStatChangeKind);
    RefreshAfterChange();
}

void TQDDEAssign::AfterButtonEdit()
{
    // Does less than RefreshAfterChange: the list is notified and recalculated, but the project is
    // neither calculated, marked dirty nor reported to its observers.
    if (TCaFartherCompSummary* far = FWindow.GetCurFarSummary()) {
        TCaNonUndoableScope nonUndoable;
        SendChangeNotify(&far->GetQtyStatList(), cdDownward, kStatChangeKind);
        far->GetQtyStatList().SetIsCalculated(false);
        far->GetQtyStatList().Calculate();
    }
    if (OnChanged)
        OnChanged();
}

std::vector<std::string> TQDDEAssign::SumCodeChoices(bool BillRow) const
{
    const std::string_view group = BillRow ? kGroupBillQty : kGroupQuotaQty;
    // A vector searched before each insertion keeps the names in the order first met; two members
    // that both have "工程量" give one entry.
    std::vector<std::string> names;
    const auto gather = [&](TCaCompSummary* Summary) {
        TCaCompSumCondList& conds = Summary->GetCompSumCondList();
        for (int i = 0; i < conds.GetCount(); ++i)
            if (TCaCompSumCond* cond = conds.GetCond(i); cond && cond->GetGroup() == group &&
                                                         std::find(names.begin(), names.end(), cond->GetName()) == names.end())
                names.push_back(cond->GetName());
    };
    // The summary picked in the tree wins; the members of a secondary summary are gathered only
    // when none is picked.
    if (TCaCompSummary* summary = FWindow.GetCurSummary())
        gather(summary);
    else if (TCaFartherCompSummary* far = FWindow.GetCurFarSummary())
        for (int i = 0; i < far->CountCompSummaries(); ++i)
            if (TCaCompSummary* member = far->GetCompSummary(i))
                gather(member);
    return names;
}

void TQDDEAssign::RefreshAfterChange()
{
    TCaFartherCompSummary* far = FWindow.GetCurFarSummary();
    // The message goes to the picked summary's statistics if there is one, else to those of the
    // secondary summary; with neither, the rest still runs.
    TCaCompQtyStatList* stats = FWindow.GetCurSummary() ? FWindow.GetCurSummary()->GetCompQtyStatList()
                                : far                  ? &far->GetQtyStatList()
                                                       : nullptr;
    if (stats)
        SendChangeNotify(stats, cdDownward, kStatChangeKind);
    if (far) {
        // The calculated mark is dropped before Calculate, so the list counts as out of date when
        // the calculation starts.
        far->GetQtyStatList().SetIsCalculated(false);
        far->GetQtyStatList().Calculate();
    }
    if (TCaProject* project = Project()) {
        // Calculated before the observers are told, so those that read figures in their handler
        // find the new ones.
        project->DoCalculate();
        project->SetDirty(true);
        project->NotifyObservers(&FWindow);
    }
    // Last of all, because the window rebuilds its rows from the results of the steps above.
    if (OnChanged)
        OnChanged();
}

} // namespace kvld
