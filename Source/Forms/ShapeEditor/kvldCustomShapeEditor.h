#pragma once
// What the polygon editor ("多边形编辑器") decides without its widgets: the
// user-defined section shape drawn on a millimetre grid over an optional
// drawing sheet, the tools it starts, which of them may run, the checks and
// the naming on OK, and how the view's mouse, wheel and key input reach the
// current tool, the selection and the dragged vertex. The window supplies the
// boxes, the pop-up menu, the repaint and the cursor through THost.
#include "BusiModel/Commands/ShapeEditor/kvldVertexLocateIntf.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaProject;
class TCaBaseCommand;
class TCaBluePrint;
class TCaComponent;
class TCaCustomParameterizeShape;
class TCaListParameterizeShape;
class TCaParamShapeImageProxy;
class TCaParameterizeShapeStore;
class TCaSysComponent;
class TObject;

namespace kvld {

class TBitmap32;
class TCustomShapeEditorView;
class TSetGridPropertyPage;

enum class TEditorButton { Left, Right, Middle };

// The held buttons and keys of a mouse event.
struct TEditorMouse {
    bool Shift = false;
    bool Left = false;
    bool Right = false;
    bool Middle = false;
};

class TCustomShapeEditor {
public:
    struct THost {
        std::function<void()> Repaint;
        std::function<void(int Cursor)> SetCursor;
        std::function<bool(const TVertexLocateAsk& Ask, GPointF& Vertex)> LocateVertex;
        // The pop-up menu at a view position.
        std::function<void(int X, int Y)> Popup;
        // The general input box in its file-name mode; true on OK.
        std::function<bool(std::string& Name)> AskName;
        // The grid dialog, filled; true on OK.
        std::function<bool(TSetGridPropertyPage& Page)> AskGrid;
        std::function<void(TCaCustomParameterizeShape& Shape)> ShowProperties;
        // The view's origin on the screen.
        std::function<void(int& Left, int& Top)> ViewOrigin;
        std::function<void(std::string_view Text)> ShowPosition;
        // After the zoom or the offsets changed.
        std::function<void()> UpdateScrollBars;
    };
    struct TBackgroundItem {
        std::string Text;
        TCaBluePrint* Sheet = nullptr;
    };
    struct TActionStates {
        bool GridDefine = false;
        bool DrawLine = false;
        bool ClearPolygon = false;
        bool InsertPoint = false;
        bool Properties = false;
        bool MoveBackground = false;
        bool Back = false;
    };
    struct TPopupStates {
        bool Stop = false;
        bool DeletePoint = false;
        bool AddPoint = false;
        bool StopMove = false;
    };

    // FormCreate: the proxy with a 1000 x 1000 grid of 100 mm spacing, the edge
    // lengths shown.
    explicit TCustomShapeEditor(THost Host);
    // FormDestroy: the tools forget the editor's view and proxy.
    ~TCustomShapeEditor();
    TCustomShapeEditor(const TCustomShapeEditor&) = delete;
    TCustomShapeEditor& operator=(const TCustomShapeEditor&) = delete;

    TCaParamShapeImageProxy& GetProxy() const { return *FProxy; }
    TCaCustomParameterizeShape& GetShape() const;
    // The program's store of section shapes the saved shapes join (not owned).
    void SetShapeStore(TCaParameterizeShapeStore* Store);

    // ---- Entry points ----
    void SetHideBackgroundChooser(bool Value) { FHideBackgroundChooser = Value; }
    bool GetHideBackgroundChooser() const { return FHideBackgroundChooser; }
    void OpenForComponent(TCaProject* Project, TCaSysComponent* Component);
    void OpenForNewShape(TCaProject* Project, std::string_view Category, std::string_view SubClass);
    void SetHostComponent(TCaComponent* Component, bool ShowEditedShape);
    void LoadShape(std::string_view Name);
    // A component's own user-drawn section shown for viewing: a copy of it
    // on its own grid; nullptr shows an empty polygon.
    void LoadSection(const TCaCustomParameterizeShape* Section);
    void ApplyHostGrid();
    void FillBackgroundChooser(TCaProject* Project);
    const std::vector<TBackgroundItem>& GetBackgroundItems() const { return FBackgroundItems; }
    int GetBackgroundIndex() const { return FBackgroundIndex; }
    // cxComboBox1PropertiesChange.
    void SelectBackground(int Index);
    const std::string& GetSavedName() const { return FSavedName; }
    TCaListParameterizeShape* GetHostShape() const { return FHostShape; }

