#pragma once
// The plan view's mediator: besides the command routing of its base it keeps
// the plan view's interaction state (what a click means, what the last click
// hit), reaches the current sheet, shape, note, sheet component and component
// definition, and answers the tests by which the view enables its actions.
// The input adjustment, the selection and the digitizing of component shapes
// are declared in blocks of their own below, each with its own source files.
#include "BusiModel/Commands/PlanView/unCaBaseImageMediator.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class IImageForm;
class TCaBaseComponent;
class TCaBaseImageProxy;
class TCaBaseItem;
class TCaBluePrintComponent;
class TCaClipBoard;
class TCaComponentSet;
class TCaDigitizerShape;
class TCaDrawingShape;
class TCaImageProxy;
class TCaLabel;
class TCaNote;
class TCaPoint;
class TCaSectionShape;
class TCaSteelDigitizerShape;
class TCaSysNoteComponent;
class TObject;
// Sloped slabs.
class ICaSlopeBoardDialogs;
namespace kvld {
struct TClassInfo;
}

class TCaImageMediator : public TCaBaseImageMediator {
public:
    using TNotifyEvent = std::function<void(TObject* Sender)>;
    // Typed point confirmation: (X, Y) the picked point, Accepted and Point the
    // answer, (RefX, RefY) the previous point or the point itself.
    using TVerifyPointEvent =
        std::function<void(double X, double Y, bool& Accepted, GPointF& Point, double RefX, double RefY)>;
    using TPointAddedEvent = std::function<void(TCaBaseShape* Shape, bool Kept, bool Closed, bool Added)>;
    using TSelectionChangedEvent = std::function<void(TCaBaseShape* Shape, std::uint8_t HitKind)>;
    using TScaleNotSetEvent = std::function<bool()>;
    using TDrawModeEndedEvent = std::function<void(std::uint8_t DrawMode)>;
    // The CAD entities hidden by one step of the view, by their index in the
    // model space of the shown drawing (the entities are values of the drawing,
    // not objects of their own).
    using THiddenGroup = std::vector<std::size_t>;

    TCaImageMediator();
    ~TCaImageMediator() override;

    // ---- Overrides of the base slots ----
    // The project's current sheet; a sheet the view binds the mediator to
    // comes first.
    TCaBluePrint* GetBluePrint() const override;
    void SetBluePrint(TCaBluePrint* Sheet) { FBluePrint = Sheet; }
    // The current sheet's axis-net link.
    TCaAxisNetListLink* GetAxisNetListLink() const override;
    // The project's axis-net list.
    TCaAxisNetList* GetAxisNetList() const override;
    // The sheet component of a placed shape; nullptr for other shapes.
    TCaBluePrintComponent* GetComponentOfShape(TCaBaseShape* Shape) const override;
    // With the sheet's axis nets: the net under the point is selected alone
    // (draw mode 0, the sheet unselected) and the answer is 2; else 0.
    int SelectAxisNetAt(double X, double Y, double Scale, unsigned Shift) override;
    bool HasHint() override;
    void GetHint(std::string& Hint) override;

    // ---- Draw modes ----
    void EnterCropMode() { EnterMode(7, 1); }
    void EnterNoteMode() { EnterMode(11, 1); }
    void EnterLevelMode() { EnterMode(6, 1); }
    void EnterPanMode() { EnterMode(2, 1); }
    void EnterNewRegionMode() { EnterMode(19, 1); }
    void EnterRotateByPointMode() { EnterMode(23, 1); }
    void EnterZoomWindowMode() { EnterMode(5, 1); }
    // Continuing a shape, the ruler and the scale dimension.
    void EnterDigitizingMode() { EnterMode(1, 1); }
    void EnterPasteMode() { EnterMode(21, 1); }
    void EnterPatchCopyMode() { EnterMode(18, 1); }
    void EnterSteelGripMode() { EnterMode(25, 1); }
    void BeginCollecting() { EnterMode(1, 2); }
    void BeginRegionCollecting() { EnterMode(20, 2); }
    void LeaveCropMode() { LeaveMode(); }
    void LeaveCaptureMode() { LeaveMode(); }
    void LeaveNoteMode() { LeaveMode(); }
    void LeaveLevelMode() { LeaveMode(); }
    void LeavePanMode() { LeaveMode(); }
    void LeaveFrameMode() { LeaveMode(); }
    void LeaveNewRegionMode() { LeaveMode(); }
    void LeaveRotateByPointMode() { LeaveMode(); }
    void LeaveZoomWindowMode() { LeaveMode(); }
    void LeaveSelectFrameMode() { LeaveMode(); }
    void LeavePasteMode() { LeaveMode(); }
    void LeavePatchCopyMode() { LeaveMode(); }
    // Leaves panning (false) or enters it (true).
    bool TogglePanMode();
    void EndMoveMode() { SetDrawMode(0); }
    void DoNothing() {}
    // The view starts its drag-vertex command.
    void StartDragVertex();
    void EnterCollectingState() { SetDrawState(2); }
    // Leaves library drawing (mode 13); nothing in other modes.
    void EndLibraryDrawing();

