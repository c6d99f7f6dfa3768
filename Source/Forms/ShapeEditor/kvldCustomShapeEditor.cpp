/*
 * Turns mouse, wheel, key and menu events into edits of one polygon outline, drawn over a grid and
 * an optional blueprint sheet. The proxy holds the shape, zoom and offset; a press or move is
 * converted to shape coordinates through it and goes to the running tool, or else to selecting,
 * dragging and panning. Tools come from a shared command list, so they are bound to this editor
 * before use and unbound in the destructor. The surrounding window is reached through optional
 * host callbacks. A shape is opened first, then FormShow fits the view, and OK checks the outline
 * before saving it as a template.
 */
#include "Forms/ShapeEditor/kvldCustomShapeEditor.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintFileList.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/BluePrint/unCaCustomBackgroundImage.h"
#include "BusiModel/Commands/Framework/unCaCommandList.h"
#include "BusiModel/Commands/ShapeEditor/unCaCustomDrawLineCommand.h"
#include "BusiModel/Commands/ShapeEditor/unCaCustomShapeCommands.h"
#include "BusiModel/Commands/ShapeEditor/unCaParamShapeImageProxy.h"
#include "BusiModel/Commands/Framework/unImageFormIntf.h"
#include "BusiModel/ComponentSets/unCaSysComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/ParamShapes/unCaBaseParamDrawing.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/SectionShapes/unCaCustomParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaParameterizeShapeStore.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "Forms/ShapeEditor/kvldSetGridPropertyPage.h"
#include "Library/Files/kvldFileFunc.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Ui/kvldVirtualKeys.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

namespace kvld {

// The editor as the view of its tools; the editor detaches it when it goes,
// so that a tool kept in the command cache never reaches a freed window.
class TCustomShapeEditorView : public IImageForm, public IVertexLocate {
public:
    explicit TCustomShapeEditorView(TCustomShapeEditor* Editor) : FEditor(Editor) {}
    // From here on the view gives neutral answers: cursor and repaint requests do nothing, the
    // screen offset is 0, 0 and no vertex is located.
    void Detach() { FEditor = nullptr; }

    void RefreshAll() override {}
    int LocateComponent(TCaBaseItem*) override { return 0; }
    void ShowInfo(const std::string& Text) override { ShowInformation(Text); }
    // Gives 6 when the user agrees and 7 otherwise; both are non-zero, so a caller must compare
    // the number and not test it as a truth value.
    int Confirm(const std::string& Text) override
    {
        return Notifier().ShowMessage(TMessageKind::Confirmation, Text, "提示") ? 6 : 7;
    }
    void SetScreenCursor(int Cursor) override
    {
        if (FEditor)
            FEditor->SetViewCursor(Cursor);
    }
    void RepaintView() override
    {
        if (FEditor)
            FEditor->RepaintView();
    }
    // False tells the tool that there is no centre to use; the zeros only keep the outputs
    // defined.
    bool GetViewCentre(double& X, double& Y) override
    {
        X = Y = 0;
        return false;
    }
    bool LocateObject(TObject*) override { return false; }
    void FocusView() override {}
    // Every tool may run here.
    bool CheckCanDrawComponent() override { return true; }
    bool CheckCadSheet() override { return true; }
    bool CheckCadSheetScale() override { return true; }
    bool CheckCadSheetFloor() override { return true; }
    bool CheckCadSheetFloorAxisNet() override { return true; }
    bool CheckCadSheetLoaded() override { return true; }
    bool CheckCanDisposeAxisNet() override { return true; }
    TObject* GetForm() override { return nullptr; }
    void GetScreenOffset(int& Left, int& Top) override
    {
        Left = Top = 0;
        if (FEditor)
            FEditor->GetViewOrigin(Left, Top);
    }
    void StartDragShapePoint() override {}
    // A detached view answers false and leaves Vertex as the caller passed it.
    bool LocateVertex(const TVertexLocateAsk& Ask, GPointF& Vertex) override
    {
        return FEditor && FEditor->LocateVertex(Ask, Vertex);
    }

private:
    // Not owned, and null after Detach, so it is tested before each use.
    TCustomShapeEditor* FEditor;
};

namespace {

// The grid of a fresh editor, also handed along when the values of the grid page are read; 1000 at
// a spacing of 100 makes ten cells each way.
constexpr int kGridLength = 1000;
constexpr int kGridSpacing = 100;
constexpr double kWheelStep = 1.1;
constexpr double kNearZero = 1e-6;
// Limits a product of two distances, so it is in squared units and cannot be exchanged with
// kNearZero, which also serves as a length.
constexpr double kBetweenLimit = 1e-8;
constexpr const char* kSaveFailed = "参数图保存失败，请检查后重试！";

// Turns rounding noise into an exact 0, so that the later tests against 0 are reliable: 4e-7
// becomes 0, while 2e-6 stays.
double NearZero(double Value) { return std::fabs(Value) < kNearZero ? 0 : Value; }

bool SamePoint(GPointF A, GPointF B) { return std::fabs(A.X - B.X) < kNearZero && std::fabs(A.Y - B.Y) < kNearZero; }

// A lies on the edge from B to C.
bool LiesOnEdge(GPointF A, GPointF B, GPointF C)
{
    // An end of the edge counts as lying on it, so two coinciding neighbours in an outline are
    // reported as an overlap.
    if (SamePoint(A, B) || SamePoint(A, C))
        return true;
    const double bcX = NearZero(C.X - B.X);
    const double bcY = NearZero(C.Y - B.Y);
    const double baX = NearZero(A.X - B.X);
    const double baY = NearZero(A.Y - B.Y);
    // Becomes 0 when B and C practically coincide; the division below is then skipped and only the
    // between test decides.
    const double lengths = NearZero(std::hypot(bcX, bcY) * std::hypot(baX, baY));
    const double cross = NearZero(bcX * baY - bcY * baX);
    // Cross product over both lengths is the sine of the angle at B, so the test does not depend
    // on how long the edge is. With B (0,0), C (100,0) and A (50,1) it is 100 / 5001, about 0.02,
    // and A is off the line.
    if (lengths != 0 && NearZero(cross / lengths) != 0)
        return false;
    // A is on the line by now; each product is negative or 0 while A lies between the ends on that
    // axis. Between 0 and 100, A.X = 50 gives -2500 and passes, A.X = 150 gives 7500 and fails.
    // Both axes must pass.
    return (A.X - B.X) * (A.X - C.X) <= kBetweenLimit && (A.Y - B.Y) * (A.Y - C.Y) <= kBetweenLimit;
}

// Copies the outline points in their drawing order; a shape without an outline line gives an empty
// list.
std::vector<GPointF> Vertices(const TCaCustomParameterizeShape& Shape)
{
    std::vector<GPointF> points;
    if (const TCaBaseParamDrawing* line = Shape.GetOutlineLine()) {
        const TCaPointList& list = *line->GetPointList();
        for (int i = 0; i < list.GetCount(); ++i)
            points.push_back({list.GetPoint(i)->GetX(), list.GetPoint(i)->GetY()});
    }
    return points;
}

std::string OneDecimal(double Value)
{
    // The conversion ignores the locale, so 12.34 reads "12.3" everywhere. It writes no
    // terminating zero, which is why the string is built from the start and end pointers.
    std::array<char, 64> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), Value, std::chars_format::fixed, 1);
    return std::string(text.data(), result.ptr);
}

