#pragma once
// Where the assignment window's offered items come from: the bill and quota
// library folders with their "Default.INI", the guide items that the
// component libraries attach to a summary, and the quotas a quota library
// suggests for a guide bill. Every value read from input or a library reaches
// the databases as a bound parameter; table names come from fixed lists.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class TCaCompSummary;
class TCaFartherCompSummary;
class TCaGuidItem;

namespace kvld {

// The specialty of every bill item the window adds.
inline constexpr std::string_view kBillSpec = "清单";

// "清单定额库\清单库\" and "清单定额库\定额库\" below the library root.
std::filesystem::path BillLibraryRoot();
std::filesystem::path QuotaLibraryRoot();
// The sub-folders of Root that hold "Default.INI", by name in name order.
std::vector<std::string> ListLibraryFolders(const std::filesystem::path& Root);
// The bill library names a project of that standard year may use: "2008" keeps
// names containing "08", "2013" those containing "13", other years all.
std::vector<std::string> FilterBillLibraries(std::vector<std::string> Names, std::string_view Year);
// The folder of that library holds "Default.INI"; false for a name that is no
// plain folder name.
bool IsLibraryFolder(const std::filesystem::path& Root, std::string_view Name);
// Key "CODE" of section "Default" of the quota library's "Default.INI" (GBK);
// empty when there is none.
std::string GetQuotaLibraryCode(std::string_view LibName);

// The two quota libraries that keep their quotas in "Quato" rather than "Quota".
bool UsesQuatoTable(std::string_view QuotaLibName);
std::string_view QuotaTableOf(std::string_view QuotaLibName);
// The link table between bills and quotas for the bill standard year.
std::string_view GuideLinkTable(std::string_view Year, std::string_view QuotaLibName);
// Only these quota libraries offer guide quotas (through the bills' work contents).
bool OffersGuideQuotas(std::string_view QuotaLibName);

struct TGuideQuota {
    std::string FQNo;
    std::string FQName;
    std::string FUnit;
    std::string FSpec;
    std::string FSQno;
    std::string FSpell;
};

// The code of the first work content (by serial number) that table "ListWork"
// lists for the bill number in the bill database; empty when none.
std::string FirstWorkContentCode(const std::filesystem::path& BillDatabase, std::string_view BillNo);
// The quotas linked to the bill number, each carrying Spec as its specialty.
// Throws the database layer's error when the query fails.
std::vector<TGuideQuota> ReadGuideQuotas(const std::filesystem::path& QuotaDatabase, std::string_view QuotaLibName,
                                         std::string_view Year, std::string_view BillNo, std::string_view Spec);

// The guide items of the summary (else of each member of the secondary
// summary, in order) from the system summary that matches it in the system
// store, then from the one in the custom store; an item whose ListCode is
// already listed is passed over, so the system store's wins. The list does not
// own its items.
void CollectGuideItems(TCaCompSummary* Summary, TCaFartherCompSummary* FarSummary, std::vector<TCaGuidItem*>& List);

} // namespace kvld
