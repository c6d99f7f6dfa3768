#pragma once
// The cross-shaped section of pillars and wall-end pillars, "十字形": a vertical
// bar b wide reaching f below and d above a horizontal bar e thick, which
// reaches a to the left and c to the right; the base point lies where the two
// bars' middles cross.
#include "BusiModel/SectionShapes/kvldSectionTables.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

#include <string>
#include <vector>

class TCaCrissCrossPillarParameterizeShape : public TCaListParameterizeShape {
    KVLD_CLASS(TCaCrissCrossPillarParameterizeShape, TCaListParameterizeShape)

public:
    TCaCrissCrossPillarParameterizeShape();
    bool DrawExample(kvld::TBitmap32& Picture) override;
    bool InitParams() override;
    bool InitSteelParams() override;
    bool InitDrawing() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;
    // Accumulates the offset and rebuilds the outline carrying it.
    void ApplyOffset(double DX, double DY) override;
    // Four bar pairs from the side bars of the eight outer edges; empty unless
    // all eight give a bar, left alone when Steel is no long-bar layout.
    void DeriveLongSteelTexts(TObject* Steel, std::vector<std::string>& Texts) override;

private:
    static std::vector<kvld::TShapePointDef> Outline();
};
