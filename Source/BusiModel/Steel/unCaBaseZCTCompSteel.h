#pragma once
// The common base of the bars of a pile cap (both mats, loop, side, upper and
// lower bars): the bar's straight run in plan and its spacing, its net length,
// and the cap's formula variables, whose bends come from two steel calculation
// settings that may be small formulas in the cap's height, cover and d.
#include "BusiModel/Steel/unCaBaseCompSteel.h"

#include <cstdint>

class TCaBaseZCTCompSteel : public TCaBaseCompSteel {
    KVLD_CLASS(TCaBaseZCTCompSteel, TCaBaseCompSteel)

public:
    TCaBaseZCTCompSteel();

    bool GetBySpacing() const { return FBySpacing; }
    void SetBySpacing(bool Value) { FBySpacing = Value; }
    double GetSpacing() const { return FSpacing; }
    void SetSpacing(double Value) { FSpacing = Value; }
    double GetStartX() const { return FStartX; }
    double GetStartY() const { return FStartY; }
    double GetEndX() const { return FEndX; }
    double GetEndY() const { return FEndY; }
    // Values the bar kinds and the cap analyses keep with the bar.
    bool GetKindFlag() const { return FKindFlag; }
    void SetKindFlag(bool Value) { FKindFlag = Value; }
    std::int32_t GetKindValue1() const { return FKindValue1; }
    void SetKindValue1(std::int32_t Value) { FKindValue1 = Value; }
    std::int32_t GetKindValue2() const { return FKindValue2; }
    void SetKindValue2(std::int32_t Value) { FKindValue2 = Value; }

    // The run's length, rounded to a whole number.
    virtual double GetNetLength() const;
    // The start is the point of smaller X, of smaller Y when the X are equal
    // within 1e-6.
    virtual void SetRun(double X1, double Y1, double X2, double Y2);
    // A cap formula in D, BHC (the cover) and H (the cap's height); 0 without a
    // component or on an error.
    double EvaluateCapFormula(std::string_view Text);
    // max(10 d, 75).
    double GetRingHookLength() const;

    std::string GetSteelTypeChs() const override { return "桩承台钢筋"; }
    bool GetVariableValue(std::string_view Name, double& Value, std::string& Unit) override;
    bool GetVariableValueText(std::string_view Name, std::string& Text) override;
    std::string GetVariableText(std::string_view Name, std::uint8_t Kind) override;

private:
    // The cap's own names; Known false for the others.
    bool AnswerCapVariable(std::string_view Name, double& Value, bool& Known);
    double BendValue(std::string_view Code);

    bool FBySpacing = false;
    double FSpacing = 0;
    double FStartX = 0;
    double FStartY = 0;
    double FEndX = 0;
    double FEndY = 0;
    bool FKindFlag = false;
    std::int32_t FKindValue1 = 0;
    std::int32_t FKindValue2 = 0;
};
