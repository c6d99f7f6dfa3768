/*
 * Generates ring beams along walls and replaces the ones generated earlier. DoExecute hands
 * RunGeneration a callback that puts the steel on the definition and then goes wall by wall
 * through GenerateForWall, for either a whole sheet or the picked walls. Each placement passes
 * through PlaceOnWall to PlaceShape and comes back in AfterShapePlaced, which learns its wall and
 * top elevation from FCurrentWall and FTopElevation and reports through FPlaced. FChanged and
 * FArcMade gather what happened over the run and decide in FinishGenerationRun whether it is
 * recalculated, committed or rolled back.
 */
#include "BusiModel/Commands/Generation/unCaAdaptiveLayoutRingBeamCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Commands/Generation/kvldGeneratedOnWalls.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/LineArea/unCaLineAreaParasiticPoint.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/Project/unCaParamValidCheck.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Statistics/unCaIndicatorConst.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <utility>

KVLD_DEFINE_CLASS(TCaAdaptiveLayoutRingBeamCommand, TCaBaseAutoDispositionCommand,
                  &kvld::NewCommandObject<TCaAdaptiveLayoutRingBeamCommand>, {})

namespace {

constexpr std::string_view kRingBeam = "圈梁";
// Both tops are parameter expressions, not numbers. The first adds the section height to the floor
// level; the second adds it to the mean of the host's bottom elevations at start and end, so
// bottoms of -1.5 and -1.7 with a height of 0.24 give -1.36.
constexpr const char* kBodyTop = "[构件!楼地面标高]+[参数图!高]";
constexpr const char* kFoundationTop = "([宿主!起点底标高]+[宿主!终点底标高])/2+[参数图!高]";

kvld::TAdaptiveRingBeamDialog& SettingsDialog()
{
    // A function-local static is built at the first call, so a dialog can be installed even during
    // the start-up of other statics.
    static kvld::TAdaptiveRingBeamDialog dialog;
    return dialog;
}

std::string Prepared(std::string_view Text) { return RemoveLeadingZeros(TrimText(Text)); }

// Text is rewritten in its trimmed form before the range check, so a refused entry comes back
// changed as well.
bool CheckNumber(std::string& Text, std::string& Message, double High, bool Integer)
{
    Text = Prepared(Text);
    return GetParamValidCheck().CheckRange(Text, true, 0, High, false, Integer, Message);
}

// A missing shape or component reads as 0 instead of failing.
double FloorValue(TCaDigitizerShape* Shape, std::string_view Code)
{
    TCaBluePrintComponent* component = Shape ? kvld::ComponentOf(Shape) : nullptr;
    return component ? component->GetFloorParamValue(Code) : 0;
}

} // namespace

// ---- The settings ------------------------------------------------------------------

