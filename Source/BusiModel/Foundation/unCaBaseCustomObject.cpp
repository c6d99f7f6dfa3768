/*
 * Defines the class record, with no published properties of its own.
 */
#include "BusiModel/Foundation/unCaBaseCustomObject.h"

KVLD_DEFINE_CLASS(TCaBaseCustomObject, TCaBaseItemNotify, kvld::NewModelObject<TCaBaseCustomObject>, {})
