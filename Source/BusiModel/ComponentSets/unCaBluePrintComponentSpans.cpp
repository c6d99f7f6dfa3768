// The span section shapes of a girder's sheet component: one copy of its own
// parameterized shape per span, kept in step with the spans, and the test
// whether a span's section differs from the component's.
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"

#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/ParamShapes/unCaParameterizeShapeFactory.h"

// Creates the list on first use and makes this component its owner. Callers that only want to look
// use FindSpanShapeList, which may give null.
TCaSpanParameterizeShapeList* TCaBluePrintComponent::GetSpanShapeList()
{
    if (!FSpanShapes) {
        FSpanShapes.reset(kvld::MakeObject<TCaSpanParameterizeShapeList>());
        FSpanShapes->SetOwner(this);
    }
    return FSpanShapes.get();
}

void TCaBluePrintComponent::SetSpanShapeCount(int Count, bool AllowShrink)
{
    TCaSpanParameterizeShapeList* list = GetSpanShapeList();
    // Covers the rest of the method, so shapes added or deleted here are not recorded for undo.
    kvld::TUndoSuspendScope suspended;
    if (Count > list->GetCount()) {
        TCaBaseParameterizeShape* own = GetParameterizeShape();
        while (own && list->GetCount() < Count) {
            auto copy = GetParameterizeShapeFactory().CreateShape(own->ClassName());
            if (!copy)
                return;
            TCaBaseParameterizeShape* shape = copy.release();
            // The copy gets its owner and its place in the list before the values of the
            // component's own shape are assigned to it.
            shape->SetOwner(list);
            list->Add(shape);
            shape->Assign(own);
        }
    } else if (Count < list->GetCount() && AllowShrink) {
        // The current span is deselected first, so the index cannot point at a shape deleted
        // below. Deletion runs from the end and keeps the leading spans; a negative count is
        // treated as 0, as the loop could otherwise never finish.
        list->SetCurrentSpanIndex(-1);
        while (list->GetCount() > std::max(Count, 0))
            list->Delete(list->GetCount() - 1);
    } else if (Count <= 0) {
        // A count of 0 empties the list even without AllowShrink, whereas 2 asked of a list of 5
        // without it leaves all 5.
        list->Clear();
    }
}

bool TCaBluePrintComponent::IfChangeChildParamShape()
{
    if (GetCompCategory() != "梁" && GetCompSubClass() != "基础梁")
        return false;
    TCaBaseParameterizeShape* own = GetParameterizeShape();
    if (!own)
        return false;
    if (TCaSpanParameterizeShapeList* spans = FindSpanShapeList())
        for (int i = 0; i < spans->GetCount(); ++i)
            if (TCaBaseParameterizeShape* shape = spans->GetShape(i); shape && !shape->Equals(own))
                return true;
    // Children count only through a shape of their own; one without is skipped.
    for (int i = 0; i < GetChildCount(); ++i)
        if (auto* sub = dynamic_cast<TCaBasePrjComp*>(GetChild(i)))
            if (TCaBaseParameterizeShape* shape = sub->GetOwnParameterizeShape(); shape && !shape->Equals(own))
                return true;
    return false;
}
