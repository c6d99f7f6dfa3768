#pragma once
// A component's section shape as its bars see it: the steel parameters of the
// section ("柱类型", the tie bars, ...) and its hoop parameters, which the
// shapes above the steel own.
class TCaCompSteelParamList;
class TCaCompHoopSteelParamList;

class ICaSectionSteelParams {
public:
    // nullptr when the section has none.
    virtual TCaCompSteelParamList* GetSectionSteelParams() const = 0;
    // nullptr when the section has none, as by default.
    virtual TCaCompHoopSteelParamList* GetSectionHoopSteelParams() const { return nullptr; }

protected:
    ~ICaSectionSteelParams() = default;
};
