/*
 * Finds the bill and quota libraries on disk and reads from them, and from the component stores,
 * what can be offered for a bill. A folder counts as a library only if it passes IsLibraryFolder,
 * which both the listing and the code lookup use. The library name also selects the table names,
 * and ReadGuideQuotas builds its query from these. CollectGuideItems works apart from the
 * databases, on the summaries held in the two stores.
 */
#include "Forms/Summaries/kvldQDDELibraries.h"

#include "BusiModel/ComponentSets/kvldComponentStores.h"
#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysCompSummaryList.h"
#include "BusiModel/Foundation/unCaGuidItem.h"
#include "BusiModel/Statistics/kvldStatItemDB.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "BusiModel/Statistics/unCaFartherCompSummary.h"
#include "BusiModel/Statistics/unCaSysCompSummary.h"
#include "Forms/Project/kvldNewProject.h"
#include "Library/Database/kvldFbConnection.h"
#include "Library/Database/unBaseDBFactory.h"
#include "Library/Files/kvldFileFunc.h"
#include "Platform/Core/kvldAppFolders.h"

#include <algorithm>
#include <array>

namespace fs = std::filesystem;

namespace kvld {

namespace {

constexpr std::string_view kIniName = "Default.INI";

bool IsPlainFolderName(std::string_view Name)
{
    // The dot names and separators are refused because Root / Name would then lead somewhere other
    // than a direct sub-folder of Root.
    return !Name.empty() && Name != "." && Name != ".." && Name.find_first_of("/\\") == std::string_view::npos;
}

bool OneOf(std::string_view Name, std::initializer_list<std::string_view> Names)
{
    return std::find(Names.begin(), Names.end(), Name) != Names.end();
}

} // namespace

fs::path BillLibraryRoot() { return LibraryRootFolder() / "清单定额库" / "清单库"; }
fs::path QuotaLibraryRoot() { return LibraryRootFolder() / "清单定额库" / "定额库"; }

std::vector<std::string> ListLibraryFolders(const fs::path& Root)
{
    std::vector<std::string> names;
    ListSubDirectoryNames(Root, names);
    std::erase_if(names, [&](const std::string& Name) { return !IsLibraryFolder(Root, Name); });
    return names;
}

std::vector<std::string> FilterBillLibraries(std::vector<std::string> Names, std::string_view Year)
{
    // The year becomes a text looked for anywhere in the name: "2013" gives "13", so a name ending
    // in "2013" stays and one ending in "2008" goes. An unknown year gives an empty part, which
    // skips the filter.
    const std::string_view part = Year == "2008" ? "08" : Year == "2013" ? "13" : "";
    if (!part.empty())
        std::erase_if(Names, [&](const std::string& Name) { return Name.find(part) == std::string::npos; });
    return Names;
}

bool IsLibraryFolder(const fs::path& Root, std::string_view Name)
{
    std::error_code error;
    // The name is checked before any path is built from it. With the error_code overload, a
    // missing or unreadable path answers false instead of throwing.
    return IsPlainFolderName(Name) && fs::is_regular_file(Root / fs::path(std::string(Name)) / kIniName, error);
}

std::string GetQuotaLibraryCode(std::string_view LibName)
{
    if (!IsLibraryFolder(QuotaLibraryRoot(), LibName))
        return {};
    return ReadDefaultIniCode(QuotaLibraryRoot() / fs::path(std::string(LibName)) / kIniName);
}

bool UsesQuatoTable(std::string_view QuotaLibName) { return OneOf(QuotaLibName, {"闽土建2005", "闽装饰2005"}); }

std::string_view QuotaTableOf(std::string_view QuotaLibName) { return UsesQuatoTable(QuotaLibName) ? "Quato" : "Quota"; }

std::string_view GuideLinkTable(std::string_view Year, std::string_view QuotaLibName)
{
    // Only "2013" is singled out; every other year, an empty one included, falls through to the
    // second pair. For example, "2008" with "闽土建2005" gives "Listquato08", and "2013" with another
    // library gives "List13Quota".
    if (Year == "2013")
        return UsesQuatoTable(QuotaLibName) ? "Listquato13" : "List13Quota";
    return UsesQuatoTable(QuotaLibName) ? "Listquato08" : "ListQuota";
}

bool OffersGuideQuotas(std::string_view QuotaLibName)
{
    // This set is wider than that of UsesQuatoTable: "闽土建与装饰2017" offers guide quotas but keeps
    // them in "Quota".
    return OneOf(QuotaLibName, {"闽土建2005", "闽装饰2005", "闽土建与装饰2017"});
}

std::string FirstWorkContentCode(const fs::path& BillDatabase, std::string_view BillNo)
{
    std::error_code error;
    if (BillNo.empty() || !fs::is_regular_file(BillDatabase, error))
        return {};
    // The inner join leaves out "ListWork" rows whose code has no "WorkContent" row, so the answer
    // is the first code by "SNO" that has one.
    std::unique_ptr<TDataSet> rows = QueryByCode(BillDatabase.string(),
                                                 R"(select a."SNO", a."Code", b."Name" from "ListWork" a)"
                                                 R"( join "WorkContent" b on a."Code" = b."Code")"
                                                 R"( where a."No" = ? order by a."SNO")",
                                                 BillNo);
    if (!rows || rows->RecordCount() == 0)
        return {};
    rows->First();
    return FieldText(*rows, "Code");
}

std::vector<TGuideQuota> ReadGuideQuotas(const fs::path& QuotaDatabase, std::string_view QuotaLibName,
                                         std::string_view Year, std::string_view BillNo, std::string_view Spec)
{
    std::vector<TGuideQuota> quotas;
    // The cast gives null both for no database and for one of another kind. Either way the result
    // is an empty list, whereas a failing query throws.
    auto* db = dynamic_cast<TUniDACDB*>(TUniDACFactory::GetInstance().GetDB(QuotaDatabase.string()));
    if (!db)
        return quotas;
    // Both names come from the fixed lists above; the bill number is bound.
    const std::string sql = "select a.\"Qno\", a.\"Unit\", a.\"QName\", a.\"SQno\", a.\"Spell\" from " +
                            QuotedIdentifier(QuotaTableOf(QuotaLibName)) + " a left join " +
                            QuotedIdentifier(GuideLinkTable(Year, QuotaLibName)) +
                            " b on a.\"Qno\" = b.\"Qno\" where b.\"LNo\" = ?";
    // The test on b."LNo" drops quotas without a link despite the left join, so only linked ones
    // come back. A quota linked twice to the bill number comes back twice.
    TDataSet rows(db->GetConnection().Select(sql, {TVariant(std::string(BillNo))}));
    // The values follow the field order of TGuideQuota, number, name, unit, specialty, and not the
    // column order of the select. The specialty comes from the caller, not from the row.
    for (rows.First(); !rows.Eof(); rows.Next())
        quotas.push_back({FieldText(rows, "Qno"), FieldText(rows, "QName"), FieldText(rows, "Unit"), std::string(Spec),
                          FieldText(rows, "SQno"), FieldText(rows, "Spell")});
    return quotas;
}

void CollectGuideItems(TCaCompSummary* Summary, TCaFartherCompSummary* FarSummary, std::vector<TCaGuidItem*>& List)
{
    List.clear();
    std::vector<TCaCompSummary*> summaries;
    // A given Summary takes precedence; FarSummary is looked at only without one. With neither,
    // the list stays empty.
    if (Summary)
        summaries.push_back(Summary);
    else if (FarSummary)
        for (int i = 0; i < FarSummary->CountCompSummaries(); ++i)
            if (TCaCompSummary* member = FarSummary->GetCompSummary(i))
                summaries.push_back(member);
    // The order is summary first, store second. If members A and B both carry a code, an item from
    // A's custom match is therefore listed before B's system match is examined, and B's is passed
    // over.
    for (TCaCompSummary* summary : summaries)
        for (TCaComponentStore* store : {&SystemComponentStore(), &CustomComponentStore()}) {
            TCaSysCompSummary* found = store->GetSummaryList().FindForCompSummary(summary);
            TCaGuidItemList* items = found ? &found->GetGuidItemList() : nullptr;
            for (int i = 0; items && i < items->GetCount(); ++i) {
                TCaGuidItem* item = items->GetGuidItem(i);
                if (item && std::none_of(List.begin(), List.end(), [&](const TCaGuidItem* Listed) {
                        return Listed->GetListCode() == item->GetListCode();
                    }))
                    List.push_back(item);
            }
        }
}

} // namespace kvld
