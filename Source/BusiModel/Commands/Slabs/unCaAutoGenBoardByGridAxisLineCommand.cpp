/*
 * Adapts the line-picking command to beams by finding the shape under a point, deciding whether it
 * may bound the slab, and shifting each segment by AxisOffset so that the slab edge follows the
 * beam's axis, not its centre line.
 */
#include "BusiModel/Commands/Slabs/unCaAutoGenBoardByGridAxisLineCommand.h"

#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

KVLD_DEFINE_CLASS(TCaAutoGenBoardByGridAxisLineCommand, TCaAutoGenBoardByLinesCommand,
                  &kvld::NewCommandObject<TCaAutoGenBoardByGridAxisLineCommand>, {})

TCaAutoGenBoardByGridAxisLineCommand::TCaAutoGenBoardByGridAxisLineCommand()
{
    FPicks.Category = "梁";
    SetHints("请选择闭合且与轴网平行的梁;按ESC键退出当前操作",
             "请选择闭合且与轴网平行的梁,右键自动生成板;按ESC键退出当前操作");
}

TCaDigitizerShape* TCaAutoGenBoardByGridAxisLineCommand::HitShape(const GPointF& Model)
{
    TCaImageMediator* mediator = GetMediator();
    // The hit scale comes from the current sheet, although the search covers the whole floor.
    return mediator->PickShapeOnSameFloor(Model, kvld::SlabHitScale(GetProxy(), mediator->GetBluePrint()));
}

bool TCaAutoGenBoardByGridAxisLineCommand::AcceptsHit(TCaDigitizerShape& Shape)
{
    return kvld::AcceptsSlabHost(Shape, FPicks.Category, GetMediator());
}

double TCaAutoGenBoardByGridAxisLineCommand::SegmentOffset(const TGCompLineSeg& Segment, TCaDigitizerShape* Shape,
                                                            bool Ccw)
{
    return AxisOffset(Segment, Shape, Ccw);
}
