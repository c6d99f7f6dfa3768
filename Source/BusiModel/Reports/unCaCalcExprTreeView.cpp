/*
 * Defines the class information for a tree that inherits all its behaviour.
 */
#include "BusiModel/Reports/unCaCalcExprTreeView.h"

KVLD_DEFINE_CLASS(TCaCalcExprTreeView, TCaSubTotalTreeView, kvld::NewOnHeap<TCaCalcExprTreeView>, {})
