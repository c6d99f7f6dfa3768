#pragma once
// The settings form of the extension of brick walls down to their strip
// foundations ("延伸砖墙至基础"), as the extender asks it; the forms layer
// answers it.
#include <string>

// The brick-foundation values the form hands over, as their texts.
struct TCaBrickWallSettings {
    // "大放脚设置": the step count, heights and section type are written only
    // when ticked.
    bool FStepped = false;
    std::string FSectionType = "等高";
    int FStepCount = 4;
    std::string FStepHeight = "0.126";
    std::string FStepHeight1 = "0.126";
    std::string FMaterial;
    std::string FStrengthLevel;
    std::string FMortarLevel;
};

class ICaBrickWallSettingsForm {
public:
    virtual ~ICaBrickWallSettingsForm() = default;
    // Prepares the form (its option lists) and shows it modally; true on OK,
    // with Settings holding what the form shows.
    virtual bool Execute(TCaBrickWallSettings& Settings) = 0;
};
