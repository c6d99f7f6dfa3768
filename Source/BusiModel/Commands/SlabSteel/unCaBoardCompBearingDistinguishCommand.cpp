#include "BusiModel/Commands/SlabSteel/unCaBoardCompBearingDistinguishCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/CadRecognition/unCaDistinguishBoardBearing.h"
#include "BusiModel/Commands/CadRecognition/kvldShownProgress.h"
#include "BusiModel/Commands/Framework/unImageFormIntf.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Commands/SlabSteel/kvldNegativeBar.h"
#include "BusiModel/Commands/SlabSteel/kvldRecognisedSlabSteelSets.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/LineArea/unCaShapeSteelLine.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaSteelCalcSettingParamList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "Library/Text/kvldTextFunc.h"

KVLD_DEFINE_CLASS(TCaBoardCompBearingDistinguishCommand, TCaBoardCompSteelBaseCommand,
                  kvld::NewCommandObject<TCaBoardCompBearingDistinguishCommand>, {})

namespace {

using TCommand = TCaBoardCompBearingDistinguishCommand;
using kvld::TBoardSteelInfoRows;

constexpr std::uint8_t kBarChanged = 6;

std::string TrimmedText(const TCaBearingLabel* Label)
{
    return Label ? std::string(TrimText(Label->Text)) : std::string();
}

TCaCompSteelParamList* OwnSteelParams(TCaBasePrjComp& Component)
{
    auto* shape = dynamic_cast<TCaListParameterizeShape*>(Component.GetOwnParameterizeShape());
    return shape ? shape->GetSteelParamList() : nullptr;
}

// The steel parameter on the placed component and on its instance of the
// sheet's floor, so that the bar reads the same whichever holds its labels.
void SetFloorSteelParam(TCaBluePrintComponent& Placed, TCaBluePrint& Sheet, std::string_view Code,
                        std::string_view Value)
{
    if (TCaCompSteelParamList* params = OwnSteelParams(Placed))
        params->SetParamExprByCode(Code, Value);
    TCaBaseFloor* floor = Sheet.GetFloor();
    if (TCaComponent* instance = floor ? Placed.FindFloorComponentByNo(floor->GetFloorNo()) : nullptr)
        if (TCaCompSteelParamList* params = OwnSteelParams(*instance))
            params->SetParamExprByCode(Code, Value);
}

} // namespace

TCommand::TCaBoardCompBearingDistinguishCommand() : FEngine(std::make_unique<TCaDistinguishBoardBearing>(this)) {}

TCommand::~TCaBoardCompBearingDistinguishCommand() = default;

TCaCADDistinguishBase* TCommand::GetEngine() { return FEngine.get(); }

void TCommand::LoadInfoRows()
{
    AddReservedRow(TBoardSteelInfoRows::kSpacingCode, "500", "F");
    AddReservedRow(TBoardSteelInfoRows::kDistributionCode, TBoardSteelInfoRows::kBySettings, "F");
    AddReservedRow("负筋", "B12@250", "F");
    TCaBoardCompSteelBaseCommand::LoadInfoRows();
}

bool TCommand::DoStart()
{
    const bool started = TCaBoardCompSteelBaseCommand::DoStart();
    if (TCaCadImage* image = GetCadImage())
        FEngine->SetCadImage(image);
    FEngine->ClearCollection();
    return started;
}

bool TCommand::DoFinish()
{
    FEngine->ClearCollection();
    return TCaBoardCompSteelBaseCommand::DoFinish();
}

std::string TCommand::GetPickHint() { return GetPoints().GetCount() > 0 ? kHintMore : kHintFirst; }

void TCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    TCaBoardCompSteelBaseCommand::MouseDown(Button, Shift, X, Y, ImagePoint);
    TCaImageMediator* mediator = GetMediator();
    if (mediator)
        mediator->ClearSnapPoint();
    if (Button != TCaMouseButton::Left || IsPickingValue() || GetState() == 3)
        return;
    PickAtPress(Shift, X, Y, ImagePoint, kIncompleteTable);
}

void TCommand::MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    if (GetState() == 3)
        return;
    if (Button == TCaMouseButton::Right && !IsPickingValue()) {
        // Going on picking leaves the release alone; a generation that fails
        // stays in the command.
        switch (AskAtPickEnd(FEngine->GetPickState(), {kNothingPicked, kNoLabelPicked, kGenerate})) {
        case TPickEndAnswer::GoOnPicking:
            return;
        case TPickEndAnswer::Generate:
            if (!Execute())
                break;
            EndInView();
            break;
        case TPickEndAnswer::Stop:
            EndInView();
            break;
        }
        if (TCaImageMediator* mediator = GetMediator())
            mediator->ClearSnapPoint();
    } else if (Button == TCaMouseButton::Left) {
        AddReleasePoint(Shift, X, Y, ImagePoint);
    }
    TCaBoardCompSteelBaseCommand::MouseUp(Button, Shift, X, Y, ImagePoint);
}

bool TCommand::PickBar(const TCaImagePoint& ImagePoint)
{
    return PickLayerSample(*FEngine, ImagePoint, kPickInWorkArea, kPickBarAndTexts);
}

std::string TCommand::NotationOf(const TCaBearingObject& Bar) const
{
    return Bar.NameLabel ? ResolveNotation("负筋", Bar.NameLabel->Text) : GetRowValue("负筋");
}

