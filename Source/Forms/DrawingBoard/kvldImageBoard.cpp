#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Forms/DrawingBoard/unCaMouseMoveController.h"
#include "Forms/DrawingBoard/unDrawRelativeFormList.h"
#include "Forms/DrawingBoard/fmBoardSteelInfo.h"

#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Commands/Framework/unCaDisposeCommandManager.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Foundation/kvldTransactionScope.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/LineArea/unCaShapeNote.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaClipBoard.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaGoogleViewCAD.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "BusiModel/Shapes/unCaAssistantShape.h"
#include "BusiModel/Shapes/unCaDrawingShape.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Ui/kvldGuiPost.h"

#include <exception>
#include <string_view>

namespace kvld {

KVLD_DEFINE_CLASS(TImageBoard, TObject, nullptr, {})

namespace {

// The undo space of the board's drawing steps.
constexpr std::uint32_t kDrawingSpace = 1;
// The zoom window; it ends when a dialog of the board opens.
constexpr std::uint8_t kZoomWindowMode = 4;
// What the scale check remembers for the drawing that waits for the scale:
// library drawing of a point-like kind.
constexpr std::uint8_t kLibraryDrawingMode = 13;
constexpr std::uint8_t kPointKindOfScaleCheck = 5;
// The dialog result of Yes and of No.
constexpr int kYes = 6;
constexpr int kNo = 7;

constexpr const char* kLoadSheet = "请加载图纸！";
constexpr const char* kOnlyCad = "您好，此操作只针对CAD图纸！";
constexpr const char* kNoFloor = "您好，本图纸还未关联楼层；请先关联楼层！";
constexpr const char* kNoFloorToDraw = "您好，本图纸还未关联楼层；请先关联楼层，才能绘制构件！";
constexpr const char* kNoAxisNet = "您好，本图纸还未布置轴网；请先布置图纸轴网！";
constexpr const char* kNoAxisNetToDraw = "您好，本图纸还未布置轴网；请先布置图纸轴网,才能绘制构件！";
constexpr const char* kDefineAxisNet = "还没有定义轴网，是否现在定义轴网？";
constexpr const char* kChooseSheet = "请选择要布置轴网的图纸！";
constexpr const char* kComponentsOnSheet = "图纸上存在构件，不可重复布置轴网，请删除构件后再布置。";

bool IsNoteShape(TCaBaseShape* Shape)
{
    auto* drawn = dynamic_cast<TCaDrawingShape*>(Shape);
    const TShapeGraphicClass* graphic = drawn ? drawn->GetGraphicClass() : nullptr;
    return graphic && graphic->Info && graphic->Info->InheritsFrom(TCaShapeNote::StaticClassInfo());
}

} // namespace

std::shared_ptr<TImageBoard> TImageBoard::Create(IImageBoardHost& Host)
{
    std::shared_ptr<TImageBoard> board(new TImageBoard(Host));
    board->FManager = std::make_unique<TCaDisposeCommandManager>(std::weak_ptr<IImageForm>(board),
                                                                 board->FMediator.get(), board->FProxy.get());
    board->FMediator->OnDrawModeChanged = [raw = board.get()](std::uint8_t Old, std::uint8_t New) {
        raw->DrawModeChanged(Old, New);
    };
    board->FSelf = board;
    board->InstallCadActions();
    board->WireCommandManager();
    board->InstallShapeOperations();
    board->InstallTransforms();
    return board;
}

TImageBoard::TImageBoard(IImageBoardHost& Host)
    : FHost(Host), FProxy(std::make_unique<TCaImageProxy>()),
      FGoogleView(std::make_unique<TCaGoogleViewCAD>(kvld::PostToGuiThread)),
      FMediator(std::make_unique<TCaImageMediator>())
{
    FGoogleView->SetImageProxy(FProxy.get());
    FCadOper = std::make_unique<TCaImageCADOper>(*FProxy, *FMediator);
    FClipboard = std::make_unique<TCaClipBoard>();
    WireClipboard(*FClipboard);
    FProxy->OnChange = [this](TCaBaseImageProxy&) { FHost.PostBoardMessage(kRepaintMessage); };
    FProxy->OnRedrawNeeded = [this](TCaBaseImageProxy&) { FHost.PostBoardMessage(kDrawAgainMessage); };
    // Read at once, the drawing would change under the paint that found it
    // missing.
    FProxy->OnReloadNeeded = [this](TCaBaseImageProxy&) { FHost.PostBoardMessage(kReloadSheetMessage); };
    WireViewEvents();
}

TImageBoard::~TImageBoard()
{
    // The rendering thread ends before anything of the view goes.
    FGoogleView.reset();
    // The running command must not outlive the view it borrowed; a command
    // failing to finish keeps the board from going no more than any other.
    try {
        FMediator->SetCurrentCommand(nullptr);
    } catch (const std::exception&) {
    }
}

TCaProject* TImageBoard::CurrentProject() { return TCaBaseImageMediator::GetProject(); }

TCaBluePrint* TImageBoard::CurrentSheet()
{
    TCaProject* project = CurrentProject();
    TCaBluePrintList* sheets = project ? project->GetBluePrintList() : nullptr;
    return sheets ? sheets->GetCurrentBluePrint() : nullptr;
}

bool TImageBoard::IsImageLoaded() const { return FProxy->IsLoaded(); }

bool TImageBoard::IsCadImage() const
{
    const TCaBaseImage* image = FProxy->GetImage();
    return image && std::string_view(image->ClassInfo().FName) == "TCaCadImage";
}

double TImageBoard::ScreenToImageX(double X) const { return FProxy->ScreenToImageX(X); }

double TImageBoard::ScreenToImageY(double Y) const { return FProxy->ScreenToImageY(Y); }

TImagePoint TImageBoard::ScreenToImage(double X, double Y) const { return {ScreenToImageX(X), ScreenToImageY(Y)}; }

int TImageBoard::ImageToScreenX(double X) const { return FProxy->ImageToScreenX(X); }

int TImageBoard::ImageToScreenY(double Y) const { return FProxy->ImageToScreenY(Y); }

bool TImageBoard::ImageToModel(double X, double Y, double& MX, double& MY) const
{
    TCaBluePrint* sheet = FMediator->GetBluePrint();
    if (!sheet)
        return false;
    MX = sheet->ImageToModelX(X);
    MY = sheet->ImageToModelY(Y);
    return true;
}

bool TImageBoard::ModelToImage(double MX, double MY, double& X, double& Y) const
{
    TCaBluePrint* sheet = FMediator->GetBluePrint();
    if (!sheet)
        return false;
    const GPointF point = sheet->ModelToImage(GPointF{MX, MY});
    X = point.X;
    Y = point.Y;
    return true;
}

void TImageBoard::RefreshView() { FHost.InvalidateView(); }

void TImageBoard::RefreshAll()
{
    if (!FHost.IsViewVisible()) {
        FRefreshPendingHidden = true;
        return;
    }
    FRefreshPendingHidden = false;
    const bool redrawOverview = FOverviewRefreshPending;
    FOverviewRefreshPending = false;
    RefreshView();
    FHost.BoardRefreshed(redrawOverview);
}

void TImageBoard::RefreshAndNotify()
{
    RefreshView();
    FHost.RefreshOverview(false);
    if (TCaProject* project = CurrentProject())
        project->NotifyObservers(this);
}

void TImageBoard::RecalculateAndNotify()
{
    if (TCaProject* project = CurrentProject())
        project->DoCalculate();
    RefreshAndNotify();
}

double TImageBoard::GetViewOffsetX() const { return FProxy->GetViewOffsetX(); }

double TImageBoard::GetViewOffsetY() const { return FProxy->GetViewOffsetY(); }

std::string TImageBoard::GetSheetFilePath() const
{
    const TCaBluePrint* sheet = CurrentSheet();
    return sheet ? FProxy->GetSheetFile(*sheet).string() : std::string();
}

void TImageBoard::FinishDrawing(bool Notify)
{
    RefreshView();
    if (FMediator->GetCurrentCommand())
        FMediator->EndCurrentCommand();
    if (Notify) {
        // The placement's step may be committed already (a refused or an
        // ended drawing): what the calculation still writes is a step of its
        // own, left out when it changed nothing.
        const TTransactionScope step("停止绘制", TTransactionScope::TUnchanged::Dropped);
        FMediator->UpdateProjectViews();
    }
    TCaBaseShape* shape = FMediator->GetCurrentShape();
    if (IsNoteShape(shape))
        return;
    TCaUndoRedoManager& store = TCaUndoRedoManager::GetInstance();
    const bool open = store.GetOpenTransactionSerial(kDrawingSpace) != 0;
    if (dynamic_cast<TCaAssistantShape*>(shape)) {
        // An assistant line is drawn outside the history: what it began is
        // discarded, never committed, and the history does not survive it.
        // The open step goes first: the store clears no history under it.
        if (open)
            store.RollbackTransaction(kDrawingSpace);
        store.ClearHistory();
        if (store.NonUndoable())
            store.EndNonUndoable();
    } else if (open && store.ScopeDepth() == 0) {
        // A step that a scope opened (a cut that shows the sheet it made)
        // is ended by that scope, once the whole edit is in it.
        CommitDrawingStep();
    }
}

void TImageBoard::BeginModalDialog()
{
    if (FMediator->GetDrawMode() == kZoomWindowMode)
        FMediator->SetDrawMode(0);
    FDecorationsAllowed = false;
    RefreshView();
}

void TImageBoard::EndModalDialog()
{
    FDecorationsAllowed = true;
    RefreshView();
}

std::optional<int> TImageBoard::ImageCursorFor(int Cursor, int Current) const
{
    const int wanted = FProxy->IsLoaded() ? Cursor : kNoCursor;
    if (wanted == Current)
        return std::nullopt;
    return wanted;
}

std::optional<int> TImageBoard::IconPictureForType(std::int32_t DigitizerType)
{
    switch (DigitizerType & 0x7F) {
    case DtPoint:
        return 4;
    case DtLines:
        return 2;
    case DtSegment:
        return 3;
    case DtArea:
    case DtLineArea:
        return 1;
    case DtNote:
        return 54;
    default:
        return std::nullopt;
    }
}

std::optional<int> TImageBoard::IconPictureFor(const TCaComponentSet* Set)
{
    return Set ? IconPictureForType(Set->GetDigitizerType()) : std::nullopt;
}

void TImageBoard::ShowInfo(const std::string& Text) { ShowInformation(Text); }

int TImageBoard::Confirm(const std::string& Text)
{
    return Notifier().ShowMessage(TMessageKind::Confirmation, Text, "提示") ? kYes : kNo;
}

void TImageBoard::SetScreenCursor(int Cursor) { FHost.SetScreenCursor(Cursor); }

void TImageBoard::RepaintView() { RefreshView(); }

bool TImageBoard::GetViewCentre(double& X, double& Y)
{
    int width = 0;
    int height = 0;
    FHost.GetViewSize(width, height);
    const TImagePoint centre = ScreenToImage(width / 2, height / 2);
    return ImageToModel(centre.X, centre.Y, X, Y);
}

void TImageBoard::FocusView() { FHost.FocusView(); }

bool TImageBoard::CheckSheet()
{
    if (FMediator->GetBluePrint())
        return true;
    ShowInfo(kLoadSheet);
    return false;
}

bool TImageBoard::CheckCad()
{
    if (IsCadImage())
        return true;
    ShowInfo(kOnlyCad);
    return false;
}

bool TImageBoard::HasMappedFloor(TCaBluePrint& Sheet) const { return Sheet.GetMapToFloor()->GetFloorIDPaths().Count() > 0; }

bool TImageBoard::CheckCanDrawComponent()
{
    if (!CheckSheet())
        return false;
    TCaBluePrint& sheet = *FMediator->GetBluePrint();
    if (!ScaleChecked(sheet))
        return false;
    const char* refusal = !HasMappedFloor(sheet) ? kNoFloorToDraw : !AxisNetShown() ? kNoAxisNetToDraw : nullptr;
    if (!refusal)
        return true;
    ShowInfo(refusal);
    FMediator->SetDrawMode(0);
    return false;
}

bool TImageBoard::CheckCadSheet() { return CheckSheet() && CheckCad(); }

bool TImageBoard::CheckCadSheetLoaded() { return CheckCadSheet(); }

bool TImageBoard::ScaleChecked(TCaBluePrint& Sheet)
{
    return FMediator->CheckBluePrintScale(&Sheet, kLibraryDrawingMode, kPointKindOfScaleCheck, FMediator->GetCurrentShape());
}

bool TImageBoard::AxisNetShown() const { return FMediator->IsAxisNetListVisible() && FMediator->IsAxisNetShown(); }

bool TImageBoard::CheckCadSheetScale() { return CheckCadSheet() && ScaleChecked(*FMediator->GetBluePrint()); }

bool TImageBoard::CheckCadSheetFloor()
{
    if (!CheckCadSheet())
        return false;
    if (HasMappedFloor(*FMediator->GetBluePrint()))
        return true;
    ShowInfo(kNoFloor);
    return false;
}

bool TImageBoard::CheckCadSheetFloorAxisNet()
{
    if (!CheckCadSheetFloor())
        return false;
    if (AxisNetShown())
        return true;
    ShowInfo(kNoAxisNet);
    FMediator->SetDrawMode(0);
    return false;
}

bool TImageBoard::CheckCanDisposeAxisNet()
{
    const TCaAxisNetList* nets = FMediator->GetAxisNetList();
    if (!nets || nets->GetCount() == 0) {
        if (Confirm(kDefineAxisNet) == kYes && OnOpenAxisNetGroup)
            OnOpenAxisNetGroup();
        return false;
    }
    TCaBluePrint* sheet = FMediator->GetBluePrint();
    if (!sheet) {
        ShowInfo(kChooseSheet);
        return false;
    }
    if (!ScaleChecked(*sheet))
        return false;
    const TCaShapeList* shapes = sheet->GetShapeList();
    if (sheet->HasAxisNet() && shapes && shapes->GetCount() > 0) {
        ShowInfo(kComponentsOnSheet);
        return false;
    }
    return true;
}

void TImageBoard::GetScreenOffset(int& Left, int& Top) { FHost.GetScreenOffset(Left, Top); }

void TImageBoard::StartDragShapePoint() { FManager->StartDragShapePoint(); }

} // namespace kvld
