/*
 * Registers the definition list's class together with its file list base.
 */
#include "BusiModel/Components/unCaComponentSetList.h"

KVLD_DEFINE_CLASS(TCaComponentSetList, kvld::TGuidFileList, kvld::NewModelObject<TCaComponentSetList>, {})
