/*
 * Copies the labels of one clicked girder onto the other girders of the current sheet that share
 * its sub-class and component name. A left click picks the source and the rules question follows;
 * a yes leads through Execute to DoExecute, which gathers the targets, overwrites their labels,
 * notifies about each and closes the command. A no, or a right click, closes it without touching a
 * label. FSource and FSourceSubClass carry the pick from the click to the execution and are
 * cleared at start and at finish.
 */
#include "BusiModel/Commands/Girders/unCaApplyInfoBySameNameGirderCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/Girders/kvldGirderEditing.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Commands/Framework/unImageFormIntf.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/LineArea/unCaShapeNote.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldProgressDisplay.h"

#include <algorithm>
#include <array>
#include <string_view>

KVLD_DEFINE_CLASS(TCaApplyInfoBySameNameGirderCommand, TCaBaseDisposeCommand,
                  &kvld::NewCommandObject<TCaApplyInfoBySameNameGirderCommand>, {})

namespace {

constexpr std::array<std::string_view, 7> kGirderKinds = {"框架梁", "非框架梁", "屋面框架梁", "基础梁",
                                                          "独立梁", "圈梁",     "过梁"};
constexpr int kLabelsChanged = 2;

bool IsGirderKind(std::string_view SubClass)
{
    return std::find(kGirderKinds.begin(), kGirderKinds.end(), SubClass) != kGirderKinds.end();
}

} // namespace

const std::string& TCaApplyInfoBySameNameGirderCommand::RulesText()
{
    static const std::string text =
        "1、原位标注中除次梁宽度（不包含附加箍筋、吊筋、吊筋锚固)\r\n      的所有属性均应用到当前图纸的同名梁中。\r\n\r\n"
        "2、当目标梁在某跨存在次梁宽度时，才能将当前梁所对应跨的附\r\n      加箍筋、吊筋和吊筋锚固应用到目标梁。\r\n\r\n"
        "3、当跨数不同时，从第一跨往后依次取用，多出的跨原位标注信\r\n      息不变。\r\n";
    return text;
}

void TCaApplyInfoBySameNameGirderCommand::SetSourceGirder(TCaDigitizerShape* Shape)
{
    // The sub-class is stored together with the pointer, so CollectTargets compares against the
    // value at the time of the pick. Null empties both.
    FSource = Shape;
    FSourceSubClass = Shape ? Shape->GetCompSubClass() : std::string();
}

bool TCaApplyInfoBySameNameGirderCommand::DoStart()
{
    SetSourceGirder(nullptr);
    if (TCaBluePrint* sheet = GetMediator() ? GetMediator()->GetBluePrint() : nullptr)
        sheet->UnselectAllShapes();
    return TCaBaseDisposeCommand::DoStart();
}

bool TCaApplyInfoBySameNameGirderCommand::DoFinish()
{
    SetSourceGirder(nullptr);
    const bool finished = TCaBaseDisposeCommand::DoFinish();
    if (TCaBluePrint* sheet = GetMediator() ? GetMediator()->GetBluePrint() : nullptr)
        sheet->UnselectAllShapes();
    return finished;
}

void TCaApplyInfoBySameNameGirderCommand::GetHint(std::string& Hint) { Hint = "按鼠标左键选择梁图元或ESC取消"; }

void TCaApplyInfoBySameNameGirderCommand::FinishAndEndDrawing()
{
    Finish();
    if (GetMediator())
        GetMediator()->EndDrawMode(false);
}

bool TCaApplyInfoBySameNameGirderCommand::AskRules()
{
    // A view that offers its own dialog is asked through it; the cast gives null for any other
    // view, and the plain question with RulesText is used instead.
    if (auto* dialog = dynamic_cast<ICaApplySameNameGirderDialog*>(GetImageForm()))
        return dialog->ConfirmApplySameNameGirder();
    return kvld::ConfirmInView(GetImageForm(), RulesText());
}

void TCaApplyInfoBySameNameGirderCommand::MouseDown(TCaMouseButton Button, int, int X, int Y,
                                                    TCaImagePoint ImagePoint)
{
    TCaBluePrint* sheet = nullptr;
    GPointF point;
    if (!kvld::GirderClick(GetMediator(), Button, X, Y, ImagePoint, FRight, sheet, point))
        return;
    TCaDigitizerShape* shape = kvld::PickPlacedShapeAt(*sheet, point);
    if (!shape)
        return;
    // A source must be of one of the seven listed kinds, and its graphic must not be a shape note.
    // On refusal the selection is taken back and the command keeps waiting for another click.
    if (!IsGirderKind(shape->GetCompSubClass()) || kvld::GraphicOf<TCaShapeNote>(shape)) {
        shape->SetSelected(false);
        return;
    }
    SetSourceGirder(shape);
    if (AskRules())
        Execute();
    else
        FinishAndEndDrawing();
}

