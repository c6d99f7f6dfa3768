/*
 * Keeps one floor item for each floor in the sheet's floor map, next to the shape's own polygons
 * in FPolygons. A rebuild matches the item count to the map, then gives each item either a copy of
 * FPolygons or outlines made from its spans, with the deductions run in between. BackupAndRebuild
 * also saves the state before the change, moving lists where it can. Queries find their item by
 * floor text or by the sheet's current floor, and polygon queries fall back to FPolygons when
 * there is no item. Edits to supports go to all floors at the same point.
 */
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"

#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloorIntf.h"
#include "BusiModel/Components/unCaBluePrintCompSpanList.h"
#include "BusiModel/Components/unCaComponentIntf.h"
#include "BusiModel/Components/unCaPrjCompSpan.h"
#include "BusiModel/Components/unCaUpHoldSeat.h"
#include "BusiModel/Geometry/unCaBaseShapeIntf.h"
#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaShapeLineAreaIntf.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Foundation/kvldCalcWarnings.h"
#include "BusiModel/Rules/unCaDeductionCalcFactory.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldFastCast.h"

#include <algorithm>
#include <exception>
#include <vector>

KVLD_DEFINE_CLASS(TCaFloorMultiPolygonList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaFloorMultiPolygonList>, {})

namespace {

// The backup items lie in the undo pages with the list.
class TFloorItemBackupList : public TCaDefaultBaseItemList {
    KVLD_CLASS(TFloorItemBackupList, TCaDefaultBaseItemList)
    KVLD_NEED_UNDO_REDO(true)
};

KVLD_DEFINE_CLASS(TFloorItemBackupList, TCaDefaultBaseItemList, nullptr, {})

template <class T> std::unique_ptr<T> NewOwnedList(TObject* Owner)
{
    auto list = kvld::MakeObject<T>();
    list->SetOwner(Owner);
    return list;
}

// The backup a rebuild makes as it goes: each item's copy takes everything but
// the polygon lists at once, and each polygon list only when the rebuild is
// about to change it. A list the rebuild empties or replaces whole hands its
// polygons over (no copy where both lists lie in one heap); one it would
// change otherwise, or leave, is copied as it still is. The items of the last
// backup serve again: emptied of what an assignment leaves as it was (the
// polygons, the supports of an item without span shapes or offsets), an
// assigned one holds what a fresh copy would.
class TRebuildBackup {
public:
    TRebuildBackup(TCaDefaultBaseItemList& Backup, TCaFloorMultiPolygonList& List)
    {
        // Surplus copies go from the end, so the remaining ones keep their indexes and copy i
        // still belongs to item i. With 5 copies and 3 items, copies 4 and 3 are deleted and 0 to
        // 2 are used again.
        while (Backup.GetCount() > List.GetCount())
            Backup.Delete(Backup.GetCount() - 1);
        FItems.reserve(static_cast<std::size_t>(List.GetCount()));
        for (int i = 0; i < List.GetCount(); ++i) {
            TCaFloorMultiPolygonItem* item = List.GetFloorItem(i);
            auto* copy = i < Backup.GetCount() ? kvld::FastCast<TCaFloorMultiPolygonItem>(Backup.GetItem(i)) : nullptr;
            if (copy) {
                for (TCaMultiPolygonList* polygons : {copy->GetMPList(), copy->GetInMPList(), copy->GetExtraList()})
                    polygons->Clear();
                copy->GetUpHoldList()->Clear();
                copy->AssignAllButPolygons(*item);
            } else {
                copy = kvld::NewObject<TCaFloorMultiPolygonItem>();
                // The copy has its owner before it is filled, and once added it belongs to the
                // backup list. FItems only points to it.
                copy->SetOwner(&Backup);
                copy->AssignAllButPolygons(*item);
                Backup.Add(copy);
            }
            FItems.push_back({item, copy});
        }
    }
    // A copy would point to the same items but carry flags of its own, and so could take a list a
    // second time after the rebuild had changed it.
    TRebuildBackup(const TRebuildBackup&) = delete;
    TRebuildBackup& operator=(const TRebuildBackup&) = delete;

