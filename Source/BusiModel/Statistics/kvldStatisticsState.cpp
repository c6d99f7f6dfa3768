/*
 * Gives access to the statistics' shared lists, the program options and the search for a library
 * summary that fits a project summary. The lists, the options table and the two store callbacks
 * live in the context's part, which the accessors reach through StatisticsState. Options come from
 * one loaded table, with the shipped file as a fallback for some reads. The search compares
 * template GUIDs first and conditions second, and during a filing pass it keeps per-thread notes
 * of GUIDs known to match nothing, so that repeated joins stay cheap.
 */
#include "BusiModel/Statistics/kvldStatisticsState.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Statistics/unCaAnalyzeOperateTypeFactory.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "BusiModel/Statistics/unCaComponentFartherSummaryParamList.h"
#include "BusiModel/Statistics/unCaSysCompSummary.h"
#include "BusiModel/Foundation/kvldDeferredFiling.h"
#include "BusiModel/Foundation/unCaStbRecord.h"
#include "BusiModel/Foundation/unCaUnitExchange.h"
#include "BusiModel/Statistics/unCaFartherSummaryRuleList.h"
#include "BusiModel/Statistics/unCaIndicatorList.h"
#include "BusiModel/Statistics/unCaIndicatorParamList.h"
#include "Library/BaseItem/unListIntf.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldContextCore.h"

#include <string>
#include <system_error>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace kvld {

// The operator factory, the options table and the two store callbacks start empty; the other lists
// exist from here on, so their accessors can dereference without a check.
TStatisticsState::TStatisticsState()
    : FFarSummaryRuleList(std::make_unique<TCaFartherSummaryRuleList>()),
      FFarSummaryParamList(MakeObject<TCaComponentFartherSummaryParamList>()),
      FUnitExchanger(MakeObject<TCaUnitExchanger>()),
      FDefaultIndicatorList(MakeObject<TCaIndicatorList>()),
      FDefaultIndicatorParamList(MakeObject<TCaIndicatorParamList>())
{
}

TStatisticsState::~TStatisticsState() = default;

TStatisticsState& StatisticsState() { return ContextCore().Part<TStatisticsState>(); }

TCaFartherSummaryRuleList& FarSummaryRuleList() { return *StatisticsState().FFarSummaryRuleList; }

TCaComponentFartherSummaryParamList& FarSummaryParamList() { return *StatisticsState().FFarSummaryParamList; }

TCaUnitExchanger& GetUnitExchanger() { return *StatisticsState().FUnitExchanger; }

TCaIndicatorList& DefaultIndicatorList() { return *StatisticsState().FDefaultIndicatorList; }

TCaIndicatorParamList& DefaultIndicatorParamList() { return *StatisticsState().FDefaultIndicatorParamList; }

void LoadProgramOptionsFile(const std::filesystem::path& File)
{
    auto options = std::make_unique<TCaStbFile>();
    // The file is read into a new table that replaces the old one only on result 0; any other
    // result also drops the table loaded before.
    StatisticsState().FOptionsFile = options->LoadFromFile(File) == 0 ? std::move(options) : nullptr;
}

namespace {

const std::filesystem::path kOptionsFile = std::filesystem::path("系统数据") / "RUMBOX2009.stb";

} // namespace

std::filesystem::path ProgramOptionsFilePath()
{
    const std::filesystem::path user = UserProgramFolder() / kOptionsFile;
    // With the error code, a failed check does not throw and counts as no user copy.
    std::error_code ec;
    return std::filesystem::exists(user, ec) ? user : ProgramDataFolder() / kOptionsFile;
}

std::filesystem::path EditableProgramOptionsFilePath()
{
    const std::filesystem::path shipped = ProgramDataFolder() / kOptionsFile;
    const std::filesystem::path user = UserProgramFolder() / kOptionsFile;
    std::error_code ec;
    // An existing user copy is returned before any copying, so the user's changes are never
    // overwritten.
    if (std::filesystem::exists(user, ec))
        return user;
    if (!std::filesystem::exists(shipped, ec))
        return shipped;
    std::filesystem::create_directories(user.parent_path(), ec);
    // copy_file answers false or sets ec when nothing was copied; the shipped path is then
    // returned.
    if (ec || !std::filesystem::copy_file(shipped, user, ec) || ec)
        return shipped;
    // The shipped file may be read-only; its copy is the user's to change.
    std::filesystem::permissions(user, std::filesystem::perms::owner_write, std::filesystem::perm_options::add, ec);
    return user;
}

TCaSysCompSummary* FindSysSummary(std::string_view Name)
{
    // An unset callback would throw when called, so it counts as no store.
    const auto& find = StatisticsState().FFindSysSummary;
    return find ? find(Name) : nullptr;
}

IList* SysSummariesOf(bool CustomStore)
{
    const auto& summaries = StatisticsState().FSysSummaries;
    return summaries ? summaries(CustomStore) : nullptr;
}

TCaSysCompSummary* FindSysSummaryFor(TCaCompSummary& Summary, bool CustomStore, TCaBaseComponent* Joining)
{
    return FindSysSummaryIn(SysSummariesOf(CustomStore), Summary, Joining);
}

