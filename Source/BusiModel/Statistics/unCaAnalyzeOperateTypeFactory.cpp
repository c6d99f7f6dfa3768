/*
 * Maps operator keys to operator classes and creates an operator for a key on request. The class
 * table does the lookup, while the factory itself lives in the shared statistics state. Keys
 * resolve only after their operators have been registered, which RegisterAnalyzeOperateTypes does
 * for the two built-in ones.
 */
#include "BusiModel/Statistics/unCaAnalyzeOperateTypeFactory.h"

#include "BusiModel/Statistics/kvldStatisticsState.h"
#include "BusiModel/Statistics/unCaAnalyzeLessThanOperateType.h"
#include "BusiModel/Statistics/unCaAnalyzeNullOperateType.h"

KVLD_DEFINE_CLASS(TCaAnalyzeOperateTypeFactory, TObject, nullptr, {})

TCaAnalyzeOperateTypeFactory::TCaAnalyzeOperateTypeFactory()
    : FClasses("汇总条件运算类必须是TCaBaseAnalyzeOperateType的派生类！")
{
}

TCaAnalyzeOperateTypeFactory::~TCaAnalyzeOperateTypeFactory() = default;

void TCaAnalyzeOperateTypeFactory::RegisterClass(const kvld::TClassInfo& OperateClass, std::string_view Key)
{
    FClasses.Register(OperateClass, Key);
}

void TCaAnalyzeOperateTypeFactory::UnregisterClass(std::string_view Key) { FClasses.Unregister(Key); }

std::unique_ptr<TCaBaseAnalyzeOperateType> TCaAnalyzeOperateTypeFactory::CreateOperateType(std::string_view Key) const
{
    return FClasses.Create({Key});
}

TCaAnalyzeOperateTypeFactory& GetAnalyzeOperateTypeFactory()
{
    kvld::TStatisticsState& state = kvld::StatisticsState();
    // Made by whichever call comes first, which may be a registration; the state owns it and
    // callers get only a reference.
    if (!state.FAnalyzeOperateTypeFactory)
        state.FAnalyzeOperateTypeFactory = std::make_unique<TCaAnalyzeOperateTypeFactory>();
    return *state.FAnalyzeOperateTypeFactory;
}

void kvld::RegisterAnalyzeOperateTypes()
{
    RegisterAnalyzeNullOperateType();
    RegisterAnalyzeLessThanOperateType();
}