    // The item's extra polygons are about to be emptied.
    void TakeExtra(int Index)
    {
        // The flag lets only the first call through. A later one would move the already changed
        // list over the state that was kept.
        if (TEntry* entry = Pending(Index); entry && !entry->FExtraKept) {
            entry->FCopy->GetExtraList()->MoveFrom(*entry->FItem->GetExtraList());
            entry->FExtraKept = true;
        }
    }
    // The item's polygons and inner polygons are about to be replaced whole.
    void TakePolygons(int Index)
    {
        // Both lists share one flag because SetPolygons replaces them together; taking only one
        // would leave the other lost or marked as kept by mistake.
        if (TEntry* entry = Pending(Index); entry && !entry->FPolygonsKept) {
            entry->FCopy->GetMPList()->MoveFrom(*entry->FItem->GetMPList());
            entry->FCopy->GetInMPList()->MoveFrom(*entry->FItem->GetInMPList());
            entry->FPolygonsKept = true;
        }
    }
    // Copies of the lists not yet kept, of the items from From on.
    void CopyPending(int From = 0)
    {
        // A negative start counts as 0, and one past the end copies nothing. Lists already kept
        // are skipped, so the method can be called again for each item at the cost of checking
        // flags.
        for (std::size_t i = static_cast<std::size_t>(std::max(From, 0)); i < FItems.size(); ++i) {
            TEntry& entry = FItems[i];
            if (!entry.FPolygonsKept) {
                entry.FCopy->GetMPList()->Assign(entry.FItem->GetMPList());
                entry.FCopy->GetInMPList()->Assign(entry.FItem->GetInMPList());
                entry.FPolygonsKept = true;
            }
            if (!entry.FExtraKept) {
                entry.FCopy->GetExtraList()->Assign(entry.FItem->GetExtraList());
                entry.FExtraKept = true;
            }
        }
    }

private:
    struct TEntry {
        // Not owned, and it dangles once the list deletes the item. That does no harm as long as
        // both flags were set before the deletion, because the pointer is then no longer followed.
        TCaFloorMultiPolygonItem* FItem;
        TCaFloorMultiPolygonItem* FCopy;
        // True once the copy holds the item's polygons and inner polygons as they were before the
        // rebuild.
        bool FPolygonsKept = false;
        bool FExtraKept = false;
    };
    TEntry* Pending(int Index)
    {
        // Items that the rebuild adds have no entry, since there is no earlier state to keep, and
        // give nullptr. An entry is returned even when its lists are kept already, so the callers
        // check the flags themselves.
        return Index >= 0 && static_cast<std::size_t>(Index) < FItems.size() ? &FItems[static_cast<std::size_t>(Index)]
                                                                              : nullptr;
    }

