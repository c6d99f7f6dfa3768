#include "BusiModel/Commands/Slabs/unCaAutoGenBoardByOutWallOutLineInWallCenterLineCommand.h"

#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Params/unCaCompParamList.h"

#include <algorithm>
#include <cctype>

KVLD_DEFINE_CLASS(TCaAutoGenBoardByOutWallOutLineInWallCenterLineCommand, TCaAutoGenBoardByLinesCommand,
                  &kvld::NewCommandObject<TCaAutoGenBoardByOutWallOutLineInWallCenterLineCommand>, {})

TCaAutoGenBoardByOutWallOutLineInWallCenterLineCommand::TCaAutoGenBoardByOutWallOutLineInWallCenterLineCommand()
{
    SetHints("请选择闭合的内外墙;按ESC键退出当前操作", "请选择闭合的内外墙,右键自动生成板;按ESC键退出当前操作");
}

namespace {

bool IsOuterWall(TCaDigitizerShape* Shape)
{
    TCaBluePrintComponent* component = kvld::ComponentOf(Shape);
    TCaCompParamList* params = component ? component->GetParamList() : nullptr;
    if (!params)
        return false;
    std::string position = params->GetParamResultByCode("墙位置");
    std::transform(position.begin(), position.end(), position.begin(),
                   [](unsigned char C) { return static_cast<char>(std::tolower(C)); });
    return position == "外墙";
}

} // namespace

double TCaAutoGenBoardByOutWallOutLineInWallCenterLineCommand::SegmentOffset(const TGCompLineSeg&,
                                                                              TCaDigitizerShape* Shape, bool)
{
    return IsOuterWall(Shape) ? HalfLineWidth(Shape) : 0;
}
