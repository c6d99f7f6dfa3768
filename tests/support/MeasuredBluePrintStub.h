#pragma once
// A blueprint component that answers the section measures and the support
// count its test gives it, for the component queries that read the drawing.
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "support/BluePrintComponentStub.h"

namespace kvld::test {

class TMeasuredBluePrint : public TCaBaseItem, public TBluePrintComponentStub {
    KVLD_CLASS(TMeasuredBluePrint, TCaBaseItem)

public:
    double FArea = 0;
    double FLength = 0;
    int FPoints = 0;
    int FSupports = 0;
    double GetSectionArea() override { return FArea; }
    double GetSectionLinearTotal() override { return FLength; }
    int GetSectionPointCount() override { return FPoints; }
    int GetSupportCount() override { return FSupports; }
};

} // namespace kvld::test

KVLD_DEFINE_CLASS_INLINE(kvld::test::TMeasuredBluePrint, TCaBaseItem, nullptr, {})
