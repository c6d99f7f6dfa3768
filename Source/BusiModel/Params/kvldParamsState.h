#pragma once
// The parameters' part of the application context: the kind parameter code
// tables, the program-wide steel calculation setting list and the parameter
// synchronisation flag.
#include <memory>

class TCaComponentDeductionCalcParamList;
class TCaOldParameterizeShapeParamList;
class TCaSteelCalcSettingParamList;

namespace kvld {

struct TParamsState {
    TParamsState();
    ~TParamsState();

    std::unique_ptr<TCaOldParameterizeShapeParamList> FOldParameterizeShapeParams;
    std::unique_ptr<TCaComponentDeductionCalcParamList> FComponentDeductionCalcParams;
    // The program-wide steel calculation setting list; none until start-up or a
    // test installs one.
    std::unique_ptr<TCaSteelCalcSettingParamList> FSteelCalcSettings;
    // `ParamSyncInProgress`.
    bool FParamSyncInProgress = false;
};

// The part of the current context (added by StartModel).
TParamsState& ParamsState();

} // namespace kvld
