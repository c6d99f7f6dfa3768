#include "BusiModel/Commands/CadRecognition/unCaPillarDistinguishCommand.h"

#include "BusiModel/Cad/kvldMTextPieces.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/CadRecognition/kvldRecognitionEntities.h"
#include "BusiModel/CadRecognition/unCaPillarDistinguish.h"
#include "BusiModel/Commands/CadRecognition/kvldShownProgress.h"
#include "BusiModel/Commands/CadRecognition/unCaPillarDistinguishCommandSection.h"
#include "BusiModel/Commands/Framework/unImageFormIntf.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Project/unCaProject.h"

#include <charconv>
#include <exception>
#include <string>

KVLD_DEFINE_CLASS(TCaPillarDistinguishCommand, TCaDistinguishBaseCommand,
                  kvld::NewCommandObject<TCaPillarDistinguishCommand>, {})

namespace {

// What a pick shows while the samples are collected.
constexpr std::uint8_t kPickingMode = 3;
// The answer of a question that ends the command.
constexpr int kNo = 7;

bool IsOutlinePolyline(const kvld::cad::TCadEntity& Entity)
{
    return kvld::IsCadEntityOf(Entity, "TsgDXFPolyline") && Entity.Points.size() > 3;
}

bool IsOutlineLine(const kvld::cad::TCadEntity& Entity) { return kvld::IsCadEntityOf(Entity, "TsgDXFLine"); }

} // namespace

TCaPillarDistinguishCommand::TCaPillarDistinguishCommand() : FEngine(std::make_unique<TCaPillarDistinguish>(this)) {}

TCaPillarDistinguishCommand::~TCaPillarDistinguishCommand() = default;

int TCaPillarDistinguishCommand::SnapOffset(int Value) { return kvld::pillar::SnapOffset(Value); }

void TCaPillarDistinguishCommand::SetMediator(TCaImageMediator* Mediator)
{
    TCaDistinguishBaseCommand::SetMediator(Mediator);
    FEngine->SetMediator(GetRecognitionMediator());
}

void TCaPillarDistinguishCommand::SetProxy(TCaImageProxy* Proxy)
{
    TCaDistinguishBaseCommand::SetProxy(Proxy);
    FEngine->SetImageProxy(Proxy);
    FEngine->SetCadImage(GetCadImage());
}

bool TCaPillarDistinguishCommand::Start()
{
    const bool started = TCaDistinguishBaseCommand::Start();
    ReadSettings();
    return started;
}

bool TCaPillarDistinguishCommand::DoStart()
{
    try {
        const bool started = TCaDistinguishBaseCommand::DoStart();
        BuildSelectionMatrix();
        FEngine->Reset();
        FEngine->SetCadImage(GetCadImage());
        FResultText.clear();
        return started;
    } catch (const std::exception&) {
        return false;
    }
}

void TCaPillarDistinguishCommand::ReadSettings()
{
    const auto read = [this](std::string_view Key) {
        std::string text;
        ReadSetting(kvld::kReadIntSetting, "柱", Key, text);
        int value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    };
    FLabelDistance = read("CADTextToPillarCenterDistance");
    FMaxLength = read("CADPillarMaxLength");
    FEngine->SetMaxPillarLength(FMaxLength);
    FEngine->SetTextToCenterDistance(FLabelDistance);
}

void TCaPillarDistinguishCommand::GetHint(std::string& Hint)
{
    Hint = GetPoints().GetCount() == 0 ? kHintFirstPick : kHintPicking;
}

void TCaPillarDistinguishCommand::Tell(const std::string& Text) const
{
    if (IImageForm* view = GetImageForm())
        view->ShowInfo(Text);
}

TCaBluePrint* TCaPillarDistinguishCommand::Sheet() const { return GetMediator() ? GetMediator()->GetBluePrint() : nullptr; }

void TCaPillarDistinguishCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    if (Button != TCaMouseButton::Left || !PickAt(ImagePoint))
        return;
    if (GetMediator())
        GetMediator()->SetInteractionMode(kPickingMode);
    AddPoint(Shift, X, Y, ImagePoint);
    FLastPoint = ImagePoint;
}

bool TCaPillarDistinguishCommand::PickAt(TCaImagePoint ImagePoint)
{
    if (!GetCadImage()) {
        Tell(kOnlyCad);
        return false;
    }
    double x = 0;
    double y = 0;
    ImagePointToCad(ImagePoint.X, ImagePoint.Y, x, y);
    if (!FEngine->IsPointInWorkArea(x, y)) {
        Tell(kPickInWorkArea);
        return false;
    }
    std::optional<kvld::cad::TCadEntityHandle> sample;
    {
        kvld::TShownProgress progress(kPicking, 4);
        sample = FEngine->FindSmallestBoxAt(x, y);
        if (!sample)
            sample = FEngine->FindRectangleLineNear(x, y);
        if (sample) {
            progress.Step();
            CollectLayerEntities(*sample);
            HideEntityLayer(*sample);
        }
    }
    if (!sample) {
        Tell(kPickPillarEntity);
        return false;
    }
    if (IImageForm* view = GetImageForm())
        view->RepaintView();
    return true;
}

bool TCaPillarDistinguishCommand::IsInWorkArea(const kvld::cad::TCadEntityHandle& Entity) const
{
    return FEngine->IsEntityInWorkArea(Entity);
}