    // ---- Mode tests ----
    bool IsDrawing() const;
    bool IsNewRegionMode() const { return GetDrawMode() == 19; }
    bool IsPasteMode() const { return GetDrawMode() == 21; }
    bool IsRotateByPointMode() const { return GetDrawMode() == 23; }
    bool IsCropMode() const { return GetDrawMode() == 7; }
    bool IsPatchCopyMode() const { return GetDrawMode() == 18; }
    bool IsRegionCollectMode() const { return GetDrawMode() == 20; }
    bool IsDraggingGrip() const { return GetDrawMode() == 3 && GetDrawState() == 2; }
    bool IsHitOnShape() const { return FHitKind == 3 || FHitKind == 4; }
    // Whether the view records the press point.
    bool KeepsMouseDownPoint() const;
    // Picking CAD objects for recognition (6) or search (14) on a CAD sheet.
    bool IsCadPickMode() const;

    // ---- Hints ----
    static std::string GetShadowInsertHint() { return "指定影子插入点"; }
    static std::string GetPasteHint() { return "选择粘贴位置"; }
    static std::string GetCropHint() { return "请框选要抓取的区域"; }
    static std::string GetBasePointHint() { return "选择基点"; }
    std::string GetCopyHint() const;
    std::string GetRecognitionHint(int PointCount) const;
    std::string GetCurrentShapeHint() const;
    // The typed point of the view's confirmation dialogs: asks
    // OnVerifyMiddlePoint with the previous point or OnVerifyPoint with the
    // point itself, as the drawing settings say; false when neither asks or
    // the entry was not accepted. Point comes in as the point offered (image
    // units) and goes out as the one typed; X and Y place the dialog.
    bool VerifyInputPoint(double X, double Y, double PrevX, double PrevY, GPointF& Point);

    // ---- Current objects (nullptr without project or sheet) ----
    TCaBluePrint* GetPreviousBluePrint() const;
    // The sheet among the shape's owners.
    static TCaBluePrint* GetShapeBluePrint(TCaBaseShape* Shape);
    TCaBluePrintComponent* GetCurrentBluePrintComponent() const;
    bool HasDigitizableComponent() const;
    TCaComponentSet* GetCurrentComponentSet() const;
    void SetCurrentComponentSet(TCaComponentSet* Definition);
    TCaComponentSet* GetComponentSetOfShape(TCaBaseShape* Shape) const;
    // The current shape's definition becomes current.
    void SyncCurrentComponentSet();
    // The shape's sheet component (and its definition) become current.
    void SetCurrentShapeComponent(TCaBaseShape* Shape);
    TCaNote* GetCurrentNote() const;
    void SetCurrentNote(TCaNote* Note);
    TCaNote* GetCurrentLabel() const { return GetCurrentNote(); }
    bool HasCurrentNote() const { return GetCurrentNote() != nullptr; }
    // nullptr when placed shapes and notes are selected together (two or
    // more); else the current note, else the current shape.
    TObject* GetSingleEditedObject() const;
    std::uint8_t GetHitKind() const { return FHitKind; }
    void SetHitKind(std::uint8_t Kind) { FHitKind = Kind; }
    int GetHitPointIndex() const { return FHitPointIndex; }
    void SetHitPointIndex(int Index) { FHitPointIndex = Index; }
    TCaPoint* GetPointBeforeHit(TCaBaseShape* Shape) const;
    // For an area graphic past its second-last vertex, the first vertex.
    TCaPoint* GetPointAfterHit(TCaBaseShape* Shape) const;
    // Only while the sheet still holds it.
    TCaBaseShape* GetPendingShape() const;
    void SetPendingShape(TCaBaseShape* Shape) { FPendingShape = Shape; }
    // The shape is gone: the draw mode ends when it was current, and it is
    // no longer pending.
    void ShapeRemoved(TCaBaseShape* Shape);
    TCaImageProxy* GetImageProxy() const { return FImageProxy; }
    void SetImageProxy(TCaImageProxy* Proxy) { FImageProxy = Proxy; }
    IImageForm* GetImageForm() const { return FImageForm.get(); }
    void SetImageForm(std::shared_ptr<IImageForm> Form) { FImageForm = std::move(Form); }
    bool GetRoundAreaPending() const { return FRoundAreaPending != 0; }
    void SetRoundAreaPending(bool Flag) { FRoundAreaPending = Flag ? 1 : 0; }
    bool GetRoundLineAreaPending() const { return FRoundLineAreaPending != 0; }
    void SetRoundLineAreaPending(bool Flag) { FRoundLineAreaPending = Flag ? 1 : 0; }
    bool GetScaleRequestPending() const { return FScaleRequestPending != 0; }
    void SetScaleRequestPending(bool Flag) { FScaleRequestPending = Flag ? 1 : 0; }
    std::uint8_t GetPendingDrawMode() const { return FPendingDrawMode; }
    std::uint8_t GetPendingDigitizerKind() const { return FPendingDigitizerKind; }
    bool GetHostHeightFits() const { return FHostHeightFits != 0; }
    // Draw mode 0, no current shape or note, nothing selected on the sheet.
    void ClearSelectionState();
    // The points of the current placed shape as the view counts them (0
    // without a shape).
    void SetCollectedPointCount(int Count);
    int GetCollectedPointCount() const { return FCollectedPointCount; }
    std::vector<THiddenGroup>& GetHiddenLayerStack() { return FHiddenLayerStack; }
    std::vector<THiddenGroup>& GetHiddenEntityStack() { return FHiddenEntityStack; }
    // The groups index one reading of the drawing, named by its generation. A
    // drawing read again shows every entity and need not keep the positions,
    // so asked for with another generation both stacks are emptied first.
    std::vector<THiddenGroup>& GetHiddenLayerStack(std::uint64_t Generation);
    std::vector<THiddenGroup>& GetHiddenEntityStack(std::uint64_t Generation);
    // The groups now follow the drawing's later generation (after a removal
    // that moved their positions along).
    void SetHiddenGeneration(std::uint64_t Generation) { FHiddenGeneration = Generation; }

