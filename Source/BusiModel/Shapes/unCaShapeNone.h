#pragma once
// The graphic of a shape without drawn geometry, and the graphic every drawing
// shape starts with until its real kind is set: it draws nothing and hits
// nothing.
#include "BusiModel/Shapes/unCaDigitizerShapeGraphic.h"

class TCaShapeNone : public TCaDigitizerShapeGraphic {
    KVLD_CLASS(TCaShapeNone, TCaDigitizerShapeGraphic)

public:
    explicit TCaShapeNone(TCaShapeData* Data) : TCaDigitizerShapeGraphic(Data) {}

    const kvld::TShapeGraphicClass* GetGraphicClass() const override { return kvld::GraphicClassOf<TCaShapeNone>(); }
    void Draw(kvld::TBitmap32&, bool, const kvld::TViewTransform&) override {}
    std::uint8_t HitTestVertex(double, double, double) override;
    std::uint8_t HitTestEdge(double, double, double) override;
};
