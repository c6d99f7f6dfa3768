#include "BusiModel/Commands/Slabs/unCaAutoGenBoardByLinesCommand.h"

#include "BusiModel/AxisNet/unCaBaseAxis.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Core/kvldNotifier.h"

#include <algorithm>
#include <cmath>
#include <utility>

KVLD_DEFINE_CLASS(TCaAutoGenBoardByLinesCommand, TCaBaseDrawShapeCommand, nullptr, {})

TCaAutoGenBoardByLinesCommand::TCaAutoGenBoardByLinesCommand()
{
    FPicks.Category = "墙";
    SetHints("请选择闭合的墙;按ESC键退出当前操作", "请选择闭合的墙,右键自动生成板;按ESC键退出当前操作");
}

void TCaAutoGenBoardByLinesCommand::SetHints(std::string First, std::string Next)
{
    FFirstHint = std::move(First);
    FNextHint = std::move(Next);
}

void TCaAutoGenBoardByLinesCommand::GetHint(std::string& Hint)
{
    Hint = FPicks.Picks.empty() ? FFirstHint : FNextHint;
}

// ---- Picking ------------------------------------------------------------------------

void TCaAutoGenBoardByLinesCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y,
                                              TCaImagePoint ImagePoint)
{
    if (GetPoints().GetCount() == 0)
        FPicks.Picks.clear();
    GPointF model;
    if (kvld::SlabPickPoint(Button, GetMediator(), ImagePoint, model) && PickShape(model))
        AddPoint(Shift, X, Y, ImagePoint);
}

void TCaAutoGenBoardByLinesCommand::MouseUp(TCaMouseButton Button, int, int, int, TCaImagePoint)
{
    if (Button == TCaMouseButton::Right)
        Execute();
}

TCaDigitizerShape* TCaAutoGenBoardByLinesCommand::HitShape(const GPointF& Model)
{
    TCaImageMediator* mediator = GetMediator();
    const double scale = kvld::SlabHitScale(GetProxy(), mediator->GetBluePrint());
    return mediator->PickComponentShape(Model, true, AxisParallelPick(), "", FPicks.Category, scale);
}

bool TCaAutoGenBoardByLinesCommand::PickShape(const GPointF& Model)
{
    if (!GetMediator())
        return false;
    TCaDigitizerShape* shape = HitShape(Model);
    return shape && AcceptsHit(*shape) && FPicks.Add(*shape);
}

bool TCaAutoGenBoardByLinesCommand::CheckParallelToAxisNet(TCaDigitizerShape& Shape, const std::string& Message)
{
    TCaBluePrint* sheet = GetMediator() ? GetMediator()->GetBluePrint() : nullptr;
    auto* band = dynamic_cast<TCaShapeLineArea*>(Shape.GetShapeGraphic());
    if (!sheet || !sheet->HasAxisNet() || !band || band->IsAlignedWithAxisNet())
        return true;
    GetMediator()->SelectShape(&Shape, false);
    kvld::ShowInformation(Message);
    return false;
}

// ---- Generation ---------------------------------------------------------------------

bool TCaAutoGenBoardByLinesCommand::DoExecute()
{
    bool made = false;
    try {
        made = FPicks.Generate(
                   GetMediator(), GetProxy(), 1, [](TCaProject& Project) { Project.Calculate(); },
                   [this](const TGCompLineSegList& Loop) { return BuildOutline(Loop); }) > 0;
    } catch (...) {
        kvld::FinishSlabCommand(*this, GetMediator());
        throw;
    }
    kvld::FinishSlabCommand(*this, GetMediator());
    return made;
}

bool TCaAutoGenBoardByLinesCommand::Finish()
{
    FPicks.Clear();
    return TCaBaseDrawShapeCommand::Finish();
}

// ---- The outline of a loop ------------------------------------------------------------