std::string TCommand::SideLabel(const TCaBearingObject& Bar, bool Left) const
{
    const std::uint8_t side = Bar.Line ? Bar.Line->Side : TCaBearingLine::kTwoSided;
    // A one-sided bar reaches only the side away from its support end.
    const std::uint8_t away = Left ? TCaBearingLine::kSupportNearStart : TCaBearingLine::kSupportNearEnd;
    if (side == away)
        return "0";
    const std::string own = TrimmedText(Left ? Bar.LeftLabel : Bar.RightLabel);
    const std::string other = TrimmedText(Left ? Bar.RightLabel : Bar.LeftLabel);
    std::string label = "0";
    if (side == TCaBearingLine::kTwoSided) {
        label = !own.empty() ? own : other.empty() ? label : other;
        if (label == "0")
            label = GetRowValue(TBoardSteelInfoRows::kSpacingCode);
    } else {
        label = !own.empty() ? own : GetRowValue(TBoardSteelInfoRows::kSpacingCode);
    }
    return label;
}

std::string TCommand::LeftLabelOf(const TCaBearingObject& Bar) const { return SideLabel(Bar, true); }

std::string TCommand::RightLabelOf(const TCaBearingObject& Bar) const { return SideLabel(Bar, false); }

std::string TCommand::DistributionOf(const TCaBearingObject&) const
{
    std::string value = GetRowValue(TBoardSteelInfoRows::kDistributionCode);
    if (value == TBoardSteelInfoRows::kBySettings) {
        const TCaSteelCalcSettingParamList* settings = GetCurSteelCalcSettingParamList();
        value = settings ? settings->GetValueByCode("分布钢筋配置") : std::string();
    }
    return value;
}

TCaComponentSet* TCommand::FindSet(const std::string& SubClass, const TCaBearingObject& Bar) const
{
    return kvld::recognition::FindSlabSteelSet(GetMediator(), SubClass, NotationOf(Bar));
}

TCaComponentSet* TCommand::CreateSetFromStore(TCaSysComponentSet& SystemSet)
{
    return kvld::recognition::CreateSlabSteelSet(SystemSet, kShapeClass);
}

TCaComponentSet* TCommand::FindOrCreateSet(const TCaBearingObject& Bar)
{
    if (TCaComponentSet* found = FindSet(kSubClass, Bar))
        return found;
    return kvld::recognition::CreateSlabSteelSetOfKind(kSubClass, kShapeClass);
}

bool TCommand::CadPointToModel(double X, double Y, GPointF& Model) const
{
    TCaImageMediator* mediator = GetMediator();
    TCaBluePrint* sheet = mediator ? mediator->GetBluePrint() : nullptr;
    double imageX = 0;
    double imageY = 0;
    if (!sheet || !CadPointToImage(X, Y, imageX, imageY))
        return false;
    Model = {sheet->ImageToModelX(imageX), sheet->ImageToModelY(imageY)};
    return true;
}

void TCommand::CreateNegativeBar(TCaComponentSet* Set, const TCaBearingObject& Bar)
{
    TCaImageMediator* mediator = GetMediator();
    TCaBluePrint* sheet = mediator ? mediator->GetBluePrint() : nullptr;
    if (!sheet || !Set || !Bar.Line)
        return;
    std::string path;
    if (!mediator->StartDrawComponentOfSet(path, Set, sheet))
        return;
    auto* shape = dynamic_cast<TCaDigitizerShape*>(mediator->GetCurrentShape());
    if (!shape)
        return;
    GLineSeg support;
    GPointF start;
    GPointF end;
    const TCaBearingLine& line = *Bar.Line;
    if (!CadPointToModel(line.Support.P0.X, line.Support.P0.Y, support.P0) ||
        !CadPointToModel(line.Support.P1.X, line.Support.P1.Y, support.P1) ||
        !CadPointToModel(line.Start.X, line.Start.Y, start) || !CadPointToModel(line.End.X, line.End.Y, end)) {
        mediator->EndDrawMode(false);
        return;
    }
    kvld::LayNegativeBar(*mediator, *shape, support, start, end);
    if (auto* placed = dynamic_cast<TCaBluePrintComponent*>(shape->GetPrjComponent())) {
        SetFloorSteelParam(*placed, *sheet, "钢筋信息", NotationOf(Bar));
        SetFloorSteelParam(*placed, *sheet, "左标注", LeftLabelOf(Bar));
        SetFloorSteelParam(*placed, *sheet, "右标注", RightLabelOf(Bar));
        // A project without the setting keeps the bar's own distribution bars.
        if (const std::string distribution = DistributionOf(Bar); !distribution.empty())
            SetFloorSteelParam(*placed, *sheet, "分布钢筋", distribution);
    }
    if (auto* steelLine = dynamic_cast<TCaShapeSteelLine*>(shape->GetShapeGraphic()))
        steelLine->UpdateSteelPoints();
    shape->RebuildPolygons();
    SendManagerChangeNotify(shape, cdUpward, kBarChanged);
}

bool TCommand::DoExecute()
{
    bool answer = TCaBoardCompSteelBaseCommand::DoExecute();
    if (FEngine->GetPickState() != 0 || !FEngine->BuildBearings())
        return answer;
    TCaProject* project = GetProject();
    {
        kvld::TShownProgress progress(kGenerating, 3);
        progress.Step();
        try {
            for (const auto& bar : FEngine->GetBearingObjects())
                CreateNegativeBar(FindOrCreateSet(*bar), *bar);
            progress.Step();
            if (project)
                project->DoCalculate();
            progress.Step();
        } catch (...) {
            if (project)
                project->NotifyObservers(this);
            throw;
        }
    }
    if (project)
        project->NotifyObservers(this);
    return true;
}
