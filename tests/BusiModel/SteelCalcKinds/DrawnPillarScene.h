#pragma once
// The pillar scene on the sheets of a real project of storeys "0" to "3":
// pillars drawn there have a plan outline and neighbours on the floors.
#include "PillarNotationScene.h"

#include "BusiModel/Components/DrawnProjectScene.h"

namespace kvld::test {

class DrawnPillarScene : public PillarNotationScene, public TDrawnProject {
protected:
    // A concrete pillar drawn on the floor with a rectangle section of the
    // outline's size, held by its sheet component (which the pillar works
    // with) and by the pillar; the scene then works on it. The outline is
    // kept as drawn.
    TCaComponent* DrawPillar(std::string_view FloorNo, double X1, double Y1, double X2, double Y2)
    {
        FDrawn = Draw("柱", "砼柱", FloorNo, X1, Y1, X2, Y2);
        FDrawn->SetParameterizeShape(Rectangle(X2 - X1, Y2 - Y1));
        if (auto* sheet = dynamic_cast<TCaBasePrjComp*>(FDrawn->GetBluePrintComponentObj()))
            sheet->TCaBasePrjComp::SetParameterizeShape(Rectangle(X2 - X1, Y2 - Y1));
        return FDrawn;
    }
};

} // namespace kvld::test
