#pragma once
// The Z-shaped section of pillars and wall-end pillars, "Z字形": a left leg a
// wide reaching f below the web, a web e thick and a + b + c long, and a right
// leg c wide reaching d above it; the base point lies in the middle of the left
// leg's width and of the web's thickness.
#include "BusiModel/SectionShapes/kvldSectionTables.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

#include <string>
#include <vector>

class TCaZShapedPillarParameterizeShape : public TCaListParameterizeShape {
    KVLD_CLASS(TCaZShapedPillarParameterizeShape, TCaListParameterizeShape)

public:
    TCaZShapedPillarParameterizeShape();
    // The sketch in picture pixels (the neutral view).
    bool DrawExample(kvld::TBitmap32& Picture) override;
    bool InitParams() override;
    bool InitSteelParams() override;
    bool InitDrawing() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;
    // Accumulates the offset and rebuilds the outline carrying it.
    void ApplyOffset(double DX, double DY) override;
    // The bar pairs of the section's line hoops, from the side bars of six
    // edges of the long-bar layout; Texts is left alone when Steel is no such
    // layout, and empty when fewer than six edges give a bar.
    void DeriveLongSteelTexts(TObject* Steel, std::vector<std::string>& Texts) override;

private:
    static std::vector<kvld::TShapePointDef> Outline();
};
