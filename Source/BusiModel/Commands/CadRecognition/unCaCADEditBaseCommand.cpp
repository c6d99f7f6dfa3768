/*
 * Shared ground for commands that edit a CAD drawing: picking entities, snapping to the drawing
 * and refreshing the view after a change. The mediator and proxy are handed on to FOper, which
 * finds the image, holds the selection and paints it. DoStart widens snapping beyond the work area
 * and shows or hides the selection mode window; DoFinish takes both back. Derived commands call
 * PickEntity or SnapToCad from their mouse handlers and RefreshEdited once the drawing has
 * changed.
 */
#include "BusiModel/Commands/CadRecognition/unCaCADEditBaseCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldProgress.h"

#include <cmath>

KVLD_DEFINE_CLASS(TCaCADEditBaseCommand, TCaBaseCommand, nullptr, {})

namespace {

TCaCADEditBaseCommand::TViewFactory& ViewFactory()
{
    // Created on first use, so a factory can be registered even while other static objects are
    // still being initialised.
    static TCaCADEditBaseCommand::TViewFactory factory;
    return factory;
}

} // namespace

void TCaCADEditBaseCommand::SetViewFactory(TViewFactory Factory) { ViewFactory() = std::move(Factory); }

TCaCADEditBaseCommand::TCaCADEditBaseCommand() = default;

TCaCADEditBaseCommand::~TCaCADEditBaseCommand() = default;

void TCaCADEditBaseCommand::SetMediator(TCaImageMediator* Mediator)
{
    FMediator = Mediator;
    TCaBluePrint* sheet = Mediator ? Mediator->GetBluePrint() : nullptr;
    // The scales are copied here and not read again by this method later; without a sheet they
    // fall back to 1.0.
    FHorzScale = sheet ? sheet->GetHorzScale() : 1.0;
    FVertScale = sheet ? sheet->GetVertScale() : 1.0;
    FOper.SetMediator(Mediator);
}

void TCaCADEditBaseCommand::SetImageProxy(TCaImageProxy* Proxy)
{
    FProxy = Proxy;
    FOper.SetImageProxy(Proxy);
}

void TCaCADEditBaseCommand::SetSelectionMode(int Mode)
{
    // A mode outside kModes is ignored and the previous one stays in force.
    if (Mode >= 0 && Mode < static_cast<int>(kModes.size()))
        FSelectionMode = Mode;
}

TCaCadGraphic* TCaCADEditBaseCommand::Drawing() const
{
    TCaCadImage* image = FOper.GetCadImage();
    return image ? &image->GetCadGraphic() : nullptr;
}

bool TCaCADEditBaseCommand::CanStart()
{
    if (!TCaBaseCommand::CanStart())
        return false;
    IImageForm* view = GetImageForm();
    // With no view there is nothing to ask, so the start is allowed.
    return !view || view->CheckCadSheet();
}

bool TCaCADEditBaseCommand::DoStart()
{
    try {
        TCaBaseCommand::DoStart();
        if (TCaCadGraphic* drawing = Drawing()) {
            // Holds only while the command runs; DoFinish restricts snapping to the work area
            // again.
            drawing->SetSnapInWorkAreaOnly(false);
            drawing->BuildSelectionMatrix();
        }
        FOper.Selection().clear();
        // The window is made once and reused by later starts. Without a factory FModeView can stay
        // null, hence the checks before each use.
        if (!FModeView && ViewFactory())
            FModeView = ViewFactory()(*this);
        FModeShown = ShowsSelectionMode();
        if (FModeView) {
            if (FModeShown)
                FModeView->ShowAt(GetImageForm());
            else
                FModeView->Hide();
        }
        return true;
    } catch (const std::exception&) {
        // An exception from any step above, including the window factory, is reported as a failed
        // start and goes no further.
        return false;
    }
}

