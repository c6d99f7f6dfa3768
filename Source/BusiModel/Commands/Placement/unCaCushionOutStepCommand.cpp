#include "BusiModel/Commands/Placement/unCaCushionOutStepCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Commands/Placement/unCaOutStep.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

KVLD_DEFINE_CLASS(TCaCushionEntireOutStepCommand, TCaBaseSelectAndCreateCommand,
                  &kvld::NewCommandObject<TCaCushionEntireOutStepCommand>, {})
KVLD_DEFINE_CLASS(TCaCushionSideOutStepCommand, TCaBaseSelectAndCreateCommand,
                  &kvld::NewCommandObject<TCaCushionSideOutStepCommand>, {})

namespace {

// The cushion under a left click while no point is held; nullptr elsewhere.
TCaBaseShape* ClickedCushion(TCaBaseDisposeCommand& Command, TCaMouseButton Button, TCaImagePoint ImagePoint)
{
    TCaImageMediator* mediator = Command.GetMediator();
    TCaBluePrint* sheet = mediator ? mediator->GetBluePrint() : nullptr;
    if (Button != TCaMouseButton::Left || Command.GetPoints().GetCount() != 0 || !sheet)
        return nullptr;
    double x = 0;
    double y = 0;
    sheet->ImageToModel(ImagePoint.X, ImagePoint.Y, x, y);
    TCaBaseShape* hit = sheet->FindShapeAt(0, x, y, 1);
    return TCaCushionEntireOutStepCommand::IsCushion(hit) ? hit : nullptr;
}

// Should a point ever be picked, one point is a whole use of the command.
void ExecuteOnFirstPoint(TCaBaseCommand& Command)
{
    if (Command.GetPoints().GetCount() != 1)
        return;
    Command.Execute();
    Command.Finish();
}

} // namespace

bool TCaCushionEntireOutStepCommand::IsCushion(TCaBaseShape* Shape)
{
    auto* placed = dynamic_cast<TCaDigitizerShape*>(Shape);
    auto* component = placed ? dynamic_cast<TCaBluePrintComponent*>(placed->GetPrjComponent()) : nullptr;
    return component && component->GetCompSubClass() == "垫层";
}

void TCaCushionEntireOutStepCommand::DoPointAdded()
{
    TCaBaseDisposeCommand::DoPointAdded();
    ExecuteOnFirstPoint(*this);
}

void TCaCushionEntireOutStepCommand::MouseDown(TCaMouseButton Button, int, int, int, TCaImagePoint ImagePoint)
{
    if (TCaBaseShape* cushion = ClickedCushion(*this, Button, ImagePoint)) {
        TCaOutStep().EntireOutStep(cushion, FDistance);
        GetMediator()->SetCurrentShape(nullptr);
    }
}

void TCaCushionSideOutStepCommand::DoPointAdded()
{
    TCaBaseDisposeCommand::DoPointAdded();
    ExecuteOnFirstPoint(*this);
}

void TCaCushionSideOutStepCommand::MouseDown(TCaMouseButton Button, int, int, int, TCaImagePoint ImagePoint)
{
    if (TCaBaseShape* cushion = ClickedCushion(*this, Button, ImagePoint)) {
        TCaOutStep().SideOutStep(cushion, FDistance);
        GetMediator()->SetCurrentShape(nullptr);
    }
}
