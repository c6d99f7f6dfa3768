#pragma once
// The plan view's mediator between the drawing board, the command running in
// it and the sheet it shows: the current sheet, the snapped point of the last
// move, and the picking of the steel drawn on the sheets of the current
// sheet's floor.
#include "BusiModel/Commands/unCaBaseImageMediator.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

class TCaBluePrintComponent;
class TCaBaseComponent;
class TCaComponentSet;
class TCaDigitizerShape;
class TCaDrawingShape;
class TCaSectionShape;
class TCaSteelDigitizerShape;
class TCaSysNoteComponent;
class TObject;
namespace kvld {
struct TClassInfo;
}

class TCaImageMediator : public TCaBaseImageMediator {
public:
    TCaBluePrint* GetBluePrint() const override { return FBluePrint; }
    void SetBluePrint(TCaBluePrint* Sheet) { FBluePrint = Sheet; }
    // The current sheet's axis-net link.
    TCaAxisNetListLink* GetAxisNetListLink() const override;
    // The project's axis-net list.
    TCaAxisNetList* GetAxisNetList() const override;

    // The steel shapes under the model point (X, Y) at the hit-test scale on
    // the sheets sharing the current sheet's floor, in their order: each is
    // added to List once and selected. True when List holds any.
    bool CollectSteelShapesAt(double X, double Y, std::vector<TCaSteelDigitizerShape*>& List, double Scale);
    // A steel shape of kind "吊筋" or "附加箍筋" (any letter case).
    static bool IsHangingSteel(TCaSteelDigitizerShape& Shape);

    // ---- Digitizing component instances on the current sheet (starting in
    // unCaImageMediatorDrawing.cpp, the parts of an instance in
    // unCaImageMediatorInstances.cpp, points and the end of the draw mode in
    // unCaImageMediatorDigitizing.cpp) ----
    using TPointAddedEvent = std::function<void(TCaBaseShape* Shape, bool Kept, bool Closed, bool Added)>;
    using TScaleNotSetEvent = std::function<bool()>;
    using TNotifyEvent = std::function<void()>;

    // Whether the sheet's scale is set; otherwise OnScaleNotSet (when
    // assigned) decides whether the user sets it now, and then the draw
    // mode, digitizer kind and shape are remembered until the scale is done.
    bool CheckBluePrintScale(TCaBluePrint* Sheet, std::uint8_t DrawMode, std::uint8_t DigitizerKind,
                             TCaBaseShape* Shape);
    // A new instance of the current definition on the current sheet; the
    // sheet must have a floor map and an axis net (a message says which is
    // missing).
    bool StartDrawComponent();
    // The same for Set on Sheet (nullptr: the current sheet); Reserved is
    // not used by the plan view.
    bool StartDrawComponentOfSet(TObject* Reserved, TCaComponentSet* Set, TCaBluePrint* Sheet);
    // The axis net is checked before the floor map, and a round section does
    // not make the area round.
    bool StartDrawComponentOfSetChecked(TCaComponentSet* Set);
    // A ring beam of the current definition's height and of its width (or
    // Width when UseWidth): its definition "QL b*h" is looked for on the
    // current floor map and made from the current one when missing.
    bool StartDrawSizedComponent(bool UseWidth, double Width);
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
    const kvld::TClassInfo* GetPointClassFor(TCaBaseShape* Shape) const;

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

    // The drawing state these operations share with the rest of the plan
    // view: the one-shot round flags, the scale request and what waits on
    // it, and the view's events.
    bool RoundAreaPending = false;
    bool RoundLineAreaPending = false;
    bool ScaleRequestPending = false;
    std::uint8_t PendingDrawMode = 0;
    std::uint8_t PendingDigitizerKind = 0;
    TCaBaseShape* GetPendingShape() const;
    void SetPendingShape(TCaBaseShape* Shape) { FPendingShape = Shape; }
    TPointAddedEvent OnPointAdded;
    TScaleNotSetEvent OnScaleNotSet;
    TDrawModeEvent OnDrawModeEnded;
    TNotifyEvent OnNoteFrameEnded;
    TNotifyEvent OnScaleSet;
    // The current sheet component of the project's sheet-component list, and
    // the project's current definition; nullptr without.
    TCaBluePrintComponent* GetCurrentBluePrintComponent() const;
    void SetCurrentBluePrintComponent(TCaBluePrintComponent* Component);
    TCaComponentSet* GetCurrentComponentSet() const;

private:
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
    // Takes Shape off the sheet with its section, and with its sheet
    // component when that is left without sections.
    void RemovePlacedShape(TCaBluePrint& Sheet, TCaBaseShape* Shape);
    // Removes a shape its graphic cannot use, rolling back the open drawing.
    void DiscardIfIncomplete(TCaBluePrint* Sheet, TCaBaseShape* Shape);
    // Compared with the sheet's lists only, never followed unchecked.
    TCaBaseShape* FPendingShape = nullptr;
};
