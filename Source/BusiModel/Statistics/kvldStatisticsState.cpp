#include "BusiModel/Statistics/kvldStatisticsState.h"

#include "BusiModel/Statistics/unCaAnalyzeOperateTypeFactory.h"
#include "BusiModel/Statistics/unCaComponentFartherSummaryParamList.h"
#include "BusiModel/Foundation/unCaStbRecord.h"
#include "BusiModel/Statistics/unCaFartherSummaryRuleList.h"
#include "Platform/Core/kvldContextCore.h"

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

bool AutoFillQDOption()
{
    const TCaStbFile* options = StatisticsState().FOptionsFile.get();
    TCaStbRecordSet* set = options ? options->FindRecordSet("SYSDEF") : nullptr;
    TVariant value;
    return set && set->GetProp("AutoFillQD", value) == 0 && value.AsString() == "是";
}

} // namespace kvld
