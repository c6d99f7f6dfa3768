#pragma once
// Ring beams generated along brick and infill walls: on the wall body where
// the wall's clear height exceeds the limit of the settings form, and on
// brick-wall foundations taller than the ring beam. Each ring beam is a line
// area through the wall's vertices, hosted on the wall, with the form's
// height, width and steel. Earlier generated ring beams of the walls are
// replaced; those placed by hand stay. A run that changes nothing leaves no
// undo step.
#include "BusiModel/Commands/Generation/unCaBaseAutoDispositionCommand.h"

#include <functional>
#include <string>
#include <string_view>

namespace kvld {

// The values of the settings form "自动生成圈梁", with the checks its fields
// make when they are left.
struct TAdaptiveRingBeamSettings {
    static constexpr const char* kWallThickness = "取墙厚";

    bool OnWall = true;
    std::string WallHeight = "4";
    bool OnBase = false;
    std::string BeamHeight = "240";
    std::string BeamWidth = kWallThickness;
    std::string Up = "2B12";
    std::string Down = "2B12";
    std::string Hoop = "A8@150(2)";
    std::string Limbs = "2";
    bool CurrentSheet = false;
    bool WholeProject = false;
    // The layout chosen in the limb-layout dialog, once one was picked.
    std::string LimbLayout;
    bool LimbLayoutChosen = false;

    // Number fields: trimmed, leading zeros removed, then the range check,
    // which writes an accepted text in plain number form.
    static bool CheckWallHeight(std::string& Text, std::string& Message);
    static bool CheckBeamHeight(std::string& Text, std::string& Message);
    // "取墙厚" stands; otherwise as the beam height.
    static bool CheckBeamWidth(std::string& Text, std::string& Message);
    static bool CheckLimbs(std::string& Text, std::string& Message);
    // Steel fields ("上部通长筋", "下部通长筋", "箍筋"): empty is accepted;
    // otherwise upper-cased, "-" read as "@", leading zeros removed and checked
    // as a ring beam's steel. The message names the parameter, but for the hoop.
    static bool CheckSteel(std::string_view ParamName, std::string& Text, std::string& Message);

    // A valid limb count written into the hoop text: A8@150(2) with 4 limbs
    // gives A8@150(4); a hoop without brackets stays.
    static std::string HoopWithLimbs(std::string_view Hoop, std::string_view Limbs);
    // After a valid hoop: the count between its brackets becomes the limbs,
    // or the hoop gets the limbs in brackets appended.
    void TakeHoop(std::string_view CheckedHoop);
};

// The form: shows the values and answers true on OK. The program installs
// it; without one the command ends as after cancel.
using TAdaptiveRingBeamDialog = std::function<bool(TAdaptiveRingBeamSettings& Settings)>;
void SetAdaptiveRingBeamDialog(TAdaptiveRingBeamDialog Dialog);

} // namespace kvld

class TCaAdaptiveLayoutRingBeamCommand : public TCaBaseAutoDispositionCommand {
    KVLD_CLASS(TCaAdaptiveLayoutRingBeamCommand, TCaBaseAutoDispositionCommand)

public:
    TCaAdaptiveLayoutRingBeamCommand();
    ~TCaAdaptiveLayoutRingBeamCommand() override;

    // The run replaces the base's collection.
    std::vector<TPointArray> CollectPointGroups() override { return {}; }
    bool DoExecute() override;
    bool DoStart() override;
    bool DoFinish() override;
    // Sizes a new ring beam, hosts it on the current wall and gives it its
    // top elevation.
    void AfterShapePlaced(TCaDigitizerShape* Shape) override;
    const kvld::TClassInfo* GetPointClass() override;
    bool RunsWithoutSelection() override;

    // The visible candidate walls of the sheet; true when one got a ring beam.
    bool GenerateForSheet(TCaBluePrint* Sheet, TCaComponentSet* Definition);
    bool GenerateForWall(TCaDigitizerShape* Wall, TCaBluePrint* Sheet, TCaComponentSet* Definition);
    // The clear height exceeds the limit by more than 0.01 mm and is not
    // below the ring beam.
    bool WallQualifies(TCaDigitizerShape* Wall);
    // The brick foundation is taller than the ring beam by more than 0.01 mm.
    bool FoundationQualifies(TCaDigitizerShape* Wall);
    // The form's steel on the definition's section shape.
    void ApplySteelSettings(TCaComponentSet* Definition);
    void UnselectSameFloorSheets() const { UnselectFloor(); }

    kvld::TAdaptiveRingBeamSettings& GetSettings() { return FSettings; }
    TCaDigitizerShape* GetCurrentWall() const { return FCurrentWall; }
    bool GetArcMade() const { return FArcMade; }
    bool GetChanged() const { return FChanged; }

private:
    bool PlaceOnWall(TCaDigitizerShape& Wall, TCaBluePrint* Sheet, TCaComponentSet* Definition,
                     std::string_view TopElevation);

    kvld::TAdaptiveRingBeamSettings FSettings;
    kvld::TDialogSettingsForm<kvld::TAdaptiveRingBeamSettings> FForm;
    TCaDigitizerShape* FCurrentWall = nullptr;
    std::string FTopElevation;
    bool FPlaced = false;
    bool FArcMade = false;
    bool FChanged = false;
};
