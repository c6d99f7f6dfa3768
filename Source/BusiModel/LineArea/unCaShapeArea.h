#pragma once
// The plan graphic of a component drawn as a closed area: slabs, rafts ("筏板"),
// pile caps ("桩承台"), footings ("独立基础") and pillars drawn by their outline.
// The digitized polygon closes from the last vertex back to the first; an arc
// vertex stands for the circle through its neighbours and itself. Once the
// shape holds floor polygons they take over areas, hit tests and bounds; the
// perimeter always measures the vertices. Measures of the earthwork (dig areas,
// cushion perimeter) come from the component's parameters.
#include "BusiModel/Geometry/unCaGeometerTypes.h"
#include "BusiModel/Shapes/unCaDigitizerShapeGraphic.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaExtendShapeData;
class TCaFloorMultiPolygonList;
class TCaPointList;
class ICaCompParamAccess;

class TCaShapeArea : public TCaDigitizerShapeGraphic {
    KVLD_CLASS(TCaShapeArea, TCaDigitizerShapeGraphic)

public:
    // Installs the area's extend data (a TCaAreaRectangData) in digitizer shape
    // data that holds another kind.
    explicit TCaShapeArea(TCaShapeData* Data);
    ~TCaShapeArea() override;

    const kvld::TShapeGraphicClass* GetGraphicClass() const override { return kvld::GraphicClassOf<TCaShapeArea>(); }

    // The eccentricity reference point (the axis intersection under the shape)
    // and whether its hint may be drawn.
    double GetPxPointX() const { return FPxPointX; }
    void SetPxPointX(double Value) { FPxPointX = Value; }
    double GetPxPointY() const { return FPxPointY; }
    void SetPxPointY(double Value) { FPxPointY = Value; }
    bool GetBShowPXHint() const { return FBShowPXHint; }
    void SetBShowPXHint(bool Value) { FBShowPXHint = Value; }
    // The four eccentricity foot points; derived, rebuilt on demand.
    TCaPointList* GetFootPointList() const { return FFootPointList; }
    bool GetHasSectionFootPoints() const { return FHasSectionFootPoints; }

    // -1 (all bits) while the plan shape is not yet added to its sheet.
    kvld::TColor32 GetColor() override;
    // The base's attributes, then PxPointX, PxPointY and BShowPXHint.
    std::string GetXmlAttributes() override;
    // Each attribute on its own: PxPointX and PxPointY read 0, BShowPXHint false
    // when missing or unreadable.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    // A new TCaAreaRectangData.
    virtual std::unique_ptr<TCaExtendShapeData> CreateExtendData();
    // Fewer than two vertices were drawn.
    bool DeletedAfterEndDraw() override;

    // ---- Outline and measures --------------------------------------------
    // The sheet's rounding digit; -2 without a sheet.
    int GetPrecision();
    using TCaBaseItem::GetPrecision;
    // The points that replace the arc vertex at Index; empty for any other.
    virtual TArrayGPointF GetArcPoints(int Index);
    virtual int GetExpandedPointCount();
    // The expanded outline in model coordinates, or times the sheet's scales.
    TArrayGPointF GetOutlinePoints(bool Scaled);
    // Signed, shifted to the first point and rounded; 0 for fewer than 3 points.
    double GetPolygonAreaOf(const TArrayGPointF& Points, int High, int Count);
    // Closed, every edge rounded to Digits before it is added; two points count
    // their one distance once.
    virtual double GetPolygonPerimeter(const TArrayGPointF& Points, int High, int Digits);
    // The vertex count: the closing edge counts.
    int GetSegmentCount() override;
    double GetLength() override;
    double GetPerimeter() override { return GetLength(); }
    double GetArea() override;
    double GetOutlineArea() override;
    virtual double GetDrawingArea();
    virtual double GetDisplayLength() { return GetDrawingArea(); }
    double GetDigitizerValue() override { return GetDisplayLength(); }
    virtual double GetRubberBandLength();
    double GetFloorArea(std::string_view Floor) override;
    double GetFloorPerimeter(std::string_view Floor) override;
    // The distinct axis position texts of the vertices, comma separated.
    using TCaShapeGraphic::GetPositionText;
    virtual void GetPositionText(std::string& Text);

