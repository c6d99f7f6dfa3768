#pragma once
// Columns of the IFC model become pillars: the kind from the name, the
// section shape from the outline's corners, a definition of the floor reused
// when size and grade agree.
#include "BusiModel/Ifc/unCaBaseBuilding.h"

class TCaPillarBuilding : public TCaBaseBuilding {
    KVLD_CLASS(TCaPillarBuilding, TCaBaseBuilding)

public:
    TCaPillarBuilding();

protected:
    std::string GetSubClass() override;
    std::string GetShapeClassName() override;
    bool NeedsNewComponentSet(const std::vector<TCaComponentSet*>& Candidates, std::string_view ShapeClass,
                              TCaComponentSet*& Found) override;
    void SetParameters() override;
};
