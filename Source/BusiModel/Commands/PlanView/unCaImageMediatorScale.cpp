// The sheet's scale set by drawing: a dimension of known length (a scale
// line) sets it when its second point is placed; a ruler (length 0) only
// measures and goes on measuring once the sheet has a scale. Drawing that
// waited for the scale resumes afterwards.
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"

#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Shapes/unCaAssistantShape.h"
#include "BusiModel/Shapes/unCaShapeDimension.h"

#include <string>

namespace {

TCaShapeDimension* DimensionOf(TCaBaseShape* Shape) { return kvld::GraphicOf<TCaShapeDimension>(Shape); }

} // namespace

bool TCaImageMediator::BeginScaleDimension(TCaBluePrint* Sheet, std::string_view Units, bool AutoDelete, bool ApplyAll,
                                           double Length)
{
    TCaDrawingShape* shape = AddDimensionShape(Sheet);
    if (!shape)
        return false;
    SetCurrentShape(shape);
    SetDrawMode(kvld::kDigitizingMode);
    SetDrawState(1);
    DimensionOf(shape)->SetScaleParams(Units, AutoDelete, ApplyAll, Length);
    return true;
}

bool TCaImageMediator::ContinueScaleDimension(TCaBluePrint* Sheet)
{
    TCaBaseShape* shape = GetCurrentShape();
    TCaShapeDimension* dimension = DimensionOf(shape);
    if (!dimension || dimension->GetQuotaLength() != 0)
        return true;
    if (CheckBluePrintScale(Sheet, GetDrawMode(), 0, shape)) {
        // Copied before the new dimension is made: the old one may go.
        const std::string units = dimension->GetScaleUnits();
        const bool autoDelete = dimension->GetAutoDeleted();
        const bool applyAll = dimension->GetApplyAllPages();
        return BeginScaleDimension(Sheet, units, autoDelete, applyAll, dimension->GetQuotaLength());
    }
    if (dimension->GetPointCount() == 1)
        dimension->DeletePoint(0);
    EndDrawMode(false);
    SetDrawState(1);
    return false;
}

bool TCaImageMediator::FinishScaleDimension()
{
    TCaBaseShape* shape = GetCurrentShape();
    TCaShapeDimension* dimension = DimensionOf(shape);
    if (auto* assistant = dynamic_cast<TCaAssistantShape*>(shape); assistant && !assistant->IsDrawing()) {
        if (dimension && dimension->GetQuotaLength() == 0)
            SetDrawState(1);
        else
            SetDrawMode(0);
    }
    if (!dimension || dimension->GetPointCount() <= 1 || dimension->GetQuotaLength() <= 0)
        return false;
    if (FScaleRequestPending) {
        SetCurrentShape(GetPendingShape());
        SetDrawMode(FPendingDrawMode);
        FScaleRequestPending = false;
        if (OnScaleSet)
            OnScaleSet();
    }
    TCaUndoRedoManager& undo = TCaUndoRedoManager::GetInstance();
    undo.ClearHistory();
    if (undo.NonUndoable())
        undo.EndNonUndoable();
    return true;
}
