#pragma once
// The geometric and visual half of a drawn shape: it works on the shape data it
// was made over (never owning the vertices) and adds what depends on the kind of
// shape: measures, hit tests, snapping, drawing, record points of a drawing
// command and grips. Stored as the "ShapeGraphic" element.
#include "BusiModel/Foundation/kvldReadCache.h"
#include "BusiModel/Foundation/kvldViewMark.h"
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"
#include "Platform/Graphics/kvldColorConvert.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ICaBluePrint;
class TCaMultiPolygon;
class TCaMultiPolygonLineList;
class TCaMultiPolygonList;
class TCaPoint;
class TCaPointList;
class TCaRecordPoint;
class TCaShapeData;
class TCaShapeGraphic;
class TCaSnapLinesList;

namespace kvld {
class IShapeCanvas;
class TBitmap32;
struct TTextFont;
struct TViewTransform;

// A graphic class as the factory keeps it: its record and its constructor over
// shape data.
struct TShapeGraphicClass {
    const TClassInfo* Info = nullptr;
    TCaShapeGraphic* (*Create)(TCaShapeData* Data) = nullptr;
};

// The class record of a graphic class T (which takes its shape data in its
// constructor).
template <class T> const TShapeGraphicClass* GraphicClassOf()
{
    static const TShapeGraphicClass record{&T::StaticClassInfo(),
                                           [](TCaShapeData* Data) -> TCaShapeGraphic* { return NewObject<T>(Data); }};
    return &record;
}

inline constexpr TColor32 kDefaultShapeColor = 0xFF007F00;
} // namespace kvld

class TCaShapeGraphic : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaShapeGraphic, TCaPersistentBaseItem)
    KVLD_NEED_UNDO_REDO(true)