    // Filled in the constructor only, so the addresses that Pending returns stay valid.
    std::vector<TEntry> FItems;
};

// One item per floor of the sheet's floor map (see Rebuild); Backup, when
// given, is told before an item's polygon lists change.
void RebuildFloorItems(TCaFloorMultiPolygonList& List, TRebuildBackup* Backup)
{
    // The three helpers do nothing for a plain Rebuild, which lets both ways of rebuilding share
    // the code below.
    const auto takeExtra = [&](int Index) {
        if (Backup)
            Backup->TakeExtra(Index);
    };
    const auto takePolygons = [&](int Index) {
        if (Backup)
            Backup->TakePolygons(Index);
    };
    const auto copyPending = [&](int From) {
        if (Backup)
            Backup->CopyPending(From);
    };

    ICaBluePrint* sheet = List.GetBluePrint();
    auto* map = sheet ? AsIntf<ICaBluePrintMapToFloor>(sheet->GetMapToFloor()) : nullptr;
    if (!map) {
        // A shape off any sheet has no floors to be drawn for; on a sheet the
        // floors' own spans and supports cannot be kept.
        if (sheet)
            kvld::AddCalcWarning(List.GetShape() ? List.GetShape()->GetComponent() : nullptr, kvld::kNoFloorMapStep);
        // The copies must be complete before Clear, which removes the items that the entries point
        // to.
        copyPending(0);
        List.Clear();
        return;
    }
    const int floors = map->GetMappedFloorCount();
    // Items from index floors on are about to be deleted, so their lists are copied now. With 5
    // items and 3 mapped floors, items 3 and 4 are copied here, and SetItemCount then removes
    // them.
    copyPending(floors);
    List.SetItemCount(floors);

    ICaDigitizerShape* shape = List.GetShape();
    TObject* componentObject = shape ? shape->GetComponent() : nullptr;
    auto* component = AsIntf<ICaPrjComponent>(componentObject);
    // Leaving here keeps the adjusted item count but changes no floor number and no polygons. The
    // lists not yet kept are copied when BackupAndRebuild finishes.
    if (!component)
        return;
    TObject* graphic = shape->GetShapeGraphic();
    const bool lineArea = AsIntf<ICaShapeLineArea>(graphic) != nullptr;

    // All items get their floor and an empty extra list before any outline is built, because the
    // deductions run in the next loop may also work on other items than the current one.
    for (int i = 0; i < floors; ++i) {
        TCaFloorMultiPolygonItem* item = List.GetFloorItem(i);
        takeExtra(i);
        item->GetExtraList()->Clear();
        // Where the map has no floor at this index, the item keeps the number it had, which for a
        // newly added item is that of the item it was copied from.
        if (TCaBaseFloor* floor = map->GetMappedFloor(i))
            item->SetFloor(floor->GetFloorNo());
    }
    TCaMultiPolygonList* own = List.GetPolygons();
    for (int i = 0; i < List.GetCount(); ++i) {
        TCaFloorMultiPolygonItem* item = List.GetFloorItem(i);
        // The choice is made per floor, as HasSpanOffset looks at the item's own spans. If only
        // the second floor has a span off its centre line, the first floor still takes the shape's
        // polygons while the second goes on to the span outlines.
        if (!component->GetIURE() && !component->IfChangeChildParamShape() && !item->HasSpanOffset()) {
            takePolygons(i);
            item->SetPolygons(own);
        } else if (lineArea) {
            // The span outlines and the deductions read and change the items'
            // polygons, this item's and others'.
            copyPending(0);
            // The outline must exist before the calculator runs, since the deductions work on
            // these polygons.
            item->RebuildSpanPolygons();
            // The deductions may place extra polygons; the outline is rebuilt after them.
            if (auto* placed = AsIntf<ICaBluePrintComponent>(componentObject)) {
                // The calculator is chosen by the component's category and subclass and by the
                // class name of the graphic. If the factory has none, the outline built above
                // stands as it is.
                if (auto calc = GetDeductionCalcFactory().CreateCalc(placed->GetCompCategory(), placed->GetCompSubClass(),
                                                                 graphic->ClassName())) {
                    calc->Execute(placed->GetAddedDigitizerShape());
                    // The calculator is destroyed before the outline is rebuilt, so nothing it
                    // still does on its way out can come after the new polygons.
                    calc.reset();
                    item->RebuildSpanPolygons();
                }
            }
        } else {
            // The component asks for span outlines, but the graphic is not a line area, so the
            // floor gets the shape's own polygons after all.
            takePolygons(i);
            item->SetPolygons(own);
        }
        // What the deductions placed in this item has served the second outline and is dropped.
        // The backup is not affected, because takeExtra kept the earlier content in the first
        // loop.
        item->GetExtraList()->Clear();
    }
}

} // namespace

// The two FOld lists receive span and support elements that stand directly under the list instead
// of inside a floor item, see CreateChild. SaveToStream does not write them.
TCaFloorMultiPolygonList::TCaFloorMultiPolygonList()
    : FPolygons(kvld::NewBeside<TCaMultiPolygonList>(this)), FBackup(kvld::MakeObject<TFloorItemBackupList>()),
      FOldSpanList(NewOwnedList<TCaBluePrintCompSpanList>(this)),
      FOldUpHoldList(NewOwnedList<TCaUpHoldSeatList>(this))
{
    FPolygons->SetOwner(this);
}

TCaFloorMultiPolygonList::~TCaFloorMultiPolygonList() = default;

TCaFloorMultiPolygonItem* TCaFloorMultiPolygonList::GetFloorItem(int Index) const
{
    // An index out of range gives nullptr, which SetItemCount uses when it asks for item -1 of an
    // empty list.
    return Index >= 0 && Index < GetCount() ? kvld::FastCast<TCaFloorMultiPolygonItem>(GetItem(Index)) : nullptr;
}

ICaBluePrint* TCaFloorMultiPolygonList::GetBluePrint()
{
    // Kept until SetOwner clears it; a failed search is tried again at the next call. GetShape
    // works the same way.
    if (!FBluePrint)
        FBluePrint = kvld::FindOwnerBluePrint(GetOwner());
    return FBluePrint;
}

