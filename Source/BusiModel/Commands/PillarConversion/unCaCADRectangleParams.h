#pragma once
// The rectangular kinds: pillar sides, cuboid sides and the edge distances and
// pile spacings of rectangular pile caps on two, four (or five) and six piles.
#include "BusiModel/Commands/PillarConversion/unCaCADSectionShapeFactory.h"

class TCaRectangleParam : public TCaBaseCADSectionParam {
public:
    void ComputeParams(const TArrayGPointF& Outline, TCaSectionParamLines& Params, bool IsPileCap,
                       const TArrayGPointF& Piles) const override;
};

// The bar section: measured as the rectangle.
class TCaBaragonParam : public TCaRectangleParam {};

class TCaCuboidParam : public TCaBaseCADSectionParam {
public:
    void ComputeParams(const TArrayGPointF& Outline, TCaSectionParamLines& Params, bool IsPileCap,
                       const TArrayGPointF& Piles) const override;
};