public:
    explicit TCaShapeGraphic(TCaShapeData* Data);
    ~TCaShapeGraphic() override;

    // The class record this graphic was made by.
    virtual const kvld::TShapeGraphicClass* GetGraphicClass() const = 0;

    virtual std::string GetPromptText();
    virtual std::string GetHintText() { return {}; }
    TCaPointList* GetPointList() const;
    virtual bool IsOfCurrentComponentSet() { return false; }
    bool GetLocked() const;
    bool GetLockedPoint() const;
    TCaPoint* GetCurrentPoint() const;
    std::uint8_t GetHitKind() const { return FHitKind; }
    virtual kvld::TColor32 GetColor() { return FColor; }
    virtual void SetColor(kvld::TColor32 Value) { FColor = Value; }
    virtual std::string GetDigitizerName() = 0;
    virtual bool GetVisible() { return true; }
    virtual void SetVisible(bool) {}
    ICaBluePrint* GetBluePrint();
    // -5 on a sheet (five decimals), -2 without.
    int GetLengthDigits();

    // A nullptr PointClass adds a TCaDigitizerPoint.
    virtual int AddPoint(const kvld::TClassInfo* PointClass, double X, double Y);
    virtual int AppendPoint(const kvld::TClassInfo* PointClass, double X, double Y);
    virtual bool MovePointBy(int Index, double DX, double DY);
    virtual int InsertPoint(const kvld::TClassInfo* PointClass, double X, double Y, int Index);
    virtual bool DeletePoint(int Index);
    virtual bool RemovePoint(TCaPoint* Point);
    virtual bool MoveBy(double DX, double DY);
    virtual bool Offset(double DX, double DY);
    virtual void RotateAndOffset(double CX, double CY, double Angle, double DX, double DY);
    virtual void GetCenter(double& X, double& Y);
    virtual bool RotateAroundCenter(double Angle);
    virtual bool FlipVertical();
    virtual bool FlipHorizontal();
    virtual bool MirrorAboutY(double V);
    virtual bool MirrorAboutX(double V);
    // Across y = K x + B.
    virtual bool MirrorByLine(double K, double B);
    virtual bool HasSelectedPoint();
    // Called by the shape once its points and extra point lists are mirrored.
    virtual void AfterMirror() {}
    // Builds the shape's own floor polygons in place of its outline; false
    // leaves the outline to the shape.
    virtual bool BuildOwnPolygons(TCaMultiPolygonList&) { return false; }

    virtual int HitTest(double X, double Y, double Scale);
    virtual bool HitTestBody(double X, double Y, double Scale);
    // Draws the graphic; Plain leaves out selection marks, grips and labels.
    virtual void Draw(kvld::TBitmap32& Bitmap, bool Plain, const kvld::TViewTransform& View) = 0;
    virtual std::uint8_t HitTestVertex(double X, double Y, double Scale) = 0;
    virtual std::uint8_t HitTestEdge(double X, double Y, double Scale) = 0;
    // The later of two vertices within Tolerance wins; the dragged vertex is
    // never a target while the shape is not being drawn.
    virtual bool SnapToVertex(double& Tolerance, double& OutX, double& OutY, std::string& Kind, double X, double Y);
    virtual int GetPointCount();
    virtual int GetSegmentCount();
    virtual double GetPerimeter() { return 0; }
    virtual double GetLength() { return 0; }
    virtual double GetArea() { return 0; }
    virtual double GetDigitizerValue() { return 0; }
    // The measures of area kinds by floor (the floor text) and of the earthwork;
    // 0 for other kinds.
    virtual double GetFloorArea(std::string_view /*Floor*/) { return 0; }
    virtual double GetFloorPerimeter(std::string_view /*Floor*/) { return 0; }
    virtual double GetDigTopArea() { return 0; }
    virtual double GetDigBottomArea() { return 0; }
    virtual double GetCushionPerimeter() { return 0; }
    // The absolute area of the vertex polygon, and the polygon's area with the
    // rubber-band point while drawn: 0 for kinds without an area.
    virtual double GetOutlineArea() { return 0; }
    virtual double GetPolygonArea() { return 0; }
    // A measure no kind defines.
    virtual double GetReservedMeasure() { return 0; }
    // Puts a two-point line into its normal order; false where the kind has none.
    virtual bool NormalizeDirection() { return false; }
    // The shape's calculation: kinds with earthwork measures write them into
    // the component's result parameters (the getters above never write).
    virtual void StoreEarthworkResults() {}
    // While drawing with a vertex: |dx| and |dy| from the last vertex to the
    // record point; else both 0.
    void GetRubberOffset(double& DX, double& DY);

    // Drawing state: 1 while the shape is being drawn.
    TCaShapeGraphic* BeginDraw();
    TCaShapeGraphic* EndDraw();
    bool IsDrawing() const { return FDrawState == 1; }
    std::int8_t GetDrawState() const { return FDrawState; }
    bool GetAutoDeleted() const { return FAutoDeleted; }
    TCaRecordPoint* GetStartRecordPoint() const { return FStartRecordPoint; }
    TCaRecordPoint* GetRecordPoint() const { return FRecordPoint; }
    TCaPointList* GetMidPoints() const { return FMidPoints; }
    // Refills the mid points from the vertices.
    virtual void RebuildMidPoints();
    // The mid points, rebuilt first when the list is empty.
    TCaPointList* GetMidPointList();
    // The lines drawing commands snap to: emptied here; kinds with edges to
    // snap to fill them again. The list is only a cache of the shape, so it
    // lives outside the undo pages and is built again after they are written
    // back.
    virtual void RebuildSnapLines();
    // Kinds drawn as a band along a line: Lines becomes the stretch of the line
    // that each of Polygons covers, one line per polygon met, numbered by its
    // ID; the mid and side loops of Polygon from the band. Nothing here.
    virtual void CollectCoveredSpans(TCaMultiPolygonList* /*Polygons*/, TCaMultiPolygonLineList& /*Lines*/) {}
    virtual void FillMultiPolygon(TCaMultiPolygon& /*Polygon*/) {}
    // The snap lines, built on first use.
    TCaSnapLinesList* GetSnapLines();
    TCaShapeData* GetData() const { return FData; }
    std::int32_t GetCurrentEdge() const { return FCurrentEdge; }
    void SetCurrentEdge(std::int32_t Value) { FCurrentEdge = Value; }

    // What the concrete graphic kinds answer beyond the operations above
    // (points, lines, segments, dimensions); drawing goes through a canvas.
    virtual bool DeletedAfterEndDraw() { return false; }
    virtual double GetRubberLength() { return 0; }
    virtual std::string GetDigitizerValueText() { return {}; }
    // The sheet's length unit caption; empty without a sheet.
    std::string GetLengthUnitCaption();

    // ---- Vertex queries every kind shares (unCaShapeGraphicQueries.cpp) ----
    // The length caption followed by "2"; empty without a sheet.
    std::string GetAreaUnitCaption();
    // Inside or on the outline; false for kinds without one.
    virtual bool ContainsPoint(double, double) { return false; }
    // A segment shares a part with an edge of the outline; false for kinds
    // without one.
    virtual bool IntersectsSegment(const GLineSeg&) { return false; }
    // From (X, Y) to the centre of the vertices' bounds; 1.7e308 without vertices.
    virtual double GetDistanceTo(double X, double Y);
    // Appends a plain point at each vertex's (X, Y).
    virtual bool CopyPointsTo(TCaPointList& List);
    // Every vertex lies within the rectangle (borders included); true without vertices.
    bool IsInsideRect(double MinX, double MinY, double MaxX, double MaxY);
    // The edge from vertex Index to Index + 1; false outside 0 .. count - 2.
    bool GetSegment(int Index, GLineSeg& Segment);
    // Every edge; none below two vertices.
    std::vector<GLineSeg> GetSegments();
    // The vertex order turned round.
    void ReversePoints();
    // The outer and inner loops of the current floor's polygons move by
    // (DX, DY); the vertices stay.
    void MovePolygons(double DX, double DY);
    // The image bounds for kinds whose floor polygons are taken without the
    // sheet's scale; the vertices' image bounds here.
    virtual void GetUnscaledRegion(float& MinX, float& MinY, float& MaxX, float& MaxY);
    // The vertices' image bounds as singles.
    void GetRegion(float& MinX, float& MinY, float& MaxX, float& MaxY);
    // Hooks of the editing commands: after a transform, and while drawing an
    // extra layer; nothing here.
    virtual void RefreshAfterTransform() {}
    virtual void DrawExtraLayer(kvld::IShapeCanvas&, const kvld::TViewTransform&) {}
    // A point another shape places on this one; unchanged here.
    virtual GPointF ConstrainPoint(const GPointF& Point) { return Point; }
    // The relation to the sheet's axis net; nothing to refresh here.
    virtual bool UpdateAxisPosition() { return true; }
    // -1 when no edge lies near.
    virtual int FindInsertIndex(double, double, double) { return -1; }
    // The edge near Point (which moves onto it); -1, Point untouched, when none.
    virtual int GetSegmentIndexAt(GPointF&, double) { return -1; }
    // Reference: the previous vertex of a shape being drawn, or nullptr.
    virtual bool SnapToEdge(double&, double&, double&, const GPointF*, std::string&, double, double) { return false; }
    virtual std::uint8_t HitTestPoint(double, double, double) { return 0; }
    virtual int HitTestInside(double, double, double) { return 0; }
    // No graphic kind answers more than 0 here.
    virtual int HitTestReserved(double, double, double) { return 0; }
    virtual void DrawOn(kvld::IShapeCanvas&, bool, const kvld::TViewTransform&) {}
    virtual void DrawOnSheet(ICaBluePrint*, kvld::IShapeCanvas&, bool, const kvld::TViewTransform&) {}
    virtual void DrawAnnotations(kvld::IShapeCanvas&, bool, const kvld::TViewTransform&) {}
    virtual std::string GetPositionText() { return {}; }
    virtual std::string GetExtraText() { return {}; }
    // The shape's position among the axis nets; empty here.
    virtual std::string GetLocationText() { return {}; }
    virtual std::string GetFontName() { return "tahoma"; }
    virtual kvld::TColor GetFontColor() { return 0; }
    virtual int GetFontSize() { return 12; }
    void SetAutoDeleted(bool Value) { FAutoDeleted = Value; }
    // The expanded vertices' bounds in image coordinates; the start values
    // (2147483647, -2147483647) without a sheet or vertices.
    virtual void GetImageBounds(double& MinX, double& MinY, double& MaxX, double& MaxY);
    // The image bounds taken back to model coordinates.
    void GetUniqueRegion(double& Left, double& Top, double& Right, double& Bottom);
    // Image points through the sheet (unchanged without one), and on to the screen.
    GPointF ModelToImagePoint(double X, double Y);
    GPointF ModelToScreen(double X, double Y, const kvld::TViewTransform& View);
    // The distance of two image points in model units, rounded to GetLengthDigits.
    double GetSheetDistance(const GPointF& A, const GPointF& B);
    // 0 to 360 degrees from the X axis.
    static double GetLineAngleDegrees(double X1, double Y1, double X2, double Y2);
    void DrawGrips(kvld::IShapeCanvas& Canvas, const kvld::TViewTransform& View);
    // "<distance>mm" along the edge of two image points.
    void DrawSegmentLength(kvld::IShapeCanvas& Canvas, const GPointF& A, const GPointF& B,
                           const kvld::TTextFont& Font, const kvld::TViewTransform& View);
    void DrawDimensionLine(kvld::IShapeCanvas& Canvas, const GPointF& A, const GPointF& B, double Length,
                           const kvld::TTextFont& Font, const kvld::TViewTransform& View);
    // The grip square (half side PointSize) around a screen point, filled and
    // framed, both colours made opaque.
    static void DrawGrip(kvld::IShapeCanvas& Canvas, double X, double Y, kvld::TColor32 Frame, kvld::TColor32 Fill);
    // The grip (red inside when Highlight) with two diagonals of 10 pixels
    // each way in the fill colour less 1000, made opaque.
    static void DrawCrossGrip(kvld::IShapeCanvas& Canvas, double X, double Y, kvld::TColor32 Frame,
                              kvld::TColor32 Fill, bool Highlight);
    // A tick of HalfWidth pixels each side across both ends of the image
    // segment A-B, and the segment in green at alpha 200; nothing when the
    // ends coincide.
    static void DrawDimensionTicks(kvld::IShapeCanvas& Canvas, const GPointF& A, const GPointF& B, double HalfWidth,
                                   const kvld::TViewTransform& View);
    // The stroke of the image segment A-B in Color.
    static void DrawDimensionArrow(kvld::IShapeCanvas& Canvas, const GPointF& A, const GPointF& B,
                                   kvld::TColor32 Color, const kvld::TViewTransform& View);
    // The lengths of the two edges meeting at the corner Q (P and R its
    // neighbours, image points), shifted 25 pixels off the chord R-P: ticks,
    // a stroke from each end to the edge's middle, and each length at its
    // edge's outer half; a length of "0" is not written, coinciding P and R
    // draw nothing.
    void DrawCornerDimensions(kvld::IShapeCanvas& Canvas, const GPointF& P, const GPointF& Q, const GPointF& R,
                              const kvld::TTextFont& Font, const kvld::TViewTransform& View);

    // Colour and mid points of another graphic.
    void Assign(TObject* Source) override;
    std::string GetElementName() override { return "ShapeGraphic"; }
    // ' GraphicType=".." DGC=".."'; kinds append their own attributes.
    std::string GetXmlAttributes() override;
    // <ShapeGraphic [GetXmlAttributes]><FMPList/><MPt .../>...</ShapeGraphic>
    int SaveToStream(kvld::TStream* Stream) override;
    // DGC: 64-bit conversion cut to 32 bits; missing or no number: 0xFF007F00.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    // An MPt child appends a mid point that reads itself.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;

