#pragma once
// The plan graphic of a component drawn as a line with a width: ring beams
// ("圈梁"), lintels ("过梁"), copings ("压顶"), drains, aprons, foundation
// beams, girders and walls. The user digitizes the drawn line; the band of the
// component's line width around it, placed by the base-line type BL and the
// eccentric offset PX of the line-area data, is the shape's outline, from which
// floor polygons, lengths and areas follow. Outlines are rebuilt on every call.
#include "BusiModel/Geometry/unCaGeometerTypes.h"
#include "BusiModel/Geometry/unCaShapeLineAreaIntf.h"
#include "BusiModel/Shapes/unCaShapeLine.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaExtendShapeData;
class TCaFloorMultiPolygonList;
class TCaLineAreaData;
class TCaMultiPolygon;
class TCaMultiPolygonList;
class TCaMultiPolygonLine;
class TCaMultiPolygonLineList;
class ICaPrjComponent;
class ICaProject;
class TCaPointList;
class TCaDigitizerShape;

using TArrayPTList = std::vector<TArrayGPointF>;

class TCaShapeLineArea : public TCaShapeLine, public ICaShapeLineArea {
    KVLD_CLASS(TCaShapeLineArea, TCaShapeLine)

public:
    // Installs the line-area data (CreateExtendData) in digitizer shape data
    // that holds another kind.
    explicit TCaShapeLineArea(TCaShapeData* Data);

    const kvld::TShapeGraphicClass* GetGraphicClass() const override
    {
        return kvld::GraphicClassOf<TCaShapeLineArea>();
    }

    // The axis offset and whether its hint is drawn; recomputed by UpdateAxisOffset.
    double GetPXDistance() const { return FPXDistance; }
    void SetPXDistance(double Value) { FPXDistance = Value; }
    bool GetBShowPXHint() const { return FBShowPXHint; }
    void SetBShowPXHint(bool Value) { FBShowPXHint = Value; }

    // ---- Model ------------------------------------------------------------------
    // The inherited attributes, then PXDistance and BShowPXHint.
    std::string GetXmlAttributes() override;
    // Missing or unreadable: PXDistance 0, BShowPXHint false.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    virtual std::unique_ptr<TCaExtendShapeData> CreateExtendData();
    // The line-area data of the shape data; nullptr without one.
    TCaLineAreaData* GetLineAreaData();
    // 2 and 0 without line-area data; the setters do nothing then.
    int GetBaseLineType() override;
    void SetBaseLineType(int Value);
    double GetExtendDataPX();
    void SetExtendDataPX(double Value);
    // The component's line width, 0 answered as 1; 0 without a component.
    double GetLineWidth() override;
    using TCaShapeLine::GetLineWidth;
    // The owning plan shape; nullptr when the graphic stands alone.
    TCaDigitizerShape* GetDigitizerShape();
    // Sub-class of the shape's component; empty without one.
    std::string GetSubClass();

    // "单击开始画构件[名称]" / "左键继续/右键暂停[名称],按 S 进行基线切换", or the
    // region and waterproof-strip wordings.
    std::string GetPromptText() override;
    // The axis texts of the first and last point: A, "A至B", or empty.
    std::string GetPositionText() override;
    bool DeletedAfterEndDraw() override { return VertexCount() < 2; }
    // Count - 1; Empty below two points.
    int GetLastIndex(bool& Empty);
    // Swaps a two-point line into order and keeps the band in place.
    bool NormalizeDirection() override;
    // Moves the drawn points onto the centre line: BL 4, PX w/2.
    void MoveToCentreLine() override;
    // The drawn points into the fill-up point list (lintel and coping ends
    // become their bearing ends).
    void SyncFillUpPoints() override;
    // PXDistance and BShowPXHint from the axis net under the shape; answers 0.
    virtual int UpdateAxisOffset();
    // The shape keeps its axis offset on the net under it: computed afresh on
    // every calculation.
    bool UpdateAxisPosition() override;

