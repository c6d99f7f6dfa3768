#include "BusiModel/Commands/Framework/unCaBaseDisposeCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"

KVLD_DEFINE_CLASS(TCaBaseDisposeCommand, TCaBaseCommand, nullptr, {})

void TCaBaseDisposeCommand::AddPoint(int, int X, int Y, TCaImagePoint ImagePoint)
{
    TCaCommandPointList& points = GetPoints();
    TCaCommandPoint* point = points.GetPoint(points.AddPoint(X, Y, ImagePoint.X, ImagePoint.Y));
    if (TCaBluePrint* sheet = FMediator ? FMediator->GetBluePrint() : nullptr)
        sheet->ImageToModel(point->ImageX, point->ImageY, point->ModelX, point->ModelY);
    DoPointAdded();
}
