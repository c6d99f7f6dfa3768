#pragma once
// The statistics' part of the application context: the registry of summary
// condition operators and the secondary summaries' rule and parameter lists of
// the loaded bill standard.
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

class TCaAnalyzeOperateTypeFactory;
class TCaStbFile;
class IList;
class TCaCompSummary;
class TCaSysCompSummary;
class TCaComponentFartherSummaryParamList;
class TCaFartherSummaryRuleList;

namespace kvld {

struct TStatisticsState {
    TStatisticsState();
    ~TStatisticsState();

    // Made on first use.
    std::unique_ptr<TCaAnalyzeOperateTypeFactory> FAnalyzeOperateTypeFactory;
    // Made with the part, empty until a standard's files are loaded.
    std::unique_ptr<TCaFartherSummaryRuleList> FFarSummaryRuleList;
    std::unique_ptr<TCaComponentFartherSummaryParamList> FFarSummaryParamList;
    // The program options table ("RUMBOX2009.stb"), read at start-up; none
    // while there is no such file.
    std::unique_ptr<TCaStbFile> FOptionsFile;
    // The system component store's system summary of a name (exactly);
    // nullptr when none. Set at start-up by the layer that owns the store.
    std::function<TCaSysCompSummary*(std::string_view Name)> FFindSysSummary;
    // The system summaries of the custom (CustomStore) or the system component
    // store; nullptr when that store is unknown. Set with FFindSysSummary.
    std::function<IList*(bool CustomStore)> FSysSummaries;
};

// The part of the current context (added by StartModel).
TStatisticsState& StatisticsState();
// The rule list and the parameter list the secondary summaries group by.
TCaFartherSummaryRuleList& FarSummaryRuleList();
TCaComponentFartherSummaryParamList& FarSummaryParamList();
// The options table's record set "SYSDEF" has the field Key with the value
// "是"; false when the table, the set or the field is missing.
bool SysDefOptionIsYes(std::string_view Key);
// SysDefOptionIsYes("AutoFillQD").
bool AutoFillQDOption();
// The system summary of that name; nullptr when none or no store is known.
TCaSysCompSummary* FindSysSummary(std::string_view Name);
// The system summaries of a store; nullptr when it is not known.
IList* SysSummariesOf(bool CustomStore);
// The system summary of a project summary in a store: the first that lists a
// template GUID of the summary's related components, else the first whose
// conditions equal the summary's; nullptr when none.
TCaSysCompSummary* FindSysSummaryFor(TCaCompSummary& Summary, bool CustomStore);
// The same search in a list of system summaries; nullptr for no list.
TCaSysCompSummary* FindSysSummaryIn(IList* List, TCaCompSummary& Summary);
// Reads the options table from File; a missing or unreadable file leaves none.
void LoadProgramOptionsFile(const std::filesystem::path& File);

} // namespace kvld
