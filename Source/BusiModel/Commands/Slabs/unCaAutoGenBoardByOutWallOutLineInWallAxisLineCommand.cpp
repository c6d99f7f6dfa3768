#include "BusiModel/Commands/Slabs/unCaAutoGenBoardByOutWallOutLineInWallAxisLineCommand.h"

KVLD_DEFINE_CLASS(TCaAutoGenBoardByOutWallOutLineInWallAxisLineCommand, TCaAutoGenBoardByLinesCommand,
                  &kvld::NewCommandObject<TCaAutoGenBoardByOutWallOutLineInWallAxisLineCommand>, {})

TCaAutoGenBoardByOutWallOutLineInWallAxisLineCommand::TCaAutoGenBoardByOutWallOutLineInWallAxisLineCommand()
{
    SetHints("请选择闭合的内外墙;按ESC键退出当前操作", "请选择闭合的内外墙,右键自动生成板;按ESC键退出当前操作");
}

bool TCaAutoGenBoardByOutWallOutLineInWallAxisLineCommand::IsInnerWall(TCaDigitizerShape* Shape) const
{
    const std::string name = DefinitionName(Shape);
    return name == "砼内墙" || name == "砖内墙";
}

bool TCaAutoGenBoardByOutWallOutLineInWallAxisLineCommand::IsOuterWall(TCaDigitizerShape* Shape) const
{
    const std::string name = DefinitionName(Shape);
    return name == "砖外墙" || name == "砼外墙";
}

bool TCaAutoGenBoardByOutWallOutLineInWallAxisLineCommand::AcceptsHit(TCaDigitizerShape& Shape)
{
    return !IsInnerWall(&Shape) || CheckParallelToAxisNet(Shape, "请选择与轴网平行的墙构件！");
}

double TCaAutoGenBoardByOutWallOutLineInWallAxisLineCommand::SegmentOffset(const TGCompLineSeg& Segment,
                                                                            TCaDigitizerShape* Shape, bool Ccw)
{
    if (IsOuterWall(Shape))
        return HalfLineWidth(Shape);
    if (IsInnerWall(Shape))
        return AxisOffset(Segment, Shape, Ccw);
    return 0;
}
