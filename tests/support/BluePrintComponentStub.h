#pragma once
// A blueprint component that answers as one with nothing: no sheet, no floor
// instances, no sub-components, no overlaps. Test components derive from it and
// answer only the questions their test asks.
#include "BusiModel/BluePrint/unCaBluePrintComponentIntf.h"
#include "BusiModel/Components/unCaComponent.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>


namespace kvld::test {

class TBluePrintComponentStub : public ICaBluePrintComponent {
public:
    std::string GetBluePrintIDPath() override { return {}; }
    std::string GetBluePrintName() override { return {}; }
    std::string GetFloorName() override { return {}; }
    int GetFloorComponentCount() override { return 0; }
    TCaComponent* GetFloorComponent(int) override { return nullptr; }
    void SetFloorComponentCount(int) override {}
    std::unique_ptr<TCaComponent> MakeFloorComponent() override { return nullptr; }
    void AddFloorComponent(TCaComponent*) override {}
    void ReleaseFloorComponent(TCaComponent*) override {}
    void SetCalculated(bool) override {}
    void InvalidateQty() override {}
    void CollectOverlapping(std::vector<TCaBaseItem*>&) override {}

    TObject* GetFloorComponent(std::string_view) override { return nullptr; }
    TObject* GetSubComponent(TObject*, std::string_view) override { return nullptr; }
    double GetLineWidth() override { return 0; }
    std::string GetCompCategory() override { return {}; }
    std::string GetCompSubClass() override { return {}; }
    TObject* GetAddedDigitizerShape() override { return nullptr; }

protected:
    ~TBluePrintComponentStub() = default;
};

} // namespace kvld::test
