/*
 * Turns wall edge lines and labels picked on a CAD drawing into placed wall components. DoStart
 * prepares the engine and its distances, after which each accepted left click gives the engine a
 * sample, hides its layer and adds a command point. A right click needs at least one picked edge
 * line and a confirmed wall kind before it executes. Execution lets the engine recognise the
 * walls, finds or makes a definition for each one with both lines, and places it. DoFinish shows
 * the hidden layers again and frees the working set and the selection matrix.
 */
#include "BusiModel/Commands/CadRecognition/unCaWallDistinguishCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/CadRecognition/unCaWallDistinguish.h"
#include "BusiModel/Commands/CadRecognition/kvldRecognisedDefinitions.h"
#include "BusiModel/Commands/CadRecognition/kvldShownProgress.h"
#include "BusiModel/Commands/CadRecognition/kvldWallTexts.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Project/unCaProject.h"

#include <charconv>
#include <vector>

KVLD_DEFINE_CLASS(TCaWallDistinguishCommand, TCaDistinguishBaseCommand,
                  kvld::NewCommandObject<TCaWallDistinguishCommand>, {})

namespace kvld::wall {

namespace {

// One question is shared by all commands of this class. The local static is built on first use, so
// it can be set even while other units are still initialising.
TWallKindQuestion& WallKindQuestion()
{
    static TWallKindQuestion question;
    return question;
}

} // namespace

void SetWallKindQuestion(TWallKindQuestion Question) { WallKindQuestion() = std::move(Question); }

} // namespace kvld::wall

TCaWallDistinguishCommand::TCaWallDistinguishCommand() : FEngine(std::make_unique<TCaWallDistinguish>(this)) {}

TCaWallDistinguishCommand::~TCaWallDistinguishCommand() = default;

void TCaWallDistinguishCommand::GetHint(std::string& Hint)
{
    Hint = GetPoints().GetCount() > 0 ? kHintPicking : kHintFirstPick;
}

// The working set must exist before ReadSettings, which otherwise returns before handing anything
// to the engine. The set-up runs whatever the base class answered, and that answer is returned.
bool TCaWallDistinguishCommand::DoStart()
{
    const bool started = TCaDistinguishBaseCommand::DoStart();
    BuildSelectionMatrix();
    FEngine->CreateWorkingSet();
    FEngine->SetCadImage(GetCadImage());
    ReadSettings();
    return started;
}

// Parsing stops at the first character that is no digit, and the value stays 0 when no number can
// be read: "200mm" gives 200, "abc" gives 0. The result is then converted to drawing units.
int TCaWallDistinguishCommand::ReadDistance(std::string_view Key) const
{
    std::string text;
    ReadSetting(kvld::kReadIntSetting, "墙", Key, text);
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return ModelLengthToCad(value);
}

void TCaWallDistinguishCommand::ReadSettings()
{
    FTextDistance = ReadDistance("CADTextToWallLineDistance");
    FOutlineExtendLength = ReadDistance("CADWallOutLineExtendLen");
    FMergeDistance = ReadDistance("CADWallLineMergeDistance");
    FLineExtend = ReadDistance("CADWallLineExtend");
    // Without a working set the fields still hold the new distances, but the engine is left
    // untouched.
    if (!FEngine->GetWorkingSet())
        return;
    FEngine->SetTextDistance(FTextDistance);
    FEngine->SetOutlineExtendLength(FOutlineExtendLength);
    FEngine->SetMergeDistance(FMergeDistance);
    FEngine->SetExtendDistance(FLineExtend);
    FEngine->SetConversionImage(GetCadImage());
    FEngine->SetMediator(GetRecognitionMediator());
}

void TCaWallDistinguishCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    TCaDistinguishBaseCommand::MouseDown(Button, Shift, X, Y, ImagePoint);
    if (Button != TCaMouseButton::Left)
        return;
    if (GetCadImage() && GetMediator() && GetMediator()->GetBluePrint())
        Pick(Shift, X, Y, ImagePoint);
    // The view takes the focus after a refused pick as well.
    if (IImageForm* view = GetImageForm())
        view->FocusView();
}

// A point outside the work area or a miss only shows a message: no layer is hidden and no point
// added, so the hint still asks for the first line.
void TCaWallDistinguishCommand::Pick(int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    IImageForm* view = GetImageForm();
    double x = 0;
    double y = 0;
    ImagePointToCad(ImagePoint.X, ImagePoint.Y, x, y);
    if (!FEngine->IsPointInWorkArea(x, y)) {
        if (view)
            view->ShowInfo(kPickInWorkArea);
        return;
    }
    const std::optional<kvld::cad::TCadEntityHandle> picked = FEngine->PickSample(x, y);
    if (!picked) {
        if (view)
            view->ShowInfo(kPickWallEntity);
        return;
    }
    HideEntityLayer(*picked);
    FEngine->SetCadImage(GetCadImage());
    AddPoint(Shift, X, Y, ImagePoint);
}

