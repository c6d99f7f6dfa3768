#pragma once
// What a steel summary reads and writes of a bar item of a component. The bar
// items (a higher layer) implement it; the summaries reach them only through it.
#include <string>
#include <string_view>

class ICaSteelSummaryItem {
public:
    // The grade letter ("A", "C", "CF", ...).
    virtual std::string GetSteelLevel() const = 0;
    // The diameter text ("25", "C-14", "菱").
    virtual std::string GetSteelDiameter() const = 0;
    virtual bool GetIsSlant() const = 0;
    virtual bool GetIsPegSteel() const = 0;
    // Length and weight per bar, rounded.
    virtual double GetSteelLength() const = 0;
    virtual double GetSteelWeight() const = 0;
    // The bar-count text.
    virtual std::string GetSteelRadical() const = 0;
    virtual void SetSteelRadical(std::string_view Value) = 0;
    virtual std::string GetSteelLengthUnit() const = 0;
    virtual std::string GetSteelWeightUnit() const = 0;
    // The ID path of the steel summary the bar belongs to.
    virtual std::string GetSummaryIDPath() const = 0;
    virtual void SetSummaryIDPath(std::string_view Value) = 0;
    // The floor count of the bar's component; 1 without a component.
    virtual int GetComponentFloorNum() = 0;

protected:
    ~ICaSteelSummaryItem() = default;
};
