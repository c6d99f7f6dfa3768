#pragma once
// The parameters' part of the application context: the kind parameter code
// tables and the parameter synchronisation flag.
#include <memory>

class TCaComponentDeductionCalcParamList;
class TCaOldParameterizeShapeParamList;

namespace kvld {

struct TParamsState {
    TParamsState();
    ~TParamsState();

    std::unique_ptr<TCaOldParameterizeShapeParamList> FOldParameterizeShapeParams;
    std::unique_ptr<TCaComponentDeductionCalcParamList> FComponentDeductionCalcParams;
    // `ParamSyncInProgress`.
    bool FParamSyncInProgress = false;
};

// The part of the current context (added by StartModel).
TParamsState& ParamsState();

} // namespace kvld
