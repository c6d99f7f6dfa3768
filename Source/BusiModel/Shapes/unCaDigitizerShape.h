#pragma once
// One component instance placed on a drawing sheet of a floor. It never holds its
// component: it names a section shape by ID path, and the section shape belongs to
// the section shape list of a project component, so the component and its
// definition are reached through the section shape. Besides its vertices and
// graphic it keeps its insertion and base points, the paths of the points it
// hosts and its slope data. Stored as the "Shape" element (also read as
// "CombinDig").
#include "BusiModel/Foundation/kvldIDPathRefs.h"
#include "BusiModel/Foundation/kvldReadCache.h"
#include "BusiModel/Geometry/kvldDeductionShapeIntf.h"
#include "BusiModel/Geometry/kvldElevationShapeIntf.h"
#include "BusiModel/Geometry/unCaBaseShapeIntf.h"
#include "BusiModel/Geometry/unCaTransforms.h"
#include "BusiModel/Shapes/kvldBreakShapeIntf.h"
#include "BusiModel/Shapes/kvldFillUpShapeIntf.h"
#include "BusiModel/Shapes/kvldGirderShapeIntf.h"
#include "BusiModel/Shapes/kvldHeightShapeIntf.h"
#include "BusiModel/Shapes/kvldMediatorShapeIntf.h"
#include "BusiModel/Shapes/unCaDrawingShape.h"
#include "BusiModel/Shapes/unCaShapeComponentIntf.h"
#include "Platform/Core/kvldPageMemory.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaBaseParasiticPoint;
class TCaIntersectPointInfoList;
class TCaIntersectShapeList;
class TCaParasiticPointList;
class ICaFloorMultiPolygonList;
class TCaMultiPolygonLine;
class TCaMultiPolygonList;
class TCaPrjCompSpanList;
class TStrings;
class TCaSlopeBoardData;
class TCaDigitizerShapeData;

