// A sheet lives outside the undo pages: what a transaction changes of its own
// fields, its work area and its own floor map (embedded objects, outside the
// pages too) is kept beside the transaction and given back by undo and redo.
#include "BusiModel/BluePrint/unCaBluePrint.h"

#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "Platform/Core/kvldPageMemory.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TCaBluePrint::TKeptFields final : public kvld::TUnpagedValue {
public:
    explicit TKeptFields(TCaBluePrint& Sheet) : FSheet(Sheet), FData(Take(Sheet)), FMap(TakeMap(Sheet)) {}

    void Swap() override
    {
        TData now = Take(FSheet);
        std::unique_ptr<TCaBluePrintMapToFloor> map = TakeMap(FSheet);
        Put(FData, FSheet);
        FSheet.FMapToFloor.Assign(FMap.get());
        FData = std::move(now);
        FMap = std::move(map);
    }
    bool Differs() const override
    {
        return !(Take(FSheet) == FData) || !FMap->Equals(&FSheet.FMapToFloor) ||
               FMap->GetFloorIDPaths().GetCommaText() != FSheet.FMapToFloor.GetFloorIDPaths().GetCommaText();
    }

private:
    struct TData {
        std::string FMapIDPath;
        std::string FFloorIDPath;
        std::string FImageFileName;
        std::string FFileIDPath;
        std::vector<std::string> FAssociatedNames;
        std::string FBluePrintType;
        std::string FBluePrintScale;
        std::string FLayerText;
        std::string FIfcFloorGlobalID;
        int FImageKind = 0;
        int FRotation = 0;
        double FHorzScale = 1.0;
        double FVertScale = 1.0;
        bool FHorzScaleSet = false;
        bool FVertScaleSet = false;
        double FBaseScale = 1.0;
        double FDefaultScale = 1.0;
        int FPrecision = 0;
        bool FHasWorkspace = false;
        std::array<double, 4> FWorkspaceCorners{};
        // What an earlier file form stored inline until the open adopts it.
        std::string FStoredFloorName{};
        bool FStoredMapInline = false;
        bool operator==(const TData&) const = default;
    };

    // A copy of the sheet's own map outside the pages; its ID comes along.
    static std::unique_ptr<TCaBluePrintMapToFloor> TakeMap(TCaBluePrint& Sheet)
    {
        auto map = kvld::MakeUnrecorded<TCaBluePrintMapToFloor>();
        map->Assign(&Sheet.FMapToFloor);
        return map;
    }

    static TData Take(const TCaBluePrint& Sheet)
    {
        TData data{Sheet.FMapIDPath.str(),     Sheet.FFloorIDPath.str(),  Sheet.FImageFileName.str(),
                   Sheet.FFileIDPath.str(),    {},                        Sheet.FBluePrintType.str(),
                   Sheet.FBluePrintScale.str(), Sheet.FLayerText.str(),   Sheet.FIfcFloorGlobalID.str(),
                   Sheet.FImageKind,           Sheet.FRotation,           Sheet.FHorzScale,
                   Sheet.FVertScale,           Sheet.FHorzScaleSet,       Sheet.FVertScaleSet,
                   Sheet.FBaseScale,           Sheet.FDefaultScale,       Sheet.FPrecision};
        for (const auto& name : Sheet.FAssociatedNames)
            data.FAssociatedNames.emplace_back(name.view());
        const TCaWorkspaceData& area = Sheet.FWorkspaceData;
        data.FHasWorkspace = area.HasWorkspace;
        data.FWorkspaceCorners = {area.BeginPoint().X, area.BeginPoint().Y, area.EndPoint().X, area.EndPoint().Y};
        data.FStoredFloorName = Sheet.FStoredFloorName.str();
        data.FStoredMapInline = Sheet.FStoredMapInline;
        return data;
    }

    static void Put(const TData& Data, TCaBluePrint& Sheet)
    {
        Sheet.FMapIDPath = Data.FMapIDPath;
        Sheet.FFloorIDPath = Data.FFloorIDPath;
        Sheet.FImageFileName = Data.FImageFileName;
        Sheet.FFileIDPath = Data.FFileIDPath;
        Sheet.FAssociatedNames.clear();
        for (const auto& name : Data.FAssociatedNames)
            Sheet.FAssociatedNames.emplace_back(name);
        Sheet.FBluePrintType = Data.FBluePrintType;
        Sheet.FBluePrintScale = Data.FBluePrintScale;
        Sheet.FLayerText = Data.FLayerText;
        Sheet.FIfcFloorGlobalID = Data.FIfcFloorGlobalID;
        Sheet.FImageKind = Data.FImageKind;
        Sheet.FRotation = Data.FRotation;
        Sheet.FHorzScale = Data.FHorzScale;
        Sheet.FVertScale = Data.FVertScale;
        Sheet.FHorzScaleSet = Data.FHorzScaleSet;
        Sheet.FVertScaleSet = Data.FVertScaleSet;
        Sheet.FBaseScale = Data.FBaseScale;
        Sheet.FDefaultScale = Data.FDefaultScale;
        Sheet.FPrecision = Data.FPrecision;
        TCaWorkspaceData& area = Sheet.FWorkspaceData;
        area.HasWorkspace = Data.FHasWorkspace;
        area.BeginPoint().X = Data.FWorkspaceCorners[0];
        area.BeginPoint().Y = Data.FWorkspaceCorners[1];
        area.EndPoint().X = Data.FWorkspaceCorners[2];
        area.EndPoint().Y = Data.FWorkspaceCorners[3];
        Sheet.FStoredFloorName = Data.FStoredFloorName;
        Sheet.FStoredMapInline = Data.FStoredMapInline;
    }

    TCaBluePrint& FSheet;
    TData FData;
    std::unique_ptr<TCaBluePrintMapToFloor> FMap;
};

void TCaBluePrint::KeepFieldsForUndo()
{
    // Kind 1 of what the store keeps of an item outside the pages (0 is its
    // name); the item's own destructor has the store forget both. A sheet not
    // yet in a list is being made: it has no fields to give back.
    if (InPages() || !GetOwner())
        return;
    auto& store = TCaUndoRedoManager::GetInstance();
    const void* key = static_cast<const TCaBaseItem*>(this);
    if (store.WantsUnpaged(key, 1))
        store.KeepUnpaged(key, 1, std::make_unique<TKeptFields>(*this));
}

void TCaBluePrint::AbandonPageParts() noexcept
{
    // Only the address is looked at: what lies there is no object any more.
    const auto abandon = [](auto& Part) {
        if (kvld::IsPageAddress(Part.get()))
            static_cast<void>(Part.release());
    };
    abandon(FShapeList);
    abandon(FSteelShapes);
    abandon(FAxisNetListLink);
}
