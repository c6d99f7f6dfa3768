#pragma once
// The parameters' part of the application context: the kind parameter code
// tables, the grids' colour rules and the parameter synchronisation flag.
#include <memory>

class TCaColorList;
class TCaComponentDeductionCalcParamList;
class TCaOldParameterizeShapeParamList;

namespace kvld {

struct TParamsState {
    TParamsState();
    ~TParamsState();

    std::unique_ptr<TCaOldParameterizeShapeParamList> FOldParameterizeShapeParams;
    std::unique_ptr<TCaComponentDeductionCalcParamList> FComponentDeductionCalcParams;
    // Read at start-up from "系统数据\ColorDefine.xml".
    std::unique_ptr<TCaColorList> FColorList;
    // `ParamSyncInProgress`.
    bool FParamSyncInProgress = false;
};

// The part of the current context (added by StartModel).
TParamsState& ParamsState();

} // namespace kvld