namespace kvld {

bool TAdaptiveRingBeamSettings::CheckWallHeight(std::string& Text, std::string& Message)
{
    return CheckNumber(Text, Message, 500, false);
}

bool TAdaptiveRingBeamSettings::CheckBeamHeight(std::string& Text, std::string& Message)
{
    return CheckNumber(Text, Message, 50000, true);
}

bool TAdaptiveRingBeamSettings::CheckBeamWidth(std::string& Text, std::string& Message)
{
    // The keyword has to be recognised first, since it would not pass as a number. Surrounding
    // blanks are dropped by storing the constant itself.
    if (TrimText(Text) == kWallThickness) {
        Text = kWallThickness;
        return true;
    }
    return CheckNumber(Text, Message, 50000, true);
}

bool TAdaptiveRingBeamSettings::CheckLimbs(std::string& Text, std::string& Message)
{
    Text = Prepared(Text);
    return GetParamValidCheck().CheckRange(Text, false, 1, 10, false, true, Message);
}

bool TAdaptiveRingBeamSettings::CheckSteel(std::string_view ParamName, std::string& Text, std::string& Message)
{
    Message.clear();
    // The work is done on a copy, so a refused entry leaves Text as typed. For example "a8-150(2)"
    // goes into the check as "A8@150(2)".
    std::string text(TrimText(Text));
    if (text.empty()) {
        Text.clear();
        return true;
    }
    text = RemoveLeadingZeros(ReplaceChar(AsciiUpperCase(text), "-", "@"));
    std::string refusal;
    if (!GetParamValidCheck().CheckSteelParam("梁", kRingBeam, ParamName, text, refusal)) {
        Message = ParamName == "箍筋" ? refusal : std::string(ParamName) + refusal;
        return false;
    }
    Text = text;
    return true;
}

std::string TAdaptiveRingBeamSettings::HoopWithLimbs(std::string_view Hoop, std::string_view Limbs)
{
    const std::size_t open = Hoop.find('(');
    const std::size_t close = Hoop.find(')');
    if (open == std::string_view::npos || close == std::string_view::npos)
        return std::string(Hoop);
    // The text before the first "(" is kept and whatever follows it is replaced, including
    // anything after ")".
    return std::string(Hoop.substr(0, open)) + "(" + std::string(Limbs) + ")";
}

void TAdaptiveRingBeamSettings::TakeHoop(std::string_view CheckedHoop)
{
    // Hoop and Limbs are kept in step: "A8@150(4)" sets Limbs to "4", while "A8@150" with Limbs
    // "2" becomes "A8@150(2)". An empty hoop leaves Limbs alone.
    Hoop = CheckedHoop;
    if (Hoop.empty())
        return;
    const std::size_t open = Hoop.find('(');
    const std::size_t close = Hoop.find(')');
    if (open != std::string::npos && close != std::string::npos && close > open)
        Limbs = Hoop.substr(open + 1, close - open - 1);
    else
        Hoop += "(" + Limbs + ")";
}

void SetAdaptiveRingBeamDialog(TAdaptiveRingBeamDialog Dialog) { SettingsDialog() = std::move(Dialog); }

} // namespace kvld

// ---- The command -------------------------------------------------------------------

TCaAdaptiveLayoutRingBeamCommand::TCaAdaptiveLayoutRingBeamCommand() : FForm(SettingsDialog(), FSettings)
{
    FAutoSubClass = kRingBeam;
    FSectionShapeClass = "TCaRectQuanGirderParameterizeShape";
    // The base gets a pointer to a member, so the form lives exactly as long as the command. FForm
    // is built on FSettings, which therefore has to stay declared before it.
    FSettingsForm = &FForm;
}

TCaAdaptiveLayoutRingBeamCommand::~TCaAdaptiveLayoutRingBeamCommand() = default;

const kvld::TClassInfo* TCaAdaptiveLayoutRingBeamCommand::GetPointClass()
{
    // This is the vertex class HostVerticesOnWall looks for; a vertex that does not cast to it
    // would not be hosted on the wall.
    return &TCaLineAreaParasiticPoint::StaticClassInfo();
}

bool TCaAdaptiveLayoutRingBeamCommand::RunsWithoutSelection()
{
    // With neither scope set, the run depends on walls the user has picked.
    return FSettings.WholeProject || FSettings.CurrentSheet;
}

bool TCaAdaptiveLayoutRingBeamCommand::DoStart()
{
    FCurrentWall = nullptr;
    // The arc flag is cleared here and not in DoExecute; after that AfterShapePlaced only ever
    // sets it.
    FArcMade = false;
    UnselectSameFloorSheets();
    // The base clears the picking flags, takes the wall kinds "填充墙", "砖墙"
    // and "砖墙基础" and shows the form.
    TCaBaseAutoDispositionCommand::DoStart();
    return true;
}

bool TCaAdaptiveLayoutRingBeamCommand::DoFinish()
{
    // The base's answer is held back until the wall pointer is dropped, the selection cleared and
    // the view, if there is one, repainted.
    const bool finished = TCaBaseAutoDispositionCommand::DoFinish();
    FCurrentWall = nullptr;
    UnselectSameFloorSheets();
    if (IImageForm* view = GetImageForm())
        view->RepaintView();
    return finished;
}

// ---- The rules ---------------------------------------------------------------------

