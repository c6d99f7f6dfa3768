#pragma once
// The drawing settings that plan-shape graphics, dimensions, notes and the
// line-area graphics read. The settings themselves are kept by the render
// subsystem above these folders; it copies these values here when it loads or
// saves them, and until then the defaults of the settings hold.
#include "Platform/Graphics/kvldColorConvert.h"

#include <cstdint>
#include <string>

namespace kvld {

// The look of new notes (and, with their own values, of labels).
struct TNoteDefaults {
    std::string FontName = "tahoma";
    std::int32_t FontSize = 12;
    TColor FontColor = 0;
    // Platform colours ($00BBGGRR or system colours); Color frames a note.
    TColor Color = 0xFFFFFF;
    TColor BorderColor = 0;
    // The dialog shows a note's transparency; its opacity is the complement.
    std::uint8_t Transparency = 0;
    std::uint8_t Alignment = 2;
    bool AutoSize = true;
    bool AutoCenter = false;
    std::string Text;
    std::string CommaText;

    std::uint8_t Opacity() const { return static_cast<std::uint8_t>(255 - Transparency); }
};

struct TShapeDrawSettings {
    std::uint8_t LineWidth = 1;
    std::uint8_t LinearTransparency = 128;
    std::uint8_t SegmentTransparency = 128;
    std::uint8_t PointTransparency = 128;
    std::int32_t PointSize = 4;
    bool Zoom = true;
    std::int32_t IconZoomIn = 100;
    std::int32_t IconZoomOut = 8;
    // Also the side of a grip in pixels.
    std::uint8_t NodeSize = 4;
    // The alpha byte of area and region fills.
    std::uint8_t AreaTransparency = 128;
    // The window in degrees around 90 within which a snap goes perpendicular.
    double OrthoAdjustAngle = 5.0;
    // Notes shrink with the view below scale 1 (the settings never turn it on).
    bool ScaleNotesWithView = false;
    bool ShowFDBZHint = false;
    // Components show the hint of their drawn shape's point count.
    bool ShowPxHint = false;
    bool SnapEndPoint = true;
    bool LabelEnlargeNormal = false;
    // The shortcut text of the base-line switch of line-area shapes being drawn.
    std::string BaseLineSwitchKey = "F3";
    TNoteDefaults NoteSetting;
    TNoteDefaults LabelSetting = LabelDefaults();

    static TNoteDefaults LabelDefaults()
    {
        TNoteDefaults label;
        label.AutoCenter = true;
        label.Text = "[名称] {数字化值} {单位}";
        return label;
    }
};

// The settings of the current context (added by StartModel).
TShapeDrawSettings& ShapeDrawSettings();

} // namespace kvld
