#pragma once
// The section rebar editor as its steel commands see it: the text of its
// steel information box and its last parse, snapping, the canvas focus, the
// placement-mode panel and the steel-parameters-changed flag.
#include <string>

class ICaSectionSteelConfig {
public:
    virtual ~ICaSectionSteelConfig() = default;
    virtual std::string GetSteelInfo() const = 0;
    virtual std::string GetGrade() const = 0;
    virtual double GetDiameter() const = 0;
    // The grid point or key point near (X, Y); false when none.
    virtual bool SnapPoint(double& OutX, double& OutY, double X, double Y) = 0;
    virtual void SetSteelParamsChanged(bool Value) = 0;
    // The canvas takes the focus back after a step.
    virtual void FocusCanvas() = 0;
    // A right click that ends a command hides the panel and releases its
    // toolbar button.
    virtual void HideSpecialPanel() = 0;
    // The snap sign goes when a snapping command ends.
    virtual void ClearSnap() {}
    // The number box beside the cursor pixel (X, Y), showing Text; while shown
    // it takes the focus with its text selected.
    virtual void ShowParamBox(int /*X*/, int /*Y*/, const std::string& /*Text*/) {}
    virtual void HideParamBox() {}
};