ICaDigitizerShape* TCaFloorMultiPolygonList::GetShape()
{
    if (!FShape)
        FShape = kvld::FindOwnerIntf<ICaDigitizerShape>(GetOwner());
    return FShape;
}

// ---- Rebuild and bookkeeping -------------------------------------------------------

void TCaFloorMultiPolygonList::BackupAndRebuild()
{
    // The items' polygons are kept in the backup where the rebuild lets go of
    // them rather than copied first and freed after.
    TRebuildBackup backup(*FBackup, *this);
    // A rebuild that fails half way may have changed some items and not reached others. The backup
    // is completed before the exception goes on, so it covers every item the list had at the
    // start.
    try {
        RebuildFloorItems(*this, &backup);
    } catch (...) {
        backup.CopyPending();
        throw;
    }
    // Covers lists the rebuild never announced, such as those of a shape whose component is not an
    // ICaPrjComponent.
    backup.CopyPending();
}

// Makes full copies from scratch and leaves the items as they are, whereas BackupAndRebuild reuses
// the old copies and may move polygons out of the items.
void TCaFloorMultiPolygonList::Backup()
{
    FBackup->Clear();
    for (int i = 0; i < GetCount(); ++i) {
        auto* copy = kvld::NewObject<TCaFloorMultiPolygonItem>();
        copy->SetOwner(FBackup.get());
        copy->Assign(GetItem(i));
        FBackup->Add(copy);
    }
}

TCaFloorMultiPolygonItem* TCaFloorMultiPolygonList::FindBackupByFloor(std::string_view Floor) const
{
    // Floors are compared without regard to letter case, and the first match wins, as in
    // FindByFloor.
    for (int i = 0; i < FBackup->GetCount(); ++i)
        if (auto* item = kvld::FastCast<TCaFloorMultiPolygonItem>(FBackup->GetItem(i));
            item && kvld::SameText(item->GetFloor(), Floor))
            return item;
    return nullptr;
}

int TCaFloorMultiPolygonList::GetBackupCount() const { return FBackup->GetCount(); }

void TCaFloorMultiPolygonList::SetItemCount(int Count)
{
    // Whatever goes wrong while deleting reaches the caller as one kvld::Exception with a fixed
    // message; the original text is lost.
    try {
        while (GetCount() > Count)
            Delete(GetCount() - 1);
    } catch (const std::exception&) {
        throw kvld::Exception("删除错误！");
    }
    // Taken after the deletions, so it cannot point to a removed item. All added items copy this
    // one, including its floor number, which RebuildFloorItems then replaces. In an empty list
    // there is nothing to copy and the new items stay blank.
    TCaFloorMultiPolygonItem* last = GetFloorItem(GetCount() - 1);
    while (GetCount() < Count) {
        auto* item = kvld::NewObject<TCaFloorMultiPolygonItem>();
        item->SetOwner(this);
        Add(item);
        if (last)
            item->Assign(last);
    }
}

void TCaFloorMultiPolygonList::SetAllPolygons()
{
    // The item is used without a null check. This relies on the list holding nothing but floor
    // items, as many loops below do, so no other class may be added.
    for (int i = 0; i < GetCount(); ++i)
        GetFloorItem(i)->SetPolygons(FPolygons.get());
}

// Works without a backup, so FBackup keeps the state of an earlier call and may no longer fit the
// items.
void TCaFloorMultiPolygonList::Rebuild() { RebuildFloorItems(*this, nullptr); }

// ---- Lookup by floor -----------------------------------------------------------------

TCaFloorMultiPolygonItem* TCaFloorMultiPolygonList::FindByFloor(std::string_view Floor) const
{
    // Letter case is ignored, so "b1" finds "B1". If two items carry the same floor, the first one
    // answers.
    for (int i = 0; i < GetCount(); ++i)
        if (TCaFloorMultiPolygonItem* item = GetFloorItem(i); item && kvld::SameText(item->GetFloor(), Floor))
            return item;
    return nullptr;
}

TCaMultiPolygonList* TCaFloorMultiPolygonList::GetFloorPolygons(std::string_view Floor) const
{
    TCaFloorMultiPolygonItem* item = FindByFloor(Floor);
    // Falls back to the shape's own polygons, so callers can use the result directly. It is the
    // live list and not a copy: a change made through it for an unknown floor alters FPolygons.
    return item ? item->GetMPList() : FPolygons.get();
}

