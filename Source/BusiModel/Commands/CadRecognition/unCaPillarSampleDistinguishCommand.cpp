/*
 * Takes the user through three picking stages on a CAD sheet (edges, labels, bar lines) and
 * applies the recognised column details that are checked. The number of points added is the stage
 * counter: a left click picks a sample and hides its layer, a right click adds a point and so
 * moves on, and the third point starts the recognition. The engine does the searching and owns the
 * results, while the command keeps the picked samples so that no layer is gathered twice. DoStart
 * has to find a project and a sheet before picking works, and DoFinish shows the layers again and
 * drops all of this state.
 */
#include "BusiModel/Commands/CadRecognition/unCaPillarSampleDistinguishCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/CadRecognition/unCaPillarSampleDistinguish.h"
#include "BusiModel/Commands/CadRecognition/kvldShownProgress.h"
#include "BusiModel/Commands/Framework/unImageFormIntf.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>

KVLD_DEFINE_CLASS(TCaPillarSampleDistinguishCommand, TCaDistinguishBaseCommand,
                  kvld::NewCommandObject<TCaPillarSampleDistinguishCommand>, {})

TCaPillarSampleDistinguishCommand::TCaPillarSampleDistinguishCommand()
    : FEngine(std::make_unique<TCaPillarSampleDistinguish>(this))
{
}

// Defined here, where the engine's type is complete, as deleting the engine needs that.
TCaPillarSampleDistinguishCommand::~TCaPillarSampleDistinguishCommand() = default;

// The list stays with the engine; callers must not delete it.
TCaPrimaryPillarSteelInfoList* TCaPillarSampleDistinguishCommand::GetResults() const { return &FEngine->GetResults(); }

bool TCaPillarSampleDistinguishCommand::CanStart()
{
    IImageForm* view = GetImageForm();
    return view && view->CheckCadSheetFloor();
}

void TCaPillarSampleDistinguishCommand::SetProxy(TCaImageProxy* Proxy)
{
    TCaDistinguishBaseCommand::SetProxy(Proxy);
    FEngine->SetImageProxy(Proxy);
}

// Without a project or a sheet the base's result is still returned, but FSheet is not set, and
// MouseDown answers left clicks with a notice instead of picking.
bool TCaPillarSampleDistinguishCommand::DoStart()
{
    const bool started = TCaDistinguishBaseCommand::DoStart();
    // The base takes the project only once the start is through.
    TCaProject* project = GetCurrentProject();
    if (!project)
        return started;
    FSheet = GetMediator() ? GetMediator()->GetBluePrint() : nullptr;
    if (!FSheet)
        return started;
    FDefinitions = project->GetComponentSetList();
    // Paired with FreeSelectionMatrix in DoFinish.
    BuildSelectionMatrix();
    FEngine->SetImageProxy(GetImageProxy());
    ReadSettings();
    FPicked.clear();
    return started;
}

void TCaPillarSampleDistinguishCommand::ReadSettings()
{
    // The settings are model lengths, while the engine measures in drawing units.
    const auto read = [this](std::string_view Key) { return ModelLengthToCad(ReadIntSetting("柱", Key)); };
    FCentreDistance = read("CADTextToPillarSampleCenterDistance");
    FLabelDistance = read("CADLineToPillarTextDistance");
    FEngine->SetCentreDistance(FCentreDistance);
    FEngine->SetLabelDistance(FLabelDistance);
    // Called once both distances are set, and before the first stage is chosen.
    FEngine->Prepare();
    FEngine->SetStage(TCaPillarSampleDistinguish::kStageEdges);
}

void TCaPillarSampleDistinguishCommand::GetHint(std::string& Hint)
{
    kvld::PillarSampleHint(GetPoints().GetCount(), Hint);
}

void TCaPillarSampleDistinguishCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y,
                                                  TCaImagePoint ImagePoint)
{
    TCaDistinguishBaseCommand::MouseDown(Button, Shift, X, Y, ImagePoint);
    if (Button != TCaMouseButton::Left)
        return;
    if (!FSheet) {
        if (IImageForm* view = GetImageForm())
            view->ShowInfo(kLoadSheet);
        return;
    }
    // After the third point the recognition has run, so further samples would come too late.
    if (GetPoints().GetCount() >= 3)
        return;
    Pick(ImagePoint);
}

void TCaPillarSampleDistinguishCommand::MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    // Left clicks do their work on the press; a right release closes the current stage, even if
    // nothing was picked in it. Once there are three points it is ignored.
    if (Button == TCaMouseButton::Right && GetPoints().GetCount() < 3)
        AddPoint(Shift, X, Y, ImagePoint);
}