    // ---- Axis nets on the current sheet ----
    void SelectAllAxisNets();
    bool IsAxisNetListSelected() const;
    bool IsAxisNetListVisible() const;
    bool IsAxisNetShown() const;
    bool IsAxisNetListDeletable() const { return IsAxisNetListSelected(); }
    // The model offsets of the image point from the sheet link's reference
    // point; both 0 without a link.
    void ImageToAxisNetOffset(double& DX, double& DY, double X, double Y) const;
    // Nothing drawn, an axis net on the sheet and a placed shape.
    bool CanUseAxisNet() const;

    // ---- Transforms of the selection on the current sheet ----
    void RotateSheetLeft();
    void RotateSheetRight();
    void RotateSheetBy(double Angle, const GPointF& Center);
    void MirrorSheetVertically();
    void MirrorSheetHorizontally();

    // ---- Small operations ----
    void SetProjectDirty() const;
    bool UnselectAllOnSheet() const;
    void ToggleCompLabelKey(int Index) const;
    // Every sheet of the project shows (true) or hides its region shapes.
    void SetSheetListFlag(bool Flag) const;
    // The component of every selected placed shape resets its position texts.
    void ResetSelectedLocations() const;
    // Shows or hides the shape's label, making one on the sheet when it has none.
    void ShowShapeLabel(TCaDigitizerShape* Shape, bool Visible) const;

    // ---- Action tests (the shape is the current shape unless given) ----
    bool CanEditShapeProperties(TCaBaseShape* Shape) const;
    bool CanEditRegionProperties(TCaBaseShape* Shape) const;
    bool CanEditSelectionProperties() const;
    bool CanEditNote() const;
    bool CanEditLabel() const;
    bool CanHideLabel() const;
    bool CanShowLabels() const;
    bool CanEditNoteText() const;
    bool CanHideNote() const { return CanEditNoteText(); }
    bool CanDeleteNote() const { return CanEditNoteText(); }
    bool CanAddMorePoints(TCaBaseShape* Shape) const;
    bool CanAddPoint(TCaBaseShape* Shape) const;
    // Exactly one object selected, with editable vertices one of which is selected.
    bool CanDeletePoint() const;
    bool CanSetArcPoint(TCaBaseShape* Shape) const;
    bool IsArcPointSelected(TCaBaseShape* Shape) const;
    bool CanBringToFront(TCaBaseShape* Shape) const;
    bool CanSendToBack(TCaBaseShape* Shape) const { return CanBringToFront(Shape); }
    bool CanDeleteShapes(TCaBaseShape* Shape) const;
    bool CanDeleteSection(TCaBaseShape* Shape) const;
    bool CanHide(TCaBaseShape* Shape) const;
    bool CanLock(TCaBaseShape* Shape) const;
    bool CanMoveShape(TCaBaseShape* Shape) const;
    bool CanMoveSelection(const std::vector<TObject*>& List) const;
    bool CanAddSlabHole(TCaBaseShape* Shape) const;
    bool CanAddSlabHoleTo(TCaBaseShape* Shape) const;
    // Selected placed shapes of line or line-area components, each of more
    // than two vertices straight (a line area also with a selected segment).
    bool CanOffsetSelection() const;
    // Selected shapes, all added, of area components without a section.
    bool CanOutStepSelection() const;
    bool CanOutStepSide(TCaBaseShape* Shape) const;
    bool CanContinueDrawing() const;
    bool CanDrawCurrentComponent() const;
    bool HasComponentSetAndSheet() const;
    bool CanStop() const { return IsDrawing(); }
    bool IsLineAreaDigitizer(TCaBaseShape* Shape) const;
    bool IsParasiticShape(TCaBaseShape* Shape) const;
    bool IsSlabSteelShape(TCaBaseShape* Shape) const;
    bool IsSlabSteelComponentSet() const;
    bool IsBeamShape() const;
    bool IsFoundationBeamShape() const;
    bool IsCouplingBeamShape() const;
    bool HasSingleSelection() const;
    bool HasAnySelection() const;
    bool HasMultipleSelection() const;
    // Every selected hosted shape's host is selected too (true without sheet).
    static bool AreHostsSelected(TCaBluePrint* Sheet);
    // False for fewer than two; else every entry from the second on a placed
    // shape of the first's specialty and sub-class, up to the first entry
    // that is none, at least one matching.
    bool IsUniformSelection(const std::vector<TObject*>& List) const;