    // ---- Outline geometry -------------------------------------------------------
    // The band of P0-P1: first-side start, second-side start, second-side end,
    // first-side end.
    void BuildOutline(int BaseLineType, TArrayGPointF& Corners, double X1, double Y1, double X2, double Y2,
                      double Width, double Offset) override;
    TArrayGPointF GetFirstSideSegment(int BaseLineType, double Width, const GPointF& P0, const GPointF& P1);
    TArrayGPointF GetSecondSideSegment(int BaseLineType, double Width, const GPointF& P0, const GPointF& P1);
    TArrayGPointF GetCentreSegment(int BaseLineType, double Width, const GPointF& P0, const GPointF& P1);
    // Across the band at P in the direction P0-P1; Width 0 means the shape's width.
    TArrayGPointF GetCrossSegment(double Width, const GPointF& P, const GPointF& P0, const GPointF& P1);
    // Joined polylines over the fill-up points (empty below two).
    TArrayGPointF BuildFirstSideLine();
    TArrayGPointF BuildSecondSideLine();
    TArrayGPointF BuildCentreLine();
    // The closed outline of the whole shape (2N points, mitred joints); every
    // fill, snap, area and floor-polygon operation goes through it.
    virtual TArrayGPointF BuildOutlinePolygon();
    TArrayGPointF GetOutlinePoints() { return BuildOutlinePolygon(); }
    void CopyOutlineTo(TCaPointList& List);
    bool CopyPointsTo(TCaPointList& List) override;
    // The lintel's ends moved outwards by "单边搁置长度", kept on the host wall.
    void GetBearingEnds(GPointF& Start, GPointF& End);
    // One own floor polygon: outline, centre line and the two side lines.
    virtual void BuildFloorPolygons();
    // BuildFloorPolygons into Own; off a sheet Own stays as it is. Always
    // true: the drawn vertices are only the centre line, never the outline.
    bool BuildOwnPolygons(TCaMultiPolygonList& Own) override;
    void FillMultiPolygon(TCaMultiPolygon& Polygon) override;
    // Outlines widened by "垫层外扩值": one per current polygon, or one ring.
    TArrayPTList BuildCushionOutlines();
    TArrayGPointF BuildCushionOutline();
    // A girder span's band by its width and offset; else the first segment's band.
    TArrayGPointF BuildSpanOutline(TObject* Span);
    GPointF GetEndMidPoint(bool AtEnd, const GPointF& P0, const GPointF& P1);
    // The first span of the current floor item holding the segment; nullptr.
    TObject* FindSpanAt(const GPointF& P0, const GPointF& P1) override;
    // The first span of the current floor item that a click at P hits.
    TObject* FindSpanAt(const GPointF& P) override;
    // The single point's sheet coordinates, Default without points.
    GPointF GetRefPoint(const GPointF& Default);
    // The sheet's horizontal scale; 1 without a sheet.
    double GetHorzScale();

    // ICaShapeLineArea in the names the geometry asks by.
    void GetCrossSection(TArrayGPointF& Points, double X1, double Y1, double X2, double Y2, double PX, double PY,
                         double Width) override;
    void GetSpanOutline(TObject* Span, TArrayGPointF& Points) override { Points = BuildSpanOutline(Span); }
    void GetCentreLine(TArrayGPointF& Points) override { Points = BuildCentreLine(); }
    // Side 1 the second side, side 2 the first, as the floor polygons keep them.
    void GetSideLines(TArrayGPointF& Side1, TArrayGPointF& Side2) override;