bool OneOf(std::string_view Text, std::initializer_list<std::string_view> Texts)
{
    return std::find(Texts.begin(), Texts.end(), Text) != Texts.end();
}

// The sheet's drawing file: a stored name lies in the project's drawing folder.
fs::path SheetFile(TCaProject* Project, const TCaBluePrint& Sheet)
{
    const fs::path stored = PathWithSeparators(Sheet.GetImageFileName());
    TcaBluePrintFileList* files = Project ? Project->GetBluePrintFileList() : nullptr;
    // An empty or absolute name needs no folder, and without a file list there is none to add, so
    // the stored name is returned unchanged.
    if (stored.empty() || stored.is_absolute() || !files)
        return stored;
    // Only the last part of a stored relative path is kept: "a/b.png" becomes b.png in the
    // project's folder. An unknown folder gives an empty path, so the name is not looked up
    // relative to the working directory.
    const fs::path folder = GetBluePrintFileFolder(*files);
    return folder.empty() ? fs::path() : folder / stored.filename();
}

} // namespace

TCustomShapeEditor::TCustomShapeEditor(THost Host)
    : FHost(std::move(Host)), FProxy(std::make_unique<TCaParamShapeImageProxy>()),
      FView(std::make_shared<TCustomShapeEditorView>(this))
{
    // The proxy callbacks and the view keep the raw address of this editor, so the object must
    // stay where it was constructed.
    FProxy->OnImageLoaded = [this](bool, std::uint8_t) { FitToView(); };
    FProxy->OnScaleChanged = [this](TCaBaseImageProxy&) {
        if (FHost.UpdateScrollBars)
            FHost.UpdateScrollBars();
    };
    // Scrolling and zooming both change what the scroll bars show, so they share one handler.
    FProxy->OnOffsetChanged = FProxy->OnScaleChanged;
    FProxy->SetBounds(kGridLength, kGridSpacing, kGridSpacing, kGridLength);
    GetShape().SetShowEdgeLengths(true);
}

TCustomShapeEditor::~TCustomShapeEditor()
{
    FView->Detach();
    // The prepared tools live on in the command list, so their pointers into this editor are
    // cleared here. The casts mirror those in PrepareTool: a new kind of tool that gets a proxy
    // must be added in both places.
    for (TCaBaseCommand* tool : FUsedTools) {
        if (auto* line = dynamic_cast<TCaCustomDrawLineCommand*>(tool))
            line->SetProxy(nullptr);
        else if (auto* edit = dynamic_cast<TCaCustomShapeCommand*>(tool))
            edit->SetProxy(nullptr);
        else if (auto* move = dynamic_cast<TCaBackGroundMoveCommand*>(tool)) {
            move->SetProxy(nullptr);
            move->SetBackgroundImage(nullptr);
        }
        tool->SetImageForm(nullptr);
    }
}

TCaCustomParameterizeShape& TCustomShapeEditor::GetShape() const { return FProxy->GetShape(); }

void TCustomShapeEditor::SetShapeStore(TCaParameterizeShapeStore* Store) { FProxy->SetShapeStore(Store); }