TCaMultiPolygonList* TCaFloorMultiPolygonList::GetFloorInPolygons(std::string_view Floor) const
{
    TCaFloorMultiPolygonItem* item = FindByFloor(Floor);
    // There is no separate inner list for the shape itself, so an unknown floor gets the same
    // fallback as GetFloorPolygons.
    return item ? item->GetInMPList() : FPolygons.get();
}

bool TCaFloorMultiPolygonList::GetFloorPolygonPointsByID(std::string_view Floor, std::int32_t ID,
                                                         TArrayGPointF& Points) const
{
    return GetFloorPolygons(Floor)->GetPolygonPointsByID(ID, Points);
}

bool TCaFloorMultiPolygonList::GetFloorInPolygonPointsByID(std::string_view Floor, std::int32_t ID,
                                                           TArrayGPointF& Points) const
{
    return GetFloorInPolygons(Floor)->GetPolygonPointsByID(ID, Points);
}

double TCaFloorMultiPolygonList::GetFloorArea(std::string_view Floor) const
{
    TCaFloorMultiPolygonItem* item = FindByFloor(Floor);
    // The extra polygons count towards the floor's area: 12.0 in the main list and 0.5 in the
    // extra list give 12.5. An unknown floor gives the area of FPolygons alone.
    return item ? item->GetMPList()->GetArea() + item->GetExtraList()->GetArea() : FPolygons->GetArea();
}

double TCaFloorMultiPolygonList::GetArea() const { return FPolygons->GetArea(); }

double TCaFloorMultiPolygonList::GetFloorPerimeter(std::string_view Floor) const
{
    // Uses the main polygons only; unlike the area, the perimeter leaves the extra polygons out.
    return GetFloorPolygons(Floor)->GetPerimeter();
}

// ---- Current floor ------------------------------------------------------------------

TCaFloorMultiPolygonItem* TCaFloorMultiPolygonList::GetCurrentItem()
{
    ICaBluePrint* sheet = GetBluePrint();
    TCaBaseFloor* floor = sheet ? sheet->GetFloor() : nullptr;
    if (!floor)
        return nullptr;
    const std::string floorNo = floor->GetFloorNo();
    // The floor text must match exactly here, letter case included, while FindByFloor ignores
    // case. The rebuild fills the items from the same GetFloorNo, so both sides normally agree.
    for (int i = 0; i < GetCount(); ++i)
        if (TCaFloorMultiPolygonItem* item = GetFloorItem(i); item && item->GetFloor() == floorNo)
            return item;
    return nullptr;
}

TCaMultiPolygonList* TCaFloorMultiPolygonList::GetCurrentPolygons()
{
    TCaFloorMultiPolygonItem* item = GetCurrentItem();
    return item ? item->GetMPList() : FPolygons.get();
}

void TCaFloorMultiPolygonList::RefreshCurrentFloorInPolygons()
{
    // Makes the inner polygons of the current floor equal to its main ones. Other floors are not
    // touched, and without a current item nothing happens.
    if (TCaFloorMultiPolygonItem* item = GetCurrentItem())
        item->GetInMPList()->Assign(item->GetMPList());
}

TCaPrjCompSpanList* TCaFloorMultiPolygonList::GetCurrentSpans()
{
    TCaFloorMultiPolygonItem* item = GetCurrentItem();
    // Spans have no counterpart on the shape itself, so there is no fallback and callers must
    // expect nullptr. The same holds for GetCurrentExtraPolygons.
    return item ? item->GetSpanList() : nullptr;
}

TCaMultiPolygonList* TCaFloorMultiPolygonList::GetCurrentExtraPolygons()
{
    TCaFloorMultiPolygonItem* item = GetCurrentItem();
    return item ? item->GetExtraList() : nullptr;
}

bool TCaFloorMultiPolygonList::HitTestCurrent(double X, double Y)
{
    TCaFloorMultiPolygonItem* item = GetCurrentItem();
    // With a current item the test also changes the marks in that item's main list, which
    // GetMarkedIDCurrent reads afterwards.
    return item ? item->HitTestSpans(X, Y) : FPolygons->HitTest(X, Y);
}

