/*
 * Keeps sheet components ordered by kind, recalculates them in passes, and reads and writes them
 * as child elements. The passes reach a component through ICaBluePrintCompCalc; an entry that does
 * not answer it is left out of them. FKindRuns holds the node of the last component of each sort
 * order present, so that a single insertion needs no whole sort; it may be used only while
 * FKindOrdered is true. CalculateDeductions does nothing once the list is marked calculated, so it
 * has to run before Calculate or FinishCalculation sets that mark. A change notice takes the mark
 * away again.
 */
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"

#include "BusiModel/BluePrint/kvldJoinReachIndex.h"
#include "BusiModel/BluePrint/unCaBluePrintCompCalcIntf.h"
#include "BusiModel/Foundation/kvldCalcWarnings.h"
#include "BusiModel/Foundation/kvldCurrentProjectStateIntf.h"
#include "BusiModel/Foundation/kvldListNodeRewrites.h"
#include "BusiModel/Foundation/unCaBaseItemFactory.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "Library/BaseItem/kvldPropSort.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldFastCast.h"
#include "Platform/Core/kvldStableSort.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

KVLD_DEFINE_CLASS(TCaBluePrintComponentList, kvld::TGuidFileList, kvld::NewModelObject<TCaBluePrintComponentList>, {})

namespace {

constexpr std::uint32_t CM_MOVED = 2027;

ICaBluePrintCompCalc* CalcOf(TObject* Entry) { return kvld::FastCast<ICaBluePrintCompCalc>(Entry); }

// An entry without the calculation interface counts as order 0. Insertion and whole sort both ask
// here, so they agree on its place.
int SortOrderOf(TObject* Entry)
{
    ICaBluePrintCompCalc* calc = CalcOf(Entry);
    return calc ? calc->GetSortOrder() : 0;
}

// An entry carries the list's mark while the list holds it: the list is
// searched only for an item without it (the clipboard, cleared, takes out
// every component of a definition in turn, each a search of the list).
bool Holds(const TCaBluePrintComponentList& List, TCaBaseItem& Item)
{
    return Item.GetListedBy() == static_cast<const TObject*>(&List) || List.IndexOf(&Item) >= 0;
}

} // namespace

// ---- List operations ----

int TCaBluePrintComponentList::Add(TObject* Item)
{
    // With valid runs one insertion keeps the order. Otherwise the item is appended and, in state
    // 0, the whole list sorted; in any other state it stays at the end until a later sort, such as
    // the one in EndElement.
    if (GetProjectState() == 0 && FKindOrdered)
        return AddInKindOrder(Item);
    const int index = kvld::TEntryList<TCaBaseItem>::Add(Item);
    if (index >= 0 && GetProjectState() == 0)
        SortByKindAndIndex();
    // The index was taken before the sort, so it need not be where the component now stands.
    return index;
}