// ---- Entry points -------------------------------------------------------------------

void TCustomShapeEditor::OpenForComponent(TCaProject* Project, TCaSysComponent* Component)
{
    // Must be set before LoadShape, which chooses the lookup by it. The chooser comes last,
    // because it reads the background id and position from the shape just loaded.
    FBoundComponent = Component;
    LoadShape(Component ? Component->GetCustomShapeName() : std::string());
    FillBackgroundChooser(Project);
}

void TCustomShapeEditor::OpenForNewShape(TCaProject* Project, std::string_view Category, std::string_view SubClass)
{
    // With no bound component, OK asks for a name and saves a new template. The sub-class has to
    // be known before the chooser is filled, since that call adapts the shape to it.
    FBoundComponent = nullptr;
    FCategory = Category;
    FSubClass = SubClass;
    FillBackgroundChooser(Project);
}

void TCustomShapeEditor::SetHostComponent(TCaComponent* Component, bool ShowEditedShape)
{
    FHostComponent = Component;
    FShowEditedShape = ShowEditedShape;
    // Stays null when there is no component or its shape is not a list shape; FormShow then treats
    // the editor as having no host.
    FHostShape = Component ? dynamic_cast<TCaListParameterizeShape*>(Component->GetParameterizeShape()) : nullptr;
    FProxy->SetReferenceShape(FHostShape);
    ApplyHostGrid();
}

void TCustomShapeEditor::LoadShape(std::string_view Name)
{
    // A bound component narrows the lookup to its category and sub-class; otherwise the name alone
    // decides.
    if (FBoundComponent)
        FProxy->LoadTemplateFor(Name, FBoundComponent->GetCompCategory(), FBoundComponent->GetCompSubClass());
    else
        FProxy->LoadTemplate(Name, nullptr);
    const TCaCustomParameterizeShape& shape = GetShape();
    FProxy->SetBounds(shape.GetGridWidth(), shape.GetHorzInterval(), shape.GetVertInterval(), shape.GetGridHeight());
    RepaintView();
}

void TCustomShapeEditor::LoadSection(const TCaCustomParameterizeShape* Section)
{
    // Unbinding keeps a later OK from saving this section under the name of the component opened
    // before.
    FBoundComponent = nullptr;
    // The editor draws on its own copy, so viewing never changes the component.
    const auto empty = Section ? nullptr : kvld::MakeObject<TCaCustomParameterizeShape>();
    // A null section loads a new, empty shape, so the call also serves to clear the editor.
    const TCaCustomParameterizeShape& source = Section ? *Section : *empty;
    // Assign takes a non-const pointer, hence the cast.
    GetShape().Assign(const_cast<TCaCustomParameterizeShape*>(&source));
    // The grid is the drawing's setting, which the copy does not carry.
    GetShape().SetGrid(source.GetGridWidth(), source.GetHorzInterval(), source.GetGridHeight(),
                       source.GetVertInterval());
    // SetBounds takes the vertical spacing before the height, while SetGrid above takes the height
    // first. Swapped arguments would still compile.
    FProxy->SetBounds(source.GetGridWidth(), source.GetHorzInterval(), source.GetVertInterval(),
                      source.GetGridHeight());
    RepaintView();
}

void TCustomShapeEditor::ApplyHostGrid()
{
    // Only a custom shape carries grid settings; with any other host shape the present bounds
    // stay.
    if (const auto* host = dynamic_cast<const TCaCustomParameterizeShape*>(FHostShape)) {
        FProxy->SetBounds(host->GetGridWidth(), host->GetHorzInterval(), host->GetVertInterval(),
                          host->GetGridHeight());
        RepaintView();
    }
}

void TCustomShapeEditor::AdjustToSubClass()
{
    // The first choice settles the steel list: an opening gets beam steel, the five listed
    // sub-classes keep what they have, and the rest are emptied. The cushion is decided
    // separately, so "基础梁" loses its steel entries and then gets the cushion extension.
    TCaCustomParameterizeShape& shape = GetShape();
    if (FCategory == "门窗洞口" && FSubClass == "洞")
        shape.UseOpeningBeamSteel();
    else if (!OneOf(FSubClass, {"连梁", "构造柱", "砼柱", "暗柱", "端柱"}))
        shape.GetSteelParamList()->Clear();
    if (OneOf(FSubClass, {"基础梁", "砖石条基", "砼条基", "桩承台", "独立基础"}))
        shape.AddCushionExtension();
}

