#pragma once
// Lintels placed over the doors and windows of brick, filler and
// brick-foundation walls: the lintel height from the project's table by the
// opening width, the lintel as wide as the opening with the bearing length
// as a definition parameter, and no lintel where its top would run into a
// beam or slab above (within the clearance) or reach the floor height.
// Earlier generated lintels of the walls are replaced; those placed by hand
// stay. A run that changes nothing leaves no undo step.
#include "BusiModel/Commands/Generation/unCaBaseAutoDispositionCommand.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class TLintelHeightCalcSettingList;

namespace kvld {

// The values of the settings form "自动布置过梁".
struct TLintelDispositionSettings {
    std::string Length = "250";
    std::string Dis = "50";
    bool Total = false;
    bool CurrBluePrint = false;
    // The height table the form's grid edits (the project's).
    TLintelHeightCalcSettingList* HeightTable = nullptr;
};

// The form: shows the values and answers true on OK. The program installs
// it; without one the command ends as after cancel.
using TLintelSettingsDialog = std::function<bool(TLintelDispositionSettings& Settings)>;
void SetLintelSettingsDialog(TLintelSettingsDialog Dialog);

} // namespace kvld

class TCaLintelDispositionCommand : public TCaBaseAutoDispositionCommand {
    KVLD_CLASS(TCaLintelDispositionCommand, TCaBaseAutoDispositionCommand)

public:
    TCaLintelDispositionCommand();
    ~TCaLintelDispositionCommand() override;

    std::vector<TPointArray> CollectPointGroups() override { return {}; }
    void AfterShapePlaced(TCaDigitizerShape* Shape) override;
    const kvld::TClassInfo* GetPointClass() override;
    bool RunsWithoutSelection() override;
    void BeforeShowSettings() override;

    // Computes the lintel top and decides whether the opening gets a lintel.
    virtual bool CanPlaceLintel(TCaDigitizerShape* Wall, TCaDigitizerShape* Opening, double LintelHeight);
    virtual bool IsOpeningSubClass(const std::string& SubClass);
    // The two ends of the lintel's base line about the opening's point C.
    virtual void ComputeLintelEnds(TPointArray& Points, TCaDigitizerShape* Wall, const GPointF& C);
    virtual bool UsesHeightTable() { return true; }

    bool DoStart() override;
    bool DoExecute() override;
    // For a project saved by an older version: lintels on every sheet with the
    // default settings, without progress, recalculation or undo handling.
    void GenerateForUpgrade();

    kvld::TLintelDispositionSettings& GetSettings() { return FSettings; }
    double GetLintelTop() const { return FLintelTop; }
    bool GetChanged() const { return FChanged; }

protected:
    // The width of the opening being processed; the ends lie half of it to
    // either side of the opening's point.
    double FOpeningWidth = 0;

private:
    void ApplySettings(TCaComponentSet& Definition);
    // The lintels of one wall; true when one was placed.
    bool PlaceLintelsOf(TCaDigitizerShape& Wall);
    // A pass on the sheet over its accepted visible walls, or the selection.
    bool RunOnSheet(TCaBluePrint* Sheet, bool Selection);

    kvld::TLintelDispositionSettings FSettings;
    kvld::TDialogSettingsForm<kvld::TLintelDispositionSettings> FForm;
    TLintelHeightCalcSettingList* FHeightTable = nullptr;
    std::int32_t FBearingLength = 250;
    std::int32_t FClearance = 50;
    double FLintelHeight = 0;
    double FLintelTop = 0;
    TCaDigitizerShape* FWall = nullptr;
    double FHostLineWidth = 0;
    TCaBluePrint* FSheet = nullptr;
    TCaComponentSet* FDefinition = nullptr;
    bool FChanged = false;
    bool FArcFlag = false;
};