void TCaPillarDistinguishCommand::CollectLayerEntities(const kvld::cad::TCadEntityHandle& Sample)
{
    const kvld::cad::TCadEntity* sample = FEngine->Entity(Sample);
    const kvld::cad::TCadDocument* document = FEngine->GetDrawingPicture();
    if (!sample || !document || !GetCadImage())
        return;
    const TCaCadGraphic& graphic = GetCadImage()->GetCadGraphic();
    bool (*taken)(const kvld::cad::TCadEntity&) = nullptr;
    kvld::TCadEntityList* list = nullptr;
    const char* text = nullptr;
    if (IsOutlinePolyline(*sample)) {
        taken = IsOutlinePolyline;
        list = &FEngine->GetOutlinePolylines();
        text = kCollectingPolylines;
    } else if (TCaCADDistinguishBase::IsText(sample)) {
        taken = [](const kvld::cad::TCadEntity& E) { return TCaCADDistinguishBase::IsText(&E); };
        list = &FEngine->GetNameTexts();
        text = kCollectingLabels;
    } else if (IsOutlineLine(*sample)) {
        taken = IsOutlineLine;
        list = &FEngine->GetOutlineLines();
        text = kCollectingLines;
    } else {
        return;
    }
    kvld::TShownProgress progress(text, 2);
    const kvld::cad::TCadLayer* layer = graphic.LayerOfEntity(Sample.Index);
    const std::string layerName = layer ? layer->Name : std::string();
    for (std::size_t i = 0; i < document->Entities.size(); ++i) {
        const kvld::cad::TCadEntity& entity = document->Entities[i];
        const kvld::cad::TCadLayer* own = graphic.LayerOfEntity(i);
        const kvld::cad::TCadEntityHandle handle = graphic.HandleOf(-1, i);
        if (graphic.IsEntityVisible(i) && own && own->Name == layerName && taken(entity) && IsInWorkArea(handle) &&
            !list->Contains(handle))
            list->Add(handle);
    }
    progress.Step();
    if (list == &FEngine->GetOutlineLines())
        FEngine->BuildLineRects();
}

void TCaPillarDistinguishCommand::AskToContinue(const char* Question)
{
    IImageForm* view = GetImageForm();
    if (!view || view->Confirm(Question) == kNo)
        EndInView();
}

void TCaPillarDistinguishCommand::MouseUp(TCaMouseButton Button, int, int, int, TCaImagePoint)
{
    if (Button != TCaMouseButton::Right)
        return;
    if (FEngine->GetOutlinePolylines().IsEmpty() && FEngine->GetOutlineLines().IsEmpty()) {
        AskToContinue(kNoEdgePicked);
        return;
    }
    if (FEngine->GetNameTexts().IsEmpty()) {
        AskToContinue(kNoLabelPicked);
        return;
    }
    Execute();
    EndInView();
}

bool TCaPillarDistinguishCommand::DoExecute()
{
    TCaDistinguishBaseCommand::DoExecute();
    const auto labelOf = [this](const kvld::cad::TCadEntityHandle& Handle) {
        const kvld::cad::TCadEntity* text = FEngine->Entity(Handle);
        return text ? kvld::cad::FirstTextLine(*text) : std::string();
    };
    int placed = 0;
    try {
        if (!FEngine->GetOutlinePolylines().IsEmpty() && FEngine->MatchPolylinePillars()) {
            const auto& rects = FEngine->GetPolylinePillars();
            const auto& texts = FEngine->GetPolylineTexts();
            for (std::size_t i = 0; i < rects.size() && i < texts.size(); ++i)
                placed += CreatePillar(*rects[i], labelOf(texts[i])) ? 1 : 0;
        }
        if (!FEngine->GetLineRects().empty() && FEngine->MatchLineRectPillars()) {
            const auto& rects = FEngine->GetMatchedLineRects();
            const auto& texts = FEngine->GetLineRectTexts();
            for (std::size_t i = 0; i < rects.size() && i < texts.size(); ++i)
                placed += CreatePillar(*rects[i], labelOf(texts[i])) ? 1 : 0;
        }
    } catch (...) {
        FEngine->Reset();
        throw;
    }
    const std::size_t outlines = FEngine->GetOutlinePolylines().Count() + FEngine->GetLineRects().size();
    FResultText = "共识别：" + std::to_string(outlines) + "个可能是柱的图形，" + "成功匹配 " + std::to_string(placed) +
                  "个柱。";
    Tell(FResultText);
    if (placed == 0) {
        FEngine->Reset();
        return false;
    }
    {
        kvld::TShownProgress progress(kCalculating, 5);
        progress.Step();
        if (TCaProject* project = GetProject()) {
            project->Calculate();
            project->NotifyObservers(this);
        }
    }
    FEngine->Reset();
    return true;
}

bool TCaPillarDistinguishCommand::DoFinish()
{
    ShowHiddenLayers();
    FEngine->Reset();
    // The view may close before the command list is freed: a finished
    // engine keeps no mediator.
    FEngine->SetMediator(nullptr);
    FDefinitions = nullptr;
    const bool finished = TCaDistinguishBaseCommand::DoFinish();
    FreeSelectionMatrix();
    return finished;
}
