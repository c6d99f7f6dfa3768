#pragma once
// The polygonal kinds: regular pentagon, hexagon and octagon (one side), and the
// isosceles pile caps, which first find their axis of symmetry or their pair of
// parallel sides.
#include "BusiModel/Commands/PillarConversion/unCaCADSectionShapeFactory.h"

class TCaEPentagonParam : public TCaBaseCADSectionParam {
public:
    void ComputeParams(const TArrayGPointF& Outline, TCaSectionParamLines& Params, bool IsPileCap,
                       const TArrayGPointF& Piles) const override;
};

class TCaEHexagonParam : public TCaBaseCADSectionParam {
public:
    void ComputeParams(const TArrayGPointF& Outline, TCaSectionParamLines& Params, bool IsPileCap,
                       const TArrayGPointF& Piles) const override;
};

class TCaEightagonParam : public TCaBaseCADSectionParam {
public:
    void ComputeParams(const TArrayGPointF& Outline, TCaSectionParamLines& Params, bool IsPileCap,
                       const TArrayGPointF& Piles) const override;
};

// Pile caps only, as the other isosceles kinds.
class TCaIsoscelesPentagonParam : public TCaBaseCADSectionParam {
public:
    void ComputeParams(const TArrayGPointF& Outline, TCaSectionParamLines& Params, bool IsPileCap,
                       const TArrayGPointF& Piles) const override;
};

class TCaIsoscelesHexagonParam : public TCaBaseCADSectionParam {
public:
    void ComputeParams(const TArrayGPointF& Outline, TCaSectionParamLines& Params, bool IsPileCap,
                       const TArrayGPointF& Piles) const override;
};

class TCaIsoscelesRightangleHexagonParam : public TCaBaseCADSectionParam {
public:
    void ComputeParams(const TArrayGPointF& Outline, TCaSectionParamLines& Params, bool IsPileCap,
                       const TArrayGPointF& Piles) const override;
};

class TCaIsocelesTriangleParam : public TCaBaseCADSectionParam {
public:
    void ComputeParams(const TArrayGPointF& Outline, TCaSectionParamLines& Params, bool IsPileCap,
                       const TArrayGPointF& Piles) const override;
};
