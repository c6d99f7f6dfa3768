#pragma once
// The operator of an item without operator type (key: the empty text): the
// input passes unchanged.
#include "BusiModel/Statistics/unCaBaseAnalyzeOperateType.h"

class TCaAnalyzeNullOperateType : public TCaBaseAnalyzeOperateType {
    KVLD_CLASS(TCaAnalyzeNullOperateType, TCaBaseAnalyzeOperateType)

public:
    static constexpr std::string_view kKey = "";

    TCaAnalyzeNullOperateType() = default;
    void Analyze(std::string_view Input, TCaFartherSummaryParamItem& Item, std::string& Result) override;
};

namespace kvld {
void RegisterAnalyzeNullOperateType();
void UnregisterAnalyzeNullOperateType();
} // namespace kvld
