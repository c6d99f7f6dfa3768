#pragma once
// The geometry common to all beam spans: a start, an end and an arc point, an
// arc flag, the component the span belongs to, its length and its width.
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "Platform/Core/kvldPageMemory.h"

#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class ICaBluePrint;
class ICaDigitizerShape;
class ICaShapeLineArea;
class TCaMultiPolygon;
class TCaSpanPoint;

class TCaCompSpan : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaCompSpan, TCaPersistentBaseItem)
    // In the undo pages with the plan shape's floor polygons.
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaCompSpan();
    ~TCaCompSpan() override;

    TCaSpanPoint* GetStartPoint() const { return FStartPoint.get(); }
    TCaSpanPoint* GetEndPoint() const { return FEndPoint.get(); }
    // The point on the arc between the ends (the middle point of arc spans).
    TCaSpanPoint* GetArcPoint() const { return FArcPoint.get(); }
    // Each moves the point, then recomputes the length.
    void SetStartPoint(double X, double Y);
    void SetEndPoint(double X, double Y);
    void SetArcPoint(double X, double Y);
    std::uint8_t GetIsArc() const { return FIsArc; }
    void SetIsArc(std::uint8_t Value) { FIsArc = Value; }
    std::string GetCompID() const { return FCompID.str(); }
    void SetCompID(std::string_view Value) { FCompID = Value; }
    double GetSpanLength() const { return FSpanLength; }
    // The length along the arc for an arc span, else the straight distance.
    void UpdateLength();
    // The arc from one end to the other through the arc point's side, one
    // vertex per subdivision angle; empty for a straight span's three points in
    // a line, a step that is not positive or an arc shorter than one step.
    void GetArcPolyline(TArrayGPointF& Points) const;
    // The two points across the span at P for the direction P1->P2: its left
    // and its right point, half the width away (the line-area graphic's when
    // the span lies on one).
    void GetWidthLineAt(TArrayGPointF& Points, const GPointF& P1, const GPointF& P2, const GPointF& P);
    // The vertex mean of the polygon's outer loop lies in the span; false for
    // an empty loop.
    bool ContainsPolygonCentre(const TCaMultiPolygon* Polygon);
    // Clockwise from +X to P1->P2, in [0, 2 pi).
    static double GetDirectionAngle(const GPointF& P1, const GPointF& P2);
    // Swaps the ends when the start comes after the end (X ascending, then Y
    // descending, tolerance 0.1).
    static void OrderEnds(GPointF& P1, GPointF& P2);
    // The angle and the anchor of the span's name text; false without sheet.
    bool GetLabelAnchor(double& Angle, double& X, double& Y);
    // Up the owners: the sheet, the plan shape, and the plan shape's line-area
    // graphic; nullptr when none.
    ICaBluePrint* GetBluePrintIntf();
    ICaDigitizerShape* GetDigitizerShapeIntf();
    ICaShapeLineArea* GetShapeLineAreaIntf();
    // Moves both ends; the arc point stays and the length is kept.
    void MoveBy(double DX, double DY);
    // (X, Y) lies strictly between the ends along the span's direction
    // (GetSegmentDirection, tolerance 0.1).
    bool IsPointBetweenEnds(double X, double Y) const;

    virtual double GetLineWidth() { return FLineWidth; }
    virtual void SetLineWidth(double Value) { FLineWidth = Value; }
    // Applied to the two ends only.
    virtual void RotateAndMove(double CX, double CY, double Angle, double DX, double DY);
    virtual void MirrorAboutHorizontal(double Y0);
    virtual void MirrorAboutVertical(double X0);
    virtual void MirrorAboutLine(double Slope, double Intercept);

    // Spans are found by position, never by ID path.
    void RegisterIDPath() override {}
    void UnregisterIDPath() override {}
    // From another span: the three points, the arc flag and CompID; then the length.
    void Assign(TObject* Source) override;

protected:
    std::unique_ptr<TCaSpanPoint> FStartPoint;
    std::unique_ptr<TCaSpanPoint> FEndPoint;
    std::unique_ptr<TCaSpanPoint> FArcPoint;
    std::uint8_t FIsArc = 0;
    kvld::PageString FCompID;
    double FSpanLength = 0;
    double FLineWidth = 0;
};

namespace kvld {
// The unit direction from P1 to P2; Fallback for a segment of length 0 (a span
// counts it as (-1, 0)).
GPointF UnitDirectionOr(const GPointF& P1, const GPointF& P2, const GPointF& Fallback = {-1, 0});
// The rectangle of width W around P1->P2: P1-left, P1-right, P2-right, P2-left,
// left being the side of (-uy, ux).
void GetSideRectangle(const GPointF& P1, const GPointF& P2, double W, TArrayGPointF& Corners);
// A graphic of the line-area kind (walls and beams drawn as a line with a width).
bool IsLineAreaGraphic(TObject* Graphic);
} // namespace kvld
