#pragma once
// What the scale dialog decides, without its widgets: the length typed as an
// arithmetic expression and its value, the sheet's length unit, the two
// options, and the checks before the drawing board may start the scale
// dimension. The dialog changes nothing in the model.
#include <string>
#include <string_view>

class TCaBluePrint;

namespace kvld {

class TScaleDialog {
public:
    enum class TResult { None, Ok, Cancel };

    // False for nil; otherwise the sheet is kept, the value label takes the
    // expression's text and the unit label the sheet's length unit.
    bool LoadSheet(TCaBluePrint* Sheet);

    const std::string& GetNumText() const { return FNumText; }
    // The expression changed: the value label shows its value, "0" when it
    // does not evaluate.
    void edtNumChange(std::string_view Text);
    // Letters are dropped from the expression; everything else passes.
    static bool edtNumKeyPress(char32_t Key);
    const std::string& GetNumLabel() const { return FNumLabel; }
    const std::string& GetUnitText() const { return FUnitText; }

    bool ApplyToAllSheets() const { return FAllPages; }
    void SetApplyToAllSheets(bool Value) { FAllPages = Value; }
    // "自动创建标尺线" is checked at first; unchecked skips the ruler line.
    bool SkipAutoRuler() const { return !FAutoRuler; }
    void SetAutoRuler(bool Value) { FAutoRuler = Value; }

    // The absolute value of the expression; 0 when it does not evaluate.
    double GetScaleValue() const;

    // The checks in order; a refusal is shown, the focus goes back into the
    // expression and the dialog stays open (result None).
    void actOKExecute();
    void actCancelExecute() { FResult = TResult::Cancel; }
    // Enter anywhere runs actOKExecute.
    void FormKeyDown(int Key);
    TResult GetResult() const { return FResult; }
    // Set by a refusal: the expression field is to take the focus.
    bool GetFocusNum() const { return FFocusNum; }

private:
    void Refuse(std::string_view Text, bool ClearText);

    TCaBluePrint* FSheet = nullptr;
    std::string FNumText = "0";
    std::string FNumLabel;
    std::string FUnitText;
    bool FAllPages = false;
    bool FAutoRuler = true;
    bool FFocusNum = false;
    TResult FResult = TResult::None;
};

// The expression's value; false when it does not evaluate.
bool EvaluateScaleText(std::string_view Text, double& Value);

} // namespace kvld
