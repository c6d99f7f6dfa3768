#pragma once
// The trench section "地沟-A": a bottom slab h1 thick carrying two walls b1
// and b2 thick and h2 high with the clear channel s1 between them, the slab
// reaching b3 and b4 beyond the walls, and a cover plate h3 thick and t1 wide
// on the walls. A section along a path: no outline, steel or cushion rows.
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

class TCaTrenchAParameterizerShape : public TCaListParameterizeShape {
    KVLD_CLASS(TCaTrenchAParameterizerShape, TCaListParameterizeShape)

public:
    TCaTrenchAParameterizerShape();
    bool DrawExample(kvld::TBitmap32& Picture) override;
    bool InitParams() override;
    bool InitDrawing() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;
};

// A trench set against a wall has no slab projection on the wall side, the
// side of b1 and b3: the expression of the shape's "b3" (any case) becomes "0",
// its default stays. Nothing without such a parameter or without a shape.
void ApplyTrenchAgainstWall(TCaListParameterizeShape* Shape);
