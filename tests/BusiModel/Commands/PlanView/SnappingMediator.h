#pragma once
// The plan mediator with the sheet's object snap in the test's hands: every
// point snaps onto itself while Snaps is set, none otherwise.
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"

namespace kvld::test {

class TSnappingMediator : public TCaImageMediator {
public:
    bool Snaps = true;
    bool SnapPoint(double& OutX, double& OutY, double X, double Y) override
    {
        if (!Snaps)
            return false;
        OutX = X;
        OutY = Y;
        return true;
    }
};

} // namespace kvld::test
