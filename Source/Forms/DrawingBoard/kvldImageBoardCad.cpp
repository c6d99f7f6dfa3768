// CAD layers and entities on the drawing board: the hiding commands push the
// entities they hid, one group per step, on the mediator's stacks; the board
// shows them again (the last step or all), keeps the drawing's layers in step
// with the sheet's layer list, opens the text lookup and jumps to what it found.
#include "Forms/DrawingBoard/kvldImageBoard.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/Commands/Framework/unCaDisposeCommandManager.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Render/unCaImageProxy.h"

namespace kvld {

namespace {

// The found entity shows for a moment before it flashes.
constexpr int kJumpPauseMilliseconds = 500;

} // namespace

void TImageBoard::InstallCadActions()
{
    SetActionHandler("actDisplayAllCADEntity", [this] { DisplayAllCADEntity(); });
    SetActionHandler("actRestoreLastEntity", [this] { RestoreLastEntity(); });
    SetActionHandler("actRestoreLastLayer", [this] { RestoreLastLayer(); });
    SetActionHandler("actLookupText", [this] { ShowLookupText(); });
    SetActionHandler("actGoogleLastEntityExecute", [this] { GoogleLastEntity(); });
    // The main window's "增加工作区域".
    SetActionHandler("StartNewWorkspace", [this] { StartAddWorkRegion(); });
    FManager->OnShowAllLayers = [this](TObject*) { ShowListedLayers(); };
}

void TImageBoard::AfterCADLayEvent()
{
    if (CadFloorHooks.LookupTextVisible && CadFloorHooks.LookupTextVisible() && CadFloorHooks.RefreshLookupText)
        CadFloorHooks.RefreshLookupText();
}

void TImageBoard::AfterEntitiesShown()
{
    FProxy->InvalidateCache();
    RefreshView();
    AfterCADLayEvent();
}

void TImageBoard::DisplayAllCADEntity()
{
    TCaCadGraphic* graphic = ShownCadGraphic();
    if (!graphic)
        return;
    for (std::size_t i = 0; i < graphic->GetDocument().Entities.size(); ++i)
        graphic->SetEntityVisible(i, true);
    FMediator->GetHiddenEntityStack().clear();
    AfterEntitiesShown();
}

void TImageBoard::RestoreLastEntity()
{
    TCaCadGraphic* graphic = ShownCadGraphic();
    if (!graphic || !CurrentSheet())
        return;
    std::vector<TCaImageMediator::THiddenGroup>& stack = FMediator->GetHiddenEntityStack(graphic->GetGeneration());
    if (stack.empty())
        return;
    const TCaImageMediator::THiddenGroup group = std::move(stack.back());
    stack.pop_back();
    for (const std::size_t entity : group)
        graphic->SetEntityVisible(entity, true);
    AfterEntitiesShown();
}

void TImageBoard::RestoreLastLayer()
{
    TCaCadGraphic* graphic = ShownCadGraphic();
    TCaBluePrint* sheet = CurrentSheet();
    if (!graphic || !sheet)
        return;
    std::vector<TCaImageMediator::THiddenGroup>& stack = FMediator->GetHiddenLayerStack(graphic->GetGeneration());
    if (stack.empty())
        return;
    const TCaImageMediator::THiddenGroup group = std::move(stack.back());
    stack.pop_back();
    for (const std::size_t entity : group) {
        const cad::TCadLayer* layer = graphic->LayerOfEntity(entity);
        if (!layer)
            continue;
        const std::string name = layer->Name;
        graphic->SetLayerVisible(name, true);
        const auto record = MakeObject<TCaLayersItem>();
        record->SetName(name);
        record->SetColor(layer->Color);
        record->SetFrozen(layer->Frozen);
        record->SetIsPlotting(layer->Plotting);
        record->SetVisible(layer->Visible);
        sheet->GetLayerList().UpdateFromLayersItem(record.get());
    }
    AfterEntitiesShown();
}

void TImageBoard::ShowListedLayers()
{
    TCaBluePrint* sheet = CurrentSheet();
    if (!sheet)
        return;
    TCaLayersItemList& layers = sheet->GetLayerList();
    for (int i = 0; i < layers.GetCount(); ++i)
        if (TCaLayersItem* layer = layers.GetLayer(i))
            layer->SetVisible(true);
    SetListedCadLayersVisible(true);
}

bool TImageBoard::SetListedCadLayersVisible(bool Visible)
{
    TCaCadGraphic* graphic = ShownCadGraphic();
    TCaBluePrint* sheet = CurrentSheet();
    if (!graphic || !sheet)
        return false;
    const TCaLayersItemList& layers = sheet->GetLayerList();
    for (int i = 0; i < layers.GetCount(); ++i)
        if (const TCaLayersItem* layer = layers.GetLayer(i))
            graphic->SetLayerVisible(layer->GetName(), Visible);
    return true;
}

void TImageBoard::ShowLookupText()
{
    if (!IsCadImage() || !CadFloorHooks.ShowLookupText)
        return;
    CadFloorHooks.ShowLookupText(CadOper().PickPolygon, CadSearchText);
}

void TImageBoard::CentreViewOn(double X, double Y)
{
    const double zoom = FProxy->GetZoom();
    FProxy->SetOffset(static_cast<float>(-zoom * FProxy->GetMarginX() - zoom * X + FProxy->GetViewWidth() / 2),
                      static_cast<float>(-zoom * FProxy->GetMarginY() - zoom * Y + FProxy->GetViewHeight() / 2));
}

bool TImageBoard::ZoomToEntity(std::size_t Entity, cad::TCadBox& Box)
{
    FLastEntity = Entity;
    const TCaBluePrint* sheet = CurrentSheet();
    FLastEntitySheetID = sheet ? sheet->GetID() : std::string();
    const TCaCadGraphic* graphic = ShownCadGraphic();
    if (!graphic || Entity >= graphic->GetDocument().Entities.size())
        return false;
    const cad::TCadBox& extents = graphic->GetDocument().Entities[Entity].Extents;
    if (extents.IsEmpty())
        return false;
    const cad::TCadPoint first = graphic->CadToImage(extents.Left, extents.Top);
    const cad::TCadPoint second = graphic->CadToImage(extents.Right, extents.Bottom);
    Box = {};
    Box.Include(first);
    Box.Include(second);
    CentreViewOn((Box.Left + Box.Right) / 2, (Box.Bottom + Box.Top) / 2);
    RefreshView();
    if (CadFloorHooks.Delay)
        CadFloorHooks.Delay(kJumpPauseMilliseconds);
    FlashBoxCorners(Box, false);
    return true;
}

void TImageBoard::GoogleLastEntity()
{
    const TCaBluePrint* sheet = CurrentSheet();
    if (!FLastEntity || !sheet || sheet->GetID() != FLastEntitySheetID || FLastEntityRunning)
        return;
    // The action is off while it runs.
    FLastEntityRunning = true;
    try {
        cad::TCadBox box;
        if (ZoomToEntity(*FLastEntity, box)) {
            RefreshView();
            FlashBoxCorners(box, false);
        }
    } catch (...) {
        FLastEntityRunning = false;
        throw;
    }
    FLastEntityRunning = false;
}

void TImageBoard::FlashBoxCorners(const cad::TCadBox& Box, bool InModel)
{
    std::vector<IImageBoardHost::TFlashCross> crosses;
    const cad::TCadPoint corners[] = {
        {Box.Left, Box.Top}, {Box.Right, Box.Top}, {Box.Right, Box.Bottom}, {Box.Left, Box.Bottom}};
    for (const cad::TCadPoint& corner : corners) {
        double x = corner.X;
        double y = corner.Y;
        if (InModel && !ModelToImage(corner.X, corner.Y, x, y))
            return;
        crosses.push_back({ImageToScreenX(x), ImageToScreenY(y - 10), ImageToScreenY(y + 10), ImageToScreenY(y),
                           ImageToScreenX(x - 11), ImageToScreenX(x + 9)});
    }
    try {
        FHost.FlashCrosses(crosses);
    } catch (const std::exception&) {
        // A flash that cannot draw leaves the view as it is.
    }
}

} // namespace kvld
