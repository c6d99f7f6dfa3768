#pragma once
// The proxy of the section shape editors: its picture is a blank canvas it makes
// itself, on which the edited user shape is drawn over its grid and an optional
// background picture. It converts between view pixels, canvas pixels and the
// shape's millimetres, snaps picked points to the grid and hosts the editor's
// current command. It lives beside the commands because it drives them.
#include "BusiModel/Geometry/unCaGeometerTypes.h"
#include "BusiModel/Render/unCaCustomBackgroundImageProxy.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class TCaBaseCommand;
class TCaBaseParamDrawing;
class TCaComponent;
class TCaParameterizeShapeStore;
class TCaCustomParameterizeShape;
class TCaListParameterizeShape;
class TCaPoint;
class TCaCustomShapeCoordinate;

namespace kvld {
struct TViewTransform;
}

class TCaParamShapeImageProxy : public TCaBaseImageProxy {
    KVLD_CLASS(TCaParamShapeImageProxy, TCaBaseImageProxy)

public:
    // Whether the canvas came up, and the reload flag (always 0 here).
    using TImageLoadedEvent = std::function<void(bool Loaded, std::uint8_t ReloadFlag)>;

    TCaParamShapeImageProxy();
    ~TCaParamShapeImageProxy() override;

    TCaCustomParameterizeShape& GetShape() const { return *FShape; }
    TCaCustomShapeCoordinate& GetCoordinate() const { return *FCoordinate; }
    TCaCustomBackgroundImageProxy& GetBackgroundProxy() { return FBackgroundProxy; }
    const std::string& GetCanvasStream() const { return FCanvasStream; }

    // ---- Canvas ----
    // Grid and shape take the drawing's size and spacing; the canvas is made
    // anew 400 pixels larger than the drawing each way, the grid centred on it.
    virtual void SetBounds(int Width, int StepX, int StepY, int Height);
    void RebuildCanvas();
    // A black picture of (Width + 400) × (Height + 400) pixels as JPEG bytes.
    void MakeBlankCanvas(int Width, int Height);
    // Loads the canvas and takes its size and margins (0 when it cannot be
    // loaded, which is not reported otherwise); OnImageLoaded follows in any case.
    void LoadCanvas(const std::string& Stream);
    // Raises EInvalidGraphic "不支持的文件扩展名！(.jpg)" when no picture class or
    // loader serves the canvas, EFOpenError "图纸文件流不能打开！\r\n" for a canvas
    // without a size.
    bool LoadCanvasFromStream(const std::string& Stream, std::uint8_t& Capabilities);
    // The smallest zoom lets the whole canvas fit the view, 0.15 at most.
    void UpdateZoomLimits();
    // The zoom that fits the canvas into the view, MaxScale at most; 1.0
    // without a canvas.
    void GetFitZoom(int& ViewWidth, int& ViewHeight, double& Zoom) const;
    double GetFitScale() const;
    // The grid's bottom edge on the canvas's bottom edge.
    void AlignOriginToBottom();
    void StoreOriginInShape();

    // ---- View ----
    // Nothing at all at zoom 0; otherwise clamped as every view, in double
    // precision.
    void SetOffset(float X, float Y) override;

    // ---- Conversions ----
    GPointF ScreenToImagePoint(int X, int Y) const;
    void ImageToScreenPoint(int& SX, int& SY, double X, double Y) const;
    // Shape units with Y upwards from the grid's bottom edge.
    GPointF ScreenToShape(double X, double Y) const;
    GPointF ScreenToShapeUnflipped(double X, double Y) const;
    GPointF ShapeToImage(double X, double Y) const;
    void ShapeToScreen(int& SX, int& SY, double X, double Y) const;
    // What grid, shape and snap frame are drawn through: the margins, the
    // scrolls of the grid's origin, the zoom and the inverse shape scales.
    kvld::TViewTransform ShapeTransform() const;

