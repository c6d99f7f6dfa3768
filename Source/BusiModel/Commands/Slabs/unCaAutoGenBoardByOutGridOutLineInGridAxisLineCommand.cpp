#include "BusiModel/Commands/Slabs/unCaAutoGenBoardByOutGridOutLineInGridAxisLineCommand.h"

#include <algorithm>

KVLD_DEFINE_CLASS(TCaAutoGenBoardByOutGridOutLineInGridAxisLineCommand, TCaAutoGenBoardByLinesCommand,
                  &kvld::NewCommandObject<TCaAutoGenBoardByOutGridOutLineInGridAxisLineCommand>, {})

TCaAutoGenBoardByOutGridOutLineInGridAxisLineCommand::TCaAutoGenBoardByOutGridOutLineInGridAxisLineCommand()
{
    FPicks.Category = "梁";
}

void TCaAutoGenBoardByOutGridOutLineInGridAxisLineCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y,
                                                                     TCaImagePoint ImagePoint)
{
    if (GetPoints().GetCount() == 0) {
        FOuterPhase = true;
        FOuterPicks.clear();
    }
    // The press of the right button stores a point, so that the picks
    // survive into the second round.
    if (Button == TCaMouseButton::Right) {
        AddPoint(Shift, X, Y, ImagePoint);
        return;
    }
    TCaAutoGenBoardByLinesCommand::MouseDown(Button, Shift, X, Y, ImagePoint);
}

void TCaAutoGenBoardByOutGridOutLineInGridAxisLineCommand::GetHint(std::string& Hint)
{
    Hint = FOuterPhase ? "请选择外梁,右键后开始选择内梁;按ESC键退出当前操作"
                       : "请选择内梁,右键自动生成板;按ESC键退出当前操作";
}

bool TCaAutoGenBoardByOutGridOutLineInGridAxisLineCommand::PickShape(const GPointF& Model)
{
    if (!GetMediator())
        return false;
    TCaDigitizerShape* shape = HitShape(Model);
    if (!shape)
        return false;
    if (!FOuterPhase && !CheckParallelToAxisNet(*shape, "请选择与轴网平行的梁构件！"))
        return false;
    if (!FPicks.Add(*shape))
        return false;
    if (FOuterPhase)
        FOuterPicks.push_back(shape);
    return true;
}

bool TCaAutoGenBoardByOutGridOutLineInGridAxisLineCommand::DoExecute()
{
    if (FOuterPhase) {
        FOuterPhase = false;
        return false;
    }
    const bool made = TCaAutoGenBoardByLinesCommand::DoExecute();
    FOuterPicks.clear();
    return made;
}

double TCaAutoGenBoardByOutGridOutLineInGridAxisLineCommand::SegmentOffset(const TGCompLineSeg& Segment,
                                                                            TCaDigitizerShape* Shape, bool Ccw)
{
    if (Shape && std::find(FOuterPicks.begin(), FOuterPicks.end(), Shape) != FOuterPicks.end())
        return HalfLineWidth(Shape);
    return AxisOffset(Segment, Shape, Ccw);
}