protected:
    void SetHitKind(std::uint8_t Value) { FHitKind = Value; }
    void SetDrawState(std::int8_t Value) { FDrawState = Value; }
    // Draw through a canvas over the bitmap.
    void DrawOnBitmap(kvld::TBitmap32& Bitmap, bool Plain, const kvld::TViewTransform& View);
    // The snap-line list, made when missing, emptied, for a kind to refill.
    std::unique_ptr<TCaSnapLinesList>& ClearedSnapLines();

private:
    // Frees the snap-line list kept for this graphic.
    void ForgetSnapLines() noexcept;

    kvld::TColor32 FColor = kvld::kDefaultShapeColor;
    // The sheet is found when first asked, also while the model is only read:
    // cached outside the undo pages, and so are the view's hit kind and edge.
    kvld::TReadCache<ICaBluePrint> FBluePrintCache;
    TCaPointList* FMidPoints;
    TCaShapeData* FData;
    TCaRecordPoint* FStartRecordPoint = nullptr;
    kvld::TViewValue<std::uint8_t, 0> FHitKind;
    std::int8_t FDrawState = 0;
    TCaRecordPoint* FRecordPoint = nullptr;
    bool FAutoDeleted = false;
    kvld::TViewIndex FCurrentEdge;
    kvld::TReadCache<TCaSnapLinesList> FSnapLines;
};
