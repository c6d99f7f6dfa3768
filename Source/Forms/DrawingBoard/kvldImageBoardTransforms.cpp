// The board's picture and sheet tools: turning, mirroring and inverting the
// backdrop picture (done by the image proxy, guarded by the main window's busy
// flag, one undo step each), turning and mirroring what is drawn on the sheet (one undo step each),
// turning it about a picked point by a typed angle, and setting the sheet's
// scale with a dimension of known length or measuring with the ruler.
#include "Forms/DrawingBoard/kvldImageBoard.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Foundation/kvldTransactionScope.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "Forms/DrawingBoard/kvldBoardDialogsIntf.h"
#include "Forms/DrawingBoard/kvldMainBusy.h"

#include <cmath>
#include <exception>

namespace kvld {

namespace {

// The sheet's undo steps are recorded in space 1.
constexpr std::uint32_t kSheetSpace = 1;
// The answer Confirm gives for Yes.
constexpr int kConfirmedYes = 6;

// Change as one undo step of that caption; taken back when it raises.
template <class TChange> void AsSheetStep(const char* Caption, TChange&& Change)
{
    TCaUndoRedoManager& store = TCaUndoRedoManager::GetInstance();
    store.BeginTransaction(Caption, kSheetSpace);
    try {
        Change();
    } catch (...) {
        store.RollbackTransaction(kSheetSpace);
        throw;
    }
    store.CommitTransaction(kSheetSpace);
}

} // namespace

void TImageBoard::InstallTransforms()
{
    const auto reopen = [this] { FProxy->OpenBluePrint(CurrentSheet()); };
    const auto showAgain = [this] { ShowBluePrint(CurrentSheet()); };
    // Each turn, mirror or inversion of the sheet's picture is one step of
    // its caption: "撤消" gives the drawing file its picture from before.
    struct TPictureOperation {
        std::string_view Name;
        const char* Caption;
        void (TCaImageProxy::*Run)();
        bool QuarterTurn;
    };
    static constexpr TPictureOperation kPictureOperations[] = {
        {"RotateBluePrintLeft", "图纸左旋转", &TCaImageProxy::RotateSheetCounterClockwise, true},
        {"RotateBluePrintRight", "图纸右旋转", &TCaImageProxy::RotateSheetClockwise, true},
        {"RotateBluePrint180", "图纸180度旋转", &TCaImageProxy::RotateSheet180, false},
        {"FlipBluePrintHorz", "图纸水平镜像", &TCaImageProxy::MirrorSheetHorizontal, false},
        {"FlipBluePrintVert", "图纸垂直镜像", &TCaImageProxy::MirrorSheetVertical, false},
    };
    for (const TPictureOperation& operation : kPictureOperations)
        SetActionHandler(operation.Name, [this, operation,
                                          recover = operation.QuarterTurn ? std::function<void()>(showAgain)
                                                                          : std::function<void()>(reopen)] {
            GuardedPictureOperation(
                [this, operation] {
                    const TTransactionScope step(operation.Caption, TTransactionScope::TUnchanged::Dropped);
                    ((*FProxy).*operation.Run)();
                },
                recover);
        });
    SetActionHandler("InvertBackground", [this, reopen] {
        SaveViewBeforeSheetChange(FMediator->GetBluePrint());
        GuardedPictureOperation(
            [this] {
                const TTransactionScope step("图纸反转", TTransactionScope::TUnchanged::Dropped);
                FProxy->InvertSheet();
            },
            reopen);
    });

    struct TShapeTransform {
        std::string_view Name;
        const char* Caption;
        void (TCaImageMediator::*Run)();
    };
    static constexpr TShapeTransform kShapeTransforms[] = {
        {"RotateShapesLeft", "左旋转", &TCaImageMediator::RotateSheetLeft},
        {"RotateShapesRight", "右旋转", &TCaImageMediator::RotateSheetRight},
        {"FlipShapesVert", "垂直镜像", &TCaImageMediator::MirrorSheetVertically},
        {"FlipShapesHorz", "水平镜像", &TCaImageMediator::MirrorSheetHorizontally},
    };
    for (const TShapeTransform& transform : kShapeTransforms)
        SetActionHandler(transform.Name, [this, transform] { TransformSheetShapes(transform.Caption, transform.Run); });
    SetActionHandler("RotateShapesByAngle", [this] { RotateByPointDialog(); });
    SetActionHandler("actRotateByPoint", [this] { RotateByPointDialog(); });
    SetActionHandler("LevelBluePrint", [this] { StartLevelLine(); });
    SetActionHandler("CropAsNewBluePrint", [this] { StartCropAsNewSheet(); });
    SetActionHandler("SetBluePrintScale", [this] { ScaleDialog(); });
    SetActionHandler("MeasureDistance", [this] { StartRuler(); });
}

void TImageBoard::GuardedPictureOperation(const std::function<void()>& Operation, const std::function<void()>& Recover)
{
    if (MainBusy(CadFloorHooks))
        return;
    TMainBusy busy(CadFloorHooks);
    try {
        Operation();
    } catch (const std::exception& Error) {
        Recover();
        ShowInfo(Error.what());
    }
    RefreshView();
}

void TImageBoard::TransformSheetShapes(const char* Caption, void (TCaImageMediator::*Transform)())
{
    AsSheetStep(Caption, [&] { ((*FMediator).*Transform)(); });
    RecalculateAndNotify();
}

bool TImageBoard::RotateByPointDialog()
{
    double angle = 0;
    if (!FBoardDialogs || !FBoardDialogs->AskRotateAngle(angle))
        return false;
    RotateByPointAngle = angle;
    if (IsImageLoaded()) {
        FMediator->EnterRotateByPointMode();
        RefreshView();
    }
    return true;
}

void TImageBoard::RotateSheetAtPoint(int X, int Y)
{
    const TImagePoint image = ScreenToImage(X, Y);
    double mx = 0;
    double my = 0;
    if (!ImageToModel(image.X, image.Y, mx, my))
        return;
    AsSheetStep("按点旋转", [&] {
        // The contents turn against the typed angle, as the sheet's axes run.
        FMediator->RotateSheetBy(-RotateByPointAngle, GPointF{mx, my});
        FMediator->LeaveRotateByPointMode();
        FMediator->ClearSnapPoint();
        FMediator->UpdateProjectViews();
    });
    RefreshView();
}

void TImageBoard::StartLevelLine()
{
    if (IsImageLoaded())
        FMediator->EnterLevelMode();
}

void TImageBoard::LevelSheetAlongLine(int X, int Y)
{
    const TImagePoint end = ScreenToImage(X, Y);
    GuardedPictureOperation(
        [&] {
            // One step, kept only when the levelled picture is saved: undo
            // gives the drawing file its picture from before.
            const TTransactionScope step("图纸水平校正", TTransactionScope::TUnchanged::Dropped);
            FProxy->CalibrateSheet(MouseDownImage.X, MouseDownImage.Y, end.X, end.Y,
                                   [this](TCaBluePrint& Sheet) { return ConfirmSaveLevelled(Sheet); });
        },
        [this] { FProxy->OpenBluePrint(CurrentSheet()); });
}

bool TImageBoard::ConfirmSaveLevelled(TCaBluePrint& Sheet)
{
    RestoreView(true);
    return Confirm("是否保存水平校准后的图纸？\r\n" + Sheet.GetImageFileName()) == kConfirmedYes;
}

void TImageBoard::StartCropAsNewSheet()
{
    FHost.PostBoardMessage(kReloadSheetMessage);
    FMediator->EnterCropMode();
}

void TImageBoard::CropAsNewSheet(int X, int Y)
{
    const TImagePoint end = ScreenToImage(X, Y);
    GuardedPictureOperation(
        [&] {
            {
                // The new sheet with its picture is one step (the caption the
                // table gives draw mode 7), which "撤消" takes away again and
                // "重做" gives back; no sheet, no step.
                TTransactionScope step("裁剪新图纸");
                TCaBluePrint* from = CurrentSheet();
                FProxy->CropToNewSheet(
                    std::round(MouseDownImage.X), std::round(MouseDownImage.Y), std::round(end.X), std::round(end.Y),
                    [this](TCaBluePrint&, std::string& Name, int& Width, int& Height) {
                        return NewSheetDialog(Width, Height, Name);
                    },
                    [this](TCaBluePrint& Sheet) { return SheetPropertiesDialog(Sheet); });
                if (CurrentSheet() == from)
                    step.Rollback();
            }
            AfterSheetShown();
            RefreshAndNotify();
        },
        [this] { FProxy->OpenBluePrint(CurrentSheet()); });
}

bool TImageBoard::NewSheetDialog(int& Width, int& Height, std::string& Name)
{
    return FBoardDialogs && FBoardDialogs->AskNewSheet(Name, Width, Height);
}

bool TImageBoard::SheetPropertiesDialog(TCaBluePrint& Sheet)
{
    if (!FBoardDialogs)
        return false;
    std::string name;
    BeginModalDialog();
    const bool confirmed = FBoardDialogs->AskSheetName(Sheet, name);
    EndModalDialog();
    if (!confirmed || !FProxy->RenameSheetFile(&Sheet, name))
        return false;
    const TCaNonUndoableScope unrecorded;
    Sheet.SetName(name);
    return true;
}

bool TImageBoard::ScaleDialog()
{
    TCaBluePrint* sheet = FMediator->GetBluePrint();
    IBoardDialogs::TScaleAnswer answer;
    if (!sheet || !FBoardDialogs || !FBoardDialogs->AskScale(*sheet, answer))
        return false;
    FinishDrawing(false);
    // The dimension's drawing is no undo step: the mediator ends it when the
    // dimension is finished.
    TCaUndoRedoManager::GetInstance().BeginNonUndoable();
    FMediator->BeginScaleDimension(sheet, answer.UnitText, answer.AutoDelete, answer.ApplyAll, answer.Length);
    FHost.ActivateBoardPanel();
    RefreshView();
    return true;
}

bool TImageBoard::StartRuler()
{
    TCaBluePrint* sheet = FMediator->GetBluePrint();
    if (!sheet)
        return false;
    FinishDrawing(false);
    TCaUndoRedoManager::GetInstance().BeginNonUndoable();
    FMediator->BeginScaleDimension(sheet, sheet->GetUnitCaption(), false, false, 0);
    FHost.ActivateBoardPanel();
    RefreshView();
    return true;
}

} // namespace kvld
