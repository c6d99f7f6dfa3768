#pragma once
// Openings of the IFC model that no window or door fills become holes in the
// wall they cut: the host is the wall under the opening's centre whose height
// holds it, or a slab whose plane lies within its thickness, from which it is
// cut as a deducted shape (a recess by its depth: the slab left under it
// stands in its outline). An opening without a host is kept by hand.
#include "BusiModel/Ifc/unCaBaseBuilding.h"

#include <optional>

class TCaOpeningBuilding : public TCaBaseBuilding {
    KVLD_CLASS(TCaOpeningBuilding, TCaBaseBuilding)

public:
    TCaOpeningBuilding();

    void Build(const nlohmann::json* Product, const nlohmann::json* Storey, TCaProject* Project) override;
    void Reset() override;

protected:
    // The definition on the outline already built.
    TCaComponentSet* FindOrCreateComponentSet() override;
    std::string GetSubClass() override;
    std::string GetShapeClassName() override;
    void SetParameters() override;
    void FinishShape() override;

private:
    // The wall or slab the outline's mean point lies in; nullptr when none.
    TCaDigitizerShape* FindHost() const;
    std::optional<double> WidthAlongHost() const;
    // The outline as a deducted shape of the host slab; none when the slab
    // refuses a point of it. A recess is cut only once the slab left under it
    // stands in its outline.
    void CutFromSlab();
    // What a recess Depth deep leaves of the host slab: a slab of the host's
    // grade in the recess's outline, as thick as the host less the depth;
    // false when it cannot be placed.
    bool PlaceSlabUnderRecess(double Depth);
    TCaDigitizerShape* FHost = nullptr;
    const nlohmann::json* FStorey = nullptr;
};
