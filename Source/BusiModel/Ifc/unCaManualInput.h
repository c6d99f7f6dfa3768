#pragma once
// The building of every product no other building places: IFC classes no
// building lists and the products outside any storey. It records the product
// as a manual-input item, gathered by name.
#include "BusiModel/Ifc/unCaBaseBuilding.h"

class TCaManualInput : public TCaBaseBuilding {
    KVLD_CLASS(TCaManualInput, TCaBaseBuilding)

public:
    TCaManualInput() = default;

    void Build(const nlohmann::json* Product, const nlohmann::json* Storey, TCaProject* Project) override;
};
