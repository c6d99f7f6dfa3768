/*
 * Lays bars of the current definition over one slab picked on the plan. A left click stores the
 * slab in FSlab and adds a point, after which the direction is asked. A yes runs the command at
 * once, except for the XY direction without a reference net, where another click must first hit an
 * axis. Executing counts the bars already in the slab, turns the direction into a line through the
 * picked point and cuts it with the slab's polygons to get the new bar's range. FSlab and the
 * point must survive until then, and both are dropped afterwards.
 */
#include "BusiModel/Commands/SlabSteel/unCaDisposeSupportSteelBySingleBoardCommand.h"

#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/AxisNet/unCaBaseAxis.h"
#include "BusiModel/AxisNet/unCaBaseAxisNet.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Commands/SlabSteel/kvldPickShapeOfKind.h"
#include "BusiModel/Commands/SlabSteel/unCaBoardSteelDialogsIntf.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Geometry/unCaBaseShapeIntf.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/LineArea/unCaShapeSteelLine.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Shapes/kvldSlabBars.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "Platform/Core/kvldNotifier.h"

#include <algorithm>
#include <cmath>

KVLD_DEFINE_CLASS(TCaDisposeSupportSteelBySingleBoardCommand, TCaBaseDrawShapeCommand,
                  &kvld::NewCommandObject<TCaDisposeSupportSteelBySingleBoardCommand>, {})

namespace {

using TCommand = TCaDisposeSupportSteelBySingleBoardCommand;

constexpr std::uint8_t kOutlineDrawn = 6;
// A distance in model units, since clicks go through ImageToModel before they are tested. Slab and
// axis picks share it.
constexpr double kPickTolerance = 1.0;
constexpr const char* kTooManyBars =
    "布置范围内同方向同类型的受力筋数量超过上限，不能再布置，请重新选取板！";

// These kinds take the new bar's outline from the shape's own vertices in PlaceAlongLine, other
// kinds from its polygons.
bool IsSpanKind(const std::string& SubClass) { return SubClass == "跨板受力筋" || SubClass == "跨筏板主筋"; }

TCaComponentSet* CurrentSet()
{
    // Without a project or a definition list the result is nullptr. CountExistingBars then leaves
    // both counts at 0 and PlaceInPolygons refuses.
    TCaProject* project = TCaBaseImageMediator::GetProject();
    return project && project->GetComponentSetList() ? project->GetComponentSetList()->GetCurrentComponentSet()
                                                      : nullptr;
}

} // namespace

TCommand::TCaDisposeSupportSteelBySingleBoardCommand() = default;

TCommand::~TCaDisposeSupportSteelBySingleBoardCommand() { FSlab = nullptr; }

// Null when the image form does not offer these dialogs, which AskDirection treats as the answer
// no.
ICaBoardSteelDialogs* TCommand::Dialogs() const { return dynamic_cast<ICaBoardSteelDialogs*>(GetImageForm()); }

void TCommand::DropSlab()
{
    // Unselecting has to come first, because the pointer to the slab is lost in the next step.
    if (FSlab)
        FSlab->SetSelected(false);
    FSlab = nullptr;
}

GPointF TCommand::FirstPickedPoint()
{
    // With no point picked the result is a default GPointF rather than an error, so the lines
    // built from it mean something only after a pick.
    TCaCommandPoint* first = GetPoints().GetCount() > 0 ? GetPoints().GetPoint(0) : nullptr;
    return first ? GPointF{first->ModelX, first->ModelY} : GPointF{};
}

// ---- picking ------------------------------------------------------------------------

TCaDigitizerShape* TCommand::PickSlabAt(int, int, TCaImagePoint ImagePoint)
{
    TCaImageMediator* mediator = GetMediator();
    TCaBluePrint* sheet = mediator ? mediator->GetBluePrint() : nullptr;
    if (!sheet)
        return nullptr;
    GPointF at;
    sheet->ImageToModel(ImagePoint.X, ImagePoint.Y, at.X, at.Y);
    const TCaComponentSet* set = CurrentSet();
    // The current definition decides what a click may hit: in the foundation category only a raft,
    // whatever FSubClass and FCategory hold.
    const bool raft = set && set->GetCompCategory() == "基础工程";
    return PickShapeOfKind(at, raft ? "筏板" : FSubClass, raft ? "基础工程" : FCategory, kPickTolerance);
}

TCaDigitizerShape* TCommand::PickShapeOfKind(const GPointF& At, const std::string& SubClass,
                                             const std::string& Category, double Tolerance)
{
    TCaImageMediator* mediator = GetMediator();
    return mediator ? kvld::PickShapeOfKind(*mediator, At, SubClass, Category, Tolerance) : nullptr;
}