void TCustomShapeEditor::FillBackgroundChooser(TCaProject* Project)
{
    FProject = Project;
    // Entry 0 always means no background, so index 0 can also stand for "no matching sheet"
    // further down.
    FBackgroundItems = {{"无", nullptr}};
    FBackgroundIndex = 0;
    const TCaCustomBackgroundImage& image = *GetShape().GetBackgroundImage();
    // The id and position are copied now, because selecting a sheet reloads this same image object
    // and the saved position would be gone.
    const std::string id = image.GetGuid();
    const double x = image.X;
    const double y = image.Y;
    // A shape opened for a component or a host keeps what it was saved with:
    // only a new shape knows the sub-class it is made for.
    if (!FSubClass.empty())
        AdjustToSubClass();
    if (!Project || !Project->GetBluePrintList())
        return;
    int selected = 0;
    TCaBluePrintList& sheets = *Project->GetBluePrintList();
    for (int i = 0; i < sheets.GetCount(); ++i) {
        auto* sheet = dynamic_cast<TCaBluePrint*>(sheets.GetItem(i));
        // A sheet without a scale is not offered: its scales are passed to the loader when it is
        // selected.
        if (!sheet || !sheet->IsScaleSet())
            continue;
        FBackgroundItems.push_back({sheet->GetName(), sheet});
        if (!id.empty() && sheet->GetGUID() == id)
            selected = static_cast<int>(FBackgroundItems.size()) - 1;
    }
    // Without a match nothing is loaded or cleared here; the chooser just stands on its first
    // entry.
    if (selected > 0) {
        SelectBackground(selected);
        TCaCustomBackgroundImage& loaded = *GetShape().GetBackgroundImage();
        // MoveBy takes a distance, so the saved position is restored as a difference: saved at 120
        // and loaded at 20, the image moves by 100.
        loaded.MoveBy(x - loaded.X, y - loaded.Y);
    }
}

void TCustomShapeEditor::SelectBackground(int Index)
{
    if (Index < 0 || Index >= static_cast<int>(FBackgroundItems.size()))
        return;
    FBackgroundIndex = Index;
    // Line drawing and base point setting carry on over the new sheet; another running tool is
    // finished before the picture changes beneath it.
    TCaBaseCommand* command = FProxy->GetCommand();
    if (command && !command->Is<TCaCustomDrawLineCommand>() && !command->Is<TCaCustomSetBasePointCommand>())
        command->Finish();
    const TCaCustomParameterizeShape& shape = GetShape();
    // The loader takes the vertical scale before the horizontal one. The first entry has no sheet
    // and loads an empty path at scale 1, which leaves no background.
    if (TCaBluePrint* sheet = FBackgroundItems[Index].Sheet)
        FProxy->LoadBackground(SheetFile(FProject, *sheet), sheet->GetGUID(), shape.GetGridWidth(),
                               shape.GetGridHeight(), sheet->GetVertScale(), sheet->GetHorzScale());
    else
        FProxy->LoadBackground({}, {}, shape.GetGridWidth(), shape.GetGridHeight(), 1, 1);
    FitToView();
}

void TCustomShapeEditor::FormShow()
{
    FitToView();
    FSnapAllowed = true;
    // Drawing starts at once only when there is neither a host shape nor a vertex, so the shape
    // has to be loaded before this call.
    if (!FHostShape && GetShape().GetVertexCount() == 0)
        actDrawLineExecute();
}

// ---- Tools ------------------------------------------------------------------------

TCaBaseCommand* TCustomShapeEditor::PrepareTool(std::string_view ClassName)
{
    // An unknown class name gives null, which callers must check.
    TCaBaseCommand* tool = GetCommandList().GetCommand(ClassName);
    if (!tool)
        return nullptr;
    // The binding is renewed on each use, because the same tool object may have served another
    // editor in between.
    tool->SetImageForm(FView);
    if (auto* line = dynamic_cast<TCaCustomDrawLineCommand*>(tool))
        line->SetProxy(FProxy.get());
    else if (auto* edit = dynamic_cast<TCaCustomShapeCommand*>(tool))
        edit->SetProxy(FProxy.get());
    else if (auto* move = dynamic_cast<TCaBackGroundMoveCommand*>(tool)) {
        move->SetProxy(FProxy.get());
        move->SetBackgroundImage(GetShape().GetBackgroundImage());
    }
    // Remembered once however often it is used, so that the destructor can unbind it.
    if (std::find(FUsedTools.begin(), FUsedTools.end(), tool) == FUsedTools.end())
        FUsedTools.push_back(tool);
    return tool;
}

void TCustomShapeEditor::StartTool(std::string_view ClassName)
{
    if (!FProxy->IsLoaded())
        return;
    // The current tool finishes first.
    FProxy->SetCommand(nullptr);
    TCaBaseCommand* tool = PrepareTool(ClassName);
    if (!tool)
        return;
    // The tool object is reused, so what its last run left behind is reset before it starts. It
    // becomes the proxy's command only afterwards, and from then on receives the mouse events.
    tool->Reset();
    tool->Start();
    FProxy->SetCommand(tool);
}

void TCustomShapeEditor::DropFinishedCommand()
{
    // State 3 is the finished state. The mouse handlers call this after passing an event on, so
    // that a tool that has just ended does not get the next one.
    if (TCaBaseCommand* command = FProxy->GetCommand(); command && command->GetState() == 3)
        FProxy->DropCommand();
}

void TCustomShapeEditor::actClearPolygonExecute()
{
    if (!Notifier().ShowMessage(TMessageKind::Confirmation, "是否清除当前定义的多边形", "提示") || !FProxy->IsLoaded())
        return;
    // This tool does its work in one Execute and is not made the proxy's command, so a tool that
    // is already running stays in place.
    if (TCaBaseCommand* tool = PrepareTool("TCaCustomClearPolygonCommand")) {
        tool->Reset();
        tool->Execute();
    }
}

