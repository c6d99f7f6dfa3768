/*
 * Gives the single-axis commands their undo step, their pick and their highlighted choice. Execute
 * brackets the inherited execution with a step, while PickAxis converts the click to model
 * coordinates and lets the list find the axis.
 */
#include "BusiModel/Commands/AxisNet/unCaAxisLineEditCommand.h"

#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaBeeLineAxis.h"
#include "BusiModel/Commands/AxisNet/unCaAxisNetImageMediator.h"
#include "BusiModel/Render/unCaAxisImageProxy.h"

KVLD_DEFINE_CLASS(TCaAxisLineEditCommand, TCaAxisNetEditCommand, &kvld::NewCommandObject<TCaAxisLineEditCommand>, {})

bool TCaAxisLineEditCommand::Execute()
{
    BeginStep();
    // The result is held back so that the step is committed when the execution returns false too.
    const bool done = TCaAxisNetEditCommand::Execute();
    CommitStep();
    return done;
}

TCaAxisNetList* TCaAxisLineEditCommand::List() const { return FMediator ? FMediator->GetAxisNetList() : nullptr; }

TCaBaseAxis* TCaAxisLineEditCommand::PickAxis(TCaImagePoint ImagePoint) const
{
    TCaAxisNetList* list = List();
    if (!list)
        return nullptr;
    double x = 0;
    double y = 0;
    // FMediator needs no check here, since List() gives a list only through it.
    FMediator->ImageToModel(x, y, ImagePoint.X, ImagePoint.Y);
    return list->SelectAxisAt(x, y, FProxy ? FProxy->GetScale() : 1.0);
}

void TCaAxisLineEditCommand::DeselectNets() const
{
    if (TCaAxisNetList* list = List())
        list->UnselectAll();
}

void TCaAxisLineEditCommand::Choose(TCaBeeLineAxis* Axis)
{
    // The old highlight goes first, so choosing the same axis again leaves it highlighted.
    if (FChosen)
        FChosen->SetHighlighted(false);
    FChosen = Axis;
    if (FChosen)
        FChosen->SetHighlighted(true);
}
