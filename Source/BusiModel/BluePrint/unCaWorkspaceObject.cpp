/*
 * Holds the workspaces in one ordered list and finds them again by name, by selection and by
 * rectangle. The list stores plain TObject pointers, so the searches cast the items they look at
 * and pass over those that are not workspaces. They run from the front and stop at the first
 * match, so the present order, which the two sorts and Move change, decides which of several
 * matches is returned.
 */
#include "BusiModel/BluePrint/unCaWorkspaceObject.h"

#include "Platform/Core/kvldProps.h"

namespace {

const kvld::TPropInfo kWorkspaceProps[] = {
    kvld::Prop<&TWorkspaceObject::GetRelationFloor, &TWorkspaceObject::SetRelationFloor>("RelationFloor"),
};

} // namespace

KVLD_DEFINE_CLASS(TWorkspaceObject, TCaBaseItem, kvld::NewModelObject<TWorkspaceObject>, kWorkspaceProps)
KVLD_DEFINE_CLASS(TCaWorkspceObjectList, TObject, kvld::NewOnHeap<TCaWorkspceObjectList>, {})

int TCaWorkspceObjectList::Add(TObject* Item) { return FItems.Add(Item); }

// An index equal to the count still goes to the list's own Insert. With 3 items, 3 is passed on,
// while -1 and 4 append.
void TCaWorkspceObjectList::Insert(int Index, TObject* Item)
{
    if (Index < 0 || Index > FItems.Count())
        FItems.Add(Item);
    else
        FItems.Insert(Index, Item);
}

void TCaWorkspceObjectList::Delete(int Index) { FItems.Delete(Index); }

int TCaWorkspceObjectList::Remove(TObject* Item) { return FItems.Remove(Item); }

TObject* TCaWorkspceObjectList::Extract(TObject* Item) { return FItems.Extract(Item); }

void TCaWorkspceObjectList::Move(int CurIndex, int NewIndex) { FItems.Move(CurIndex, NewIndex); }

void TCaWorkspceObjectList::Clear() { FItems.Clear(); }

int TCaWorkspceObjectList::IndexOf(TObject* Item) const { return FItems.IndexOf(Item); }

TWorkspaceObject* TCaWorkspceObjectList::FindByName(std::string_view Name) const
{
    if (Name.empty())
        return nullptr;
    for (TObject* item : FItems)
        if (auto* workspace = dynamic_cast<TWorkspaceObject*>(item); workspace && workspace->GetName() == Name)
            return workspace;
    return nullptr;
}

TWorkspaceObject* TCaWorkspceObjectList::FindSelectedNamesake(std::string_view Name,
                                                              const TWorkspaceObject* Except) const
{
    if (!Except || Name.empty())
        return nullptr;
    // Except is told apart by its address, not its name, so a second object with the same name is
    // still found. Except itself need not be selected.
    for (TObject* item : FItems)
        if (auto* workspace = dynamic_cast<TWorkspaceObject*>(item);
            workspace && workspace != Except && workspace->GetSelected() && workspace->GetName() == Name)
            return workspace;
    return nullptr;
}

TWorkspaceObject* TCaWorkspceObjectList::FindDuplicateOf(const TWorkspaceObject* Workspace) const
{
    // The null test has to come first, because the name is read from Workspace before the search
    // starts.
    return Workspace ? FindSelectedNamesake(Workspace->GetName(), Workspace) : nullptr;
}

TWorkspaceObject* TCaWorkspceObjectList::FindNested(const TCaWorkspaceData& Rect) const
{
    for (TObject* item : FItems)
        if (auto* workspace = dynamic_cast<TWorkspaceObject*>(item);
            workspace && workspace->GetWorkspaceData().IsNested(&Rect))
            return workspace;
    return nullptr;
}

void TCaWorkspceObjectList::SortByRow() { SortBy(true); }

void TCaWorkspceObjectList::SortByColumn() { SortBy(false); }

void TCaWorkspceObjectList::SortBy(bool RowFirst)
{
    FItems.Sort([RowFirst](TObject* A, TObject* B) {
        auto* a = dynamic_cast<TWorkspaceObject*>(A);
        auto* b = dynamic_cast<TWorkspaceObject*>(B);
        // A pair with an item that is not a workspace compares as equal, since such an item has no
        // begin point.
        return a && b ? TCaWorkspaceDataList::CompareBeginPoints(a->GetWorkspaceData(), b->GetWorkspaceData(),
                                                                 RowFirst)
                      : 0;
    });
}