bool TCaAdaptiveLayoutRingBeamCommand::WallQualifies(TCaDigitizerShape* Wall)
{
    double limit = 0;
    double beam = 0;
    if (!kvld::TryStrToFloat(FSettings.WallHeight, limit) || !kvld::TryStrToFloat(FSettings.BeamHeight, beam))
        return false;
    // The wall height setting and the parameter are in metres and the beam height in millimetres,
    // so the comparison is made in millimetres. With limit "4" and beam "240" a clear height of
    // 4.5 gives 4500 and qualifies, while exactly 4 does not. Text that is not a number
    // disqualifies the wall.
    const double clear = FloorValue(Wall, "墙净高") * 1000;
    return CompareValueAuto(clear, limit * 1000, 0.01) > 0 && CompareValueAuto(clear, beam, 0.01) >= 0;
}

bool TCaAdaptiveLayoutRingBeamCommand::FoundationQualifies(TCaDigitizerShape* Wall)
{
    double beam = 0;
    if (!kvld::TryStrToFloat(FSettings.BeamHeight, beam))
        return false;
    // Equal heights fail: with a beam of 240, a foundation of 0.24 is refused and one of 0.36
    // passes.
    return CompareValueAuto(FloorValue(Wall, "砖基础高度") * 1000, beam, 0.01) > 0;
}

// ---- One ring beam -----------------------------------------------------------------

bool TCaAdaptiveLayoutRingBeamCommand::PlaceOnWall(TCaDigitizerShape& Wall, TCaBluePrint* Sheet,
                                                    TCaComponentSet* Definition, std::string_view TopElevation)
{
    TPointArray vertices;
    TCaPointList* points = Wall.GetPointList();
    for (int i = 0; points && i < points->GetCount(); ++i)
        vertices.push_back({points->GetPoint(i)->GetX(), points->GetPoint(i)->GetY()});
    // Both members must be set before PlaceShape, because AfterShapePlaced reads the elevation and
    // raises FPlaced while PlaceShape runs. Resetting the flag keeps an earlier success from
    // counting for this wall.
    FTopElevation = TopElevation;
    FPlaced = false;
    PlaceShape(vertices, Definition, Sheet);
    return FPlaced;
}

void TCaAdaptiveLayoutRingBeamCommand::AfterShapePlaced(TCaDigitizerShape* Shape)
{
    TCaBluePrintComponent* component = kvld::ComponentOf(Shape);
    // Outside GenerateForWall there is no current wall; the shape is then left as placed and
    // FPlaced stays false.
    if (!component || !FCurrentWall)
        return;
    FPlaced = true;
    if (auto* band = dynamic_cast<TCaShapeLineArea*>(Shape->GetShapeGraphic()))
        band->SetBaseLineType(4);
    if (auto* section = dynamic_cast<TCaListParameterizeShape*>(component->GetParameterizeShape())) {
        TCaParameterizeShapeParamList* params = section->GetShapeParamList();
        double height = 0;
        if (kvld::TryStrToFloat(FSettings.BeamHeight, height))
            params->SetParamExprByCode("a", kvld::FloatToStr(height));
        double width = 0;
        // A numeric width is capped by the wall: 240 on a wall of 200 becomes 200, on one of 370
        // it stays 240. The keyword is no number and falls to the else branch, which stores an
        // expression on the host's thickness in place of a fixed value.
        if (kvld::TryStrToFloat(FSettings.BeamWidth, width))
            params->SetParamExprByCode("b", kvld::FloatToStr(std::min(width, FloorValue(FCurrentWall, "墙体厚度"))));
        else if (FSettings.BeamWidth == kvld::TAdaptiveRingBeamSettings::kWallThickness)
            params->SetParamExprByCode("b", "[宿主!墙体厚度]");
    }
    // Hosting comes before the section is refreshed and the top elevation written, since their
    // expressions can refer to the host wall.
    kvld::HostVerticesOnWall(*Shape, *FCurrentWall);
    TCaPointList* vertices = Shape->GetPointList();
    // Only a beam of exactly three vertices on a wall with an arc is bent, with the middle vertex
    // as the arc point. The flag later makes FinishGenerationRun commit the step and clear the
    // history.
    if (FCurrentWall->HasArc() && vertices && vertices->GetCount() == 3)
        if (auto* middle = dynamic_cast<TCaDigitizerPoint*>(vertices->GetPoint(1))) {
            middle->SetArc(true);
            FArcMade = true;
        }
    kvld::RefreshSectionSize(*component);
    kvld::SetOnAllFloors(*component, "顶标高", FTopElevation);
    ForwardChangeNotify(Shape, Shape, cdUpward, nullptr, 6);
}