    // FormShow (after the window fitted its view).
    void FormShow();

    // ---- Actions ----
    void actDrawLineExecute() { StartTool("TCaCustomDrawLineCommand"); }
    void actInsertPointExecute() { StartTool("TCaCustomSetBasePointCommand"); }
    void actMoveBackGroudExecute() { StartTool("TCaBackGroundMoveCommand"); }
    void actClearPolygonExecute();
    void actAddPointExecute();
    void actDeletePointExecute();
    void actBackExecute();
    void actStopExecute();
    void actStopMoveExecute();
    void actGridDefineExecute();
    void actPropertiesExecute();
    void chkShowHintClick(bool Checked);
    TActionStates UpdateActions();
    TPopupStates pmMenuImagePopup() const;
    // True when the window may close with OK (the shape was saved).
    bool btnOkClick();
    // Some vertex lies on the edge that follows it: the outline runs back over
    // the whole of the edge before.
    static bool HasOverlappingEdges(const std::vector<GPointF>& Outline);

    // ---- The view ----
    void ImageResize(int Width, int Height);
    void FitToView();
    void ImageMouseDown(TEditorButton Button, TEditorMouse Mouse, int X, int Y);
    void ImageDblClick() { FDoubleClickPending = true; }
    void ImageMouseMove(TEditorMouse Mouse, int X, int Y);
    void ImageMouseUp(TEditorButton Button, TEditorMouse Mouse, int X, int Y);
    // A step away from the user (Delta > 0) zooms in about the cursor; true
    // when handled.
    bool ImageMouseWheel(int Delta, int X, int Y);
    // Qt's key; the drawing settings' "EnAbleSnap" key stops snapping while held.
    void ImageKeyDown(int Key);
    void ImageKeyUp() { FSnapAllowed = true; }
    // The two scroll bars' positions.
    void ImageScroll(int X, int Y);
    // The second paint stage: canvas, background, grid, shape, snap frame and
    // the tool's rubber band.
    void PaintStage(TBitmap32& Bitmap, int CursorX, int CursorY);
    bool GetVertexDrag() const { return FVertexDrag; }
    bool GetSnapAllowed() const { return FSnapAllowed; }

    // ---- What the tools ask of the view ----
    void RepaintView() const;
    void SetViewCursor(int Cursor) const;
    bool LocateVertex(const TVertexLocateAsk& Ask, GPointF& Vertex) const;
    void GetViewOrigin(int& Left, int& Top) const;

private:
    void StartTool(std::string_view ClassName);
    // The cached tool, given the editor's view and proxy.
    TCaBaseCommand* PrepareTool(std::string_view ClassName);
    void DropFinishedCommand();
    // The sub-class's steel and cushion parameters.
    void AdjustToSubClass();
    GPointF ModelPoint(int X, int Y) const;
    // The snap test with the outline treated as open.
    bool SnapOpen(GPointF& Point);
    bool SaveNamed();
    // Why Name cannot be saved before trying: empty, not a file name, or a
    // shape of the store has it; empty when none of these holds.
    std::string NameRefusal(const std::string& Name) const;

    THost FHost;
    std::unique_ptr<TCaParamShapeImageProxy> FProxy;
    std::shared_ptr<TCustomShapeEditorView> FView;
    std::vector<TCaBaseCommand*> FUsedTools;
    TCaSysComponent* FBoundComponent = nullptr;
    TCaComponent* FHostComponent = nullptr;
    TCaListParameterizeShape* FHostShape = nullptr;
    bool FShowEditedShape = true;
    std::string FCategory;
    std::string FSubClass;
    std::string FSavedName;
    TCaProject* FProject = nullptr;
    std::vector<TBackgroundItem> FBackgroundItems;
    int FBackgroundIndex = 0;
    int FLastX = 0;
    int FLastY = 0;
    GPointF FLastPoint;
    bool FVertexDrag = false;
    bool FDoubleClickPending = false;
    bool FSnapAllowed = false;
    bool FWheelBusy = false;
    bool FHideBackgroundChooser = false;
};

} // namespace kvld
