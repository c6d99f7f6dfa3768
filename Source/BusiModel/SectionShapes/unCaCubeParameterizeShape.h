#pragma once
// The cuboid isolated footing "长方体": a block a along X, b along Y and h high
// about the base point at the centre of its plan, with the cushion extension,
// the main bars both ways, the short-direction reinforcement and the top bars
// between pillars. The recognition of isolated footings and the property
// dialogs find it by its class name.
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

class TCaCubeParameterizeShape : public TCaListParameterizeShape {
    KVLD_CLASS(TCaCubeParameterizeShape, TCaListParameterizeShape)

public:
    TCaCubeParameterizeShape();
    bool DrawExample(kvld::TBitmap32& Picture) override;
    bool InitParams() override;
    bool InitSteelParams() override;
    bool InitDrawing() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;
    std::string GetSizeText() const override;
    std::string GetSectionKeyText() const override;
    // Accumulates the offset and rebuilds the four corners as
    // "[JD!X]-0.5*[pm!a]-(OffX)"; a zero offset only sends the change notice.
    void ApplyOffset(double DX, double DY) override;
};
