#pragma once
// The user-drawn section shape, "自定义": the polygon drawn in the section
// editor becomes one outline point per vertex relative to the base point and
// fixed results for area, perimeter, width and height.
#include "BusiModel/ParamShapes/unCaCustomParamPoint.h"
#include "BusiModel/ParamShapes/unCaShapeScaleIntf.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

#include <filesystem>
#include <memory>

class TCaBaseParamDrawing;
class TCaCustomBackgroundImage;
class TCaParamDrawingLine;
class TCaParamDrawingCross;
class TCaParamDrawingList;
class TCaPoint;
class TCaPointList;
namespace kvld {
class IShapeCanvas;
}

class TCaCustomParameterizeShape : public TCaListParameterizeShape, public ICaShapeScale, public ICaCustomOutlineEdit {
    KVLD_CLASS(TCaCustomParameterizeShape, TCaListParameterizeShape)

public:
    TCaCustomParameterizeShape();
    ~TCaCustomParameterizeShape() override;

    bool InitSteelParams() override;

    // ---- Outline editing ----
    void AddOutlinePoint(double X, double Y);
    void SetCurrentPoint(double X, double Y);
    // With 3 or more vertices: base point at the sketch's centre, base cross,
    // outline points and results; the line is finished.
    void FinishOutline();
    void ReopenOutline();
    void ClearPolygon();
    void ClearBaseCross();
    // The cross holds exactly the base point.
    void RebuildBaseCross();
    // The points in sheet scale, centred on (500, 500), with the base point there.
    void LoadOutlineFrom(TCaPointList* Points);
    // Outline points and the four results from the line's vertices.
    void RebuildFromOutline();
    void InsertOutlinePoint(int Index, double X, double Y);
    void DeleteOutlinePoint(int Index);
    // Every selected vertex, the last first, then FinishOutline.
    void DeleteSelectedOutlinePoints();
    // The first selected vertex of the selected line moved, then FinishOutline.
    void MoveSelectedVertex(double DX, double DY);
    // Moves vertex Index; with a base cross the base point goes to the centre
    // of the sketch; then outline points, results and custom points follow and
    // the outline counts as changed.
    void MoveOutlineVertex(std::int32_t Index, double DX, double DY) override;
    // Every point of every sketch element.
    void MoveSketch(double DX, double DY);
    // Every point of the dimension drawings the editor added.
    void MoveDrawings(double DX, double DY);
    // The first vertex within Tolerance of (X, Y) in both coordinates, else -1.
    int FindVertexAt(double X, double Y, double Tolerance) const;
    // The first outline vertex a pick at (X, Y) hits at the view's zoom (the
    // point hit size over the zoom, each way), else -1.
    int HitVertex(float Zoom, float X, float Y) const;
    // The outline exists and is closed.
    bool IsOutlineClosed() const;
    // The edge nearest (X, Y) closer than 16 / Scale (edge i joins vertex i - 1
    // and i, edge n the last and the first; the first on ties), else -1.
    int FindEdgeAt(double X, double Y, double Scale) const;
    // "12.50  (X: 7.5 Y: 10)": the length with two decimals when it has a
    // fraction, then the coordinate differences.
    static std::string EdgeLabelText(GPointF A, GPointF B);
    // The digitizer-shape parameter "垫层外扩值" (100 mm).
    void AddCushionExtension();
    // The steel parameters become the three of an opening beam.
    void UseOpeningBeamSteel();
    int GetVertexCount() const;
    bool IsDrawing() const;
    // Stopping, placing the base point and the properties need a polygon of
    // more than 2 vertices.
    bool CanStopDrawing() const { return HasProperties(); }
    bool CanSetInsertPoint() const { return HasProperties(); }
    bool HasProperties() const { return GetVertexCount() > 2; }
    bool CanClearPolygon() const { return FOutlineLine != nullptr; }
    TCaParamDrawingLine* GetOutlineLine() const { return FOutlineLine; }
    TCaParamDrawingCross* GetBaseCross() const { return FBaseCross; }

    // ---- Selection ----
    // The line's selection.
    bool GetSelected() const override;
    // The shape's and the line's.
    void SetSelected(bool Value) override;
    // The first selected vertex of a selected line, else nullptr.
    TCaPoint* GetSelectedVertex() const;
    // Selects every sketch element the hit test at (X, Y) accepts; true when any.
    bool SelectDrawingsAt(double X, double Y, double Scale);

