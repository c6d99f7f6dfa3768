#include "BusiModel/Commands/PlanView/unCaImageMediator.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Shapes/unCaAssistantShape.h"
#include "BusiModel/Shapes/unCaDrawingShape.h"

namespace {

constexpr std::uint8_t kDigitizingMode = 1;
constexpr std::uint8_t kNewSectionMode = 8;
constexpr std::uint8_t kSlabHoleMode = 9;

// The placed shape being drawn is closed before another outline starts.
void CloseShape(TCaBaseShape* Shape)
{
    if (auto* drawing = dynamic_cast<TCaDrawingShape*>(Shape); drawing && !dynamic_cast<TCaAssistantShape*>(Shape))
        if (drawing->IsDrawing())
            drawing->EndDraw();
}

} // namespace

bool TCaImageMediator::BeginContinueDrawing()
{
    TCaBluePrintComponent* component = GetCurrentBluePrintComponent();
    if (!component || !GetBluePrint())
        return false;
    TCaBaseShape* shape = GetCurrentShape();
    if (auto* drawing = dynamic_cast<TCaDrawingShape*>(shape); drawing && GetComponentOfShape(shape) == component) {
        if (!drawing->IsDrawing())
            drawing->BeginDraw();
        drawing->SetSelected(false);
    } else if (!BeginComponentShape(true)) {
        return false;
    }
    EnterMode(kDigitizingMode, 2);
    return true;
}

bool TCaImageMediator::BeginNewSection()
{
    if (!GetCurrentBluePrintComponent() || !GetBluePrint())
        return false;
    CloseShape(GetCurrentShape());
    EnterMode(kNewSectionMode, 1);
    return true;
}

bool TCaImageMediator::BeginSlabHole()
{
    TCaBaseShape* shape = GetCurrentShape();
    if (!CanAddSlabHoleTo(shape))
        return false;
    TCaBluePrintComponent* component = GetComponentOfShape(shape);
    if (!component)
        return false;
    // The component hears of its opening from the board, with the hole's
    // first point, inside the step that draws it: nothing is written here,
    // outside any step, for a hole that is given up before it starts.
    CloseShape(shape);
    SetCurrentBluePrintComponent(component);
    EnterMode(kSlabHoleMode, 1);
    return true;
}