bool TCaFloorMultiPolygonList::HitTestEdgeCurrent(GPointF& Point, double Distance)
{
    return GetCurrentPolygons()->HitTestEdge(Point, Distance);
}

void TCaFloorMultiPolygonList::ClassifyPointCurrent(const GPointF& Point, int& Code)
{
    // Code 0 is taken as no answer yet. The lists are asked in turn, the floor's main polygons,
    // its extra polygons and then FPolygons, until one sets another value. Without a current item,
    // a Code that is not 0 on entry comes back untested, so callers should pass 0.
    if (TCaFloorMultiPolygonItem* item = GetCurrentItem()) {
        item->GetMPList()->ClassifyPoint(Point, Code);
        if (Code == 0)
            item->GetExtraList()->ClassifyPoint(Point, Code);
    }
    if (Code == 0)
        FPolygons->ClassifyPoint(Point, Code);
}

std::int32_t TCaFloorMultiPolygonList::GetMarkedIDCurrent()
{
    TCaFloorMultiPolygonItem* item = GetCurrentItem();
    // Reads the marks of the same list that HitTestCurrent works on. If the sheet's floor changes
    // between the two calls, the ID comes from another floor's list.
    return item ? item->GetMarkedID() : FPolygons->GetMarkedID();
}

// ---- Spans and supports ---------------------------------------------------------------

bool TCaFloorMultiPolygonList::IsStartSupportAtGirderEnd(std::string_view Floor, int Index) const
{
    TCaFloorMultiPolygonItem* item = FindByFloor(Floor);
    // An unknown floor gives false, so the answer does not tell a missing floor from a support
    // that is not at the end.
    return item && item->GetSpanList()->IsStartSupportAtGirderEnd(Index);
}

bool TCaFloorMultiPolygonList::IsEndSupportAtGirderEnd(std::string_view Floor, int Index) const
{
    TCaFloorMultiPolygonItem* item = FindByFloor(Floor);
    return item && item->GetSpanList()->IsEndSupportAtGirderEnd(Index);
}

int TCaFloorMultiPolygonList::GetSupportKind(std::string_view Floor, int Index) const
{
    TCaFloorMultiPolygonItem* item = FindByFloor(Floor);
    // 0 is the answer for a floor without an item; the index is handed to the span list unchecked.
    return item ? item->GetSpanList()->GetSupportKind(Index) : 0;
}

double TCaFloorMultiPolygonList::GetNetLength(std::string_view Floor, int Index) const
{
    TCaFloorMultiPolygonItem* item = FindByFloor(Floor);
    return item ? item->GetSpanList()->GetNetLength(Index) : 0.0;
}

TObject* TCaFloorMultiPolygonList::GetStartSupportComponent(std::string_view Floor, int Index) const
{
    TCaFloorMultiPolygonItem* item = FindByFloor(Floor);
    return item ? item->GetSpanList()->GetStartSupportComponent(Index) : nullptr;
}

TObject* TCaFloorMultiPolygonList::GetEndSupportComponent(std::string_view Floor, int Index) const
{
    TCaFloorMultiPolygonItem* item = FindByFloor(Floor);
    return item ? item->GetSpanList()->GetEndSupportComponent(Index) : nullptr;
}

TCaUpHoldSeat* TCaFloorMultiPolygonList::GetSelectedSupport()
{
    TCaFloorMultiPolygonItem* item = GetCurrentItem();
    // Looks at the current floor only, while FirstSelectedSupport searches all of them.
    return item ? item->GetUpHoldList()->GetFirstSelected() : nullptr;
}

bool TCaFloorMultiPolygonList::FindJoint(TCaFloorMultiPolygonList* Other, std::int32_t& PolygonID, double& Value,
                                         int& SpanID)
{
    TCaFloorMultiPolygonItem* own = GetCurrentItem();
    TCaFloorMultiPolygonItem* other = Other ? Other->GetCurrentItem() : nullptr;
    // Both shapes need an item for their current floor. If one is missing, the result is false and
    // the three output values are left as the caller set them.
    return own && other && own->FindJoint(other, PolygonID, Value, SpanID);
}

int TCaFloorMultiPolygonList::AddFloorSupport(std::string_view Floor, bool IsArc, std::int32_t PointIndex, double X,
                                              double Y, TObject* Shape, double LeftArea, double RightArea,
                                              std::uint8_t EndType)
{
    TCaFloorMultiPolygonItem* item = FindByFloor(Floor);
    // -1 means that the floor has no item and nothing was added.
    return item ? item->GetUpHoldList()->AddSupport(IsArc, PointIndex, X, Y, Shape, LeftArea, RightArea, EndType) : -1;
}

