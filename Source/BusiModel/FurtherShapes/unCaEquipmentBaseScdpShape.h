#pragma once
// The two-tier sloped equipment foundation "设备基础双层带坡": the form of the
// sloped two-tier independent footing for equipment foundations (设备基础),
// without the cushion extension and without steel rows.
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

class TCaEquipmentBaseScdpShape : public TCaListParameterizeShape {
    KVLD_CLASS(TCaEquipmentBaseScdpShape, TCaListParameterizeShape)

public:
    TCaEquipmentBaseScdpShape();
    bool DrawExample(kvld::TBitmap32& Picture) override;
    bool InitParams() override;
    bool InitDrawing() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;
    // Accumulates the offset and appends it to the corners:
    // "[JD!X]-0.5*[pm!a]-(OffX)"; a zero offset only sends the change notice.
    void ApplyOffset(double DX, double DY) override;
};
