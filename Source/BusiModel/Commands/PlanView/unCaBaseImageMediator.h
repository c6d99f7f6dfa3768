#pragma once
// The controller between a drawing view, the command running in it and the
// sheet it shows. The view never drives a command's life cycle itself: it
// asks the mediator whether the current command may start, run or end, and
// the mediator forwards. The plan view's mediator fills in the sheet, snapping
// and picking.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaAssistantAxisNet;
class TCaAxisNetList;
class TCaAxisNetListLink;
class TCaAxisPoint;
class TCaBaseAxisNet;
class TCaOrthoAxisNet;
class TCaBaseCommand;
class TCaBaseShape;
class TCaBluePrint;
class TCaBluePrintComponent;
class TCaComponentSet;
class TCaDrawSetting;
class TCaProject;
class ICaAxisNetCanvas;
class TCaBaseImageProxy;
struct GPointF;
namespace kvld {
class TBitmap32;
struct TClassInfo;
struct TViewTransform;
} // namespace kvld

class TCaBaseImageMediator {
public:
    using TDrawModeChangedEvent = std::function<void(std::uint8_t OldMode, std::uint8_t NewMode)>;
    using TDrawModeEvent = std::function<void(std::uint8_t DrawMode)>;

    // No command, scale 1, the mediator's own axis-net link made.
    TCaBaseImageMediator();
    virtual ~TCaBaseImageMediator();
    TCaBaseImageMediator(const TCaBaseImageMediator&) = delete;
    TCaBaseImageMediator& operator=(const TCaBaseImageMediator&) = delete;

    virtual TCaBluePrint* GetBluePrint() const { return nullptr; }
    // The axis net the view edits; the axis-net view's mediator keeps one.
    virtual TCaBaseAxisNet* GetCurrentAxisNet() const { return nullptr; }
    virtual void SetCurrentAxisNet(TCaBaseAxisNet* /*Net*/) {}
    virtual void SetAxisNetListLink(TCaAxisNetListLink* /*Link*/) {}
    virtual void SetAxisNetList(TCaAxisNetList* /*List*/) {}
    // 0 here: nothing selected.
    virtual int SelectAxisNetAt(double /*X*/, double /*Y*/, double /*Scale*/, unsigned /*Shift*/) { return 0; }
    // Starting the digitizing of a component's shape: nothing starts here.
    virtual bool StartDrawComponent() { return false; }
    virtual bool StartDrawComponentOfSet(std::string& /*IDPath*/, TCaComponentSet* /*Definition*/,
                                         TCaBluePrint* /*Sheet*/)
    {
        return false;
    }
    virtual bool StartDrawComponentOfSetChecked(TCaComponentSet* /*Definition*/) { return false; }
    virtual bool StartDrawSizedComponent(bool /*UseWidth*/, double /*Width*/) { return false; }
    // The vertex class a shape takes its points of; nullptr here.
    virtual const kvld::TClassInfo* GetPointClassFor(TCaBaseShape* /*Shape*/) { return nullptr; }
    // The sheet component of a placed shape; nullptr here.
    virtual TCaBluePrintComponent* GetComponentOfShape(TCaBaseShape* /*Shape*/) const { return nullptr; }
    virtual TCaDrawSetting& GetDrawSetting() const;
    // The link by which the sheet places the project's axis nets; nullptr here.
    virtual TCaAxisNetListLink* GetAxisNetListLink() const { return nullptr; }
    // The axis-net list the view edits; nullptr here.
    virtual TCaAxisNetList* GetAxisNetList() const { return nullptr; }
    // The list's first assistant axis net; without one, a new one named from
    // "辅轴", put first, its insert point taken from Point. nullptr without a list.
    TCaAssistantAxisNet* GetAssistantAxisNet(TCaAxisPoint& Point);
    // A new orthogonal net named uniquely from BaseName, added last.
    TCaOrthoAxisNet* AddOrthoAxisNet(std::string_view BaseName);
    void RemoveAxisNet(TCaBaseAxisNet* Net);
    // The sheet's axis-net reference point becomes (X, Y); while the list holds
    // no net its base point becomes (X, H - Y), H the image height, so that it
    // is measured upward.
    void SetAxisNetReference(double X, double Y, double H);
    // The edited list takes the current sheet as the sheet it is viewed on,
    // and the sheet's link is marked as carrying the axis nets.
    void BindAxisNetListToBluePrint();
    // While the edited list's origin point is exactly (0, 0) it becomes
    // (X, Y), recorded as a change.
    void SetAxisNetOriginIfUnset(double X, double Y);
    // The axis nets' origin moves to the image point (X, Y) on the current
    // sheet: through the own link, whose reference point the sheet's link
    // takes; the views are told and the sheet's snap point cleared.
    void MoveAxisNetOrigin(double X, double Y);
    // The own link becomes a copy of the current sheet's (refreshed) link,
    // owned by the sheet, its list holding the project list's origin point.
    void RefreshAxisNetLink() { SyncAxisNetLink(); }
    // The own link's axis nets drawn onto the view's canvas.
    void DrawAxisNetLink(ICaAxisNetCanvas& Canvas, bool Compact, const std::vector<GPointF>& ViewPolygon,
                         bool ShowInsertPoint, bool DrawBasePoint, bool UseGlobalDrawSetting,
                         const kvld::TViewTransform& View);
    // The scratch link used while an axis net is placed or moved.
    TCaAxisNetListLink* GetOwnAxisNetLink() const { return FOwnAxisNetLink.get(); }
    // The preview of a move or a placement: the project's nets as the sheet
    // shows them, drawn onto Buffer over the proxy's view shifted by (ShiftX,
    // ShiftY) view pixels, whether or not the sheet carries nets yet. Writes
    // no more of the model than a painting of the sheet does.
    void DrawAxisNetsShifted(kvld::TBitmap32& Buffer, const TCaBaseImageProxy& Proxy, double ShiftX, double ShiftY);
    // How far, in image units, placing the axis system at the image point
    // (X, Y) (MoveAxisNetOrigin) moves the own link's nets.
    void AxisNetPlacementShift(double X, double Y, double& DX, double& DY) const;
    // Whether the current sheet has an axis net; false without a sheet.
    bool BluePrintHasAxisNet() const;
    // Conversions through Link, else through GetAxisNetListLink; without
    // either nothing is written.
    void ModelToImage(double& X, double& Y, double MX, double MY, TCaAxisNetListLink* Link = nullptr) const;
    void ImageToModel(double& MX, double& MY, double X, double Y, TCaAxisNetListLink* Link = nullptr) const;
    // The project of the program's document; nullptr without one.
    static TCaProject* GetProject();
    // Recalculates what changed and tells the project's views.
    void UpdateProjectViews();
    // The current sheet's current shape; nullptr without a sheet.
    TCaBaseShape* GetCurrentShape() const;
    // A replaced shape still being edited has its edit ended first.
    void SetCurrentShape(TCaBaseShape* Shape);
    // The snapped point for the pick (X, Y) in image units; false when object
    // snapping is off or there is no sheet.
    virtual bool SnapPoint(double& OutX, double& OutY, double X, double Y);
    // The snap point of the last move, of a kind ("端点", "中点" ...).
    virtual void SetSnapPoint(const std::string& Kind, double X, double Y);
    virtual void ClearSnapPoint() { FSnapPointSet = false; }
    bool GetSnapPoint(double& X, double& Y) const;
    const std::string& GetSnapKind() const { return FSnapKind; }
    virtual bool HasHint() { return false; }
    virtual void GetHint(std::string& Hint) { Hint.clear(); }

