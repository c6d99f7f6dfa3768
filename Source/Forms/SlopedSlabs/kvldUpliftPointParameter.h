#pragma once
// What the dialog "抬起点参数设置" decides without its widgets: the checks of
// its OK button (base-edge top elevation, then the lift height or the lifted
// point's top elevation, by the chosen mode), the mode switch and the keys
// each edit takes.
#include "BusiModel/Commands/SlopedSlabs/unCaSlopeBoardDialogsIntf.h"

namespace kvld {

class TUpliftPointParameter {
public:
    enum class TField { None, BaseTop, Lift, LiftedTop };

    TUpliftPointTexts Texts;

    // True when the dialog may close with OK. A refusal shows its warning
    // box; GetFocusField names the edit concerned.
    bool btn1Click();
    TField GetFocusField() const { return FFocus; }
    bool CheckBaseElevation();
    bool CheckLiftHeight();
    bool CheckLiftedTopElevation();
    // rb1: the lift height typed (edt2 enabled, edt3 disabled); rb2 the reverse.
    void Onrb1Click() { Texts.LiftHeightMode = true; }
    void Onrb2Click() { Texts.LiftHeightMode = false; }

    // edt1 and edt3: backspace, "-", "." and digits; edt2 without ".".
    static bool AcceptsElevationKey(char32_t Key);
    static bool AcceptsLiftKey(char32_t Key);

private:
    bool Refuse(TField Field, const char* Message);

    TField FFocus = TField::None;
};

} // namespace kvld
