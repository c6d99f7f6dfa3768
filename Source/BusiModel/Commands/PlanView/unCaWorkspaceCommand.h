#pragma once
// Frames rectangular work regions of the current CAD sheet, names each (a text
// proposed from the drawing or picked from it) and gives it a floor range
// through the work-region dialog, and then turns every confirmed region into a
// new sheet of the project that shows the same drawing restricted to it.
#include "BusiModel/BluePrint/unCaWorkspaceData.h"
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kvld::cad {
class TCadDocument;
struct TCadEntity;
struct TCadPoint;
} // namespace kvld::cad

class TCaBluePrint;
class TCaImageMediator;
class TCaImageProxy;
class TCaWorkspaceCommand;

// The work-region dialog as the command drives it: shown and closed by the
// command, its name field written, selected and focused, its two fields and
// the pick button enabled together. The form installs itself as the one
// dialog of the program.
class ICaWorkspaceParamDialog {
public:
    virtual void SetCommand(TCaWorkspaceCommand* Command) = 0;
    virtual bool IsShowing() const = 0;
    virtual void ShowDialog() = 0;
    virtual void CloseDialog() = 0;
    virtual std::string GetNameText() const = 0;
    // Character positions: the caret (0 before the first character) and the
    // selected text.
    virtual int GetNameSelStart() const = 0;
    virtual std::string GetNameSelText() const = 0;
    virtual void SetNameText(std::string_view Text) = 0;
    virtual void SelectName(int Start, int Length) = 0;
    virtual void SetFieldsEnabled(bool Enabled) = 0;
    virtual void FocusName() = 0;

protected:
    ~ICaWorkspaceParamDialog() = default;
};

namespace kvld {
// The program's work-region dialog; nullptr while none is installed.
ICaWorkspaceParamDialog* WorkspaceParamDialog();
void SetWorkspaceParamDialog(ICaWorkspaceParamDialog* Dialog);

// How well a CAD text names a sheet: 0 for texts of more than 20 characters or
// holding "说明" or "注"; otherwise a point for any numeral 一 to 十, and one
// each for "屋", "梁", "板", "基", "层", "图" and "平面".
int ScoreName(std::string_view Text);
} // namespace kvld

class TCaWorkspaceCommand : public TCaBaseCommand {
    KVLD_CLASS(TCaWorkspaceCommand, TCaBaseCommand)

public:
    // One framed region: the sheet name, the floor range text and the corners
    // in image coordinates, in the order they were picked.
    class TWorkspaceObject {
    public:
        std::string Name;
        std::string Floor;
        TCaWorkspaceData Data;
    };

    TCaWorkspaceCommand();
    ~TCaWorkspaceCommand() override;

    void SetMediator(TCaImageMediator* Mediator) { FMediator = Mediator; }
    void SetProxy(TCaImageProxy* Proxy) { FProxy = Proxy; }

    bool Start() override;
    void AddPoint(int Shift, int X, int Y, TCaImagePoint ImagePoint) override
    {
        TCaBaseCommand::AddPoint(Shift, X, Y, ImagePoint);
    }
    void DoPointAdded() override;
    // Every confirmed region becomes a sheet; false only without a project.
    bool DoExecute() override;
    bool DoFinish() override;
    bool CanFinish() override { return TCaBaseCommand::CanFinish(); }
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseMove(int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint ImagePoint) override;

    // ---- Used by the work-region dialog ----
    // The current region joins the confirmed ones; the points are emptied.
    void CommitRegion();
    // With points, the current region is dropped; the points are emptied.
    void DiscardRegion();
    void RepaintView();
    TWorkspaceObject* GetCurrentRegion() const { return FCurrentRegion.get(); }
    std::vector<std::unique_ptr<TWorkspaceObject>>& GetRegions() { return FRegions; }
    bool GetPickingRegion() const { return FPickingRegion; }
    void SetPickingRegion(bool Value) { FPickingRegion = Value; }

    // ---- Read by the drawing board after the execution ----
    TCaBluePrint* GetFirstNewSheet() const { return FFirstNewSheet; }
    bool GetSheetsCreated() const { return FSheetsCreated; }
    std::function<void()> OnSheetsCreated;

    // The dialog shown; with two points its name field takes the picked text
    // and the fields are enabled, otherwise they are disabled.
    void UpdateDialog();
    // The best-scoring visible text wholly inside the region goes into the
    // name field, selected; the field is emptied when there is none.
    void AutoPickName();
    // The text under the image point (the smallest box) becomes the picked
    // name; false when none is there or a block wins.
    bool PickNameAt(TCaImagePoint Point);
    // The work areas of the other sheets on the same drawing file, as they
    // stood when the command started.
    const std::deque<TCaWorkspaceData>& GetOtherWorkAreas() const { return FOtherWorkAreas; }
    const std::string& GetPickedText() const { return FPickedText; }

private:
    TCaBluePrint* CurrentSheet() const;
    void CollectOtherWorkAreas();
    // The proxy's CAD drawing; nullptr without a CAD picture. Raises
    // "CAD Image Not Loading!" while the drawing is not loaded.
    const kvld::cad::TCadDocument* GetCadDrawing() const;
    const kvld::cad::TCadEntity* FindBestNameText() const;
    const kvld::cad::TCadEntity* FindEntityAt(kvld::cad::TCadPoint Point) const;
    bool GetRegionCadRect(double& Left, double& Bottom, double& Right, double& Top) const;
    bool IsPointInRegion(kvld::cad::TCadPoint Point) const;

    bool FPickingRegion = true;
    std::string FPickedText;
    std::deque<TCaWorkspaceData> FOtherWorkAreas;
    TCaImageMediator* FMediator = nullptr;
    TCaImageProxy* FProxy = nullptr;
    bool FSheetsCreated = false;
    TCaImagePoint FMousePoint;
    std::unique_ptr<TWorkspaceObject> FCurrentRegion;
    std::vector<std::unique_ptr<TWorkspaceObject>> FRegions;
    TCaBluePrint* FFirstNewSheet = nullptr;
};
