#pragma once
// Generates ring girders on walls: on top of every wall taller than a set
// height, above the highest opening and then at a spacing inside tall walls,
// and at mid-height of slender walls. Each ring girder is a line area of a
// definition sized for its wall, along the centre line of the wall body, whose
// bottom elevation refers to the wall. The walls are those of the current
// sheet or a selection made by picking, by a box or by the batch selection;
// the rules come from the form shown at the start and after each selection.
#include "BusiModel/Commands/Generation/kvldRingGirderPlan.h"
#include "BusiModel/Commands/Placement/unCaBaseSelectAndCreateCommand.h"

#include <functional>
#include <string>
#include <vector>

class TCaBluePrint;
class TCaDisposeCommandManager;
class TCaComponent;
class TCaPointList;

class TCaDisposeRingGirderByWallCommand : public TCaBaseDisPoseLineAreaCommand {
    KVLD_CLASS(TCaDisposeRingGirderByWallCommand, TCaBaseDisPoseLineAreaCommand)

public:
    enum TSelectionMode : std::uint8_t { smNone = 0, smPick = 1, smBox = 2, smBatch = 3 };

    // What the form shows when it opens.
    struct TDialogView {
        // Back from a selection: "当前选择" is added and chosen.
        bool WithSelection = false;
        // The red hint; empty when hidden.
        std::string Hint;
        int WallCount = 0;
    };
    // The form: copies its settings into the command and answers true on OK;
    // a selection button sets the selection mode and answers false.
    using TParamDialog = std::function<bool(TCaDisposeRingGirderByWallCommand& Command, const TDialogView& View)>;
    static void SetParamDialog(TParamDialog Dialog);
    // The batch selection of walls on the sheet: selects the shapes it
    // accepts that the user chose; true on OK.
    using TBatchSelection =
        std::function<bool(TCaBluePrint& Sheet, const std::function<bool(TCaDigitizerShape&)>& Accepts)>;
    static void SetBatchSelection(TBatchSelection Selection);
    static const TBatchSelection& GetBatchSelection();
    // The starter's hook: a finished ring-girder generation is no longer the
    // current command and no longer the definition's placement method (the
    // coping generation gets no hook).
    static void WireFinishHook(TCaDisposeCommandManager& Manager, TCaBaseCommand& Command);

    void AddPoint(int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    // In box mode the second corner collects the walls and shows the form again.
    void DoPointAdded() override;
    bool DoExecute() override;
    bool DoStart() override;
    bool DoFinish() override;
    bool CanFinish() override { return true; }
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint ImagePoint) override;
    bool GetDisposeFlag() override { return false; }

    // The form's settings.
    void SetRange(std::string Range) { FRange = std::move(Range); }
    const std::string& GetRange() const { return FRange; }
    void SetRules(const kvld::TRingGirderRules& Rules) { FRules = Rules; }
    const kvld::TRingGirderRules& GetRules() const { return FRules; }
    void SetFollowWallThickness(bool Value) { FFollowWallThickness = Value; }
    bool GetFollowWallThickness() const { return FFollowWallThickness; }
    void SetSelectionMode(std::uint8_t Mode) { FSelectionMode = Mode; }
    std::uint8_t GetSelectionMode() const { return FSelectionMode; }

    const std::vector<TCaDigitizerShape*>& GetWalls() const { return FWalls; }
    int GetTopCount() const { return FCounts.Top; }
    int GetMiddleCount() const { return FCounts.Middle; }

    // True only when ring girders were generated.
    bool ShowParamDialog();
    virtual void CollectWalls();
    // The wall's net height is the same on every floor the sheet is mapped to.
    virtual bool HasEqualHeights(TCaDigitizerShape& Wall);
    virtual void GenerateForWall(TCaDigitizerShape& Wall);
    // The new girder's height in mm; 0 when the mediator starts none.
    double CreateRingGirder(TCaDigitizerShape& Wall, TCaComponent& WallInstance, kvld::TRingGirderKind Kind,
                            double Offset);

protected:
    // What the twin generation on walls changes: its form, the hint after a
    // selection and the message after a run.
    virtual const TParamDialog& GetParamDialog() const;
    virtual std::string SelectionHint() const;
    virtual std::string ResultMessage() const;
    // The centre line of the wall body along the points (the wall's vertices
    // or its fill-up points), by its base-line type and its blueprint
    // parameter "墙体厚度".
    static std::vector<GPointF> WallCentreLine(TCaDigitizerShape& Wall, TCaPointList* Points);
    // The arc flags of the wall's first Count vertices copied to the shape's;
    // true when one of them was set.
    static bool CopyArcFlags(TCaDigitizerShape& Wall, TCaDigitizerShape& Shape, int Count);

private:
    // Visible walls of the sheet, all or the selected ones, that pass the
    // equal-height test.
    std::vector<TCaDigitizerShape*> SheetWalls(bool SelectedOnly);
    void RunBatchSelection();

    std::uint8_t FSelectionMode = smNone;
    std::string FRange = "当前图纸";
    kvld::TRingGirderRules FRules;
    bool FFollowWallThickness = true;
    kvld::TRingGirderCounts FCounts;
    std::vector<TCaDigitizerShape*> FWalls;
};
