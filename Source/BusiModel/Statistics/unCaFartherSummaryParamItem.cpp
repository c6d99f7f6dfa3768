#include "BusiModel/Statistics/unCaFartherSummaryParamItem.h"

#include "Platform/Core/kvldProps.h"

namespace {
const kvld::TPropInfo kFartherSummaryParamItemProps[] = {
    kvld::Prop<&TCaFartherSummaryParamItem::GetOperateType, &TCaFartherSummaryParamItem::SetOperateType>(
        "OperateType"),
    kvld::Prop<&TCaFartherSummaryParamItem::GetIsBranchCond, &TCaFartherSummaryParamItem::SetIsBranchCond>(
        "IsBranchCond"),
    kvld::Prop<&TCaFartherSummaryParamItem::GetValue, &TCaFartherSummaryParamItem::SetValue>("Value"),
    kvld::Prop<&TCaFartherSummaryParamItem::GetResultExpr, &TCaFartherSummaryParamItem::SetResultExpr>(
        "ResultExpr"),
    kvld::Prop<&TCaFartherSummaryParamItem::GetOppsiteResultExpr,
               &TCaFartherSummaryParamItem::SetOppsiteResultExpr>("OppsiteResultExpr"),
};
} // namespace

KVLD_DEFINE_CLASS(TCaFartherSummaryParamItem, TCaBaseItem, kvld::NewModelObject<TCaFartherSummaryParamItem>,
                  kFartherSummaryParamItemProps)
