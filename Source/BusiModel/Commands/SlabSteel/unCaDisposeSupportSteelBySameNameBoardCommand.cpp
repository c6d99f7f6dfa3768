#include "BusiModel/Commands/SlabSteel/unCaDisposeSupportSteelBySameNameBoardCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Commands/SlabSteel/unCaBoardSteelDialogsIntf.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/LineArea/unCaShapeSteelLine.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Shapes/kvldSlabBars.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldProgress.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

KVLD_DEFINE_CLASS(TCaDisposeSupportSteelBySameNameBoardCommand, TCaDisposeSupportSteelBySingleBoardCommand,
                  &kvld::NewCommandObject<TCaDisposeSupportSteelBySameNameBoardCommand>, {})

namespace {

using TCommand = TCaDisposeSupportSteelBySameNameBoardCommand;

constexpr const char* kOverwrite = "目标板已经布置了同类别的受力筋，是否覆盖目标板受力筋？\r"
                                   "覆盖请按[是]，追加请按[否]，取消操作请按[取消]";

bool IsSpanKind(const std::string& SubClass) { return SubClass == "跨板受力筋" || SubClass == "跨筏板主筋"; }

std::string LayerOf(TCaDigitizerShape& Bar)
{
    auto* line = dynamic_cast<TCaShapeSteelLine*>(Bar.GetShapeGraphic());
    return line ? line->GetSteelParamText("类别") : std::string();
}

bool IsOfKind(TCaDigitizerShape& Bar, const std::string& Kind)
{
    return Bar.GetCompSubClass() == Kind || LayerOf(Bar) == Kind;
}

std::string SheetNameOf(TCaDigitizerShape& Shape)
{
    auto* component = dynamic_cast<TCaBluePrintComponent*>(Shape.GetPrjComponent());
    return component ? component->GetName() : std::string();
}

// The range line of a bar, first point to last; false without two points.
bool RangeLineOf(TCaDigitizerShape& Bar, GLineSeg& Line)
{
    auto* line = dynamic_cast<TCaShapeSteelLine*>(Bar.GetShapeGraphic());
    TCaDigitizerPointList* range = line ? line->GetBarPoints() : nullptr;
    if (!range || range->GetCount() < 2)
        return false;
    Line = {{range->GetPoint(0)->GetX(), range->GetPoint(0)->GetY()},
            {range->GetLast()->GetX(), range->GetLast()->GetY()}};
    return true;
}

// The box of the shape's first polygon. The polygon's bounds widen the
// values given, so they start beyond every point: a box started at 0 would
// reach the origin and put every slab away from it at a wrong place.
bool BoxOf(TCaDigitizerShape& Shape, double& MinX, double& MinY, double& MaxX, double& MaxY)
{
    TCaMultiPolygonList* polygons = Shape.GetMultiPolygonList();
    if (!polygons || polygons->GetCount() == 0)
        return false;
    MinX = MinY = std::numeric_limits<double>::max();
    MaxX = MaxY = std::numeric_limits<double>::lowest();
    polygons->GetPolygon(0)->GetBounds(MinX, MinY, MaxX, MaxY);
    return true;
}

} // namespace

TCommand::TCaDisposeSupportSteelBySameNameBoardCommand() = default;

void TCommand::ForgetSource()
{
    if (FSource)
        FSource->SetSelected(false);
    FSource = nullptr;
}

bool TCommand::DoStart()
{
    FSource = nullptr;
    GetPoints().Clear();
    TCaProject* project = TCaBaseImageMediator::GetProject();
    FStartSet = project && project->GetComponentSetList() ? project->GetComponentSetList()->GetCurrentComponentSet()
                                                           : nullptr;
    const std::string subClass = FStartSet ? FStartSet->GetCompSubClass() : std::string();
    if (subClass == "跨板受力筋" || subClass == "板受力筋")
        FTargetSubClass = "现浇板";
    else if (subClass == "筏板主筋" || subClass == "跨筏板主筋")
        FTargetSubClass = "筏板";
    return TCaDisposeSupportSteelBySingleBoardCommand::DoStart();
}

