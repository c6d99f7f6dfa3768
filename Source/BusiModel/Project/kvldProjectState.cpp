#include "BusiModel/Project/kvldProjectState.h"

#include "BusiModel/Project/kvldStoreyComponentFollow.h"

#include "BusiModel/Project/unCaAntiEarthquakeGradeList.h"
#include "BusiModel/Project/unCaBaseAnchoringList.h"
#include "BusiModel/Project/unCaOverlapList.h"
#include "BusiModel/Project/unCaProjectDataUpdate.h"
#include "BusiModel/Project/unCaSingleFloorList.h"
#include "BusiModel/Project/unCaSteelCalcSettingParamList.h"
#include "Platform/Core/kvldContextCore.h"

namespace kvld {

TProjectState::TProjectState() : FStoreyComponentFollow(std::make_unique<TStoreyComponentFollow>()) {}

TProjectState::~TProjectState() = default;

TProjectState& ProjectState() { return ContextCore().Part<TProjectState>(); }

} // namespace kvld
