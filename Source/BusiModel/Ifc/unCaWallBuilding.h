#pragma once
// Walls of the IFC model become walls drawn along their centre line: the kind
// from the name, the thickness from the properties, a definition of the floor
// reused when thickness (and for concrete the grade) agree.
#include "BusiModel/Ifc/unCaBaseBuilding.h"

class TCaWallBuilding : public TCaBaseBuilding {
    KVLD_CLASS(TCaWallBuilding, TCaBaseBuilding)

public:
    TCaWallBuilding();

protected:
    std::string GetSubClass() override;
    std::string GetShapeClassName() override;
    double GetLineWidth() override { return GetWallThickness(); }
    bool NeedsNewComponentSet(const std::vector<TCaComponentSet*>& Candidates, std::string_view ShapeClass,
                              TCaComponentSet*& Found) override;
    void SetParameters() override;

private:
    // The number of "厚度", else of "ExtendToStructure", else of the first
    // property whose name holds "厚度" with a number other than 0; else 0.
    double GetWallThickness() const;
};