bool TCommand::EndRun(bool Done)
{
    if (TCaImageMediator* mediator = GetMediator(); mediator && mediator->GetBluePrint())
        mediator->GetBluePrint()->UnselectAllShapes();
    return Done;
}

bool TCommand::DoFinish()
{
    ForgetSource();
    return EndRun(TCaDisposeSupportSteelBySingleBoardCommand::DoFinish());
}

bool TCommand::DoReset()
{
    ForgetSource();
    return EndRun(TCaDisposeSupportSteelBySingleBoardCommand::DoReset());
}

void TCommand::MouseDown(TCaMouseButton Button, int, int X, int Y, TCaImagePoint ImagePoint)
{
    if (Button == TCaMouseButton::Right) {
        FRightX = X;
        FRightY = Y;
        return;
    }
    TCaImageMediator* mediator = GetMediator();
    TCaBluePrint* sheet = mediator ? mediator->GetBluePrint() : nullptr;
    if (Button != TCaMouseButton::Left || !sheet)
        return;
    GPointF at;
    sheet->ImageToModel(ImagePoint.X, ImagePoint.Y, at.X, at.Y);
    // The slab under the bars laid over it: the first shape of the target kind there.
    std::vector<TCaBaseShape*> shapes;
    TCaDigitizerShape* picked = nullptr;
    if (mediator->CollectShapesAt(at, shapes, true, false, 1.0))
        for (TCaBaseShape* shape : shapes)
            if (auto* slab = dynamic_cast<TCaDigitizerShape*>(shape);
                slab && slab->GetCompSubClass() == FTargetSubClass) {
                picked = slab;
                break;
            }
    if (!picked)
        return;
    if (!FSource) {
        FSource = picked;
        mediator->SelectShape(picked, true);
    } else if (picked == FSource) {
        ForgetSource();
    }
}

void TCommand::MouseUp(TCaMouseButton Button, int, int X, int Y, TCaImagePoint)
{
    if (Button != TCaMouseButton::Right || X != FRightX || Y != FRightY)
        return;
    if (FSource) {
        Execute();
        return;
    }
    Finish();
    if (TCaImageMediator* mediator = GetMediator())
        mediator->EndDrawMode(false);
}

void TCommand::GetHint(std::string& Hint) { Hint = "按鼠标左键选择已经布置筋的板图元，按右键确定或ESC取消"; }

std::vector<TCaDigitizerShape*> TCommand::CollectSameNameSlabs()
{
    std::vector<TCaDigitizerShape*> targets;
    TCaImageMediator* mediator = GetMediator();
    TCaBluePrint* sheet = mediator ? mediator->GetBluePrint() : nullptr;
    if (!sheet || !FSource)
        return targets;
    const std::string name = SheetNameOf(*FSource);
    TCaShapeList* shapes = sheet->GetShapeList();
    for (int i = 0; i < shapes->GetCount(); ++i)
        if (auto* slab = dynamic_cast<TCaDigitizerShape*>(shapes->GetItem(i));
            slab && slab != FSource && slab->GetCompSubClass() == FTargetSubClass && slab->GetIsAdded()
            && SheetNameOf(*slab) == name)
            targets.push_back(slab);
    return targets;
}

bool TCommand::IsMultiSlabBar(TCaDigitizerShape& Bar, TCaDigitizerShape& Slab)
{
    TCaMultiPolygonList* slabPolygons = Slab.GetMultiPolygonList();
    TCaMultiPolygonList vertices;
    TCaMultiPolygonList* barPolygons = Bar.GetMultiPolygonList();
    if (IsSpanKind(Bar.GetCompSubClass())) {
        kvld::AddVertexPolygon(vertices, Bar);
        barPolygons = &vertices;
    }
    if (!slabPolygons || !barPolygons || slabPolygons->GetCount() == 0 || barPolygons->GetCount() == 0)
        return false;
    if (slabPolygons->IsSameList(barPolygons, 0.0001))
        return false;
    const TCaMultiPolygon& slab = *slabPolygons->GetPolygon(0);
    const TCaMultiPolygon& bar = *barPolygons->GetPolygon(0);
    if (slab.IsSamePolygon(&bar, 0.0001))
        return false;
    const TArrayGPointF outline = slab.GetOuterLoop().GetPointArray();
    for (const GPointF& p : bar.GetOuterLoop().GetPointArray())
        if (PointInPolygon(outline.data(), static_cast<int>(outline.size()), p, 0.0001) == 2)
            return true;
    return false;
}