TCaBaseAxis* TCommand::PickAxisAt(TCaImagePoint ImagePoint)
{
    TCaImageMediator* mediator = GetMediator();
    TCaBluePrint* sheet = mediator ? mediator->GetBluePrint() : nullptr;
    TCaProject* project = TCaBaseImageMediator::GetProject();
    TCaAxisNetList* nets = project ? project->GetAxisNetList() : nullptr;
    if (!sheet || !nets)
        return nullptr;
    GPointF at;
    sheet->ImageToModel(ImagePoint.X, ImagePoint.Y, at.X, at.Y);
    // The first net in list order with an axis in reach wins, even if a later net has one nearer
    // to the click.
    for (int i = 0; i < nets->GetCount(); ++i)
        if (TCaBaseAxis* axis = nets->EntryAt(i)->FindAxisAt(at.X, at.Y, kPickTolerance))
            return axis;
    return nullptr;
}

void TCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    TCaBaseDrawShapeCommand::MouseDown(Button, Shift, X, Y, ImagePoint);
    if (Button != TCaMouseButton::Left)
        return;
    // One point in the list means a slab is picked and the question answered. A click that misses
    // every axis keeps both, so the user can simply try again.
    if (GetPoints().GetCount() == 1) {
        // The XY direction waits for the axis its X bars follow.
        if (TCaBaseAxis* axis = PickAxisAt(ImagePoint)) {
            FAxis = axis;
            Execute();
        } else {
            kvld::ShowInformation("请拾取轴线！");
        }
        return;
    }
    if (TCaDigitizerShape* slab = PickSlabAt(X, Y, ImagePoint)) {
        // FSlab is set before AddPoint because the handling of the added point already works with
        // it. A click that hits no slab skips all three steps.
        FSlab = slab;
        GetPoints().Clear();
        AddPoint(Shift, X, Y, ImagePoint);
    }
}

void TCommand::MouseUp(TCaMouseButton Button, int, int, int, TCaImagePoint)
{
    if (Button != TCaMouseButton::Right)
        return;
    Finish();
    if (TCaImageMediator* mediator = GetMediator())
        mediator->EndDrawMode(false);
}

void TCommand::DoPointAdded()
{
    TCaBaseDrawShapeCommand::DoPointAdded();
    if (AskDirection())
        Execute();
}

bool TCommand::AskDirection()
{
    FAsking = true;
    // The dialog gets a copy, so a refused question leaves the last chosen FMode in place.
    std::uint8_t mode = FMode;
    ICaBoardSteelDialogs* dialogs = Dialogs();
    const int answer = dialogs ? dialogs->AskBoardSteelDist(mode, FXY) : ICaBoardSteelDialogs::mrNo;
    FAsking = false;
    if (answer == ICaBoardSteelDialogs::mrYes) {
        // False is no refusal here: the slab and the point stay, the point count remains 1, and
        // MouseDown takes the next left click as the axis.
        FMode = mode;
        // The XY direction without a reference net waits for an axis.
        return FMode != 2 || FXY.GetAxisNet(TCaBaseImageMediator::GetProject());
    }
    // With the list empty again, the next left click picks a slab instead of an axis.
    GetPoints().Clear();
    DropSlab();
    return false;
}

void TCommand::GetHint(std::string& Hint)
{
    // The point is already in the list while the question is open, so without this test the axis
    // hint would show behind the dialog.
    if (FAsking)
        Hint.clear();
    else if (GetPoints().GetCount() == 1)
        Hint = "请选择轴线;按右键或者ESC键退出当前操作";
    else
        Hint = "按鼠标左键选择需要布筋的板，按右键或ESC退出";
}

// ---- executing ------------------------------------------------------------------------

bool TCommand::DoExecute()
{
    // Must run before the placing, which compares these counts with the limit.
    CountExistingBars();
    PlaceByDirection();
    DropSlab();
    GetPoints().Clear();
    if (TCaImageMediator* mediator = GetMediator())
        mediator->EndDrawMode(false);
    return true;
}

bool TCommand::Finish()
{
    // The result is kept aside so that the slab and the axis are let go whatever the base class
    // answers.
    const bool finished = TCaBaseDrawShapeCommand::Finish();
    DropSlab();
    FAxis = nullptr;
    return finished;
}

void TCommand::ShowLimitMessage() { kvld::ShowInformation(kTooManyBars); }

