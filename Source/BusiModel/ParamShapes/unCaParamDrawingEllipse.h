#pragma once
// A filled axis-parallel ellipse at each of its points, in the element's own
// picture coordinates (the view does not move or scale it), built like the
// circle with a horizontal and a vertical half-axis. Stored sketches bring it in
// by its class name; no shape builds one in code.
#include "BusiModel/ParamShapes/unCaBaseParamDrawing.h"

namespace kvld {

// What an ellipse adds to the base element, kept alike by the ellipse and its memento.
struct TParamEllipseFields {
    TColor32 LineColor = 0xFF007F00;
    double LongRadius = 40;  // horizontal half-axis
    double ShortRadius = 20; // vertical half-axis
    int LineWidth = 2;       // stored and copied; it plays no part in drawing
};

} // namespace kvld

class TCaParamDrawingEllipse : public TCaBaseParamDrawing {
    KVLD_CLASS(TCaParamDrawingEllipse, TCaBaseParamDrawing)

public:
    TCaParamDrawingEllipse() = default;

    kvld::TColor32 GetLineColor() const { return FEllipse.LineColor; }
    void SetLineColor(kvld::TColor32 Value) { FEllipse.LineColor = Value; }
    double GetLongRadius() const { return FEllipse.LongRadius; }
    void SetLongRadius(double Value) { FEllipse.LongRadius = Value; }
    double GetShortRadius() const { return FEllipse.ShortRadius; }
    void SetShortRadius(double Value) { FEllipse.ShortRadius = Value; }
    int GetLineWidth() const { return FEllipse.LineWidth; }
    void SetLineWidth(int Value) { FEllipse.LineWidth = Value; }

    // The base, then the four fields when the source is an ellipse; other
    // sources are ignored.
    void Assign(TObject* Source) override;
    // The ellipse in the box of the rounded (x -+ LR, y -+ SR), filled and
    // outlined in LineColor with a smoothed edge.
    bool Draw(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View) override;
    std::unique_ptr<TCaBaseParamDrawingMemenTo> CreateMemento() const override;
    // TT, then LC (the low 32 bits of a 64-bit integer), LW, LR and SR, each
    // required: a missing or malformed one raises the conversion error.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

protected:
    friend class TCaParamDrawingEllipseMemenTo;
    // LC, LW, LR, SR.
    void AppendAttributes(std::string& Text) override;

private:
    kvld::TParamEllipseFields FEllipse;
};

// Saves and restores ellipses only; other drawings are left alone.
class TCaParamDrawingEllipseMemenTo : public TCaBaseParamDrawingMemenTo {
    KVLD_CLASS(TCaParamDrawingEllipseMemenTo, TCaBaseParamDrawingMemenTo)

public:
    void SaveState(TObject* Object) override;
    void RestoreState(TObject* Object) override;
    std::unique_ptr<TCaBaseParamDrawing> NewDrawing() const override;

private:
    kvld::TParamEllipseFields FEllipse;
};