class TCaDigitizerShape : public TCaDrawingShape,
                          public ICaDigitizerShape,
                          public kvld::IBreakShape,
                          public kvld::IMediatorShape,
                          public ICaCompSortOrder,
                          public kvld::IGirderShape,
                          public kvld::IDeductionShape,
                          public kvld::IHeightShape,
                          public kvld::IElevationShape,
                          public kvld::IFillUpShape {
    KVLD_CLASS(TCaDigitizerShape, TCaDrawingShape)
    KVLD_NEED_UNDO_REDO(true)

public:
    // The most characters of an ID path the shape keeps.
    static constexpr std::size_t kMaxIdPathBytes = 255;

    TCaDigitizerShape();
    ~TCaDigitizerShape() override;

    // The stored paths, cut at 255 bytes of the system code page.
    std::string GetSectionShapeIdPath() const { return FSectionShapeIdPath.str(); }
    // A different path drops the section shape found for the old one.
    virtual void SetSectionShapeIdPath(std::string_view Value);
    std::string GetLabelIdPath() const { return FLabelIdPath.str(); }
    // Keeps the label found for the old path.
    virtual void SetLabelIdPath(std::string_view Value);
    // Both paths as a memento restores them: the label and the section shape
    // found for the old ones are dropped.
    void RestoreIdPaths(std::string_view LabelIdPath, std::string_view SectionShapeIdPath);
    // The section shape path cut twice at its last "\": the component that owns
    // the section shape list that owns the section shape; empty when either cut
    // finds no "\".
    virtual std::string GetComponentIdPath() const;

    // The section shape the path names; nullptr when it names nothing or an object
    // that is no section shape.
    ICaPlanSectionShape* GetSectionShape();
    TObject* GetSectionShapeObject();
    // The sheet component list above the shape's component; nullptr when none.
    TObject* GetOwnerComponentList();
    // The project component owning the section shape; found once and kept until
    // DropComponentCaches.
    TObject* GetPrjComponent() override;
    ICaComponentDrawing* GetComponentDrawing();
    // The definition of the shape's component; nullptr without either.
    TObject* GetComponentSetObj();
    // The definition the project at the root holds as current; nullptr
    // without a project or a current definition.
    TObject* GetProjectCurrentComponentSet();
    void DropComponentCaches();
    // The label the label path names; nullptr when none.
    TObject* GetLabel();
    std::string GetCompCategory();
    std::string GetCompSubClass();
    // The component's line width; 0 without a component.
    double GetLineWidth();

    // The section shape's flag; true without a section shape.
    bool GetIsAdded() const override;
    bool IsDeducted() const { return !GetIsAdded(); }
    bool GetIsNeedScale() const override { return true; }

    double GetBPX() const { return FBPX; }
    double GetBPY() const { return FBPY; }
    double GetBasePX() const { return FBasePX; }
    double GetBasePY() const { return FBasePY; }
    void SetInsertPoint(double X, double Y);
    void SetBasePoint(double X, double Y);
    void OffsetInsertPoint(double DX, double DY);
    void OffsetBasePoint(double DX, double DY);
    // About (CX, CY) by Angle, then moved by (DX, DY); the insertion point takes
    // sine and cosine snapped near 0 and 1, the base point the plain ones.
    void RotateInsertPoint(double CX, double CY, double Angle, double DX, double DY);
    void RotateBasePoint(double CX, double CY, double Angle, double DX, double DY);
    // X := 2V - X, or Y := 2V - Y.
    void MirrorInsertPointX(double V);
    void MirrorBasePointX(double V);
    void MirrorInsertPointY(double V);
    void MirrorBasePointY(double V);
    void MovePegPoints(double DX, double DY);
    void RotatePegPoints(double CX, double CY, double Angle);
    // The graphic's mid points rebuilt.
    void RefreshGraphic();

    // The component's parameterized section; nullptr without.
    ICaShapeParamSection* GetParamSection();
    // Placing a vertex while drawing: rounded to whole numbers; the first vertex
    // of a parameterized area on a sheet rebuilds the whole outline from the
    // section (answer 0). Refreshes the graphic and announces the change.
    int AddPoint(const kvld::TClassInfo* PointClass, double X, double Y) override;
    // The outline from the section at the insertion point: a round section gives
    // 144 vertices every 2.5 degrees about the base point; another gives its
    // evaluable points with their arc flags, turned by the section's Ang and by
    // the shape's rotation angle. False on no sheet (nothing happens then) and
    // when nothing was rebuilt; Notify announces the parameter change anyway.
    bool RebuildPointsFromSection(const kvld::TClassInfo* PointClass, bool Notify);
    // The peg points from the section, turned as the outline; the rotation angle
    // is kept. False without peg points.
    bool RebuildPegPoints();
    // While a section-based area is placed: as AddPoint without rounding; the
    // first vertex rebuilds the outline through RebuildAreaFromSectionPoints,
    // and only the graphic is refreshed (no message).
    int AddPointFromSection(const kvld::TClassInfo* PointClass, double X, double Y);
    // As AddPoint without rounding, vertices added as any drawing shape adds
    // them; the first vertex of a parameterized area on a sheet puts the
    // insertion point at (X, Y) shifted by the section's offset in sheet units
    // before the rebuild. Announced downwards.
    int AddPointWithSectionOffset(const kvld::TClassInfo* PointClass, double X, double Y);
    // Appends to the extended point list (the own points of a steel line), then
    // rebuilds the polygons; -1 without that list.
    int AddExtendPoint(const kvld::TClassInfo* PointClass, double X, double Y);
    // The section's points at the insertion point, one per point in order
    // ((0, 0) for one that cannot be evaluated); empty unless a parameterized
    // area lies on a sheet.
    TArrayGPointF GetSectionPoints();
    // A parameterized area on a sheet keeps the outline of its section: its
    // outline cannot be edited; locked vertices cannot be moved either.
    bool CanEditOutline();
    bool CanMoveVertices() { return !GetLockedPoint() && CanEditOutline(); }
    // The outline from the section's points as RebuildPointsFromSection does
    // for a section that is not round, without the peg points; the polygons are
    // rebuilt instead of announcing. False off a sheet, without a section or
    // for another graphic.
    bool RebuildAreaFromSectionPoints(const kvld::TClassInfo* PointClass);
    // The scaled vertices, then the insertion point scaled with them; the base
    // point and the other point lists only follow the final move.
    void ScaleToSheet(double NewHorizontal, double NewVertical, double CenterX, double CenterY) override;
    // Every move, turn and mirror since the shape was made (the offset of
    // RotateAndOffset and reflections in a sloped line are not recorded): it
    // takes the current vertices back to where they were first placed.
    const TCaTransforms& GetTransforms() const { return FTransforms; }
    // The axis crossing of the sheet nearest to the base point; false off a
    // sheet or without a crossing.
    bool GetNearestAxisPoint(GPointF& Point);
    // The centre of the graphic's image bounds, taken as singles; no graphic
    // here keeps other bounds for its unscaled polygons, so both agree.
    GPointF GetBoundsCentre();
    GPointF GetUnscaledBoundsCentre() { return GetBoundsCentre(); }

    // A note never snaps. A parameterized area snaps to its insertion point
    // ("TCaSnapDrawingRectfork_Insert") and its base point
    // ("TCaSnapDrawingRectfork") within the tolerance times the sheet's scale,
    // then as any drawing shape.
    bool SnapPoint(double& Tolerance, double& X, double& Y, std::string& SnapName, double CursorX, double CursorY,
                   const kvld::TShapeSnapSettings& Settings) override;

    // The whole shape moved, turned or mirrored: the vertices, then the peg,
    // fill-up and extended point lists, the rotation angle and the insertion
    // and base points follow, and the change is announced.
    bool MoveBy(double DX, double DY) override;
    void RotateAndOffset(double CX, double CY, double Angle, double DX, double DY) override;
    // As RotateAndOffset, for the vertices, the fill-up points and the two
    // points only: the angle and the peg points stay.
    void RotateVerticesOnly(double CX, double CY, double Angle, double DX, double DY);
    bool RotateAroundCenter(double Angle) override;
    bool FlipVertical() override;
    bool FlipHorizontal() override;
    bool MirrorAboutY(double V) override;
    bool MirrorAboutX(double V) override;
    // Across Y = K X + B.
    bool MirrorByLine(double K, double B) override;

    // 0 when calculated already or calculating; else the slope is re-applied, the
    // intersecting shapes sorted and the component's deduction calculation run:
    // its error code leaves the shape uncalculated, so that the next call runs
    // it again.
    int Calculate();
    bool GetIsCalculating() const { return FIsCalculating; }
    // Z of every vertex from the slope plane.
    void ApplySlopeHeights();
    bool GetNeedCalc() const { return FNeedCalc; }
    void SetNeedCalc(bool Value) { FNeedCalc = Value; }
    bool GetIsCalculated() const { return FIsCalculated; }
    void SetIsCalculated(bool Value) { FIsCalculated = Value; }
    // The paths of the points of other shapes that this shape hosts, as read.
    TCaParasiticPointList* GetParasiticPointList() const { return FParasiticPoints; }
    void AddParasiticPointPath(std::string_view Path);
    // The point kept in the shape data for hosting this shape on another one;
    // nullptr for data of another kind.
    TCaBaseParasiticPoint* GetParasiticPoint() const;
    // This shape hosts Point: the sheet component records change kind 16 as
    // pending, the point joins the hosted points and its shape the
    // intersecting shapes; then the change is announced up (kind 6).
    void AddParasiticPoint(TCaBaseParasiticPoint* Point);
    // As AddParasiticPoint, without announcing.
    void AttachParasiticPoint(TCaBaseParasiticPoint* Point);
    // The construct pillars ("构造柱") hosted on this wall are placed again at
    // their points and turned with the wall; a hosted construct pillar then
    // rebuilds itself.
    void ReplaceConstructPillars();

    // Single vertices edited; each refusal is an answer and changes nothing.
    // Refused where the vertex may not go; the hosted points on it follow, the
    // sub-shapes are clipped, the construct pillars replaced.
    bool MovePointBy(int Index, double DX, double DY) override;
    // -1 for a point a sub-shape may not take; the hosted points re-link.
    int InsertPoint(int Index, const kvld::TClassInfo* PointClass, double X, double Y) override;
    // The hosted points on the vertex go (at an end of the outline) or move to
    // the neighbouring edge; a hosted shape's vertex leaves its host first.
    void DeletePoint(int Index) override;
    void RemovePoint(TCaPoint* Point) override;

    // The shapes that intersect or host this one; kept symmetric by the three
    // operations below.
    TCaIntersectShapeList* GetIntersectShapes() const { return FIntersectShapes; }
    void AddIntersectShape(TCaDigitizerShape* Other);
    void RemoveIntersectShape(TCaDigitizerShape* Other);
    // From the last entry to the first: a dead entry, or one whose shape has no
    // component path, is dropped; any other pair is removed both ways.
    void ClearIntersectShapes();
    // The floor ranges of the two shapes' sheets share a floor number; false
    // when either lies on no sheet or its sheet maps no floors.
    bool SharesFloorWith(TCaDigitizerShape* Other);
    // The shape's index in its owning list; -1 without.
    int GetIndexInList();
    void SortIntersectShapes();
    // Whether a rebuild of the intersections takes the shape in (never
    // stored); the girder break clears it while it works on the shape.
    bool GetTakesPartInIntersections() const { return FTakesPartInIntersections; }
    void SetTakesPartInIntersections(bool Value) { FTakesPartInIntersections = Value; }
    // The shape itself when its label path is LabelIdPath.
    TCaDigitizerShape* SelfIfLabel(std::string_view LabelIdPath);
    // Of the line from the first to the last vertex: 0 horizontal, 1.7e308
    // vertical; 1.7e308 without vertices.
    double GetSlope();
    // The base point with a parameterized section, else the centre of the vertices.
    void GetBasePoint(double& X, double& Y);
    // Where the first-to-last segments of the two shapes cross (tolerance 1e-6);
    // false when they do not.
    bool GetCrossPointWith(TCaDigitizerShape* Other, GPointF& Point);
    // Neighbour collections over the intersecting shapes, walked from the last
    // entry to the first; a dead entry is dropped on the way. Each shape once.
    // Those that share a floor with this shape.
    void CollectSameFloorIntersecting(std::vector<TCaDigitizerShape*>& List);
    // Wall lines among them, and the wall lines of the pillars among them that
    // share a floor with this shape.
    void CollectConnectedWalls(std::vector<TCaDigitizerShape*>& List);
    // The "非框架梁" beams among those on a shared floor; of two that meet and
    // run parallel only the wider is kept (the first on a tie).
    void CollectSecondaryBeams(std::vector<TCaDigitizerShape*>& List);
    // Those of sub-class "现浇板" (letter case ignored).
    void CollectIntersectingSlabs(std::vector<TCaDigitizerShape*>& List);
    // The project components of all of them.
    void CollectIntersectingComponents(std::vector<TObject*>& List);
    // A "砼墙" with an intersecting "端柱".
    bool HasEndPillar();
    // The project components of the shapes whose parasitic points sit on this one.
    void CollectHostComponents(std::vector<TObject*>& List);
    // An intersecting "柱" (letter case ignored) is hit at the point.
    bool HasPillarAtPoint(double X, double Y, double Scale);
    // The intersecting shapes with a line-area or area graphic whose outline
    // holds the point; true when any.
    bool CollectShapesContainingPoint(double X, double Y, double Scale, std::vector<TCaDigitizerShape*>& List);
    // Of the ends of every polygon line of that floor's polygons, sorted by X
    // ascending and Y descending, the first and the last; false with fewer
    // than two (lines never built have no ends).
    bool GetPolygonLineEnds(std::string_view Floor, GPointF& First, GPointF& Last);
    // A support on that floor carried by Shape (added, or the matching one
    // updated); -1 when the shape has no entry for the floor.
    int AddSupport(std::string_view Floor, bool IsArc, std::int32_t PointIndex, double X, double Y, TObject* Shape,
                   double LeftArea, double RightArea, std::uint8_t EndType);
    // ---- Floor polygons (unCaDigitizerShapeFloors.cpp) ----
    // The own floor polygon from the vertices (one polygon, the expanded
    // vertices as its outer loop; none without vertices), then the floor list
    // keeps its items and rebuilds them from the sheet's floor map.
    void RebuildPolygons();
    // The polygons of the floor's item (floor text without case), else the
    // default ones; nullptr without floor list.
    TCaMultiPolygonList* GetFloorMultiPolygons(std::string_view Floor) override;
    // The outer-loop points of the polygon of that index among those (or among
    // the floor's inner polygons); false when no polygon has it.
    bool GetFloorPolygonPoints(std::string_view Floor, std::int32_t Index, TArrayGPointF& Points);
    bool GetFloorInPolygonPoints(std::string_view Floor, std::int32_t Index, TArrayGPointF& Points);
    bool IsFloorSpanStartAtGirderEnd(std::string_view Floor, int Index);
    // Marks the current floor's polygons the segment reaches; false without
    // the current floor's item.
    bool FlagPolygonsCrossedBySegment(const GPointF& P1, const GPointF& P2);
    TCaPrjCompSpanList* GetCurrentFloorSpanList();
    TCaPrjCompSpanList* GetLargestSpanList();
    // The name (component ID) of the first marked polygon of the current
    // floor, or of the polygon of that index; empty when none.
    std::string GetCurrentPolygonName();
    std::string GetPolygonName(std::int32_t Index);
    // The index of the first marked polygon of the current floor; -1.
    std::int32_t GetCurrentPolygonIndex();
    // The first span of the current floor holding that polygon's index;
    // nullptr when none.
    TObject* GetCurrentSpan();
    bool HasOffsetSpans();
    bool SpanListsAgreeOnAllFloors();
    // A shape that is not hosted, or an added one, moves; on a sheet its floor
    // items move back by the same amount.
    void MoveWithFloorPolygons(double DX, double DY);
    // The intersecting "梁" shapes, when both components name the floor of
    // their lowest bottom elevation; each once.
    void CollectIntersectingBeams(std::vector<TCaDigitizerShape*>& List);
    // For a linear shape with an item for the floor: its line width and the
    // first of its lines that Line crosses (within 0.01): the offset span
    // lines of a beam of several spans, else each polygon's first-to-last
    // outer vertex; false when none.
    bool FindSegmentAtPoint(const GLineSeg& Line, std::string_view Floor, double& Width, GLineSeg& Segment);
    // Whether Other cuts this shape, by the calculator registered for its kind.
    bool CalcDeductionWith(TCaDigitizerShape* Other);
    // A copy of the centre-line stretch of the current floor's marked polygon,
    // owned by this shape, for the caller; nullptr when that polygon has none.
    std::unique_ptr<TCaMultiPolygonLine> GetCurrentPolygonLine();
    // The line a break is measured on: that copy with the stretch's adjusted
    // start and end and this shape's own vertices between them; nullptr when
    // the marked polygon has no line.
    std::unique_ptr<TCaMultiPolygonLine> GetCalculationLine();
    // ---- Polygon lines (unCaDigitizerShapePolygonLines.cpp) ----
    // The polygon lines the line-area graphic finds for the polygons (the
    // stretch of the centre line each covers) go to the polygons of their IDs
    // and are recomputed along the band; nothing without a list or a band.
    void RefreshPolygonLinesIn(TCaMultiPolygonList* Polygons);
    // The same for every floor item in order, up to the first without polygons.
    void RefreshPolygonLines();
    // The first default polygon's loops from the graphic; the ends of its mid
    // loop are no longer taken as filled up.
    void ClearDefaultPolygonFlags();
    // Joined: the mid loops of the first default polygons of the two shapes
    // share an edge or a point of one lies on an edge of the other (within
    // Tolerance); left as it was when either shape has no default polygon.
    void DefaultPolygonsJoin(TCaDigitizerShape* Other, double Tolerance, bool& Joined);
    // An "端柱" drawn as an area from its parameterized section: the section
    // is placed at the insertion point again, the base point follows and the
    // section's extend areas of three points or more become the shape's.
    void RebuildEndPillarAreas();

    // ---- kvld::IBreakShape, kvld::IMediatorShape (unCaDigitizerShapeBreak.cpp) ----
    // GetHostShape, IsParasitic, GetGeometryKind, GetArea, GetPrjComponent and
    // IsLineAreaWall answer them as elsewhere here.
    bool GetFirstLastPoints(GPointF& First, GPointF& Last) override;
    // The length its graphic reports: the centre line of a line-area.
    double GetCentreLineLength() override;
    // Of the sheet component's parameterized shape.
    bool HasParameterizeShape() override;
    double GetSectionParamValue(std::string_view Name) override;
    std::string GetDigShapeParamText(std::string_view Name) override;
    std::string GetGraphicClassName() override;
    bool IsWallLineArea() override { return IsLineAreaWall(); }
    int GetVertexCount() override;
    void GetVertex(int Index, double& X, double& Y) override;
    // Its own sheet; the other sheets of that floor are the sheet's to tell.
    std::vector<TObject*> GetSameFloorBluePrints() override;
    TCaMultiPolygonList* GetDefaultMPList() override { return GetMultiPolygonList(); }

    // ---- kvld::IFillUpShape (unCaDigitizerShapeFillUp.cpp) ----
    // IsWallLineArea answers it as above. The path of a line-area shape is
    // its centre line; its outline at a point is that of its whole band, or
    // of the span there when its spans have outlines of their own.
    TCaFillUpPointList* GetFillUpPoints() override;
    double GetHalfWidth() override { return GetLineWidth() / 2; }
    std::vector<TObject*> CollectMeetingWalls() override;
    std::vector<TObject*> CollectMeetingBeams() override;
    bool FindSharedPillarReach(TObject* Other, double& Reach) override;
    bool IsOnIntersectingPillar(double X, double Y) override;
    std::string GetSheetFloorNo() override;
    bool GetPathEnds(GPointF& First, GPointF& Last) override;
    std::vector<GPointF> GetOutlineAt(const GPointF& Point, double& Width) override;

    // ---- Spans and supports of a beam (unCaDigitizerShapeSupports.cpp) ----
    // Of the floor entry of that number: the span's end support exists and at
    // most one span uses it; the components of its start and end supports;
    // its net length; 0 both ends supported, 1 start unsupported, 2 end
    // unsupported, 3 neither. Neutral answers without the entry.
    bool GetSpanEndSupportFlag(std::string_view Floor, int Index);
    TObject* GetSpanStartComponent(std::string_view Floor, int Index);
    TObject* GetSpanEndComponent(std::string_view Floor, int Index);
    double GetSpanNetLength(std::string_view Floor, int Index);
    int GetSpanSupportKind(std::string_view Floor, int Index);
    // Of the current floor's entry: its spans, and its supports that are real
    // supports (kind other than 3).
    int GetSpanCount();
    int CountActiveSupports();
    // CompSpec "梁", sub-class "基础梁" or category "梁", compared exactly.
    bool IsBeam();
    // For a beam: the first support of the current floor's entry within
    // Tolerance (margin 0.01) of the point, selected when Select.
    bool HitSupport(bool Select, double Tolerance, double X, double Y);
    // On a sheet, every support of every floor entry takes the selection;
    // answers false.
    bool SelectAllSupports(bool Value);
    // For a beam on a sheet, every floor entry frees its redundant supports
    // (true); false otherwise.
    bool RefreshSupports();
    // kvld::IGirderShape: RefreshSupports.
    void PurgeSupports() override { RefreshSupports(); }
    // ---- The rest of kvld::IGirderShape (unCaDigitizerShapeGirder.cpp) ----
    // FindJoinPoint with a plan shape.
    bool GetSupportPoint(TObject* Neighbour, std::string_view Floor, GPointF& P, int& ArcIndex, bool& OnArc) override;
    // HitSupport without selecting.
    bool HasSupportAt(const GPointF& P, double Tolerance) override;
    GLineSeg GetPerpendicularAt(const GPointF& P) override;
    TCaMultiPolygonList* GetDrawnPolygons() override { return GetMultiPolygonList(); }
    bool GetFillUpEnds(GPointF& First, GPointF& Last) override;
    bool GetFirstTwoPoints(GPointF& First, GPointF& Second) override;
    void RecordSupport(TObject* Neighbour, std::string_view Floor, const GPointF& P, int ArcIndex, bool OnArc,
                       double Left, double Right) override;
    // The floor polygon list as its shapes see it; nullptr without one.
    ICaFloorMultiPolygonList* GetFloorPolygons() const;
    // The default polygons of the floor polygon list; nullptr without one.
    TCaMultiPolygonList* GetMultiPolygonList();
    // The shape that hosts this one: the host of its first parasitic vertex.
    TCaDigitizerShape* GetHostShape() override;
    // A water-stop band ("止水素砼带") takes its host wall's "墙体厚度" as
    // its section width; false without a host, for another kind or without
    // a sheet component.
    bool ApplyHostWallThickness();
    bool IsParasitic() override { return GetHostShape() != nullptr; }
    // The parasitic points of other shapes that sit on this one and resolve.
    std::vector<TCaBaseParasiticPoint*> GetParasiticPoints();
    // A vertex of this host moved: the points hanging on it follow, and each
    // hosted lintel or coping fits its ends to its opening once.
    void OnHostVertexMoved(TCaPoint* Vertex);
    // Every parasitic point on this host takes its place again.
    void UpdateParasiticPoints();
    void RemoveParasiticPointPath(std::string_view Path);
    // A vertex of this host is about to go: a point hanging on it at an end of
    // the outline goes too (DeleteParasiticPoint), any other moves to the
    // neighbouring edge.
    void OnHostVertexDeleted(TCaPoint* Vertex);
    // A vertex was inserted: the points on the edge it splits keep the nearer half.
    void OnHostVertexInserted(TCaPoint* Vertex);
    // From the last hosted point: forgets Point, or a point of the same
    // "构造柱" shape as Point; one at most, nothing else happens.
    void RemoveMatchingParasiticPoint(TCaBaseParasiticPoint* Point);
    // The point leaves this host and its own shape ("构造柱" loses every
    // vertex); a shape left without vertices leaves its sheet.
    void DeleteParasiticPoint(TCaBaseParasiticPoint* Point);
    // 0 point-like, 1 line-area or steel-line graphic, 2 any other shape.
    int GetGeometryKind() override;
    // For a "现浇板" or "筏板": removes the slab steel among the intersecting
    // shapes on a shared floor that overlaps the slab.
    void RemoveSlabSteelOnRemove();

    // ---- kvld::IDeductionShape (unCaDigitizerShapeDeduction.cpp) ----
    // GetPrjComponent and GetIsAdded answer it as above. The sheet as an
    // object; nullptr off a sheet.
    TObject* GetBluePrintObject() override;
    // The floor items that answer the calculators; none without a floor list.
    int GetFloorItemCount() override;
    kvld::IDeductionFloorItem* GetFloorItem(int Index) override;
    // The inner polygons of that floor's item, else the own polygons; nullptr
    // without a floor list.
    TCaMultiPolygonList* GetFloorInPolygons(std::string_view FloorNo) override;
    int GetIntersectShapeCount() override;
    TObject* GetIntersectShape(int Index) override;
    // The vertices' bounds; all 0 without vertices.
    void GetBounds(double& MinX, double& MinY, double& MaxX, double& MaxY) override;

    // ---- kvld::IHeightShape, kvld::IElevationShape (unCaDigitizerShapeHeight.cpp) ----
    TCaMultiPolygonList* GetPolygons() override { return GetMultiPolygonList(); }
    TCaMultiPolygonList* GetCurrentPolygons() override;
    // Along the centre line of a line-area graphic; nothing for other graphics.
    void RebuildPolygonLines() override;
    void BuildPolygonLines(TCaMultiPolygonList& Polygons) override;
    bool IsOnBluePrint() override { return GetBluePrint() != nullptr; }
    TArrayGPointF GetVertices() override { return GetOutlinePoints(); }
    TArrayGPointF GetOutlinePolygon() override;
    std::array<GLineSeg, 3> GetWallSideLines() override;

    // ---- Where the shape stands against points and other shapes ----
    // The vertices' (X, Y) in list order; the closing edge runs from the last
    // to the first.
    std::vector<GPointF> GetOutlinePoints();
    // The outline as the graphic gives it: a line with width (a wall, a
    // beam, a strip footing) its band, every other shape its vertices.
    std::vector<GPointF> GetGraphicOutline();
    // The outline a shape covers in plan: a point shape of one vertex with a
    // section of three points or more (a footing) its section placed at the
    // vertex and turned as an area outline is; every other shape its
    // vertices.
    std::vector<GPointF> GetPlanOutline();
    // The graphic is of that class or derived from it.
    bool GraphicIs(std::string_view ClassName);
    // Inside or on the outline.
    bool ContainsPoint(double X, double Y);
    // Strictly inside the outline taken to model coordinates (as it stands on
    // no sheet).
    bool ContainsPointInModel(double X, double Y);
    // A hosted other touches its host only; else a point of either first
    // default polygon lies inside or on the other.
    bool TouchesShape(TCaDigitizerShape* Other);
    // The vertex boxes, widened by 800 for two "现浇板" and by 1 otherwise, meet.
    bool BoundsMayOverlap(TCaDigitizerShape* Other);
    // Placed shapes overlap: both on sheets with an axis net, a vertex of one
    // inside or on the other, or two edges meeting. A "板负筋" other is taken
    // by its first default polygon.
    bool OverlapsShape(TCaDigitizerShape* Other);
    // The centre of the vertex box lies inside or on the other's outline.
    bool CentreInsideShape(TCaDigitizerShape* Other);
    // The fill-up points of the shape data; nullptr without.
    TCaPointList* GetFillUpPointList() const { return FillUpPoints(); }
    // The floor polygons of the current floor (then that floor's unstored
    // list, then the own polygons) hold the point: inside or on an outer loop
    // (0.01) and outside its holes.
    bool FloorPolygonsContain(double X, double Y);
    // The centre of this shape's vertex box (in model coordinates) lies inside
    // or on (0.01) the polygon with that ID among Other's inner polygons of
    // that floor; false without it.
    bool CentreInsideFloorPolygon(std::string_view Floor, std::int32_t PolygonID, TCaDigitizerShape* Other);
    // An intersecting "砼墙" holds the point in its floor polygons.
    bool PointInIntersectingConcreteWall(const GPointF& Point);
    // A pillar among the intersecting shapes of both; Width the larger of its
    // section's width and height (the pillar standing first in this shape's
    // list decides). Dead entries met are dropped from both lists.
    bool FindSharedPillar(TCaDigitizerShape* Other, double& Width);
    // P lies inside the first-to-last segment and, on a sheet, farther than
    // D / 2 from both ends of the fill-up points.
    bool IsInsideOwnLine(const GPointF& P, double D);
    // The two ends of this shape's polygon lines on that floor lie in an
    // intersecting "暗柱" (each flag set by the first that holds its end).
    void CheckEndsInHiddenPillars(std::string_view Floor, bool& StartInside, bool& EndInside);
    // The first own polygon's side lines reach Other's first own polygon (a
    // T joint, ends at most Distance from its centre line); nothing unless both
    // have one.
    void ExtendTowards(TCaDigitizerShape* Other, double Distance);
    // Where Other meets this shape's first-to-last line: a line-area Other at
    // its axis line, else at the mid line of one of its polygons of that floor
    // (the current floor's without a floor text) that holds the point; an area
    // Other at the foot of its axis point or centre. Index -1 and OnArc false
    // on a straight shape; P may be overwritten when the answer is false.
    bool FindJoinPoint(TCaDigitizerShape* Other, GPointF& P, std::string_view Floor, int& Index, bool& OnArc);
    // The first and the last intersection point carry a tag; answers the last.
    bool GetEndsTagged(bool& FirstTagged, bool& LastTagged);
    // The intersecting shapes of sub-class A or B, in list order.
    void CollectIntersectsBySubClass(std::string_view A, std::string_view B, std::vector<TCaDigitizerShape*>& List);
    // The segment from P to its foot on the line through the first and last
    // vertices; always false (callers use the segment).
    bool PerpendicularToOwnLine(const GPointF& P, GLineSeg& Segment);
    // The free length (Total) or the free pieces of the intersection points.
    void GetFreeLengthTexts(bool Total, TStrings* Texts);
    // The points where a "连梁", "砼墙" or "暗梁" meets pillars and walls, each
    // tagged with the ID path of the shape met; untagged at free ends.
    void BuildIntersectPoints();
    // Rebuilt by the calculation; kept outside the undo pages.
    TCaIntersectPointInfoList* GetIntersectPoints();
    // The intersection points of the intersecting shapes lose those tagged
    // with this shape (it is going).
    void DropIntersectPointsOnNeighbours();

    // ---- Sections and placement checks ----
    // This shape when added, else the drawn shape of the first added section of
    // its component; nullptr.
    TCaDigitizerShape* GetMainShape();
    // For an added shape, the drawn shapes of the deducted sections.
    void CollectSubShapes(std::vector<TCaDigitizerShape*>& List);
    // For a deducted shape, the drawn shapes of the other deducted sections.
    void CollectSiblings(std::vector<TCaDigitizerShape*>& List);
    // Inside or on the vertices' outline.
    bool ContainsXY(double X, double Y);
    // Outside Other's outline.
    bool IsOutsideOf(TCaDigitizerShape* Other, double X, double Y);
    // An added shape moves any vertex; a sub-shape's vertex must stay inside or
    // on its main shape.
    virtual bool CanMoveVertex(int Index, double DX, double DY);
    // An added slab-steel line must stay on a slab ("板筋必须布置在板上!" when
    // it would not; "板负筋" and "筏板负筋" are free); a sub-shape must stay in
    // its main shape.
    bool CanMoveBy(double DX, double DY);
    // The outline's edges, the closing one included.
    std::vector<GLineSeg> GetOutlineSegments();
    // A point a sub-shape may take: inside its main shape, outside every
    // sibling, and its outline closed through the point crossing no sibling.
    bool IsValidSubPoint(double X, double Y);
    bool IsOutsideAllSiblings(double X, double Y);
    bool CrossesNoSibling(double X, double Y);
    // Removes, from the last vertex to the first, those outside Outline.
    void RemoveVerticesOutside(const std::vector<GPointF>& Outline);
    // Sub-shapes lose their vertices outside the main shape.
    void ClipSubShapes();
    // The sub-shapes follow the main shape.
    void MoveSubShapes(double DX, double DY);
    void RotateSubShapes(double CX, double CY, double Angle, double DX, double DY);
    void MirrorSubShapesAboutX(double V);
    void MirrorSubShapesAboutY(double V);
    // Sub-shapes sticking out of the main outline leave the sheet and their
    // overlap is cut out of it; the outline becomes plain vertices.
    void SubtractSubShapes();
    void RemoveSubShapesFromSheet();
    // The rectangular pillars ("砼柱", "端柱") standing wholly on this
    // "独立基础", each with its first edge parallel to an edge of it.
    void CollectFoundationPillars(std::vector<TCaDigitizerShape*>& List);
    // Other meets this shape: their current floor items report a junction
    // (this item's polygon, the span width and span ID of Other's span), the
    // first-to-last segments cross inside this shape's own line clear of the
    // span width, and no intersecting concrete wall holds the cross point.
    bool IsJoinedTo(TCaDigitizerShape* Other, std::int32_t& PolygonID, double& SpanWidth, int& SpanID,
                    GPointF& Point);
    // The clear gap between the two pillars farthest apart, to whole units; 0
    // with fewer than two or off a sheet.
    double GetPillarClearSpacing();

    TCaSlopeBoardData* GetSlopeBoardData() const { return FSlopeBoardData; }
    // On a sheet: the 3-D length of H-T over its plan length, 1 when level or
    // when H and T coincide in plan.
    void ComputeSlopeFactor();
    void ClearSlope();
    // The slope applied: vertex heights from the plane, the reference points
    // and the slope factor recomputed, the slope active and set by a command.
    void UpdateSlopeBoard();
    // The graphic's area times the slope factor when that is positive.
    double GetArea() override;
    // The drawing shape's floor area times the slope factor when that is positive.
    double GetFloorArea(std::string_view Floor) override;

    // Kind tests on the component's category and sub-class, compared exactly;
    // false without a component.
    bool IsConcretePillar();
    bool IsConcreteOrBrickWall();
    bool IsLineAreaWall();
    bool HasParasiticPoints() const;
    // Visible, at least two vertices, and a visible label.
    bool IsLabelVisible();
    double GetRotationAngle() const;
    void SetRotationAngle(double Value);
    // Unselects the shape, its label and the current edge of its graphic.
    void Deselect();
    // Message 2027 (for a non-zero offset) and 2028 to the component's ICaNotify.
    void PostDragMessage(double DX, double DY);
    void PostShapeMessage();

    // ICaDigitizerShape
    TObject* GetComponent() override { return GetPrjComponent(); }
    // A full circle drawn as a line-area (exactly 145 vertices), or a vertex
    // with its arc flag.
    bool HasArc() override;
    TCaShapeGraphic* GetShapeGraphic() override { return TCaDrawingShape::GetShapeGraphic(); }
    TCaPointList* GetPointList() override { return TCaDrawingShape::GetPointList(); }
    // Copies of the vertices, each arc vertex as the points of its arc.
    void GetExpandedPoints(TCaPointList* List) override;
    // Only area and line-area graphics share edges; they are not here yet.
    bool SharesEdgeWith(const GLineSeg&) override { return false; }
    // The shape data's list; nullptr while its class is not registered.
    TCaFloorMultiPolygonList* GetFloorMultiPolygonList() override;
    // ICaCompSortOrder: the component's order, 1000000 without one.
    int GetCompSortOrder() override;

    // A deducted shape draws nothing; its main shape draws it.
    void Draw(kvld::TBitmap32& Bitmap, bool Plain, const kvld::TViewTransform& View) override;
    // Message 2026 down with kind 6 through the shape handler.
    void NotifyChanged();
    // Message 2026 up with kind 3, then NotifyChanged.
    void NotifyParamChanged();

    // The shape for its ID text; "ID\rest" is looked up in the shape data.
    TObject* FindByIDPath(std::string_view Path) override;
    TObject* FindChildByID(std::string_view) override { return nullptr; }
    TObject* FindByID(std::string_view) override { return nullptr; }
    // Copy and paste: the section shape is the shape's relative; a copy is made
    // only when the owning list pastes it for the target, and is registered
    // there; a section shape or a label is linked to the copy by ID path.
    TObject* GetNextRelative(TObject* After) override;
    TObject* CreateCopyFor(TObject* TargetProject, TObject* Context, TObject* Item) override;
    void LinkRelative(TObject* Copy) override;
    void RegisterCopyIn(TObject* Project, TObject* Copy) override;

    void SetOwner(TObject* Owner) override;
    // Change kind 4, the parasitic paths go, the slab steel on a slab goes, the
    // intersecting shapes are cleared, the sheet is told, the section shape
    // forgets the shape and the caches go.
    void BeforeRemove(TObject* Sender) override;
    // The drawing shape's copy, the paths, points, slope data and the floor
    // polygon list of another plan shape.
    void Assign(TObject* Source) override;
    // Assign, and also the rotation angle and, floor entry by floor entry (paired
    // by index), the support lists.
    void AssignWithSupports(TObject* Source);
    // The settings of Graphic (colour, mid points) copied into this shape's graphic.
    void AssignGraphic(TCaShapeGraphic* Graphic);

    std::string GetElementName() override { return ElementNameOr("Shape"); }
    int SaveToStream(kvld::TStream* Stream) override;
    // ID and Name are required; BasePX and BasePY default to BPX and BPY.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
    // "Shape" and "CombinDig" end the element.
    int EndElement(std::string_view Name, int& Action) override;

protected:
    // For descendants whose shape data is of their own class.
    explicit TCaDigitizerShape(TCaDigitizerShapeData* Data);
    // Message 2026 clears the calculated flag; one towards the owners goes on to
    // the section shape.
    bool DispatchMessage(TMessage& Message) override;

private:
    // A plan area times the slope factor when that is positive.
    double Sloped(double PlanArea) const;
    // The peg, fill-up and extended point lists of the shape data; nullptr for
    // those it has not.
    TCaPointList* PegPoints() const;
    TCaPointList* FillUpPoints() const;
    TCaPointList* ExtendPoints() const;
    // The live intersecting shapes from the last entry to the first, dead
    // entries dropped.
    std::vector<TCaDigitizerShape*> LiveIntersecting();
    // Those of the three the data has.
    std::vector<TCaPointList*> ExtraPointLists() const;
    // The graphic refreshed and the change announced, after a mirror or flip.
    void FinishMirror();
    bool IsAreaGraphic();
    // The section placed at the insertion point and the base point following it.
    void PlaceSection(ICaShapeParamSection& Section);
    // Deletes every vertex, from the last to the first (DeletePoint, with what
    // follows a vertex that goes).
    void DeleteAllPoints();
    // Every vertex dropped as a plain drawing shape drops it.
    void ClearVertices();
    // The vertices from a section that is not round, turned by its Ang and the
    // rotation angle: its outline merged with its extend areas when it has
    // any (false when they do not merge into one polygon; an end pillar takes
    // the areas either way), else its points (false with fewer than three).
    bool RebuildFromSectionPoints(const kvld::TClassInfo* PointClass, ICaShapeParamSection& Section,
                                  bool AnnounceHost);
    // The vertices from the section's evaluable points with their arc flags;
    // a hosted shape hangs on its host again (AnnounceHost: the host announces).
    void RebuildFromPlainSectionPoints(const kvld::TClassInfo* PointClass, ICaShapeParamSection& Section,
                                       bool AnnounceHost);
    // The kept parasitic point goes to the insertion point and joins Host,
    // hanging on its first and last vertices; so do the shape's own vertices.
    void HangOn(TCaDigitizerShape& Host, bool Announce);
    // The steps of placing a vertex that the three ways share: refused outside
    // the main shape; the first vertex of a parameterized area on a sheet lets
    // Rebuild make the outline (answer 0 when it did), else Append adds it; a
    // note's points can be dragged afterwards.
    // A note graphic's vertices and the shape itself become movable.
    void UnlockNote();
    int PlaceVertex(double X, double Y, const std::function<void()>& BeforeRebuild,
                    const std::function<bool()>& Rebuild, const std::function<int()>& Append);
    // A vertex about to go: the points hosted on it go or re-link, and a hosted
    // shape's parasitic vertex leaves its host.
    void BeforeVertexGoes(TCaPoint* Vertex);
    // The vertices' centre, after a transform.
    GPointF VertexCentre();

    TCaSlopeBoardData* FSlopeBoardData;
    TCaIntersectShapeList* FIntersectShapes;
    kvld::PageString FLabelIdPath;
    kvld::PageString FSectionShapeIdPath;
    kvld::TReadCache<TObject> FLabelCache;
    kvld::TReadCache<TObject> FPrjComponentCache;
    TCaParasiticPointList* FParasiticPoints;
    double FBPX = 0;
    double FBPY = 0;
    double FBasePX = 0;
    double FBasePY = 0;
    TCaTransforms FTransforms;
    bool FIsCalculated = false;
    bool FIsCalculating = false;
    bool FNeedCalc = true;
    // Set once the shape has a list in the store of intersection points.
    bool FHasIntersectPoints = false;
    bool FTakesPartInIntersections = true;
};