// Appends the item, then moves it to the end of its kind by touching a few nodes. The runs must
// match the list on entry, and they are brought up to date before EntriesChanged is called. The
// result is the last index, not the place the component was given.
int TCaBluePrintComponentList::AddInKindOrder(TObject* Item)
{
    if (!Accepts(Item))
        return -1;
    kvld::CheckNewEntry(*this, Item);
    const int order = SortOrderOf(Item);
    FEntries.Add(Item);
    TLinkedListItem* tail = FEntries.Tail();
    const auto changed = [&] {
        FPlacingInKindOrder = true;
        EntriesChanged();
        FPlacingInKindOrder = false;
        return FEntries.Count() - 1;
    };
    if (!tail || tail->Object != Item) {
        // Refused as a duplicate: the order is left to the next whole sort.
        FKindOrdered = false;
        return changed();
    }
    // The runs are in ascending order with one run per sort order, which this binary search needs.
    // With runs 1, 3, 5 and a new order 3 it finds run 3 itself; with order 4 it stops at run 5,
    // and the component goes after the last one of run 3.
    const auto run = std::lower_bound(FKindRuns.begin(), FKindRuns.end(), order,
                                      [](const TKindRun& Run, int Order) { return Run.Order < Order; });
    const bool known = run != FKindRuns.end() && run->Order == order;
    // The component belongs after the last one of its order, else after the
    // last one of the next lower order (before the head when none is lower).
    TLinkedListItem* after = known                    ? run->Last
                             : run == FKindRuns.begin() ? nullptr
                                                        : std::prev(run)->Last;
    // When this is the tail itself, the appended component already stands in the right place and
    // no node is touched.
    TLinkedListItem* first = after ? after->Next : FEntries.Head();
    TLinkedListItem* placed = tail;
    if (first != tail && !after) {
        // Lower than every order present: everything moves one node on.
        TObject* carried = Item;
        // The objects move, not the nodes: B, C with A appended becomes A, B, C on the same three
        // nodes. Each run's last component thus lies one node further on, which the next loop
        // records.
        for (TLinkedListItem* node = first; node; node = node->Next)
            std::swap(carried, node->Object);
        for (TKindRun& later : FKindRuns)
            later.Last = later.Last->Next;
        placed = first;
    } else if (first != tail) {
        // The tail node takes the last component and the node that held it
        // moves in after its place, so the list's own head and tail stay.
        TLinkedListItem* last = tail->Prev;
        // Example: nodes n1 to n4 hold A, B, C, D, the new X is in n5 and belongs after A. D goes
        // to n5, X to n4, and n4 is linked in between n1 and n2, which gives A, X, B, C, D.
        tail->Object = last->Object;
        last->Object = Item;
        // The last run ended at the node that now holds the new item; its last component has just
        // moved to the tail.
        FKindRuns.back().Last = tail;
        // With only one node between the insertion place and the tail, swapping the objects was
        // enough and the links are already right.
        if (last != first) {
            last->Prev->Next = tail;
            tail->Prev = last->Prev;
            after->Next = last;
            last->Prev = after;
            last->Next = first;
            first->Prev = last;
        }
        placed = last;
    }
    if (placed != tail)
        kvld::NoteNodesRewritten(FEntries);
    // A known order only gets a new last node. A new one is inserted where the search stopped,
    // which keeps the runs ascending.
    if (known)
        run->Last = placed;
    else
        FKindRuns.insert(run, TKindRun{order, placed});
    return changed();
}

void TCaBluePrintComponentList::Delete(int Index)
{
    // The component is told while it is still in the list, so it can still be found there as it
    // prepares to leave.
    if (auto* item = EntryAt(Index))
        item->BeforeRemove(this);
    ClearCurrentComponent(EntryAt(Index));
    kvld::TEntryList<TCaBaseItem>::Delete(Index);
}

// Returns -1 for an item the list does not hold, without sending it BeforeRemove. The item is
// looked up by object, so the call stays right after other removals have shifted the indexes.
int TCaBluePrintComponentList::Remove(TObject* Item)
{
    auto* item = kvld::FastCast<TCaBaseItem>(Item);
    if (!item)
        kvld::RaiseListItemClassError("TCaBaseComponentList", "TCaBaseItem");
    if (!Holds(*this, *item))
        return -1;
    item->BeforeRemove(this);
    ClearCurrentComponent(item);
    return kvld::TEntryList<TCaBaseItem>::Remove(item);
}

// Takes the same steps as Remove, but answers with the object, or nullptr when the list does not
// hold it.
TObject* TCaBluePrintComponentList::Extract(TObject* Item)
{
    auto* item = kvld::FastCast<TCaBaseItem>(Item);
    if (!item)
        kvld::RaiseListItemClassError("TCaComponentList", "TCaBaseItem");
    if (!Holds(*this, *item))
        return nullptr;
    item->BeforeRemove(this);
    ClearCurrentComponent(item);
    return kvld::TEntryList<TCaBaseItem>::Extract(item);
}

void TCaBluePrintComponentList::Clear()
{
    kvld::TGuidFileList::Clear();
    // A host or a wall with related components goes after the components
    // that stand on it, which still reach it while they leave.
    std::vector<TObject*> last;
    // Runs from the end, so a deletion does not shift the indexes still to be visited. The
    // components put aside are removed by object afterwards, because their own indexes have
    // changed by then.
    for (int i = GetCount() - 1; i >= 0; --i) {
        TCaBaseItem* item = EntryAt(i);
        if (ICaBluePrintCompCalc* calc = CalcOf(item); calc && calc->IsHostOrWallWithRelated()) {
            last.push_back(item);
            continue;
        }
        Delete(i);
    }
    for (TObject* item : last)
        Remove(item);
    FCurrent = nullptr;
}