void TCaFloorMultiPolygonList::RecordFloorSupport(std::string_view Floor, double X, double Y, double Width,
                                                  TObject* Shape, bool IsArc, std::int32_t PointIndex,
                                                  double LeftArea, double RightArea)
{
    // An unknown floor is passed over silently, and no item is created for it.
    if (TCaFloorMultiPolygonItem* item = FindByFloor(Floor))
        item->GetUpHoldList()->RecordSupport(IsArc, PointIndex, X, Y, Width, Shape, LeftArea, RightArea);
}

bool TCaFloorMultiPolygonList::MoveSupportsAndSpans(double DX, double DY)
{
    // The results of the items are ignored, so the method returns true even for an empty list.
    for (int i = 0; i < GetCount(); ++i)
        GetFloorItem(i)->MoveSupportsAndSpans(DX, DY);
    return true;
}

bool TCaFloorMultiPolygonList::DeleteSupportsAt(double X, double Y)
{
    // The point is removed on every floor, not just the current one. The result is true whether or
    // not a support lay there.
    for (int i = 0; i < GetCount(); ++i)
        GetFloorItem(i)->GetUpHoldList()->RemoveAt(X, Y);
    return true;
}

TCaUpHoldSeat* TCaFloorMultiPolygonList::FirstSelectedSupport() const
{
    // Floors are searched in list order, so with selections on several floors the lowest index
    // wins.
    for (int i = 0; i < GetCount(); ++i)
        if (TCaUpHoldSeat* seat = GetFloorItem(i)->GetUpHoldList()->GetFirstSelected())
            return seat;
    return nullptr;
}

bool TCaFloorMultiPolygonList::DeleteSelectedSupport()
{
    TCaUpHoldSeat* seat = FirstSelectedSupport();
    // Without a selection nothing is deleted, and false is the only sign of it.
    if (!seat)
        return false;
    // The point is taken first: the support itself is among those deleted.
    const double x = seat->GetPoint()->GetX();
    const double y = seat->GetPoint()->GetY();
    return DeleteSupportsAt(x, y);
}

bool TCaFloorMultiPolygonList::SetSupportKindAt(std::uint8_t Kind, double X, double Y)
{
    // Goes through all floors like DeleteSupportsAt, so supports at the same point are treated
    // alike on each.
    for (int i = 0; i < GetCount(); ++i)
        GetFloorItem(i)->GetUpHoldList()->ResetAt(Kind, X, Y);
    return true;
}

bool TCaFloorMultiPolygonList::SetSelectedSupportKind(std::uint8_t Kind)
{
    TCaUpHoldSeat* seat = FirstSelectedSupport();
    if (!seat)
        return false;
    const double x = seat->GetPoint()->GetX();
    const double y = seat->GetPoint()->GetY();
    // The selection only supplies the point. If the selected support lies at (1000, 500) on one
    // floor, the kind is set at (1000, 500) on all floors.
    return SetSupportKindAt(Kind, x, y);
}

bool TCaFloorMultiPolygonList::HasSpanOffset() const
{
    // One floor with a span off its centre line is enough.
    for (int i = 0; i < GetCount(); ++i)
        if (GetFloorItem(i)->HasSpanOffset())
            return true;
    return false;
}

void TCaFloorMultiPolygonList::RotateAndMove(double CX, double CY, double Angle, double DX, double DY)
{
    // Neither FPolygons nor the items' polygon lists turn with the spans and supports, so a
    // rebuild has to follow before the outlines fit again. The mirror methods below behave alike.
    for (int i = 0; i < GetCount(); ++i)
        GetFloorItem(i)->RotateAndMove(CX, CY, Angle, DX, DY);
}

void TCaFloorMultiPolygonList::MoveBy(double DX, double DY)
{
    // A plain shift needs no rebuild: the shape's own polygons move here and each item moves its
    // lists, spans and supports by the same amount.
    FPolygons->MoveBy(DX, DY);
    for (int i = 0; i < GetCount(); ++i)
        GetFloorItem(i)->MoveBy(DX, DY);
}