double TCommand::ReferenceAngle()
{
    TCaImageMediator* mediator = GetMediator();
    TCaBluePrint* sheet = mediator ? mediator->GetBluePrint() : nullptr;
    auto* link = sheet ? dynamic_cast<TCaAxisNetListLink*>(sheet->GetAxisNetListLink()) : nullptr;
    // Both ends of the search segment are the picked point, so the nearest net is looked for from
    // there. If no axis is found the angle is 0 and bars are judged against the X direction.
    const GPointF at = FirstPickedPoint();
    TCaBaseAxis* axis = link && sheet->HasAxisNet() ? link->FindLeftRightAxisOfNearestNet({at, at}) : nullptr;
    if (!axis)
        return 0;
    return GetLineAngle({{axis->GetBeginPoint()->GetX(), axis->GetBeginPoint()->GetY()},
                         {axis->GetEndPoint()->GetX(), axis->GetEndPoint()->GetY()}});
}

bool TCommand::IsHorizontalBar(TCaDigitizerShape& Bar, double Reference)
{
    auto* line = dynamic_cast<TCaShapeSteelLine*>(Bar.GetShapeGraphic());
    TCaDigitizerPointList* range = line ? line->GetBarPoints() : nullptr;
    // A bar without a usable range line counts as horizontal and so uses up the horizontal limit.
    if (!range || range->GetCount() < 2)
        return true;
    // Only the two ends matter; points between them do not change the direction.
    const TCaPoint* a = range->GetPoint(0);
    const TCaPoint* b = range->GetLast();
    return IsHorizontalAngle(GetLineAngle({{a->GetX(), a->GetY()}, {b->GetX(), b->GetY()}}), Reference);
}

bool TCommand::IsHorizontalAngle(double Angle, double Reference)
{
    // Folded into [0, 90]: how far the bar turns from the reference.
    double off = std::fmod(std::fabs(Angle - Reference), 180.0);
    // Opposite directions count as the same line. With Angle 350 and Reference 10, 340 folds to
    // 160 and then to 20, which is horizontal; exactly 45 is not.
    if (off > 90)
        off = 180 - off;
    return off < 45;
}

void TCommand::CountExistingBars()
{
    // Reset before the early return, so that counts of an earlier slab never reach the limit
    // check.
    FHorzCount = 0;
    FVertCount = 0;
    const TCaComponentSet* set = CurrentSet();
    if (!FSlab || !set)
        return;
    std::string kind = set->GetCompSubClass();
    // For these two kinds the text "类别" replaces the sub-class, so each layer is counted by itself
    // and bars of one layer do not use up the limit of another.
    if (kind == "板受力筋" || kind == "筏板主筋")
        kind = kvld::SetSteelText(*set, "类别");
    const double reference = ReferenceAngle();
    for (TCaDigitizerShape* bar : kvld::OverlappingSlabBars(*FSlab)) {
        auto* line = dynamic_cast<TCaShapeSteelLine*>(bar->GetShapeGraphic());
        // Either match is enough: the bar's own sub-class or its "类别" text. A bar without a steel
        // line can match only by sub-class.
        if (bar->GetCompSubClass() != kind && (!line || line->GetSteelParamText("类别") != kind))
            continue;
        ++(IsHorizontalBar(*bar, reference) ? FHorzCount : FVertCount);
    }
}

GLineEquation TCommand::LineThrough(const GPointF& At, TCaBaseAxis* Axis, double DX, double DY)
{
    GLineEquation line = GetLineEquation(At, {At.X + DX, At.Y + DY});
    if (Axis) {
        TCaAxisPoint* a = Axis->GetBeginPoint();
        TCaAxisPoint* b = Axis->GetEndPoint();
        line = GetLineEquation({a->GetX(), a->GetY()}, {b->GetX(), b->GetY()});
    }
    // Only C changes, which shifts the line through At and keeps its direction. An axis with A =
    // 0, B = 1, C = -6000 and At (500, 2000) gives C = -2000, the line Y = 2000.
    line.C = -(line.A * At.X + line.B * At.Y);
    return line;
}

bool TCommand::PlaceByDirection()
{
    TCaImageMediator* mediator = GetMediator();
    TCaBluePrint* sheet = mediator ? mediator->GetBluePrint() : nullptr;
    if (!sheet || FMode > 2)
        return false;
    if (FMode == 2) {
        const bool placed = PlaceXY();
        mediator->UpdateProjectViews();
        return placed;
    }
    const bool horizontal = FMode == 0;
    // Two existing bars still allow a third; from three on the direction is refused. The other
    // direction's count plays no part.
    if ((horizontal ? FHorzCount : FVertCount) > 2) {
        ShowLimitMessage();
        return false;
    }
    if (!PlaceOneDirection(FirstPickedPoint(), horizontal))
        return false;
    mediator->UpdateProjectViews();
    return true;
}