// Looks two levels deep: an entry, then its direct children, then the next entry. With equal IDs
// the first in that order wins, so a child of an early entry comes before a later entry.
TObject* TCaBluePrintComponentList::FindChildByID(std::string_view ID)
{
    for (int i = 0; i < GetCount(); ++i) {
        TCaBaseItem* item = EntryAt(i);
        if (item->GetID() == ID)
            return item;
        if (auto* children = kvld::FastCast<IList>(item))
            for (int j = 0; j < children->GetCount(); ++j)
                if (auto* child = kvld::FastCast<TCaBaseItem>(children->GetItem(j)); child && child->GetID() == ID)
                    return child;
    }
    return nullptr;
}

// Passing nullptr clears the selection and leaves the project untold. The pointer is dropped again
// when the component leaves through Delete, Remove, Extract or Clear.
void TCaBluePrintComponentList::SetCurrentComponent(TCaBaseItem* Component)
{
    FCurrent = Component;
    if (!Component)
        return;
    if (auto* project = kvld::FastCast<kvld::ICurrentProjectState>(GetRoot()))
        project->FollowCompSpec(Component);
}

void TCaBluePrintComponentList::ClearCurrentComponent(TCaBaseItem* Component)
{
    if (Component && FCurrent == Component)
        FCurrent = nullptr;
}

// ---- Formula scope ----

ICaScript* TCaBluePrintComponentList::GetNamespaceObject(std::string_view Path)
{
    // After this head, "A\B" asks the entry with ID A for "B", while "A" alone is put to each
    // entry in turn until one answers.
    static constexpr std::string_view kHead = "构件列表\\";
    if (Path.substr(0, kHead.size()) == kHead) {
        const std::string_view rest = Path.substr(kHead.size());
        const std::size_t slash = rest.find('\\');
        for (int i = 0; i < GetCount(); ++i) {
            auto* scope = kvld::FastCast<ICaScript>(EntryAt(i));
            if (!scope)
                continue;
            if (slash == std::string_view::npos) {
                if (ICaScript* found = scope->GetNamespaceObject(rest))
                    return found;
            } else if (kvld::SameText(EntryAt(i)->GetID(), rest.substr(0, slash))) {
                if (ICaScript* found = scope->GetNamespaceObject(rest.substr(slash + 1)))
                    return found;
                // The first entry with a matching ID decides; later ones with the same ID are not
                // asked. The full path then goes on to the owner, as it does for a path without
                // the head.
                break;
            }
        }
    }
    auto* owner = kvld::FastCast<ICaScript>(GetOwner());
    return owner ? owner->GetNamespaceObject(Path) : nullptr;
}

// ---- Change notices ----

bool TCaBluePrintComponentList::DispatchMessage(TMessage& Message)
{
    if (Message.Msg != CM_CHANGE)
        return kvld::TGuidFileList::DispatchMessage(Message);
    // The mark is cleared before the notice is passed on, whatever its kind or direction, so the
    // next pass does not return early.
    SetCalculated(false);
    // The kind is the low byte: a WParam of 0x12E gives 0x2E, which is 46. A kind of kChangeKinds
    // or above is not recorded in FReceived but is still forwarded.
    const int kind = static_cast<int>(Message.WParam & 0xFF);
    if (kind < kChangeKinds)
        FReceived.set(static_cast<std::size_t>(kind));
    // A notice without CalcInfo goes upward, to the owner.
    const std::uint8_t direction = Message.CalcInfo ? Message.CalcInfo->Direction : std::uint8_t{cdUpward};
    if (direction == cdUpward) {
        TObject* owner = GetOwner();
        if (kvld::FastCast<ICaNotify>(owner) && kvld::FastCast<ICaCalculate>(owner))
            ForwardChangeNotify(owner, this, cdUpward, nullptr, kind);
    } else if (direction == cdDownward) {
        TObject* source = Message.CalcInfo ? Message.CalcInfo->Source : nullptr;
        // By index with a re-check: a handler may change the list.
        for (int i = 0; i < GetCount(); ++i)
            ForwardChangeNotify(EntryAt(i), this, cdDownward, source, kind);
    }
    return true;
}

// ---- Calculation passes ----

