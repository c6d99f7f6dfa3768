#pragma once
// The circular section of pillars and wall ends, "圆形", diameter D; drawn from its offsets, it has no outline points.
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

class TCaRoundParameterizeShape : public TCaListParameterizeShape {
    KVLD_CLASS(TCaRoundParameterizeShape, TCaListParameterizeShape)

public:
    TCaRoundParameterizeShape();
    bool InitParams() override;
    // The circle in a 200 x 200 box, its diameter dimensioned on the right, both
    // centre lines, the centre point, the note "D" and the name below.
    bool InitDrawing() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;
    double GetA() override { return InputNumber("D"); }
    void SetA(double Value) override { SetInputNumber("D", Value); }
    double GetRadius() const { return InputNumber("D") / 2; }
    // Accumulates the offsets only (four decimals).
    void ApplyOffset(double DX, double DY) override;
    // The square of the radius around the insertion point.
    void GetOutlineBounds(TCaShapeBounds& Bounds) override;
    void GetPegOutlineBounds(TCaShapeBounds& Bounds) override { GetOutlineBounds(Bounds); }
    // A 144-gon of radius D/2 (drawn by the sheet's scales) about the
    // insertion point less the offsets, filled opaque.
    bool DrawOutline(kvld::TBitmap32& Bitmap, ICaBluePrint* ScaleSource, const kvld::TViewTransform& View, double X,
                     double Y, kvld::TColor Color) override;
};
