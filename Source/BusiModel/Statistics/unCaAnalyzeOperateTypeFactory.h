#pragma once
// The registry of summary condition operators: an item's operator type (the
// key, compared exactly) names the operator class that analyzes its input; a
// key registered twice resolves to the later registration until that one is
// removed.
#include "BusiModel/Rules/kvldCalcClassTable.h"
#include "BusiModel/Statistics/unCaBaseAnalyzeOperateType.h"

#include <memory>
#include <string_view>

class TCaAnalyzeOperateTypeFactory : public TObject {
    KVLD_CLASS(TCaAnalyzeOperateTypeFactory, TObject)

public:
    TCaAnalyzeOperateTypeFactory();
    ~TCaAnalyzeOperateTypeFactory() override;
    TCaAnalyzeOperateTypeFactory(const TCaAnalyzeOperateTypeFactory&) = delete;
    TCaAnalyzeOperateTypeFactory& operator=(const TCaAnalyzeOperateTypeFactory&) = delete;

    // OperateClass must derive from TCaBaseAnalyzeOperateType and have a factory.
    void RegisterClass(const kvld::TClassInfo& OperateClass, std::string_view Key);
    void UnregisterClass(std::string_view Key);
    // A new operator of the class registered under the key; nullptr when none is.
    std::unique_ptr<TCaBaseAnalyzeOperateType> CreateOperateType(std::string_view Key) const;

private:
    kvld::TCalcClassTable<TCaBaseAnalyzeOperateType> FClasses;
};

// The single factory of the application context, made on first use and freed
// with the context.
TCaAnalyzeOperateTypeFactory& GetAnalyzeOperateTypeFactory();

namespace kvld {

// The operators the system registers at start-up: the empty type and "≤".
void RegisterAnalyzeOperateTypes();

} // namespace kvld