    // ---- Drawing --------------------------------------------------------------------
    // The band, or the calculated floor polygons (with the cushion of foundation
    // works); the drawn segments of a selected shape, the rubber band and the
    // pending band while drawing, the grips.
    void DrawOn(kvld::IShapeCanvas& Canvas, bool Plain, const kvld::TViewTransform& View) override;
    // On another sheet of the floor: grey, or red while selected.
    void DrawOnSheet(ICaBluePrint* Sheet, kvld::IShapeCanvas& Canvas, bool Plain,
                     const kvld::TViewTransform& View) override;
    // The shape's colour with the fill transparency of the drawing settings.
    kvld::TColor32 GetFillColor();
    // A selected calculated girder: the label texts of the span holding the
    // marked polygon of the current floor item, each in its rectangle.
    void DrawSpanMarks(kvld::IShapeCanvas& Canvas, const kvld::TViewTransform& View);
    // The outer loops of the parts cut away that still count with the
    // component (the current floor's unsaved cut list), as black outlines.
    void DrawCutParts(kvld::IShapeCanvas& Canvas, const kvld::TViewTransform& View);
    // A selected girder on a floor: a cross grip at every support of the current
    // floor item that is not of kind 3, red while that support is selected.
    void DrawSupports(kvld::IShapeCanvas& Canvas, const kvld::TViewTransform& View);
    // On a sheet, the length of every drawn segment in size 10.
    void DrawAnnotations(kvld::IShapeCanvas& Canvas, bool Plain, const kvld::TViewTransform& View) override;

    // ---- Labels and hints (unCaShapeLineAreaLabels.cpp) --------------------------
    // Category "梁"; "墙" but "端柱" and "暗柱"; "基础工程" with "基础梁".
    bool IsBeamOrWallComponent();
    // With the project's hint switch on, for a beam or wall whose axis does not
    // run through the middle of its band: the start edge of the band, split
    // where the axis crosses it, as two dimensions (size 10).
    void DrawPXHint(kvld::IShapeCanvas& Canvas, bool Plain, const kvld::TViewTransform& View);
    // The component's name label on a leader from the label anchor, for a
    // selected shape or a kind the project shows labels of; an unselected
    // girder whose span label was drawn shows that one instead.
    void DrawLabels(kvld::IShapeCanvas& Canvas, bool Plain, const kvld::TViewTransform& View);
    // For a kind the project shows labels of: the first span of the current
    // floor item whose label is not in red gets it on a leader; whether one did.
    bool DrawSpanLabels(kvld::IShapeCanvas& Canvas, bool Plain, const kvld::TViewTransform& View);
    // Each piece's label (with its length in metres for pieces of several
    // polygons and for foundation beams) between two green leaders at its
    // ends; unselected shapes only while the project shows piece lengths, and
    // never for a shape with arcs.
    void DrawPieceLengths(kvld::IShapeCanvas& Canvas, bool Plain, const kvld::TViewTransform& View);
    // Where the name label hangs (model point, screen angle in radians): at
    // half the marked piece (a girder's marked span gives its own anchor),
    // else at half the drawn line, on the band's second side.
    bool GetLabelAnchor(double& X, double& Y, double& Angle);
    // The same at half of Line, or of the drawn line without floor polygons.
    bool GetPieceLabelAnchorOf(double& X, double& Y, const TCaMultiPolygonLine& Line, double& Angle);

    // ---- Piece lines ------------------------------------------------------------
    // Every builder empties Lines first. From the girder spans for a girder
    // whose spans change their sections or that its supports divide, else from
    // the cut pieces.
    virtual void BuildPieceLines(TCaMultiPolygonList* Polygons, TCaMultiPolygonLineList& Lines);
    // One per polygon ID of each span of the floor item (empty: the current one).
    void BuildSpanPieceLines(TCaMultiPolygonLineList& Lines, std::string_view Floor);
    // Each polygon's run along the drawn segments that its vertices' bands give.
    void CollectCoveredSpans(TCaMultiPolygonList* Polygons, TCaMultiPolygonLineList& Lines) override;
    // One per drawn segment.
    void BuildSegmentPieceLines(TCaMultiPolygonLineList& Lines);
    // Start segment, end segment, then start distance, ascending.
    static int ComparePieceLines(TObject* A, TObject* B);

