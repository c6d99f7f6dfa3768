/*
 * Draws a coping along the centre line of a wall and ties it to that wall. The inherited
 * ring-girder run supplies the walls and the outer flow; GenerateForWall handles one wall, taking
 * the new shape from the mediator, linking its top elevation, then adding and hosting its
 * vertices. FCount and FArcCopied carry the outcome: DoStart clears them, GenerateForWall updates
 * them, and DoExecute and ResultMessage read them.
 */
#include "BusiModel/Commands/Generation/unCaDisposeTopPressureByWallCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/LineArea/unCaLineAreaParasiticPoint.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

KVLD_DEFINE_CLASS(TCaDisposeTopPressureByWallCommand, TCaDisposeRingGirderByWallCommand,
                  &kvld::NewCommandObject<TCaDisposeTopPressureByWallCommand>, {})

namespace {

using TCommand = TCaDisposeTopPressureByWallCommand;

// Executions are recorded in the undo store's space 1.
constexpr std::uint32_t kCommandSpace = 1;
constexpr std::uint8_t kGeometryChanged = 6;

// The function-local static is built on first use and shared by all command objects, so a dialog
// can be installed before any command exists.
TCommand::TParamDialog& TopPressureDialog()
{
    static TCommand::TParamDialog dialog;
    return dialog;
}

} // namespace

void TCommand::SetTopPressureDialog(TParamDialog Dialog) { TopPressureDialog() = std::move(Dialog); }

const TCommand::TParamDialog& TCommand::GetParamDialog() const { return TopPressureDialog(); }

std::string TCommand::SelectionHint() const
{
    return "提示：当前选中墙图元个数是 " + std::to_string(GetWalls().size()) + " 个";
}

std::string TCommand::ResultMessage() const { return "自动生成压顶 " + std::to_string(FCount) + "个"; }

bool TCommand::DoStart()
{
    // Without this reset a second start would add to the old count, and an old arc flag would
    // clear the undo history for a run without arcs.
    FCount = 0;
    FArcCopied = false;
    return TCaDisposeRingGirderByWallCommand::DoStart();
}

void TCommand::CollectWalls()
{
    TCaBluePrint* sheet = GetMediator() ? GetMediator()->GetBluePrint() : nullptr;
    if (GetSelectionMode() == smBox && sheet)
        for (int i = 0; i < GetPoints().GetCount() && i < 2; ++i) {
            // The model coordinates are overwritten in place before the base collection runs, so
            // it sees corners that match the sheet's present image mapping.
            TCaCommandPoint& point = *GetPoints().GetPoint(i);
            sheet->ImageToModel(point.ImageX, point.ImageY, point.ModelX, point.ModelY);
        }
    TCaDisposeRingGirderByWallCommand::CollectWalls();
}

bool TCommand::DoExecute()
{
    const bool done = TCaDisposeRingGirderByWallCommand::DoExecute();
    TCaUndoRedoManager& store = TCaUndoRedoManager::GetInstance();
    // Arcs hosted on a wall cannot be taken back by the store.
    if (FArcCopied && store.GetOpenTransactionSerial(kCommandSpace) != 0) {
        // The open step is closed before the history goes, so no transaction is pending while it
        // is cleared.
        store.CommitTransaction(kCommandSpace);
        store.ClearHistory();
    }
    return done;
}

void TCommand::GenerateForWall(TCaDigitizerShape& Wall)
{
    TCaImageMediator* mediator = GetMediator();
    auto* wallComponent = dynamic_cast<TCaBluePrintComponent*>(Wall.GetPrjComponent());
    // StartDrawComponent comes last in the test, so no drawing is started for a wall that has no
    // blueprint component.
    if (!mediator || !wallComponent || !mediator->StartDrawComponent())
        return;
    auto* coping = dynamic_cast<TCaDigitizerShape*>(mediator->GetCurrentShape());
    auto* component = coping ? dynamic_cast<TCaBluePrintComponent*>(coping->GetPrjComponent()) : nullptr;
    if (!component)
        return;
    for (int i = 0; i < component->GetFloorComponentCount(); ++i) {
        TCaComponent* floorCoping = component->GetFloorComponent(i);
        if (!floorCoping || !floorCoping->GetFloor())
            continue;
        // Instances are paired by floor number; a coping floor on which the wall has no instance
        // keeps its elevation expression.
        TCaComponent* floorWall = wallComponent->FindFloorComponentByNo(floorCoping->GetFloorNo());
        if (!floorWall)
            continue;
        // The value is a reference, not a number: a name part Q1 gives [构件列表\Q1!顶标高], so later
        // changes of the wall's top carry over.
        floorCoping->GetParamList()->SetParamExprByCode("顶标高",
                                                       "[构件列表\\" + floorWall->GetNamePart() + "!顶标高]");
        if (TCaBaseParameterizeShape* section = floorCoping->GetParameterizeShape())
            section->Calculate();
    }
    const std::vector<GPointF> path = WallCentreLine(Wall, Wall.GetFillUpPointList());
    for (const GPointF& point : path)
        coping->AddPoint(&TCaLineAreaParasiticPoint::StaticClassInfo(), point.X, point.Y);

    // The vertices must already be on the coping here, because the flags are copied for as many
    // points as the path holds.
    if (CopyArcFlags(Wall, *coping, static_cast<int>(path.size())))
        FArcCopied = true;
    TCaPointList* wallVertices = Wall.GetPointList();
    TCaPointList* vertices = coping->GetPointList();
    // These two wall vertices become the reference points of each hosted coping vertex.
    auto* first = wallVertices ? dynamic_cast<TCaDigitizerPoint*>(wallVertices->GetFirst()) : nullptr;
    auto* last = wallVertices ? dynamic_cast<TCaDigitizerPoint*>(wallVertices->GetLast()) : nullptr;
    for (int i = 0; vertices && i < vertices->GetCount(); ++i)
        if (auto* hosted = dynamic_cast<TCaLineAreaParasiticPoint*>(vertices->GetPoint(i))) {
            Wall.AddParasiticPoint(hosted);
            hosted->SetFirstPoint(first);
            hosted->SetSecondPoint(last);
        }
    SendManagerChangeNotify(coping, 0, kGeometryChanged);
    ++FCount;
}
