/*
 * Joins picking on a CAD drawing with switching the visibility of layers. PickAt collects entity
 * handles in FPicked, and the other methods resolve them against the drawing each time they are
 * used, so a handle that no longer resolves is passed over. The switching methods change the
 * drawing or the sheet's list but do not redraw; callers finish with RefreshDrawing.
 */
#include "BusiModel/Commands/CadRecognition/unCaImageLayerCADOper.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/BluePrint/unCaLayersItem.h"
#include "BusiModel/Commands/CadRecognition/kvldCadSelectionPaint.h"
#include "BusiModel/BluePrint/kvldDrawingLayer.h"
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Commands/Framework/unImageFormIntf.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldProgress.h"

namespace {

using kvld::cad::TCadEntity;
using kvld::cad::TCadPoint;

// The mediator's modes in which picked entities are marked.
constexpr std::uint8_t kPickingMode = 3;
constexpr std::uint8_t kPickedMode = 10;

} // namespace

TCaBluePrint* TCaImageLayerCADOper::CurrentSheet() const { return FMediator ? FMediator->GetBluePrint() : nullptr; }

// A result other than null also proves that FProxy is set, which BeginPicking and RefreshDrawing
// rely on when they use the proxy untested.
TCaCadImage* TCaImageLayerCADOper::GetCadImage() const
{
    return FProxy ? dynamic_cast<TCaCadImage*>(FProxy->GetImage()) : nullptr;
}

TCaCadGraphic* TCaImageLayerCADOper::GetCadDrawing() const
{
    TCaCadImage* image = GetCadImage();
    if (!image)
        return nullptr;
    // The reload may exchange the proxy's image, so the pointer is fetched again afterwards.
    // Without a sheet, or if the reload does not succeed, the drawing returned can still be
    // unloaded, so callers that need its content test IsLoaded.
    if (!image->GetCadGraphic().IsLoaded())
        if (TCaBluePrint* sheet = CurrentSheet()) {
            FProxy->ReloadImage(sheet);
            image = GetCadImage();
        }
    return image ? &image->GetCadGraphic() : nullptr;
}

std::optional<TCaImageLayerCADOper::THandle> TCaImageLayerCADOper::PickEntityAt(double X, double Y) const
{
    const TCaCadGraphic* drawing = GetCadDrawing();
    return drawing ? drawing->EntityAt(X, Y) : std::nullopt;
}

std::vector<std::size_t> TCaImageLayerCADOper::PickedIndexes() const
{
    std::vector<std::size_t> indexes;
    const TCaCadImage* image = GetCadImage();
    if (!image)
        return indexes;
    // Handles with a block number of 0 or more are left out, since their index does not count in
    // model space. The result can therefore be shorter than FPicked.
    for (const THandle& handle : FPicked)
        if (handle.Block < 0 && image->GetCadGraphic().Resolve(handle))
            indexes.push_back(handle.Index);
    return indexes;
}

void TCaImageLayerCADOper::PaintPicked(kvld::TBitmap32& Bitmap) const
{
    // Without a mediator the mode counts as 0, and nothing is painted.
    const std::uint8_t mode = FMediator ? FMediator->GetInteractionMode() : 0;
    const TCaCadImage* image = GetCadImage();
    if ((mode != kPickingMode && mode != kPickedMode) || !image || !FProxy)
        return;
    kvld::PaintCadSelection(Bitmap, image->GetCadGraphic(), *FProxy, FPicked, {});
}

void TCaImageLayerCADOper::PickAt(TCaBaseCommand& Command, int X, int Y, TCaImagePoint ImagePoint,
                                  bool InfoBoxForNoSheet)
{
    if (!TCaBaseImageMediator::GetProject())
        return;
    if (!CurrentSheet()) {
        if (InfoBoxForNoSheet)
            kvld::ShowInformation("请加载图纸！");
        else
            kvld::Notifier().ShowMessage(kvld::TMessageKind::Information, "请加载图纸。", "");
        return;
    }
    // A command without points is at its first pick, so what an earlier run left in FPicked is
    // dropped. Each successful pick adds a point below, which lets the following ones accumulate.
    if (Command.GetPoints().GetCount() == 0)
        FPicked.clear();
    const TCaCadImage* image = GetCadImage();
    if (!image) {
        kvld::ShowInformation("此操作只针对CAD图纸!");
        return;
    }
    // The lookup works in drawing coordinates, while the mouse delivers an image point.
    const TCadPoint at = image->ImageToCad(ImagePoint.X, ImagePoint.Y);
    const std::optional<THandle> entity = PickEntityAt(at.X, at.Y);
    if (!entity)
        return;
    kvld::IProgress& progress = kvld::Progress();
    progress.ShowProgressMessage("正在拾取图形，请稍候....", 0, 3);
    progress.StepProgress(1);
    FPicked.push_back(*entity);
    progress.StepProgress(1);
    progress.HideProgressMessage(true);
    if (IImageForm* view = Command.GetImageForm())
        view->FocusView();
    // FMediator needs no test here: CurrentSheet would have given null without it, and the method
    // would have returned above.
    FMediator->SetInteractionMode(kPickedMode);
    Command.AddPoint(0, X, Y, ImagePoint);
}

void TCaImageLayerCADOper::BeginPicking(IImageForm* View)
{
    TCaCadImage* image = GetCadImage();
    if (!image)
        return;
    image->GetCadGraphic().BuildSelectionMatrix();
    // Without this the view could be repainted from the rendering cached before the selection
    // state was built.
    FProxy->InvalidateCache();
    if (View)
        View->RepaintView();
}

void TCaImageLayerCADOper::EndPicking()
{
    if (TCaCadImage* image = GetCadImage())
        image->GetCadGraphic().ResetSelectionMatrix();
}

// Leaves the sheet's list alone; a caller that wants both in step also calls
// SetAllListedLayersVisible.
void TCaImageLayerCADOper::SetAllDrawingLayersVisible(TCaCadGraphic& Drawing, bool Visible) const
{
    for (const kvld::cad::TCadLayer& layer : Drawing.GetDocument().Layers)
        Drawing.SetLayerVisible(layer.Name, Visible);
}

void TCaImageLayerCADOper::SetAllListedLayersVisible(bool Visible) const
{
    if (TCaBluePrint* sheet = CurrentSheet())
        sheet->GetLayerList().SetAllVisible(Visible);
}

void TCaImageLayerCADOper::SetEntityLayerVisible(TCaCadGraphic& Drawing, const THandle& Entity, bool Visible) const
{
    const TCadEntity* entity = Drawing.Resolve(Entity);
    const auto& layers = Drawing.GetDocument().Layers;
    // The layer number is checked against both ends before it is used as an index: with 5 layers
    // only 0 to 4 pass.
    if (!entity || entity->Layer < 0 || entity->Layer >= static_cast<int>(layers.size()))
        return;
    const kvld::cad::TCadLayer& layer = layers[static_cast<std::size_t>(entity->Layer)];
    Drawing.SetLayerVisible(layer.Name, Visible);
    if (TCaBluePrint* sheet = CurrentSheet()) {
        // Made after the switch, so that the sheet's list receives the new visibility and not the
        // former one.
        const kvld::TDrawingLayer state(layer);
        sheet->GetLayerList().UpdateFromCadLayer(&state);
    }
}

void TCaImageLayerCADOper::RefreshDrawing(IImageForm* View) const
{
    if (!GetCadImage())
        return;
    FProxy->InvalidateCache();
    if (View)
        View->RepaintView();
}