    // ---- Shape-kind tests (false for nullptr) ----
    static bool IsDigitizerShape(const TObject* Shape);
    static bool IsAssistantShape(const TObject* Shape);
    static bool IsRegionShape(const TObject* Shape);
    static bool IsPointShape(TCaBaseShape* Shape);
    static bool IsLineShape(TCaBaseShape* Shape);
    static bool IsLineAreaShape(TCaBaseShape* Shape);
    static bool IsSegmentShape(TCaBaseShape* Shape);
    static bool IsNoteShape(TCaBaseShape* Shape);
    static bool IsDimensionShape(TCaBaseShape* Shape);
    static bool IsOrthogonalAxisShape(TCaBaseShape* Shape);
    // A placed shape with an area graphic, or a region shape.
    static bool IsAreaShape(TCaBaseShape* Shape);
    // True for nullptr.
    static bool IsShapeAdded(TCaBaseShape* Shape);
    bool IsPlainAreaShape(TCaBaseShape* Shape) const;
    bool IsClosableArea(TCaBaseShape* Shape) const;
    static bool IsUnsetScaleDimension(TCaBaseShape* Shape);

    // The steel shapes under the model point (X, Y) at the hit-test scale on
    // the sheets sharing the current sheet's floor, in their order: each is
    // added to List once and selected. True when List holds any.
    bool CollectSteelShapesAt(double X, double Y, std::vector<TCaSteelDigitizerShape*>& List, double Scale);
    // A steel shape of kind "吊筋" or "附加箍筋" (any letter case).
    static bool IsHangingSteel(TCaSteelDigitizerShape& Shape);

    // ---- Input point adjustment: object snap, angle snap and grid ----
    // The adjusters take and give image coordinates (Y downward); the object
    // snap works in model coordinates. Shift is the view's shift state (1
    // Shift, 2 Alt, 4 Ctrl, 8 left button ...): Alt turns the angle snap round
    // for one point, Shift the grid.
    // The snap of the model point (X, Y) within 15 screen pixels, from the
    // previous vertex of the shape being drawn or edited; false when nothing
    // snaps, the object snap is off or there is no sheet.
    bool SnapPoint(double& OutX, double& OutY, double X, double Y) override;
    // Object snap, else angle snap from the previous point; no grid.
    void AdjustInputPoint(int Shift, GPointF& Out, double PrevX, double PrevY, double X, double Y);
    // AdjustInputPoint, both coordinates rounded to integers.
    void AdjustInputPointRounded(int Shift, int& OutX, int& OutY, double PrevX, double PrevY, double X, double Y);
    // The next point of a shape being drawn: object snap, else angle snap from
    // the previous point (not for point shapes) and then the grid (not for
    // dimensions).
    void AdjustDrawingPoint(TCaBaseShape* Shape, int Shift, GPointF& Out, double PrevX, double PrevY, double X,
                            double Y);
    // A dragged vertex of Shape: object snap, else angle snap between its two
    // (cyclic) neighbours and the grid from the previous one, unless both
    // neighbours fixed the point.
    void AdjustVertexPoint(TCaBaseShape* Shape, TCaPoint* Vertex, GPointF& Out, int Shift, double X, double Y);
    // 0 to 360 degrees from P0 to P, counter-clockwise on the screen; 0 for
    // equal points.
    static double GetDirectionAngle(const GPointF& P0, const GPointF& P);
    // Each writes the angle's deviation from its directions and answers
    // whether it is within Tolerance; false, nothing written, while its
    // setting is off.
    bool IsNearHorizontal(double Tolerance, double Angle, double& Deviation) const;
    bool IsNearVertical(double Tolerance, double Angle, double& Deviation) const;
    bool IsNearDiagonal(double Tolerance, double Angle, double& Deviation) const;
    bool IsNearAntiDiagonal(double Tolerance, double Angle, double& Deviation) const;
    // P put on the nearest snapped direction from R, else P.
    void SnapAngle(GPointF& Out, const GPointF& R, const GPointF& P) const;
    // SnapAngle, except that a point shape keeps P.
    void SnapAngleFromPrevious(TCaBaseShape* Shape, GPointF& Out, const GPointF& R, const GPointF& P) const;
    // P snapped against both neighbours A and B; Fixed is set where the two
    // snapped directions cross.
    void SnapAngleBetween(TCaBaseShape* Shape, bool& Fixed, GPointF& Out, const GPointF& P, const GPointF& A,
                          const GPointF& B) const;
    // The offset of P from R rounded to whole grid lengths in model units.
    void SnapOffsetToGrid(TCaBaseShape* Shape, int Shift, GPointF& Out, const GPointF& P, const GPointF& R) const;

