#pragma once
// A row of a component's group "图形信息": it holds no value of its own but
// shows what the component's drawn shapes measure on the component's floor,
// chosen by its DigitizerCode. Only "线宽" is an ordinary expression row, and
// "数字化类型" also sets the class of graphic the component is drawn with.
#include "BusiModel/Params/unCaCompParam.h"

#include <string>
#include <string_view>

class ICaSectionShapeList;

namespace kvld {

// The shape class of a digitizer-type name ("面" → "TCaShapeArea"); "便签"
// has none (empty), and a text that is no type name counts as "无".
std::string DigitizerTypeClassName(std::string_view TypeName);

// Registers TCaDigitizerParam with the base-item factory by its class name
// (start-up and test set-up), paired with UnregisterDigitizerParamClasses.
void RegisterDigitizerParamClasses();
void UnregisterDigitizerParamClasses();

} // namespace kvld

class TCaDigitizerParam : public TCaCompParam {
    KVLD_CLASS(TCaDigitizerParam, TCaCompParam)

public:
    TCaDigitizerParam() = default;

    // For a number other than "线宽": the measure its DigitizerCode names, read
    // from the owner component's section shapes for the component's floor;
    // "0" without a component or without section shapes. Otherwise as the base.
    std::string GetParamExpr() override;
    // Numbers other than "线宽" ignore it. For "DigitizerType" the new type
    // name then becomes the class of the component's graphics (not for a
    // board-steel component).
    void SetParamExpr(std::string_view Value) override;
    // "线宽" composes as the base; other rows read their value live.
    void UpdateParamValue() override;
    // Not a number: 0. "线宽": the base. Otherwise the expression as a number (0
    // when it is none) plus the adjustment, except for "图形颜色" and
    // "数字化类型"; no deduction, no rounding.
    kvld::TVariant GetParamValue() override;
    void SetParamValue(const kvld::TVariant&) override {}
    // A number: its value as text; "图形颜色" and "数字化类型": the expression;
    // otherwise the expression followed by AdjTag.
    std::string GetParamResult() override;
    void SetParamResult(std::string_view) override {}
    // "个" for counts, none for the colour and the type; lengths in the
    // project's unit and areas in its area unit ("mm" when the project has none).
    std::string GetUnits() const override;
    // Only "图形颜色" and "线宽" may be edited.
    bool GetIsReadOnly() override;
    bool GetIfAdjTagValueCanEdit() override { return false; }
    std::unique_ptr<TCaCompParamMemenTo> NewMemento() const override;

private:
    bool IsLineWidth() const { return FCode.view() == "线宽"; }
    ICaSectionShapeList* OwnerShapeList() const;
    // The floor number text of the owner component's floor; empty without one.
    std::string OwnerFloorNo() const;
};

// The undo state of a digitizer parameter: the same as a component parameter's.
class TCaDigitizerParamMemenTo : public TCaCompParamMemenTo {
    KVLD_CLASS(TCaDigitizerParamMemenTo, TCaCompParamMemenTo)

public:
    TCaDigitizerParamMemenTo() = default;
};
