#pragma once
// One drawing sheet of the project: its work area, its floor name (the floor
// range it stands for), its floor mapping and the ID path of its floor, its
// placed component shapes, its notes, its link to the project's axis nets, the
// state of its backdrop (turn, scales, load state, stored view, CAD layers).
// Each sheet is kept in a file of its own ("BluePrint" element) named by its
// storage GUID, beside the sheet list.
#include "BusiModel/BluePrint/unCaBluePrintAxisLinkIntf.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentIntf.h"
#include "BusiModel/BluePrint/unCaBluePrintSameFloor.h"
#include "BusiModel/Foundation/kvldGuidFileStorage.h"
#include "BusiModel/Foundation/kvldViewMark.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Geometry/unCaSheetSnapNodesIntf.h"
#include "BusiModel/Shapes/unCaAssistantShape.h"
#include "BusiModel/Shapes/unCaRegionShape.h"
#include "BusiModel/BluePrint/unCaLayersItem.h"
#include "BusiModel/Shapes/unCaNoteList.h"
#include "BusiModel/Shapes/unCaShapeRecalcIntf.h"
#include "BusiModel/Rules/kvldElevationModelIntf.h"
#include "BusiModel/Rules/kvldDeductionModelIntf.h"
#include "BusiModel/Rules/kvldVerticalModelIntf.h"
#include "BusiModel/BluePrint/unCaWorkspaceData.h"
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class TCaBaseFloor;
class TCaBaseImage;
class TCaShapeList;
class TCaSnapPointList;

namespace kvld {
class TBitmap32;
struct TGPointF;
struct TViewTransform;
} // namespace kvld