    // ---- Selection and hit-testing on the plan ----
    // Points are model points and Scale the hit-test zoom; Shift is the view's
    // shift state (12 a left click with Ctrl, 8 a plain left click). Whether
    // the Alt key is down is asked by the view's hook (up without one).
    std::function<bool()> IsAltKeyDown;

    // Selects or unselects one shape; with Alt down, the placed shapes of the
    // same group on the current sheet follow.
    void SelectShape(TCaBaseShape* Shape, bool Selected);
    // Click selection: the selection first, then the note or shape under P;
    // OnSelectionChanged after a shape or empty space was clicked.
    void SelectAt(const GPointF& P, int Shift, double Scale);
    // The part of SelectAt that looks at the current selection; true when it
    // decided the click.
    bool HitTestSelection(const GPointF& P, int& Count, int Shift, double Scale);
    // Rectangle selection, corners in image coordinates in any order.
    void SelectInRect(int Shift, double X1, double Y1, double X2, double Y2);
    // The selected object under the point; Count the number of selected objects.
    TCaBaseShape* FindSelectedShapeAt(int& Count, double Scale, double X, double Y);
    // The selected vertex of a selected object under the point.
    TCaPoint* FindSelectedPointAt(int& Count, double Scale, double X, double Y);
    bool IsOverSelection(double Scale, double X, double Y);
    // Picking on the sheets of the current sheet's floor, in their order.
    TCaDigitizerShape* PickComponentShape(const GPointF& P, bool ShowMessage, bool StraightLineAreaOnly,
                                          std::string_view SubClass, std::string_view Category, double Scale);
    TCaDigitizerShape* PickShapeOnSameFloor(const GPointF& P, double Scale);
    bool CollectShapesAt(const GPointF& P, std::vector<TCaBaseShape*>& List, bool VisibleOnly, bool Select,
                         double Scale);
    bool CollectShapesOfKindsAt(const GPointF& P, std::vector<TCaDigitizerShape*>& List,
                                const std::vector<int>& Kinds, double Scale);
    bool SelectShapesOnSameFloor(TCaBluePrint* Sheet, const GPointF& P, bool VisibleOnly,
                                 std::vector<TCaBaseShape*>& List, double Scale);
    // No placed, assistant or region shape under the point (true without a sheet).
    bool IsPointOffShapes(double Scale, double X, double Y);
    bool IsInRegionShape(const GPointF& P, double Scale);
    // The placed lines of the current sheet that start, or else end, near the
    // point; true when the two lists hold exactly two lines together.
    bool FindLinesTouching(std::vector<TCaDigitizerShape*>& Starts, std::vector<TCaDigitizerShape*>& Ends,
                           double Tolerance, double X, double Y);
    // A placed shape of the same kind and name as Definition near the
    // rectangle's centre.
    bool HasSameComponentNear(TObject* Definition, double X1, double Y1, double X2, double Y2);
    // The selected hanging bars and additional hoops unselected, unless the
    // sheet hides them.
    void DeselectHangingSteel();

    // ---- Digitizing component instances on the current sheet (starting in
    // unCaImageMediatorDrawing.cpp, the parts of an instance in
    // unCaImageMediatorInstances.cpp, points and the end of the draw mode in
    // unCaImageMediatorDigitizing.cpp) ----

