/*
 * Keeps the per-floor components of placed instances in step with the floors of their drawing
 * sheets. A resync runs in a fixed order: snapshots of all instances, synchronising the floors,
 * then binding each instance anew and, where its floors changed, restoring data by floor number.
 * Making components from scratch is a separate path that takes no snapshots. Changes are reported
 * upward through NotifyUp.
 */
#include "BusiModel/Project/unCaBusiMediator.h"

#include "BusiModel/BluePrint/unCaBluePrintComponentIntf.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/ComponentSets/kvldStoreyComponents.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Floors/unCaFloorText.h"
#include "BusiModel/Project/unCaCommFloorMediator.h"
#include "BusiModel/Project/unCaProject.h"
#include "Platform/Core/kvldProgressDisplay.h"

namespace {

// Does nothing for nullptr or an object that is no TCaBaseItemNotify, so callers may pass a
// component they did not find.
void NotifyUp(TObject* Object)
{
    if (auto* item = dynamic_cast<TCaBaseItemNotify*>(Object))
        SendChangeNotify(item, cdUpward, 0);
}

std::string FloorNoOf(TCaComponent& Component)
{
    const TCaBaseFloor* floor = Component.GetFloor();
    return floor ? floor->GetFloorNo() : std::string();
}

// Gives nullptr for an instance without a sheet path and for a path that leads to no sheet;
// RemapToFloors then leaves the instance alone.
TCaBluePrint* SheetOf(TCaProject& Project, ICaBluePrintComponent& Component)
{
    const std::string path = Component.GetBluePrintIDPath();
    return path.empty() ? nullptr : dynamic_cast<TCaBluePrint*>(Project.FindByIDPath(path));
}

} // namespace

TCaBusiMediator::TSnapshotList TCaBusiMediator::TakeSnapshots(ICaBluePrintComponent& BluePrintComponent)
{
    TSnapshotList snapshots;
    // Empty slots are skipped, so a snapshot's position need not be its component's index;
    // restoring goes by floor number instead. The number is stored as text beside the copy and so
    // outlasts changes to the floor.
    for (int i = 0; i < BluePrintComponent.GetFloorComponentCount(); ++i)
        if (TCaComponent* component = BluePrintComponent.GetFloorComponent(i)) {
            auto copy = kvld::MakeObject<TCaComponent>();
            copy->Assign(component);
            snapshots.push_back({std::move(copy), FloorNoOf(*component)});
        }
    return snapshots;
}

void TCaBusiMediator::RemapToFloors(TCaProject* Project, TCaBluePrint* BluePrint, const TSnapshotList* Snapshots,
                                    TObject* BluePrintComponent)
{
    auto* host = dynamic_cast<ICaBluePrintComponent*>(BluePrintComponent);
    if (!Project || !BluePrint || !Snapshots || !host)
        return;
    TCaBluePrintMapToFloor& map = *BluePrint->GetMapToFloor();
    const std::vector<TCaBaseFloor*> floors = map.GetFloorList();
    const int count = static_cast<int>(floors.size());
    // Must be read before the next line resizes the host, since a different count already means
    // that the floors changed.
    const int before = host->GetFloorComponentCount();
    host->SetFloorComponentCount(floors.empty() ? 1 : count);
    bool changed = true;
    TCaComponent* last = nullptr;
    if (!floors.empty()) {
        changed = before != count;
        for (int i = 0; i < count; ++i) {
            TCaComponent* component = host->GetFloorComponent(i);
            if (!component)
                continue;
            // The old floor number has to be compared before the new path is set below. With
            // floors "1" and "2" turned into "1" and "3", the second component sets the flag; once
            // set, it spares further comparisons.
            if (!changed)
                changed = !component->GetFloor() || FloorNoOf(*component) != floors[static_cast<std::size_t>(i)]->GetFloorNo();
            component->SetCompFloorIDPath(floors[static_cast<std::size_t>(i)]->GetIDPath());
            NotifyUp(component);
            host->SetCalculated(false);
            last = component;
        }
    } else if (TCaComponent* first = host->GetFloorComponent(0)) {
        first->SetCompFloorIDPath(map.GetIDPath());
        last = first;
    }
    // With the same count and the same numbers the components still hold their own data, so
    // nothing is restored. A sheet mapped to no floor always comes through here, as the flag
    // starts out true.
    if (changed) {
        RestoreFromSnapshots(*host, *Snapshots);
        NotifyUp(last);
    }
    NotifyUp(BluePrintComponent);
    host->InvalidateQty();
}