    // ---- Vertices ---------------------------------------------------------------
    // The list the vertex arrays come from: the fill-up points unless the drawn
    // points hold an arc vertex (or there are no fill-up points).
    TCaPointList* GetVertexList();
    // The fill-up point list of the line-area data; nullptr without one.
    TCaPointList* GetFillUpPointList();
    virtual int GetExpandedPointCount();
    // The expanded vertices, in model coordinates or scaled by the sheet.
    TArrayGPointF GetVertexArray(bool Scaled);

    // ---- Quantities -------------------------------------------------------------
    int GetSegmentCount() override;
    double GetLength() override;
    virtual double GetDrawingLength();
    virtual double GetDisplayLength() { return GetDrawingLength(); }
    double GetDigitizerValue() override { return GetDisplayLength(); }
    virtual double GetRubberBandLength();
    double GetRubberLength() override { return GetRubberBandLength(); }
    double GetArea() override;
    double GetOutlineArea() override;
    // 0 unless Count > 2 and on a sheet; scaled, shifted to the first point,
    // rounded.
    double GetScaledPolygonArea(const TArrayGPointF& Points, int Count);
    double GetFloorArea(std::string_view Floor) override;
    double GetFloorPerimeter(std::string_view Floor) override;
    virtual void GetBoundsF(float& MinX, float& MinY, float& MaxX, float& MaxY);
    int GetPrecision();
    using TCaBaseItem::GetPrecision;

    // ---- Direction --------------------------------------------------------------
    // Degrees of the first segment in [0, 360); 0 below two points.
    double GetAngle();
    // Every segment along the first within 0.1 degree.
    bool IsStraight();
    bool IsAlignedWithAxisNet();
    // The nearest straight axis of an orthogonal net under the shape; Dist its distance.
    TObject* FindNearestStraightAxis(double& Dist);
    TObject* FindAxisInsideWidth();