void TCaApplyInfoBySameNameGirderCommand::MouseUp(TCaMouseButton Button, int, int X, int Y, TCaImagePoint)
{
    if (Button == TCaMouseButton::Right && FRight.At(X, Y))
        FinishAndEndDrawing();
}

std::vector<TCaDigitizerShape*> TCaApplyInfoBySameNameGirderCommand::CollectTargets()
{
    std::vector<TCaDigitizerShape*> targets;
    TCaBluePrint* sheet = GetMediator() ? GetMediator()->GetBluePrint() : nullptr;
    TCaBluePrintComponent* source = kvld::ComponentOf(FSource);
    if (!sheet || !source)
        return targets;
    const std::string name = source->GetName();
    for (TCaDigitizerShape* shape : kvld::PlacedShapesOf(*sheet)) {
        // Leaving out the source keeps it from being assigned to itself and from being counted in
        // the closing message: of three girders with the same name and sub-class, two are
        // returned.
        if (shape == FSource || shape->GetCompSubClass() != FSourceSubClass)
            continue;
        if (TCaBluePrintComponent* component = kvld::ComponentOf(shape); component && component->GetName() == name)
            targets.push_back(shape);
    }
    return targets;
}

void TCaApplyInfoBySameNameGirderCommand::ApplyLabels(TCaBluePrintComponent& Target, TCaBluePrintComponent& Source)
{
    for (TCaComponent* floor : Target.GetFloorComponents()) {
        // Floors are paired by floor number, not by position; a target floor without a counterpart
        // in the source keeps its labels.
        TCaComponent* from = floor ? Source.FindFloorComponentOverlapping(floor->GetFloorNo()) : nullptr;
        if (!from)
            continue;
        TCaGirderLableList* to = floor->GetGirderLableList();
        TCaGirderLableList* labels = from->GetGirderLableList();
        if (!to || !labels || to->GetCount() == 0 || labels->GetCount() == 0)
            break;
        to->GetLable(0)->Assign(labels->GetLable(0));
        // Entry 0 is the collective label, so spans begin at 1 and the shorter list sets the end.
        // With 4 entries in the target and 3 in the source, spans 1 and 2 are overwritten and span
        // 3 stays as it was.
        for (int i = 1; i < to->GetCount() && i < labels->GetCount(); ++i) {
            TCaGirderLable* label = to->GetLable(i);
            // The display name and span number identify the target's own span, so they are saved
            // before the copy and written back after it.
            const std::string displayName = label->GetDisplayName();
            const std::string spanNo = label->GetSpanNo();
            label->CopyFrom(labels->GetLable(i));
            label->SetDisplayName(displayName);
            label->SetSpanNo(spanNo);
        }
        // Two entries mean the collective label and a single span, whose number is then fixed at 1
        // whatever it was before.
        if (to->GetCount() == 2)
            to->GetLable(1)->SetSpanNo("1");
    }
}

bool TCaApplyInfoBySameNameGirderCommand::DoExecute()
{
    TCaBluePrintComponent* source = kvld::ComponentOf(FSource);
    if (!source)
        return false;
    ShowProgress("正在应用同名梁信息，请稍候....", false, true);
    SetProgressMax(5);
    StepProgress(1);
    const std::vector<TCaDigitizerShape*> targets = CollectTargets();
    // The source is read by the calculation that follows: its sections too.
    source->CopySectionsForEdit();
    for (TCaDigitizerShape* shape : targets) {
        // CollectTargets returns only shapes whose component it has found, so the pointer is set
        // here.
        TCaBluePrintComponent* target = kvld::ComponentOf(shape);
        target->CopySectionsForEdit();
        ApplyLabels(*target, *source);
        SendChangeNotify(target, cdUpward, kLabelsChanged);
    }
    HideProgress(true);
    kvld::ShowInformation("当前有" + std::to_string(targets.size()) + "道梁应用成功");
    if (GetMediator())
        GetMediator()->UpdateProjectViews();
    // The command closes itself from within its execution, once the views are updated, so one
    // confirmed pick makes one run.
    FinishAndEndDrawing();
    return true;
}
