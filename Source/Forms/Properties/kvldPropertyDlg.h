#pragma once
// What the dialog "编辑属性" decides: one parameter of a component is given
// its name (also its code), data type, group, unit and whether its expression
// shows; the checks of OK and what OK writes. The widget (TfrmPropertyDlg)
// shows it.
#include <string>
#include <string_view>
#include <vector>

class TCaCompParam;

namespace kvld {

class TPropertyDlg {
public:
    enum TFocus { fcNone, fcName, fcGroup };

    // Mode 0 adds, 1 edits; answers 1.
    int Setup(TCaCompParam& Param, int Mode);
    static bool IsValidName(std::string_view Text);
    // The checks of OK in their order; a failure shows its message, says
    // where the focus goes and may empty the name.
    bool Validate();
    // OK: Validate, then the parameter takes the controls' values.
    bool Ok();

    static const std::vector<std::string>& TypeNames();
    static const std::vector<std::string>& Groups();
    static std::vector<std::string> UnitNames();

    // The controls' state.
    std::string Caption;
    std::string Name;
    std::string TypeName;
    std::string Group;
    std::string Units;
    bool DisplayExpr = true;
    bool StarsVisible = true;
    bool KeyFieldsEnabled = true;
    TFocus Focus = fcNone;

private:
    TCaCompParam* FParam = nullptr;
    int FMode = 0;
};

} // namespace kvld
