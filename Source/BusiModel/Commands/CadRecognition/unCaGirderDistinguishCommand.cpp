/*
 * Recognises girders from samples of edge lines and labels picked on the CAD drawing and places a
 * shape for each one it can. DoStart readies picking, the engine and the options; left clicks feed
 * the engine through PickAt, and a right click executes once both kinds of sample are there.
 * DoExecute places the shapes, calculates, applies labels and span sections and calculates again.
 * The results live in FResults until DoFinish, which also shows the hidden layers again.
 */
#include "BusiModel/Commands/CadRecognition/unCaGirderDistinguishCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/CadRecognition/unCaGirderDistinguish.h"
#include "BusiModel/Commands/CadRecognition/kvldRecognisedDefinitions.h"
#include "BusiModel/Commands/CadRecognition/kvldShownProgress.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

#include <charconv>

KVLD_DEFINE_CLASS(TCaGirderDistinguishCommand, TCaDistinguishBaseCommand,
                  kvld::NewCommandObject<TCaGirderDistinguishCommand>, {})

namespace {

// The notice of a placed shape's changed geometry and state.
constexpr int kShapePlaced = 6;
// The answer of Confirm that lets the user go on picking.
constexpr int kYes = 6;

} // namespace

TCaGirderDistinguishCommand::TCaGirderDistinguishCommand() : FEngine(std::make_unique<TCaGirderDistinguish>(this)) {}

// Defined here, where the engine's type is complete, as its deletion requires.
TCaGirderDistinguishCommand::~TCaGirderDistinguishCommand() = default;

void TCaGirderDistinguishCommand::GetHint(std::string& Hint)
{
    Hint = GetPoints().GetCount() > 0 ? kHintPicking : kHintFirstPick;
}

bool TCaGirderDistinguishCommand::DoStart()
{
    const bool started = TCaDistinguishBaseCommand::DoStart();
    BuildSelectionMatrix();
    FResults.clear();
    // The engine gets its drawing and its list before ReadSettings passes it the limits, and all
    // of this before the first click.
    FEngine->SetCadImage(GetCadImage());
    FEngine->EnsureList();
    ReadSettings();
    return started;
}

bool TCaGirderDistinguishCommand::DoFinish()
{
    FEngine->FreeList();
    // Runs at every finish, so the layers hidden while picking come back after a recognition as
    // well as after a cancelled command.
    ShowHiddenLayers();
    FResults.clear();
    const bool finished = TCaDistinguishBaseCommand::DoFinish();
    FreeSelectionMatrix();
    return finished;
}

int TCaGirderDistinguishCommand::ReadInt(std::string_view Key) const
{
    std::string text;
    ReadSetting(kvld::kReadIntSetting, "梁", Key, text);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "250" gives 250, while "250x" or an empty text gives 0.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

void TCaGirderDistinguishCommand::ReadSettings()
{
    FMaxWidth = ReadInt("CADBeamMaxWidth");
    FSupportExtend = ReadInt("CADBeamSupportExtend");
    FLeaderExtend = ReadInt("CADBeamOutLineExtendLen");
    TCaBluePrint* sheet = GetMediator() ? GetMediator()->GetBluePrint() : nullptr;
    TCaBluePrintMapToFloor* mapping = sheet ? sheet->GetMapToFloor() : nullptr;
    // Without a mapped sheet FBeamExtend keeps its former value, which is still handed to the
    // engine below.
    if (mapping) {
        const std::vector<TCaBaseFloor*> floors = mapping->GetFloorList();
        // Only the first floor of the mapping decides: number "0" selects the foundation option,
        // and an empty list or a null entry counts as an ordinary floor.
        const bool foundationFloor = !floors.empty() && floors.front() && floors.front()->GetFloorNo() == "0";
        FBeamExtend = ReadInt(foundationFloor ? "CADBaseBeamExtend" : "CADBeamExtend");
    }
    FEngine->SetMaxWidth(FMaxWidth);
    FEngine->SetLeaderExtend(FLeaderExtend);
    FEngine->SetSupportExtend(FSupportExtend);
    FEngine->SetBeamExtend(FBeamExtend);
}

void TCaGirderDistinguishCommand::ResolveKind(std::string_view Name)
{
    std::string kind;
    ReadSetting(kvld::kReadSubClassSetting, "梁", Name, kind);
    // A label the options do not know counts as a frame girder. "基础次梁" keeps its name in FKind but
    // gets the class kFoundationGirder and FFoundation true; a kind in neither group is its own
    // class.
    if (kind.empty() || kind == "0")
        kind = kFrameGirder;
    FKind = kind;
    FFoundation = false;
    if (kind == "框架梁" || kind == "非框架梁" || kind == "屋面框架梁") {
        FKindClass = kFrameGirder;
    } else if (kind == "基础主梁" || kind == "基础次梁" || kind == "承台梁") {
        FKindClass = kFoundationGirder;
        FFoundation = true;
    } else {
        FKindClass = kind;
    }
}

void TCaGirderDistinguishCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    // The base shows its messages but returns nothing, so the sheet and the CAD image are tested
    // again below.
    TCaDistinguishBaseCommand::MouseDown(Button, Shift, X, Y, ImagePoint);
    if (Button != TCaMouseButton::Left)
        return;
    TCaBluePrint* sheet = GetMediator() ? GetMediator()->GetBluePrint() : nullptr;
    if (!sheet || !GetCadImage())
        return;
    IImageForm* view = GetImageForm();
    if (!sheet->HasAxisNet()) {
        if (view)
            view->ShowInfo(kNoAxisNet);
        // Without an axis net the command cannot go on, so it ends here and must not touch its
        // points afterwards.
        EndInView();
        return;
    }
    if (PickAt(ImagePoint)) {
        // A point is added only for a successful pick, so the point count tells GetHint and
        // MouseUp whether a sample was taken.
        AddPoint(Shift, X, Y, ImagePoint);
        FLastPoint = ImagePoint;
    }
    if (view)
        view->FocusView();
}

