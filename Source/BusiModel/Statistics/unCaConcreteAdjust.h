#pragma once
// A concrete adjustment of a quota item: the concrete grade of the work (its
// name) differs from the grade in the quota's name.
#include "BusiModel/Statistics/unCaBaseQuotaAdjust.h"
#include "Platform/Core/kvldPageMemory.h"

#include <string>
#include <string_view>

class TCaConcreteAdjust : public TCaBaseQuotaAdjust {
    KVLD_CLASS(TCaConcreteAdjust, TCaBaseQuotaAdjust)

public:
    TCaConcreteAdjust() { SetQuotaAdjustType(qatConcreteAdj); }

    std::string GetExpr() const { return FExpr.str(); }
    void SetExpr(std::string_view Value) { FExpr = Value; }

    // '<concreteAdj expr=".." />' for the project information exchange file.
    void WriteQueltoDoc(kvld::TStream* Stream);
    void WriteToStream(kvld::TStream* Stream) override { WriteQueltoDoc(Stream); }

private:
    kvld::PageString FExpr;
};