    // Whether the sheet's scale is set; otherwise OnScaleNotSet (when
    // assigned) decides whether the user sets it now, and then the draw
    // mode, digitizer kind and shape are remembered until the scale is done.
    bool CheckBluePrintScale(TCaBluePrint* Sheet, std::uint8_t DrawMode, std::uint8_t DigitizerKind,
                             TCaBaseShape* Shape);
    // A new instance of the current definition on the current sheet; the
    // sheet must have a floor map and an axis net (a message says which is
    // missing).
    bool StartDrawComponent() override;
    // The same for Set on Sheet (nullptr: the current sheet); IDPath is
    // not used by the plan view.
    bool StartDrawComponentOfSet(std::string& IDPath, TCaComponentSet* Set, TCaBluePrint* Sheet) override;
    // The axis net is checked before the floor map, and a round section does
    // not make the area round.
    bool StartDrawComponentOfSetChecked(TCaComponentSet* Set) override;
    // A ring beam of the current definition's height and of its width (or
    // Width when UseWidth): its definition "QL b*h" is looked for on the
    // current floor map and made from the current one when missing.
    bool StartDrawSizedComponent(bool UseWidth, double Width) override;
    // Draws the current sheet component again: the shape that waited for the
    // scale when it is still the component's on the sheet, else a new one.
    bool BeginDrawCurrentComponent();
    // Nothing current, ready for the first click of the current definition.
    bool BeginLibraryDrawing();
    // A new region shape on the sheet, made current.
    bool BeginDefineRegion();
    // Setting the sheet's scale by a dimension of known Length (0 for a
    // ruler): AutoDelete hides the dimension once drawn, ApplyAll sets the
    // scale of every empty sheet too (unCaImageMediatorScale.cpp).
    bool BeginScaleDimension(TCaBluePrint* Sheet, std::string_view Units, bool AutoDelete, bool ApplyAll,
                             double Length);
    // After a dimension point: a ruler goes on with a new one once the
    // scale is set; without a scale the drawing ends (false).
    bool ContinueScaleDimension(TCaBluePrint* Sheet);
    // True when a completed scale dimension set the scale: the drawing that
    // waited resumes and the undo history is cleared.
    bool FinishScaleDimension();
    // One more section and placed shape of the current sheet component; with
    // Added false both count as deductions.
    bool BeginComponentShape(bool Added);
    // Ends the drawing and starts a new shape of Component ("继续画").
    bool ContinueWithComponent(TCaBluePrintComponent* Component);
    // Offers a picked model point to the shape being digitized: the first
    // point of point-like kinds must snap, further points are adjusted, a
    // completed segment continues in a new shape. True when a point was added.
    bool AddPointToShape(unsigned Shift, int Button, double X, double Y, TCaBaseShape* Shape, int Extra);
    // Ends the draw mode: with DropLastPoint the floating last vertex of a
    // shape being collected goes; a wall or strip footing drawn as a polyline
    // is split; an unusable shape is discarded.
    void EndDrawMode(bool DropLastPoint);
    // Ends what is being drawn before another sheet is shown.
    void EndDrawingOnSheetChange(TCaBluePrint* Sheet);
    // A wall or a strip footing drawn through more than two points becomes
    // one shape per straight run; any other shape only reports its change.
    void SplitPolylineShape(TCaBaseShape* Shape);
    // The point class of Shape's vertices.
    const kvld::TClassInfo* GetPointClassFor(TCaBaseShape* Shape) override;

    // Building blocks of an instance.
    TCaDigitizerShape* CreateShapeForDigitizerType(TCaBluePrint* Sheet, int DigitizerType);
    TCaSectionShape* CreateSectionShape(TCaBluePrintComponent* Component);
    void LinkSectionToShape(TCaSectionShape* Section, TCaDigitizerShape* Shape);
    TCaBluePrintComponent* CreateBluePrintComponent(TCaProject* Project, TCaBluePrint* Sheet, TCaBaseComponent* Source);
    void CreateFloorComponents(TCaProject* Project, TCaBluePrint* Sheet, TCaBluePrintComponent* Component);
    // A copy of Set made the project's current definition, its template of
    // DigitizerType current and its kind registered.
    TCaComponentSet* CopyComponentSet(TCaProject* Project, int DigitizerType, TCaComponentSet* Set);
    bool CreateComponentSetFromWizard(TCaProject* Project, TCaBluePrint* Sheet, int DigitizerType,
                                      TCaComponentSet* Set);
    // A note definition of the current floor map, from the library's note
    // component Note or, without one, a plain "便签构件"; only for type 8.
    bool CreateNoteComponentSet(TCaSysNoteComponent* Note, int DigitizerType);
    bool RegisterCompSubClass(TCaComponentSet* Set);
    bool RegisterComponentSubClass(TCaProject* Project, TCaBluePrintComponent* Component);
    // A new assistant shape with a dimension graphic on the sheet.
    TCaDrawingShape* AddDimensionShape(TCaBluePrint* Sheet);

    void SetCurrentBluePrintComponent(TCaBluePrintComponent* Component);

    // ---- Arc placement: an arc left unfinished (unCaDisposeArcLineAreaCommand.cpp) ----
    // Takes the shape off the current sheet with its section, and with its
    // sheet component when that is left without sections.
    void RemoveUnfinishedShape(TCaBaseShape* Shape);

    TNotifyEvent OnBluePrintChanged;
    TVerifyPointEvent OnVerifyMiddlePoint;
    TVerifyPointEvent OnVerifyPoint;
    TPointAddedEvent OnPointAdded;
    TSelectionChangedEvent OnSelectionChanged;
    std::function<void()> OnNoteFrameEnded;
    TScaleNotSetEvent OnScaleNotSet;
    std::function<void()> OnScaleSet;
    TDrawModeEndedEvent OnDrawModeEnded;

    // ---- Hosted components: their hosts under each point, construction
    // pillars in brick walls, the fit to the wall and the checks of pasted
    // shapes (unCaImageMediatorHosted.cpp, unCaImageMediatorHostedPaste.cpp) ----

