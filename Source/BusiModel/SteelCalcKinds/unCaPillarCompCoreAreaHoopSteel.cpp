#include "BusiModel/SteelCalcKinds/unCaPillarCompCoreAreaHoopSteel.h"

KVLD_DEFINE_CLASS(TCaPillarCompCoreAreaHoopSteel, TCaPillarCompHoopSteel,
                  kvld::NewModelObject<TCaPillarCompCoreAreaHoopSteel>, {})
KVLD_DEFINE_CLASS(TCaPillarCompHoopSteelInBase, TCaPillarCompHoopSteel,
                  kvld::NewModelObject<TCaPillarCompHoopSteelInBase>, {})
KVLD_DEFINE_CLASS(TCaPillarCompHoopSteelInGirder, TCaPillarCompHoopSteel,
                  kvld::NewModelObject<TCaPillarCompHoopSteelInGirder>, {})
