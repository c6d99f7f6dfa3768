#include "BusiModel/Expression/unCaCompRemarkExpr.h"

KVLD_DEFINE_CLASS(TCaCompRemarkExpr, TObject, kvld::NewOnHeap<TCaCompRemarkExpr>, {})
KVLD_DEFINE_CLASS(TCaCompRemarkExprInstance, TCaCompRemarkExpr, kvld::NewOnHeap<TCaCompRemarkExprInstance>, {})

TCaCompRemarkExprInstance* GetCompRemarkExprInstance()
{
    static TCaCompRemarkExprInstance instance;
    return &instance;
}
