#pragma once
// Copings generated under the doors and windows of brick and infill walls:
// an opening whose sill stands high enough above the floor gets a coping as
// wide as the opening, along the wall, with its top at the sill, hosted on
// the wall. Earlier generated copings of the walls are replaced; those placed
// by hand stay. A run that changes nothing leaves no undo step.
#include "BusiModel/Commands/Generation/unCaLintelDispositionCommand.h"

#include <functional>
#include <string>

namespace kvld {

// The values of the settings form "自动生成压顶"; its numeric edits keep
// their ranges themselves.
struct TCopingDispositionSettings {
    std::string SideExtendedLen = "250";
    std::string CopingHeight = "200";
    std::string ValidDis = "50";
    bool CurrentSheet = false;
    bool WholeProject = false;
};

// The form: shows the values and answers true on OK. The program installs
// it; without one the command ends as after cancel.
using TCopingSettingsDialog = std::function<bool(TCopingDispositionSettings& Settings)>;
void SetCopingSettingsDialog(TCopingSettingsDialog Dialog);

} // namespace kvld

class TCaCopingDispositionCommand : public TCaLintelDispositionCommand {
    KVLD_CLASS(TCaCopingDispositionCommand, TCaLintelDispositionCommand)

public:
    TCaCopingDispositionCommand();
    ~TCaCopingDispositionCommand() override;

    bool DoExecute() override;
    bool DoStart() override;
    // The lintel's height table plays no part here.
    void BeforeShowSettings() override {}
    // Sizes a new coping, puts its top at the sill and hosts it on the wall.
    void AfterShapePlaced(TCaDigitizerShape* Shape) override;
    bool RunsWithoutSelection() override;
    // Takes the opening's sill height; true when the sill less the coping
    // stands above the least distance by more than 0.01 mm.
    virtual bool CopingFits(TCaDigitizerShape* Wall, TCaDigitizerShape* Opening, double CopingHeight);

    bool GenerateForSheet(TCaBluePrint* Sheet, TCaComponentSet* Definition);
    bool GenerateForWall(TCaDigitizerShape* Wall, TCaBluePrint* Sheet, TCaComponentSet* Definition);

    kvld::TCopingDispositionSettings& GetCopingSettings() { return FCopingSettings; }
    double GetSillHeight() const { return FSillHeight; }
    bool GetCopingChanged() const { return FCopingChanged; }
    bool GetArcMade() const { return FArcMade; }

private:
    kvld::TCopingDispositionSettings FCopingSettings;
    kvld::TDialogSettingsForm<kvld::TCopingDispositionSettings> FCopingForm;
    double FCopingHeight = 200;
    double FMinSillDistance = 50;
    double FSideBearingLength = 250;
    double FSillHeight = 0;
    TCaDigitizerShape* FCurrentWall = nullptr;
    bool FPlaced = false;
    bool FCopingChanged = false;
    bool FArcMade = false;
};
