#pragma once
// The rectangular ring girder section "矩形": b x h about the base point, with
// the slab thickness of the owning component for the section without the slab.
#include "BusiModel/SectionShapes/unCaGirderParameterizeShape.h"

class TCaRectQuanGirderParameterizeShape : public TCaGirderParameterizeShape {
    KVLD_CLASS(TCaRectQuanGirderParameterizeShape, TCaGirderParameterizeShape)

public:
    TCaRectQuanGirderParameterizeShape();
    bool DrawExample(kvld::TBitmap32& Picture) override;
    // b, h, "板厚" (hidden in displayed expressions); six results; four corners.
    bool InitParams() override;
    bool InitDrawing() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;
    // b + "mm X " + h + "mm".
    std::string GetSizeText() const override;
    // b + "*" + h, compared between spans. A span of a placed girder whose b
    // reads "0" takes b from the section of the girder it belongs to.
    std::string GetSectionKeyText() const override;
};
