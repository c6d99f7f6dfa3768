#pragma once
// The statistics' part of the application context: the registry of summary
// condition operators.
#include <memory>

class TCaAnalyzeOperateTypeFactory;

namespace kvld {

struct TStatisticsState {
    TStatisticsState();
    ~TStatisticsState();

    // Made on first use.
    std::unique_ptr<TCaAnalyzeOperateTypeFactory> FAnalyzeOperateTypeFactory;
};

// The part of the current context (added by StartModel).
TStatisticsState& StatisticsState();

} // namespace kvld