    // ---- Cushion and earthwork -------------------------------------------
    // One closed ring around every own polygon, widened by "垫层外扩值".
    void BuildCushionOutline(TArrayGPointF& Points);
    // In m2 and mm, rounded as their result parameters (or the graphic's m2 and
    // mm digits) give; nothing is written into the component.
    double GetDigTopArea() override;
    double GetDigBottomArea() override;
    double GetCushionPerimeter() override;
    // Recalculation: the three results written into "上口面积", "下口面积" and
    // "垫层周长" where the component has them, each recalculated.
    void StoreEarthworkResults() override;

    // The vertices, and the floor polygons with them, so that the quantities
    // read at the new place before the next cut.
    bool MoveBy(double DX, double DY) override;

    // ---- Hit tests, snapping and grips -----------------------------------
    // The index before which a click is inserted; -1 beyond 16 pixels.
    int FindInsertIndex(double X, double Y, double Scale) override;
    // The first straight edge within 16 pixels (X, Y moved onto it); -1 for none.
    virtual int FindSegmentAt(double& X, double& Y, double Scale);
    // 2 inside or on the outline (or the kind the floor polygons give), else Kind.
    int HitInterior(double X, double Y, int Kind);
    // 1 on a vertex of a selected unlocked shape, else HitInterior; stored.
    int HitTest(double X, double Y, double Scale) override;
    bool HitTestBody(double X, double Y, double Scale) override { return HitTest(X, Y, Scale) != 0; }
    // A mouse-down: vertex (selected and made current) or body.
    std::uint8_t HitTestVertex(double X, double Y, double Scale) override;
    // A mouse-down for inserting: the edge under the cursor becomes the
    // selected edge with its two vertices selected (3).
    std::uint8_t HitTestEdge(double X, double Y, double Scale) override;
    virtual int GetPointHitKind(double, double, double) { return 0; }
    virtual bool GetSelectedEdge(int& I1, int& I2);
    // The nearest edge point within Tolerance (times the sheet's scale); with a
    // reference point and the cursor near perpendicular to the edge, the foot.
    bool SnapToEdge(double& Tolerance, double& X, double& Y, const GPointF* Reference, std::string& Kind,
                            double CursorX, double CursorY) override;
    // An edge, converted to the model, overlaps the segment on a common line.
    bool IntersectsSegment(const GLineSeg& Segment) override;
    // Of the own floor polygons in image (or offset) coordinates; else of the
    // vertices.
    virtual void GetBoundsF(float& MinX, float& MinY, float& MaxX, float& MaxY);
    virtual void GetOffsetBoundsF(float& MinX, float& MinY, float& MaxX, float& MaxY);

    // ---- Eccentricity of pillars and footings -------------------------------
    // Category "柱", or "基础工程" with "独立基础", "设备基础" or "桩承台".
    bool IsEccentricKind();
    // The reference point from the axis net under the shape; the hint shows for
    // an orthogonal or arc net; the foot points are rebuilt. Whether a net was found.
    bool UpdateAxisOffset();
    // The shape keeps its reference point on the axis net under it: the
    // offset is computed afresh on every calculation.
    bool UpdateAxisPosition() override;
    // The bounds in the net's frame (turned by its angle about the reference
    // point), with the reference point and the angle in degrees; false without a
    // net. Without section points the outline's bounds answer.
    bool GetEccentricBounds(double& MaxX, double& MinX, double& MaxY, double& MinY, double& RefX, double& RefY,
                            double& Angle);
    bool GetOutlineEccentricBounds(double& MaxX, double& MinX, double& MaxY, double& MinY, double& RefX,
                                   double& RefY, double& Angle);
    // Moves the shape so that its left and upper distances become Left and Up.
    void SetEccentricDistances(double Left, double Up);
    // The four corners of the bounds, turned back into the model.
    void GetSectionAxisRect(TCaPointList& List);
    void GetOutlineAxisRect(TCaPointList& List);
    void BuildPXFootPoints(TCaPointList& List);
    // The net under the shape when its reference point lies inside or on the
    // outline; nullptr.
    TObject* FindAxisNetInside();

