#pragma once
// A measured dimension of a user-defined section's sketch: a chain of segments
// with a tick across each end and, along the first segment, its length in
// millimetres as the owning custom shape's horizontal and vertical scales
// measure it. Unlike the other sketch elements it follows the view.
#include "BusiModel/ParamShapes/unCaBaseParamDrawing.h"

class ICaShapeScale;

namespace kvld {

// What a dimension adds to the base element, kept alike by the dimension and its memento.
struct TParamDimensionFields {
    TColor32 LineColor = 0xFF007F00;
    int LineWidth = 1;
    double RealLength = 0; // stored, read and copied; the label measures the points
};

} // namespace kvld

class TCaParamDrawingDimension : public TCaBaseParamDrawing {
    KVLD_CLASS(TCaParamDrawingDimension, TCaBaseParamDrawing)

public:
    TCaParamDrawingDimension() = default;

    kvld::TColor32 GetLineColor() const { return FDimension.LineColor; }
    void SetLineColor(kvld::TColor32 Value) { FDimension.LineColor = Value; }
    int GetLineWidth() const { return FDimension.LineWidth; }
    void SetLineWidth(int Value) { FDimension.LineWidth = Value; }
    double GetRealLength() const { return FDimension.RealLength; }
    void SetRealLength(double Value) { FDimension.RealLength = Value; }

    // The base, then the three fields, only when the source is a dimension.
    void Assign(TObject* Source) override;
    // Every segment with its two ticks; while unfinished the rubber band to the
    // track point, else the handles when selected; from two points on the
    // label of the first segment. Nothing without points.
    bool Draw(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View) override;
    std::unique_ptr<TCaBaseParamDrawingMemenTo> CreateMemento() const override;
    // TT and LC required (LC rounded); LW 2 and LL 0 when missing. Numbers
    // that cannot be read count 0.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

    // The first owner up the chain that offers the custom shape's scales, else nullptr.
    ICaShapeScale* FindScaleOwner() const;
    // The owner's scales; 1.0 without one.
    double GetHorzScale() const;
    double GetVertScale() const;
    // The label's text: the first segment measured at the scales, rounded to
    // two decimals, then "mm"; empty with fewer than two points.
    std::string LengthLabel() const;

protected:
    friend class TCaParamDrawingDimensionMemenTo;
    // LC, LW, LL.
    void AppendAttributes(std::string& Text) override;

private:
    kvld::TParamDimensionFields FDimension;
};

class TCaParamDrawingDimensionMemenTo : public TCaBaseParamDrawingMemenTo {
    KVLD_CLASS(TCaParamDrawingDimensionMemenTo, TCaBaseParamDrawingMemenTo)

public:
    // Nothing for an element that is no dimension.
    void SaveState(TObject* Object) override;
    void RestoreState(TObject* Object) override;
    std::unique_ptr<TCaBaseParamDrawing> NewDrawing() const override;

private:
    kvld::TParamDimensionFields FDimension;
};
