#include "BusiModel/Params/kvldKindParamCodeTables.h"

#include "BusiModel/Params/kvldParamsState.h"

TCaOldParameterizeShapeParamList& GetOldParameterizeShapeParamList()
{
    return *kvld::ParamsState().FOldParameterizeShapeParams;
}
