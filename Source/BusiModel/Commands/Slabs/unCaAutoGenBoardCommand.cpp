#include "BusiModel/Commands/Slabs/unCaAutoGenBoardCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/Slabs/unCaAutoGenBoardBaseWay.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldProgressDisplay.h"

#include <algorithm>

KVLD_DEFINE_CLASS(TCaAutoGenBoardCommand, TCaBaseDrawShapeCommand, &kvld::NewCommandObject<TCaAutoGenBoardCommand>,
                  {})

namespace {

constexpr double kCrossTol = 0.001;

// The crossing of the lines of A and B; the end of A where they are parallel.
GPointF Corner(const TGCompLineSeg& A, const TGCompLineSeg& B)
{
    GPointF p;
    if (GetLinesIntersection(GetLineEquation(A.Start(), A.End()), GetLineEquation(B.Start(), B.End()), p, kCrossTol))
        return p;
    return A.End();
}

// The progress form stands while the project is recalculated, and goes in
// every case.
class TCalculatingScope {
public:
    TCalculatingScope()
    {
        ShowProgress("正在计算工程，请稍候....", false, true);
        SetProgressMax(5);
        StepProgress(1);
    }
    ~TCalculatingScope() { HideProgress(true); }
    TCalculatingScope(const TCalculatingScope&) = delete;
    TCalculatingScope& operator=(const TCalculatingScope&) = delete;
};

} // namespace

namespace kvld {

TArrayGPointF LoopToPolygon(const TGCompLineSegList& Loop)
{
    // The commands lay the slab's edge on the centre lines themselves (no
    // offset), so each segment is its own side line whatever the loop's turn.
    TArrayGPointF vertices;
    const std::size_t count = Loop.size();
    for (std::size_t j = 0; j < count; ++j)
        vertices.push_back(Corner(Loop[(j + count - 1) % count], Loop[j]));
    return vertices;
}

bool TBoardPicks::IsPicked(const TCaDigitizerShape* Shape) const
{
    return std::find(Picks.begin(), Picks.end(), Shape) != Picks.end();
}

bool TBoardPicks::Add(TCaDigitizerShape& Shape)
{
    if (IsPicked(&Shape)) {
        ShowInformation("请不要重复选择构件！");
        return false;
    }
    Picks.push_back(&Shape);
    return true;
}

void TBoardPicks::Clear() { TCaAutoGenBoardBaseWay::ClearPicks(Picks); }

std::size_t TBoardPicks::Generate(TCaImageMediator* Mediator, TCaImageProxy* Proxy, std::size_t MinSegments,
                                  const std::function<void(TCaProject&)>& Recalculate,
                                  const std::function<TArrayGPointF(const TGCompLineSegList&)>& Outline)
{
    // The generation is made for the document open now: a cached command
    // outlives the projects it served.
    TCaProject* project = TCaBaseImageMediator::GetProject();
    TCaAutoGenBoardBaseWay way(project);
    way.SetMediator(Mediator);
    way.SetProxy(Proxy);
    const TGCompLoopList loops = way.BuildLoops(Picks);
    std::size_t taken = 0;
    for (const TGCompLineSegList& loop : loops) {
        if (loop.size() < MinSegments)
            continue;
        ++taken;
        way.CreateBoard(Outline ? Outline(loop) : LoopToPolygon(loop));
    }
    if (taken == 0) {
        ShowInformation("您所选中的构件无法构成环形区域故无法生成板。");
        return 0;
    }
    if (project) {
        {
            TCalculatingScope calculating;
            Recalculate(*project);
        }
        project->NotifyObservers(nullptr);
    }
    return taken;
}

bool SlabPickPoint(TCaMouseButton Button, TCaImageMediator* Mediator, TCaImagePoint ImagePoint, GPointF& Model)
{
    TCaBluePrint* sheet = Mediator ? Mediator->GetBluePrint() : nullptr;
    if (Button != TCaMouseButton::Left || !sheet)
        return false;
    sheet->ImageToModel(ImagePoint.X, ImagePoint.Y, Model.X, Model.Y);
    return true;
}

bool AcceptsSlabHost(TCaDigitizerShape& Shape, const std::string& Category, TCaImageMediator* Mediator)
{
    const std::string category = Shape.GetCompCategory();
    if (category == Category)
        return true;
    TCaComponentSet* current = Mediator ? Mediator->GetCurrentComponentSet() : nullptr;
    if (current && current->GetCompCategory() == "基础工程")
        return category == "基础工程" && Shape.GetCompSubClass() == "基础梁";
    return true;
}

void FinishSlabCommand(TCaBaseCommand& Command, TCaImageMediator* Mediator)
{
    if (Command.GetState() != 3) {
        if (Mediator && Mediator->GetCurrentCommand() == &Command)
            Mediator->EndCurrentCommand();
        else
            Command.Finish();
    }
    if (Mediator)
        Mediator->EndDrawMode(false);
}

double SlabHitScale(TCaImageProxy* Proxy, TCaBluePrint* Sheet)
{
    const double zoom = Proxy ? Proxy->GetScale() : 1.0;
    const double scale = Sheet ? Sheet->GetHorzScale() : 0;
    return scale > 0 ? zoom / scale : zoom;
}

} // namespace kvld

void TCaAutoGenBoardCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    if (GetPoints().GetCount() == 0)
        FPicks.Picks.clear();
    TCaImageMediator* mediator = GetMediator();
    GPointF model;
    if (!kvld::SlabPickPoint(Button, mediator, ImagePoint, model))
        return;
    TCaDigitizerShape* shape =
        mediator->PickShapeOnSameFloor(model, kvld::SlabHitScale(GetProxy(), mediator->GetBluePrint()));
    if (shape && kvld::AcceptsSlabHost(*shape, FPicks.Category, mediator) && FPicks.Add(*shape))
        AddPoint(Shift, X, Y, ImagePoint);
}

void TCaAutoGenBoardCommand::MouseUp(TCaMouseButton Button, int, int, int, TCaImagePoint)
{
    if (Button == TCaMouseButton::Right)
        Execute();
}

bool TCaAutoGenBoardCommand::DoExecute()
{
    const bool made =
        FPicks.Generate(GetMediator(), GetProxy(), 1, [](TCaProject& Project) { Project.Calculate(); }) > 0;
    kvld::FinishSlabCommand(*this, GetMediator());
    return made;
}

bool TCaAutoGenBoardCommand::Finish()
{
    FPicks.Clear();
    return TCaBaseDrawShapeCommand::Finish();
}

void TCaAutoGenBoardCommand::GetHint(std::string& Hint)
{
    Hint = FPicks.Picks.empty() ? "请选择闭合的梁;按ESC键退出当前操作"
                                : "请选择闭合的梁,右键自动生成板;按ESC键退出当前操作";
}