    // ---- Hit tests, snapping and editing ------------------------------------------
    // Within half the width (0.1 tolerance) of the scaled vertices.
    bool IsOnLine(double X, double Y, double Scale) override;
    // A vertex, or within half the width (0.01 tolerance).
    bool IsPointOnBody(double X, double Y, double Scale);
    // Within 16 pixels of the drawn points.
    bool IsNearDrawnLine(double X, double Y, double Scale);
    // -1 inside or on the closed vertex polygon, -2 outside.
    int LocatePointInVertexPolygon(const GPointF& P);
    // 2 in a current floor polygon, 0 outside; Initial without current polygons.
    int HitFloorPolygons(const GPointF& P, int Initial);
    // 1 vertex, 2 on the band, 0.
    std::uint8_t HitTestPoint(double X, double Y, double Scale) override;
    // 1 a vertex of a selected unlocked shape, else the floor polygons; stored.
    int HitTest(double X, double Y, double Scale) override;
    // A mouse-down: vertex (selected), floor polygon or, without calculated
    // polygons, the drawn line or the vertex polygon.
    std::uint8_t HitTestVertex(double X, double Y, double Scale) override;
    // No vertex is inserted by a click on the body.
    std::uint8_t HitTestEdge(double, double, double) override { return 0; }
    // Inside or on the outline, or a current floor polygon (in image units).
    bool ContainsPoint(double X, double Y) override;
    // An outline edge, converted to the model, overlaps the segment.
    bool IntersectsSegment(const GLineSeg& Segment) override;
    // The line's mid grips, then one at the middle of every edge of the
    // current floor polygons (image coordinates, markers -1, -1, 0).
    void RebuildMidPoints() override;
    // To the drawn segments; 1.7e308 without points.
    double GetDistanceTo(double X, double Y) override;
    // Before which drawn point a click goes; -1 beyond 16 pixels.
    int FindInsertIndex(double X, double Y, double Scale) override;
    // The fill-up segment whose band holds Point, or within 16 pixels (Point moves onto it).
    int GetSegmentIndexAt(GPointF& Point, double Scale) override;
    // The edges of the current floor polygons (closing edge first) and the drawn
    // line taken as closed, for snapping; empty without a sheet.
    void RebuildSnapLines() override;
    void BuildSnapLines() override { RebuildSnapLines(); }
    // The drawn vertices, then the current floor polygons' vertices.
    bool SnapToVertex(double& Tolerance, double& OutX, double& OutY, std::string& Kind, double X, double Y) override;
    // The floor polygons' (or the outline's) closed edges, then the drawn line;
    // perpendicular from Reference within the drawing settings' window.
    bool SnapToEdge(double& Tolerance, double& OutX, double& OutY, const GPointF* Reference, std::string& Kind,
                    double X, double Y) override;
    // Unless within 0.01 of the last point; mirrored into the fill-up points.
    // Both answer the index of the last point.
    int AddPoint(const kvld::TClassInfo* PointClass, double X, double Y) override;
    int AppendPoint(const kvld::TClassInfo* PointClass, double X, double Y) override;
    // Points, fill-up points and floor polygons.
    bool MoveBy(double DX, double DY) override;
    // The vertex and its fill-up point, keeping the nearest girder span end in
    // step; refused (nothing moves) where the spans forbid it.
    bool MovePointBy(int Index, double DX, double DY) override;
    // Moves the span end nearest to Vertex by (DX, DY) unless the component's
    // span flags or a support there forbid it.
    bool MoveNearestSpanEnd(const GPointF& Vertex, double DX, double DY);

protected:
    // The 2N-point band outline along the vertices V with mitred joints; Closed
    // joins the closing corner too.
    TArrayGPointF JoinOutline(const TArrayGPointF& V, bool Closed);
    // The drawn vertices (round shapes answer no point count).
    int VertexCount();
    // The floor polygon list of the shape data; nullptr without one.
    TCaFloorMultiPolygonList* GetFloorList();
    // The current floor item's polygons; nullptr when none or empty.
    TCaMultiPolygonList* GetCurrentPolygonList();
    // Lintel or coping with two vertices: their bearing ends replace them.
    bool UsesBearingEnds(const std::string& SubClass, int Count) const;
    // The net under the shape that matches the first segment's angle, with its
    // class name and the match; nullptr without one.
    TObject* FindMatchingAxisNet(std::string& ClassName, int& Match);

private:
    // Add runs unless (X, Y) lies within 0.01 of the last point; the point is
    // then mirrored into the fill-up points. The index of the last point.
    int AddDrawnPoint(double X, double Y, const std::function<void()>& Add);
    // The project at the root while its axis nets stand still; nullptr.
    ICaProject* GetLabelProject();
    // Not for another purpose, with that project, a component and a sheet.
    bool CanDrawLabels(bool Plain, ICaPrjComponent*& Component, ICaProject*& Project);
    // The second-side point across the band at half the polyline.
    bool AnchorOnPiece(const TArrayGPointF& Points, double& X, double& Y, double& Angle);
    // Three drawn points with an arc vertex: the cursor moves onto the arc along
    // the ray from its centre; 0 before the middle point, 1 after it.
    int GetArcSegmentIndexAt(GPointF& Point);
    // Each drawn segment thin in the shape's colour; the one of index Grip
    // highlighted.
    void DrawDrawnSegments(kvld::IShapeCanvas& Canvas, const kvld::TViewTransform& View, int Grip = -1);
    // Every closed edge of a marked polygon 4 wide: its hit edge blue, the
    // others red.
    void DrawMarkedEdges(kvld::IShapeCanvas& Canvas, const TCaMultiPolygon& Polygon, const kvld::TViewTransform& View);
    // One side or the centre of each segment, joined.
    TArrayGPointF JoinedLine(int Which);
    double FPXDistance = 0;
    bool FBShowPXHint = false;
};
