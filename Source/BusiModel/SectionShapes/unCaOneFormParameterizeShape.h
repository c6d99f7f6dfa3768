#pragma once
// The straight section of pillars and wall-end pillars, "一字形": measured
// from the base point b1 towards -X, b2 towards +X, h1 towards +Y and h2
// towards -Y.
#include "BusiModel/SectionShapes/kvldSectionTables.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

#include <string>
#include <vector>

class TCaOneFormParameterizeShape : public TCaListParameterizeShape {
    KVLD_CLASS(TCaOneFormParameterizeShape, TCaListParameterizeShape)

public:
    TCaOneFormParameterizeShape();
    bool DrawExample(kvld::TBitmap32& Picture) override;
    bool InitParams() override;
    bool InitSteelParams() override;
    bool InitDrawing() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;
    // Accumulates the offset and rebuilds the outline carrying it.
    void ApplyOffset(double DX, double DY) override;
    // One bar pair from the middle side bars of the two short
    // edges; empty unless both give a bar, left alone when Steel is no long-bar layout.
    void DeriveLongSteelTexts(TObject* Steel, std::vector<std::string>& Texts) override;

private:
    static std::vector<kvld::TShapePointDef> Outline();
};
