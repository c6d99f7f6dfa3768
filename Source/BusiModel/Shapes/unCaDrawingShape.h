#pragma once
// The base of every shape on a drawing sheet that has a vertex list and a
// graphic. It pairs two owned objects, the shape data (vertices, lock flags,
// rotation) and the graphic (how a shape of its kind is measured, hit, moved and
// drawn), and passes nearly every operation on to the graphic. It adds the
// replacement of the graphic by class, the copy of both halves, the selection
// rule (an invisible shape is never selected), picking, snapping to mid points,
// click selection and rescaling when the sheet's scale changes.
#include "BusiModel/Geometry/unCaBaseShape.h"
#include "BusiModel/Shapes/unCaShapeGraphic.h"

#include <string>

class TCaShapeData;

namespace kvld {
// The object-snap switches of the drawing settings that snapping reads.
struct TShapeSnapSettings {
    bool SnapEndPoint = true;
    bool SnapCompCenter = true;
    bool SnapLineCenter = true;
    // The insertion and base points of parameterized areas.
    bool SnapInsertPoint = true;
    bool SnapBasePoint = true;
    // The sheet's nodes between axes and crossings of shapes.
    bool SnapInterAxisNode = true;
    bool SnapIntersectNode = true;
};
} // namespace kvld

class TCaDrawingShape : public TCaBaseShape {
    KVLD_CLASS(TCaDrawingShape, TCaBaseShape)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaDrawingShape();
    ~TCaDrawingShape() override;

    TCaShapeData* GetShapeData() const { return FShapeData; }
    // The graphic; an empty graphic is made over the shape data when none is set.
    TCaShapeGraphic* GetShapeGraphic();
    const kvld::TShapeGraphicClass* GetGraphicClass();
    // Nothing for the current graphic's class; else the old graphic is freed and
    // one of the class is made over the shape data.
    virtual void SetGraphicClass(const kvld::TShapeGraphicClass* GraphicClass);

    // Base shape and item overrides.
    std::string GetPrompt() const override;
    std::string GetHint() const override;
    TCaPointList* GetPointList() override;
    bool GetVisible() const override;
    void SetVisible(bool Value) override;
    bool GetLocked() const override;
    void SetLocked(bool Value) override;
    bool GetLockedPoint() const override;
    void SetLockedPoint(bool Value) override;
    bool GetAutoDeleted() const override;
    // False when invisible, else the graphic's flag.
    bool GetSelected() const override;
    void SetSelected(bool Value) override;
    TCaPoint* GetPointAt(float X, float Y, float Scale) override;
    // Shape data, graphic class and graphic of another drawing shape.
    void Assign(TObject* Source) override;

    std::string GetPromptText();
    std::string GetHintText();
    TCaPoint* GetCurrentPoint();
    std::uint8_t GetHitKind();
    int GetDrawState();
    virtual kvld::TColor32 GetColor();
    virtual std::string GetDigitizerName();
    virtual double GetDigitizerValue();
    void GetCenter(double& X, double& Y);
    int GetPointCount();
    int GetSegmentCount();
    double GetPerimeter();
    double GetLength();
    virtual double GetArea();

    virtual int AddPoint(const kvld::TClassInfo* PointClass, double X, double Y);
    int AppendPoint(const kvld::TClassInfo* PointClass, double X, double Y);
    virtual int InsertPoint(int Index, const kvld::TClassInfo* PointClass, double X, double Y);
    virtual void DeletePoint(int Index);
    virtual void RemovePoint(TCaPoint* Point);
    virtual bool MoveBy(double DX, double DY);
    virtual bool MovePointBy(int Index, double DX, double DY);
    virtual void RotateAndOffset(double CX, double CY, double Angle, double DX, double DY);
    virtual bool RotateAroundCenter(double Angle);
    virtual bool FlipVertical();
    virtual bool FlipHorizontal();
    virtual bool MirrorAboutY(double V);
    virtual bool MirrorAboutX(double V);
    virtual bool MirrorByLine(double K, double B);
    bool Offset(double DX, double DY);
    bool HasSelectedPoint();
    int HitTest(double X, double Y, double Scale);
    bool HitTestBody(double X, double Y, double Scale);
    std::uint8_t HitTestVertex(double X, double Y, double Scale);
    std::uint8_t HitTestEdge(double X, double Y, double Scale);
    TCaShapeGraphic* BeginDraw();
    TCaShapeGraphic* EndDraw();
    bool IsDrawing();
    virtual void Draw(kvld::TBitmap32& Bitmap, bool Plain, const kvld::TViewTransform& View);

    // Snaps a cursor position to a vertex or a mid point; Tolerance comes back in
    // the caller's units.
    virtual bool SnapPoint(double& Tolerance, double& X, double& Y, std::string& SnapName, double CursorX,
                           double CursorY, const kvld::TShapeSnapSettings& Settings);
    // Snaps a cursor position onto an edge of the graphic (Reference: the
    // previous vertex of a shape being drawn, or nullptr); Tolerance comes back
    // as the distance found.
    bool SnapToEdge(double& Tolerance, double& X, double& Y, const GPointF* Reference, std::string& Kind,
                    double CursorX, double CursorY);
    // Click selection: selects an unselected shape that is hit; with Ctrl (bit
    // value 4 of Shift) toggles a selected one.
    bool SelectAt(unsigned Shift, double X, double Y, double Scale);
    // Rescales the vertices about (CenterX, CenterY) to new sheet scales; nothing
    // when a new scale is 0.
    virtual void ScaleToSheet(double NewHorizontal, double NewVertical, double CenterX, double CenterY);
    void ScaleFromSheet(double NewHorizontal, double NewVertical, double CenterX, double CenterY);
    virtual bool IsSpecialKind() { return false; }

    // Passed to the graphic unchanged.
    TCaRecordPoint* GetStartRecordPoint();
    TCaRecordPoint* GetRecordPoint();
    bool IsOfCurrentComponentSet();
    bool DeletedAfterEndDraw();
    int FindInsertIndex(double X, double Y, double Scale);
    std::uint8_t HitTestPoint(double X, double Y, double Scale);
    int GetSegmentIndexAt(GPointF& Point, double Scale);
    void DrawOnSheet(ICaBluePrint* Sheet, kvld::IShapeCanvas& Canvas, bool Plain, const kvld::TViewTransform& View);
    void DrawAnnotations(kvld::IShapeCanvas& Canvas, bool Plain, const kvld::TViewTransform& View);
    // The vertices' bounds in image coordinates.
    void GetRegion(float& MinX, float& MinY, float& MaxX, float& MaxY);
    // The floor polygons' bounds when there are any, else the vertices' bounds
    // taken back to model coordinates.
    void GetUniqueRegion(double& Left, double& Top, double& Right, double& Bottom);
    virtual double GetFloorArea(std::string_view Floor);
    double GetFloorPerimeter(std::string_view Floor);
    double GetTopArea();
    double GetBottomArea();
    double GetReservedMeasure();
    double GetCushionPerimeter();
    double GetOutlineArea();
    double GetPolygonArea();
    double GetRubberLength();
    std::string GetDigitizerValueText();
    bool NormalizeDirection();

protected:
    // For descendants whose shape data is of their own class.
    explicit TCaDrawingShape(TCaShapeData* Data);
    // Every vertex's X times SX and Y times SY, nothing else.
    void MultiplyVertices(double SX, double SY);

private:
    void ScaleVertices(double SX, double SY, double CenterX, double CenterY);

    TCaShapeData* FShapeData;
    TCaShapeGraphic* FShapeGraphic = nullptr;
};
