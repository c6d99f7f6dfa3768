#pragma once
// The base of the summary condition operators: an operator turns a
// component's input text into the value of a summary condition, as its
// parameter item says. Operators keep no state; the factory makes one by key
// through the class record, the caller runs it and frees it.
#include "Platform/Core/TObject.h"

#include <string>
#include <string_view>

class TCaFartherSummaryParamItem;

class TCaBaseAnalyzeOperateType : public TObject {
    KVLD_CLASS(TCaBaseAnalyzeOperateType, TObject)

public:
    TCaBaseAnalyzeOperateType() = default;
    TCaBaseAnalyzeOperateType(const TCaBaseAnalyzeOperateType&) = delete;
    TCaBaseAnalyzeOperateType& operator=(const TCaBaseAnalyzeOperateType&) = delete;

    // The base gives an empty result.
    virtual void Analyze(std::string_view Input, TCaFartherSummaryParamItem& Item, std::string& Result);
};
