#pragma once
// What the geometry asks of a line-area shape (walls, beams and other components
// drawn as a line with a width); the shapes themselves implement it.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

class TObject;

class ICaShapeLineArea {
public:
    // The four corners of the line (X1, Y1)-(X2, Y2) with that width: start on
    // one side, start on the other side, end on that other side, end on the
    // first side. Base-line types 1 and 3 put the whole width on one side of the
    // drawn line, others centre it on the line.
    virtual void BuildOutline(int BaseLineType, TArrayGPointF& Corners, double X1, double Y1, double X2, double Y2,
                              double Width, double HalfWidth) = 0;
    // The shape's own width when set, else its component's line width.
    virtual double GetLineWidth() = 0;
    // 1 one edge, 2 centre line, 3 the other edge; 2 without line-area data.
    virtual int GetBaseLineType() = 0;
    // The two ends of the cross section through (PX, PY) of the line
    // (X1, Y1)-(X2, Y2); a Width of 0 means the shape's own width.
    virtual void GetCrossSection(TArrayGPointF& Points, double X1, double Y1, double X2, double Y2, double PX,
                                 double PY, double Width) = 0;

    // The outline of one span of the shape (a span of its beam spans).
    virtual void GetSpanOutline(TObject* Span, TArrayGPointF& Points) = 0;
    // The shape's centre line and its two side lines, in the line's direction.
    virtual void GetCentreLine(TArrayGPointF& Points) = 0;
    virtual void GetSideLines(TArrayGPointF& Side1, TArrayGPointF& Side2) = 0;

    // What the section shape passes on to its drawn line-area graphic.
    // The drawn points into the fill-up points.
    virtual void SyncFillUpPoints() {}
    // The drawn points onto the centre line of the band.
    virtual void MoveToCentreLine() {}
    // The first span of the current floor item holding the segment P0-P1; nullptr.
    virtual TObject* FindSpanAt(const GPointF& /*P0*/, const GPointF& /*P1*/) { return nullptr; }
    // The first span of the current floor item whose band of its own width
    // (or the reach of its line) holds P; nullptr.
    virtual TObject* FindSpanAt(const GPointF& /*P*/) { return nullptr; }
    // What its sheet asks: the snap lines gathered again from the graphic.
    virtual void BuildSnapLines() {}

protected:
    ~ICaShapeLineArea() = default;
};