int TCaBluePrintComponentList::Calculate()
{
    if (GetCalculated())
        return 0;
    FCalcPool.Clear();
    FCalculatedPool.Clear();
    using TVisit = std::pair<TCaBaseItem*, ICaBluePrintCompCalc*>;
    std::vector<TVisit> hosts;
    std::vector<TVisit> order;
    for (int i = 0; i < GetCount(); ++i) {
        TCaBaseItem* entry = EntryAt(i);
        ICaBluePrintCompCalc* calc = CalcOf(entry);
        if (!calc)
            kvld::AddCalcWarning(entry, kvld::kNoCalculationStep);
        if (!calc || calc->GetComponentCalculated())
            continue;
        (calc->IsHost() ? hosts : order).emplace_back(entry, calc);
    }
    // Hosts follow all the others, and within both groups the list order is kept.
    order.insert(order.end(), hosts.begin(), hosts.end());
    int step = 0;
    for (const auto& [entry, calc] : order) {
        calc->CalculateComponent();
        if (OnCalcStep) {
            // The count runs from 0 to 9, so the step event comes on the 10th, 20th and 30th
            // component, after it has been calculated.
            if (step == 9) {
                OnCalcStep(this, 0);
                step = 0;
            } else {
                ++step;
            }
        }
        // Each entry comes once, and the pool was emptied above.
        FCalculatedPool.AddNew(entry);
        // A component still not calculated after its own step gets another turn when the pool is
        // calculated below.
        if (!calc->GetComponentCalculated())
            FCalcPool.Add(entry);
    }
    const int result = FCalcPool.CalculatePool();
    FReceived.reset();
    SetCalculated(true);
    return result;
}

// Prepares parameters and wall joints for a list owned by a project. It does not set the
// calculated mark, so Calculate and FinishCalculation still find work to do.
void TCaBluePrintComponentList::CalculateDeductions()
{
    if (GetCalculated() || !kvld::FastCast<ICaProject>(GetOwner()))
        return;
    FCalcPool.Clear();
    FCalculatedPool.Clear();
    // The calculated state is asked again on every round, so a component that an earlier step
    // marked stale is included in the next.
    const auto each = [&](auto Step) {
        for (int i = 0; i < GetCount(); ++i)
            if (ICaBluePrintCompCalc* calc = CalcOf(EntryAt(i)); calc && !calc->GetComponentCalculated())
                Step(*calc);
    };
    each([](ICaBluePrintCompCalc& Calc) { Calc.RecalcParams(); });
    // Parameters that wait on other components' parameters are retried.
    FCalcPool.CalculatePool();
    FCalcPool.CalculatePool();
    JoinWallsAndCouplingBeams();
    // Joining can move the end points of walls and coupling beams, so the parameters are worked
    // out again, now with those of the floor instances.
    each([](ICaBluePrintCompCalc& Calc) {
        Calc.RecalcParams();
        Calc.RecalcFloorParams();
    });
    FCalcPool.CalculatePool();
}

int TCaBluePrintComponentList::FinishCalculation()
{
    if (!GetCalculated())
        SortByKindAndIndex();
    // Done for all components, calculated or not, and before the deductions below.
    RefreshSpanShapes();
    for (int i = 0; i < GetCount(); ++i)
        if (ICaBluePrintCompCalc* calc = CalcOf(EntryAt(i)); calc && !calc->GetComponentCalculated())
            calc->CalcBreakDeduction();
    SetCalculated(true);
    return 0;
}