void TCustomShapeEditor::actAddPointExecute()
{
    if (!FProxy->CanInsertVertex())
        return;
    if (TCaBaseCommand* tool = PrepareTool("TCaCustomInsertPointCommand")) {
        tool->Reset();
        tool->Execute();
    }
}

void TCustomShapeEditor::actDeletePointExecute()
{
    FProxy->DeleteSelectedPoints();
    RepaintView();
}

void TCustomShapeEditor::actBackExecute()
{
    // Only a line drawing tool can take back a step; with another tool or none this does nothing.
    if (auto* line = dynamic_cast<TCaCustomDrawLineCommand*>(FProxy->GetCommand()); line && FProxy->IsLoaded())
        line->StepBack();
}

void TCustomShapeEditor::actStopExecute()
{
    // Fewer than three vertices make no polygon, so the tool then keeps running. The popup offers
    // Stop under the same condition.
    if (FProxy->GetCommand() && GetShape().GetVertexCount() > 2)
        FProxy->EndCommand();
    RepaintView();
}

void TCustomShapeEditor::actStopMoveExecute()
{
    if (TCaBaseCommand* command = FProxy->GetCommand(); command && command->Is<TCaBackGroundMoveCommand>())
        FProxy->EndCommand();
    RepaintView();
}

void TCustomShapeEditor::actGridDefineExecute()
{
    const TCaCustomParameterizeShape& shape = GetShape();
    TSetGridPropertyPage page;
    page.SetValues(shape.GetGridWidth(), shape.GetHorzInterval(), shape.GetGridHeight(), shape.GetVertInterval());
    if (FHost.AskGrid && FHost.AskGrid(page)) {
        using TField = TSetGridPropertyPage::TField;
        // Again the spacings come before the height, unlike in SetValues above.
        FProxy->SetBounds(page.GetValue(TField::HorizontalLength, kGridLength),
                          page.GetValue(TField::HorizontalSpacing, kGridSpacing),
                          page.GetValue(TField::VerticalSpacing, kGridSpacing),
                          page.GetValue(TField::VerticalLength, kGridLength));
        RepaintView();
    }
    // Runs after a cancelled dialog too, so opening the grid page brings the view back to fit in
    // either case.
    FProxy->UpdateZoomLimits();
    FitToView();
}

void TCustomShapeEditor::actPropertiesExecute()
{
    if (FHost.ShowProperties)
        FHost.ShowProperties(GetShape());
}

void TCustomShapeEditor::chkShowHintClick(bool Checked)
{
    GetShape().SetShowEdgeLengths(Checked);
    RepaintView();
}

TCustomShapeEditor::TActionStates TCustomShapeEditor::UpdateActions()
{
    const TCaCustomParameterizeShape& shape = GetShape();
    TCaBaseCommand* command = FProxy->GetCommand();
    const bool idle = FProxy->IsCommandIdle();
    TActionStates states;
    states.GridDefine = idle;
    states.DrawLine = idle;
    states.ClearPolygon = idle && shape.CanClearPolygon();
    states.InsertPoint = idle && shape.GetVertexCount() > 2;
    states.Properties = states.InsertPoint;
    states.MoveBackground = idle && shape.GetBackgroundImage()->HasPicture();
    // The exact class name is compared, so a tool derived from the line tool does not enable Back,
    // although actBackExecute would accept it.
    states.Back = shape.GetVertexCount() >= 1 && command
                  && std::string_view(command->ClassName()) == "TCaCustomDrawLineCommand";
    // This query is not read-only: while a command runs and Back is unavailable, for instance
    // before the first vertex, the command's state is set to 1.
    if (!states.Back && command)
        command->SetState(1);
    return states;
}

TCustomShapeEditor::TPopupStates TCustomShapeEditor::pmMenuImagePopup() const
{
    TCaBaseCommand* command = FProxy->GetCommand();
    const bool unfinished = command && command->GetState() != 3;
    TPopupStates states;
    // Moving the background excludes the other two: while it runs, neither Stop nor AddPoint is
    // offered.
    states.StopMove = unfinished && command->Is<TCaBackGroundMoveCommand>();
    states.Stop = !states.StopMove && unfinished && GetShape().GetVertexCount() > 2;
    // Tells whether the last left press hit a point. The right press that opens the popup does not
    // renew it.
    states.DeletePoint = FVertexDrag;
    states.AddPoint = !states.StopMove && FProxy->CanInsertVertex();
    return states;
}

// ---- OK ---------------------------------------------------------------------------

bool TCustomShapeEditor::HasOverlappingEdges(const std::vector<GPointF>& Outline)
{
    const std::size_t n = Outline.size();
    // Checks whether the vertex before an edge lies on that edge, which means the outline folds
    // back on itself. For (0,0), (100,0), (50,0) the edge from the first to the second vertex
    // contains the third, so it is reported; a vertex in the middle of a straight run is not.
    // Adding n keeps the unsigned index from wrapping at i = 0. One or two vertices always count
    // as overlapping.
    for (std::size_t i = 0; i < n; ++i)
        if (LiesOnEdge(Outline[(i + n - 1) % n], Outline[i], Outline[(i + 1) % n]))
            return true;
    return false;
}

