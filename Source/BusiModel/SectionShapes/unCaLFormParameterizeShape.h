#pragma once
// The right-angled L section of pillars and wall-end pillars, "L-a形": a leg a
// wide reaching c beyond the flange, and a flange d thick reaching b beyond the
// leg; the base point lies where the middles of the leg and the flange cross.
#include "BusiModel/SectionShapes/kvldSectionTables.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

#include <string>
#include <vector>

class TCaLFormParameterizeShape : public TCaListParameterizeShape {
    KVLD_CLASS(TCaLFormParameterizeShape, TCaListParameterizeShape)

public:
    TCaLFormParameterizeShape();
    bool DrawExample(kvld::TBitmap32& Picture) override;
    bool InitParams() override;
    bool InitSteelParams() override;
    bool InitDrawing() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;
    // Accumulates the offset and rebuilds the outline carrying it.
    void ApplyOffset(double DX, double DY) override;
    // Two bar pairs from the side bars of four edges; empty unless
    // all four give a bar, left alone when Steel is no long-bar layout.
    void DeriveLongSteelTexts(TObject* Steel, std::vector<std::string>& Texts) override;

private:
    static std::vector<kvld::TShapePointDef> Outline();
};