// Works in rounds: one step is finished for all components before the next begins, so that joining
// finds every wall line with its graphics prepared and its polygon ends reset.
void TCaBluePrintComponentList::JoinWallsAndCouplingBeams()
{
    std::vector<ICaBluePrintCompCalc*> all;
    for (int i = 0; i < GetCount(); ++i)
        if (ICaBluePrintCompCalc* calc = CalcOf(EntryAt(i)))
            all.push_back(calc);
    for (ICaBluePrintCompCalc* calc : all)
        if (!calc->GetComponentCalculated() && calc->IsLineArea())
            calc->RefreshLineAreaGraphic();
    for (ICaBluePrintCompCalc* calc : all)
        if (!calc->GetComponentCalculated())
            calc->PrepareSectionGraphic();
    for (ICaBluePrintCompCalc* calc : all)
        if (!calc->GetComponentCalculated() && calc->IsLineArea())
            calc->CalcFillUpPoints();
    // Stale holds the wall lines whose deductions are out of date, joinable all wall lines. With
    // walls 1 and 3 stale and 2 up to date, the pairs tried are 1-2, 1-3, 3-1 and 3-2; wall 2 does
    // not start a fitting of its own.
    std::vector<ICaBluePrintCompCalc*> stale;
    std::vector<ICaBluePrintCompCalc*> joinable;
    for (ICaBluePrintCompCalc* calc : all) {
        const bool wallLine = calc->IsWallOrCouplingBeam() && calc->IsLineArea();
        if (!calc->GetDeductCalculated()) {
            calc->RebuildSectionPolygons();
            calc->ClearFloorRuleResults();
            calc->ClearFloorDeductScratch();
            if (wallLine)
                stale.push_back(calc);
        }
        // Even an up-to-date wall line has its ends reset, since a stale neighbour may be fitted
        // to it.
        if (wallLine) {
            calc->ResetPolygonEnds();
            joinable.push_back(calc);
        }
    }
    // Each stale wall is fitted to the joinable ones whose reach meets its
    // own, in list order; each one's object is found once, not once a pair.
    std::vector<TObject*> joinableObjects;
    // Kept parallel to joinable: the index the reach search gives is used for both, so neither may
    // be reordered or filtered alone.
    joinableObjects.reserve(joinable.size());
    for (ICaBluePrintCompCalc* b : joinable)
        joinableObjects.push_back(kvld::FastCast<TObject>(b));
    // Built after the ends of all wall lines have been reset, so the reach boxes are not asked for
    // before that.
    const kvld::TJoinReachIndex reach(joinable);
    for (ICaBluePrintCompCalc* a : stale)
        for (const std::size_t j : reach.Near(*a)) {
            ICaBluePrintCompCalc* b = joinable[j];
            if (a == b)
                continue;
            bool changed = false;
            a->JoinWith(joinableObjects[j], changed);
            if (changed) {
                // The other wall may have been up to date until now; its flags are cleared so that
                // later passes do not skip it.
                b->SetCalculated(false);
                b->RefreshFloorPolygons();
            }
        }
    // Refreshed only after all pairs are done, because a later pair can still change a stale wall.
    for (ICaBluePrintCompCalc* calc : stale)
        calc->RefreshFloorPolygons();
}

void TCaBluePrintComponentList::RecalcFloorInstances()
{
    for (int i = 0; i < GetCount(); ++i)
        if (ICaBluePrintCompCalc* calc = CalcOf(EntryAt(i)); calc && !calc->GetComponentCalculated())
            calc->RecalcFloorParams();
}

void TCaBluePrintComponentList::RefreshSpanShapes()
{
    for (int i = 0; i < GetCount(); ++i)
        if (ICaBluePrintCompCalc* calc = CalcOf(EntryAt(i)))
            calc->RefreshSpanShapes();
}

// Clears the flags of the components; the list's own mark is not set here.
void TCaBluePrintComponentList::ResetCalculated()
{
    for (int i = 0; i < GetCount(); ++i)
        if (ICaBluePrintCompCalc* calc = CalcOf(EntryAt(i)))
            calc->SetCalculated(false);
}

void TCaBluePrintComponentList::SendMovedNotice()
{
    for (int i = 0; i < GetCount(); ++i) {
        // Each entry gets a fresh message, so what one handler writes into it does not reach the
        // next.
        TMessage message{CM_MOVED, 0, nullptr, 0};
        if (auto* notified = kvld::FastCast<ICaNotify>(EntryAt(i)))
            notified->Notify(message);
    }
}

// ---- Element ----

void TCaBluePrintComponentList::WriteEntries(kvld::TStream* Stream)
{
    for (int i = 0; i < GetCount(); ++i) {
        WriteChild(Stream, EntryAt(i), "COMP");
        if (OnSaveStep)
            OnSaveStep(this, 0);
    }
}

int TCaBluePrintComponentList::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    if (!kvld::SameText(Name, "COMP"))
        return kvld::TGuidFileList::StartElement(Name, Attributes, Child);
    if (OnBeforeReadComp)
        OnBeforeReadComp(this, 0);
    // The pointer owns the new component until Add has taken it, so both early returns below
    // destroy it.
    std::unique_ptr<TObject> made(TCaBaseItemFactory::GetInstance().CreateItem("TCaBluePrintComponent"));
    auto* component = kvld::FastCast<TCaPersistentBaseItem>(made.get());
    if (!component)
        return saxUnknownElement;
    component->SetOwner(this);
    TObject* none = nullptr;
    // The attributes are read before Add, which may ask the component for its sort order to place
    // it.
    component->StartElement({}, Attributes, none);
    if (Add(component) < 0)
        return saxUnknownElement;
    made.release();
    Child = component;
    if (OnAfterReadComp)
        OnAfterReadComp(this, 0);
    return saxContinue;
}