    // ---- Drawing ----
    void DrawBackground(kvld::TBitmap32& Bitmap);
    void DrawGrid(kvld::TBitmap32& Bitmap) const;
    void DrawShape(kvld::TBitmap32& Bitmap);
    // A user shape shown for reference is drawn as in the editor.
    void DrawReferenceOutline(kvld::TBitmap32& Bitmap) const;
    // A shape shown for reference, whatever its kind, outlined in white two
    // pixels wide at its own place; a user shape through the edited shape's
    // scales, any other at scale 1.
    void DrawReferenceShape(kvld::TBitmap32& Bitmap) const;
    // A sketch element in canvas pixels (the editor's dimension items).
    void DrawItem(kvld::TBitmap32& Bitmap, TCaBaseParamDrawing& Item) const;
    // A green square frame at the last snapped point, while it is valid.
    void DrawSnapFrame(kvld::TBitmap32& Bitmap) const;
    // Two one-pixel squares 10 and 12 pixels wide about the point, opaque.
    static void DrawSquareFrame(kvld::TBitmap32& Bitmap, float X, float Y, kvld::TColor32 Color);

    // ---- Editing ----
    // Only while the outline is drawn: the first grid point within 15 view
    // pixels in X and in Y; the point itself when none.
    bool SnapPoint(double& OutX, double& OutY, double X, double Y);
    bool GetSnapValid() const { return FSnapValid; }
    double GetSnapX() const { return FSnapX; }
    double GetSnapY() const { return FSnapY; }
    // The shape's dimension drawings first, then the grid's axes.
    bool SelectAt(double X, double Y);
    void ClearSelection();
    bool IsCoordinateSelected() const;
    // The outline's first selected vertex moved to (X, Y) in shape units.
    void MoveSelectedPoint(double X, double Y);
    void DeleteSelectedPoints();
    // The dimension drawings of the selected shape moved by (DX, DY).
    void MoveSelectedDrawings(double DX, double DY);
    // The outline vertex a pick at (X, Y) in shape units hits at the zoom
    // becomes the one to move; -1 for none.
    int PickVertex(float X, float Y);
    int GetSelectedVertex() const { return FSelectedVertex; }
    // The shape is selected, its outline closed and a vertex picked.
    bool CanMoveVertex() const;
    void SetVertexTarget(GPointF Point) { FVertexTarget = Point; }
    GPointF GetVertexTarget() const { return FVertexTarget; }
    // The picked vertex goes to the target, when it can move.
    void MoveVertexToTarget();
    // The outline's first selected vertex; nullptr for none.
    TCaPoint* GetCurrentPoint() const;
    // The model point of the editor's last press, which the insert command and
    // the insertion index work from.
    void SetPressPoint(double X, double Y) { FPressPoint = {X, Y}; }
    GPointF GetPressPoint() const { return FPressPoint; }
    // The end-vertex index of the outline edge nearest (X, Y) (the vertex count
    // for the closing edge), -1 when it lies 16 view pixels or farther away;
    // remembered for the next insertion.
    int FindInsertIndex(double X, double Y);
    int GetInsertIndex() const { return FInsertIndex; }
    // The outline is selected and closed and the last press found an edge.
    bool CanInsertVertex() const;
    // A vertex at the last press, where that press found its edge.
    void InsertVertex();
    // A shape shown for reference (not owned); nullptr for none.
    void SetReferenceShape(TCaListParameterizeShape* Shape) { FReferenceShape = Shape; }
    TCaListParameterizeShape* GetReferenceShape() const { return FReferenceShape; }

    // ---- Commands ----
    TCaBaseCommand* GetCommand() const { return FCommand; }
    // Another command is stored first, then the former one finishes.
    void SetCommand(TCaBaseCommand* Command);
    // A command that finished by itself is let go without finishing again.
    void DropCommand() { FCommand = nullptr; }
    virtual bool CanStartCommand();
    virtual bool CanRunCommand();
    virtual bool CanEndCommand();
    virtual bool StartCommand();
    virtual bool RunCommand();
    virtual bool EndCommand();
    // False while the command collects points.
    bool IsCommandIdle() const;

