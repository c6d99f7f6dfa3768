/*
 * Collects window and door labels picked on a CAD drawing and starts their recognition. A left
 * click is accepted only when the sheet already has a wall; it finds the label at the point,
 * collects the labels like it and hides its layer. A right click executes and ends the command
 * once there are labels, and otherwise asks whether to go on. The collected labels last until the
 * next start, while the hidden layers are shown again at the finish.
 */
#include "BusiModel/Commands/CadRecognition/unCaWinDoorDistinguishCommand.h"

#include "BusiModel/BluePrint/kvldDrawingLayer.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/BluePrint/unCaLayersItem.h"
#include "BusiModel/Commands/CadRecognition/kvldShownProgress.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"

#include <exception>

KVLD_DEFINE_CLASS(TCaWinDoorDistinguishCommand, TCaDistinguishBaseCommand,
                  kvld::NewCommandObject<TCaWinDoorDistinguishCommand>, {})

void TCaWinDoorDistinguishCommand::GetHint(std::string& Hint) { Hint = GetState() == 2 ? kHintPicking : kHintGoOn; }

bool TCaWinDoorDistinguishCommand::DoStart()
{
    const bool started = TCaDistinguishBaseCommand::DoStart();
    // DoFinish does not clear the labels, so it must happen here; otherwise a right click in a new
    // run would execute with the labels of the previous one.
    FLabels.clear();
    FWalls.reset();
    FMatchedCount = 0;
    return started;
}

bool TCaWinDoorDistinguishCommand::DoFinish()
{
    RestoreTakenLayers();
    FWalls.reset();
    return TCaDistinguishBaseCommand::DoFinish();
}

void TCaWinDoorDistinguishCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y,
                                             TCaImagePoint ImagePoint)
{
    TCaDistinguishBaseCommand::MouseDown(Button, Shift, X, Y, ImagePoint);
    if (Button != TCaMouseButton::Left || !GetProject() || !GetCadImage() || !GetMediator() ||
        !GetMediator()->GetBluePrint())
        return;
    // Tested on each left click, before any picking: without a wall the user is told and nothing
    // is collected or hidden.
    if (!SheetHasWall()) {
        kvld::ShowInformation(kNoWallOnSheet);
        return;
    }
    // A refused pick adds no command point, but the view still gets the focus.
    if (PickLabels(ImagePoint))
        AddPoint(Shift, X, Y, ImagePoint);
    if (IImageForm* view = GetImageForm())
        view->FocusView();
}

void TCaWinDoorDistinguishCommand::MouseUp(TCaMouseButton Button, int, int, int, TCaImagePoint)
{
    if (Button != TCaMouseButton::Right)
        return;
    if (!FLabels.empty()) {
        Execute();
        EndInView();
        return;
    }
    IImageForm* view = GetImageForm();
    // Picking goes on only when there is a view and its Confirm returns 6.
    if (!view || view->Confirm(kNoLabelPicked) != 6)
        EndInView();
}

// One placed component of the wall category is enough; shapes without a component are passed over.
bool TCaWinDoorDistinguishCommand::SheetHasWall() const
{
    TCaBluePrint* sheet = GetMediator() ? GetMediator()->GetBluePrint() : nullptr;
    if (!sheet)
        return false;
    for (TCaDigitizerShape* shape : kvld::PlacedShapesOf(*sheet))
        if (TCaBluePrintComponent* component = kvld::ComponentOf(shape);
            component && kvld::SameText(component->GetCompCategory(), "墙"))
            return true;
    return false;
}

bool TCaWinDoorDistinguishCommand::PickLabels(TCaImagePoint ImagePoint)
{
    IImageForm* view = GetImageForm();
    double x = 0;
    double y = 0;
    ImagePointToCad(ImagePoint.X, ImagePoint.Y, x, y);
    // Reset before each search, so that the kind of an earlier pick does not reach the collecting
    // and layer steps below.
    FPickKind = kPickTopLevel;
    std::optional<kvld::windoor::TLabelEntity> found;
    try {
        found = FindLabelAt(x, y);
    } catch (const std::exception& Error) {
        // A drawing that is not loaded offers nothing to pick: the user is told.
        if (view)
            view->ShowInfo(Error.what());
        return false;
    }
    if (!found) {
        // The progress message is taken down before the notice appears.
        kvld::Progress().HideProgressMessage(true);
        if (view)
            view->ShowInfo(kPickLabel);
        return false;
    }
    {
        // The inner block ends the progress display before the view gets the focus back.
        kvld::TShownProgress progress(kPickingLabels, 2);
        CollectLikeLabels(*found, FPickKind);
        progress.Step();
    }
    if (view)
        view->FocusView();
    // The layer is hidden only after the like labels have been collected, so the collecting works
    // on a layer still shown.
    TakeLabelLayer(*found);
    return true;
}

// Hides the layer in the drawing first; without a sheet or a document only the update of the
// sheet's layer list is left out.
void TCaWinDoorDistinguishCommand::TakeLabelLayer(const kvld::windoor::TLabelEntity& Label)
{
    const kvld::windoor::TLabelEntity sample = LayerSample(Label, FPickKind);
    HideEntityLayer(sample.Entity);
    TCaBluePrint* sheet = GetMediator() ? GetMediator()->GetBluePrint() : nullptr;
    const kvld::cad::TCadDocument* document = Document();
    const std::string name = LayerNameOf(Label, FPickKind);
    if (!sheet || !document)
        return;
    // The sheet's layer list shows the layer hidden as well.
    for (const kvld::cad::TCadLayer& layer : document->Layers)
        if (layer.Name == name) {
            // The state is built after the hiding, so it carries the layer's new visibility. The
            // loop goes on after a match, so a repeated layer name is updated each time.
            const kvld::TDrawingLayer state(layer);
            sheet->GetLayerList().UpdateFromCadLayer(&state);
        }
}

void TCaWinDoorDistinguishCommand::RestoreTakenLayers() { ShowHiddenLayers(); }

// The document belongs to the CAD image, so the pointer must not outlive it; nullptr without an
// image.
const kvld::cad::TCadDocument* TCaWinDoorDistinguishCommand::Document() const
{
    return GetCadImage() ? &GetCadImage()->GetCadGraphic().GetDocument() : nullptr;
}
