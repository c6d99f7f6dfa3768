#include "BusiModel/SteelCalcKinds/unCaStairCompSteelData.h"

#include "BusiModel/Foundation/kvldUndoSuspend.h"

KVLD_DEFINE_CLASS(TCaStairCompSteelData, TCaBaseCompSteelData, kvld::NewUnrecorded<TCaStairCompSteelData>, {})

void TCaStairCompSteelData::GenerateSteel(TObject* Component) { GenerateForKinds(Component, kSteelKinds); }