class TCaBluePrint : public TCaPersistentBaseItem,
                     public ICaBluePrint,
                     public ICaRecalcSheet,
                     public ICaBluePrintCalc,
                     public ICaSheetSnapNodes,
                     public kvld::IVerticalDeductionSheet,
                     public kvld::IElevationSheet,
                     public kvld::IDeductionSheet,
                     public kvld::TGuidFileStorage {
    KVLD_CLASS(TCaBluePrint, TCaPersistentBaseItem)

public:
    TCaBluePrint();
    ~TCaBluePrint() override;

    // Another sheet's base fields, drawing file and its entry, placed, steel
    // and assistant shapes, scales with their set flags and precision, floor
    // map path, storage data (its GUID as this one's parent), work area,
    // drawing type, scale text, scale factors, scale-edited flag and image
    // kind. Not the ID, the notes, the region shapes, the associations, the
    // turn nor the view and load state.
    void Assign(TObject* Source) override;
    // What a sheet standing for another one takes: the base fields and the
    // ID, the drawing file and its entry, scales with their set flags and
    // precision, storage data, work area, drawing type, scale text and
    // factors, the floor map path and the floor name, the scale-edited flag.
    // No shapes.
    void AssignHeader(const TCaBluePrint& Source);
    // AssignHeader without the floor map path and the floor name; then the
    // other sheet's floor map onto this sheet's.
    void AssignWithFloorMap(const TCaBluePrint& Source);

    // Marks of the sheet dialogs: the sheet is to be deleted or added.
    bool NeedDelete = false;
    bool NeedAdd = false;

    // The kind of backdrop: 3 a CAD drawing, 1 a raster image, 0 none.
    int GetImageKind() const { return FImageKind; }
    void SetImageKind(int Value) { KeepFieldsForUndo(); FImageKind = Value; }
    // The GlobalID of the IFC storey the sheet was made for; not saved.
    std::string GetIfcFloorGlobalID() const { return FIfcFloorGlobalID.str(); }
    void SetIfcFloorGlobalID(std::string_view Value) { KeepFieldsForUndo(); FIfcFloorGlobalID = Value; }

    // The optional rectangle of the sheet: a has-work-area flag and two corners.
    // Asked for writing, the open transaction keeps it first, as the setters do.
    TCaWorkspaceData& GetWorkspaceData()
    {
        KeepFieldsForUndo();
        return FWorkspaceData;
    }
    const TCaWorkspaceData& GetWorkspaceData() const { return FWorkspaceData; }

    // The floor range text of the floors the sheet stands for
    // (BluePrintFloorName): its floor map's floor number, empty for none.
    // Setting it names the map and lets it count its storeys again.
    std::string GetFloorName() const;
    void SetFloorName(std::string_view Value);
    // The sheet's map among the project's floor maps, by the ID path BPFIP.
    // A sheet outside a project, or one whose path names no map, keeps a map
    // of its own meanwhile (read from files of the earlier form, given to the
    // project's map on insertion), so this is never nullptr.
    TCaBluePrintMapToFloor* GetMapToFloor() override;
    std::string GetMapToFloorIDPath() const { return FMapIDPath.str(); }
    void SetMapToFloorIDPath(std::string_view Path) { KeepFieldsForUndo(); FMapIDPath = Path; }
    // The floor chosen for the sheet among its mapped floors (never stored):
    // the chosen one while the map still lists it, else the map's first
    // floor; nullptr when the map lists none. GetFloorIDPath is the chosen
    // floor's path.
    TCaBaseFloor* GetCurrentFloor();
    TCaBaseFloor* GetFloor() override { return GetCurrentFloor(); }
    void SetCurrentFloor(TCaBaseFloor* Floor);
    std::string GetFloorIDPath() const { return FFloorIDPath.str(); }
    void SetFloorIDPath(std::string_view Path) { KeepFieldsForUndo(); FFloorIDPath = Path; }
    // With a floor, whether the map lists it; with nullptr, whether the map
    // lists no floor.
    bool MapsFloor(TCaBaseFloor* Floor);
    // The new sheet's floor map is made in the project's map list unless the
    // project is loading, saving or backing up (state other than 0 or 5).
    void AfterInsert(TObject* Sender, int Index) override;
    // The sheet's shapes and notes are cleared, the component sets bound to
    // its map removed and, while the project is idle, the map itself.
    void BeforeRemove(TObject* Sender) override;
    // CompSetList: the component sets of the project that belong to the
    // sheet's floor map; the sheet does not own them.
    std::vector<TObject*> GetCompSetList();
    // A sheet read in the earlier form kept its map inside its own file:
    // that map becomes one of the project's, and what was bound to it
    // follows. Nothing for a sheet of the present form.
    void AdoptStoredFloorMap();

    // The stored name of the sheet's drawing file, and the ID path of its entry
    // in the project's drawing-file list.
    std::string GetImageFileName() const { return FImageFileName.str(); }
    void SetImageFileName(std::string_view Value) { KeepFieldsForUndo(); FImageFileName = Value; }
    std::string GetFileIDPath() const { return FFileIDPath.str(); }
    // Whether the drawing file has the extension of a supported CAD format.
    bool IsCadFile() const;
    void SetFileIDPath(std::string_view Path) { KeepFieldsForUndo(); FFileIDPath = Path; }

    // The other sheets of the floor not shown on this one.
    TCaBluePrintSameFloorView& GetSameFloorView() { return FSameFloorView; }

    // The names of the sheets associated with this one, in the order given.
    void AddAssociatedName(std::string_view Name);
    void RemoveAssociatedName(std::string_view Name);
    void ClearAssociatedNames() { KeepFieldsForUndo(); FAssociatedNames.clear(); }
    // With a name, that name leaves the association list; with none, the list
    // is emptied and every other sheet of the owning list forgets this one.
    void RemoveAssociation(std::string_view Name);
    int GetAssociatedNameCount() const { return static_cast<int>(FAssociatedNames.size()); }
    std::string_view GetAssociatedName(int Index) const;

    // The quarter turns of the backdrop since it was added, in degrees.
    int GetRotation() const { return FRotation; }
    void SetRotation(int Degrees) { KeepFieldsForUndo(); FRotation = Degrees; }
    // Model units per image unit across and down (HS, VS, 1 by default). A
    // sheet with only one scale set uses it for both axes; setting a scale
    // records that it was set.
    double GetHorzScale() override { return FHorzScaleSet || !FVertScaleSet ? FHorzScale : FVertScale; }
    double GetVertScale() override { return FVertScaleSet || !FHorzScaleSet ? FVertScale : FHorzScale; }
    void SetHorzScale(double Value) override;
    void SetVertScale(double Value) override;
    bool GetHorzScaleSet() const { return FHorzScaleSet; }
    bool GetVertScaleSet() const { return FVertScaleSet; }
    bool IsScaleSet() const { return GetHorzScaleSet() || GetVertScaleSet(); }
    // The drawing type (BPT), the scale text (BPS, "1:1") and precision (PRE:
    // -5 for a new sheet).
    std::string GetBluePrintType() const { return FBluePrintType.str(); }
    void SetBluePrintType(std::string_view Value) { KeepFieldsForUndo(); FBluePrintType = Value; }
    std::string GetBluePrintScale() const { return FBluePrintScale.str(); }
    void SetBluePrintScale(std::string_view Value) { KeepFieldsForUndo(); FBluePrintScale = Value; }
    // The project's rounding rules stay reachable beside the sheet's own precision.
    using inherited::GetPrecision;
    int GetPrecision() const { return FPrecision; }
    void SetPrecision(int Value) { KeepFieldsForUndo(); FPrecision = Value; }
    // The factor a CAD drawing's default scale is multiplied by
    // (BluePrintScaleValue, BPSV), and that default scale (DS) once a drawing
    // gave it.
    double GetBaseScale() const { return FBaseScale; }
    void SetBaseScale(double Value) { KeepFieldsForUndo(); FBaseScale = Value; }
    double GetDefaultScale() const { return FDefaultScale; }
    void SetDefaultScale(double Value) { KeepFieldsForUndo(); FDefaultScale = Value; }
    // Set by the page dialogs when the user edits the scale text (never
    // stored).
    bool ScaleEdited = false;
    // For a CAD drawing whose scale text was edited, the horizontal scale
    // becomes DefaultScale x BluePrintScaleValue.
    void ApplyScaleValue();
    // The scale settings of another sheet: both scales with their set flags,
    // the scale text, the base and the default scale.
    void AssignScale(const TCaBluePrint& Source);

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
    // Whether the drawing board shows the hanging bars and additional hoops
    // drawn on the sheet (never stored).
    bool ShowHangSteel = true;

    // The remembered states of the CAD drawing's layers.
    TCaLayersItemList& GetLayerList() { return FLayerList; }
    // The notes written on the sheet.
    TCaNoteList& GetNoteList() { return FNoteList; }
    // The component shapes placed on the sheet (a TCaDigitizerShapeList, made
    // by that name once the plan-shape classes are registered); nullptr without.
    TCaShapeList* GetShapeList() const { return FShapeList.get(); }
    // The steel drawn on the sheet, the girders' hanging bars and additional
    // hoops (a TCaSteelDigitizerShapeList, made by that name once the steel
    // shape classes are registered); nullptr without.
    TCaBaseItemList* GetSteelShapeList() const { return FSteelShapes.get(); }
    // Lets go of its shape lists and axis-net link where they live in the
    // undo pages, without freeing or reading them: for a sheet made in a step
    // that was undone for good, whose pages no longer hold them.
    void AbandonPageParts() noexcept;
    // ICaBluePrint: frees Shape when its list of steel shapes holds it.
    bool RemoveSteelShape(TObject* Shape) override;
    // The steel shapes follow the sheet's shapes when these are moved by
    // (DX, DY) (unCaBluePrintShapes.cpp).
    void MoveSteelShapesBy(double DX, double DY);
    // With the project's axis-net list present, MoveShapesIfNoNet: a sheet
    // not linked to the axis nets moves its plan shapes and steel shapes by
    // (DX, DY) as its net is moved; a linked sheet's shapes keep their place.
    void MoveShapesWithNet(double DX, double DY);
    void MoveShapesIfNoNet(double DX, double DY);
    // What the list of steel shapes answers for Object: its position there,
    // -1 when the list does not hold it or the sheet has no list.
    int SteelShapeQuery(TObject* Object);
    // kvld::IVerticalDeductionSheet (unCaBluePrintVerticalDeduction.cpp): the
    // placed shapes in list order.
    int GetShapeCount() override;
    TObject* GetShape(int Index) override;
    // kvld::IElevationSheet: the floor numbers of its sheet-to-floor map.
    std::vector<std::string> GetMappedFloorNames() override;
    // The number of placed shapes, and the one whose label ID path is Path.
    int GetDigitizerShapeCount() override;
    // The sheet itself, or what its placed shapes, steel shapes or notes hold
    // at the rest of the path.
    TObject* FindByIDPath(std::string_view Path) override;
    TObject* FindShapeByLabelIDPath(std::string_view Path) override;
    // The sheet's link to the project's axis nets (a TCaAxisNetListLink, made
    // by that name once the axis-net classes are registered); nullptr without.
    TObject* GetAxisNetListLink() override { return FAxisNetListLink.get(); }
    // Whether the link is active and shows at least one axis net.
    bool HasAxisNet() override;
    // kvld::IDeductionSheet (with HasAxisNet): the project's second building
    // storey (unCaBluePrintVerticalDeduction.cpp); empty off a project.
    std::string GetSecondStoreyNo() override;
    // The axis crossing nearest to the model point (PX, PY), its net's class
    // text and angle; false without a link or a crossing.
    bool FindNearestAxisPoint(double& X, double& Y, std::string& NetClass, double& Angle, double PX, double PY);
    // The image position of the model origin: the link's reference point, (0, 0)
    // without a link.
    void GetRefPoint(double& X, double& Y);
    // The axis net the link finds for a line-area shape; nullptr for another
    // shape, without a link or a net.
    TObject* FindAxisNetForLine(TObject* Shape);
    GPointF GetOrigin();
    // Empties List and adds, in list order, every sheet of the owning list
    // (this one included) whose floor name is not empty and equals this
    // sheet's in any ASCII case or whose floor range overlaps it; nothing when
    // this sheet has no floor name or no owning list.
    void GetSameFloorBluePrints(std::vector<TCaBluePrint*>& List);
    // Emptied, then every sheet of the owning list (this one included) whose
    // floor name equals this sheet's in any ASCII case (empty ones too) or
    // whose floor range overlaps it; on the foundation sheet (floor name "0")
    // also every sheet that maps a floor numbered as the project's first
    // storey above the foundation.
    void GetSameFloorBluePrintsEx(std::vector<TCaBluePrint*>& List);
    // The floor number of the project's first storey above the foundation
    // (its second building storey); empty when it has none or off a project.
    std::string GetBuildingFloorNo() { return GetSecondStoreyNo(); }
    // Emptied, then every sheet of the owning list (this one included) whose
    // floor is this sheet's or one of the floors its map lists.
    void GetSameFloorBluePrintsByFloors(std::vector<TCaBluePrint*>& List);
    // ICaRecalcSheet: the sheets of the owning list whose floor-number text
    // equals this sheet's (any ASCII case) or whose floor range shares a floor
    // with this sheet's range widened by the storeys just below and above it,
    // ordered by the first building storey they hold (list order among equals).
    void CollectRelatedSheets(std::vector<TObject*>& Sheets) override;
    void CollectPlanShapes(std::vector<TCaDigitizerShape*>& Shapes) override;
    // ICaBluePrintCalc, the sheet's part of the project's calculation
    // (unCaBluePrintRecalc.cpp). Every plan shape puts its hung points in
    // place and rebuilds its floor polygons from its drawing, so that a
    // recalculation starts from what is drawn and not from an earlier cut.
    void UpdateShapeData() override;
    // Every two added shapes of the sheet and of its same-floor sheets that
    // share a floor and touch are linked (intersections), when they are not
    // yet, and the foundation links are rebuilt, so that the deductions find
    // their neighbours however the shapes were drawn or read
    // (unCaBluePrintIntersections.cpp). Links made already are kept.
    void Recalculate() override;
    // The placed instances of the related sheets' plan shapes, each once.
    void CollectRelatedComponents(std::vector<TCaBaseItem*>& Components) override;
    // RefreshIntersectionsOf.
    void RecalcShapeIntersections(TCaDigitizerShape* Shape) override { RefreshIntersectionsOf(Shape); }
    // The overlapping drawn components of a floor (unCaBluePrintOverlap.cpp).
    bool CollectOverlappingOnFloor(TObject* Component, std::string_view Category, std::string_view SubClass,
                                   std::vector<TObject*>& List, std::string_view FloorNo) override;
    // The placed shapes and the notes become unselected.
    void UnselectAllShapes();

    // ---- Selection and hit tests over all the sheet's lists (unCaBluePrintHitTests.cpp) ----
    // Shift is the click's modifier set: 12 a left click with Ctrl, 8 a plain
    // left click. Points and Scale as the shapes' own hit tests take them.
    // The selected placed shapes in list order, hosted and not yet added
    // shapes after all others.
    std::vector<TCaDigitizerShape*> GetSelectedShapes();
    // The selected placed shapes (the hosts in reverse list order, then the
    // hosted ones in order), region shapes, notes and assistant shapes.
    std::vector<TCaBaseShape*> GetAllSelected();
    std::vector<TCaRegionShape*> GetSelectedRegionShapes();
    // Only the visible ones.
    std::vector<TCaAssistantShape*> GetSelectedAssistant();
    // The selected placed shapes first (unless Shift is 12 their vertices are
    // unselected, with 8 also the shapes), then assistant shapes, placed
    // shapes, selected regions and regions; the hit becomes the current shape.
    TCaBaseShape* FindShapeAt(int Shift, double X, double Y, double Scale);
    // The selected notes (each missed one unselected unless Shift is 12), then
    // all notes; a note that is no label found there drops the current shape.
    TCaNote* FindNoteAt(int Shift, double X, double Y, double Scale);

    // ---- Regions, assistant shapes and queries over the placed shapes ----
    TCaRegionShapeList& GetRegionShapeList() { return FRegionShapes; }
    TCaAssistantShapeList& GetAssistantShapeList() { return FAssistantShapes; }
    // Every region shape shows (true) or hides itself.
    void SetRegionShapesFlag(bool Flag);
    // The text of the region at the point (tolerance in image units), shown or
    // hidden; empty outside every region.
    std::string GetRegionNameAt(double X, double Y, double Tolerance);
    std::string GetRegionPositionText(double X, double Y, double Tolerance) override
    {
        return GetRegionNameAt(X, Y, Tolerance);
    }
    // The last placed shape drawn as a point whose point lies within the
    // tolerance (model units) of (X, Y); nullptr when none.
    TCaDigitizerShape* FindPointShapeAt(double X, double Y, double Tolerance);
    // The point shape's name and position text at (X, Y), else the region's
    // text: "name(place)", "name(其它位置)", "place" or "其它位置".
    std::string GetPositionText(double X, double Y) override;
    // Takes the shape out of whichever of the sheet's lists holds it (and frees
    // it); false when none holds it.
    bool RemoveShape(TObject* Shape);
    // The shape the drawing board works on, of any of the sheet's shape lists
    // or its notes: a reference, never owned. Answered only while a list of
    // the sheet still holds it, nullptr otherwise.
    TCaBaseShape* GetCurrentShape();
    void SetCurrentShape(TCaBaseShape* Shape) { FCurrentShape = Shape; }
    // The note the drawing board works on: a reference, never owned, answered
    // only while the note list holds it (unCaBluePrintSelection.cpp).
    TCaNote* GetCurrentNote();
    void SetCurrentNote(TCaNote* Note) { FCurrentNote = Note; }
    // ---- Transforms of the selection (unCaBluePrintSelection.cpp) ----
    // The selected items of the placed, assistant and region shapes and the
    // notes; the parasitic placed shapes follow their hosts.
    // The centre of the union of the selected items' bounds; (0, 0) when
    // nothing is selected.
    GPointF GetSelectionCenter();
    void RotateSelectedAbout(const GPointF& Center, double Angle);
    // Nothing rotates while the centre is exactly (0, 0).
    void RotateSelectedAboutCenter(double Angle);
    // Mirrors about the horizontal, respectively vertical, line through the
    // selection's centre.
    void FlipSelectedTopBottom();
    void FlipSelectedLeftRight();
    // Whether there is a current shape that is not being drawn (its graphic's
    // drawing state is not 1).
    bool HasCurrentShapeOfOtherKind() override;
    // Every point of the floor polygons of every placed shape (as built, after
    // the deductions, and the parts cut away) moves by (DX, DY); the shapes'
    // own points stay.
    void OffsetShapePolygons(double DX, double DY);
    // Every placed shape refreshes its graphic.
    void RefreshShapeGraphics();

    // ---- The whole content (unCaBluePrintContents.cpp) ----
    // The picture mirrors (a raster picture reloads from the sheet's full
    // path; a CAD drawing ignores both), then every item of the placed,
    // assistant and region shapes and the notes mirrors about the picture's
    // middle line.
    void MirrorTopBottom(TCaBaseImage& Image);
    void MirrorLeftRight(TCaBaseImage& Image);
    // Every item of those four lists mirrors about the horizontal line at Y,
    // respectively the vertical line at X (parasitic shapes follow their
    // hosts).
    void MirrorAllTopBottom(double Y);
    void MirrorAllLeftRight(double X);
    // Every placed shape hears that its data changed (message 2026, code 18,
    // the shape as the source, direction 0).
    void NotifyShapesChanged();
    // NotifyShapesChanged, every placed shape builds its vertices anew from its
    // section, NotifyShapesChanged again.
    void RebuildShapePoints();
    // The placed list's current item, else the assistant list's, while still
    // hit; else the assistant shapes, then the placed shapes. A new hit
    // becomes the current shape.
    TCaBaseShape* FindShapeForEdit(double X, double Y, double Scale);
    // The placed shapes (their second hit test), the assistant shapes, the
    // region shapes; nothing changes.
    TCaBaseShape* FindAnyShapeAt(double X, double Y, double Scale);
    TCaRegionShape* FindRegionAt(double X, double Y, double Scale);
    // The items of GetAllSelected that IsMovable accepts, appended.
    void CollectMovableSelected(std::vector<TCaBaseShape*>& List);
    // Notes always; assistant shapes only as dimensions; other shapes when not
    // locked and already added.
    bool IsMovable(TCaBaseShape* Item);
    bool HasPlanShapes() const;
    bool HasVisiblePlanShapes();
    void SetPlanShapesVisible(bool Visible);
    bool HasVisibleNotes();
    void SetNotesVisible(bool Visible);
    // The first selected placed shape hit at the point; nullptr when none.
    TCaDigitizerShape* FindSelectedShapeAt(double X, double Y, double Scale);
    // Emptied, then every other placed line-area shape of a wall component
    // ("墙": "砼墙", "填充墙", "砖墙"), or every other shape of a beam
    // component ("梁", or sub-class "基础梁").
    void CollectWallShapes(TCaDigitizerShape* Shape, std::vector<TCaDigitizerShape*>& List);
    void CollectBeamShapes(TCaDigitizerShape* Shape, std::vector<TCaDigitizerShape*>& List);
    // Whether a line-area shape of a "梁" component of sub-class "框架梁",
    // "屋面框架梁" or "非框架梁" lies on the sheet.
    bool HoldsFrameBeam();
    // For a sheet component with an added plan shape: over the other sheets of
    // the owning list whose floor number equals FloorText in any ASCII case or
    // shares a floor with it, in list order, the first sheet component whose
    // plan shape overlaps that shape, trying on each sheet the category
    // KindText, then "墙" "端柱", "墙" "暗柱", "梁", "板" and, for a "砼柱"
    // shape, "墙" "砼墙". nullptr when none.
    TObject* FindComponentOnOtherSheets(TObject* Component, std::string_view FloorText, std::string_view KindText);
    // Over the same sheets and then this one: appends every other sheet
    // component of category KindText (of sub-class SubClassText instead when
    // that is given) whose plan shape overlaps the component's, each once;
    // true when List holds any.
    bool CollectComponentsOnSheets(TObject* Component, std::string_view FloorText, std::vector<TObject*>& List,
                                   std::string_view KindText, std::string_view SubClassText = {});
    // This sheet first, then every sheet reached by repeated same-floor steps.
    void CollectSameFloorGroup(std::vector<TCaBluePrint*>& Group);
    // The shapes of the sheets of that group renew their intersections among
    // one another (the added shapes that touch them).
    void RecalcSameFloorIntersections();

    // ---- Intersection links across sheets, foundations with the pillars they carry (unCaBluePrintIntersections.cpp) ----
    // The first building storey (the foundation floor) is F1, the second (the
    // first storey standing on it) F2; without both nothing links foundations.
    // Whether a floor the sheet is mapped to has that floor type (any ASCII
    // case); an empty type is mapped by none.
    bool MapsFloorType(std::string_view FloorType);
    // Appends this sheet's plan shapes whose component sub-class is one of
    // SubClasses and that Target does not hold yet.
    void CollectShapesOfSubClasses(std::span<const std::string_view> SubClasses,
                                   std::vector<TCaDigitizerShape*>& Target);
    // Whether the foundation's instance on F1 and the pillar's on F2 both have
    // an elevation range and the ranges meet (within 0.01 mm).
    bool ElevationsOverlap(TCaDigitizerShape* Foundation, TCaDigitizerShape* Pillar);
    // The added shapes of the sheets reached by repeated same-floor steps
    // (none for a sheet without a floor name) that take part in intersections
    // are linked anew with one another when their sheets share a floor and
    // they touch; the foundation links are rebuilt among them.
    void RebuildIntersections();
    // The foundation members ("基础梁", "桩承台", "独立基础") of the sheets mapping
    // F1's floor type are linked with the pillars ("砼柱", "构造柱") of the
    // sheets mapping F2's that they touch and meet in height; dead entries of
    // their intersection lists go first. Nothing unless this sheet maps
    // either type.
    void RebuildFoundationIntersections();
    // The links of one foundation member (on a sheet mapping F1's type) or
    // pillar (on one mapping F2's) with the added pillars, respectively
    // foundation members, are made or dropped as they now touch and meet.
    void RefreshFoundationIntersections(TCaDigitizerShape* Shape);
    // Only for a shape of this sheet: its intersections are cleared, its
    // foundation links refreshed and it is linked with every other added shape
    // of this sheet and of the same-floor sheets that touches it.
    void RefreshIntersectionsOf(TCaDigitizerShape* Shape);
    // A pillar of sub-class "砼柱", "砖柱", "石柱" or "构造柱", or a wall "砖墙"
    // (any ASCII case).
    static bool IsSupportedHostKind(std::string_view Category, std::string_view SubClass);
    // Host lookups among this sheet's plan shapes of sheet components (by
    // sub-class when one is given, else by category), answering components.
    // The kinds tried in order: Category, "端柱", "暗柱", "梁", "板" and, for a
    // "砼柱" shape, "砼墙". The host holds the shape's insert point; the
    // overlapping one overlaps the shape. The shape itself is never its own.
    TObject* FindHostComponent(TCaDigitizerShape* Shape, std::string_view Category);
    TObject* FindOverlappingComponent(TCaDigitizerShape* Shape, std::string_view Category);
    // Appends the component of every such shape overlapping Shape; whether
    // List is not empty.
    bool CollectOverlappingComponents(TCaDigitizerShape* Shape, std::string_view Category,
                                      std::vector<TObject*>& List, std::string_view SubClass = {});
    // The same for a sheet component's first added plan shape: its host, else
    // the first overlapping one; nullptr for anything else.
    TObject* FindHostOfComponent(TObject* Component, std::string_view Category);
    bool CollectOverlapsOfComponent(TObject* Component, std::string_view Category, std::vector<TObject*>& List,
                                    std::string_view SubClass = {});
    // Over the other sheets of the floor number (equal or sharing a floor),
    // in list order: the first host found; and the overlaps collected there
    // and then on this sheet.
    TObject* FindHostComponentOnFloor(TObject* Component, std::string_view Category, std::string_view FloorNo);
    bool CollectHostComponentsOnFloor(TObject* Component, std::string_view Category, std::vector<TObject*>& List,
                                      std::string_view FloorNo, std::string_view SubClass = {});

    // ---- Painting the sheet's contents on a view (unCaBluePrintDraw.cpp) ----
    // With recording suspended: region, assistant, placed and (while shown)
    // steel shapes, then the notes, each list in order and the selected items
    // kept back; the selected shapes and then the selected notes are drawn
    // last, on top. View maps image coordinates to the view's pixels; Clip is
    // the image's outline on the view (the shapes' draws clip to the bitmap).
    void Draw(kvld::TBitmap32& Bitmap, const std::vector<kvld::TGPointF>& Clip, bool Plain,
              const kvld::TViewTransform& View);
    // Only the assistant shapes, without their selected look.
    void DrawAssistantShapes(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View);
    // Whether this sheet's floor is among the floors the other sheet's map
    // lists; for a sheet without a floor, whether the other's map lists none.
    bool SharesFloorWith(TCaBluePrint& Other);
    // The placed shapes of every other sheet of the owning list that shares
    // this sheet's floor and is not hidden by its same-floor view, drawn as
    // shapes of another sheet; note graphics are left out. Draw does this for
    // a sheet with an axis net.
    void DrawUpperAndSharedShapes(kvld::TBitmap32& Bitmap, bool Plain, const kvld::TViewTransform& View);

    // ---- Snap nodes (ICaSheetSnapNodes), kept by the project's floors ----
    // The component-crossing and the component-to-axis lists of the project's
    // current floor; nullptr without a project.
    TCaSnapPointList* GetSnapPointList();
    TCaSnapPointList* GetSnapLinesList();
    TCaSnapPointList* GetInterAxisNodeList() override { return GetSnapLinesList(); }
    TCaSnapPointList* GetIntersectNodeList() override { return GetSnapPointList(); }
    // The component-crossing list of the sheet's floor (the floor list's own
    // without one) emptied, then, over the sheets mapped to that floor, the
    // crossings of each calculated shape's floor polygons with those of the
    // later calculated shapes of its intersection list
    // ("TCaSnapDrawingfork_Comp"); nothing without a project.
    void RebuildCompSnapPoints();
    // The component-to-axis list of the sheet's floor (the floor list's own
    // when the map lists no floor) emptied, then the crossings of every placed
    // shape's polygons (of the floor, or its own without mapped floors) with
    // the axes the link shows ("TCaSnapDrawingfork_CompNet"); nothing without
    // a link.
    void RebuildNetSnapPoints();
    // Graphics refreshed, then both node lists rebuilt.
    void RebuildSnapPoints();
    // The snap lines of the axis-net link and of the line-area graphics of the
    // placed shapes gathered again.
    void RebuildSnapLines();

    // ICaBluePrint: image = model / scale + origin and back; the origin moved
    // by a point; the precision as the rounding power of ten; the unit caption
    // of the project; the floor height of the map.
    double ImageToModelX(double X) override;
    double ImageToModelY(double Y) override;
    GPointF ModelToImage(const GPointF& P) override;
    double ModelToImageX(double X) override;
    double ModelToImageY(double Y) override;
    GPointF AddAxisNetOrigin(const GPointF& P) override;
    // The same conversions a coordinate pair at a time: image to model; model
    // to offsets from the axis nets' reference point (model - reference); and
    // such offsets back to the model (reference + offsets).
    void ImageToModel(double X, double Y, double& ModelX, double& ModelY);
    void ModelToAxis(double X, double Y, double& AxisX, double& AxisY) override;
    void AxisToModel(double X, double Y, double& ModelX, double& ModelY);
    std::int8_t GetRoundDigit() override { return static_cast<std::int8_t>(FPrecision); }
    std::string GetUnitCaption() override;
    // The length caption followed by "2".
    std::string GetAreaUnitCaption() { return GetUnitCaption() + "2"; }
    double GetFloorHeight();
    // ICaBluePrint: the sheet's name, its axis-net reference point through the
    // link (false and untouched without one) and the nearest axis crossing.
    std::string GetBluePrintName() override { return GetName(); }
    bool GetAxisNetRefPoint(double& X, double& Y) override;
    void SetAxisNetRefPoint(double X, double Y) override;
    bool FindNearestAxisCrossing(double& X, double& Y, double PX, double PY) override;
    // ICaBluePrint: GetSameFloorBluePrints above, as objects.
    void GetSameFloorBluePrints(std::vector<TObject*>& List) override;

    // ---- The sheet panel's row state, copies and quarter turns (unCaBluePrintSheetOps.cpp) ----
    // How the sheet panel shows the sheet (never stored): the definitions
    // drawn on it listed under it, its placed shapes and its labels shown.
    bool Expanded = false;
    bool ShowShape = true;
    bool ShowLabel = true;
    // Whether the sheet holds placed shapes, respectively notes.
    bool HasShape() const;
    bool HasNote() const;
    // 0 no scale set, 1 only the horizontal, 2 only the vertical, 3 both.
    int GetScaleMode() const;
    // What a copy of the sheet takes over: the base fields, the drawing file
    // and its entry, scales, image kind, work area, view and load state, turn,
    // layer text, drawing type and the floor name (also as its floor map's
    // number). Not the ID, the floor's ID path, the storage GUID nor shapes.
    void AssignFull(const TCaBluePrint& Source);
    // The other sheet's floor map, floors included.
    void AssignFloorMap(const TCaBluePrint& Source);
    // Every item of the placed, assistant and region shapes and the notes turns
    // by Angle about Center and then moves by (DX, DY); a turn by about a
    // quarter exchanges the scales when both are set.
    void RotateShapes(const GPointF& Center, double Angle, double DX, double DY);
    // Mode 0 turns the picture left, 1 right, 2 half round, with the shapes
    // following it; RA becomes the picture's rotation. Other modes do nothing.
    void Rotate(TCaBaseImage& Image, int Mode);

    // The sheet's own file: "BluePrint" under its storage GUID. The folder is
    // the one the sheet was last saved to or loaded from.
    std::string GetElementName() override { return ElementNameOr("BluePrint"); }
    int SaveToFolder(const std::filesystem::path& Folder) override;
    int LoadFromFile(const std::filesystem::path& File) override;
    // The folder of the sheet's own file; a sheet of the sheet-creation
    // process lives in the program's temporary folder.
    std::filesystem::path GetFolder() const;
    void SetFolder(const std::filesystem::path& Folder) { FFolder = Folder; }
    // The sheet belongs to the sheet-creation process (ISTMPBLUEPRINT).
    bool IsTempBluePrint = false;
    // The layer text (LY), kept as read.
    std::string GetLayerText() const { return FLayerText.str(); }
    void SetLayerText(std::string_view Value) { KeepFieldsForUndo(); FLayerText = Value; }
    int SaveToStream(kvld::TStream* Stream) override;
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;

    // ---- Copy and paste of shapes into a sheet of another project (unCaBluePrintCopyPaste.cpp) ----
    // The target sheet is Context when it is a sheet, else the copy of this
    // sheet in TargetProject, made (header and floor map) when there is none;
    // a placed, region or assistant shape or a note Item goes into its list
    // there. Answers the target sheet; nullptr when the sheet list refuses a
    // new copy.
    TObject* CreateCopyFor(TObject* TargetProject, TObject* Context, TObject* Item) override;

protected:
    // Both scales and their set flags at once, as a copied scale has them.
    void SetScales(double Horz, double Vert, bool HorzSet, bool VertSet)
    {
        KeepFieldsForUndo();
        FHorzScale = Horz;
        FVertScale = Vert;
        FHorzScaleSet = HorzSet;
        FVertScaleSet = VertSet;
    }

private:
    // Before a change of the sheet's own fields (the sheet lives outside the
    // undo pages): the open transaction keeps them, so that undo gives them
    // back.
    void KeepFieldsForUndo();
    class TKeptFields;

    ICaBluePrintAxisLink* AxisLink() const;
    // The one of the sheet's shape lists (placed, region, assistant shapes,
    // notes) that holds Shape; nullptr when none does.
    TCaShapeList* ListHolding(TObject* Shape);
    void CollectSheetsOfFloor(std::string_view FloorText, std::vector<TCaBluePrint*>& Sheets);

    TCaWorkspaceData FWorkspaceData;
    TCaBluePrintMapToFloor FMapToFloor;
    TCaBluePrintSameFloorView FSameFloorView;
    kvld::PageString FMapIDPath;
    kvld::PageString FFloorIDPath;
    kvld::PageString FImageFileName;
    kvld::PageString FFileIDPath;
    kvld::PageVector<kvld::PageString> FAssociatedNames;
    int FImageKind = 0;
    int FRotation = 0;
    double FHorzScale = 1.0;
    double FVertScale = 1.0;
    bool FHorzScaleSet = false;
    bool FVertScaleSet = false;
    double FBaseScale = 1.0;
    double FDefaultScale = 1.0;
    int FPrecision = -5;
    kvld::PageString FBluePrintType;
    kvld::PageString FBluePrintScale{"1:1"};
    kvld::PageString FLayerText;
    kvld::PageString FIfcFloorGlobalID;
    std::filesystem::path FFolder;
    TCaLayersItemList FLayerList;
    TCaNoteList FNoteList;
    std::unique_ptr<TObject> FAxisNetListLink;
    std::unique_ptr<TCaShapeList> FShapeList;
    std::unique_ptr<TCaBaseItemList> FSteelShapes;
    TCaRegionShapeList FRegionShapes;
    TCaAssistantShapeList FAssistantShapes;
    // Compared with the lists' items only, never followed unchecked: the
    // shape may have been freed since it was made current. View state, set
    // between transactions, outside the pages.
    kvld::TViewPointer<TCaBaseShape> FCurrentShape;
    kvld::TViewPointer<TCaNote> FCurrentNote;
    // Read from a file of the earlier form: the own map holds the floors and
    // BPFIP named the chosen floor; the floor name came as BPFN.
    bool FStoredMapInline = false;
    kvld::PageString FStoredFloorName;
};

namespace kvld {

// Whether the floor ranges share a floor; false when either cannot be read.
bool FloorTextsOverlap(std::string_view A, std::string_view B);

// Whether the work area's two corners differ by more than 0.01 both in X and in
// Y; the has-work-area flag is not consulted.
bool IsSkewedWorkArea(const TCaWorkspaceData& WorkArea);

} // namespace kvld