bool TCaGirderDistinguishCommand::PickAt(TCaImagePoint ImagePoint)
{
    return PickLayerSample(*FEngine, ImagePoint, kPickInWorkArea, kPickGirderEntity);
}

void TCaGirderDistinguishCommand::MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    if (Button == TCaMouseButton::Right) {
        const bool edges = FEngine->GetEdgeLineCount() > 0;
        const bool labels = FEngine->GetLabelTextCount() > 0;
        if (edges && labels) {
            Execute();
            EndInView();
            return;
        }
        IImageForm* view = GetImageForm();
        // With labels but no edges the question is about the edges, otherwise about the labels,
        // also when both are missing. Any answer but yes, or no view to ask, ends the command.
        if (!view || view->Confirm(labels ? kNoEdgePicked : kNoLabelPicked) != kYes)
            EndInView();
        return;
    }
    if (Button != TCaMouseButton::Left || GetPoints().GetCount() != 1)
        return;
    const TCaCommandPoint* first = GetPoints().GetPoint(0);
    // The release adds a second point only when it differs from the press in both coordinates:
    // from (10, 10), a release at (30, 10) adds none and one at (30, 25) does.
    if (first->ImageX != ImagePoint.X && first->ImageY != ImagePoint.Y)
        AddPoint(Shift, X, Y, ImagePoint);
}

bool TCaGirderDistinguishCommand::DoExecute()
{
    TCaDistinguishBaseCommand::DoExecute();
    {
        // The block ends the run right after the recognition, so the placing below translates with
        // the sheet and link as they then stand.
        const TTranslationRun translation(*this);
        FEngine->Recognize();
    }
    UpdateSetsFromGirderSets();
    for (const auto& girder : FEngine->GetGirders()) {
        auto lable = kvld::MakeObject<TCaGirderLable>();
        std::string name;
        std::string notation;
        bool hasSize = false;
        int height = 0;
        int width = 0;
        FEngine->ParseGirderLabel(*girder, name, hasSize, *lable, height, width, notation);
        TCaComponentSet* set = GetGirderSet(name, notation, *lable, height, width);
        TCaDigitizerShape* shape = set ? PlaceGirderShape(*set, *girder) : nullptr;
        // A girder without a set or shape gets no result and so no labels later, though the loop
        // over ApplySpanSections still visits it.
        if (!shape)
            continue;
        auto result = std::make_unique<kvld::girder::TGirderSuccess>();
        result->Name = name;
        result->SetShape(shape);
        result->BuildOutline(*girder);
        result->SetLabels(girder->Labels);
        FResults.push_back(std::move(result));
        SendManagerChangeNotify(shape, cdUpward, kShapePlaced);
    }
    kvld::TShownProgress progress(kGeneratingSpans, 3);
    progress.Step();
    progress.LetMessagesRun();
    TCaProject* project = GetProject();
    // This first calculation must precede the labels and sections, which are applied to calculated
    // beams.
    if (project)
        kvld::recognition::RecalculateInStep(*project);
    for (const auto& result : FResults)
        ApplyGirderLabels(*result);
    for (const auto& girder : FEngine->GetGirders())
        ApplySpanSections(*girder);
    // The labels and sections above changed the beams after their
    // calculation; a placed component drops a change kind it has handled
    // since then, so the kind is taken off before the notice that has the
    // final calculation take the changes up.
    for (const auto& result : FResults) {
        TObject* component = result->Shape ? result->Shape->GetPrjComponent() : nullptr;
        if (auto* placed = dynamic_cast<TCaBluePrintComponent*>(component))
            placed->ExcludeChangeKind(kShapePlaced);
        SendManagerChangeNotify(result->Shape, cdUpward, kShapePlaced);
    }
    progress.Step();
    // With no shape placed there is nothing to take up, so the final calculation is skipped.
    if (!FResults.empty() && project) {
        progress.LetMessagesRun();
        kvld::recognition::RecalculateInStep(*project, this);
    }
    // The third of the three announced steps, taken even when the calculation was skipped, so the
    // progress reaches its end.
    progress.Step();
    return true;
}
