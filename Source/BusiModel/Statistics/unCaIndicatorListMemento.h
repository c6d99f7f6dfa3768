#pragma once
// The saved state of a quantity indicator list, so that the indicators window
// can put back what the user changed when it is left without confirming.
#include "BusiModel/Expression/unCaExpr.h"
#include "BusiModel/Foundation/unCaMemento.h"

#include <cstdint>
#include <string>

// One indicator: its base state, its formula (with value), units, type, both
// changed flags and the error of its last calculation.
class TCaIndicatorItemMemento : public TCaBaseItemMemoTo {
    KVLD_CLASS(TCaIndicatorItemMemento, TCaBaseItemMemoTo)

public:
    void SaveState(TObject* Object) override;
    void RestoreState(TObject* Object) override;

private:
    TCaExprMemenTo FExpr;
    std::string FUnits;
    std::uint8_t FIndicatorType = 0;
    bool FIsParamChanged = false;
    bool FIsUnitsChanged = false;
    std::uint8_t FErrorType = 0;
    std::string FErrorProp;
};

// The list's base state, its building area and one indicator memento per
// indicator; restoring rebuilds the list's indicators from them in order.
class TCaIndicatorListMemento : public TCaDefaultBaseItemListMemenTo {
    KVLD_CLASS(TCaIndicatorListMemento, TCaDefaultBaseItemListMemenTo)

public:
    void SaveState(TObject* List) override;
    void RestoreState(TObject* List) override;

private:
    double FBuildingArea = 100;
};
