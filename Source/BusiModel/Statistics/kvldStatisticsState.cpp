#include "BusiModel/Statistics/kvldStatisticsState.h"

#include "BusiModel/Statistics/unCaAnalyzeOperateTypeFactory.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "BusiModel/Statistics/unCaComponentFartherSummaryParamList.h"
#include "BusiModel/Statistics/unCaSysCompSummary.h"
#include "BusiModel/Foundation/unCaStbRecord.h"
#include "BusiModel/Statistics/unCaFartherSummaryRuleList.h"
#include "Library/BaseItem/unListIntf.h"
#include "Platform/Core/kvldContextCore.h"

#include <string>
#include <vector>

namespace kvld {

TStatisticsState::TStatisticsState()
    : FFarSummaryRuleList(std::make_unique<TCaFartherSummaryRuleList>()),
      FFarSummaryParamList(MakeObject<TCaComponentFartherSummaryParamList>())
{
}

TStatisticsState::~TStatisticsState() = default;

TStatisticsState& StatisticsState() { return ContextCore().Part<TStatisticsState>(); }

TCaFartherSummaryRuleList& FarSummaryRuleList() { return *StatisticsState().FFarSummaryRuleList; }

TCaComponentFartherSummaryParamList& FarSummaryParamList() { return *StatisticsState().FFarSummaryParamList; }

void LoadProgramOptionsFile(const std::filesystem::path& File)
{
    auto options = std::make_unique<TCaStbFile>();
    StatisticsState().FOptionsFile = options->LoadFromFile(File) == 0 ? std::move(options) : nullptr;
}

TCaSysCompSummary* FindSysSummary(std::string_view Name)
{
    const auto& find = StatisticsState().FFindSysSummary;
    return find ? find(Name) : nullptr;
}

IList* SysSummariesOf(bool CustomStore)
{
    const auto& summaries = StatisticsState().FSysSummaries;
    return summaries ? summaries(CustomStore) : nullptr;
}

TCaSysCompSummary* FindSysSummaryFor(TCaCompSummary& Summary, bool CustomStore)
{
    return FindSysSummaryIn(SysSummariesOf(CustomStore), Summary);
}

TCaSysCompSummary* FindSysSummaryIn(IList* List, TCaCompSummary& Summary)
{
    if (!List)
        return nullptr;
    auto at = [List](int Index) { return dynamic_cast<TCaSysCompSummary*>(List->GetItem(Index)); };
    std::vector<std::string> guids;
    Summary.CollectTemplateGUIDs(&guids);
    for (int i = 0; i < List->GetCount(); ++i)
        if (TCaSysCompSummary* sys = at(i); sys && sys->SharesSysCompGUID(&guids))
            return sys;
    for (int i = 0; i < List->GetCount(); ++i)
        if (TCaSysCompSummary* sys = at(i); sys && sys->MatchesCompSummary(&Summary))
            return sys;
    return nullptr;
}

bool SysDefOptionIsYes(std::string_view Key)
{
    const TCaStbFile* options = StatisticsState().FOptionsFile.get();
    TCaStbRecordSet* set = options ? options->FindRecordSet("SYSDEF") : nullptr;
    TVariant value;
    return set && set->GetProp(Key, value) == 0 && value.AsString() == "是";
}

bool AutoFillQDOption() { return SysDefOptionIsYes("AutoFillQD"); }

} // namespace kvld