int TCaBluePrintComponentList::EndElement(std::string_view Name, int& Action)
{
    // Add sorts only in project state 0, so the closing tag of the list's own element brings the
    // entries read into kind order.
    if (kvld::SameText(Name, GetElementName()))
        SortByKindAndIndex();
    return kvld::TGuidFileList::EndElement(Name, Action);
}

// Components that compare equal keep their present order. A later SortByKindAndIndex keeps the
// order made here only among components of the same kind order.
void TCaBluePrintComponentList::SortByProps(const std::vector<std::string>& PropNames,
                                            const std::vector<bool>& Descending)
{
    std::vector<TObject*> order;
    for (int i = 0; i < GetCount(); ++i)
        order.push_back(GetItem(i));
    kvld::StableSortCompare(order.begin(), order.end(), [&](TObject* A, TObject* B) {
        return kvld::CompareByProps(A, B, PropNames, Descending, false);
    });
    Reorder(order);
}

// Sorts by kind order and rebuilds the runs from the result. Ties keep their list order:
// components of orders 3, 1, 3, 2 end as 1, 2, 3, 3, with runs ending at the first, second and
// fourth node.
void TCaBluePrintComponentList::SortByKindAndIndex()
{
    // Each component's order is asked once, not in every comparison.
    std::vector<std::pair<int, TObject*>> keyed;
    keyed.reserve(static_cast<std::size_t>(GetCount()));
    for (const TLinkedListItem* node = FEntries.Head(); node; node = node->Next)
        keyed.emplace_back(SortOrderOf(node->Object), node->Object);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& A, const auto& B) { return A.first < B.first; });
    std::vector<TObject*> order;
    order.reserve(keyed.size());
    for (const auto& entry : keyed)
        order.push_back(entry.second);
    Reorder(order);
    std::vector<TKindRun> runs;
    bool ordered = true;
    auto it = keyed.begin();
    // The nodes are compared with the wanted order because Reorder may have left them alone. A
    // list that already stood in order still gets valid runs.
    for (TLinkedListItem* node = FEntries.Head(); node && it != keyed.end(); node = node->Next, ++it) {
        if (node->Object != it->second) {
            // Undo or redo ran, which leaves the entries as they are.
            runs.clear();
            ordered = false;
            break;
        }
        if (runs.empty() || runs.back().Order != it->first)
            runs.push_back(TKindRun{it->first, node});
        else
            runs.back().Last = node;
    }
    // A calculation between the steps sorts a list already in kind order:
    // runs that did not change are not written again (no page is touched).
    const auto same = [](const TKindRun& A, const TKindRun& B) { return A.Order == B.Order && A.Last == B.Last; };
    if (ordered == FKindOrdered && std::equal(runs.begin(), runs.end(), FKindRuns.begin(), FKindRuns.end(), same))
        return;
    FKindRuns.assign(runs.begin(), runs.end());
    FKindOrdered = ordered;
}

// Order must hold exactly the present entries; only the count is checked, and a different count
// changes nothing. Nodes keep their links while their objects change, so the runs no longer fit
// until SortByKindAndIndex rebuilds them.
void TCaBluePrintComponentList::Reorder(const std::vector<TObject*>& Order)
{
    // The components change places among the existing nodes, as a sort of
    // the list does; nothing while undo or redo writes the pages.
    if (TCaUndoRedoManager::GetInstance().InUndoRedo() || Order.size() != static_cast<std::size_t>(GetCount()))
        return;
    bool moved = false;
    auto it = Order.begin();
    for (TLinkedListItem* node = FEntries.Head(); node; node = node->Next, ++it)
        if (node->Object != *it) {
            node->Object = *it;
            moved = true;
        }
    // An order that is already right writes no node and sends no change notice.
    if (moved) {
        kvld::NoteNodesRewritten(FEntries);
        EntriesChanged();
    }
}
