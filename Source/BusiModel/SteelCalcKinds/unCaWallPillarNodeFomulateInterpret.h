#pragma once
// The node interpreter of the long bars of end and hidden pillars in walls:
// dowels, pillars on piles, beams or slabs, top anchorage and section changes
// between floors, chosen from the project's node setting by the section change
// or the lap of the bar.
#include "BusiModel/SteelCalc/unCaNodeFomulateInterpret.h"

#include <string>

class TCaBaseCompSteel;

class TCaWallPillarNodeFomulateInterpret : public TCaBaseNodeFomulateInterpret {
    KVLD_CLASS(TCaWallPillarNodeFomulateInterpret, TCaBaseNodeFomulateInterpret)

public:
    TCaWallPillarNodeFomulateInterpret() = default;

    // The base's, then the part word from the second argument.
    void Init(TCaBaseCompSteel* Steel, TArguments Args) override;
    // The chosen line's formula; the key itself when the setting gives none.
    void Interpret(TArguments Args, std::string& Formula) override;

private:
    std::string FPartName;
};

// The wall pillar node names under this class, in the node interpreter registry.
void RegisterWallPillarNodeInterpretClasses();
void UnregisterWallPillarNodeInterpretClasses();
