/*
 * Answers the paste query for a floor mapping with that of GetCurMapToFloor.
 */
#include "BusiModel/Project/unCaClipProject.h"

#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"

KVLD_DEFINE_CLASS(TCaClipProject, TCaProject, kvld::NewModelObject<TCaClipProject>, {})

TCaBaseItem* TCaClipProject::GetPasteFloorMapping() { return GetCurMapToFloor(); }
