/*
 * Supplies the class definition of the record point, created through kvld::NewModelObject.
 */
#include "BusiModel/Geometry/unCaRecordPoint.h"

KVLD_DEFINE_CLASS(TCaRecordPoint, TCaPoint, kvld::NewModelObject<TCaRecordPoint>, {})
