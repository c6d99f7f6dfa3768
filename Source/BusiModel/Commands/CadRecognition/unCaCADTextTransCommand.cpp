/*
 * Turns a click on a text of the CAD drawing into a translation pair and rewrites the drawing's
 * texts with the project's list. A left click stores the clicked text in the input, DoExecute adds
 * the pair and translates, and a right click finishes. DoStart builds the selection matrix and
 * DoFinish resets it, so picking belongs between the two. The window shares the input with the
 * command and is optional, so its uses are guarded.
 */
#include "BusiModel/Commands/CadRecognition/unCaCADTextTransCommand.h"

#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/Cad/unCaCADTransList.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/kvldProjectCadTrans.h"
#include "Platform/Core/kvldNotifier.h"

KVLD_DEFINE_CLASS(TCaCADTextTransCommand, TCaBaseCommand, kvld::NewCommandObject<TCaCADTextTransCommand>, {})

namespace {

// A function-local static is constructed at its first use, so the factory can be set during static
// initialisation in any order.
TCaCADTextTransCommand::TViewFactory& ViewFactory()
{
    static TCaCADTextTransCommand::TViewFactory factory;
    return factory;
}

// The mediator's mode once a label is picked.
constexpr std::uint8_t kPickedMode = 10;

} // namespace

void TCaCADTextTransCommand::SetViewFactory(TViewFactory Factory) { ViewFactory() = std::move(Factory); }

TCaCADTextTransCommand::TCaCADTextTransCommand()
{
    // FInput and FOper are already constructed here, so the factory may call GetInput() on the
    // command it receives.
    if (ViewFactory())
        FView = ViewFactory()(*this);
}

TCaCADTextTransCommand::~TCaCADTextTransCommand() = default;

void TCaCADTextTransCommand::SetImageForm(std::shared_ptr<IImageForm> View)
{
    // The window is attached first, because the move below leaves View empty.
    if (FView && View)
        FView->AttachTo(View.get());
    TCaBaseCommand::SetImageForm(std::move(View));
}

void TCaCADTextTransCommand::RefreshView() const
{
    if (FView)
        FView->Refresh();
}

bool TCaCADTextTransCommand::DoStart()
{
    const bool started = TCaBaseCommand::DoStart();
    // The reset comes before the refresh, so the window opens without the label of an earlier run.
    FInput.ResetInputs();
    RefreshView();
    if (FView)
        FView->Show();
    if (TCaCadImage* image = FOper.GetCadImage())
        image->GetCadGraphic().BuildSelectionMatrix();
    return started;
}

void TCaCADTextTransCommand::MouseDown(TCaMouseButton Button, int, int X, int Y, TCaImagePoint ImagePoint)
{
    if (Button != TCaMouseButton::Left)
        return;
    const TCaCadImage* image = FOper.GetCadImage();
    if (!image) {
        kvld::ShowInformation("此操作只针对CAD图纸!");
        return;
    }
    const kvld::cad::TCadPoint at = image->ImageToCad(ImagePoint.X, ImagePoint.Y);
    const std::optional<kvld::cad::TCadEntityHandle> hit = FOper.PickEntityAt(at.X, at.Y);
    // A click that hits nothing, or an entity that is no text, leaves the input and the mode as
    // they were.
    const kvld::cad::TCadEntity* entity = hit ? image->GetCadGraphic().Resolve(*hit) : nullptr;
    if (!entity || entity->Kind != kvld::cad::TCadEntityKind::Text)
        return;
    FInput.SteelChanged(entity->Text);
    if (TCaImageMediator* mediator = FOper.GetMediator())
        mediator->SetInteractionMode(kPickedMode);
    AddPoint(0, X, Y, ImagePoint);
    RefreshView();
    if (FView)
        FView->Show();
}

void TCaCADTextTransCommand::MouseUp(TCaMouseButton Button, int, int, int, TCaImagePoint)
{
    const TCaCadGraphic* drawing = FOper.GetCadDrawing();
    if (Button == TCaMouseButton::Right && drawing && drawing->IsLoaded())
        Finish();
}

bool TCaCADTextTransCommand::DoExecute()
{
    TCaCADTransList* list = kvld::GetProjectTransList();
    // Without a list or an enabled change neither the list nor the drawing is touched. A missing
    // drawing alone still adds the pair and gives true.
    if (!list || !FInput.GetChangeEnabled())
        return false;
    {
        // The drawing's texts are rewritten for good: nothing here can be taken back.
        const TCaNonUndoableScope unrecorded;
        list->AddPair(FInput.GetSteelOld(), FInput.GetGradeLetter());
    }
    if (TCaCadGraphic* drawing = FOper.GetCadDrawing())
        drawing->TranslateTexts(list);
    return true;
}

bool TCaCADTextTransCommand::DoFinish()
{
    // The base's result is only passed on: the window is hidden and the matrix reset even when it
    // is false.
    const bool done = TCaBaseCommand::DoFinish();
    if (FView)
        FView->Hide();
    if (TCaCadImage* image = FOper.GetCadImage())
        image->GetCadGraphic().ResetSelectionMatrix();
    return done;
}

void TCaCADTextTransCommand::WindowClosed()
{
    TCaImageMediator* mediator = FOper.GetMediator();
    // The window may close when another command is already current; that one must not be ended in
    // its place.
    if (mediator && mediator->GetCurrentCommand() == this)
        mediator->EndCurrentCommand();
}
