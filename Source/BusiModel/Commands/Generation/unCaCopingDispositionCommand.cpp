/*
 * Puts copings below the sills of openings in accepted walls, after taking away those an earlier
 * run generated there. DoStart asks for the settings, and DoExecute turns their texts into numbers
 * and gives RunGeneration a callback that walks the picked walls or the sheet's visible ones.
 * GenerateForWall does the work for one wall, and AfterShapePlaced finishes each shape that
 * PlaceShape makes. That hook receives the shape alone, so the rest travels in fields: CopingFits
 * leaves FSillHeight, GenerateForWall sets FCurrentWall, and the hook answers through FPlaced. The
 * fields must therefore be set before PlaceShape is called.
 */
#include "BusiModel/Commands/Generation/unCaCopingDispositionCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Commands/Generation/kvldGeneratedOnWalls.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Shapes/unCaBaseParasiticPoint.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Core/kvldNumText.h"

#include <utility>
#include <vector>

KVLD_DEFINE_CLASS(TCaCopingDispositionCommand, TCaLintelDispositionCommand,
                  &kvld::NewCommandObject<TCaCopingDispositionCommand>, {})

namespace {

constexpr std::string_view kCoping = "压顶";

kvld::TCopingSettingsDialog& SettingsDialog()
{
    // Built on first use, so the dialog can be installed before any command exists.
    static kvld::TCopingSettingsDialog dialog;
    return dialog;
}

} // namespace

namespace kvld {
void SetCopingSettingsDialog(TCopingSettingsDialog Dialog) { SettingsDialog() = std::move(Dialog); }
} // namespace kvld

// FCopingForm is built on FCopingSettings, so the class has to declare the settings before the
// form.
TCaCopingDispositionCommand::TCaCopingDispositionCommand() : FCopingForm(SettingsDialog(), FCopingSettings)
{
    // The lintel's form gives way to the coping's.
    FAutoSubClass = kCoping;
    FSectionShapeClass = "TCaRectangleWallCapParameterizeShape";
    FSettingsForm = &FCopingForm;
}

TCaCopingDispositionCommand::~TCaCopingDispositionCommand() = default;

bool TCaCopingDispositionCommand::RunsWithoutSelection()
{
    return FCopingSettings.WholeProject || FCopingSettings.CurrentSheet;
}

bool TCaCopingDispositionCommand::DoStart()
{
    // Not the lintel's start: no height table, and no brick foundations.
    TCaBaseDisposeCommand::DoStart();
    FLeftButtonDown = false;
    FWaitingForSelection = false;
    FAcceptedSubClasses = {"填充墙", "砖墙"};
    FCurrentWall = nullptr;
    // Cleared here and not in DoExecute: an arc met in one run still counts in a later run of the
    // same start, while FCopingChanged begins anew with each run.
    FArcMade = false;
    ShowSettings();
    return true;
}

// With a coping of 200 and a least distance of 50, a sill at 900 leaves 700 and fits; a sill at
// 250 leaves exactly 50 and does not. An opening without a component counts as having its sill at
// 0. The sill stays in FSillHeight for AfterShapePlaced.
bool TCaCopingDispositionCommand::CopingFits(TCaDigitizerShape*, TCaDigitizerShape* Opening, double CopingHeight)
{
    TCaBluePrintComponent* component = Opening ? kvld::ComponentOf(Opening) : nullptr;
    FSillHeight = component ? component->GetFloorParamValue("离地高度") : 0;
    return CompareValueAuto(FSillHeight - CopingHeight, FMinSillDistance, 0.01) > 0;
}

void TCaCopingDispositionCommand::AfterShapePlaced(TCaDigitizerShape* Shape)
{
    TCaBluePrintComponent* component = kvld::ComponentOf(Shape);
    if (!component || !FCurrentWall)
        return;
    FPlaced = true;
    if (auto* band = dynamic_cast<TCaShapeLineArea*>(Shape->GetShapeGraphic()))
        band->SetBaseLineType(4);
    // Written as an expression on the floor elevation: a sill of 900 gives "[构件!楼地面标高]+900".
    kvld::SetOnAllFloors(*component, "顶标高", "[构件!楼地面标高]+" + kvld::FloatToStr(FSillHeight));
    if (auto* section = dynamic_cast<TCaListParameterizeShape*>(component->GetParameterizeShape())) {
        section->GetShapeParamList()->SetParamExprByCode("h", kvld::FloatToStr(FCopingHeight));
        section->GetShapeParamList()->SetParamExprByCode("b", "[宿主!墙体厚度]");
    }
    kvld::SetOnAllFloors(*component, "单边搁置长度", kvld::FloatToStr(FSideBearingLength));
    // The width "b" refers to the host, so the shape is hosted before its section size is
    // refreshed.
    kvld::HostVerticesOnWall(*Shape, *FCurrentWall);
    kvld::RefreshSectionSize(*component);
    ForwardChangeNotify(Shape, Shape, cdUpward, nullptr, 6);
    if (FCurrentWall->HasArc())
        FArcMade = true;
}

