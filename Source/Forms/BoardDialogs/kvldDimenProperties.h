#pragma once
// What the dimension dialog "标尺属性" decides without its widgets: the
// measures of a dimension shown as texts, its line and text colours and its
// text height, stepped by the spin button and written back on OK.
#include "Platform/Graphics/kvldColorConvert.h"

#include <string>
#include <string_view>

class TCaShapeDimension;
class TObject;

namespace kvld {

class TDimenProperties {
public:
    // False unless Graphic is a dimension graphic; otherwise the texts and
    // values are taken from it.
    bool Init(TObject* Graphic);

    // "线    长:", "水平方向:", "垂直方向:", "角    度:", "斜    度:".
    const std::string& GetLineLengthText() const { return FLineLength; }
    const std::string& GetHorizontalText() const { return FHorizontal; }
    const std::string& GetVerticalText() const { return FVertical; }
    const std::string& GetAngleText() const { return FAngle; }
    const std::string& GetSlopeText() const { return FSlope; }

    TColor32 LineColor = 0;
    TColor32 TextColor = 0;
    // "文本高度:" as typed.
    std::string HeightText;
    // The spin button: one up or down when the height reads as an integer.
    void StepHeight(int Delta);
    // "确定": the colours and, when it reads as an integer, the height go to
    // the dimension.
    void Apply() const;

private:
    TCaShapeDimension* FDimension = nullptr;
    std::string FLineLength;
    std::string FHorizontal;
    std::string FVertical;
    std::string FAngle;
    std::string FSlope;
};

} // namespace kvld
