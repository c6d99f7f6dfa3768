#include "BusiModel/Statistics/kvldStatisticsState.h"

#include "BusiModel/Statistics/unCaAnalyzeOperateTypeFactory.h"
#include "Platform/Core/kvldContextCore.h"

namespace kvld {

TStatisticsState::TStatisticsState() = default;
TStatisticsState::~TStatisticsState() = default;

TStatisticsState& StatisticsState() { return ContextCore().Part<TStatisticsState>(); }

} // namespace kvld