// ---- Walls and sheets --------------------------------------------------------------

bool TCaAdaptiveLayoutRingBeamCommand::GenerateForWall(TCaDigitizerShape* Wall, TCaBluePrint* Sheet,
                                                       TCaComponentSet* Definition)
{
    if (!Wall)
        return false;
    // Removal runs before the wall is tested, so a wall that no longer qualifies still loses its
    // generated beams. That alone sets FChanged, although the method then answers false, and so
    // keeps the run from being rolled back.
    if (kvld::RemoveGeneratedHosted(*Wall, kRingBeam, Sheet) > 0)
        FChanged = true;
    // AfterShapePlaced needs this pointer, so it is set around the placements and cleared once
    // they are done.
    FCurrentWall = Wall;
    bool made = false;
    if (FSettings.OnWall && WallQualifies(Wall))
        made = PlaceOnWall(*Wall, Sheet, Definition, kBodyTop);
    // A wall can get both.
    if (FSettings.OnBase && FoundationQualifies(Wall))
        made = PlaceOnWall(*Wall, Sheet, Definition, kFoundationTop) || made;
    FCurrentWall = nullptr;
    FChanged = FChanged || made;
    return made;
}

bool TCaAdaptiveLayoutRingBeamCommand::GenerateForSheet(TCaBluePrint* Sheet, TCaComponentSet* Definition)
{
    bool made = false;
    // The call stands to the left of the || so that short-circuiting cannot skip the remaining
    // walls after the first success.
    for (TCaDigitizerShape* wall : VisibleAcceptedShapes(*Sheet))
        made = GenerateForWall(wall, Sheet, Definition) || made;
    return made;
}

void TCaAdaptiveLayoutRingBeamCommand::ApplySteelSettings(TCaComponentSet* Definition)
{
    // A definition without a section shape of this class, or without steel parameters, is left
    // unchanged.
    auto* section = Definition ? dynamic_cast<TCaListParameterizeShape*>(Definition->GetParameterizeShape()) : nullptr;
    TCaCompSteelParamList* steel = section ? section->GetSteelParamList() : nullptr;
    if (!steel)
        return;
    steel->SetParamExprByCode("上部通长筋", FSettings.Up);
    steel->SetParamExprByCode("下部通长筋", FSettings.Down);
    steel->SetParamExprByCode("箍筋", FSettings.Hoop);
    steel->SetParamExprByCode("肢数", FSettings.Limbs);
    // Until a layout has been picked, the definition keeps the one it has.
    if (FSettings.LimbLayoutChosen)
        steel->SetParamExprByCode("B", FSettings.LimbLayout);
}

// ---- The run -----------------------------------------------------------------------

bool TCaAdaptiveLayoutRingBeamCommand::DoExecute()
{
    FChanged = false;
    RunGeneration(FSettings.WholeProject, [this](TCaBluePrint& Sheet, TCaComponentSet& Definition, bool Picked) {
        // The steel goes onto the definition before a wall is handled, whether or not a beam is
        // then placed.
        ApplySteelSettings(&Definition);
        if (!Picked)
            return GenerateForSheet(&Sheet, &Definition);
        bool made = false;
        // The loop runs over a copy, so a change to FSelectedShapes during generation cannot upset
        // it. Picked walls that are hidden are skipped.
        const std::vector<TCaDigitizerShape*> walls = FSelectedShapes;
        for (TCaDigitizerShape* wall : walls)
            if (wall->GetVisible())
                made = GenerateForWall(wall, &Sheet, &Definition) || made;
        return made;
    });
    TCaImageMediator* mediator = GetMediator();
    // FChanged, not the callback's answers, decides how the run ends, so a run that only removed
    // beams is recalculated too. Without a mediator the project is null and an open step is rolled
    // back.
    kvld::FinishGenerationRun(mediator ? mediator->GetProject() : nullptr, FChanged, FArcMade);
    return true;
}