double TCommand::GetRelativePosition(TCaDigitizerShape& Bar)
{
    GLineSeg range;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    if (!RangeLineOf(Bar, range) || !BoxOf(Bar, minX, minY, maxX, maxY))
        return 0;
    const GLineEquation line = GetLineEquation(range.P0, range.P1);
    const GPointF c0{minX, minY}, c1{minX, maxY}, c2{maxX, maxY}, c3{maxX, minY};
    for (const GLineSeg& edge : {GLineSeg{c0, c1}, GLineSeg{c1, c2}, GLineSeg{c2, c3}, GLineSeg{c0, c3}}) {
        GPointF h;
        const double length = GetPointDistance(edge.P0, edge.P1);
        if (length > 0 && GetLineSegmentIntersection(line, edge, h, 0, 0))
            return std::min(GetPointDistance(h, edge.P0), GetPointDistance(h, edge.P1)) / length;
    }
    return 0;
}

std::string TCommand::KindOf(TCaDigitizerShape& Bar)
{
    const std::string subClass = Bar.GetCompSubClass();
    return subClass == "板受力筋" || subClass == "筏板主筋" ? LayerOf(Bar) : subClass;
}

int TCommand::CountBarsOf(TCaDigitizerShape& Slab, const std::string& Kind, bool Horizontal)
{
    int count = 0;
    for (TCaDigitizerShape* bar : kvld::OverlappingSlabBars(Slab))
        if (IsOfKind(*bar, Kind) && IsHorizontalBar(*bar) == Horizontal)
            ++count;
    return count;
}

void TCommand::CopyBarShape(TCaDigitizerShape& SourceBar)
{
    TCaImageMediator* mediator = GetMediator();
    auto* made = mediator ? dynamic_cast<TCaDigitizerShape*>(mediator->GetCurrentShape()) : nullptr;
    auto* component = made ? dynamic_cast<TCaBluePrintComponent*>(made->GetPrjComponent()) : nullptr;
    auto* source = dynamic_cast<TCaBluePrintComponent*>(SourceBar.GetPrjComponent());
    if (!made || made == &SourceBar || !component || !source || !component->GetOwnParameterizeShape()
        || !source->GetOwnParameterizeShape())
        return;
    component->GetOwnParameterizeShape()->Assign(source->GetOwnParameterizeShape());
    made->RebuildPointsFromSection(&TCaDigitizerPoint::StaticClassInfo(), true);
    component->Calculate();
    component->SetCalculated(false);
}

