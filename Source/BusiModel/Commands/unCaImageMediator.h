#pragma once
// The plan view's mediator between the drawing board, the command running in
// it and the sheet it shows: the current sheet, the snapped point of the last
// move, and the picking of the steel drawn on the sheets of the current
// sheet's floor.
#include "BusiModel/Commands/unCaBaseImageMediator.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class IImageForm;
class TCaBaseImageProxy;
class TCaDigitizerShape;
class TCaDrawingShape;
class TCaNote;
class TCaPoint;
class TCaSteelDigitizerShape;
class TObject;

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
    // The view's image proxy, asked for the CAD object snap; not owned
    // (image mediator state the adjusters need).
    TCaBaseImageProxy* GetImageProxy() const { return FImageProxy; }
    void SetImageProxy(TCaBaseImageProxy* Proxy) { FImageProxy = Proxy; }

    // ---- Selection and hit-testing on the plan ----
    // Points are model points and Scale the hit-test zoom; Shift is the view's
    // shift state (12 a left click with Ctrl, 8 a plain left click).
    using TSelectionChangedEvent = std::function<void(TCaBaseShape* Shape, std::uint8_t HitKind)>;
    // Image mediator state the selection keeps: what the last click hit (0
    // nothing, 1 a grip, 2 a special grip or an edge, 3 a body, 4 a vertex, 5
    // a note), the vertex index of that hit (-1), the view, and whether the
    // Alt key is down now (asked by the view's hook; up without one).
    std::uint8_t GetHitKind() const { return FHitKind; }
    int GetHitPointIndex() const { return FHitPointIndex; }
    const std::shared_ptr<IImageForm>& GetImageForm() const { return FImageForm; }
    void SetImageForm(std::shared_ptr<IImageForm> Form) { FImageForm = std::move(Form); }
    TSelectionChangedEvent OnSelectionChanged;
    std::function<bool()> IsAltKeyDown;
    // Draw mode 1, 8, 9, 10, 13 or 22: a shape is being drawn.
    bool IsDrawing() const;
    // The shape's vertices unselected, its sheet component made current (none
    // for nil or a shape without one).
    void SetCurrentShapeComponent(TCaBaseShape* Shape);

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

private:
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
    TCaBaseImageProxy* FImageProxy = nullptr;
    std::shared_ptr<IImageForm> FImageForm;
    std::uint8_t FHitKind = 0;
    int FHitPointIndex = -1;
};