bool TCommand::PlaceOneDirection(const GPointF& At, bool Horizontal)
{
    TCaImageMediator* mediator = GetMediator();
    TCaBluePrint* sheet = mediator ? mediator->GetBluePrint() : nullptr;
    auto* link = sheet ? dynamic_cast<TCaAxisNetListLink*>(sheet->GetAxisNetListLink()) : nullptr;
    if (!link || !sheet->HasAxisNet())
        return false;
    const GLineSeg where{At, At};
    // The axis may be null although there is a net; LineThrough then runs along X or Y, using the
    // 1000 offset only as a direction.
    TCaBaseAxis* axis =
        Horizontal ? link->FindLeftRightAxisOfNearestNet(where) : link->FindDownUpAxisOfNearestNet(where);
    PlaceAlongLine(Horizontal ? LineThrough(At, axis, 1000, 0) : LineThrough(At, axis, 0, 1000));
    return true;
}

// ---- the bar ---------------------------------------------------------------------------

bool TCommand::PlaceAlongLine(const GLineEquation& Line)
{
    if (!FSlab)
        return false;
    if (!IsSpanKind(FSlab->GetCompSubClass())) {
        // The bars lie over what is left of the slab on its floor once the
        // pillars and beams are deducted, not over the outline as drawn, so
        // none runs over a pillar; their supports are found at the faces they
        // stop at.
        TCaFloorMultiPolygonList* floors = FSlab->GetFloorMultiPolygonList();
        // The drawn polygons serve only when the slab has no floor list at all. A floor list
        // without current polygons gives false, not the drawn outline.
        TCaMultiPolygonList* polygons = floors ? floors->GetCurrentPolygons() : FSlab->GetMultiPolygonList();
        return polygons && PlaceInPolygons(Line, *polygons);
    }
    TCaMultiPolygonList vertices;
    kvld::AddVertexPolygon(vertices, *FSlab);
    return PlaceInPolygons(Line, vertices);
}

bool TCommand::PlaceInPolygons(const GLineEquation& Line, const TCaMultiPolygonList& Polygons)
{
    TCaImageMediator* mediator = GetMediator();
    if (!mediator || !CurrentSet())
        return false;
    TArrayGPointF crossings;
    for (int i = 0; i < Polygons.GetCount(); ++i) {
        // Only outer loops are cut, so a hole does not interrupt the range, and the modulo below
        // closes each loop from its last corner to its first.
        const unCaMultiPolygon::TBoLoop& loop = Polygons.GetPolygon(i)->GetOuterLoop();
        const int n = loop.Count();
        for (int k = 0; k < n; ++k) {
            GPointF at;
            if (GetLineSegmentIntersection(Line, GLineSeg{loop[k].ToGPointF(), loop[(k + 1) % n].ToGPointF()}, at, 0.1, 0.1))
                crossings.push_back(at);
        }
    }
    // Tested before drawing starts, so no component is begun that would have no range.
    if (crossings.size() < 2)
        return false;
    if (!mediator->StartDrawComponent())
        return true;
    auto* bar = dynamic_cast<TCaDigitizerShape*>(mediator->GetCurrentShape());
    if (!bar)
        return true;
    for (int i = 0; i < Polygons.GetCount(); ++i) {
        const unCaMultiPolygon::TBoLoop& loop = Polygons.GetPolygon(i)->GetOuterLoop();
        for (int k = 0; k < loop.Count(); ++k)
            bar->AddPoint(&TCaDigitizerPoint::StaticClassInfo(), loop[k].X, loop[k].Y);
    }
    // Sorting makes the range independent of the order of the edges. In a 6000 by 4000 slab at the
    // origin, Y = 1000 gives a range from X 0 to 6000, and X = 2000 one from Y 4000 down to 0.
    std::stable_sort(crossings.begin(), crossings.end(), [](const GPointF& A, const GPointF& B) {
        return ComparePointsXAscYDesc(A.X, A.Y, B.X, B.Y) < 0;
    });
    // The range line from the first to the last crossing, then lengthened by
    // the labels over the bar's own outline.
    if (auto* line = dynamic_cast<TCaShapeSteelLine*>(bar->GetShapeGraphic()); line && line->GetBarPoints()) {
        // Emptied first, so the range consists of just the two outermost crossings, even when the
        // line cuts several polygons.
        line->GetBarPoints()->Clear();
        bar->AddExtendPoint(nullptr, crossings.front().X, crossings.front().Y);
        bar->AddExtendPoint(nullptr, crossings.back().X, crossings.back().Y);
        line->UpdateSteelPoints();
    }
    mediator->EndDrawMode(false);
    bar->RebuildPolygons();
    // Sent last, once the polygons match the new outline, so that a receiver reading the bar finds
    // it complete.
    SendManagerChangeNotify(bar, cdUpward, kOutlineDrawn);
    return true;
}
