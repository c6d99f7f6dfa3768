#pragma once
// A filled circle of a fixed radius at each of its points, in the element's own
// picture coordinates (the view does not move or scale it): the round section
// of a sketch and other round symbols. Its colour, radius and width are stored.
#include "BusiModel/ParamShapes/unCaBaseParamDrawing.h"

namespace kvld {

// What a circle adds to the base element, kept alike by the circle and its memento.
struct TParamRoundFields {
    TColor32 LineColor = 0xFF007F00;
    double Radius = 100;
    int LineWidth = 2; // stored and copied; it plays no part in drawing
};

} // namespace kvld

class TCaParamDrawingRound : public TCaBaseParamDrawing {
    KVLD_CLASS(TCaParamDrawingRound, TCaBaseParamDrawing)

public:
    TCaParamDrawingRound() = default;

    kvld::TColor32 GetLineColor() const { return FRound.LineColor; }
    void SetLineColor(kvld::TColor32 Value) { FRound.LineColor = Value; }
    double GetRadius() const { return FRound.Radius; }
    void SetRadius(double Value) { FRound.Radius = Value; }
    int GetLineWidth() const { return FRound.LineWidth; }
    void SetLineWidth(int Value) { FRound.LineWidth = Value; }

    // The base, then the three fields when the source is a circle.
    void Assign(TObject* Source) override;
    // The circle in the box of the rounded (x -+ R, y -+ R), filled and outlined
    // in LineColor with a smoothed edge.
    bool Draw(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View) override;
    std::unique_ptr<TCaBaseParamDrawingMemenTo> CreateMemento() const override;
    // TT, then LC (the low 32 bits of a 64-bit integer), LW and R, each
    // required: a missing or malformed one raises the conversion error.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

protected:
    friend class TCaParamDrawingRoundMemenTo;
    // LC, LW, R.
    void AppendAttributes(std::string& Text) override;

private:
    kvld::TParamRoundFields FRound;
};

class TCaParamDrawingRoundMemenTo : public TCaBaseParamDrawingMemenTo {
    KVLD_CLASS(TCaParamDrawingRoundMemenTo, TCaBaseParamDrawingMemenTo)

public:
    // Nothing for an element that is no circle.
    void SaveState(TObject* Object) override;
    void RestoreState(TObject* Object) override;
    std::unique_ptr<TCaBaseParamDrawing> NewDrawing() const override;

private:
    kvld::TParamRoundFields FRound;
};