    // The direction of (X1, Y1) to (X2, Y2) turned onto the X axis, folded
    // into -pi/2 .. pi; differences within 0.1 count as 0.
    static double GetFoldedSegmentAngle(double X1, double Y1, double X2, double Y2);
    // The digitized point added to Shape in its point class: a hosted point
    // finds its host, a construction pillar whose section follows the wall
    // goes into a brick wall (Kept cleared when it was not placed); the new
    // index, or -1 when refused.
    int AddDigitizedPoint(TCaBaseShape* Shape, double X, double Y, bool& Kept);
    // The last visible placed shape of Shape's sheet that its sheet component
    // takes for a host, with Point projected onto it and its anchor vertices.
    bool FindHostShape(TCaBaseShape* Shape, GPointF& Point, TCaDigitizerShape*& Host,
                       std::vector<TCaPoint*>& Anchors);
    // Whether Candidate hosts Shape at Point (moved onto its segment).
    bool AttachToHost(TCaDigitizerShape* Candidate, TCaDigitizerShape* Shape,
                      std::vector<TCaPoint*>& Anchors, GPointF& Point);
    // Refused (and HostHeightFits cleared) when the current shape stands
    // higher above its floor than the wall is high.
    bool CheckHostHeight(TCaDigitizerShape* Host);
    // The parameter of Shape's floor component on its sheet's floor; 0
    // without a floor of the project.
    double GetHostParamOnFloor(TCaDigitizerShape* Shape, std::string_view Code);
    static bool AllParasiticPointsOnHost(TCaDigitizerShape* Shape, TCaDigitizerShape* Host);
    // 0 anchored on a host, the vertex index of a pillar placed free at the
    // user's wish, -1 refused.
    int AddHostedPoint(TCaDigitizerShape* Shape, const kvld::TClassInfo* PointClass, GPointF Point);
    // The foot on Wall's first segment, its thickness and the pillar's angle,
    // when Wall is a brick wall hit at P.
    bool FindBrickWallUnder(TCaDigitizerShape* Wall, const GPointF& P, GPointF& Foot, double& Thickness,
                            double& Angle);
    TCaDigitizerShape* FindBrickWallOnSheet(TCaBluePrint* Sheet, TCaDigitizerShape* Pillar, const GPointF& P,
                                            GPointF& Foot, double& Thickness, double& Angle);
    TCaDigitizerShape* FindBrickWallOnSameFloor(TCaDigitizerShape* Pillar, const GPointF& P, GPointF& Foot,
                                                double& Thickness, double& Angle);
    TCaDigitizerShape* FindHostWall(TCaDigitizerShape* Pillar, const GPointF& P, GPointF& Foot, double& Thickness,
                                    double& Angle);
    // A construction pillar point in the brick wall Wall (nullptr: the wall
    // found under P); answers as AddHostedPoint.
    int PlaceConstructionPillar(TCaDigitizerShape* Shape, const kvld::TClassInfo* PointClass, double Angle,
                                double Thickness, TCaDigitizerShape* Wall, const GPointF& P);
    // Ring beams, lintels and water-stop bands take their wall's thickness.
    void FitToHostWall(TCaDigitizerShape* Shape, TCaDigitizerShape* Host);
    void RotateShapeBy(TCaDigitizerShape* Shape, double Angle);
    static TCaBluePrintComponent* GetSheetComponent(TCaBaseShape* Shape);
    // A beam, foundation beam or water-stop band of exactly two vertices
    // (never while an arc line area is placed): closed after its second point.
    bool IsTwoPointBeamLike(TCaBaseShape* Shape) const;
    // The line-area hosted vertex keeps Point as where it was picked.
    void UpdateLineAreaParasiticPoint(TCaDigitizerShape* Shape, int Index, const GPointF& Point);
    // Paste checks: 1 when the pasted shape may stay, 0 otherwise (the
    // failure goes to the clipboard's messages).
    int RelinkCopiedParasitic(TCaDigitizerShape* Shape, bool Move);
    int CheckPastedShape(TCaDigitizerShape* Shape, TCaClipBoard* Clipboard, double DX, double DY, bool Move);
    bool OverlapsSlab(TCaDigitizerShape* Shape);

    // ---- Breaking, joining and editing shapes (unCaImageMediatorEditing.cpp) ----

    // Where the current placed shape would break at (X, Y): a vertex there,
    // else the foot on the segment under it.
    bool FindBreakPoint(double& OutX, double& OutY, int& Index, double X, double Y);
    // In its own undo step: at vertex Index (Offset 0) or at a new vertex
    // (X, Y) after it.
    void BreakShapeAtSegment(int Index, double Offset, double X, double Y);
    void BreakShapeAt(double X, double Y);
    // The vertices from Vertex on go to a new instance of the same
    // definition; the hosted points on them follow.
    TCaDigitizerShape* SplitShapeAtPoint(TCaDigitizerShape* Shape, TCaPoint* Vertex);
    void MoveParasiticPointsToSplit(TCaDigitizerShape* Shape, TCaDigitizerShape* Part, TCaPoint* Vertex);
    static void CopyFloorParams(TCaBluePrintComponent* Source, TCaBluePrintComponent* Target);
    // Two lines that meet become one (FindLinesTouching gives the lists).
    void JoinLines(const std::vector<TCaDigitizerShape*>& Starts, const std::vector<TCaDigitizerShape*>& Ends,
                   int Which);
    void DeleteSelectedPoint();
    void DeleteCurrentShape();
    // A slab hole to typed sizes about its centre; refused where it would
    // cross its slab.
    bool ResizeRectHole(const GPointF& Point, TCaDigitizerShape* Shape, double XSize, double YSize);
    bool ResizeRoundHole(const GPointF& Point, TCaDigitizerShape* Shape, double Radius);

