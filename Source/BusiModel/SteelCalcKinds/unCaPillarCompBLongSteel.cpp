#include "BusiModel/SteelCalcKinds/unCaPillarCompBLongSteel.h"

KVLD_DEFINE_CLASS(TCaPillarCompBLongSteel, TCaPillarCompLongSteel, kvld::NewModelObject<TCaPillarCompBLongSteel>, {})
KVLD_DEFINE_CLASS(TCaPillarCompHLongSteel, TCaPillarCompLongSteel, kvld::NewModelObject<TCaPillarCompHLongSteel>, {})
KVLD_DEFINE_CLASS(TCaPillarCompAllLongSteel, TCaPillarCompLongSteel, kvld::NewModelObject<TCaPillarCompAllLongSteel>,
                  {})

TCaPillarCompBLongSteel::TCaPillarCompBLongSteel()
{
    SetCompSteelType("B边一侧中部筋");
    SetSteelType(sstLong);
}

TCaPillarCompHLongSteel::TCaPillarCompHLongSteel()
{
    SetCompSteelType("H边一侧中部筋");
    SetSteelType(sstLong);
}

TCaPillarCompAllLongSteel::TCaPillarCompAllLongSteel()
{
    SetCompSteelType("全部纵筋");
    SetSteelType(sstLong);
}
