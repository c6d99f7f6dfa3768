#pragma once
// The project merge's view of the drawing board's mediator: the building
// blocks of a placed instance and the hit test on a floor, on the sheet the
// merge names rather than the board's current one.
#include "BusiModel/Project/unCaMergeMediatorIntf.h"

class TCaImageMediator;

namespace kvld {

class TMergeMediator final : public ICaMergeMediator {
public:
    explicit TMergeMediator(TCaImageMediator& Mediator) : FMediator(Mediator) {}

    TCaDigitizerShape* BeginComponentShape(TCaBluePrint& Sheet, TCaBluePrintComponent& Component,
                                           bool Added) override;
    void CreateFloorComponents(TCaProject& Project, TCaBluePrint& Sheet, TCaBluePrintComponent& Component) override;
    std::vector<TCaBaseShape*> SelectShapesOnSameFloor(TCaBluePrint& Sheet, const GPointF& P,
                                                       double Tolerance) override;

private:
    TCaImageMediator& FMediator;
};

} // namespace kvld