bool TCustomShapeEditor::btnOkClick()
{
    const TCaCustomParameterizeShape& shape = GetShape();
    // The checks run from the most basic to the last, and the first failure shows its message and
    // returns false, which keeps the window open.
    if (shape.GetVertexCount() == 0) {
        ShowInformation("没有画参数图直线， 请修改！");
        return false;
    }
    if (HasOverlappingEdges(Vertices(shape))) {
        ShowInformation("参数图中有重合的线， 请修改！");
        return false;
    }
    // A missing cross and one without points both mean that the insertion point was not set.
    if (!shape.GetBaseCross() || shape.GetBaseCross()->GetPointList()->GetCount() == 0) {
        ShowInformation("没有设置参数图插入点， 请修改！");
        return false;
    }
    if (FBoundComponent && !FBoundComponent->GetCustomShapeName().empty()) {
        // The folder the shape is saved into, so that a store of its own is asked too.
        const fs::path file = FProxy->GetTemplateFolder()
                              / (FBoundComponent->GetCustomShapeName() + FBoundComponent->GetCompCategory() + ".xml");
        // With an error code the test does not throw; a file that cannot be checked counts as
        // gone. The component then loses its name, and the flow falls through to asking for a new
        // one.
        std::error_code error;
        if (!fs::exists(file, error))
            FBoundComponent->SetCustomShapeName("");
    }
    if (FBoundComponent && !FBoundComponent->GetCustomShapeName().empty()) {
        // A save that failed must not close the window: the edits would be lost.
        bool saved = false;
        try {
            // Passes true for a name the component already has, where SaveNamed passes false for
            // one just entered.
            saved = FProxy->SaveTemplateFor(FBoundComponent->GetCustomShapeName(), FBoundComponent->GetCompCategory(),
                                            FBoundComponent->GetCompSubClass(), true);
        } catch (const std::runtime_error& Error) {
            ShowInformation(std::string(kSaveFailed) + "\n" + Error.what());
            return false;
        }
        if (!saved) {
            ShowInformation(kSaveFailed);
            return false;
        }
        FSavedName = FBoundComponent->GetCustomShapeName();
        return true;
    }
    return SaveNamed();
}

std::string TCustomShapeEditor::NameRefusal(const std::string& Name) const
{
    // An empty result means the name is acceptable; otherwise the text is ready to be shown.
    if (Name.empty())
        return "参数图名称不能为空，请修改！";
    if (!IsValidFileName(Name))
        return "参数图名称中含有非法字符，请修改！";
    const TCaParameterizeShapeStore* store = FProxy->GetShapeStore();
    // For a component only a shape of its own category blocks the name, while a new shape must
    // differ from all names in the custom list. Without a store no name counts as taken.
    const bool taken = store && (FBoundComponent ? store->FindCustomShape(Name, FBoundComponent->GetCompCategory()) != nullptr
                                                 : store->GetCustomList().FindByName(Name) != nullptr);
    return taken ? "参数图名称已经存在，请修改！" : std::string();
}

bool TCustomShapeEditor::SaveNamed()
{
    // Each failure is told by its own cause, and the window keeps what was
    // drawn: the user may give another name or cancel the box.
    std::string text = FSavedName;
    // The loop ends with false when the user cancels or the host cannot ask. The text is kept
    // between rounds, so the box reopens with the last entry.
    while (FHost.AskName && FHost.AskName(text)) {
        // Stored before it is checked, so after a false result this may hold a refused name.
        FSavedName = TrimText(text);
        if (const std::string refusal = NameRefusal(FSavedName); !refusal.empty()) {
            ShowInformation(refusal);
            continue;
        }
        bool saved = false;
        try {
            if (FBoundComponent) {
                // The component takes the new name only after the save has succeeded, so it does
                // not point to a template that was not written.
                saved = FProxy->SaveTemplateFor(FSavedName, FBoundComponent->GetCompCategory(),
                                                FBoundComponent->GetCompSubClass(), false);
                if (saved)
                    FBoundComponent->SetCustomShapeName(FSavedName);
            } else {
                saved = FProxy->SaveNewTemplate(FSavedName, FCategory, {}, FSubClass);
            }
        } catch (const std::exception& Error) {
            ShowInformation(std::string(kSaveFailed) + "\n" + Error.what());
            continue;
        }
        if (saved)
            return true;
        // A name the store does not hold whose file is there already, or a
        // file that could not be written.
        const std::string refusal = NameRefusal(FSavedName);
        ShowInformation(refusal.empty() ? kSaveFailed : refusal);
    }
    return false;
}

// ---- The view -----------------------------------------------------------------------

GPointF TCustomShapeEditor::ModelPoint(int X, int Y) const { return FProxy->ScreenToShapeUnflipped(X, Y); }

bool TCustomShapeEditor::SnapOpen(GPointF& Point)
{
    TCaBaseParamDrawing* line = GetShape().GetOutlineLine();
    if (!line)
        return false;
    // The outline is put in edit mode for the snap test and closed again only if it was closed
    // before; one still being drawn must stay open.
    const bool closed = line->GetFinished();
    line->BeginEdit();
    double x = 0;
    double y = 0;
    // Snaps into separate variables, so Point is unchanged when nothing was near enough.
    const bool snapped = FProxy->SnapPoint(x, y, Point.X, Point.Y);
    if (closed)
        line->EndEdit();
    if (snapped)
        Point = {x, y};
    return snapped;
}

