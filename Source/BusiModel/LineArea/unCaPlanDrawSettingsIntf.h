#pragma once
// What the plan graphics read of the user's drawing settings. The settings live
// above this folder; they register themselves here when they are made, and until
// then the graphics read the settings' own defaults.
#include <cstdint>
#include <string>

// The look a new note takes.
struct TNoteDefaults {
    // Colours in the platform's BGR form.
    std::int32_t Color = 16777215;
    std::int32_t FontColor = 0;
    std::uint8_t Opacity = 255;
    std::string FontName = "tahoma";
    std::uint8_t Alignment = 2;
    std::int32_t TextHeight = 12;
    // The note text as a comma text.
    std::string CommaText;
};

class ICaPlanDrawSettings {
public:
    // The window in degrees around 90 within which a snap goes perpendicular.
    virtual double GetOrthoAdjustAngle() = 0;
    // The alpha byte of area and region fills.
    virtual std::uint8_t GetFillAlpha() = 0;
    // The side of a grip in pixels.
    virtual int GetGripSize() = 0;
    virtual TNoteDefaults GetNoteDefaults() = 0;
    // Notes shrink with the view below scale 1.
    virtual bool GetScaleNotesWithView() = 0;

protected:
    ~ICaPlanDrawSettings() = default;
};

namespace kvld {
// The registered settings, or the defaults.
ICaPlanDrawSettings& PlanDrawSettings();
// nullptr returns to the defaults.
void SetPlanDrawSettings(ICaPlanDrawSettings* Settings);
} // namespace kvld
