#pragma once
// The per-floor components of the placed instances: made for every floor a
// drawing sheet is mapped to, and bound to the floors again after the storeys
// changed, each keeping its data where its floor number stayed.
#include <memory>
#include <string>
#include <vector>

class ICaBluePrintComponent;
class TCaBluePrint;
class TCaComponent;
class TCaProject;
class TObject;

class TCaBusiMediator {
public:
    // A copy of a per-floor component, with the floor number of the floor it
    // was on.
    struct TSnapshot {
        std::unique_ptr<TCaComponent> FCopy;
        std::string FFloorNo;
    };
    using TSnapshotList = std::vector<TSnapshot>;

    // Copies of the instance's per-floor components.
    static TSnapshotList TakeSnapshots(ICaBluePrintComponent& BluePrintComponent);
    // Binds the instance's per-floor components to the floors of the sheet's
    // mapping (one bound to the mapping itself when it maps to none); when the
    // floors changed, the components take their data back from the
    // snapshots. Nothing when an argument is missing.
    static void RemapToFloors(TCaProject* Project, TCaBluePrint* BluePrint, const TSnapshotList* Snapshots,
                              TObject* BluePrintComponent);
    // Every per-floor component on a numbered floor takes the data of the
    // first snapshot whose floor shares a floor with its own; it keeps its
    // floor.
    static void RestoreFromSnapshots(ICaBluePrintComponent& BluePrintComponent, const TSnapshotList& Snapshots);
    // The instance's per-floor components leave the component list; then it
    // gets one new component per floor of the sheet's mapping (one for the
    // mapping itself when it maps to none), owned by the component list.
    static void CreateFloorComponents(TCaProject* Project, TCaBluePrint* BluePrint, TObject* BluePrintComponent);
    // After the storeys changed: the floors are synchronised (one progress
    // step when the progress form shows), then every instance is bound to the
    // floors of its sheet again.
    static void ResyncBluePrintComponentFloors(TCaProject* Project);
};
