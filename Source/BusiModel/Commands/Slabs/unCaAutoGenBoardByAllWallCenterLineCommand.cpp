/*
 * Generates slabs from all walls of one sheet with a single right click. MouseUp asks for
 * confirmation, CollectWalls fills FPicks, and DoExecute hands the picks to Generate and has the
 * whole project calculated. Every right click finishes the command, whether slabs were made, the
 * question was refused or no wall was found.
 */
#include "BusiModel/Commands/Slabs/unCaAutoGenBoardByAllWallCenterLineCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Core/kvldNotifier.h"

#include <vector>

KVLD_DEFINE_CLASS(TCaAutoGenBoardByAllWallCenterLineCommand, TCaBaseDisposeBoardCommand,
                  &kvld::NewCommandObject<TCaAutoGenBoardByAllWallCenterLineCommand>, {})

TCaAutoGenBoardByAllWallCenterLineCommand::TCaAutoGenBoardByAllWallCenterLineCommand() { FPicks.Category = "墙"; }

void TCaAutoGenBoardByAllWallCenterLineCommand::GetHint(std::string& Hint)
{
    Hint = "右键自动按照所有" + FPicks.Category + "的中心线生成板;按ESC键退出当前操作";
}

void TCaAutoGenBoardByAllWallCenterLineCommand::MouseUp(TCaMouseButton Button, int Shift, int X, int Y,
                                                        TCaImagePoint ImagePoint)
{
    if (Button != TCaMouseButton::Right)
        return;
    TCaImageMediator* mediator = GetMediator();
    if (!mediator || !mediator->BluePrintHasAxisNet()) {
        kvld::ShowInformation("您好,本图纸还未布置轴网;请先布置图纸轴网,才能添加构件！");
        kvld::FinishSlabCommand(*this, mediator);
        return;
    }
    // The walls are gathered only after a yes, so a refusal never brings up the choice of a sheet.
    if (kvld::Notifier().ShowMessage(kvld::TMessageKind::Confirmation, "是否按全部墙生成板？", "提示") &&
        CollectWalls()) {
        AddPoint(Shift, X, Y, ImagePoint);
        Execute();
    }
    kvld::FinishSlabCommand(*this, mediator);
}

bool TCaAutoGenBoardByAllWallCenterLineCommand::CollectWalls()
{
    // Starting from an empty list keeps walls of an earlier collection, perhaps from another
    // sheet, out of this one.
    FPicks.Picks.clear();
    TCaBluePrint* current = GetMediator() ? GetMediator()->GetBluePrint() : nullptr;
    std::vector<TCaBluePrint*> sheets;
    if (current)
        current->GetSameFloorBluePrints(sheets);
    // A single sheet is taken without asking. From two on ChooseSheet decides, and its nullptr
    // ends the collection with false.
    TCaBluePrint* sheet = sheets.size() >= 2 ? ChooseSheet(sheets) : (sheets.empty() ? nullptr : sheets.front());
    if (!sheet)
        return false;
    for (TCaDigitizerShape* shape : kvld::PlacedShapesOf(*sheet))
        if (dynamic_cast<TCaShapeLineArea*>(shape->GetShapeGraphic()) && kvld::ComponentOf(shape) &&
            shape->GetCompCategory() == FPicks.Category && !FPicks.IsPicked(shape))
            FPicks.Picks.push_back(shape);
    return !FPicks.Picks.empty();
}

bool TCaAutoGenBoardByAllWallCenterLineCommand::DoExecute()
{
    return FPicks.Generate(GetMediator(), GetProxy(), 1, [](TCaProject& Project) { Project.Calculate(); }) > 0;
}
