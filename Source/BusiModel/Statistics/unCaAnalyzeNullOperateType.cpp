/*
 * Hands the input text through as the result for items without an operator, and registers the
 * class that does so under its own key.
 */
#include "BusiModel/Statistics/unCaAnalyzeNullOperateType.h"

#include "BusiModel/Statistics/unCaAnalyzeOperateTypeFactory.h"
#include "BusiModel/Statistics/unCaFartherSummaryParamItem.h"

KVLD_DEFINE_CLASS(TCaAnalyzeNullOperateType, TCaBaseAnalyzeOperateType,
                  &kvld::NewOnHeap<TCaAnalyzeNullOperateType>, {})

void TCaAnalyzeNullOperateType::Analyze(std::string_view Input, TCaFartherSummaryParamItem& Item,
                                        std::string& Result)
{
    // Besides giving a result, the call changes the item, setting its operator type to this key.
    Item.SetOperateType(kKey);
    Result = Input;
}

void kvld::RegisterAnalyzeNullOperateType()
{
    GetAnalyzeOperateTypeFactory().RegisterClass(TCaAnalyzeNullOperateType::StaticClassInfo(),
                                                 TCaAnalyzeNullOperateType::kKey);
}

void kvld::UnregisterAnalyzeNullOperateType()
{
    GetAnalyzeOperateTypeFactory().UnregisterClass(TCaAnalyzeNullOperateType::kKey);
}
