#pragma once
// One finding of the overlap check: two components of a floor that lie on top
// of each other, with a description, both components' ID paths, the location
// text, the drawing sheet and the floor.
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "Platform/Core/kvldPageMemory.h"

#include <string>
#include <string_view>

class TCaOverlapItem : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaOverlapItem, TCaPersistentBaseItem)

public:
    TCaOverlapItem() = default;

    // The six texts.
    void Assign(TObject* Source) override;
    std::string GetElementName() override { return ElementNameOr("OLInfo"); }
    // <OLInfo PD AID BID CL BPN FN></OLInfo>
    int SaveToStream(kvld::TStream* Stream) override;
    // A missing attribute reads as empty.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

    std::string GetProbDesc() const { return FProbDesc.str(); }
    void SetProbDesc(std::string_view Value) { FProbDesc = Value; }
    std::string GetConvLocate() const { return FConvLocate.str(); }
    void SetConvLocate(std::string_view Value) { FConvLocate = Value; }
    std::string GetAIDPath() const { return FAIDPath.str(); }
    void SetAIDPath(std::string_view Value) { FAIDPath = Value; }
    std::string GetBIDPath() const { return FBIDPath.str(); }
    void SetBIDPath(std::string_view Value) { FBIDPath = Value; }
    std::string GetBluePrintName() const { return FBluePrintName.str(); }
    void SetBluePrintName(std::string_view Value) { FBluePrintName = Value; }
    std::string GetFloorName() const { return FFloorName.str(); }
    void SetFloorName(std::string_view Value) { FFloorName = Value; }

private:
    kvld::PageString FProbDesc;
    kvld::PageString FConvLocate;
    kvld::PageString FAIDPath;
    kvld::PageString FBIDPath;
    kvld::PageString FBluePrintName;
    kvld::PageString FFloorName;
};
