#include "Forms/DrawingBoard/kvldDistinguishAbnormityPillar.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaLayersItem.h"
#include "BusiModel/Cad/unCaCadGraphic.h"
#include "BusiModel/BluePrint/kvldDrawingLayer.h"
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Commands/CadRecognition/unCaPickupPillarLinesCommand.h"
#include "BusiModel/Commands/Framework/unCaDisposeCommandManager.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Platform/Core/kvldNotifier.h"

#include <set>
#include <string>

namespace kvld {

namespace {

const TAbnormityPillarTexts kTexts[] = {
    {"识别异形柱", "提取柱边线", "提取柱标识", "识别柱", {"自动识别柱", "点选识别柱", "框选识别柱", "按名称识别柱"}},
    {"识别桩承台", "提取桩承台边线", "提取桩承台标识", "识别", {"自动识别桩承台", "点选识别桩承台", "框选识别桩承台"}},
    {"识别独立基础", "提取边线", "提取标识", "识别", {"自动识别独立基础", "框选识别独立基础"}},
};

// By mode, by recognition; nullptr where the mode does not offer it.
const char* const kNoEdges[3][4] = {
    {"自动生成柱前请先提取柱边线！", "点选生成柱前请先提取柱边线！", "框选生成柱前请先提取柱边线！",
     "按名称识别柱前请先提取柱边线！"},
    {"自动生成桩承台前请先提取桩和承台边线！", "点选生成桩承台前请先提取桩和承台边线！",
     "框选生成桩承台前请先提取桩和承台边线！", nullptr},
    {"自动生成独立基础前请先提取独立基础边线！", nullptr, "框选生成独立基础前请先提取独立基础边线！", nullptr},
};

// The pile-cap and foundation recognitions, started by class name.
const char* const kOtherCommands[3][4] = {
    {nullptr, nullptr, nullptr, nullptr},
    {"TCaDistinguishZCTByAutoCommand", "TCaDistinguishZCTByPointCommand", "TCaDistinguishZCTByRectCommand", nullptr},
    {"TCaDistinguishDLJCByAutoCommand", nullptr, "TCaDistinguishDLJCByRectCommand", nullptr},
};

// What the recognition is of, by mode, for the message on too many edges.
const char* const kRecognised[3] = {"柱", "桩承台", "独立基础"};

} // namespace

const TAbnormityPillarTexts& AbnormityPillarTexts(unsigned char Mode) { return kTexts[Mode < 3 ? Mode : 0]; }

bool OffersRecognition(unsigned char Mode, TAbnormityRecognition Kind) { return NoEdgesMessage(Mode, Kind) != nullptr; }

std::string TooManyEdgesMessage(unsigned char Mode)
{
    return "提取的边线多于" + std::to_string(TCaPickupPillarLinesCommand::kMaxSegments) +
           "段，超出识别所能处理的数量，未识别出任何" + kRecognised[Mode < 3 ? Mode : 0] +
           "。请缩小工作区域后重新提取边线。";
}

const char* NoEdgesMessage(unsigned char Mode, TAbnormityRecognition Kind)
{
    return kNoEdges[Mode < 3 ? Mode : 0][static_cast<int>(Kind)];
}

TCaCadGraphic* TDistinguishAbnormityPillar::Graphic() const
{
    const std::shared_ptr<TImageBoard> board = FBoard.lock();
    return board ? board->GetCadGraphic() : nullptr;
}

bool TDistinguishAbnormityPillar::StartPickup(TPickupStart Start, bool ShowExtracted)
{
    const std::shared_ptr<TImageBoard> board = FBoard.lock();
    if (!board)
        return false;
    board->GetMediator().EndCurrentCommand();
    FStale = true;
    return (board->GetDisposeCommandManager().*Start)(&FExtraction, FMode, ShowExtracted);
}

bool TDistinguishAbnormityPillar::StartPickupLines(bool ShowExtracted)
{
    return StartPickup(&TCaDisposeCommandManager::StartPickupPillarLines, ShowExtracted);
}

bool TDistinguishAbnormityPillar::StartPickupText(bool ShowExtracted)
{
    return StartPickup(&TCaDisposeCommandManager::StartPickupPillarText, ShowExtracted);
}

bool TDistinguishAbnormityPillar::IsRunning(const char* ClassName) const
{
    const std::shared_ptr<TImageBoard> board = FBoard.lock();
    TCaBaseCommand* command = board ? board->GetMediator().GetCurrentCommand() : nullptr;
    return command && command->ClassInfo().InheritsFrom(ClassName);
}

bool TDistinguishAbnormityPillar::IsPickupLinesRunning() const { return IsRunning("TCaPickupPillarLinesCommand"); }
bool TDistinguishAbnormityPillar::IsPickupTextRunning() const { return IsRunning("TCaPickupPillarTextCommand"); }

std::vector<cad::TCadEntity> TDistinguishAbnormityPillar::Copies(const TCadEntityList& List) const
{
    std::vector<cad::TCadEntity> out;
    if (const TCaCadGraphic* graphic = Graphic())
        for (const cad::TCadEntityHandle& h : List)
            if (const cad::TCadEntity* e = graphic->Resolve(h))
                out.push_back(*e);
    return out;
}

void TDistinguishAbnormityPillar::Divide()
{
    FDivider->GetOutlines().clear();
    FDivider->Mode = FMode;
    const std::vector<cad::TCadEntity> labels = Copies(FExtraction.Labels);
    const std::vector<cad::TCadEntity> piles = Copies(FExtraction.Piles);
    const std::vector<cad::TCadEntity> lines = Copies(FExtraction.LabelLayerLines);
    FDivider->Divide(FExtraction.EdgeSegments, labels, &lines, &piles);
    FLabels = labels;
    FAreas.clear();
    for (const TGCompLineSegList& loop : FDivider->GetLoops())
        FAreas.push_back(TCaLinesClassifier::ToPointArray(loop));
}

bool TDistinguishAbnormityPillar::Recognise(TAbnormityRecognition Kind)
{
    const std::shared_ptr<TImageBoard> board = FBoard.lock();
    if (!board || !OffersRecognition(FMode, Kind))
        return false;
    board->GetMediator().EndCurrentCommand();
    DropExtractionOfAnotherReading();
    if (FExtraction.Edges.IsEmpty()) {
        ShowInformation(NoEdgesMessage(FMode, Kind));
        return false;
    }
    // The splitting gives nothing above its maximum: say so rather than
    // recognise nothing in silence.
    if (FExtraction.TooManySegments) {
        ShowInformation(TooManyEdgesMessage(FMode));
        return false;
    }
    const bool lacked = FDivider->GetOutlines().empty();
    if (lacked || FStale)
        Divide();
    if (!(Kind == TAbnormityRecognition::Rect && lacked))
        FStale = false;
    return StartRecognition(Kind);
}

bool TDistinguishAbnormityPillar::StartRecognition(TAbnormityRecognition Kind)
{
    TCaDisposeCommandManager& manager = GetBoard()->GetDisposeCommandManager();
    const TCaMatchedEntityList* matched = &FDivider->GetOutlines();
    if (FMode == kExtractFoundations && Kind == TAbnormityRecognition::Rect) {
        // The box command matches what lies in each box itself.
        FEdges = Copies(FExtraction.Edges);
        return manager.StartDLJCByRect(FExtraction.EdgeSegments, &FLabels, &FEdges);
    }
    if (FMode != kExtractPillars)
        return manager.StartMatchedRecognition(kOtherCommands[FMode][static_cast<int>(Kind)], matched);
    switch (Kind) {
    case TAbnormityRecognition::Auto:
        return manager.StartPillarByAuto(matched);
    case TAbnormityRecognition::Point:
        return manager.StartAbnormityPillarByPoint(&FLabels, &FAreas);
    case TAbnormityRecognition::Rect:
        return manager.StartPillarByRect(matched);
    case TAbnormityRecognition::Name:
        return manager.StartPillarByName(matched);
    }
    return false;
}

void TDistinguishAbnormityPillar::ShowAllLayers(bool Visible)
{
    TCaCadGraphic* graphic = Graphic();
    if (!graphic)
        return;
    if (!graphic->IsLoaded())
        throw std::runtime_error("CAD Image Not Loading!");
    for (const cad::TCadLayer& layer : std::vector<cad::TCadLayer>(graphic->GetDocument().Layers))
        graphic->SetLayerVisible(layer.Name, Visible);
}

void TDistinguishAbnormityPillar::ShowExtractedLayers(bool Visible)
{
    const std::shared_ptr<TImageBoard> board = FBoard.lock();
    TCaCadGraphic* graphic = Graphic();
    if (!graphic)
        return;
    if (!graphic->IsLoaded())
        throw std::runtime_error("CAD Image Not Loading!");
    std::set<int> layers;
    for (const TCadEntityList* list :
         {&FExtraction.Edges, &FExtraction.Piles, &FExtraction.Labels, &FExtraction.LabelLayerLines})
        for (const cad::TCadEntityHandle& h : *list)
            if (const cad::TCadEntity* e = graphic->Resolve(h))
                layers.insert(e->Layer);
    TCaBluePrint* sheet = board->GetMediator().GetBluePrint();
    const std::vector<cad::TCadLayer>& all = graphic->GetDocument().Layers;
    for (const int index : layers) {
        if (index < 0 || index >= static_cast<int>(all.size()))
            continue;
        graphic->SetLayerVisible(all[static_cast<std::size_t>(index)].Name, Visible);
        if (sheet) {
            const TDrawingLayer state(all[static_cast<std::size_t>(index)]);
            sheet->GetLayerList().UpdateFromCadLayer(&state);
        }
    }
    board->RefreshView();
}

void TDistinguishAbnormityPillar::DropExtractionOfAnotherReading()
{
    const TCaCadGraphic* graphic = Graphic();
    if (!graphic)
        return;
    for (const TCadEntityList* list :
         {&FExtraction.Edges, &FExtraction.Piles, &FExtraction.Labels, &FExtraction.LabelLayerLines})
        if (!list->IsEmpty() && (*list)[0].Generation != graphic->GetGeneration()) {
            ForgetExtracted();
            return;
        }
}

void TDistinguishAbnormityPillar::ForgetExtracted()
{
    FExtraction.Clear();
    FStale = true;
}

} // namespace kvld
