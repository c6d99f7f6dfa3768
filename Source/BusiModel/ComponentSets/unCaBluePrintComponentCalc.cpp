// Change handling and recalculation of a sheet component: which changes it
// takes, where it passes them, and the flags its list's passes read.
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentSortOrder.h"
#include "BusiModel/Foundation/kvldFoundationState.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaCalculateIntf.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/Params/unCaSectionShapeList.h"
#include "BusiModel/Rules/unCaBaseFillUpPointCalc.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

namespace {

// The parameters of shapes, known by class name: their classes lie in
// several layers.
bool IsShapeParam(TObject* Source)
{
    // Climbs from the object's own class through FParent, so a class derived from one of the three
    // names counts too. A null source has no class to start from and gives false.
    for (const kvld::TClassInfo* c = Source ? &Source->ClassInfo() : nullptr; c; c = c->FParent) {
        const std::string_view name = c->FName;
        if (name == "TCaParameterizeShapeParam" || name == "TCaDigitizerParam" || name == "TCaCompDigShapeParam")
            return true;
    }
    return false;
}

} // namespace

// Takes CM_CHANGE only and leaves all other messages to the base class. The kind is the low byte
// of WParam. Two messages of kind 4 between calculations show the filter: the first sets bit 4 and
// goes to HandleChange, the second returns true at once, and Calculate clears the bits at its end.
bool TCaBluePrintComponent::DispatchMessage(TMessage& Message)
{
    if (Message.Msg != CM_CHANGE)
        return TCaBasePrjComp::DispatchMessage(Message);
    // A kind already handled since the last calculation is dropped, but for
    // kinds 0 and 3, which carry new values every time.
    const int kind = static_cast<int>(Message.WParam & 0xFF);
    // Kinds from kChangeKinds up have no bit, so they are handled each time they arrive.
    if (kind < kChangeKinds) {
        if (FHandledChangeKinds.test(static_cast<std::size_t>(kind)) && kind != 0 && kind != 3)
            return true;
        // Marked before the handling, so a notice of the same kind that comes back here during the
        // forwarding is dropped. Kinds 0 and 3 have no such stop.
        FHandledChangeKinds.set(static_cast<std::size_t>(kind));
    }
    HandleChange(Message);
    return true;
}

// Marks a kind as handled without handling it: DispatchMessage then drops it until the mark is
// cleared, except for kinds 0 and 3. A kind out of range is ignored.
void TCaBluePrintComponent::IncludeChangeKind(int Kind)
{
    if (Kind >= 0 && Kind < kChangeKinds)
        FHandledChangeKinds.set(static_cast<std::size_t>(Kind));
}

// Lets the next message of the kind through again before a calculation has reset all marks;
// CalcBreakDeduction does this for stale deductions after its run.
void TCaBluePrintComponent::ExcludeChangeKind(int Kind)
{
    if (Kind >= 0 && Kind < kChangeKinds)
        FHandledChangeKinds.reset(static_cast<std::size_t>(Kind));
}

// Each floor instance hears two notices, in this order: the change itself, downward and with its
// source, then a kind 3 upward without a source.
void TCaBluePrintComponent::PassToFloorComponents(TMessage& Message, int Kind)
{
    TObject* source = Message.CalcInfo ? Message.CalcInfo->Source : nullptr;
    // A snapshot: a handler may change the list while it is walked.
    for (TCaComponent* component : GetFloorComponents()) {
        ForwardChangeNotify(component, this, cdDownward, source, Kind);
        ForwardChangeNotify(component, this, cdUpward, nullptr, 3);
    }
}

