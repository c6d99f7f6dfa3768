#pragma once
// One drawing sheet of the project. So far it holds its work area, its floor
// name (the floor range it stands for), its floor mapping and the ID path of its
// floor, the state of its backdrop (turn, scales, load state, stored view, CAD
// layers), and lives in memory only.
#include "BusiModel/BluePrint/unCaBluePrintSameFloor.h"
#include "BusiModel/BluePrint/unCaLayersItem.h"
#include "BusiModel/Shapes/unCaNoteList.h"
#include "BusiModel/BluePrint/unCaWorkspaceData.h"
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"

#include <string>
#include <string_view>

class TCaBaseFloor;

class TCaBluePrint : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaBluePrint, TCaPersistentBaseItem)

public:
    TCaBluePrint();

    // Everything of another sheet: name, work area, floor and its mapping,
    // drawing file, image kind and associations.
    void Assign(TObject* Source) override;

    // Marks of the sheet dialogs: the sheet is to be deleted or added.
    bool NeedDelete = false;
    bool NeedAdd = false;

    // The kind of backdrop: 3 a CAD drawing, 1 a raster image, 0 none.
    int GetImageKind() const { return FImageKind; }
    void SetImageKind(int Value) { FImageKind = Value; }

    // The optional rectangle of the sheet: a has-work-area flag and two corners.
    TCaWorkspaceData& GetWorkspaceData() { return FWorkspaceData; }
    const TCaWorkspaceData& GetWorkspaceData() const { return FWorkspaceData; }

    // The floor range text of the floors the sheet stands for; empty for none.
    std::string GetFloorName() const { return FFloorName.str(); }
    void SetFloorName(std::string_view Value) { FFloorName = Value; }
    // The floors the sheet is mapped to.
    TCaBluePrintMapToFloor& GetMapToFloor() { return FMapToFloor; }
    // The ID path of the sheet's floor (BPFIP), and that floor as the project
    // resolves it now; nullptr when the project no longer holds it.
    std::string GetFloorIDPath() const { return FFloorIDPath.str(); }
    void SetFloorIDPath(std::string_view Path) { FFloorIDPath = Path; }
    TCaBaseFloor* GetFloor();

    // The stored name of the sheet's drawing file, and the ID path of its entry
    // in the project's drawing-file list.
    std::string GetImageFileName() const { return FImageFileName.str(); }
    void SetImageFileName(std::string_view Value) { FImageFileName = Value; }
    std::string GetFileIDPath() const { return FFileIDPath.str(); }
    void SetFileIDPath(std::string_view Path) { FFileIDPath = Path; }

    // The other sheets of the floor not shown on this one.
    TCaBluePrintSameFloorView& GetSameFloorView() { return FSameFloorView; }

    // The names of the sheets associated with this one, in the order given.
    void AddAssociatedName(std::string_view Name);
    void RemoveAssociatedName(std::string_view Name);
    void ClearAssociatedNames() { FAssociatedNames.clear(); }
    int GetAssociatedNameCount() const { return static_cast<int>(FAssociatedNames.size()); }
    std::string_view GetAssociatedName(int Index) const;

    // The quarter turns of the backdrop since it was added, in degrees.
    int GetRotation() const { return FRotation; }
    void SetRotation(int Degrees) { FRotation = Degrees; }
    // Drawing units per image pixel across and down; 0 while not set.
    double GetHorzScale() const { return FHorzScale; }
    void SetHorzScale(double Value) { FHorzScale = Value; }
    double GetVertScale() const { return FVertScale; }
    void SetVertScale(double Value) { FVertScale = Value; }
    bool IsHorzScaleSet() const { return FHorzScale != 0; }
    bool IsVertScaleSet() const { return FVertScale != 0; }
    bool IsScaleSet() const { return IsHorzScaleSet() || IsVertScaleSet(); }
    // The factor a CAD drawing's default scale is multiplied by, and that
    // default scale (DS) once a drawing gave it.
    double GetBaseScale() const { return FBaseScale; }
    void SetBaseScale(double Value) { FBaseScale = Value; }
    double GetDefaultScale() const { return FDefaultScale; }
    void SetDefaultScale(double Value) { FDefaultScale = Value; }

    // Whether the backdrop was shown, and whether the last try to show it failed.
    bool Loaded = false;
    bool LoadFailed = false;
    // The view the sheet was left at: zoom and offsets, when stored, and whether
    // the next view is the sheet's first.
    bool ViewStored = false;
    double StoredZoom = 1.0;
    double StoredOffsetX = 0;
    double StoredOffsetY = 0;
    bool FirstView = false;

    // The remembered states of the CAD drawing's layers.
    TCaLayersItemList& GetLayerList() { return FLayerList; }
    // The notes written on the sheet.
    TCaNoteList& GetNoteList() { return FNoteList; }

private:
    TCaWorkspaceData FWorkspaceData;
    TCaBluePrintMapToFloor FMapToFloor;
    TCaBluePrintSameFloorView FSameFloorView;
    kvld::PageString FFloorName;
    kvld::PageString FFloorIDPath;
    kvld::PageString FImageFileName;
    kvld::PageString FFileIDPath;
    kvld::PageVector<kvld::PageString> FAssociatedNames;
    int FImageKind = 0;
    int FRotation = 0;
    double FHorzScale = 0;
    double FVertScale = 0;
    double FBaseScale = 1.0;
    double FDefaultScale = 0;
    TCaLayersItemList FLayerList;
    TCaNoteList FNoteList;
};

namespace kvld {

// Whether the work area's two corners differ by more than 0.01 both in X and in
// Y; the has-work-area flag is not consulted.
bool IsSkewedWorkArea(const TCaWorkspaceData& WorkArea);

} // namespace kvld
