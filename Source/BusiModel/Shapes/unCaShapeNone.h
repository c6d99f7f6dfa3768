#pragma once
// The graphic of a shape without drawn geometry, and the graphic every drawing
// shape starts with until its real kind is set: it draws nothing, measures 0
// whatever its vertex list holds, and hits nothing.
#include "BusiModel/Shapes/unCaDigitizerShapeGraphic.h"

class TCaShapeNone : public TCaDigitizerShapeGraphic {
    KVLD_CLASS(TCaShapeNone, TCaDigitizerShapeGraphic)

public:
    explicit TCaShapeNone(TCaShapeData* Data) : TCaDigitizerShapeGraphic(Data) {}

    const kvld::TShapeGraphicClass* GetGraphicClass() const override { return kvld::GraphicClassOf<TCaShapeNone>(); }
    void Draw(kvld::TBitmap32&, bool, const kvld::TViewTransform&) override {}
    int GetPointCount() override { return 0; }
    int GetSegmentCount() override { return 0; }
    void RebuildMidPoints() override {}
    // The hit tests leave HitKind as it was.
    std::uint8_t HitTestVertex(double, double, double) override { return 0; }
    std::uint8_t HitTestEdge(double, double, double) override { return 0; }
    std::uint8_t HitTestPoint(double, double, double) override { return 0; }
};
