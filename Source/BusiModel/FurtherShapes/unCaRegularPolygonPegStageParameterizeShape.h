#pragma once
// What the regular pentagon, hexagon and octagon pile caps share: side a and
// thickness h, the cushion extension, volume, side area and height, the
// pillar's vertex layout and sketch with the height note; no piles. Each cap
// names its polygon in a table; this class is not registered itself.
#include "BusiModel/SectionShapes/kvldSectionTables.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

#include <string>
#include <string_view>
#include <vector>

class TCaParamDrawingList;

namespace kvld {

struct TRegularCapKind {
    int Sides;
    std::string_view Name;
    std::string_view FileStem;
    std::string_view DefaultSide;
    std::vector<TShapePointDef> (*Outline)();
    void (*Sketch)(TCaParamDrawingList& List, std::string_view Name);
};

} // namespace kvld

class TCaRegularPolygonPegStageParameterizeShape : public TCaListParameterizeShape {
    KVLD_CLASS(TCaRegularPolygonPegStageParameterizeShape, TCaListParameterizeShape)

public:
    bool DrawExample(kvld::TBitmap32& Picture) override;
    // a, h; "垫层外扩值"; 体积, 侧面积, 高; the polygon's vertices.
    bool InitParams() override;
    bool InitSteelParams() override;
    // The pillar's sketch, then "h为基础高度" in the top-left corner.
    bool InitDrawing() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;
    void ApplyOffset(double DX, double DY) override;

protected:
    explicit TCaRegularPolygonPegStageParameterizeShape(const kvld::TRegularCapKind& Kind);

private:
    const kvld::TRegularCapKind& FKind;
};
