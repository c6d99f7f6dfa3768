#pragma once
// The state of an object's last calculation, as views ask for it: the state code
// (the codes of CalcStateToText), its display text and the property that failed.
#include <cstdint>
#include <string>

class ICaCalcState {
public:
    virtual void CalcStateReserved() = 0;
    virtual std::uint8_t GetCalcState() = 0;
    virtual std::string GetCalcStateText() = 0;
    // Empty while the state is correct.
    virtual std::string GetErrorPropName() = 0;

protected:
    ~ICaCalcState() = default;
};
