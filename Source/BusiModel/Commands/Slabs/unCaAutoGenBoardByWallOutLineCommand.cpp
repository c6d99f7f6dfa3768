#include "BusiModel/Commands/Slabs/unCaAutoGenBoardByWallOutLineCommand.h"

KVLD_DEFINE_CLASS(TCaAutoGenBoardByWallOutLineCommand, TCaAutoGenBoardByLinesCommand,
                  &kvld::NewCommandObject<TCaAutoGenBoardByWallOutLineCommand>, {})

double TCaAutoGenBoardByWallOutLineCommand::SegmentOffset(const TGCompLineSeg&, TCaDigitizerShape* Shape, bool)
{
    return HalfLineWidth(Shape);
}
