/*
 * Supplies the steps a generation command runs around each member it places on a wall: clearing
 * the earlier generated ones, hosting the new vertices, writing values and ending the run. The
 * functions keep no state between calls; what they share is the model and the undo manager.
 * Section values must be set before RefreshSectionSize, and FinishGenerationRun comes last, since
 * it recalculates, commits or rolls back according to what the caller reports as changed.
 */
#include "BusiModel/Commands/Generation/kvldGeneratedOnWalls.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Commands/Generation/unCaBaseAutoDispositionCommand.h"
#include "BusiModel/Commands/PlanView/kvldRemovePlacedShapes.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/LineArea/unCaLineAreaParasiticPoint.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Shapes/unCaBaseParasiticPoint.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Core/kvldProgressDisplay.h"

#include <algorithm>
#include <vector>

namespace kvld {

namespace {

TCaDigitizerShape* ShapeOfPoint(TCaBaseParasiticPoint* Point)
{
    return Point ? dynamic_cast<TCaDigitizerShape*>(Point->GetShape()) : nullptr;
}

// Only the first floor instance is asked. A component without instances, or whose mark is anything
// but "否", does not count as generated, so RemoveGeneratedHosted keeps it.
bool IsGenerated(TCaBluePrintComponent& Component)
{
    TCaComponent* instance = Component.GetFloorComponentCount() > 0 ? Component.GetFloorComponent(0) : nullptr;
    return instance && instance->GetParamList()->GetParamExprByCode(kPlacedByHandParam) == "否";
}

// The progress form stands for the recalculation and goes on every way out.
class TRecalculationProgress {
public:
    // The form opens at step 1 of 3; FinishGenerationRun moves it to 2 once the calculation is
    // done.
    TRecalculationProgress()
    {
        ShowProgress("正在计算工程，请稍候...", false, true);
        SetProgressMax(3);
        StepProgress(1);
    }
    ~TRecalculationProgress() { HideProgress(true); }
    // Copying is barred because a copy's destructor would hide the form a second time.
    TRecalculationProgress(const TRecalculationProgress&) = delete;
    TRecalculationProgress& operator=(const TRecalculationProgress&) = delete;
};

} // namespace

int RemoveGeneratedHosted(TCaDigitizerShape& Wall, std::string_view SubClass, TCaBluePrint* Sheet)
{
    std::vector<TCaBaseParasiticPoint*> points = Wall.GetParasiticPoints();
    std::vector<TCaDigitizerShape*> hostedShapes;
    // One hosted shape can own several of the wall's points, so the find over hostedShapes lets it
    // in once: a member with two points on the wall is handed on as one shape.
    for (auto point = points.rbegin(); point != points.rend(); ++point)
        if (TCaDigitizerShape* hosted = ShapeOfPoint(*point))
            if (TCaBluePrintComponent* component = ComponentOf(hosted);
                component && hosted->GetCompSubClass() == SubClass && IsGenerated(*component)
                && std::find(hostedShapes.begin(), hostedShapes.end(), hosted) == hostedShapes.end())
                hostedShapes.push_back(hosted);
    for (TCaDigitizerShape* hosted : hostedShapes)
        for (TCaBaseParasiticPoint* point : Wall.GetParasiticPoints())
            if (ShapeOfPoint(point) == hosted)
                Wall.RemoveMatchingParasiticPoint(point);
    return RemoveShapesFromFloorSheets(Sheet, hostedShapes);
}

void HostVerticesOnWall(TCaDigitizerShape& Shape, TCaDigitizerShape& Wall)
{
    TCaPointList* wallVertices = Wall.GetPointList();
    auto* first = dynamic_cast<TCaDigitizerPoint*>(wallVertices->GetFirst());
    auto* last = dynamic_cast<TCaDigitizerPoint*>(wallVertices->GetLast());
    TCaPointList* vertices = Shape.GetPointList();
    // Vertices of another class are passed over. The ratio is updated only after both wall ends
    // are set on the point.
    for (int i = 0; vertices && i < vertices->GetCount(); ++i)
        if (auto* hosted = dynamic_cast<TCaLineAreaParasiticPoint*>(vertices->GetPoint(i))) {
            Wall.AddParasiticPoint(hosted);
            hosted->SetFirstPoint(first);
            hosted->SetSecondPoint(last);
            hosted->UpdateRatio();
        }
}

void SetOnAllFloors(TCaBluePrintComponent& Component, std::string_view Code, std::string_view Expression)
{
    for (int i = 0; i < Component.GetFloorComponentCount(); ++i)
        if (TCaComponent* instance = Component.GetFloorComponent(i))
            instance->GetParamList()->SetParamExprByCode(Code, Expression);
}

void RefreshSectionSize(TCaBluePrintComponent& Component)
{
    TCaBaseParameterizeShape* section = Component.GetParameterizeShape();
    if (!section)
        return;
    // The notification and the calculation come before GetSizeText, so that the text is read from
    // the section's new values. A component without a section keeps its old text.
    ForwardChangeNotify(section, section, cdDownward, nullptr, 1);
    section->Calculate();
    Component.SetSectionSize(section->GetSizeText());
}

void FinishGenerationRun(TCaProject* Project, bool Changed, bool ArcMade)
{
    TCaUndoRedoManager& undo = TCaUndoRedoManager::GetInstance();
    // Changed with a null Project takes the other branch, so an open step is rolled back there
    // too. The progress form lives until the end of this block and so still shows while the
    // observers are told.
    if (Changed && Project) {
        TRecalculationProgress progress;
        Project->Calculate();
        StepProgress(2);
        // Without arcs an open step is left open here, neither committed nor rolled back. With
        // arcs the history is cleared right after the commit, so that undo cannot reach the step.
        if (ArcMade && undo.GetOpenTransactionSerial(1) != 0) {
            undo.CommitTransaction(1);
            undo.ClearHistory();
        }
        Project->NotifyObservers(Project);
    } else if (undo.GetOpenTransactionSerial(1) != 0) {
        undo.RollbackTransaction(1);
        if (undo.NonUndoable())
            undo.EndNonUndoable();
    }
}

} // namespace kvld
