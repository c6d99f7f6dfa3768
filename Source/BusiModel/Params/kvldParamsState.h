#pragma once
// The parameters' part of the application context: the kind parameter code
// tables, the grids' colour rules, the parameter synchronisation flag and the
// atlas store and the atlas steel calculation of hand-entered components.
#include <functional>
#include <memory>

class TCaAtlasStore;
class TCaColorList;
class TCaComponentDeductionCalcParamList;
class TCaManualInputComp;
class TCaOldParameterizeShapeParamList;
class TCaQueryParamNotification;

namespace kvld {

struct TParamsState {
    TParamsState();
    ~TParamsState();

    std::unique_ptr<TCaOldParameterizeShapeParamList> FOldParameterizeShapeParams;
    std::unique_ptr<TCaComponentDeductionCalcParamList> FComponentDeductionCalcParams;
    // Read at start-up from "系统数据\图集\图集.xml".
    std::unique_ptr<TCaAtlasStore> FAtlasStore;
    // Read at start-up from "系统数据\ColorDefine.xml".
    std::unique_ptr<TCaColorList> FColorList;
    // `ParamSyncInProgress`.
    bool FParamSyncInProgress = false;
    // Builds the atlas bars of one hand-entered component; the steel layer
    // installs it at start-up (none: a component calculates without them).
    std::function<void(TCaManualInputComp&)> FAtlasSteelCalculator;
    // "ParamTable.txt", read at its first use.
    std::unique_ptr<TCaQueryParamNotification> FQueryParamNotification;
};

// The part of the current context (added by StartModel).
TParamsState& ParamsState();

} // namespace kvld
