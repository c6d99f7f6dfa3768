/*
 * Places 构造柱 on the accepted walls of one sheet or of all sheets. DoExecute picks sheets and
 * walls, and RunOnSheet takes each sheet through removing earlier generated pillars, computing
 * candidate points, finding a definition and placing. The steps talk through members: FSheet,
 * FSelectedShapes and FH must be set before candidates are computed, and FDefinition before they
 * are placed. PlaceCandidates hands each point to AfterShapePlaced through FHostWall and
 * FCurrentPoint. GenerateForUpgrade drives the same steps with fixed sizes and without the form.
 */
#include "BusiModel/Commands/Generation/unCaAutoGenConstructPillarCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Commands/PlanView/kvldRemovePlacedShapes.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/LineArea/unCaParasiticPoint.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/Project/unCaParamValidCheck.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Shapes/unCaBaseParasiticPoint.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProgressDisplay.h"

#include <algorithm>
#include <cmath>
#include <utility>

KVLD_DEFINE_CLASS(TCaAutoGenConstructPillarCommand, TCaBaseAutoDispositionCommand,
                  &kvld::NewCommandObject<TCaAutoGenConstructPillarCommand>, {})

namespace {

constexpr std::string_view kPillar = "构造柱";
constexpr std::string_view kThickness = "墙体厚度";

// The function-local static is built on first use, so the dialog can be set before this unit's
// other statics are initialized. The setter and the command's constructor reach the same object
// through the reference.
kvld::TConstructPillarSettingsDialog& SettingsDialog()
{
    static kvld::TConstructPillarSettingsDialog dialog;
    return dialog;
}

// The progress form stands for the whole run and goes on every way out.
class TProgressScope {
public:
    TProgressScope()
    {
        ShowProgress("正在自动生成构造柱信息，请稍候....", false, true);
        SetProgressMax(5);
        StepProgress(1);
    }
    ~TProgressScope() { HideProgress(true); }
    // A copy would hide the form a second time on destruction.
    TProgressScope(const TProgressScope&) = delete;
    TProgressScope& operator=(const TProgressScope&) = delete;
};

// Null for a null point and for a point whose shape is of another class; callers skip both alike.
TCaDigitizerShape* ShapeOfPoint(TCaBaseParasiticPoint* Point)
{
    return Point ? dynamic_cast<TCaDigitizerShape*>(Point->GetShape()) : nullptr;
}

// A shape without a component gives 0, which the caller cannot tell from a parameter that is
// really 0.
double ParamOf(TCaDigitizerShape& Shape, std::string_view Code)
{
    TCaBluePrintComponent* component = kvld::ComponentOf(&Shape);
    return component ? component->GetParamList()->GetParamFloatByCode(Code) : 0;
}

GPointF PointOf(TCaPoint* Point) { return Point ? GPointF{Point->GetX(), Point->GetY()} : GPointF{}; }

// One loop per polygon in list order, with holes left out. A null list gives an empty result
// through the loop condition.
std::vector<std::vector<GPointF>> OuterLoops(TCaMultiPolygonList* Polygons)
{
    std::vector<std::vector<GPointF>> loops;
    for (int i = 0; Polygons && i < Polygons->GetCount(); ++i)
        loops.push_back(Polygons->GetPolygon(i)->GetOuterLoop().GetPointArrayNoRepeat());
    return loops;
}

// Compares whole names, so a sub-class that merely contains one of the words is not hosted.
bool IsHostedKind(const std::string& SubClass)
{
    for (const char* word : {"窗", "门", "连窗门", "洞", "飘窗", "构造柱"})
        if (SubClass == word)
            return true;
    return false;
}

} // namespace

// ---- The settings ------------------------------------------------------------------

