#pragma once
// The angled L section of pillars and wall-end pillars at oblique corners,
// "L-e形": a straight arm along +X from the base point and an inclined arm
// leaving the joint at the angle jd (degrees) to it, the two cut at the joint's
// bisector. Only the long bars are declared; no bar pairs are named.
#include "BusiModel/SectionShapes/kvldSectionTables.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

#include <string>
#include <vector>

class TCaLeShapedParameterizeShape : public TCaListParameterizeShape {
    KVLD_CLASS(TCaLeShapedParameterizeShape, TCaListParameterizeShape)

public:
    TCaLeShapedParameterizeShape();
    bool DrawExample(kvld::TBitmap32& Picture) override;
    bool InitParams() override;
    bool InitSteelParams() override;
    bool InitDrawing() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;
    // Accumulates the offset and rebuilds the outline carrying it.
    void ApplyOffset(double DX, double DY) override;

private:
    static std::vector<kvld::TShapePointDef> Outline();
};
