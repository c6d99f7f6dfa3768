#pragma once
// What the mirrored L-shaped pillar sections L-b and L-d share: the corner
// block a x d about the base point, the legs b along X and c along Y, their
// area and perimeter, the pillar steel rows and tie notation, the offset rule;
// each names its mirror image in a table. This class is not registered itself.
#include "BusiModel/SectionShapes/kvldLongSteelBars.h"
#include "BusiModel/SectionShapes/kvldSectionTables.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

#include <array>
#include <string_view>
#include <vector>

class TCaParamDrawingList;

namespace kvld {

struct TLFormKind {
    std::string_view Name;
    std::string_view FileStem;
    std::vector<TShapePointDef> (*Outline)();
    void (*Sketch)(TCaParamDrawingList& List, std::string_view Name);
    // The edges of the section's steel frame whose side bars its two ties join.
    std::array<TBarEdge, 4> TieEdges;
};

} // namespace kvld

class TCaLbdFormParameterizeShape : public TCaListParameterizeShape {
    KVLD_CLASS(TCaLbdFormParameterizeShape, TCaListParameterizeShape)

public:
    bool DrawExample(kvld::TBitmap32& Picture) override;
    // a, b, c, d; "断面面积", "断面周长"; the six corners.
    bool InitParams() override;
    bool InitSteelParams() override;
    bool InitDrawing() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;
    void ApplyOffset(double DX, double DY) override;
    // Two tie lines, each through the bars picked on two edges; nothing when
    // an edge has no side bar.
    void DeriveLongSteelTexts(TObject* Steel, std::vector<std::string>& Texts) override;

protected:
    explicit TCaLbdFormParameterizeShape(const kvld::TLFormKind& Kind);

private:
    const kvld::TLFormKind& FKind;
};
