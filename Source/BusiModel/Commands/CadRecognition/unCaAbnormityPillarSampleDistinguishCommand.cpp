#include "BusiModel/Commands/CadRecognition/unCaAbnormityPillarSampleDistinguishCommand.h"

#include "BusiModel/CadRecognition/unCaAbnormityPillarSampleDistinguish.h"
#include "BusiModel/Commands/CadRecognition/kvldShownProgress.h"
#include "BusiModel/Commands/Framework/unImageFormIntf.h"
#include "BusiModel/Project/unCaProject.h"
#include "Platform/Core/kvldNotifier.h"

#include <exception>

KVLD_DEFINE_CLASS(TCaAbnormityPillarSampleDistinguishCommand, TCaDistinguishBaseCommand,
                  kvld::NewCommandObject<TCaAbnormityPillarSampleDistinguishCommand>, {})

namespace {

// The engine's pick mode of each stage: edge lines, labels, steel lines.
unsigned char PickModeOfStage(int Stage)
{
    switch (Stage) {
    case 0: return TCaAbnormityPillarSampleDistinguish::kPickOutlines;
    case 1: return TCaAbnormityPillarSampleDistinguish::kPickTexts;
    default: return TCaAbnormityPillarSampleDistinguish::kPickSteelLines;
    }
}

} // namespace

TCaAbnormityPillarSampleDistinguishCommand::TCaAbnormityPillarSampleDistinguishCommand()
    : FEngine(std::make_unique<TCaAbnormityPillarSampleDistinguish>(this))
{
}

TCaAbnormityPillarSampleDistinguishCommand::~TCaAbnormityPillarSampleDistinguishCommand() = default;

bool TCaAbnormityPillarSampleDistinguishCommand::CanStart()
{
    IImageForm* view = GetImageForm();
    return view && view->CheckCadSheetFloor();
}

void TCaAbnormityPillarSampleDistinguishCommand::SetProxy(TCaImageProxy* Proxy)
{
    TCaDistinguishBaseCommand::SetProxy(Proxy);
    FEngine->SetCadImage(GetCadImage());
}

bool TCaAbnormityPillarSampleDistinguishCommand::DoStart()
{
    const bool started = TCaDistinguishBaseCommand::DoStart();
    BuildSelectionMatrix();
    FEngine->SetCadImage(GetCadImage());
    ReadSettings();
    return started;
}

void TCaAbnormityPillarSampleDistinguishCommand::ReadSettings()
{
    FNameToSteelDistance = ReadIntSetting("柱", "NameTextToSteelTextDistance");
    FShapeTextDistance = ReadIntSetting("柱", "ShapeTextToOtherDistance");
    FEngine->SetNameToSteelDistance(FNameToSteelDistance);
    FEngine->SetShapeTextDistance(FShapeTextDistance);
    FEngine->SetPickMode(PickModeOfStage(0));
}

void TCaAbnormityPillarSampleDistinguishCommand::GetHint(std::string& Hint)
{
    kvld::PillarSampleHint(GetPoints().GetCount(), Hint);
}

void TCaAbnormityPillarSampleDistinguishCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y,
                                                           TCaImagePoint ImagePoint)
{
    TCaDistinguishBaseCommand::MouseDown(Button, Shift, X, Y, ImagePoint);
    if (Button != TCaMouseButton::Left || !GetCadImage() || GetPoints().GetCount() >= 3)
        return;
    PickAt(ImagePoint);
    Repaint();
}

void TCaAbnormityPillarSampleDistinguishCommand::MouseUp(TCaMouseButton Button, int Shift, int X, int Y,
                                                         TCaImagePoint ImagePoint)
{
    if (Button == TCaMouseButton::Right && GetPoints().GetCount() < 3)
        AddPoint(Shift, X, Y, ImagePoint);
}

void TCaAbnormityPillarSampleDistinguishCommand::PickAt(TCaImagePoint ImagePoint)
{
    IImageForm* view = GetImageForm();
    const auto tell = [view](const char* Text) {
        if (view)
            view->ShowInfo(Text);
    };
    double x = 0;
    double y = 0;
    ImagePointToCad(ImagePoint.X, ImagePoint.Y, x, y);
    if (!FEngine->IsPointInWorkArea(x, y)) {
        tell(kPickInWorkArea);
        return;
    }
    const int stage = GetPoints().GetCount();
    FEngine->SetPickMode(PickModeOfStage(stage));
    const std::optional<kvld::cad::TCadEntityHandle> picked = FEngine->PickSample(x, y);
    if (!picked) {
        tell(kvld::PillarSampleNothingPicked(stage));
        return;
    }
    HideEntityLayer(*picked);
    FEngine->SetCadImage(GetCadImage());
    FLastPoint = ImagePoint;
}

void TCaAbnormityPillarSampleDistinguishCommand::DoPointAdded()
{
    TCaDistinguishBaseCommand::DoPointAdded();
    const int stage = GetPoints().GetCount();
    if (stage < 3)
        FEngine->SetPickMode(PickModeOfStage(stage));
    else
        Execute();
    Repaint();
}

void TCaAbnormityPillarSampleDistinguishCommand::Repaint()
{
    if (IImageForm* view = GetImageForm())
        view->RepaintView();
}

bool TCaAbnormityPillarSampleDistinguishCommand::DoExecute()
{
    TCaDistinguishBaseCommand::DoExecute();
    TCaProject* project = GetProject();
    bool recognised = true;
    try {
        kvld::TShownProgress progress(kExtracting, 3);
        progress.Step();
        recognised = FEngine->Recognise();
        if (recognised) {
            ConvertGroups();
            if (project)
                project->Calculate();
        }
    } catch (const std::exception&) {
        // What was converted stays; the command ends as after a full run.
    }
    if (!recognised)
        kvld::Notifier().ShowMessage(kvld::TMessageKind::Warning, kTooManySegments, "提示");
    if (project)
        project->NotifyObservers(this);
    SetState(3);
    return true;
}

bool TCaAbnormityPillarSampleDistinguishCommand::DoFinish()
{
    ShowHiddenLayers();
    FEngine->ClearAll();
    const bool finished = TCaDistinguishBaseCommand::DoFinish();
    FreeSelectionMatrix();
    return finished;
}
