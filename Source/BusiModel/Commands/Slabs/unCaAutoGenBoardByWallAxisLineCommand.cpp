#include "BusiModel/Commands/Slabs/unCaAutoGenBoardByWallAxisLineCommand.h"

KVLD_DEFINE_CLASS(TCaAutoGenBoardByWallAxisLineCommand, TCaAutoGenBoardByLinesCommand,
                  &kvld::NewCommandObject<TCaAutoGenBoardByWallAxisLineCommand>, {})

TCaAutoGenBoardByWallAxisLineCommand::TCaAutoGenBoardByWallAxisLineCommand()
{
    SetHints("请选择闭合且与轴网平行的墙;按ESC键退出当前操作",
             "请选择闭合且与轴网平行的墙,右键自动生成板;按ESC键退出当前操作");
}

double TCaAutoGenBoardByWallAxisLineCommand::SegmentOffset(const TGCompLineSeg& Segment, TCaDigitizerShape* Shape,
                                                            bool Ccw)
{
    return AxisOffset(Segment, Shape, Ccw);
}
