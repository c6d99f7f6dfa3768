/*
 * Supplies the fallback operator, which clears the result whatever the input and item hold.
 */
#include "BusiModel/Statistics/unCaBaseAnalyzeOperateType.h"

KVLD_DEFINE_CLASS(TCaBaseAnalyzeOperateType, TObject, &kvld::NewOnHeap<TCaBaseAnalyzeOperateType>, {})

void TCaBaseAnalyzeOperateType::Analyze(std::string_view, TCaFartherSummaryParamItem&, std::string& Result)
{
    Result.clear();
}