namespace kvld {

bool TAutoGenConstructPillarSettings::CheckWinDoorWidth(std::string_view Text, std::string& Message)
{
    // Both ends of the range pass. 1200 is accepted, 1200.5 fails the trunc comparison and -1 the
    // lower bound. Message is written on failure alone.
    double value = 0;
    if (TryStrToFloat(Text, value) && value >= 0 && value <= 100000 && value == std::trunc(value))
        return true;
    Message = "宽度范围必须是[0~100000]内的整数！";
    return false;
}

bool TAutoGenConstructPillarSettings::CheckDistance(std::string_view Text, std::string& Message)
{
    double value = 0;
    if (!TryStrToFloat(Text, value) || value > 0)
        return true;
    Message = "间距必须大于0！";
    return false;
}

bool TAutoGenConstructPillarSettings::CheckSteel(std::string_view ParamName, std::string& Text, std::string& Message)
{
    // Steel text is checked as for a 砼柱 of category 柱. Text goes in by reference, so the check is
    // able to rewrite it.
    return GetParamValidCheck().CheckSteelParam("柱", "砼柱", ParamName, Text, Message);
}

// Turns the form's texts into numbers; a width that does not parse counts as 1200 and a spacing as
// 3500. Size comes from the caller and has to match FH, because IsFree tests with FH while the
// shared-candidate test uses Size.
TConstructPillarRules TAutoGenConstructPillarSettings::Rules(double Size) const
{
    TConstructPillarRules rules;
    rules.WallCrossings = WallAndWall;
    rules.BesideOpenings = BothSides;
    rules.LeastOpeningWidth = StrToFloatDef(WinDoorWidth, 1200);
    rules.FreeEnds = SingleWall;
    rules.Spacing = Distance;
    rules.LargestSpacing = StrToFloatDef(DistanceText, 3500);
    rules.Size = Size;
    return rules;
}

void SetConstructPillarSettingsDialog(TConstructPillarSettingsDialog Dialog) { SettingsDialog() = std::move(Dialog); }

} // namespace kvld

// ---- The command -------------------------------------------------------------------

TCaAutoGenConstructPillarCommand::TCaAutoGenConstructPillarCommand()
    : FForm(SettingsDialog(), FSettings)
{
    // These base-class fields make the command specific: what it generates, the section class it
    // uses and the walls AcceptsShape is meant to let through.
    FAutoSubClass = kPillar;
    FSectionShapeClass = "TCaRectangleParameterizeShape";
    FAcceptedSubClasses = {"填充墙", "砖墙", "砖墙基础"};
    // Points at a member, so it is valid as long as the command and must not be deleted through
    // this pointer.
    FSettingsForm = &FForm;
}

TCaAutoGenConstructPillarCommand::~TCaAutoGenConstructPillarCommand() = default;

const kvld::TClassInfo* TCaAutoGenConstructPillarCommand::GetPointClass()
{
    return &TCaParasiticPoint::StaticClassInfo();
}

// In these two modes DoExecute gathers the walls itself with CollectAcceptedWalls, so a selection
// is not needed.
bool TCaAutoGenConstructPillarCommand::RunsWithoutSelection() { return FSettings.AllFloor || FSettings.CurBluePrint; }

bool TCaAutoGenConstructPillarCommand::DoStart()
{
    // Clears what an earlier run left. FArcFlag matters most: placing can only raise it, and a
    // stale true would make the next run clear the undo history.
    FSheet = nullptr;
    FCandidateLists.clear();
    FLeftButtonDown = false;
    FArcFlag = false;
    UnselectFloor();
    return TCaBaseAutoDispositionCommand::DoStart();
}

bool TCaAutoGenConstructPillarCommand::DoFinish()
{
    // The base finishes first; its result is returned whatever the clean-up below does.
    const bool finished = TCaBaseAutoDispositionCommand::DoFinish();
    if (TCaImageMediator* mediator = GetMediator(); mediator && mediator->GetBluePrint()) {
        mediator->EndDrawMode(false);
        UnselectFloor();
    }
    return finished;
}

// ---- Candidates --------------------------------------------------------------------

bool TCaAutoGenConstructPillarCommand::IsFree(const GPointF& P)
{
    // Without a mediator or a sheet there is nothing to collide with, so the point counts as free.
    TCaImageMediator* mediator = GetMediator();
    if (!mediator || !FSheet)
        return true;
    // Tests the four corners of an upright square with side FH, whatever the angle of the wall.
    // With FH 400 and P (1000,1000) the corners lie at 800 and 1200 on each axis.
    const double h = FH / 2;
    for (const GPointF corner : {GPointF{P.X - h, P.Y - h}, GPointF{P.X + h, P.Y - h}, GPointF{P.X + h, P.Y + h},
                                 GPointF{P.X - h, P.Y + h}}) {
        std::vector<TCaBaseShape*> found;
        mediator->SelectShapesOnSameFloor(FSheet, corner, false, found, 1.0);
        for (TCaBaseShape* shape : found)
            if (auto* placed = dynamic_cast<TCaDigitizerShape*>(shape)) {
                const std::string subClass = placed->GetCompSubClass();
                // Concrete pillars block a spot as well as construction pillars, and those on
                // other sheets of the floor count too. This is why RunOnSheet removes old
                // generated pillars before it computes candidates: they would occupy their own
                // places.
                if (subClass == kPillar || subClass == "砼柱")
                    return false;
            }
    }
    return true;
}

