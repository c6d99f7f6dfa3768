#pragma once
// The profiled pillar kinds: L (four placings), angled L, cross, Z and T. Each
// reads the edges around an anchor vertex near the outline's box centre, in the
// order and orientation the caller passes; piles are not used.
#include "BusiModel/Commands/PillarConversion/unCaCADSectionShapeFactory.h"

// The L on its inner corner: legs b and c, their ends a and d.
class TCaLagonShapeParam : public TCaBaseCADSectionParam {
public:
    void ComputeParams(const TArrayGPointF& Outline, TCaSectionParamLines& Params, bool IsPileCap,
                       const TArrayGPointF& Piles) const override;
};

// The L whose legs meet at any angle: fractional values.
class TCaLEagonParam : public TCaBaseCADSectionParam {
public:
    void ComputeParams(const TArrayGPointF& Outline, TCaSectionParamLines& Params, bool IsPileCap,
                       const TArrayGPointF& Piles) const override;
};

class TCaCrossagonParam : public TCaBaseCADSectionParam {
public:
    void ComputeParams(const TArrayGPointF& Outline, TCaSectionParamLines& Params, bool IsPileCap,
                       const TArrayGPointF& Piles) const override;
};

class TCaZagonShapeParam : public TCaBaseCADSectionParam {
public:
    void ComputeParams(const TArrayGPointF& Outline, TCaSectionParamLines& Params, bool IsPileCap,
                       const TArrayGPointF& Piles) const override;
};

// Appends nothing: the T section keeps its own values.
class TCaTagonParam : public TCaBaseCADSectionParam {
public:
    void ComputeParams(const TArrayGPointF& Outline, TCaSectionParamLines& Params, bool IsPileCap,
                       const TArrayGPointF& Piles) const override;
};
