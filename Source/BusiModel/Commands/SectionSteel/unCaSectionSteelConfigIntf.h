#pragma once
// The section rebar editor as its steel commands see it: the text of its
// steel information box and its last parse, snapping, the canvas focus, the
// placement-mode panel and the steel-parameters-changed flag.
#include <string>

class TCaListParameterizeShape;

class ICaSectionSteelConfig {
public:
    virtual ~ICaSectionSteelConfig() = default;
    virtual std::string GetSteelInfo() const = 0;
    virtual std::string GetGrade() const = 0;
    virtual double GetDiameter() const = 0;
    // The grid point or key point near (X, Y); false when none.
    virtual bool SnapPoint(double& OutX, double& OutY, double X, double Y) = 0;
    virtual void SetSteelParamsChanged(bool Value) = 0;
    // The canvas pixel of a model point, as the view shows it now.
    virtual void ModelToScreen(double X, double Y, double& ScreenX, double& ScreenY)
    {
        ScreenX = X;
        ScreenY = Y;
    }
    // The view's zoom: pixels per model unit.
    virtual double GetZoom() { return 1; }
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
    // The steel information box shows Text; a text a command puts there is
    // no text typed for it.
    virtual void SetSteelInfoText(const std::string& /*Text*/) {}
    // The bend-angle panel beside the click pixel (X, Y), its box showing
    // Angle.
    virtual void ShowBendPanel(int /*X*/, int /*Y*/, const std::string& /*Angle*/) {}
    virtual void HideBendPanel() {}
    // The number box below and beside the click pixel (X, Y), for an end
    // extension; an empty Text keeps the box's text.
    virtual void ShowEndBox(int /*X*/, int /*Y*/, const std::string& /*Text*/) {}
    // The section whose extend areas the extend-area tools edit; nullptr
    // without one.
    virtual TCaListParameterizeShape* GetExtendSection() { return nullptr; }
    // A length asked in the input box "扩展区长度": a whole number up to 2000,
    // 0 too when AllowZero; false when cancelled.
    virtual bool AskExtendLength(bool /*AllowZero*/, const std::string& /*Initial*/, double& /*Length*/)
    {
        return false;
    }
    // After the extend areas changed: a placed component's drawn shape and
    // floor instances, the steel and the project's results follow.
    virtual void ApplyExtendAreas() {}
};
