#pragma once
// What the custom grid precision dialog ("自定义网格精度") decides without its
// widgets: a precision given by a sheet scale ("图纸比例尺", 1:100 gives 10 in
// the sheet's unit) or typed directly ("精度"), and the two texts the board
// keeps in its grid-length list.
#include <string>
#include <string_view>

namespace kvld {

class TSetGridLength {
public:
    enum class TResult { None, Ok, Cancel };

    // Results empty, the unit label shows UnitText, the scale mode chosen.
    void Setup(std::string_view UnitText);

    const std::string& GetUnitText() const { return FUnitText; }
    // rb1 (scale) or rb2 (precision); each enables its own edit only.
    bool IsScaleMode() const { return FScaleMode; }
    void rb1Click() { FScaleMode = true; }
    void rb2Click() { FScaleMode = false; }
    bool IsScaleEditEnabled() const { return FScaleMode; }
    bool IsPrecisionEditEnabled() const { return !FScaleMode; }

    // The scale denominator edit.
    void edt1Change(std::string_view Text);
    void edt1Exit();
    // The precision edit.
    void edt2Change(std::string_view Text);
    void edt2Exit();
    const std::string& GetScaleEditText() const { return FScaleEdit; }
    const std::string& GetPrecisionEditText() const { return FPrecisionEdit; }
    // The preview label of the precision a scale gives.
    const std::string& GetPreviewText() const { return FPreview; }

    void btnOKClick();
    void btnCancelClick() { FResult = TResult::Cancel; }
    TResult GetResult() const { return FResult; }

    // "1:" and the denominator; the precision in the sheet's unit.
    const std::string& GetScaleText() const { return FScaleText; }
    const std::string& GetPrecisionText() const { return FPrecisionText; }

private:
    void SetFromDenominator(double Denominator);

    std::string FUnitText = "毫米";
    bool FScaleMode = true;
    std::string FScaleEdit;
    std::string FPrecisionEdit;
    std::string FPreview;
    std::string FScaleText;
    std::string FPrecisionText;
    TResult FResult = TResult::None;
};

// The precision the board keeps for a dialog's value text: 10 when it is not
// a number.
double GridPrecisionValue(std::string_view Text);

} // namespace kvld
