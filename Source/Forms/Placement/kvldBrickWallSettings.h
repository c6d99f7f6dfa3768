#pragma once
// What the settings form of the brick-wall extension ("延伸砖墙至基础")
// decides without its widgets: the option lists it offers, which fields are
// enabled, the checks of the typed step values and the settings handed over.
#include "BusiModel/Commands/Generation/unCaBrickWallSettingsIntf.h"

#include <string>
#include <string_view>
#include <vector>

class TOptionList;

namespace kvld {

class TBrickWallSettings {
public:
    enum TField { fNone, fCount, fHeight, fHeight1 };

    // Each of the three lists gets the values of its named option (none
    // without it) and selects its item 0, 2 and 1.
    void Prepare(const TOptionList* Options);

    const std::vector<std::string>& GetMaterials() const { return FMaterials; }
    const std::vector<std::string>& GetStrengthLevels() const { return FStrengthLevels; }
    const std::vector<std::string>& GetMortarLevels() const { return FMortarLevels; }
    int GetMaterialIndex() const { return FMaterialIndex; }
    int GetStrengthLevelIndex() const { return FStrengthLevelIndex; }
    int GetMortarLevelIndex() const { return FMortarLevelIndex; }
    void SetMaterialIndex(int Value) { FMaterialIndex = Value; }
    void SetStrengthLevelIndex(int Value) { FStrengthLevelIndex = Value; }
    void SetMortarLevelIndex(int Value) { FMortarLevelIndex = Value; }

    void SetStepped(bool Value) { FStepped = Value; }
    bool GetStepped() const { return FStepped; }
    // 0 "等高", 1 "不等高".
    void SetTypeIndex(int Value) { FTypeIndex = Value; }
    int GetTypeIndex() const { return FTypeIndex; }
    void SetCountText(std::string_view Text) { FCountText = Text; }
    const std::string& GetCountText() const { return FCountText; }
    void SetHeightText(std::string_view Text) { FHeightText = Text; }
    const std::string& GetHeightText() const { return FHeightText; }
    void SetHeight1Text(std::string_view Text) { FHeight1Text = Text; }
    const std::string& GetHeight1Text() const { return FHeight1Text; }

    // The type, the count and the first step height follow the tick; the
    // second step height needs the tick and the type "不等高".
    bool TypeEnabled() const { return FStepped; }
    bool Height1Enabled() const { return FStepped && FTypeIndex == 1; }

    // The enabled step fields hold a count in [0, 20] and heights in
    // [0.001, 20]; else the field's hint is shown and the field answered.
    TField Validate() const;
    TCaBrickWallSettings GetSettings() const;

    static const std::vector<std::string>& TypeItems();

private:
    std::vector<std::string> FMaterials;
    std::vector<std::string> FStrengthLevels;
    std::vector<std::string> FMortarLevels;
    int FMaterialIndex = -1;
    int FStrengthLevelIndex = -1;
    int FMortarLevelIndex = -1;
    bool FStepped = false;
    int FTypeIndex = 0;
    std::string FCountText = "4";
    std::string FHeightText = "0.126";
    std::string FHeight1Text = "0.126";
};

} // namespace kvld
