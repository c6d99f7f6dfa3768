/*
 * Reads a dimension's measures, colours and text height into texts and values for the dialog, and
 * writes the editable ones back. Init must succeed before Apply has any effect, since a failed one
 * leaves no dimension to write to.
 */
#include "Forms/BoardDialogs/kvldDimenProperties.h"

#include "BusiModel/Foundation/kvldTransactionScope.h"
#include "BusiModel/Shapes/unCaShapeDimension.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldNumText.h"

namespace kvld {

namespace {

bool HeightValue(std::string_view Text, std::int32_t& Value) { return TryStrToInt(TrimText(Text), Value); }

} // namespace

bool TDimenProperties::Init(TObject* Graphic)
{
    FDimension = dynamic_cast<TCaShapeDimension*>(Graphic);
    if (!FDimension)
        return false;
    const std::string unit = FDimension->GetScaleUnits();
    FLineLength = FloatToStr(FDimension->GetDiagonal()) + unit;
    FHorizontal = FloatToStr(FDimension->GetHorizontal()) + unit;
    FVertical = FloatToStr(FDimension->GetVertical()) + unit;
    FAngle = FloatToStr(FDimension->GetAngle()) + "度";
    FSlope = FDimension->GetPitch();
    LineColor = FDimension->GetColor();
    // The font colour is converted to a 32-bit colour for editing, and Apply converts it back with
    // WinColor.
    TextColor = Color32(FDimension->GetFontColor());
    HeightText = std::to_string(FDimension->GetTextHeight());
    return true;
}

// Works on the text in the field: "12" stepped by 1 becomes "13", while a text that is not an
// integer stays as typed.
void TDimenProperties::StepHeight(int Delta)
{
    std::int32_t height = 0;
    if (HeightValue(HeightText, height))
        HeightText = std::to_string(height + Delta);
}

void TDimenProperties::Apply() const
{
    if (!FDimension)
        return;
    // One undo step, left out when the dialog changed nothing.
    const TTransactionScope step("标尺属性", TTransactionScope::TUnchanged::Dropped);
    FDimension->SetDimensionColor(LineColor);
    FDimension->SetFontColor(WinColor(TextColor));
    // An unreadable height is passed over without a message; the colours above are still written.
    if (std::int32_t height = 0; HeightValue(HeightText, height))
        FDimension->SetTextHeight(height);
}

} // namespace kvld
