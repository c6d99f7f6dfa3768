/*
 * Compares an input number with the parameter item's Value and returns one of the item's two
 * expressions, and ties the class to its key in the shared factory.
 */
#include "BusiModel/Statistics/unCaAnalyzeLessThanOperateType.h"

#include "BusiModel/Statistics/unCaAnalyzeOperateTypeFactory.h"
#include "BusiModel/Statistics/unCaFartherSummaryParamItem.h"
#include "Platform/Core/kvldNumText.h"

KVLD_DEFINE_CLASS(TCaAnalyzeLessThanOperateType, TCaBaseAnalyzeOperateType,
                  &kvld::NewOnHeap<TCaAnalyzeLessThanOperateType>, {})

void TCaAnalyzeLessThanOperateType::Analyze(std::string_view Input, TCaFartherSummaryParamItem& Item,
                                            std::string& Result)
{
    // Marked before parsing, so the item carries this key even when the result comes out empty.
    Item.SetOperateType(kKey);
    double x = 0;
    double v = 0;
    if (!kvld::TryStrToFloat(Input, x) || !kvld::TryStrToFloat(Item.GetValue(), v)) {
        Result.clear();
        return;
    }
    // Equality falls on the ResultExpr side: with Value 100, input 100 gives ResultExpr and 100.5
    // gives OppsiteResultExpr.
    Result = x > v ? Item.GetOppsiteResultExpr() : Item.GetResultExpr();
}

void kvld::RegisterAnalyzeLessThanOperateType()
{
    GetAnalyzeOperateTypeFactory().RegisterClass(TCaAnalyzeLessThanOperateType::StaticClassInfo(),
                                                 TCaAnalyzeLessThanOperateType::kKey);
}

void kvld::UnregisterAnalyzeLessThanOperateType()
{
    GetAnalyzeOperateTypeFactory().UnregisterClass(TCaAnalyzeLessThanOperateType::kKey);
}