// Copies everything the candidate search needs out of the shapes into plain values, so
// CollectWallCandidates works on facts and rules and asks back just through the IsFree callback.
kvld::TWallFacts TCaAutoGenConstructPillarCommand::FactsOf(TCaDigitizerShape& Wall)
{
    kvld::TWallFacts facts;
    TCaPointList* points = Wall.GetPointList();
    facts.First = PointOf(points->GetFirst());
    facts.Last = PointOf(points->GetLast());
    facts.Thickness = ParamOf(Wall, kThickness);
    facts.Polygons = OuterLoops(Wall.GetCurrentPolygons());
    facts.FirstFloorPolygons = facts.Polygons;
    // The middle line starts as the wall's end points and is replaced only when both middle points
    // exist, so the two are not mixed from different sources.
    facts.MidFirst = facts.First;
    facts.MidLast = facts.Last;
    if (TCaMultiPolygonList* outline = Wall.GetMultiPolygonList(); outline && outline->GetCount() > 0) {
        TCaMultiPolygon* first = outline->GetPolygon(0);
        if (unCaMultiPolygon::TPoint2D* start = first->GetMidStart())
            if (unCaMultiPolygon::TPoint2D* end = first->GetMidEnd()) {
                facts.MidFirst = start->ToGPointF();
                facts.MidLast = end->ToGPointF();
            }
    }
    // The walls of the floor whose outlines meet this one's.
    TCaMultiPolygonList* own = Wall.GetMultiPolygonList();
    for (TCaBluePrint* sheet : kvld::FloorSheetsOf(FSheet))
        for (TCaDigitizerShape* other : kvld::PlacedShapesOf(*sheet)) {
            // Without an outline of its own the wall cannot meet another, so Linked stays empty.
            if (other == &Wall || other->GetCompCategory() != "墙" || !own)
                continue;
            TCaMultiPolygonList* outline = other->GetMultiPolygonList();
            // The empty outline is ruled out here because polygon 0 is read just below.
            if (!outline || outline->GetCount() == 0 || !outline->IsOverlapping(own))
                continue;
            TCaPointList* ends = other->GetPointList();
            facts.Linked.push_back({PointOf(ends->GetFirst()), PointOf(ends->GetLast()), ParamOf(*other, kThickness),
                                    outline->GetPolygon(0)->GetOuterLoop().GetPointArrayNoRepeat()});
        }
    // Points on the wall that belong to openings or construction pillars; points of other kinds,
    // or without a usable owner, are left out.
    for (TCaBaseParasiticPoint* point : Wall.GetParasiticPoints()) {
        TCaDigitizerShape* owner = ShapeOfPoint(point);
        if (!owner)
            continue;
        kvld::THostedPointFacts hosted;
        hosted.At = {point->GetX(), point->GetY()};
        hosted.FirstHost = PointOf(point->GetFirstPoint());
        hosted.SecondHost = PointOf(point->GetSecondPoint());
        hosted.SubClass = owner->GetCompSubClass();
        if (!IsHostedKind(hosted.SubClass))
            continue;
        TCaBluePrintComponent* component = kvld::ComponentOf(owner);
        // The bay window's width parameter is a thousand times coarser than the section width of
        // the others, so 1.5 becomes 1500. An opening without a component gets width 0.
        hosted.Width = hosted.SubClass == "飘窗" ? ParamOf(*owner, "飘窗宽度") * 1000
                                                   : (component ? component->GetSectionParamValue("宽") : 0);
        // One floor component placed by hand is enough to mark the whole pillar, the same test
        // RemoveGeneratedPillars uses to spare it.
        if (hosted.SubClass == kPillar && component)
            for (int i = 0; i < component->GetFloorComponentCount(); ++i)
                hosted.ByHand = hosted.ByHand || kvld::IsPlacedByHand(*component->GetFloorComponent(i));
        facts.Hosted.push_back(hosted);
    }
    return facts;
}