    // ---- The board's shape operations: continuing and adding outlines
    // (unCaImageMediatorContinue.cpp) ----
    // Draw mode 1 collecting points: the current shape goes on when it is the
    // current sheet component's (reopened, unselected), else a new shape of
    // that component starts; false without a sheet component.
    bool BeginContinueDrawing();
    // Draw mode 8: a further outline of the current sheet component, the
    // current shape closed first; false when there is none.
    bool BeginNewSection();
    // Draw mode 9: an opening of the current shape's component, which becomes
    // current; false when it takes none. The board tells the component (a
    // change of kind 24) inside the step that draws the opening.
    bool BeginSlabHole();
    // Takes Shape off the sheet with its section, and with its sheet
    // component when that is left without sections.
    void RemovePlacedShape(TCaBluePrint& Sheet, TCaBaseShape* Shape);

    // ---- Sloped slabs ----
    // The dialogs and floating elevation box the slope commands ask when
    // their view offers none; set by the board's form, not owned.
    ICaSlopeBoardDialogs* SlopeBoardDialogs = nullptr;

protected:
    void EnterMode(std::uint8_t Mode, std::uint8_t State)
    {
        SetDrawMode(Mode);
        SetDrawState(State);
    }
    void LeaveMode() { EnterMode(0, 0); }
    // The selected shape's transform applied on the current sheet, then the
    // project marked and the view told.
    template <class TTransform> void TransformSelection(TTransform Transform);

    std::uint8_t FRoundLineAreaPending = 0;
    std::uint8_t FRoundAreaPending = 0;
    std::uint8_t FScaleRequestPending = 0;
    TCaBaseShape* FPendingShape = nullptr;
    std::uint8_t FPendingDrawMode = 0;
    std::uint8_t FPendingDigitizerKind = 0;
    std::uint8_t FHitKind = 0;
    int FHitPointIndex = -1;
    TCaImageProxy* FImageProxy = nullptr;
    std::uint8_t FHostHeightFits = 1;
    std::vector<THiddenGroup> FHiddenLayerStack;
    std::vector<THiddenGroup> FHiddenEntityStack;
    std::uint64_t FHiddenGeneration = 0;
    std::shared_ptr<IImageForm> FImageForm;
    int FCollectedPointCount = 0;

private:
    void KeepHiddenGroupsOf(std::uint64_t Generation);
    // ---- Input point adjustment ----
    // The vertex the snap's line search starts from, as SnapPoint finds it.
    bool FindSnapReference(GPointF& Reference);
    // The object snap of the image point (X, Y); true with Out the snapped
    // image point.
    bool SnapImagePoint(GPointF& Out, double X, double Y);

    // ---- Selection ----
    // Selects the shape under P after the selection was looked at; answers
    // the shape selected in the end.
    TCaBaseShape* SelectShapeAt(TCaBaseShape* Shape, const GPointF& P, int Shift, double Scale);
    void StartDragVertexOf(TCaBaseShape* Shape);
    // A shape picked by kind or floor: selected, told as a hit of nothing.
    TCaDigitizerShape* SelectPicked(TCaDigitizerShape* Shape);

    TCaBluePrint* FBluePrint = nullptr;
    // ---- Digitizing component instances ----
    // The checks before an instance, in their order, then the instance.
    bool StartInstance(TCaComponentSet* Set, TCaBluePrint* Sheet, bool AxisNetFirst);
    // The sheet component, section, placed shape and floor components of a
    // new instance of Set on Sheet.
    bool MakeInstance(TCaProject* Project, TCaBluePrint* Sheet, TCaComponentSet* Set, bool RoundFromSection);
    // A new section and placed shape of Component (deductions unless
    // Added), linked, made current.
    TCaDigitizerShape* MakeComponentShape(TCaBluePrint* Sheet, TCaBluePrintComponent* Component, bool Added = true);
    // Whether Set's kind refuses an unsnapped first point (saying so unless
    // Shape is hosted).
    bool FirstPointMustSnap(TCaBaseShape* Shape, TCaComponentSet* Set);
    // The first vertex of a placed shape confirmed through OnVerifyPoint when
    // the drawing settings ask for it: false when the user gave it up; a typed
    // point replaces the model point.
    bool ConfirmFirstVertex(TCaBaseShape* Shape, double& X, double& Y);
    // A further vertex where the rubber band showed it: adjusted from the
    // shape's last vertex (AdjustDrawingPoint) and, for a placed shape, offered
    // for confirmation (VerifyInputPoint); X and Y are model points.
    void AdjustFurtherVertex(TCaDrawingShape& Shape, unsigned Shift, double& X, double& Y);
    // Removes a shape its graphic cannot use, rolling back the open drawing.
    void DiscardIfIncomplete(TCaBluePrint* Sheet, TCaBaseShape* Shape);
};
