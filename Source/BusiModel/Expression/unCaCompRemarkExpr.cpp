#include "BusiModel/Expression/unCaCompRemarkExpr.h"

#include "BusiModel/Expression/kvldExpressionState.h"

KVLD_DEFINE_CLASS(TCaCompRemarkExpr, TObject, kvld::NewOnHeap<TCaCompRemarkExpr>, {})
KVLD_DEFINE_CLASS(TCaCompRemarkExprInstance, TCaCompRemarkExpr, kvld::NewOnHeap<TCaCompRemarkExprInstance>, {})

TCaCompRemarkExprInstance* GetCompRemarkExprInstance() { return kvld::ExpressionState().FCompRemarkExpr.get(); }
