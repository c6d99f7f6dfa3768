#pragma once
// The statistics' part of the application context: the registry of summary
// condition operators and the secondary summaries' rule and parameter lists of
// the loaded bill standard.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class TCaAnalyzeOperateTypeFactory;
class TCaStbFile;
class IList;
class TCaBaseComponent;
class TCaCompSummary;
class TCaSysCompSummary;
class TCaComponentFartherSummaryParamList;
class TCaFartherSummaryRuleList;
class TCaUnitExchanger;
class TCaIndicatorList;
class TCaIndicatorParamList;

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
    // The unit conversions of "系统数据\SysData.stb", filled at start-up.
    std::unique_ptr<TCaUnitExchanger> FUnitExchanger;
    // The system component store's system summary of a name (exactly);
    // nullptr when none. Set at start-up by the layer that owns the store.
    std::function<TCaSysCompSummary*(std::string_view Name)> FFindSysSummary;
    // The system summaries of the custom (CustomStore) or the system component
    // store; nullptr when that store is unknown. Set with FFindSysSummary.
    std::function<IList*(bool CustomStore)> FSysSummaries;
    // The default quantity indicators (with the default building area) and the
    // indicator parameters, read at start-up from "系统数据"; empty without files.
    std::unique_ptr<TCaIndicatorList> FDefaultIndicatorList;
    std::unique_ptr<TCaIndicatorParamList> FDefaultIndicatorParamList;
};

// The part of the current context (added by StartModel).
TStatisticsState& StatisticsState();
// The rule list and the parameter list the secondary summaries group by.
TCaFartherSummaryRuleList& FarSummaryRuleList();
TCaComponentFartherSummaryParamList& FarSummaryParamList();
// The program's unit conversions.
TCaUnitExchanger& GetUnitExchanger();
// The program's default indicator list and its shared indicator parameters.
TCaIndicatorList& DefaultIndicatorList();
TCaIndicatorParamList& DefaultIndicatorParamList();
// The value of the option Name in the options table's record set "SYSDEF";
// false, with Value untouched, when there is no table, record set or option.
bool ProgramOptionValue(std::string_view Name, std::string& Value);
// As ProgramOptionValue; an option the table lacks (a user's copy older than
// the option) is read from the shipped options file.
bool ProgramOptionOrShippedValue(std::string_view Name, std::string& Value);
// The option's value is "是", the only value that counts as true.
bool ProgramOptionIsYes(std::string_view Name);
// The options table's record set "SYSDEF" has the field "AutoFillQD" with the
// value "是".
bool AutoFillQDOption();
// The system summary of that name; nullptr when none or no store is known.
TCaSysCompSummary* FindSysSummary(std::string_view Name);
// The system summaries of a store; nullptr when it is not known.
IList* SysSummariesOf(bool CustomStore);
// The system summary of a project summary in a store: the first that lists a
// template GUID of the summary's related components, else the first whose
// conditions equal the summary's; nullptr when none. Joining is the component
// that has just joined the summary, when the search follows a join: while a
// filing pass stands (kvld::TDeferredFilingScope), a summary that found no
// library summary by its components' GUIDs remembers those GUIDs, and the
// next join reads only the joining component's.
TCaSysCompSummary* FindSysSummaryFor(TCaCompSummary& Summary, bool CustomStore, TCaBaseComponent* Joining = nullptr);
// The same search in a list of system summaries; nullptr for no list.
TCaSysCompSummary* FindSysSummaryIn(IList* List, TCaCompSummary& Summary, TCaBaseComponent* Joining = nullptr);
// Summary's components may have changed other than by a join (or it is going
// away): its remembered GUIDs are dropped.
void ForgetUnmatchedGUIDs(const TCaCompSummary& Summary) noexcept;
// Reads the options table from File; a missing or unreadable file leaves none.
void LoadProgramOptionsFile(const std::filesystem::path& File);
// The options table a run reads: the user's copy ("系统数据\RUMBOX2009.stb" of
// the per-user program folder) once there is one, else the shipped file.
std::filesystem::path ProgramOptionsFilePath();
// The user's copy for the options dialog to edit and save, made from the
// shipped file when there is none yet, so that saving never writes the
// shipped file; the shipped path when no copy can be made.
std::filesystem::path EditableProgramOptionsFilePath();

} // namespace kvld