void TCaWallDistinguishCommand::MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    if (Button == TCaMouseButton::Right) {
        // Picked labels alone do not count here. The command stays open only when there is a view
        // and its Confirm returns 6.
        if (FEngine->GetPickedEdgeCount() == 0) {
            IImageForm* view = GetImageForm();
            if (!view || view->Confirm(kNoWallLinePicked) != 6)
                EndInView();
            return;
        }
        // Declining the wall kind skips the generation but still ends the command.
        if (ConfirmWallKind())
            Execute();
        EndInView();
        return;
    }
    if (Button != TCaMouseButton::Left || GetPoints().GetCount() != 1)
        return;
    const TCaCommandPoint* first = GetPoints().GetPoint(0);
    // The release adds a second point only when both coordinates differ from the first: after
    // (100, 50), a release at (140, 80) counts, one at (140, 50) does not.
    if (first->ImageX != ImagePoint.X && first->ImageY != ImagePoint.Y)
        AddPoint(Shift, X, Y, ImagePoint);
}

bool TCaWallDistinguishCommand::ConfirmWallKind()
{
    const kvld::wall::TWallKindQuestion& question = kvld::wall::WallKindQuestion();
    // The question works on a copy, so a refusal leaves the kept kind unchanged whatever the form
    // wrote into it.
    std::uint8_t kind = FWallKind;
    if (!question || !question(kind))
        return false;
    FWallKind = kind;
    return true;
}

bool TCaWallDistinguishCommand::DoExecute()
{
    TCaDistinguishBaseCommand::DoExecute();
    FEngine->Recognise(FWallKind);
    int handled = 0;
    for (const auto& wall : FEngine->GetWalls()) {
        // Both lines are required; CollectLabel reads LineA without testing it.
        if (!wall->LineA || !wall->LineB)
            continue;
        const kvld::wall::TWallTexts texts = GetWallTexts(*wall);
        if (TCaComponentSet* set = FindOrCreateWallSet(texts)) {
            PlaceWall(*wall, *set);
            // The wall counts once it has a definition, whatever PlaceWall returns, so a new
            // definition alone also brings on the recalculation.
            ++handled;
        }
    }
    kvld::TShownProgress progress(kGeneratingWalls, 3);
    progress.Step();
    if (handled > 0) {
        progress.LetMessagesRun();
        progress.Step();
        if (TCaProject* project = GetProject())
            kvld::recognition::RecalculateInStep(*project, this);
    }
    progress.Step();
    return true;
}

bool TCaWallDistinguishCommand::DoFinish()
{
    ShowHiddenLayers();
    FEngine->FreeWorkingSet();
    const bool finished = TCaDistinguishBaseCommand::DoFinish();
    FreeSelectionMatrix();
    return finished;
}

// Reads the attachments of LineA only; texts attached to LineB do not enter the label.
std::string TCaWallDistinguishCommand::CollectLabel(const TCaWallObject& Wall) const
{
    std::vector<std::string> texts;
    for (const kvld::cad::TCadEntityHandle& handle : Wall.LineA->GetAttachments()) {
        const kvld::cad::TCadEntity* entity = FEngine->Entity(handle);
        // Single-line texts only: paragraph texts and inserts are passed over.
        if (entity && entity->Kind == kvld::cad::TCadEntityKind::Text && entity->Record == kvld::cad::TCadRecord::Plain)
            texts.push_back(entity->Text);
    }
    return kvld::wall::WallLabel(texts);
}

kvld::wall::TWallTexts TCaWallDistinguishCommand::GetWallTexts(const TCaWallObject& Wall) const
{
    kvld::wall::TWallTexts texts;
    // The name is built from thickness and position, so both must be set first. The rounded
    // thickness is also the text that FindOrCreateWallSet compares when it checks a definition's
    // values.
    texts.Thickness = std::to_string(kvld::wall::RoundWallThickness(Wall.Thickness()));
    texts.Position = kvld::wall::WallPositionText(Wall.Outer);
    const std::string label = FWallKind == kvld::wall::kLabelledConcreteWalls ? CollectLabel(Wall) : std::string();
    texts.Name = kvld::wall::WallName(FWallKind, texts.Position, texts.Thickness, label);
    return texts;
}
