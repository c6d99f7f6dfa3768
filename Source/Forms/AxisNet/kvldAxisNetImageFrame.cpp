// How the axis-net editor shows a sheet: its drawing opens in the editor's
// proxy (a sheet named by a paper size gets a blank page when its file is
// missing), a drawing that fails falls back to the sheet shown before, and the
// nets of the project's list are shown on it.
#include "Forms/AxisNet/kvldAxisNetImageFrame.h"

#include "BusiModel/AxisNet/unCaAxisNetListLink.h"

#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Commands/AxisNet/unCaAxisNetImageMediator.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaAxisImageProxy.h"
#include "BusiModel/Render/unCaGoogleViewCAD.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "Platform/Core/kvldColorNames.h"
#include "Platform/Core/kvldProgress.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "Platform/Graphics/unCaGdipImage.h"
#include "Platform/Ui/kvldGuiPost.h"

#include <array>
#include <cmath>
#include <exception>
#include <filesystem>
#include <system_error>

namespace kvld {

namespace {


struct TBlankPage {
    std::string_view Name;
    int WidthBase;
    int HeightBase;
};

// Landscape pages; the image is the base size times 0.48.
constexpr std::array<TBlankPage, 9> kBlankPages = {{
    {"A0+", 7022, 9933},
    {"A0", 7022, 4967},
    {"A1", 4967, 3508},
    {"A2", 3508, 2480},
    {"A3", 2480, 1754},
    {"A4", 1754, 1240},
    {"A5", 1240, 874},
    {"B0", 8350, 5906},
    {"C0", 7553, 5415},
}};

// The hourglass goes however loading ends.
class TBusyCursor {
public:
    explicit TBusyCursor(IAxisNetFrameHost& Host) : FHost(Host) { FHost.SetScreenCursor(kHourGlassCursor); }
    ~TBusyCursor() { FHost.SetScreenCursor(0); }
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;

private:
    IAxisNetFrameHost& FHost;
};

} // namespace

TAxisNetImageFrame::TAxisNetImageFrame(IAxisNetFrameHost& Host)
    : FHost(Host), FProxy(std::make_unique<TCaAxisImageProxy>()),
      FGoogleView(std::make_unique<TCaGoogleViewCAD>(kvld::PostToGuiThread)),
      FMediator(std::make_unique<TCaAxisNetImageMediator>())
{
    FGoogleView->SetImageProxy(FProxy.get());
    WireProxyEvents();
}

TAxisNetImageFrame::~TAxisNetImageFrame()
{
    // The rendering thread ends before anything of the view goes.
    FGoogleView.reset();
    DropFreedProject();
    FMediator->SetCurrentCommand(nullptr);
    ForgetCommandEvents();
}

void TAxisNetImageFrame::WireProxyEvents()
{
    FProxy->OnLoadState = [this](bool NoStoredView, bool) { ShowSheetView(NoStoredView); };
    // A drawing the main board had read comes back from the project's CAD
    // buffer with the view the board remembered for its own, larger window:
    // brought back here it showed only a corner of the drawing, so the editor
    // shows it whole.
    FProxy->OnBufferRestored = [this](TCaBluePrint&) { FitWholeDrawing(); };
    FProxy->OnChange = [this](TCaBaseImageProxy&) { FHost.InvalidateView(); };
    FProxy->OnReloadNeeded = [this](TCaBaseImageProxy&) { FHost.PostSheetReload(); };
    // The frame's window posts nothing to itself: the paint that needs the
    // exact rendering asks the thread right away.
    FProxy->OnRedrawNeeded = [this](TCaBaseImageProxy&) { FGoogleView->RequestRedraw(); };
    FProxy->OnOffsetChanged = [this](TCaBaseImageProxy&) { FGoogleView->BeginDeferredDraw(); };
    FProxy->OnScaleChanged = [this](TCaBaseImageProxy&) {
        FGoogleView->BeginDeferredDraw();
        FMediator->SetScale(FProxy->GetZoom());
        FHost.InvalidateView();
        SyncTrackBar();
    };
    FProxy->OnBeforeLoad = [this](TCaBaseImageProxy&) {
        FHost.EnableForms(false);
        if (FProxy->IsCadImage()) {
            Progress().ShowProgressMessage("正在加载图纸，请稍候....", 0, 5);
            Progress().StepProgress(1);
        }
    };
    FProxy->OnAfterLoad = [this](TCaBaseImageProxy&) {
        if (FProxy->IsCadImage())
            Progress().HideProgressMessage(false);
        FHost.EnableForms(true);
    };
}

bool TAxisNetImageFrame::IsImageShown() const { return FProxy->IsLoaded() && FProxy->GetImage() != nullptr; }

bool TAxisNetImageFrame::BlankPageSize(std::string_view Name, int& Width, int& Height)
{
    for (const TBlankPage& page : kBlankPages)
        if (page.Name == Name) {
            // nearbyint rounds half to even in the default rounding mode.
            Width = static_cast<int>(std::nearbyint(page.WidthBase * 0.48));
            Height = static_cast<int>(std::nearbyint(page.HeightBase * 0.48));
            return true;
        }
    return false;
}

void TAxisNetImageFrame::SetAxisNetList(TCaAxisNetList* List, TCaBluePrint* Sheet)
{
    DropFreedProject();
    if (!List)
        return;
    FList = List;
    BindProjectOf(List);
    FMediator->SetAxisNetList(List);
    if (!Sheet)
        return;
    EndFinishableCommand();
    LoadSheet(Sheet);
    ShowNavigationControls(FMediator->GetDrawSetting().IsGoogleDrawCAD);
    if (!List->GetViewSheetObject())
        List->SetViewSheet(Sheet);
}

bool TAxisNetImageFrame::LoadSheet(TCaBluePrint* Sheet)
{
    DropFreedProject();
    if (!Sheet)
        return false;
    FSheet = Sheet;
    BindProjectOf(Sheet);
    FMediator->SetBluePrint(Sheet);
    TBusyCursor busy(FHost);
    FProxy->Close();
    FHost.SetNavigationControlsVisible(false);
    const std::filesystem::path file = FProxy->GetSheetFile(*Sheet);
    if (file.empty())
        return false;
    std::error_code error;
    if (std::filesystem::exists(file, error)) {
        OpenSheet(Sheet);
        return true;
    }
    int width = 0;
    int height = 0;
    if (BlankPageSize(Sheet->GetName(), width, height)) {
        MakeBlankPage(*Sheet, file.string());
        return OpenSheet(Sheet);
    }
    // The main view says so in a box; the editor stays empty without a word.
    return false;
}

bool TAxisNetImageFrame::MakeBlankPage(TCaBluePrint& Sheet, const std::string& FileName)
{
    int width = 0;
    int height = 0;
    BlankPageSize(Sheet.GetName(), width, height);
    try {
        TBitmap32 page;
        page.SetSize(width, height);
        page.Clear(0xFFFFFFFF);
        TCaGdipImage::SaveGraphicToFile(FileName, page);
        return true;
    } catch (const std::exception&) {
        FHost.ShowInformation("图纸的高度、宽度值太大，保存图纸失败， 请重新调整数值！");
        return false;
    }
}

bool TAxisNetImageFrame::OpenSheet(TCaBluePrint* Sheet)
{
    bool opened = false;
    try {
        opened = FProxy->OpenBluePrint(Sheet) || FProxy->IsLoaded();
    } catch (const std::exception&) {
        opened = false;
    }
    // A drawing the main board had read comes back from the project's CAD
    // buffer, which leaves the backdrop hidden; the editor hides none.
    if (opened)
        FProxy->SetShown(true);
    if (!opened && Sheet->LoadFailed) {
        FProxy->Close();
        FallBackFrom(Sheet);
        FHost.ShowLoadError("无法加载图纸《" + Sheet->GetName() +
                            "》！请重启软件再次尝试此操作。如问题仍存在请点击查看");
    }
    return opened;
}

void TAxisNetImageFrame::FallBackFrom(TCaBluePrint* Failed)
{
    TCaProject* project = TCaBaseImageMediator::GetProject();
    if (!project || !project->GetBluePrintList())
        return;
    TCaBluePrintList* sheets = project->GetBluePrintList();
    TCaBluePrint* previous = sheets->GetPreviousBluePrint();
    if (!previous || previous->LoadFailed || previous == Failed)
        return;
    sheets->SetCurrentBluePrintID(previous->GetID());
    sheets->UnselectAll();
    previous->SetSelected(true);
    project->NotifyObservers(nullptr);
    LoadSheet(previous);
}

void TAxisNetImageFrame::EndFinishableCommand()
{
    DropFreedProject();
    if (TCaBaseCommand* command = Current(); command && command->CanFinish()) {
        command->Finish();
        FMediator->SetCurrentCommand(nullptr);
    }
}

void TAxisNetImageFrame::StopAll()
{
    FGoogleView->StopBackgroundDraw();
    EndFinishableCommand();
}

void TAxisNetImageFrame::BindProjectOf(TObject* Item)
{
    // Only the current document's project is watched; an item outside it
    // (a test's loose list) is read as it is.
    auto* item = dynamic_cast<TCaBaseItem*>(Item);
    const TCaDocument* document = kvld::AppContext()->GetDocument();
    FProjectBound = item && document && document->GetProject() && item->GetRoot() == document->GetProject();
    FProjectLife = FProjectBound ? document->GetProjectLifeToken() : std::weak_ptr<const void>();
}

void TAxisNetImageFrame::DropFreedProject()
{
    if (!ProjectFreed())
        return;
    // A command still running works on the freed sheet and nets: it ends
    // here without finishing, as finishing would write to them.
    FMediator->ForgetCurrentCommand();
    CommandRunning = false;
    PressClick = false;
    // The mediator's own link still names the freed sheet as its owner: it
    // forgets it without walking up to it.
    FMediator->GetOwnAxisNetLink()->DropOwnerLink();
    FMediator->SetBluePrint(nullptr);
    FMediator->SetAxisNetListLink(nullptr);
    FSheet = nullptr;
    FList = nullptr;
    FProjectBound = false;
}

void TAxisNetImageFrame::Reset()
{
    DropFreedProject();
    StopAll();
    FProxy->Close();
    FAutoFit.reset();
    // The mediator's own link hangs below the sheet it last showed; that sheet
    // goes with its project.
    FMediator->GetOwnAxisNetLink()->SetOwner(nullptr);
    FMediator->SetBluePrint(nullptr);
    FSheet = nullptr;
    FList = nullptr;
    FHost.InvalidateView();
}

} // namespace kvld
