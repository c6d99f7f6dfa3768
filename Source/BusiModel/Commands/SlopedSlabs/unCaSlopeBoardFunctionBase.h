#pragma once
// The base of the sloped-slab commands. A slab carries its slope as a plane
// a x + b y + z + d = 0 in model millimetres (c is always 1) in its slope
// data, and every outline vertex takes its height from it. The base picks a
// slope-capable slab ("现浇板" or "筏板") and one of its edges as base edge,
// puts the plane through three points, selects slabs by a window and reads
// the slab's elevations; each command on it is registered, the base is not.
#include "BusiModel/Commands/PillarConversion/unCaDistinguishAbnormityPillarBaseCommand.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <cstdint>
#include <string>
#include <vector>

class ICaSlopeBoardDialogs;
class TCaBluePrint;
class TCaDigitizerShape;
struct TSlopePoint3D;

class TCaSlopeBoardFunctionBase : public TCaDistinguishAbnormityPillarBaseCommand {
    KVLD_CLASS(TCaSlopeBoardFunctionBase, TCaDistinguishAbnormityPillarBaseCommand)

public:
    // The base start, then every shape and note of the sheet unselected.
    bool DoStart() override;
    // The base edge of the current slab, blue, 2 pixels wide.
    void Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint ImagePoint) override;

    // The current slab's "顶标高" / "底标高" in m as text; empty without a
    // slab, a floor component or the parameter.
    virtual std::string GetTopElevationText();
    virtual std::string GetBottomElevationText();
    // The slab's last typed coefficient; "0" without a slab.
    std::string GetSlopeCoefficientText();
    // The top elevation text, or the slab's stored base-edge elevation when
    // it has a coefficient.
    std::string GetBaseElevationText();

    // The current slab becomes the one at the model point; true when found.
    bool PickSlab(double X, double Y);
    // The first slope-capable shape of the sheet, below 144 vertices, whose
    // outline holds the model point (on the boundary included).
    TCaDigitizerShape* FindSlabAt(double X, double Y);
    // The first edge of the current slab, in vertex order, within 100 mm of
    // the model point becomes the base edge; false (indexes -1) when none.
    bool PickBaseEdge(double X, double Y);
    // The plane through the three points (heights in mm) into the current
    // slab's slope data; nothing when a point is missing, without a slab, for
    // collinear points or when the points are collinear in plan (no plane).
    // The caller updates the slab. True when the plane was set.
    bool SetPlaneThroughPoints(const TSlopePoint3D* P1, const TSlopePoint3D* P2, const TSlopePoint3D* P3);
    // With two picked points as window: every slope-capable shape of the
    // sheet lying wholly inside toggles its selection; List ends up holding
    // the selected slope-capable shapes (not owned).
    void SelectSlabsInWindow(std::vector<TCaDigitizerShape*>& List);
    // To the nearest point of the segment.
    static double DistanceToEdge(const GPointF& Point, const GLineSeg& Segment);
    // By sub-class only.
    static bool IsSlopeSlab(TCaDigitizerShape* Shape);
    // The two diagonals of a square of half side 12/sqrt(2) image units about
    // the model point.
    void DrawVertexCross(kvld::TBitmap32& Bitmap, double X, double Y);

    TCaDigitizerShape* GetCurrentSlab() const { return FCurrentSlab; }
    void SetCurrentSlab(TCaDigitizerShape* Slab) { FCurrentSlab = Slab; }
    int GetBaseEdgeStart() const { return FBaseEdgeStart; }
    int GetBaseEdgeEnd() const { return FBaseEdgeEnd; }
    bool HasBaseEdge() const { return FBaseEdgeStart >= 0 && FBaseEdgeEnd >= 0; }
    void ClearBaseEdge() { FBaseEdgeStart = FBaseEdgeEnd = -1; }
    bool GetWindowStarted() const { return FWindowStarted != 0; }
    void SetWindowStarted(bool Value) { FWindowStarted = Value ? 1 : 0; }

protected:
    TCaBluePrint* Sheet() const;
    // The model point of an image point on the sheet.
    GPointF ModelOf(TCaImagePoint ImagePoint) const;
    // Vertex Index of the current slab with its height; false out of range.
    bool SlabVertex(int Index, TSlopePoint3D& Point) const;
    // Whether the index is an end of the base edge.
    bool IsBaseEdgeEnd(int Index) const { return Index == FBaseEdgeStart || Index == FBaseEdgeEnd; }
    // The slab's graphic selected or not; nothing without a slab.
    static void SelectSlab(TCaDigitizerShape* Slab, bool Selected);
    // The slab's change notice (down, kind 6) and the project recalculated.
    static void AnnounceSlopeChange(TCaDigitizerShape& Slab);
    // Every vertex at the height, then the slope cleared.
    static void LevelSlab(TCaDigitizerShape& Slab, double Height);
    // A warning box with one OK button.
    static void Warn(const char* Text);
    // The dialogs of the view, else those the mediator was given; nullptr
    // without either.
    ICaSlopeBoardDialogs* Dialogs() const;

    // The batch commands' click selection: an unselected slab is selected and
    // appended; a selected one leaves the list (found by its bounding-box
    // centre) and is unselected.
    static void ToggleSlabInList(TCaDigitizerShape& Slab, std::vector<TCaDigitizerShape*>& List);
    // A left click while selecting: on a slab (no window corner down) it
    // toggles the slab, elsewhere it puts down a window corner.
    void ClickForSelection(int Shift, int X, int Y, TCaImagePoint ImagePoint, std::vector<TCaDigitizerShape*>& List);
    // After a picked point: one corner starts the window, two select the
    // slabs in it into List and are cleared.
    void TakeWindowCorner(std::vector<TCaDigitizerShape*>& List);
    // The pick window from the first picked point to the model point, as four
    // dashed lines.
    void PaintPickWindow(kvld::TBitmap32& Buffer, const GPointF& Mouse);
    // The slab's vertices in plan.
    static std::vector<GPointF> OutlineOf(TCaDigitizerShape& Shape);

private:
    std::string ElevationText(const char* Code);
    bool IsInPickWindow(double X, double Y);

    TCaDigitizerShape* FCurrentSlab = nullptr;
    int FBaseEdgeStart = -1;
    int FBaseEdgeEnd = -1;
    std::uint8_t FWindowStarted = 0;
};