// Works wall by wall and then once across all walls. The last step needs every list complete,
// since two walls that meet can propose the same spot.
void TCaAutoGenConstructPillarCommand::ComputeCandidates(const kvld::TConstructPillarRules& Rules)
{
    FCandidateLists.clear();
    for (TCaDigitizerShape* wall : FSelectedShapes) {
        TCaWallIntersectPointList list(wall);
        const kvld::TWallFacts facts = FactsOf(*wall);
        // The callback reads FSheet and FH, so both must be set for this sheet by now.
        kvld::CollectWallCandidates(list, facts, Rules, [this](const GPointF& P) { return IsFree(P); });
        // Walls without candidates leave no list, so PlaceCandidates meets none that is empty
        // before sharing is resolved.
        if (list.GetCount() > 0)
            FCandidateLists.push_back(std::move(list));
    }
    kvld::DropSharedCandidates(FCandidateLists, Rules.Size);
}

// Works in two phases: detach the points of generated pillars from all walls, then take the pillar
// shapes off the floor's sheets. Pillars placed by hand keep both.
void TCaAutoGenConstructPillarCommand::RemoveGeneratedPillars()
{
    std::vector<TCaDigitizerShape*> pillars;
    for (TCaDigitizerShape* wall : FSelectedShapes) {
        // A copy of the list, because removing a point changes the wall's own while this loop
        // runs.
        std::vector<TCaBaseParasiticPoint*> points = wall->GetParasiticPoints();
        for (auto point = points.rbegin(); point != points.rend(); ++point) {
            TCaDigitizerShape* pillar = ShapeOfPoint(*point);
            TCaBluePrintComponent* component = pillar ? kvld::ComponentOf(pillar) : nullptr;
            if (!component || pillar->GetCompSubClass() != kPillar)
                continue;
            bool byHand = false;
            for (int i = 0; i < component->GetFloorComponentCount(); ++i)
                byHand = byHand || kvld::IsPlacedByHand(*component->GetFloorComponent(i));
            if (byHand)
                continue;
            wall->RemoveMatchingParasiticPoint(*point);
            // A pillar can be hosted by several walls. Each wall loses its point, but the shape is
            // listed once.
            if (std::find(pillars.begin(), pillars.end(), pillar) == pillars.end())
                pillars.push_back(pillar);
        }
    }
    // Done after the loop, so no wall visited later still leads to a shape that is already
    // removed.
    kvld::RemoveShapesFromFloorSheets(FSheet, pillars);
}

// ---- Placing -----------------------------------------------------------------------

int TCaAutoGenConstructPillarCommand::PlaceCandidates()
{
    // Relies on the callers for a mediator: DoExecute and GenerateForUpgrade both return before
    // this point without one.
    int placed = 0;
    for (const TCaWallIntersectPointList& list : FCandidateLists)
        for (const TCaWallIntersectPoint& point : list.GetPoints()) {
            // Set before PlaceShape, as AfterShapePlaced takes the wall, angle and thicknesses
            // from these two members.
            FHostWall = list.GetWall();
            FCurrentPoint = point;
            TCaBaseShape* before = GetMediator()->GetCurrentShape();
            PlaceShape({{point.X, point.Y}}, FDefinition, FSheet);
            // A placement that leaves the current shape unchanged produced no pillar and is not
            // counted. The count later decides whether a new definition is kept.
            if (GetMediator()->GetCurrentShape() != before)
                ++placed;
        }
    // With no host wall AfterShapePlaced returns at once, so nothing placed outside this loop is
    // tied to the last wall.
    FHostWall = nullptr;
    return placed;
}