void TCaFloorMultiPolygonList::MirrorAboutHorizontal(double Y0)
{
    for (int i = 0; i < GetCount(); ++i)
        GetFloorItem(i)->MirrorAboutHorizontal(Y0);
}

void TCaFloorMultiPolygonList::MirrorAboutVertical(double X0)
{
    for (int i = 0; i < GetCount(); ++i)
        GetFloorItem(i)->MirrorAboutVertical(X0);
}

void TCaFloorMultiPolygonList::MirrorAboutLine(double Slope, double Intercept)
{
    for (int i = 0; i < GetCount(); ++i)
        GetFloorItem(i)->MirrorAboutLine(Slope, Intercept);
}

// Taken from the shape's own polygons, whatever floor is current; the same goes for the last mid
// point.
unCaMultiPolygon::TPoint2D* TCaFloorMultiPolygonList::GetFirstMidPoint() { return FPolygons->GetFirstMidPoint(); }

unCaMultiPolygon::TPoint2D* TCaFloorMultiPolygonList::GetLastMidPoint() { return FPolygons->GetLastMidPoint(); }

// ---- Assignment, owner, persistence -----------------------------------------------------

void TCaFloorMultiPolygonList::Assign(TObject* Source)
{
    auto* other = kvld::FastCast<TCaFloorMultiPolygonList>(Source);
    if (!other || other == this)
        return;
    // Only the floor items are replaced. FPolygons, the backup and the FOld lists keep what they
    // had, so the caller has to bring the shape's own polygons up to date separately.
    Clear();
    for (int i = 0; i < other->GetCount(); ++i) {
        auto* item = kvld::NewObject<TCaFloorMultiPolygonItem>();
        item->SetOwner(this);
        Add(item);
        item->Assign(other->GetItem(i));
    }
}

void TCaFloorMultiPolygonList::SetOwner(TObject* Owner)
{
    TCaDefaultBaseItemList::SetOwner(Owner);
    // Both were found through the old owner. Left in place, the list would go on working with the
    // former sheet and shape.
    FBluePrint = nullptr;
    FShape = nullptr;
    FPolygons->SetOwner(this);
    // The items' owner does not change, but the call makes each one forget its own cached shape,
    // which was found through this list.
    for (int i = 0; i < GetCount(); ++i)
        GetFloorItem(i)->SetOwner(this);
}

int TCaFloorMultiPolygonList::SaveToStream(kvld::TStream* Stream)
{
    const std::string name = GetElementName();
    WriteText(Stream, "<" + name + ">");
    // The shape's own polygons use the same tag as an item's main list. Position tells them apart:
    // this element stands directly under the list, the other inside a floor item.
    WriteText(Stream, "<MPList>");
    try {
        FPolygons->SaveToStream(Stream);
    } catch (const std::exception&) {
        // A polygon that fails to write is left out; the element still closes.
    }
    WriteText(Stream, "</MPList>");
    for (int i = 0; i < GetCount(); ++i)
        WriteChild(Stream, GetItem(i), {});
    WriteText(Stream, "</" + name + ">");
    return 0;
}

void TCaFloorMultiPolygonList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&,
                                           TObject*& Child)
{
    if (kvld::SameText(Name, "MPList")) {
        // Emptied first, so that the polygons read replace the present ones and do not add to
        // them.
        FPolygons->Clear();
        Child = FPolygons.get();
    } else if (kvld::SameText(Name, "UpHoldList")) {
        Child = FOldUpHoldList.get();
    } else if (kvld::SameText(Name, "SpanList")) {
        Child = FOldSpanList.get();
    } else if (kvld::SameText(Name, "FMPItem")) {
        auto* item = kvld::NewObject<TCaFloorMultiPolygonItem>();
        item->SetOwner(this);
        // The item is linked and added before its content arrives, so the list owns it even if the
        // reading stops half way.
        Add(item);
        // The floor number stands in the start tag, whose attributes are at hand only in this
        // call.
        item->ReadAttributes(Attributes);
        Child = item;
    }
}

int TCaFloorMultiPolygonList::EndElement(std::string_view Name, int& Action)
{
    // Either closing name ends the list; other end tags leave Action unchanged.
    if (kvld::SameText(Name, "FMPList") || kvld::SameText(Name, "FOrMPList"))
        Action = saxActionPop;
    return saxContinue;
}
