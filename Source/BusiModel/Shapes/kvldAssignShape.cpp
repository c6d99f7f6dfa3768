#include "BusiModel/Shapes/kvldAssignShape.h"

#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaDigitizerShapeData.h"
#include "BusiModel/Shapes/unCaSlopeBoardData.h"

void kvld::AssignShape(TCaDigitizerShape& Target, TCaDigitizerShape& Source)
{
    if (&Target == &Source)
        return;
    Target.TCaDrawingShape::Assign(&Source);
    Target.SetInsertPoint(Source.GetBPX(), Source.GetBPY());
    Target.SetBasePoint(Source.GetBasePX(), Source.GetBasePY());
    if (Target.GetSlopeBoardData() && Source.GetSlopeBoardData())
        Target.GetSlopeBoardData()->Assign(Source.GetSlopeBoardData());
    TCaPersistentBaseItem* floors = Target.GetShapeData() ? Target.GetShapeData()->GetFloorPolygons() : nullptr;
    TCaPersistentBaseItem* theirs = Source.GetShapeData() ? Source.GetShapeData()->GetFloorPolygons() : nullptr;
    if (floors && theirs)
        floors->Assign(theirs);
}