    // ---- Drawing ------------------------------------------------------------------
    // The floor polygons once built (with the cushion of pile caps, footings and
    // rafts), else the digitized outline with the rubber-band point while drawn;
    // a selected shape's edges as bands and its grips.
    void Draw(kvld::TBitmap32& Bitmap, bool Plain, const kvld::TViewTransform& View) override;
    void DrawOn(kvld::IShapeCanvas& Canvas, bool Plain, const kvld::TViewTransform& View) override;
    // On another sheet of a floor: the floor's polygons (red while selected,
    // else grey), or the outline in grey.
    void DrawOnSheet(ICaBluePrint* Sheet, kvld::IShapeCanvas& Canvas, bool Plain,
                     const kvld::TViewTransform& View) override;
    // Visible with a vertex, and more than one unless being drawn.
    bool IsDrawable();
    // The length of every edge, the closing one too (to the rubber-band point
    // while drawn).
    void DrawAnnotations(kvld::IShapeCanvas& Canvas, bool Plain, const kvld::TViewTransform& View) override;

    // ---- Labels and hints (unCaShapeAreaLabels.cpp) ---------------------------------
    // The vertex nearest to the largest X and smallest Y of the vertices; -1
    // without vertices.
    int FindCornerVertex();
    // The component's label on the sheet's floor, for a selected added shape or
    // a kind the project shows labels of: centred on the shape (more than two
    // vertices), or beside its corner vertex on a black leader.
    void DrawLabels(kvld::IShapeCanvas& Canvas, bool Plain, const kvld::TViewTransform& View);
    // A sloped cast-in-place slab (both slope flags set, not a round one of
    // 144 points): lines from the slope's base point to its three others.
    void DrawSlopeLines(kvld::IShapeCanvas& Canvas, const kvld::TViewTransform& View);
    // With the project's hint switch on, for a pillar-like shape of more than
    // three vertices on an orthogonal or arc net: its left and lower distance
    // from the axis crossing as two dimensions.
    // With section points the feet of the reference point and of every section
    // point on the upper side (ByY false) or the left side are chained.
    void DrawPXHint(kvld::IShapeCanvas& Canvas, bool Plain, const kvld::TViewTransform& View);
    void DrawPXHintChains(kvld::IShapeCanvas& Canvas, const GPointF& Reference, const GLineSeg& Line, bool ByY,
                          const kvld::TTextFont& Font, const kvld::TViewTransform& View);
    // The cross product (B - A) x (Point - A) is negative.
    static bool IsRightOfLine(const GPointF& Point, const GPointF& A, const GPointF& B);
    // Each section point marked on the screen by a circle and a cross.
    void DrawSectionPoints(kvld::IShapeCanvas& Canvas, bool Plain, const kvld::TViewTransform& View);

protected:
    // Without installing the rectangle data: a subclass installs its own kind.
    TCaShapeArea(TCaShapeData* Data, bool InstallData);
    // The drawn vertices (round areas answer no point count).
    int VertexCount();
    // The floor polygon list of the shape data; nullptr without one, or while
    // it holds no polygon at all.
    TCaFloorMultiPolygonList* GetFloorList();
    // The parameters of the plan shape's component; nullptr without.
    ICaCompParamAccess* GetComponentParams();

private:
    // Start positions of each vertex in the expanded outline (running counts).
    TArrayGPointF ExpandedOutline(bool Scaled, std::vector<int>* Ends);
    // The owning plan shape is not yet added.
    bool IsOwnerNotAdded();
    // Selected and not locked: vertices may be hit.
    bool VerticesEditable();
    // The working width of the pit (with the boards' thickness when set).
    double WorkingWidth(ICaCompParamAccess& Params);
    // The dig areas before rounding; false without a component.
    bool RawDigAreas(double& Bottom, double& Top);
    double RawCushionPerimeter();
    // Value rounded as the result parameter of Code gives, or to the graphic's
    // digits for Units; with Store the parameter takes the value.
    double RoundResult(std::string_view Code, std::string_view Units, double Value, bool Store);

    double FPxPointX = 0;
    double FPxPointY = 0;
    bool FBShowPXHint = false;
    bool FHasSectionFootPoints = false;
    TCaPointList* FFootPointList;
};