    // The command now running in the view (not owned: the command cache owns
    // it). A replaced command gets its Finish once, after the replacement;
    // the new one is not started here.
    TCaBaseCommand* GetCurrentCommand() const { return FCurrentCommand; }
    void SetCurrentCommand(TCaBaseCommand* Command);
    // Lets go of the current command without its Finish: what it would end
    // (its sheet, its nets) is already gone with its project.
    void ForgetCurrentCommand() { FCurrentCommand = nullptr; }
    // The current command's answers; false without a command.
    virtual bool CanEndCommand();
    virtual bool CanRunCommand();
    virtual bool CanStartCommand();
    // Starts the current command; when it may not start it is dropped and
    // the answer is false.
    virtual bool StartCurrentCommand();
    // Finishes and drops the current command when it may end; always true.
    virtual bool EndCurrentCommand();
    // Runs the current command when it may run; always true.
    virtual bool RunCurrentCommand();
    // True without a command and for every command but the few that live
    // across draw modes (moving, continuous copying, board cutting ...).
    bool IsTransientCommand() const;
    void EndTransientCommand();

    std::uint8_t GetDrawMode() const { return FDrawMode; }
    // Even a call with the mode already set ends a transient command.
    void SetDrawMode(std::uint8_t Mode);
    std::uint8_t GetDrawState() const { return FDrawState; }
    // 0 ends the current shape's edit; 1 fires OnDrawStarted; 2 begins the
    // current shape's edit while digitizing (draw mode 1) or collecting a
    // region (20), then fires OnDrawCollecting.
    void SetDrawState(std::uint8_t State);
    std::uint8_t GetInteractionMode() const { return FInteractionMode; }
    void SetInteractionMode(std::uint8_t Mode) { FInteractionMode = Mode; }
    // Screen pixels per image unit.
    double GetScale() const { return FScale; }
    void SetScale(double Scale) { FScale = Scale; }

    TDrawModeChangedEvent OnDrawModeChanged;
    TDrawModeEvent OnDrawStarted;
    TDrawModeEvent OnDrawCollecting;

protected:
    void SyncAxisNetLink();
    // The draw mode set without OnDrawModeChanged and without ending the
    // current command: the end of a drawing keeps the command that runs it.
    void SetDrawModeQuietly(std::uint8_t Mode) { FDrawMode = Mode; }

private:
    TCaBaseCommand* FCurrentCommand = nullptr;
    double FScale = 1.0;
    std::uint8_t FInteractionMode = 0;
    std::unique_ptr<TCaAxisNetListLink> FOwnAxisNetLink;
    std::uint8_t FDrawMode = 0;
    std::uint8_t FDrawState = 0;
    bool FSnapPointSet = false;
    double FSnapX = 0;
    double FSnapY = 0;
    std::string FSnapKind;
};