void TCaAutoGenConstructPillarCommand::AfterShapePlaced(TCaDigitizerShape* Shape)
{
    TCaImageMediator* mediator = GetMediator();
    TCaBluePrintComponent* component = kvld::ComponentOf(Shape);
    if (!mediator || !component || !FHostWall)
        return;
    // First b is the form's height; a point of Kind 1 overwrites it further down. With height 400
    // and a crossing wall of 200, b ends as 200. Text that does not parse leaves b alone at this
    // step.
    double b = 0;
    if (kvld::TryStrToFloat(FSettings.Height, b))
        if (auto* section = dynamic_cast<TCaListParameterizeShape*>(component->GetParameterizeShape()))
            section->GetShapeParamList()->SetParamExprByCode("b", kvld::FloatToStr(b));
    // Drops the points from the plain placement before the pillar is placed again with its angle,
    // host wall and thickness.
    Shape->GetPointList()->Clear();
    mediator->SetCurrentComponentSet(FDefinition);
    mediator->PlaceConstructionPillar(Shape, GetPointClass(), FCurrentPoint.Angle, FCurrentPoint.HostThickness,
                                      FHostWall, {FCurrentPoint.X, FCurrentPoint.Y});
    // At a crossing both sizes come from the walls.
    if (FCurrentPoint.Kind == 1)
        if (auto* section = dynamic_cast<TCaListParameterizeShape*>(component->GetParameterizeShape()))
            section->GetShapeParamList()->SetParamExprByCode("b", kvld::FloatToStr(FCurrentPoint.CrossThickness));
    // Raised by one pillar on an arc wall and kept for the whole run; DoExecute reads it at the
    // end.
    if (FHostWall->HasArc())
        FArcFlag = true;
}

// ---- The run -----------------------------------------------------------------------

namespace {

// The definition takes the form's steel and follows the wall thickness while
// the pillars are placed; the flag goes back afterwards, and a definition
// made for a pass that placed nothing goes again.
class TDefinitionPass {
public:
    TDefinitionPass(TCaComponentSet& Definition, bool Created, const kvld::TAutoGenConstructPillarSettings& Settings)
        : FDefinition(Definition), FCreated(Created)
    {
        // A definition with another kind of section gets neither steel nor flag, and FSection
        // stays null so that Finish has nothing to restore.
        if (auto* section = dynamic_cast<TCaListParameterizeShape*>(Definition.GetParameterizeShape())) {
            FSection = section;
            // Saved before it is overwritten, since the definition may be one the project already
            // had.
            FSavedFlag = section->GetIWWW();
            section->SetIWWW(true);
            if (TCaCompSteelParamList* steel = section->GetSteelParamList()) {
                steel->SetParamExprByCode("全部纵筋", Settings.LongSteel);
                steel->SetParamExprByCode("箍筋", Settings.HoopSteel);
                // Emptied so that no earlier single-bar entry stands beside the new 全部纵筋.
                for (const char* code : {"角筋", "B边一侧中部筋", "H边一侧中部筋"})
                    steel->SetParamExprByCode(code, "");
            }
        }
    }
    // Whether the definition is to leave the project again.
    bool Finish(int Placed)
    {
        // No destructor does this, so each pass has to call Finish once placing is over, also when
        // nothing was placed.
        FDefinition.SetCurCommandName("");
        if (FSection)
            FSection->SetIWWW(FSavedFlag);
        // A definition that existed before stays even with 0 placed, and a new one stays as soon
        // as one pillar uses it.
        return FCreated && Placed == 0;
    }

private:
    TCaComponentSet& FDefinition;
    bool FCreated;
    TCaListParameterizeShape* FSection = nullptr;
    bool FSavedFlag = false;
};

} // namespace

void TCaAutoGenConstructPillarCommand::CollectAcceptedWalls(TCaBluePrint& Sheet)
{
    // Replaces whatever was selected; the selection mode must therefore not come through here.
    FSelectedShapes.clear();
    for (TCaDigitizerShape* shape : kvld::PlacedShapesOf(Sheet))
        if (AcceptsShape(shape))
            FSelectedShapes.push_back(shape);
}

// False means that no definition could be had. With ChooseFirst this is known before anything is
// removed, so the sheet is still unchanged; without it the old pillars may already be gone.
bool TCaAutoGenConstructPillarCommand::RunOnSheet(TCaBluePrint* Sheet, const kvld::TConstructPillarRules& Rules,
                                                  bool RemoveFirst, bool ChooseFirst)
{
    FSheet = Sheet;
    bool created = false;
    FDefinition = ChooseFirst ? FindOrCreateComponentSet(Sheet, created) : nullptr;
    if (ChooseFirst && !FDefinition)
        return false;
    if (RemoveFirst)
        RemoveGeneratedPillars();
    // Follows the removal, so both the free-spot test and the hosted points see the wall without
    // its old generated pillars.
    ComputeCandidates(Rules);
    if (!ChooseFirst)
        FDefinition = FindOrCreateComponentSet(Sheet, created);
    if (!FDefinition)
        return false;
    // The constructor sets steel and flag on the definition, so it must come before
    // PlaceCandidates, whose count goes straight into Finish.
    TDefinitionPass pass(*FDefinition, created, FSettings);
    if (pass.Finish(PlaceCandidates()))
        RemoveDefinition(FDefinition);
    // The definition may just have been removed, so the pointer is not kept beyond this pass.
    FDefinition = nullptr;
    return true;
}

