#pragma once
// The threshold operator (key "≤"): the item's ResultExpr when the input
// number is at most the item's Value, its OppsiteResultExpr when above.
// When the input or the Value is no decimal number nothing can be compared:
// the result is then empty, so that the component is filed apart instead of
// under a band it may not belong to.
#include "BusiModel/Statistics/unCaBaseAnalyzeOperateType.h"

class TCaAnalyzeLessThanOperateType : public TCaBaseAnalyzeOperateType {
    KVLD_CLASS(TCaAnalyzeLessThanOperateType, TCaBaseAnalyzeOperateType)

public:
    static constexpr std::string_view kKey = "≤";

    TCaAnalyzeLessThanOperateType() = default;
    void Analyze(std::string_view Input, TCaFartherSummaryParamItem& Item, std::string& Result) override;
};

namespace kvld {
void RegisterAnalyzeLessThanOperateType();
void UnregisterAnalyzeLessThanOperateType();
} // namespace kvld
