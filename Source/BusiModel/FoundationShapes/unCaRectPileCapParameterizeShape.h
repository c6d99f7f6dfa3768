#pragma once
// What the rectangular pile caps and the plain rectangular block share: a
// cap a prism around the base point with its parameters, the cushion
// extension "垫层外扩值", five results (体积, 侧面积, 长, 宽, 高), a four-vertex
// outline, its piles, the twelve steel rows of a cap, the categories under
// "基础工程" and a plan sketch. Each cap states its tables; moving a cap
// rebuilds its outline and piles with the accumulated offsets subtracted.
#include "BusiModel/FoundationShapes/kvldPileCapSketch.h"
#include "BusiModel/SectionShapes/kvldSectionTables.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

#include <initializer_list>
#include <string_view>
#include <vector>

class TCaRectPileCapParameterizeShape : public TCaListParameterizeShape {
    KVLD_CLASS(TCaRectPileCapParameterizeShape, TCaListParameterizeShape)

public:
    bool DrawExample(kvld::TBitmap32& Picture) override;
    // Parameters, "垫层外扩值", results, outline and piles, in this order.
    bool InitParams() override;
    // "配筋形式" .. "拉筋" as checked texts, then "B" read-only "1", unchecked.
    bool InitSteelParams() override;
    bool InitDrawing() override;
    // "基础工程" with the cap's sub-classes.
    void InitCategories() override;
    // Nothing but the change notice when both are 0 (within 1e-12); else the
    // offsets accumulate at four decimals and outline and piles are rebuilt
    // from their offset forms, each X followed by "-(" OffX ")" and each Y by
    // "-(" OffY ")".
    void ApplyOffset(double DX, double DY) override;

    // The piles' positions in the order of the pile list, as the outline's
    // corners relate to them; used by the row caps below.
    enum class TRowPile { Corner1, Corner2, PlusRowMiddle, Corner3, Corner4, MinusRowMiddle, Centre };

protected:
    virtual std::vector<kvld::TShapeNumberDef> Params() const = 0;
    virtual std::vector<kvld::TShapeNumberDef> Results() const = 0;
    virtual std::vector<kvld::TShapePointDef> Outline() const = 0;
    // The texts a moved outline is rebuilt from; the outline's own in the base.
    virtual std::vector<kvld::TShapePointDef> OffsetOutline() const { return Outline(); }
    virtual std::vector<kvld::TShapePointDef> Piles() const { return {}; }
    // The units of rebuilt points; empty in the base.
    virtual std::string_view OffsetUnits() const { return {}; }
    virtual kvld::TCapSketch Sketch() const = 0;
    virtual std::vector<std::string_view> SubClasses() const { return {"桩承台"}; }

    // The a x b blocks around the base point (the one-pile cap, the cap without
    // piles): a, b, h; their results; their outline, with Spaced a blank each
    // side of the operator after the base point.
    static std::vector<kvld::TShapeNumberDef> BlockParams();
    static std::vector<kvld::TShapeNumberDef> BlockResults();
    static std::vector<kvld::TShapePointDef> BlockOutline(bool Spaced);
    // The block's sketch: 200 x 160, a below, b on the left.
    static kvld::TCapSketch BlockSketch(std::vector<kvld::TSketchXY> Piles);

    // The caps whose piles stand in two rows either side of the base point: b
    // pile row to edge, c base point to row, d outer column to end, e base
    // point to outer column, h height.
    static std::vector<kvld::TShapeNumberDef> RowParams(std::string_view C, std::string_view E);
    static std::vector<kvld::TShapeNumberDef> RowResults();
    static std::vector<kvld::TShapePointDef> RowOutline();
    static std::vector<kvld::TShapePointDef> RowPiles(std::initializer_list<TRowPile> Piles);
    // The row caps' sketch: the chain d e e d below, b c c b on the right, ticks
    // at the edges, the outer pile columns (rows) and the centre line.
    static kvld::TCapSketch RowSketch(double Height, double OuterX, double OuterY, std::vector<kvld::TSketchXY> Piles);

private:
    void AppendPoints(TCaParameterizePointList& List, const std::vector<kvld::TShapePointDef>& Points,
                      std::string_view XTail, std::string_view YTail, std::string_view Units) const;
};
