#pragma once
// What the rule mediator asks of the open project's steel settings, which live
// above the steel model: the node settings, unit weights, joints, hooks, hoop
// formulas and calculation settings of the open project, and the pillar
// materials of a bound project. The project installs its answer in the steel
// rules' state at start-up.
#include <array>
#include <string>
#include <string_view>

class ICaProject;
class TCaNodeSettingList;
class TCaSteelProportionList;

// The texts of the pillar material row that covers a floor range.
struct TPillarMaterialTexts {
    std::string FConcreteLevel;
    std::string FBrickLevel;
    std::string FMortarLevel;
    std::string FProtectiveThick;
};

class ICaSteelRuleSettings {
public:
    // The open project's lists; nullptr without a project or a list.
    virtual TCaNodeSettingList* GetNodeSettingList() const = 0;
    virtual TCaSteelProportionList* GetUnitWeightList() const = 0;
    // The joint kind or stock length of the connection settings for the grade
    // letter, diameter text and column word; empty when none.
    virtual std::string GetConnectSetting(std::string_view Grade, std::string_view Diameter,
                                          std::string_view Column) const = 0;
    // The last hoop hook setting of the angle text (cut before "°"): its
    // seismic or non-seismic value followed by "*[gd]"; empty when none.
    virtual std::string GetHoopHookLength(std::string_view Angle, bool Seismic) const = 0;
    // The hoop formula of the limb layout, TN, hoop code and LSN: its two side
    // expressions; false when none.
    virtual bool FindHoopFormula(std::string_view Limbs, std::string_view TN, std::string_view Code,
                                 std::string_view LSN, std::string& BF, std::string& HF) const = 0;
    // The hoop formula list's double-bar (DSL) or single-bar (SSL) length setting.
    virtual std::string GetHoopLengthSetting(bool DoubleBar) const = 0;
    // The row of the project's pillar material list that covers every floor of
    // FloorRange; false when no row does.
    virtual bool FindPillarMaterial(ICaProject& Project, std::string_view FloorRange,
                                    TPillarMaterialTexts& Texts) const = 0;

protected:
    ~ICaSteelRuleSettings() = default;
};
