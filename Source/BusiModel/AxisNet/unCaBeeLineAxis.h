#pragma once
// The straight axis of orthogonal, oblique and assistant nets, and the radial
// axis of arc nets, whose spacing is an angle.
#include "BusiModel/AxisNet/unCaBaseAxis.h"

class TCaBeeLineAxis : public TCaBaseAxis {
    KVLD_CLASS(TCaBeeLineAxis, TCaBaseAxis)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaBeeLineAxis() = default;

    bool GetHighlighted() const { return FHighlighted; }
    void SetHighlighted(bool Value) { FHighlighted = Value; }

    // Then the ends from another straight axis.
    void Assign(TObject* Source) override;
    bool IsPointOnAxis(double X, double Y) override;
    // From the spacings and angles; an end whose CNG is set stays.
    void LayoutAt(TCaAxisPoint& InsertPoint, const TCaAxisNetRect& Extent, double AxisAngle, double RotateAngle,
                  double LengthUpDown, double LengthLeftRight) override;
    // Within 12 pixels of the segment at view scale Zoom.
    bool HitTest(double X, double Y, double Zoom) override;
    bool IsSegmentOnAxis(const GLineSeg& Segment, std::string& IDPath) override;
    // The four number points outwards from DrawNoPoint.
    virtual void PlaceNumberPoints(double AxisAngle, double RotateAngle);
    // White-and-colour dashes when the net is selected, else the styled line.
    void DrawLine(ICaAxisNetCanvas& Canvas, const kvld::TViewTransform& View) override;
    void DrawLeader(ICaAxisNetCanvas& Canvas, const kvld::TViewTransform& View) override;
    // The circle at P3, moved onto the view's border when it lies outside.
    void DrawNumber(ICaAxisNetCanvas& Canvas, bool Compact, const kvld::TViewTransform& View, double RotateAngle,
                    double AxisAngle) override;
    // Leader, a tick at P1 (and at P2 for the outer axes), the number.
    void DrawNumberMarks(ICaAxisNetCanvas& Canvas, bool Compact, const kvld::TViewTransform& View) override;

protected:
    bool FHighlighted = false;
};

class TCaRadialLineAxis : public TCaBeeLineAxis {
    KVLD_CLASS(TCaRadialLineAxis, TCaBeeLineAxis)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaRadialLineAxis() = default;

    // From the arc net's centre at its angle, as long as the outer arc's
    // radius; without an arc net the ends stay.
    void LayoutAt(TCaAxisPoint& InsertPoint, const TCaAxisNetRect& Extent, double AxisAngle, double RotateAngle,
                  double LengthUpDown, double LengthLeftRight) override;
    // P0 at the outer end; P1, P2 and P3 at 2, 3 and 3.5 mark distances from
    // the centre along the axis.
    void PlaceNumberPoints(double AxisAngle, double RotateAngle) override;
    void DrawNumber(ICaAxisNetCanvas& Canvas, bool Compact, const kvld::TViewTransform& View, double RotateAngle,
                    double AxisAngle) override;
};
