/*
 * Supplies the class definitions for the point, its memento and its list, each with a factory and
 * no published properties.
 */
#include "BusiModel/Geometry/unCaHorzDeductionPoint.h"

KVLD_DEFINE_CLASS(TCaHorzDeductionPoint, TCaMultiPolygonPoint, kvld::NewModelObject<TCaHorzDeductionPoint>, {})
KVLD_DEFINE_CLASS(TCaHorzDeductionPointMemenTo, TCaMultiPolygonPointMemenTo,
                  kvld::NewOnHeap<TCaHorzDeductionPointMemenTo>, {})
KVLD_DEFINE_CLASS(TCaHorzDeductionPointList, TCaPointList, kvld::NewModelObject<TCaHorzDeductionPointList>, {})