void TCustomShapeEditor::ImageResize(int Width, int Height)
{
    // The size comes first, because the fit below is calculated from it.
    FProxy->SetViewWidth(Width);
    FProxy->SetViewHeight(Height);
    FProxy->UpdateZoomLimits();
    // A zoom of 0 means the view has not been fitted yet; later resizes keep the zoom the user
    // chose.
    if (FProxy->GetZoom() == 0)
        FitToView();
    if (FHost.UpdateScrollBars)
        FHost.UpdateScrollBars();
    RepaintView();
}

void TCustomShapeEditor::FitToView()
{
    if (!FProxy->IsLoaded())
        return;
    const double zoom = FProxy->GetFitScale();
    FProxy->SetScale(zoom);
    // Centres the canvas: a view 800 wide at zoom 0.5 over a canvas of 1000 leaves 300 free, so
    // the offset is 150. A canvas larger than the view gives a negative offset.
    FProxy->SetOffset(static_cast<float>((FProxy->GetViewWidth() - zoom * FProxy->GetCanvasWidth()) / 2),
                      static_cast<float>((FProxy->GetViewHeight() - zoom * FProxy->GetCanvasHeight()) / 2));
    if (FHost.UpdateScrollBars)
        FHost.UpdateScrollBars();
}

void TCustomShapeEditor::ImageScroll(int X, int Y)
{
    // Scrolling forward moves the picture back, so a position of 40 becomes an offset of -40.
    FProxy->SetOffset(static_cast<float>(-X), static_cast<float>(-Y));
    RepaintView();
}

void TCustomShapeEditor::ImageMouseDown(TEditorButton Button, TEditorMouse Mouse, int X, int Y)
{
    const GPointF point = ModelPoint(X, Y);
    FProxy->SetPressPoint(point.X, point.Y);
    // The start for dragging and panning, recorded for every button before the branches below can
    // return.
    FLastX = X;
    FLastY = Y;
    FLastPoint = point;
    TCaBaseCommand* command = FProxy->GetCommand();
    // One press is used up to cancel the running tool; it neither selects a point nor reaches the
    // tool as a click.
    if (FDoubleClickPending) {
        FDoubleClickPending = false;
        if (command) {
            command->Cancel(nullptr);
            DropFinishedCommand();
        }
        RepaintView();
        return;
    }
    // A left press belongs to the running tool alone and returns before the selection. A right
    // press goes on even then, so the popup can offer to stop the tool.
    if (Button == TEditorButton::Left && command) {
        int left = 0;
        int top = 0;
        GetViewOrigin(left, top);
        command->MouseDown(TCaMouseButton::Left, Mouse.Shift ? 1 : 0, X + left, Y + top, {point.X, point.Y});
        DropFinishedCommand();
        RepaintView();
        return;
    }
    if (Button == TEditorButton::Middle)
        return;
    // The place for a new vertex is looked for only when the press hit something.
    if (FProxy->SelectAt(point.X, point.Y))
        FProxy->FindInsertIndex(point.X, point.Y);
    // Depends on the point that SelectAt has just made current, so it must come after it.
    if (Button == TEditorButton::Left)
        FVertexDrag = FProxy->GetCurrentPoint() != nullptr;
    else if (FHost.Popup)
        FHost.Popup(X, Y);
    RepaintView();
}

void TCustomShapeEditor::ImageMouseMove(TEditorMouse Mouse, int X, int Y)
{
    if (!FProxy->IsLoaded() || X < 0 || Y < 0)
        return;
    if (FHost.ShowPosition) {
        // The position shown to the user comes from ScreenToShape, while edits use the unflipped
        // conversion; the two must not be mixed.
        const GPointF shown = FProxy->ScreenToShape(X, Y);
        FHost.ShowPosition(OneDecimal(shown.X) + ", " + OneDecimal(shown.Y));
    }
    GPointF point = ModelPoint(X, Y);
    if (TCaBaseCommand* command = FProxy->GetCommand()) {
        command->MouseMove(Mouse.Shift ? 1 : 0, X, Y, {point.X, point.Y});
        DropFinishedCommand();
        RepaintView();
        // While the left button is held the movement is the tool's, so no vertex is dragged as
        // well.
        if (Mouse.Left)
            return;
    }
    // Fetched again, because the command may have been dropped just above.
    TCaBaseCommand* command = FProxy->GetCommand();
    const bool drawing
        = command && (command->Is<TCaCustomDrawLineCommand>() || command->Is<TCaCustomSetBasePointCommand>());
    if (drawing) {
        SnapOpen(point);
    } else {
        double x = 0;
        double y = 0;
        if (FProxy->SnapPoint(x, y, point.X, point.Y))
            point = {x, y};
    }
    RepaintView();
    const bool moved = X != FLastX || Y != FLastY;
    // The flag is still set after the button is released, so the held left button is what limits
    // the drag.
    if (FVertexDrag && moved && Mouse.Left && FProxy->GetCurrentPoint()) {
        // Taken anew from the mouse, because point may already have been snapped; with snapping
        // off the vertex follows the mouse exactly.
        GPointF target = ModelPoint(X, Y);
        if (FSnapAllowed)
            SnapOpen(target);
        FProxy->MoveSelectedPoint(target.X, target.Y);
        FLastX = X;
        FLastY = Y;
        FLastPoint = target;
        RepaintView();
    }
    // Exactly one of the right and middle buttons must be held; both together do not pan.
    const bool panning = !Mouse.Left && (Mouse.Right != Mouse.Middle);
    // A step of one pixel is ignored, but the start stays put, so slow movement adds up: from 100,
    // 101 does nothing and 102 scrolls by -2.
    if (panning && (std::abs(X - FLastX) > 1 || std::abs(Y - FLastY) > 1)) {
        FProxy->ScrollBy(FLastX - X, FLastY - Y);
        FLastX = X;
        FLastY = Y;
        RepaintView();
    }
}