    // ---- Editor drawing ----
    // The sketch elements through View, then the edge labels.
    void DrawEditor(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View);
    // With ShowEdgeLengths and a line: while drawing the edge from the last
    // vertex to the cursor, else every edge and the closing one, each labelled
    // along itself; a label of length "0" is left out.
    void DrawEdgeLabels(kvld::IShapeCanvas& Canvas, const kvld::TViewTransform& View);
    // The outline as a filled area and the base cross, fitted into two thirds
    // of the picture; nothing on an empty picture. True.
    bool DrawExample(kvld::TBitmap32& Picture) override;
    bool GetShowEdgeLengths() const { return FShowEdgeLengths; }
    void SetShowEdgeLengths(bool Value) { FShowEdgeLengths = Value; }
    // Further elements the editor adds (dimension lines); owned by the shape.
    TCaParamDrawingList* GetBackDrawingList() const { return FBackDrawingList.get(); }
    void AddBackDrawing(std::unique_ptr<TCaBaseParamDrawing> Drawing);
    TCaCustomBackgroundImage* GetBackgroundImage() const { return FBackgroundImage.get(); }
    // The custom shape files' folder: "参数化图形\自定义" in "系统数据".
    static std::filesystem::path GetCustomShapeFolder();

    // ---- Measurements of the line's vertices ----
    double GetArea() const;
    double GetPerimeter() const;
    double GetWidthX() const;
    double GetHeightY() const;
    // Over all points of all sketch elements; 2147483648 / -2147483648 when empty.
    void GetDrawingBounds(TCaShapeBounds& Bounds) const;

    // ---- Grid and scales ----
    void SetGrid(int GridWidth, int HorzInterval, int GridHeight, int VertInterval);
    int GetGridWidth() const { return FGridWidth; }
    int GetGridHeight() const { return FGridHeight; }
    int GetHorzInterval() const { return FHorzInterval; }
    int GetVertInterval() const { return FVertInterval; }
    bool GetHorzScaleSet() const override { return FHorzScaleSet; }
    bool GetVertScaleSet() const override { return FVertScaleSet; }
    // The other axis's scale when only that one is set.
    double GetHorzScale() const override;
    void SetHorzScale(double Value) override;
    double GetVertScale() const override;
    void SetVertScale(double Value) override;
    bool GetOutlineChanged() const { return FOutlineChanged; }
    double GetOriginX() const { return FOriginX; }
    double GetOriginY() const { return FOriginY; }
    void SetOrigin(double X, double Y)
    {
        FOriginX = X;
        FOriginY = Y;
    }

    // The shape's own name, which GetName answers and the file name is made of
    // (SetName keeps the item's name, which shapes do not show).
    void SetShapeName(std::string_view Value) { FName = Value; }
    // The name and the first category's code, then ".xml"; "" when the name or
    // the code could leave the shape folder (a separator or "..").
    std::string GetStorageFileName() const override;
    void ApplyOffset(double DX, double DY) override;
    void MarkAllParamsChanged(bool Flag) override;
    bool AnyParamChanged() const override;
    void AfterLoad() override;
    void Assign(TObject* Source) override;
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;

protected:
    // <SCALE HI HW HH VI ICSPC/>, then the background image.
    void WriteExtraChildren(kvld::TStream* Stream) override;

private:
    void ReadScale(const TCaSAXAttributes& Attributes);

    TCaParamDrawingLine* FOutlineLine = nullptr; // held by the drawing list
    TCaParamDrawingCross* FBaseCross = nullptr;  // held by the drawing list
    std::unique_ptr<TCaParamDrawingList> FBackDrawingList;
    bool FShowEdgeLengths = true;
    std::unique_ptr<TCaCustomBackgroundImage> FBackgroundImage;
    bool FHorzScaleSet = false;
    bool FVertScaleSet = false;
    double FHorzScale = 1.0;
    double FVertScale = 1.0;
    int FGridWidth = 1000;
    int FGridHeight = 1000;
    int FVertInterval = 100;
    int FHorzInterval = 100;
    double FOriginX = 0;
    double FOriginY = 0;
    bool FOutlineChanged = false;
};

namespace kvld {

// The folder of the custom shape files under a "系统数据" folder.
std::filesystem::path CustomShapeFolderOf(const std::filesystem::path& DataFolder);

} // namespace kvld