bool TCaCADEditBaseCommand::DoFinish()
{
    const bool done = TCaBaseCommand::DoFinish();
    if (FModeView)
        FModeView->Hide();
    FModeShown = false;
    if (TCaCadGraphic* drawing = Drawing())
        drawing->SetSnapInWorkAreaOnly(true);
    if (FMediator)
        FMediator->ClearSnapPoint();
    return done;
}

void TCaCADEditBaseCommand::Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint ImagePoint)
{
    TCaBaseCommand::Paint(Buffer, X, Y, ImagePoint);
    FOper.PaintSelection(Buffer);
}

bool TCaCADEditBaseCommand::PickEntity(TCaImagePoint ImagePoint)
{
    // Gives the focus back to the view on every way out, after the progress display and the
    // messages as well.
    struct TFocusBack {
        IImageForm* View;
        ~TFocusBack()
        {
            if (View)
                View->FocusView();
        }
    } focusBack{GetImageForm()};
    const TCaCadImage* image = FOper.GetCadImage();
    if (!image)
        return false;
    const kvld::cad::TCadPoint at = image->ImageToCad(ImagePoint.X, ImagePoint.Y);
    kvld::IProgress& progress = kvld::Progress();
    progress.ShowProgressMessage("正在拾取图形，请稍候....", 0, 4);
    progress.StepProgress(1);
    const std::optional<TCaCADEntityEditOper::THandle> entity = FOper.EntityAt(at.X, at.Y);
    progress.StepProgress(1);
    if (!entity) {
        // The progress display is closed before each message so that it does not stay up while the
        // user reads it.
        progress.HideProgressMessage(true);
        kvld::ShowInformation("未拾取到CAD实体，请重新选择CAD图纸上的实体!");
        return false;
    }
    const TCaCadGraphic* drawing = FOper.GetCadDrawing();
    // Only an entity with a negative Block is tested against the work area by its Index; for the
    // others the test is skipped.
    if (!drawing || (entity->Block < 0 && !drawing->IsEntityInWorkArea(entity->Index))) {
        progress.HideProgressMessage(true);
        kvld::ShowInformation("请在当前工作区域内拾取CAD实体!");
        return false;
    }
    // The commands that show the mode window pick by it; the others take
    // the entity clicked.
    switch (ShowsSelectionMode() ? FSelectionMode : 0) {
    case 1: FOper.SelectSameClassOnLayer(*entity); break;
    case 2: FOper.SelectSameColorOnLayer(*entity); break;
    default: FOper.SelectSingle(*entity); break;
    }
    progress.StepProgress(1);
    progress.HideProgressMessage(true);
    return true;
}

bool TCaCADEditBaseCommand::SnapToCad(TCaImagePoint& ImagePoint, std::string& Kind) const
{
    if (!FProxy)
        return false;
    const double zoom = FProxy->GetZoom();
    // Turns a screen distance into image units, so the reach looks the same at every zoom: at zoom
    // 2 it is half of kSnapPixels. A zoom near zero uses kSnapPixels undivided, which avoids
    // dividing by zero.
    double tolerance = std::abs(zoom) < 1e-6 ? kSnapPixels : kSnapPixels / zoom;
    double x = 0;
    double y = 0;
    if (!FProxy->SnapToImage(ImagePoint.X, ImagePoint.Y, tolerance, false, x, y, Kind))
        return false;
    // Written only after a hit, so on failure callers still have their original point.
    ImagePoint = {x, y};
    return true;
}

bool TCaCADEditBaseCommand::ImageToModel(TCaImagePoint Image, double& X, double& Y) const
{
    TCaBluePrint* sheet = FMediator ? FMediator->GetBluePrint() : nullptr;
    if (!sheet)
        return false;
    X = sheet->ImageToModelX(Image.X);
    Y = sheet->ImageToModelY(Image.Y);
    return true;
}

void TCaCADEditBaseCommand::RefreshEdited()
{
    // The cache is dropped before the repaint, or the view could be redrawn from the picture made
    // before the edit.
    if (FProxy)
        FProxy->InvalidateCache();
    if (IImageForm* view = GetImageForm())
        view->RepaintView();
}
