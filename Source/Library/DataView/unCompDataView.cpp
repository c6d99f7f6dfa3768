#include "Library/DataView/unCompDataView.h"

#include "Library/BaseItem/unBaseItemIntf.h"
#include "Library/BaseItem/unCreatorSupportIntf.h"
#include "Library/BaseItem/unListIntf.h"

KVLD_DEFINE_CLASS(TCompDataView, TBaseDataView, kvld::NewOnHeap<TCompDataView>, {})
KVLD_DEFINE_CLASS(TCaPlCompDataView, TBaseDataView, kvld::NewOnHeap<TCaPlCompDataView>, {})

namespace {

using TStack = std::vector<TObject*>;

// Pushes the creator (when asked for and present) and then the children from the
// last to the first, so that they pop first to last, before the creator.
void PushBelow(TStack& Stack, TObject* Object, bool WithCreator)
{
    // A list may offer no creator (nullptr): it adds no row.
    if (auto* creatorSupport = Supports<ICreatorSupport>(Object); WithCreator && creatorSupport)
        if (TObject* creator = creatorSupport->GetCreator())
            Stack.push_back(creator);
    if (auto* list = Supports<IList>(Object))
        for (int i = list->GetCount() - 1; i >= 0; --i)
            Stack.push_back(list->GetItem(i));
}

} // namespace

int TCompDataView::DataBind()
{
    ClearRows();
    if (!GetOwnerObject())
        return -1;
    TStack stack{GetOwnerObject()};
    while (!stack.empty()) {
        TObject* object = stack.back();
        stack.pop_back();
        const bool accepted = Accepts(object);
        if (accepted)
            FRows.push_back(object);
        auto* item = Supports<IBaseItem>(object);
        if (!item)
            continue;
        if (!accepted || item->GetExpanded())
            PushBelow(stack, object, true);
    }
    return 0;
}

int TCaPlCompDataView::DataBind()
{
    ClearRows();
    if (!GetOwnerObject())
        return -1;
    TStack stack;
    if (Supports<IList>(GetOwnerObject()))
        PushBelow(stack, GetOwnerObject(), ListCreators);
    while (!stack.empty()) {
        TObject* object = stack.back();
        stack.pop_back();
        const bool accepted = Accepts(OnFilterItem, object);
        if (accepted)
            FRows.push_back(object);
        auto* item = Supports<IBaseItem>(object);
        if (!item)
            continue;
        if (accepted ? item->GetExpanded() : DescendRejected)
            PushBelow(stack, object, ListCreators);
    }
    return 0;
}