// The slope arrow of a sloped slab: H and T where the line through the centre of
// the vertices along the plane's gradient leaves the outline at its lowest and
// highest, each moved a sixteenth of their distance inwards; L and R the arrow
// head at H. CD and DA are set when H and T differ in height. Fewer than two
// crossings change nothing.
void UpdateSlopeArrow(TCaDigitizerShape* Shape);
// Whether two plan shapes touch: openings (飘窗, 洞, 门, 窗, 连窗门) touch their host
// only; two outlines of class 3 must have meeting boxes (grown by 1), two of
// class 2 (circles) are decided by their circles, the rest by their polygons.
bool ShapesTouch(TCaDigitizerShape* A, TObject* B);
// 0 a line-area outline with an arc vertex, 2 an area outline of at least 144
// vertices (a circle), 3 any other.
int GetOutlineClass(TCaDigitizerShape* Shape);
// An arc line (outline class 0) of exactly three vertices: the centre of the
// circle through them and the first vertex's distance from it; false for any
// other shape or collinear vertices.
bool GetArcCentreAndRadius(TCaDigitizerShape* Shape, GPointF& Centre, double& Radius);
// The default polygons of the two shapes (or the polygons of their outline
// points, for a shape without) meet, tolerance 0.0001.
bool ShapePolygonsOverlap(TCaDigitizerShape* A, TCaDigitizerShape* B);
// 1 when B is no plan shape; 0 for equal geometry kinds; else point-like before
// line-like before the rest.
int CompareGeometryKinds(TCaDigitizerShape* A, TObject* B);
int CompareGeometryKindWith(TCaDigitizerShape* A, int Kind);
// Whether the outline of S closed through (X, Y) crosses or touches an edge of
// Sibling (not its closing edge).
bool OutlineCrossesWithPoint(TCaDigitizerShape* Sibling, double X, double Y, TCaDigitizerShape* S);
// A hosted lintel or coping of two vertices: centred on the opening found at
// its midpoint on the host, its ends half the opening's width on either side
// along the host edge.
void AdjustLintelEnds(TCaDigitizerShape* Shape);
// P turned about C by Angle (radians, counter-clockwise).
GPointF RotatePointAbout(const GPointF& P, const GPointF& C, double Angle);
// The direction of the line from (X1, Y1) to (X2, Y2), differences within 0.1
// of 0 taken as 0: an angle below pi as it is, one from pi on folded back by pi
// (below 3 pi / 2) or by 2 pi, to two decimals.
double NormalizedDirectionAngle(double X1, double Y1, double X2, double Y2);