TArrayGPointF TCaAutoGenBoardByLinesCommand::BuildOutline(const TGCompLineSegList& Loop)
{
    const std::size_t count = Loop.size();
    if (count == 0)
        return {};
    TArrayGPointF starts;
    starts.reserve(count);
    for (const TGCompLineSeg& segment : Loop)
        starts.push_back(segment.Start());
    const bool ccw = IsPolygonCounterClockwise(starts.data(), static_cast<int>(count));
    TGCompLineSegList moved;
    moved.reserve(count);
    for (const TGCompLineSeg& segment : Loop)
        moved.push_back(OffsetSegment(segment, ccw, SegmentOffset(segment, FindPick(segment.IDPath), ccw)));
    TArrayGPointF outline;
    outline.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const TGCompLineSeg& previous = moved[(i + count - 1) % count];
        GPointF corner;
        outline.push_back(IntersectLines(previous, moved[i], corner) ? corner : previous.End());
    }
    return outline;
}

TGCompLineSeg TCaAutoGenBoardByLinesCommand::OffsetSegment(const TGCompLineSeg& Segment, bool Ccw, double Offset)
{
    const double dx = Segment.EndX - Segment.StartX;
    const double dy = Segment.EndY - Segment.StartY;
    const double length = std::hypot(dx, dy);
    if (length <= 0 || Offset == 0)
        return Segment;
    const double d = Ccw ? Offset : -Offset;
    const double ux = dy / length * d;
    const double uy = -dx / length * d;
    return {Segment.StartX + ux, Segment.StartY + uy, Segment.EndX + ux, Segment.EndY + uy, Segment.IDPath};
}

bool TCaAutoGenBoardByLinesCommand::IntersectLines(const TGCompLineSeg& First, const TGCompLineSeg& Second,
                                                   GPointF& Point)
{
    return GetLinesIntersection(GetLineEquation(First.Start(), First.End()),
                                GetLineEquation(Second.Start(), Second.End()), Point);
}

bool TCaAutoGenBoardByLinesCommand::IsRightOfSegment(const GPointF& A, const GPointF& B, const GPointF& P)
{
    return (B.X - A.X) * (P.Y - A.Y) - (P.X - A.X) * (B.Y - A.Y) < 0;
}

// ---- Offsets --------------------------------------------------------------------------

double TCaAutoGenBoardByLinesCommand::SegmentOffset(const TGCompLineSeg&, TCaDigitizerShape*, bool) { return 0; }

TCaDigitizerShape* TCaAutoGenBoardByLinesCommand::FindPick(const std::string& IDPath) const
{
    const auto found = std::find_if(FPicks.Picks.begin(), FPicks.Picks.end(),
                                    [&](TCaDigitizerShape* Shape) { return Shape->GetIDPath() == IDPath; });
    return found == FPicks.Picks.end() ? nullptr : *found;
}

double TCaAutoGenBoardByLinesCommand::HalfLineWidth(TCaDigitizerShape* Shape)
{
    TCaBluePrintComponent* component = kvld::ComponentOf(Shape);
    return component ? component->GetLineWidth() * 0.5 : 0;
}

double TCaAutoGenBoardByLinesCommand::AxisOffset(const TGCompLineSeg& Segment, TCaDigitizerShape* Shape, bool Ccw)
{
    auto* band = Shape ? dynamic_cast<TCaShapeLineArea*>(Shape->GetShapeGraphic()) : nullptr;
    if (!band)
        return 0;
    double distance = 0;
    auto* axis = dynamic_cast<TCaBaseAxis*>(band->FindNearestStraightAxis(distance));
    if (!axis)
        return 0;
    // The axes and the loops are both in model units of the sheet, so the
    // axis's own points take the side test.
    const bool right = IsRightOfSegment(Segment.Start(), Segment.End(), axis->GetBeginPoint()->GetGPointF());
    const double move = std::fabs(std::round(band->GetLineWidth() / 2 - distance));
    const double d = right ? move : -move;
    return Ccw ? d : -d;
}

std::string TCaAutoGenBoardByLinesCommand::DefinitionName(TCaDigitizerShape* Shape) const
{
    TCaComponentSet* definition = Shape && GetMediator() ? GetMediator()->GetComponentSetOfShape(Shape) : nullptr;
    return definition ? definition->GetName() : std::string();
}