// Routes a change by its direction; a message without CalcInfo counts as upward. Upward changes
// may reach the owner and go to the parts that did not send them. Downward changes go to all the
// parts and never to the owner.
void TCaBluePrintComponent::HandleChange(TMessage& Message)
{
    // Cleared before anything is forwarded, so a receiver that asks back already finds this
    // component stale.
    SetIsCalculated(false);
    const int kind = static_cast<int>(Message.WParam & 0xFF);
    TCalcInfo* info = Message.CalcInfo;
    TObject* sender = info ? info->Sender : nullptr;
    TObject* source = info ? info->Source : nullptr;
    TCaBaseParameterizeShape* shape = GetParameterizeShape();
    if (!info || info->Direction == cdUpward) {
        TObject* owner = GetOwner();
        auto* notified = dynamic_cast<TCaBaseItemNotify*>(owner);
        auto* calculable = dynamic_cast<ICaCalculate*>(owner);
        // Without automatic calculation the owner hears every change; with it,
        // only while it counts as calculated (its next pass takes the rest).
        if (notified && calculable && (calculable->GetIsCalculated() || !kvld::AutoCalcEnabled()))
            ForwardChangeNotify(owner, this, cdUpward, source, kind);
        // The sender is left out here and below, or a part would get its own change back.
        if (FSectionShapes && sender != FSectionShapes.get())
            ForwardChangeNotify(FSectionShapes.get(), this, cdDownward, source, kind);
        // Other upward changes end with the section list. A kind 3 from an ordinary parameter, for
        // one, does not touch the shape, the span shapes or the floor instances.
        if (IsShapeParam(source) || kind == 0 || kind == 4 || kind == 5 || kind == 6) {
            if (shape && sender != shape)
                ForwardChangeNotify(shape, this, cdDownward, source, kind);
            if (FSpanShapes && sender != FSpanShapes.get())
                ForwardChangeNotify(FSpanShapes.get(), this, cdDownward, source, kind);
            PassToFloorComponents(Message, kind);
        }
    } else if (info->Direction == cdDownward) {
        if (FSectionShapes)
            ForwardChangeNotify(FSectionShapes.get(), this, cdDownward, source, kind);
        if (shape)
            ForwardChangeNotify(shape, this, cdDownward, source, kind);
        if (FSpanShapes)
            ForwardChangeNotify(FSpanShapes.get(), this, cdDownward, source, kind);
        PassToFloorComponents(Message, kind);
    }
}

// Brings the parts up to date in a fixed order and marks the component calculated at the end. It
// returns at once when nothing is stale or when a calculation is already under way, so a part that
// calls back does not start a second run. The result is 0 in every case.
int TCaBluePrintComponent::Calculate()
{
    if (GetIsCalculated() || GetInCalculate())
        return 0;
    TCalculateScope busy(*this);
    if (TCaBaseParameterizeShape* shape = GetParameterizeShape())
        shape->Calculate();
    // The plan shape's deductions are the list's pass; here they count as done.
    if (IsTopComponent() && !FDeductCalculated && !GetIsNoteComp()) {
        TCaSectionShape* section = Sections()->Items(0);
        if (auto* first = dynamic_cast<TCaDigitizerShape*>(section ? section->GetDigitizerShape() : nullptr)) {
            // A non-zero result is not passed on to the caller; it puts the shape into the
            // calculation pool.
            if (first->Calculate() != 0)
                AddToCalcPool(first);
            UpdateGirderLables();
        }
    }
    // With this flag set, CalcBreakDeduction returns 0 without running a calculator until
    // SetCalculated(false) clears it.
    FDeductCalculated = true;
    FDeductRefreshed = true;
    Sections()->CalculateShapes();
    if (GetChildCount() > 0)
        ClearChildren();
    FSteelShapeManager.Update(false, false);
    // Set only after the parts have run, because a change they report through HandleChange on the
    // way clears it again.
    SetIsCalculated(true);
    // Also forgets the kinds that arrived during the run, so the next change of any kind is
    // handled.
    FHandledChangeKinds.reset();
    return 0;
}

// Compares with the deduction flag alone, then sets the deduction and height flags together. A
// component still counted as calculated first sends a stale notice down, which also ends its
// calculated state. A second call with the same value does nothing.
void TCaBluePrintComponent::SetCalculated(bool Value)
{
    if (Value == FDeductCalculated)
        return;
    if (GetIsCalculated()) {
        TCalcInfo info{nullptr, this, cdDownward, {}};
        TMessage message{CM_CHANGE, kKindStaleDeductions, &info, 0};
        NotifyChangedDown(message);
    }
    FDeductCalculated = Value;
    FHeightCalculated = Value;
}

// Marks the deduction and height passes and the instances' dig calculation as done without running
// them. The component's own calculated state and the handled kinds stay as they are.
void TCaBluePrintComponent::ResetCalcFlags()
{
    FDeductCalculated = true;
    FHeightCalculated = true;
    FDeductRefreshed = true;
    for (TCaComponent* component : GetFloorComponents())
        component->SetDigCalc(true);
}