void TCustomShapeEditor::ImageMouseUp(TEditorButton Button, TEditorMouse Mouse, int X, int Y)
{
    if (!FProxy->IsLoaded() || X < 0 || Y < 0)
        return;
    if (TCaBaseCommand* command = FProxy->GetCommand()) {
        const TCaMouseButton button = Button == TEditorButton::Left    ? TCaMouseButton::Left
                                      : Button == TEditorButton::Right ? TCaMouseButton::Right
                                                                       : TCaMouseButton::Middle;
        const GPointF point = ModelPoint(X, Y);
        command->MouseUp(button, Mouse.Shift ? 1 : 0, X, Y, {point.X, point.Y});
        DropFinishedCommand();
    }
    RepaintView();
}

bool TCustomShapeEditor::ImageMouseWheel(int Delta, int X, int Y)
{
    // Zooming calls back into the host for scroll bars and repainting; a wheel event arriving
    // during that is refused. The local struct clears the flag on every way out, exceptions
    // included.
    if (FWheelBusy)
        return false;
    FWheelBusy = true;
    struct TRelease {
        bool& Flag;
        ~TRelease() { Flag = false; }
    } release{FWheelBusy};
    if (X > 0 && Y > 0 && X <= FProxy->GetViewWidth() && Y <= FProxy->GetViewHeight()) {
        // Read before the scale changes, because this is the image point that has to stay under
        // the mouse.
        const GPointF under = FProxy->ScreenToImagePoint(X, Y);
        const double zoom = FProxy->GetZoom();
        // Rounds to three decimals and keeps to the limits: zoom 1 becomes 1.1 on the way in and
        // 0.909 on the way out.
        const double next = Delta > 0 ? std::min(std::round(zoom * kWheelStep * 1000) / 1000, FProxy->GetMaxScale())
                                      : std::max(std::round(zoom / kWheelStep * 1000) / 1000, FProxy->GetMinScale());
        FProxy->SetScale(next);
        // Solves for the offset that puts the same point back under the mouse. With X = 300, next
        // = 1.1, under.X = 100 and a margin of 20 it is 300 - 132 = 168.
        FProxy->SetOffset(static_cast<float>(X - next * (under.X + FProxy->GetMarginX())),
                          static_cast<float>(Y - next * (under.Y + FProxy->GetMarginY())));
    }
    RepaintView();
    return true;
}

void TCustomShapeEditor::ImageKeyDown(int Key)
{
    // Affects only vertex dragging; the snapping during line drawing does not ask this flag.
    if (IsShortcutKey(Key, GetDrawSetting().ShortKey.EnAbleSnap))
        FSnapAllowed = false;
}

void TCustomShapeEditor::PaintStage(TBitmap32& Bitmap, int CursorX, int CursorY)
{
    // Called even when nothing is loaded. The layers after it go from back to front, so the grid
    // covers the background and the tool's own drawing ends up on top.
    FProxy->Paint(Bitmap);
    if (!FProxy->IsLoaded())
        return;
    FProxy->DrawBackground(Bitmap);
    FProxy->DrawGrid(Bitmap);
    if (FShowEditedShape)
        FProxy->DrawShape(Bitmap);
    else if (dynamic_cast<TCaCustomParameterizeShape*>(FHostShape))
        FProxy->DrawReferenceOutline(Bitmap);
    FProxy->DrawSnapFrame(Bitmap);
    if (TCaBaseCommand* command = FProxy->GetCommand()) {
        const GPointF point = ModelPoint(CursorX, CursorY);
        command->Paint(Bitmap, CursorX, CursorY, {point.X, point.Y});
    }
}

// ---- What the tools ask of the view ---------------------------------------------------

void TCustomShapeEditor::RepaintView() const
{
    // Host callbacks may be left unset; the request is then dropped.
    if (FHost.Repaint)
        FHost.Repaint();
}

void TCustomShapeEditor::SetViewCursor(int Cursor) const
{
    if (FHost.SetCursor)
        FHost.SetCursor(Cursor);
}

bool TCustomShapeEditor::LocateVertex(const TVertexLocateAsk& Ask, GPointF& Vertex) const
{
    // Without a callback the answer is false and Vertex is not touched.
    return FHost.LocateVertex && FHost.LocateVertex(Ask, Vertex);
}

void TCustomShapeEditor::GetViewOrigin(int& Left, int& Top) const
{
    // Zeroed first, so a host without this callback counts as having its origin at 0, 0.
    Left = Top = 0;
    if (FHost.ViewOrigin)
        FHost.ViewOrigin(Left, Top);
}

} // namespace kvld