// One snapshot can serve several components: when storey "1-2" is split into "1" and "2", both
// take its data. In the other direction the first overlap wins: a component now on "3-5" takes the
// snapshot of "3" and ignores that of "4-5". Without an overlap a component keeps what it has.
void TCaBusiMediator::RestoreFromSnapshots(ICaBluePrintComponent& BluePrintComponent, const TSnapshotList& Snapshots)
{
    for (int i = 0; i < BluePrintComponent.GetFloorComponentCount(); ++i) {
        TCaComponent* component = BluePrintComponent.GetFloorComponent(i);
        if (!component)
            continue;
        const std::string floorNo = FloorNoOf(*component);
        if (floorNo.empty())
            continue;
        for (const TSnapshot& snapshot : Snapshots)
            if (FloorRangesOverlap(floorNo, snapshot.FFloorNo)) {
                // The path is saved and set again because Assign copies from a component that was
                // bound to its floor before the change.
                const std::string floorPath = component->GetCompFloorIDPath();
                component->Assign(snapshot.FCopy.get());
                component->SetCompFloorIDPath(floorPath);
                NotifyUp(component);
                break;
            }
    }
}

void TCaBusiMediator::CreateFloorComponents(TCaProject* Project, TCaBluePrint* BluePrint, TObject* BluePrintComponent)
{
    auto* host = dynamic_cast<ICaBluePrintComponent*>(BluePrintComponent);
    if (!Project || !BluePrint || !host)
        return;
    TCaComponentList* components = Project->GetComponentList();
    // Removes from the end until the host is empty, so each pass has to shorten the host's list or
    // the loop would not finish. An empty slot has nothing to take out of the project's list and
    // is only released.
    while (host->GetFloorComponentCount() > 0) {
        TCaComponent* component = host->GetFloorComponent(host->GetFloorComponentCount() - 1);
        if (component)
            kvld::TakeOutStoreyComponent(*components, *host, *component);
        else
            host->ReleaseFloorComponent(component);
    }
    TCaBluePrintMapToFloor& map = *BluePrint->GetMapToFloor();
    std::vector<std::string> paths;
    for (const TCaBaseFloor* floor : map.GetFloorList())
        paths.push_back(floor->GetIDPath());
    if (paths.empty())
        paths.push_back(map.GetIDPath());
    for (const std::string& path : paths) {
        std::unique_ptr<TCaComponent> component = host->MakeFloorComponent();
        if (!component)
            continue;
        // The local pointer holds the component until Add has returned, so it is still freed if
        // Add throws; after release the component list is its owner.
        component->SetOwner(components);
        components->Add(component.get());
        TCaComponent* added = component.release();
        added->SetCompFloorIDPath(path);
        host->AddFloorComponent(added);
        kvld::NoteStoreyComponentAdded(*host, *added);
    }
}

void TCaBusiMediator::ResyncBluePrintComponentFloors(TCaProject* Project)
{
    if (!Project)
        return;
    TCaBluePrintComponentList* instances = Project->GetBluePrintComponentList();
    std::vector<TSnapshotList> snapshots;
    // An entry that is no ICaBluePrintComponent gets an empty snapshot list, which keeps both
    // sequences aligned by index for the second loop. All copies must be made before SyncFloors
    // alters the floors.
    for (int i = 0; i < instances->GetCount(); ++i) {
        auto* host = dynamic_cast<ICaBluePrintComponent*>(instances->EntryAt(i));
        snapshots.push_back(host ? TakeSnapshots(*host) : TSnapshotList());
    }
    TCaCommFloorMediator::SyncFloors(Project);
    // The bar moves only while the progress form is there.
    StepProgress(1);
    for (int i = 0; i < instances->GetCount() && i < static_cast<int>(snapshots.size()); ++i) {
        TCaBaseItem* entry = instances->EntryAt(i);
        auto* host = dynamic_cast<ICaBluePrintComponent*>(entry);
        if (host)
            RemapToFloors(Project, SheetOf(*Project, *host), &snapshots[static_cast<std::size_t>(i)], entry);
    }
}