    // ---- Background ----
    // The shape's background object filled from the file (none for "无").
    void LoadBackground(const std::filesystem::path& FileName, std::string_view Guid, double CornerX, double CornerY,
                        double VertScale, double HorzScale);

    // ---- User shapes ----
    // The program's store of section shapes the user shapes join (not owned);
    // its folder of user shapes is where they are written and read.
    void SetShapeStore(TCaParameterizeShapeStore* Store) { FStore = Store; }
    TCaParameterizeShapeStore* GetShapeStore() const { return FStore; }
    // The edited shape saved as a user shape under the name, for the
    // component's category and sub-class: a component that names a section
    // shape has that store shape read again from the file; otherwise an
    // existing file answers false and a new shape joins the store.
    bool SaveAsTemplate(std::string_view Name, TCaComponent* Component);
    // The same for a category and sub-class, false when the store holds the name.
    bool SaveNewTemplate(std::string_view Name, std::string_view Category, std::string_view Unused,
                         std::string_view SubClass);
    // The same for a component definition of the category and sub-class that
    // names a section shape (Named) or not yet.
    bool SaveTemplateFor(std::string_view Name, std::string_view Category, std::string_view SubClass, bool Named);
    // The edited shape read from the user shape's file; false when there is none.
    bool LoadTemplate(std::string_view Name, TCaComponent* Component);
    bool LoadTemplateFor(std::string_view Name, std::string_view Category, std::string_view SubClass);

    // The folder user shapes are saved into: the store's, else the program's.
    std::filesystem::path GetTemplateFolder() const;

    bool IsCanvasLoaded() const { return FCanvasLoaded; }
    TImageLoadedEvent OnImageLoaded;

protected:
    // A proxy with a grid of its own kind swaps it in at construction.
    void SetCoordinate(std::unique_ptr<TCaCustomShapeCoordinate> Coordinate);
    // The snap record that the paint's green sign shows.
    void ShowSnap(double X, double Y)
    {
        FSnapX = X;
        FSnapY = Y;
        FSnapValid = true;
    }
    void HideSnap() { FSnapValid = false; }

private:
    // Category and sub-class recorded, the name set, the origin copied when
    // asked; the shape's file in the user-shape folder, empty when the name
    // cannot be a file there.
    struct TShapeKind {
        std::string Category;
        std::string SubClass;
    };
    static std::optional<TShapeKind> KindOf(TCaComponent* Component);
    std::filesystem::path PrepareTemplate(std::string_view Name, const std::optional<TShapeKind>& Kind,
                                          bool CopyOrigin);
    bool SaveTemplateOf(std::string_view Name, const std::optional<TShapeKind>& Kind, bool Named);
    bool LoadTemplateOf(std::string_view Name, const std::optional<TShapeKind>& Kind);
    // The shape written and a copy read from its file joins the store's list,
    // which is written too.
    bool AddToStore(const std::filesystem::path& Path);

    std::unique_ptr<TCaCustomParameterizeShape> FShape;
    std::unique_ptr<TCaCustomShapeCoordinate> FCoordinate;
    TCaCustomBackgroundImageProxy FBackgroundProxy;
    std::string FCanvasStream;
    TCaListParameterizeShape* FReferenceShape = nullptr;
    TCaParameterizeShapeStore* FStore = nullptr;
    TCaBaseCommand* FCommand = nullptr;
    GPointF FPressPoint;
    int FInsertIndex = -1;
    int FSelectedVertex = -1;
    GPointF FVertexTarget;
    double FSnapX = 0;
    double FSnapY = 0;
    bool FSnapValid = false;
    bool FCanvasLoaded = false;
};
