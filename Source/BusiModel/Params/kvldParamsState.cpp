#include "BusiModel/Params/kvldParamsState.h"

#include "BusiModel/Params/kvldKindParamCodeTables.h"
#include "BusiModel/Params/unCaAtlasStore.h"
#include "BusiModel/Params/unCaColorList.h"
#include "BusiModel/Params/unCaQueryParamNotification.h"
#include "Platform/Core/kvldContextCore.h"

namespace kvld {

TParamsState::TParamsState()
    : FOldParameterizeShapeParams(MakeObject<TCaOldParameterizeShapeParamList>()),
      FComponentDeductionCalcParams(MakeObject<TCaComponentDeductionCalcParamList>()),
      FAtlasStore(MakeObject<TCaAtlasStore>()),
      FColorList(std::make_unique<TCaColorList>())
{
}

TParamsState::~TParamsState() = default;

TParamsState& ParamsState() { return ContextCore().Part<TParamsState>(); }

} // namespace kvld
