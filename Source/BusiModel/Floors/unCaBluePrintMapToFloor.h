#pragma once
// A sheet-to-floor map item: its floor number text is a drawing sheet's floor
// range, and it refers to the floors the sheet is mapped to by their ID paths,
// resolved through the project whenever the floors are asked for, so that a
// floor removed meanwhile is simply missing.
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloorIntf.h"

#include <string_view>
#include <vector>

class TCaBluePrintMapToFloor : public TCaBaseFloor, public ICaBluePrintMapToFloor {
    KVLD_CLASS(TCaBluePrintMapToFloor, TCaBaseFloor)

public:
    TCaBluePrintMapToFloor() = default;

    // The mapped floors the project still holds, in order.
    std::vector<TCaBaseFloor*> GetFloorList();
    const TStrings& GetFloorIDPaths() const { return FFloorIDPaths; }
    void AddFloor(const TCaBaseFloor& Floor) { FFloorIDPaths.Add(Floor.GetIDPath()); }
    void ClearFloors() { FFloorIDPaths.Clear(); }
    bool ContainsFloor(TObject* Floor) override;
    // The same floors as the per-floor polygons of plan shapes count them.
    int GetMappedFloorCount() override { return static_cast<int>(GetFloorList().size()); }
    TCaBaseFloor* GetMappedFloor(int Index) override;

    // The floor record's data and the mapped floors.
    void Assign(TObject* Source) override;
    std::string GetElementName() override { return ElementNameOr("BPF"); }
    // One "FItem" with the floor's ID path (IDPATH) per mapped floor.
    void WriteChildren(kvld::TStream* Stream) override;
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
    bool IsOwnTag(std::string_view Name) override;

private:
    TStringList FFloorIDPaths;
};
