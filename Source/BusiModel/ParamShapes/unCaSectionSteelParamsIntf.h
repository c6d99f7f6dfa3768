#pragma once
// A component's section shape as its bars see it: the steel parameters of the
// section ("柱类型", the tie bars, ...), which the shapes above the steel own.
class TCaCompSteelParamList;

class ICaSectionSteelParams {
public:
    // nullptr when the section has none.
    virtual TCaCompSteelParamList* GetSectionSteelParams() const = 0;

protected:
    ~ICaSectionSteelParams() = default;
};