void TCaPillarSampleDistinguishCommand::DoPointAdded()
{
    TCaDistinguishBaseCommand::DoPointAdded();
    // The count already includes the new point, so 1 means that the edges are done and labels come
    // next.
    switch (GetPoints().GetCount()) {
    case 1: FEngine->SetStage(TCaPillarSampleDistinguish::kStageLabels); break;
    case 2: FEngine->SetStage(TCaPillarSampleDistinguish::kStageBarLines); break;
    case 3:
        FEngine->Recognise();
        // Layers are shown before the handler runs, so that it finds the whole drawing visible.
        // Without a handler they stay hidden until DoFinish.
        if (OnRecognized) {
            ShowHiddenLayers();
            OnRecognized();
        }
        break;
    default: break;
    }
    Repaint();
}

void TCaPillarSampleDistinguishCommand::Repaint()
{
    if (IImageForm* view = GetImageForm())
        view->RepaintView();
}

void TCaPillarSampleDistinguishCommand::Pick(TCaImagePoint ImagePoint)
{
    IImageForm* view = GetImageForm();
    const auto tell = [view](const char* Text) {
        if (view)
            view->ShowInfo(Text);
    };
    if (!GetCadImage()) {
        tell(kOnlyCad);
        return;
    }
    double x = 0;
    double y = 0;
    // The engine works in drawing coordinates, so the click is converted before the work area test
    // and the pick.
    ImagePointToCad(ImagePoint.X, ImagePoint.Y, x, y);
    if (!FEngine->IsPointInWorkArea(x, y)) {
        tell(kPickInWorkArea);
        return;
    }
    std::optional<kvld::cad::TCadEntityHandle> picked;
    {
        // The inner block ends the progress object's life before a notice may be shown below.
        kvld::TShownProgress progress(kPicking, 3);
        picked = FEngine->PickAt(x, y);
    }
    if (!picked) {
        tell(kvld::PillarSampleNothingPicked(GetPoints().GetCount()));
        return;
    }
    // FPicked is kept across the stages, so a layer gathered for the edges is not gathered again
    // when it is clicked later.
    if (std::find(FPicked.begin(), FPicked.end(), *picked) == FPicked.end() && !LayerAlreadyPicked(*picked)) {
        FPicked.push_back(*picked);
        GatherLayer(*picked);
    }
    Repaint();
    // Also done for a layer that was picked before, since that click passes by the gathering
    // alone.
    HideEntityLayer(*picked);
}

std::string TCaPillarSampleDistinguishCommand::LayerOf(const kvld::cad::TCadEntityHandle& Entity) const
{
    const kvld::cad::TCadEntity* entity = FEngine->Entity(Entity);
    const kvld::cad::TCadDocument* document = FEngine->GetCADDrawing();
    // The entity holds its layer as an index, which is checked against the document's layers
    // before use; an index out of range gives an empty name.
    if (!entity || !document || entity->Layer < 0 || entity->Layer >= static_cast<int>(document->Layers.size()))
        return {};
    return document->Layers[static_cast<std::size_t>(entity->Layer)].Name;
}

bool TCaPillarSampleDistinguishCommand::LayerAlreadyPicked(const kvld::cad::TCadEntityHandle& Entity) const
{
    const std::string layer = LayerOf(Entity);
    return std::any_of(FPicked.begin(), FPicked.end(),
                       [&](const kvld::cad::TCadEntityHandle& H) { return LayerOf(H) == layer; });
}

void TCaPillarSampleDistinguishCommand::GatherLayer(const kvld::cad::TCadEntityHandle& Entity)
{
    // What is taken from the layer depends on the stage: edges at step 0, closed polylines at step
    // 2. The label stage gathers nothing here.
    kvld::TShownProgress progress(kGathering, 2);
    const int step = GetPoints().GetCount();
    if (step == 0)
        FEngine->CollectEdgeLayer(Entity);
    else if (step == 2)
        FEngine->CollectClosedPolylinesOfLayer(Entity);
    progress.Step();
}

bool TCaPillarSampleDistinguishCommand::DoExecute()
{
    TCaDistinguishBaseCommand::DoExecute();
    TCaPrimaryPillarSteelInfoList& results = FEngine->GetResults();
    // Results the user left unchecked are passed over, as are empty entries.
    for (int i = 0; i < results.GetCount(); ++i)
        if (TCaPrimaryPillarSteelInfo* result = results.GetInfo(i); result && result->GetChecked())
            ApplyResult(*result);
    {
        kvld::TShownProgress progress(kCalculating, 5);
        if (TCaProject* project = GetProject()) {
            // One calculation after all results are applied, and before the observers are told, so
            // that they read the updated project.
            project->Calculate();
            progress.Step();
            project->NotifyObservers(this);
        }
    }
    SetState(3);
    return true;
}

// The layers are shown and the engine is reset before the base finishes, and the selection matrix
// is freed after it.
bool TCaPillarSampleDistinguishCommand::DoFinish()
{
    FSheet = nullptr;
    FDefinitions = nullptr;
    ShowHiddenLayers();
    FEngine->Reset();
    FPicked.clear();
    const bool finished = TCaDistinguishBaseCommand::DoFinish();
    FreeSelectionMatrix();
    return finished;
}
