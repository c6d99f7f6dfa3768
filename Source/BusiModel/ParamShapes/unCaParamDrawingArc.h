#pragma once
// An elliptic arc around each of its points, drawn in the element's own
// coordinates (the view does not move or scale it), with its colour, radii and
// angles stored in the element.
#include "BusiModel/ParamShapes/unCaBaseParamDrawing.h"

namespace kvld {

// What an arc adds to the base element, kept alike by the arc and its memento.
struct TParamArcFields {
    TColor32 LineColor = 0xFF007F00;
    int LineWidth = 2; // stored and copied; the arc is drawn one pixel wide
    double LongRadius = 40;
    double ShortRadius = 20;
    int StartAngle = 180;
    int EndAngle = 360;
};

} // namespace kvld

class TCaParamDrawingArc : public TCaBaseParamDrawing {
    KVLD_CLASS(TCaParamDrawingArc, TCaBaseParamDrawing)

public:
    TCaParamDrawingArc() = default;

    kvld::TColor32 GetLineColor() const { return FArc.LineColor; }
    void SetLineColor(kvld::TColor32 Value) { FArc.LineColor = Value; }
    int GetLineWidth() const { return FArc.LineWidth; }
    void SetLineWidth(int Value) { FArc.LineWidth = Value; }
    double GetLongRadius() const { return FArc.LongRadius; }
    void SetLongRadius(double Value) { FArc.LongRadius = Value; }
    double GetShortRadius() const { return FArc.ShortRadius; }
    void SetShortRadius(double Value) { FArc.ShortRadius = Value; }
    int GetStartAngle() const { return FArc.StartAngle; }
    void SetStartAngle(int Value) { FArc.StartAngle = Value; }
    int GetEndAngle() const { return FArc.EndAngle; }
    void SetEndAngle(int Value) { FArc.EndAngle = Value; }

    // The base, then the six fields when the source is an arc.
    void Assign(TObject* Source) override;
    // One pixel wide and antialiased, whatever LineWidth says.
    bool Draw(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View) override;
    std::unique_ptr<TCaBaseParamDrawingMemenTo> CreateMemento() const override;
    // TT, then LC (the low 32 bits of a 64-bit integer), LW, LR, SR, SA and EA,
    // each required: a missing or malformed one raises the conversion error.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

protected:
    friend class TCaParamDrawingArcMemenTo;
    void AppendAttributes(std::string& Text) override;

private:
    kvld::TParamArcFields FArc;
};

class TCaParamDrawingArcMemenTo : public TCaBaseParamDrawingMemenTo {
    KVLD_CLASS(TCaParamDrawingArcMemenTo, TCaBaseParamDrawingMemenTo)

public:
    void SaveState(TObject* Object) override;
    void RestoreState(TObject* Object) override;
    std::unique_ptr<TCaBaseParamDrawing> NewDrawing() const override;

private:
    kvld::TParamArcFields FArc;
};
