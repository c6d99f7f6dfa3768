#pragma once
// Construct pillars generated on brick, filler and brick-foundation walls:
// at wall crossings, beside wide openings, at free wall ends and by a
// largest spacing, each placed as a hosted point of its wall and bound to a
// construct-pillar definition with the steel of the settings form. Earlier
// generated pillars of the walls are replaced; those placed by hand stay.
#include "BusiModel/Commands/Generation/unCaBaseAutoDispositionCommand.h"
#include "BusiModel/Commands/Generation/unCaWallIntersectPoint.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kvld {

// The values of the settings form "自动生成构造柱", with its checks.
struct TAutoGenConstructPillarSettings {
    bool WallAndWall = true;
    bool BothSides = true;
    std::string WinDoorWidth = "1200";
    bool SingleWall = true;
    bool Distance = true;
    std::string DistanceText = "3500";
    std::string Height = "200";
    std::string LongSteel = "4B12";
    std::string HoopSteel = "A6@150";
    bool AllFloor = false;
    bool CurBluePrint = false;

    // The opening width field accepts whole numbers in [0, 100000].
    static bool CheckWinDoorWidth(std::string_view Text, std::string& Message);
    // The largest spacing must be above 0; a text that is no number passes
    // (the rule then takes 3500).
    static bool CheckDistance(std::string_view Text, std::string& Message);
    // A steel text of "全部纵筋" or "箍筋", checked as a concrete pillar's and
    // rewritten in its normal form when accepted.
    static bool CheckSteel(std::string_view ParamName, std::string& Text, std::string& Message);
    // The rules the values tick, with H as the size; numbers that are not
    // numbers fall back to 1200 and 3500.
    TConstructPillarRules Rules(double Size) const;
};

// The form: shows the values and answers true on OK. The program installs
// it; without one the command ends as after cancel.
using TConstructPillarSettingsDialog = std::function<bool(TAutoGenConstructPillarSettings& Settings)>;
void SetConstructPillarSettingsDialog(TConstructPillarSettingsDialog Dialog);

} // namespace kvld

class TCaAutoGenConstructPillarCommand : public TCaBaseAutoDispositionCommand {
    KVLD_CLASS(TCaAutoGenConstructPillarCommand, TCaBaseAutoDispositionCommand)

public:
    TCaAutoGenConstructPillarCommand();
    ~TCaAutoGenConstructPillarCommand() override;

    // The run replaces the base's collection.
    std::vector<TPointArray> CollectPointGroups() override { return {}; }
    // Sizes the pillar, makes the definition current and hosts the pillar on
    // its wall.
    void AfterShapePlaced(TCaDigitizerShape* Shape) override;
    const kvld::TClassInfo* GetPointClass() override;
    bool RunsWithoutSelection() override;

    bool DoStart() override;
    bool DoExecute() override;
    bool DoFinish() override;

    // For a project saved by an older version, after its construct pillars
    // were removed: pillars by a spacing of 5000 on every sheet with a scale
    // (the others kept their old pillars), without
    // progress, recalculation or undo handling.
    void GenerateForUpgrade();

    kvld::TAutoGenConstructPillarSettings& GetSettings() { return FSettings; }
    const std::vector<TCaWallIntersectPointList>& GetCandidateLists() const { return FCandidateLists; }
    bool GetArcFlag() const { return FArcFlag; }

private:
    // The candidates of the selected walls on the processed sheet.
    void ComputeCandidates(const kvld::TConstructPillarRules& Rules);
    kvld::TWallFacts FactsOf(TCaDigitizerShape& Wall);
    // No construct or concrete pillar at the corners of the pillar square.
    bool IsFree(const GPointF& P);
    // Earlier generated pillars of the selected walls leave their walls and sheets.
    void RemoveGeneratedPillars();
    // One pass on a sheet over the selected walls, the definition chosen
    // before the removal or after the computation; false when no definition
    // could be had.
    bool RunOnSheet(TCaBluePrint* Sheet, const kvld::TConstructPillarRules& Rules, bool RemoveFirst,
                    bool ChooseFirst);
    // Every candidate placed; the answer: how many.
    int PlaceCandidates();
    void CollectAcceptedWalls(TCaBluePrint& Sheet);

    kvld::TAutoGenConstructPillarSettings FSettings;
    kvld::TDialogSettingsForm<kvld::TAutoGenConstructPillarSettings> FForm;
    TCaDigitizerShape* FHostWall = nullptr;
    std::vector<TCaWallIntersectPointList> FCandidateLists;
    TCaWallIntersectPoint FCurrentPoint;
    TCaComponentSet* FDefinition = nullptr;
    double FH = 200;
    TCaBluePrint* FSheet = nullptr;
    bool FArcFlag = false;
};
