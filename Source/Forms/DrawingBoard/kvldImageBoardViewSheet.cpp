// How the drawing board shows a sheet and keeps each sheet's view: the
// previous sheet's zoom and offsets are stored into it when another sheet is
// shown, a sheet shown again gets them back, a sheet never shown is fitted
// (or centred on its work area), and a failed drawing falls back to the sheet
// shown before.
//
// Showing a sheet is no edit of the project: its display state (current
// sheet, loaded and load-failed flags, stored view) is written outside any
// undo step.
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "BusiModel/Project/unCaClipBoard.h"
#include "Forms/DrawingBoard/unDrawRelativeFormList.h"
#include "Forms/DrawingBoard/kvldAssociateImageHooks.h"
#include "Forms/DrawingBoard/kvldBoardPropertyViews.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/BluePrint/unSupportFormats.h"
#include "BusiModel/Cad/kvldDxfReader.h"
#include "BusiModel/Cad/unCaCadGraphic.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Project/unCaBluePrintMediator.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaCadBufferList.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "BusiModel/Render/unCaImageProxyProjectIntf.h"
#include "Platform/Core/kvldColorNames.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProgress.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <optional>
#include <system_error>

namespace kvld {

namespace {

// The drawing mode that ends with the sheet shown.
constexpr std::uint8_t kFinishOnShowMode = 18;

int RoundInt(double Value) { return static_cast<int>(Round(Value)); }

// The work area counts once any of its corners is off the origin.
bool HasWorkArea(const TCaWorkspaceData& Area)
{
    return Area.BeginPoint().X != 0 || Area.BeginPoint().Y != 0 || Area.EndPoint().X != 0 || Area.EndPoint().Y != 0;
}

// Input comes back and the hourglass goes however showing a sheet ends.
class TBusyView {
public:
    explicit TBusyView(IImageBoardHost& Host) : FHost(Host)
    {
        FHost.SetScreenCursor(kHourGlassCursor);
        FHost.EnableInput(false);
    }
    ~TBusyView()
    {
        FHost.EnableInput(true);
        FHost.SetScreenCursor(0);
    }
    TBusyView(const TBusyView&) = delete;
    TBusyView& operator=(const TBusyView&) = delete;

private:
    IImageBoardHost& FHost;
};

} // namespace

bool TImageBoard::ShowBluePrint(TCaBluePrint* Sheet)
{
    FMediator->SetBluePrint(Sheet);
    if (!Sheet)
        return false;
    FProxy->MakeCurrentSheet(Sheet);
    TCaImageCADOper::ReleaseBlocks(FCadOper->PickedTexts);
    TCaImageCADOper::ReleaseBlocks(FCadOper->PickPolygon);
    bool result = false;
    // Messages wait until the board takes input again: a box raised while it is
    // disabled is disabled with it and can never be closed.
    std::string openFailure;
    std::string linkFailure;
    std::optional<std::filesystem::path> missing;
    std::string leftOutNote;
    {
        TBusyView busy(FHost);
        FMediator->EndCurrentCommand();
        ClearViewState();
        const std::filesystem::path file = FProxy->GetSheetFile(*Sheet);
        std::error_code error;
        if (!file.empty() && std::filesystem::exists(file, error)) {
            bool opened = false;
            try {
                opened = FProxy->OpenBluePrint(Sheet);
            } catch (const std::exception& failure) {
                openFailure = failure.what();
            }
            TCaBluePrint* current = CurrentSheet();
            // A drawing refused for what it holds is said so: restarting
            // would not open it.
            const std::string refusal = opened ? std::string() : FProxy->GetLoadRefusal();
            if (opened)
                leftOutNote = LeftOutNoteOnce();
            if (!opened && current && current->LoadFailed) {
                FProxy->Close();
                const std::string name = current->GetName();
                TCaBluePrint* previous = FMediator->GetPreviousBluePrint();
                TCaProject* project = CurrentProject();
                if (previous && !previous->LoadFailed && previous != current && project) {
                    TCaBluePrintList* sheets = project->GetBluePrintList();
                    sheets->SetCurrentBluePrintID(previous->GetID());
                    sheets->UnselectAll();
                    previous->SetSelected(true);
                    project->NotifyObservers(this);
                    ShowBluePrint(previous);
                }
                if (refusal.empty())
                    linkFailure = "无法加载图纸《" + name + "》！请重启软件再次尝试此操作。如问题仍存在请点击查看";
                else
                    openFailure = refusal;
            }
            result = true;
            SheetShownOnce = true;
        } else {
            // A sheet that never had a drawing has none to give again.
            if (!file.empty())
                missing = file;
            openFailure = "图纸文件已经不存在！不能打开！\r\n" + file.string();
        }
    }
    if (missing && OnChooseMissingDrawing && CurrentProject()) {
        // The components stay with the sheet: the user may give its drawing
        // again, and it is copied into the project like an added one.
        if (Notifier().ShowMessage(TMessageKind::Confirmation, openFailure + "\r\n是否重新选择图纸文件？", "询问"))
            if (const std::optional<std::filesystem::path> chosen = OnChooseMissingDrawing(*missing)) {
                bool relinked = false;
                {
                    // Giving the drawing again is no step to undo.
                    const TUndoSuspendScope suspended;
                    relinked = TCaBluePrintMediator::RelinkBluePrint(*CurrentProject(), *Sheet, *chosen);
                }
                if (relinked)
                    return ShowBluePrint(Sheet);
                ShowInfo("图纸文件复制失败！\r\n" + chosen->string());
            }
        openFailure.clear();
    }
    if (missing) {
        // Without its drawing the sheet still shows its components on a
        // blank backdrop, to be seen, edited and calculated; its drawing's
        // name stays for a later re-link.
        FProxy->ShowStandIn(*Sheet);
        RestoreView(Sheet->FirstView || !Sheet->ViewStored);
        SheetLoadFinished(true);
        SheetShownOnce = true;
        result = true;
    }
    if (!openFailure.empty())
        ShowInfo(openFailure);
    if (!linkFailure.empty())
        FHost.ShowLinkError(linkFailure);
    if (!leftOutNote.empty())
        ShowInfo(leftOutNote);
    FillFloorBox();
    RefreshView();
    if (result && !missing)
        ExecuteAction(kAssociateOpenForView);
    return result;
}

std::string TImageBoard::LeftOutNoteOnce()
{
    // Told once for each reading of a drawing: the picture cache shows it
    // again under the same generation.
    const TCaCadGraphic* graphic = ShownCadGraphic();
    if (!graphic || !FLeftOutTold.insert(graphic->GetGeneration()).second)
        return {};
    const std::string kinds = cad::LeftOutText(graphic->GetDocument());
    return kinds.empty() ? std::string() : cad::kCadLeftOutNote + kinds;
}

void TImageBoard::ClearViewState()
{
    FMediator->ClearSelectionState();
    FoundObjects.clear();
    ExecuteAction(kClearStatusTexts);
    RefreshView();
}

void TImageBoard::ResetView(bool ClearClipboard, bool HideBackdrop, bool CloseImage)
{
    // The copies point at objects of the project being left.
    if (ClearClipboard)
        FClipboard->Clear();
    ClearViewState();
    FProxy->SetShown(!HideBackdrop);
    if (CloseImage)
        FProxy->Close();
    FMediator->GetHiddenLayerStack().clear();
    FMediator->GetHiddenEntityStack().clear();
    FHost.SetToolbarVisible(!HideBackdrop, IsCadImage());
    ShowGoogleControls(true);
    FRelatedForms->HideIdle();
    if (CadFloorHooks.CloseLookupText)
        CadFloorHooks.CloseLookupText();
    ExecuteAction(kAssociateClearView);
}

void TImageBoard::SaveViewBeforeSheetChange(TCaBluePrint* Sheet)
{
    if (!IsImageLoaded() || !Sheet)
        return;
    if (CadFloorHooks.HideSheetFloorDialog)
        CadFloorHooks.HideSheetFloorDialog();
    FMediator->EndDrawingOnSheetChange(Sheet);
    FProxy->StoreViewState(Sheet, FProxy->GetZoom(), FProxy->GetViewOffsetX(), FProxy->GetViewOffsetY());
    SaveCadView(Sheet);
    ExecuteAction(kAssociateSaveViewState);
}

void TImageBoard::SaveCadView(TCaBluePrint* Sheet)
{
    if (Sheet && IsCadImage() && GetSupportFormatsList().IsCadFile(FProxy->GetSheetFile(*Sheet)))
        SaveViewToCadBuffer(Sheet);
}

void TImageBoard::SaveViewToCadBuffer(TCaBluePrint* Sheet)
{
    if (ICaImageProxyProject* project = FProxy->GetProject(); project && Sheet)
        SaveViewToBuffer(project->GetCadBufferList(), *FProxy, Sheet->GetImageFileName(), Sheet->GetName());
}

bool TImageBoard::GotoBookmark(const std::string& SheetID, double Zoom, double OffsetX, double OffsetY)
{
    FHost.SetScreenCursor(kHourGlassCursor);
    ClearViewState();
    bool result = false;
    try {
        result = FProxy->GoToBookmark(SheetID, Zoom, OffsetX, OffsetY);
    } catch (...) {
        FHost.SetScreenCursor(0);
        throw;
    }
    FHost.SetScreenCursor(0);
    return result;
}

void TImageBoard::GetSheetView(double& OffsetX, double& OffsetY, double& Zoom) const
{
    OffsetX = OffsetY = 0;
    Zoom = 1.0;
    if (const TCaBluePrint* sheet = CurrentSheet()) {
        OffsetX = sheet->StoredOffsetX;
        OffsetY = sheet->StoredOffsetY;
        Zoom = sheet->StoredZoom;
    }
}

double TImageBoard::GetInitialScale() const
{
    if (!IsImageLoaded() || !IsCadImage())
        return GetFitScale();
    // A sheet without a work area shows its whole drawing: a display scale
    // of its own would show a large plan in part and a small one as a speck.
    const TCaBluePrint* sheet = CurrentSheet();
    if (!sheet || !HasWorkArea(sheet->GetWorkspaceData()))
        return GetFitScale();
    const TCaWorkspaceData& area = sheet->GetWorkspaceData();
    int width = 0;
    int height = 0;
    ViewSize(width, height);
    const double zoom = std::min(width / std::abs(area.BeginPoint().X - area.EndPoint().X),
                                 height / std::abs(area.BeginPoint().Y - area.EndPoint().Y));
    return std::min(zoom, FProxy->GetMaxScale());
}

bool TImageBoard::RestoreView(bool Fit)
{
    SetZoomLimits();
    if (Fit) {
        const double zoom = GetInitialScale();
        int width = 0;
        int height = 0;
        ViewSize(width, height);
        FProxy->SetScale(zoom);
        const double imageWidth = FProxy->GetImageWidth();
        const double imageHeight = FProxy->GetImageHeight();
        FProxy->ScrollBy(RoundInt(FProxy->GetMarginX() * zoom - (width - zoom * imageWidth) / 2),
                         RoundInt(FProxy->GetMarginY() * zoom - (height - zoom * imageHeight) / 2));
        const TCaBluePrint* sheet = CurrentSheet();
        if (sheet && HasWorkArea(sheet->GetWorkspaceData())) {
            const TWSPoint& begin = sheet->GetWorkspaceData().BeginPoint();
            const TWSPoint& end = sheet->GetWorkspaceData().EndPoint();
            FProxy->ScrollBy(RoundInt((begin.X * zoom + end.X * zoom) / 2 - zoom * imageWidth / 2),
                             RoundInt((begin.Y * zoom + end.Y * zoom) / 2 - zoom * imageHeight / 2));
        }
    } else {
        double offsetX = 0;
        double offsetY = 0;
        double zoom = 1.0;
        GetSheetView(offsetX, offsetY, zoom);
        FProxy->SetScale(zoom);
        FProxy->ScrollBy(RoundInt(FProxy->GetViewOffsetX() - offsetX), RoundInt(FProxy->GetViewOffsetY() - offsetY));
    }
    DragMoveArmed = false;
    FHost.SetViewCursor(kCrossHairCursor);
    RefreshView();
    return true;
}

void TImageBoard::BeforeLoad()
{
    LoadInProgress = true;
    FHost.EnableInput(false);
    if (IsCadImage())
        Progress().ShowProgressMessage("正在加载图纸，请稍候....", 1, 5);
}

void TImageBoard::AfterLoad()
{
    LoadInProgress = false;
    if (IsCadImage())
        Progress().HideProgressMessage(true);
    FHost.EnableInput(true);
    RefreshView();
}

void TImageBoard::ImageLoaded(bool Fit) { RestoreView(Fit); }

void TImageBoard::SheetLoadFinished(bool Success)
{
    if (Success) {
        AfterSheetShown();
        ShowGoogleControls(FMediator->GetDrawSetting().IsGoogleDrawCAD);
    }
    FHost.EnableInput(true);
}

void TImageBoard::SheetRestored(TCaBluePrint& Sheet)
{
    // A sheet without a stored view has nothing to restore: it is fitted
    // like one shown for the first time.
    RestoreView(Sheet.FirstView || !Sheet.ViewStored);
    SheetLoadFinished(true);
    ShowScaleLabel(FProxy->GetDisplayScale());
}

void TImageBoard::AfterSheetShown()
{
    FHost.SetToolbarVisible(true, IsCadImage());
    // The panels of the definition being drawn follow the sheet now shown:
    // a line panel shows the split of the shape current there.
    FRelatedForms->UpdateAll(FMediator->GetCurrentComponentSet());
    if (FMediator->GetDrawMode() == kFinishOnShowMode)
        FinishDrawing(true);
}

} // namespace kvld