// Goes straight to the sheet components among the children, level by level, and to the floor
// instances, past DispatchMessage and its filter of handled kinds. The source is kept while the
// sender becomes this component. The info lives on the stack, so it is valid only during the call.
void TCaBluePrintComponent::NotifyChangedDown(TMessage& Message)
{
    SetIsCalculated(false);
    TCalcInfo info{Message.CalcInfo ? Message.CalcInfo->Source : nullptr, this, cdDownward, {}};
    TMessage down{CM_CHANGE, Message.WParam, &info, 0};
    for (int i = 0; i < GetChildCount(); ++i)
        if (auto* child = dynamic_cast<TCaBluePrintComponent*>(GetChild(i)))
            child->NotifyChangedDown(down);
    for (TCaComponent* component : GetFloorComponents())
        component->NotifyChangedDown(down);
}

int TCaBluePrintComponent::NotifyHost()
{
    auto* host = dynamic_cast<TCaBluePrintComponent*>(GetHostComponent());
    if (!host)
        return 0;
    TCalcInfo info{nullptr, this, cdDownward, {}};
    TMessage message{CM_CHANGE, 3, &info, 0};
    // The notice comes first: it already ends the host's calculated state, so SetCalculated(false)
    // normally just clears the two flags and sends no second notice.
    host->NotifyChangedDown(message);
    host->SetCalculated(false);
    return 0;
}

// Recalculates the parameter shape alone and leaves the calculated flag untouched.
int TCaBluePrintComponent::RecalcParams()
{
    if (TCaBaseParameterizeShape* shape = GetParameterizeShape())
        shape->Calculate();
    return 0;
}

// Does the same for the instances, skipping those without a parameter shape of their own.
int TCaBluePrintComponent::RecalcFloorParams()
{
    for (TCaComponent* component : GetFloorComponents())
        if (TCaBaseParameterizeShape* shape = component->GetOwnParameterizeShape())
            shape->Calculate();
    return 0;
}

bool TCaBluePrintComponent::IsHost() { return Sections()->GetIsHost(); }

// Only a parasitic component has a host. The sections are tried in order and the first one whose
// drawn shape has a host shape belonging to a sheet component decides; sections without a drawn
// shape or host are passed over.
TCaBaseComponent* TCaBluePrintComponent::GetHostComponent()
{
    if (!GetIsParasitic())
        return nullptr;
    TCaSectionShapeList* sections = Sections();
    for (int i = 0; i < sections->GetCount(); ++i) {
        TCaSectionShape* section = sections->Items(i);
        TCaDigitizerShape* shape = section ? section->GetDrawnShape() : nullptr;
        TCaDigitizerShape* host = shape ? shape->GetHostShape() : nullptr;
        if (auto* owner = host ? dynamic_cast<TCaBluePrintComponent*>(host->GetPrjComponent()) : nullptr)
            return owner;
    }
    return nullptr;
}

bool TCaBluePrintComponent::IsHostOrWallWithRelated()
{
    return IsHost() || (GetCompCategory() == "墙" && !FRelatedComps.empty());
}

int TCaBluePrintComponent::GetSortOrder() { return TCaComponentSortOrder::GetPriority(GetCompCategory(), GetCompSubClass()); }

int TCaBluePrintComponent::GetSortOrder2()
{
    return TCaComponentSortOrder::GetSecondPriority(GetCompCategory(), GetCompSubClass());
}

// Negative when this component has the lower priority number: 10 against 30 gives -20. An object
// of another class gives 0, the same as a tie, and the second priority is not consulted.
int TCaBluePrintComponent::CompareSortOrder(TObject* Other)
{
    auto* other = dynamic_cast<TCaBluePrintComponent*>(Other);
    return other ? GetSortOrder() - other->GetSortOrder() : 0;
}

bool TCaBluePrintComponent::IsLineArea() { return GetDigitizerType() == DtLineArea; }

bool TCaBluePrintComponent::IsWallOrCouplingBeam() { return GetCompCategory() == "墙" || GetCompSubClass() == "连梁"; }

void TCaBluePrintComponent::RefreshSpanShapes()
{
    if (FSpanShapes)
        FSpanShapes->Calculate();
    if (TCaBaseParameterizeShape* shape = GetParameterizeShape())
        shape->Calculate();
}

// Does nothing for a kind the factory has no calculator for.
void TCaBluePrintComponent::CalcFillUpPoints()
{
    if (std::unique_ptr<TCaBaseFillUpPointCalc> calc =
            GetFillUpPointCalcFactory().CreateCalc(GetCompCategory(), GetCompSubClass()))
        calc->Execute(GetAddedDigitizerShape(), GetBluePrint());
}

void TCaBluePrintComponent::ClearFloorRuleResults()
{
    for (TCaComponent* instance : GetFloorComponents())
        instance->ResetRuleResults();
}