bool TCaAutoGenConstructPillarCommand::DoExecute()
{
    TCaImageMediator* mediator = GetMediator();
    TCaProject* project = mediator ? mediator->GetProject() : nullptr;
    double h = 0;
    // A height that does not parse ends the command with true and nothing changed.
    if (!project || !kvld::TryStrToFloat(FSettings.Height, h))
        return true;
    // Set before any sheet is run: IsFree reads FH and the rules take the same value as Size.
    FH = h;
    const kvld::TConstructPillarRules rules = FSettings.Rules(FH);
    TProgressScope progress;
    if (FSettings.AllFloor) {
        TCaBluePrintList* sheets = project->GetBluePrintList();
        if (!sheets)
            return true;
        for (int i = 0; i < sheets->GetCount(); ++i) {
            TCaBluePrint* sheet = sheets->EntryAt(i);
            CollectAcceptedWalls(*sheet);
            // The result is ignored here, so a sheet without a definition does not stop the ones
            // after it.
            RunOnSheet(sheet, rules, true, false);
            sheet->UnselectAllShapes();
            sheet->SetCurrentShape(nullptr);
        }
        TCaUndoRedoManager::GetInstance().SetTransactionScope("%ALL%");
        // The current shape may sit on any of the sheets just run, so it is dropped once all are
        // done.
        mediator->SetCurrentShape(nullptr);
        for (int i = 0; i < sheets->GetCount(); ++i)
            sheets->EntryAt(i)->UnselectAllShapes();
    } else {
        TCaBluePrint* sheet = mediator->GetBluePrint();
        if (!sheet)
            return true;
        // The selection's pass finds its definition before anything is
        // removed; the current sheet's pass as every sheet's.
        if (FSettings.CurBluePrint)
            CollectAcceptedWalls(*sheet);
        // Outside the current-sheet mode FSelectedShapes still holds the user's selection. A
        // failed pass returns before the selection is cleared and the project calculated.
        if (!RunOnSheet(sheet, rules, true, !FSettings.CurBluePrint))
            return true;
        mediator->SetCurrentShape(nullptr);
        sheet->UnselectAllShapes();
    }
    // Calculated once for all sheets, while the progress form is still up.
    project->Calculate();
    TCaUndoRedoManager& undo = TCaUndoRedoManager::GetInstance();
    // Pillars on arc walls close the open transaction and clear the history, so steps from before
    // this run can no longer be undone either. Without an open transaction the history is left
    // alone.
    if (FArcFlag && undo.GetOpenTransactionSerial(1) != 0) {
        undo.CommitTransaction(1);
        undo.ClearHistory();
    }
    return true;
}

// Adds pillars by spacing alone. Nothing is removed first; existing pillars stay and block their
// spots through IsFree. The project is not recalculated here.
void TCaAutoGenConstructPillarCommand::GenerateForUpgrade()
{
    TCaImageMediator* mediator = GetMediator();
    TCaProject* project = mediator ? mediator->GetProject() : nullptr;
    if (!project || !project->GetBluePrintList())
        return;
    FH = 400.0;
    // Written into the settings rather than the rules, so it stays in force for this command
    // afterwards. Rules turns it into a largest spacing of 5000.
    FSettings.DistanceText = "5000";
    kvld::TConstructPillarRules rules = FSettings.Rules(FH);
    // Has to follow Rules, which copies these three switches from the settings. Spacing keeps its
    // value from there.
    rules.WallCrossings = rules.BesideOpenings = rules.FreeEnds = false;
    TCaBluePrintList* sheets = project->GetBluePrintList();
    for (int i = 0; i < sheets->GetCount(); ++i) {
        TCaBluePrint* sheet = sheets->EntryAt(i);
        // An unscaled sheet kept its old pillars: placing there would only
        // ask for the scale once per pillar.
        if (!sheet || !sheet->IsScaleSet())
            continue;
        CollectAcceptedWalls(*sheet);
        // Removal is off and the definition is looked up after the candidates; a sheet that gets
        // no definition is passed over.
        RunOnSheet(sheet, rules, false, false);
    }
    mediator->SetCurrentShape(nullptr);
}