namespace {

// The template GUIDs of a summary's components that no library summary lists,
// as the last search of the current filing pass found them. They hold while
// the library lists the same GUIDs (a pass edits no library and no template
// GUID) and the summary gained components only by joins, each searched.
struct TUnmatchedGUIDs {
    const IList* FLibrary = nullptr;
    int FLibraryCount = 0;
    // The sum of GUID counts over the whole library, used to notice that its GUID lists changed.
    std::size_t FListedCount = 0;
    int FComponents = 0;
    std::unordered_set<std::string> FGUIDs;
};

struct TUnmatchedTable {
    unsigned long long FPass = 0;
    std::unordered_map<const TCaCompSummary*, TUnmatchedGUIDs> FEntries;
};

// Written during reads, so outside the undo pages; a pass's entries go with
// the next pass.
thread_local TUnmatchedTable tUnmatched;

TUnmatchedGUIDs* UnmatchedGUIDsOf(const TCaCompSummary& Summary)
{
    const unsigned long long pass = TDeferredFilingScope::Pass();
    if (pass == 0)
        return nullptr;
    if (tUnmatched.FPass != pass) {
        tUnmatched.FEntries.clear();
        tUnmatched.FPass = pass;
    }
    // A new entry has a null FLibrary, which equals no real list, so the first search for a
    // summary reads all its components.
    return &tUnmatched.FEntries[&Summary];
}

} // namespace

// The table is keyed by address, so an entry left behind could be taken for that of a new summary
// at the same place.
void ForgetUnmatchedGUIDs(const TCaCompSummary& Summary) noexcept { tUnmatched.FEntries.erase(&Summary); }

TCaSysCompSummary* FindSysSummaryIn(IList* List, TCaCompSummary& Summary, TCaBaseComponent* Joining)
{
    if (!List)
        return nullptr;
    auto at = [List](int Index) { return dynamic_cast<TCaSysCompSummary*>(List->GetItem(Index)); };
    // The components' GUIDs are read only when some summary lists any: each
    // is found by its ID path, and a summary without GUIDs shares none.
    std::size_t listed = 0;
    for (int i = 0; i < List->GetCount(); ++i)
        if (const TCaSysCompSummary* sys = at(i))
            listed += static_cast<std::size_t>(sys->GetSysCompGUIDCount());
    if (listed > 0) {
        // List order decides, not GUID order: for GUIDs A and B, a first summary listing B wins
        // over a second listing A.
        auto sharing = [&](const std::vector<std::string>& GUIDs) -> TCaSysCompSummary* {
            for (int i = 0; i < List->GetCount(); ++i)
                if (TCaSysCompSummary* sys = at(i); sys && sys->SharesSysCompGUID(&GUIDs))
                    return sys;
            return nullptr;
        };
        TUnmatchedGUIDs* known = UnmatchedGUIDsOf(Summary);
        const int components = Summary.CountRelatedComps();
        // The notes hold for the same list, entry count and GUID total, and for at most one
        // component more. With 5 noted, 5 or 6 now takes the short way and 7 reads all; an equal
        // count fits a second search after the same join.
        const bool holds = known && Joining && known->FLibrary == List && known->FLibraryCount == List->GetCount() &&
                           known->FListedCount == listed &&
                           (components == known->FComponents || components == known->FComponents + 1);
        if (holds) {
            // The other components' GUIDs share none, so the first summary
            // sharing the joining one's is the first sharing any.
            std::string guid = Joining->GetTemplateGUID();
            known->FComponents = components;
            // A GUID already noted was searched for in this same library, so the scan is skipped.
            if (!known->FGUIDs.contains(guid)) {
                if (TCaSysCompSummary* sys = sharing({guid})) {
                    // The notes mean that no GUID matched, which is no longer true, so the next
                    // search starts over.
                    ForgetUnmatchedGUIDs(Summary);
                    return sys;
                }
                known->FGUIDs.insert(std::move(guid));
            }
        } else {
            std::vector<std::string> guids;
            Summary.CollectTemplateGUIDs(&guids);
            if (TCaSysCompSummary* sys = sharing(guids)) {
                if (known)
                    ForgetUnmatchedGUIDs(Summary);
                return sys;
            }
            if (known) {
                known->FLibrary = List;
                known->FLibraryCount = List->GetCount();
                known->FListedCount = listed;
                known->FComponents = components;
                known->FGUIDs = std::unordered_set<std::string>(guids.begin(), guids.end());
            }
        }
    }
    // Conditions are compared only when no GUID matched, or when the library lists none.
    for (int i = 0; i < List->GetCount(); ++i)
        if (TCaSysCompSummary* sys = at(i); sys && sys->MatchesCompSummary(&Summary))
            return sys;
    return nullptr;
}

namespace {

bool SysDefValue(const TCaStbFile* Options, std::string_view Name, std::string& Value)
{
    TCaStbRecordSet* set = Options ? Options->FindRecordSet("SYSDEF") : nullptr;
    TVariant value;
    if (!set || set->GetProp(Name, value) != 0)
        return false;
    Value = value.AsString();
    return true;
}

} // namespace

bool ProgramOptionValue(std::string_view Name, std::string& Value)
{
    return SysDefValue(StatisticsState().FOptionsFile.get(), Name, Value);
}

bool ProgramOptionOrShippedValue(std::string_view Name, std::string& Value)
{
    if (ProgramOptionValue(Name, Value))
        return true;
    TCaStbFile shipped;
    // The shipped file is loaded again at each miss and not kept, so the loaded options table
    // stays as it was.
    return shipped.LoadFromFile(ProgramDataFolder() / kOptionsFile) == 0 && SysDefValue(&shipped, Name, Value);
}

bool ProgramOptionIsYes(std::string_view Name)
{
    std::string value;
    // A missing option and any other text both mean no.
    return ProgramOptionValue(Name, value) && value == "是";
}

bool AutoFillQDOption() { return ProgramOptionIsYes("AutoFillQD"); }

} // namespace kvld