bool TCommand::DoExecute()
{
    TCaImageMediator* mediator = GetMediator();
    TCaBluePrint* sheet = mediator ? mediator->GetBluePrint() : nullptr;
    const std::vector<TCaDigitizerShape*> sourceBars = FSource ? kvld::OverlappingSlabBars(*FSource)
                                                               : std::vector<TCaDigitizerShape*>();
    const std::vector<TCaDigitizerShape*> targets = CollectSameNameSlabs();
    if (!sheet || sourceBars.empty() || targets.empty()) {
        kvld::ShowInformation("当前有0块板受力筋应用成功");
        Reset();
        return true;
    }
    // The bars to copy: those within the source slab.
    std::vector<TCaDigitizerShape*> copied;
    for (TCaDigitizerShape* bar : sourceBars)
        if (!IsMultiSlabBar(*bar, *FSource))
            copied.push_back(bar);
    bool overwrite = false;
    const bool anyHasBars = std::any_of(targets.begin(), targets.end(), [](TCaDigitizerShape* Target) {
        return !kvld::OverlappingSlabBars(*Target).empty();
    });
    if (anyHasBars && !copied.empty()) {
        ICaBoardSteelDialogs* dialogs = Dialogs();
        const int answer = dialogs ? dialogs->AskYesNoCancel(kOverwrite) : ICaBoardSteelDialogs::mrCancel;
        if (answer == ICaBoardSteelDialogs::mrCancel) {
            Finish();
            return true;
        }
        overwrite = answer == ICaBoardSteelDialogs::mrYes;
    }
    kvld::IProgress& progress = kvld::Progress();
    progress.ShowProgressMessage("正在应用同名板信息，请稍候....", 0, 5);
    progress.StepProgress(1);
    if (overwrite) {
        // Only bars of the kinds copied go, and never a bar the source holds:
        // a bar over several slabs may lie in a target too.
        std::set<std::string> kinds;
        for (TCaDigitizerShape* bar : copied)
            kinds.insert(KindOf(*bar));
        for (TCaDigitizerShape* target : targets)
            for (TCaDigitizerShape* bar : kvld::OverlappingSlabBars(*target))
                if (std::find(sourceBars.begin(), sourceBars.end(), bar) == sourceBars.end()
                    && std::any_of(kinds.begin(), kinds.end(), [bar](const std::string& Kind) { return IsOfKind(*bar, Kind); }))
                    sheet->RemoveShape(bar);
    }
    bool toldMultiSlab = false;
    std::set<TCaDigitizerShape*> applied;
    for (TCaDigitizerShape* bar : sourceBars) {
        if (std::find(copied.begin(), copied.end(), bar) == copied.end()) {
            if (!toldMultiSlab)
                kvld::ShowInformation("多板布置的受力筋不会复制到同名板上");
            toldMultiSlab = true;
            continue;
        }
        if (auto* set = dynamic_cast<TCaComponentSet*>(bar->GetComponentSetObj()))
            mediator->SetCurrentComponentSet(set);
        const bool horizontal = IsHorizontalBar(*bar);
        const std::string kind = KindOf(*bar);
        const double r = GetRelativePosition(*bar);
        for (TCaDigitizerShape* target : targets) {
            FSlab = target;
            const int g = CountBarsOf(*target, kind, horizontal);
            if (g > 2)
                continue;
            applied.insert(target);
            double minX = 0, minY = 0, maxX = 0, maxY = 0;
            if (!BoxOf(*target, minX, minY, maxX, maxY))
                continue;
            FMode = horizontal ? 0 : 1;
            const double t = horizontal ? maxY - minY : maxX - minX;
            double u = t * r;
            const double v = (t - u) / 3;
            u += g * v;
            const GPointF at = horizontal ? GPointF{minX, minY + u} : GPointF{minX + u, maxY};
            const GLineEquation line =
                GetLineEquation(at, horizontal ? GPointF{at.X + 100, at.Y} : GPointF{at.X, at.Y + 100});
            TCaPointList* outline = target->GetPointList();
            for (int i = 0; outline && i + 1 < outline->GetCount(); ++i) {
                GPointF cross;
                const GLineSeg edge{{outline->GetPoint(i)->GetX(), outline->GetPoint(i)->GetY()},
                                    {outline->GetPoint(i + 1)->GetX(), outline->GetPoint(i + 1)->GetY()}};
                if (!GetLineSegmentIntersection(line, edge, cross, 0, 0))
                    continue;
                TCaBaseShape* before = mediator->GetCurrentShape();
                PlaceOneDirection(cross, horizontal);
                if (mediator->GetCurrentShape() != before)
                    CopyBarShape(*bar);
                break;
            }
        }
    }
    FSlab = nullptr;
    mediator->UpdateProjectViews();
    progress.HideProgressMessage(true);
    kvld::ShowInformation("当前有" + std::to_string(applied.size()) + "块板受力筋应用成功");
    Reset();
    return true;
}
