#pragma once
// The triangular outline of door, window and wall openings, "三角形": base B
// wide, apex H above it; the base point is the middle of the bounding box.
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

class TCaTriangleDoorParameterizeShape : public TCaListParameterizeShape {
    KVLD_CLASS(TCaTriangleDoorParameterizeShape, TCaListParameterizeShape)

public:
    TCaTriangleDoorParameterizeShape();
    bool DrawExample(kvld::TBitmap32& Picture) override;
    bool InitParams() override;
    bool InitDrawing() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;
};