bool TCaCopingDispositionCommand::GenerateForWall(TCaDigitizerShape* Wall, TCaBluePrint* Sheet,
                                                  TCaComponentSet* Definition)
{
    if (!Wall)
        return false;
    // Runs before the wall's points are read, so the loop below meets no point of a removed
    // coping. A removal counts as a change even when no new coping fits.
    if (kvld::RemoveGeneratedHosted(*Wall, kCoping, Sheet) > 0)
        FCopingChanged = true;
    FCurrentWall = Wall;
    bool made = false;
    // A copy of the list: hosting new copings on the wall while the loop runs cannot disturb it.
    const std::vector<TCaBaseParasiticPoint*> points = Wall->GetParasiticPoints();
    for (auto point = points.rbegin(); point != points.rend(); ++point) {
        auto* opening = dynamic_cast<TCaDigitizerShape*>((*point)->GetShape());
        if (!opening || !IsOpeningSubClass(opening->GetCompSubClass()))
            continue;
        TCaBluePrintComponent* component = kvld::ComponentOf(opening);
        auto* section = component ? dynamic_cast<TCaListParameterizeShape*>(component->GetParameterizeShape()) : nullptr;
        double width = 0;
        // The section's own width comes first; the parameter "宽" stands in when there is no such
        // section or it gives no width.
        if (!section || !section->GetWidth(width))
            width = component ? component->GetSectionParamValue("宽") : 0;
        FOpeningWidth = width;
        if (!CopingFits(Wall, opening, FCopingHeight))
            continue;
        TPointArray ends;
        ComputeLintelEnds(ends, Wall, {(*point)->GetX(), (*point)->GetY()});
        // Cleared for each opening, since PlaceShape's result is not used: the opening counts once
        // AfterShapePlaced has set the flag.
        FPlaced = false;
        PlaceShape(ends, Definition, Sheet);
        made = made || FPlaced;
    }
    // From here on AfterShapePlaced leaves shapes alone until another wall is taken up.
    FCurrentWall = nullptr;
    FCopingChanged = FCopingChanged || made;
    return made;
}

bool TCaCopingDispositionCommand::GenerateForSheet(TCaBluePrint* Sheet, TCaComponentSet* Definition)
{
    bool made = false;
    for (TCaDigitizerShape* wall : VisibleAcceptedShapes(*Sheet))
        made = GenerateForWall(wall, Sheet, Definition) || made;
    return made;
}

bool TCaCopingDispositionCommand::DoExecute()
{
    TCaImageMediator* mediator = GetMediator();
    TCaProject* project = mediator ? mediator->GetProject() : nullptr;
    // Cleared before the texts are parsed, so a run stopped by a bad number reaches
    // FinishGenerationRun with no change recorded.
    FCopingChanged = false;
    // Values that are no numbers change nothing.
    if (kvld::TryStrToFloat(FCopingSettings.CopingHeight, FCopingHeight)
        && kvld::TryStrToFloat(FCopingSettings.ValidDis, FMinSillDistance)
        && kvld::TryStrToFloat(FCopingSettings.SideExtendedLen, FSideBearingLength))
        RunGeneration(FCopingSettings.WholeProject,
                      [this](TCaBluePrint& Sheet, TCaComponentSet& Definition, bool Picked) {
                          if (!Picked)
                              return GenerateForSheet(&Sheet, &Definition);
                          // Picked walls count whether they are shown or not.
                          bool made = false;
                          // Walks a copy, so the loop does not depend on FSelectedShapes staying
                          // as it is during placement.
                          const std::vector<TCaDigitizerShape*> walls = FSelectedShapes;
                          for (TCaDigitizerShape* wall : walls)
                              made = GenerateForWall(wall, &Sheet, &Definition) || made;
                          return made;
                      });
    kvld::FinishGenerationRun(project, FCopingChanged, FArcMade);
    return true;
}
