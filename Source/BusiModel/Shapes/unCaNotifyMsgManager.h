#pragma once
// The recalculation of neighbours: the decisions of the change-message manager
// (whose two entry slots lie in the foundation) over plan shapes. A changed shape
// re-derives its geometry when the kind asks for it, and the change is forwarded
// to the neighbours that the table of sub-class pairs declares affected, on the
// same floor through the intersecting shapes and, with automatic calculation on,
// on the sheets of the storeys just below and above. The neighbours only lose
// their calculated state: they recompute when next asked.
#include <cstdint>
#include <string_view>

class TObject;
class TCaDigitizerShape;
struct TMessage;

// Whether a change of C makes N stale (the table of sub-class pairs).
bool IsAffectedByChange(TCaDigitizerShape* N, TCaDigitizerShape* C);
// The sub-class pair decision on the texts themselves.
bool IsAffectedBySubClass(std::string_view NeighbourSubClass, std::string_view NeighbourCategory,
                          std::string_view ChangedSubClass);
// How one shape reacts to a change forwarded to it.
void ApplyNeighbourChange(TCaDigitizerShape* Shape, TMessage& Message);
// The change handed to the steel of every floor instance of the shape's component.
void NotifyFloorComponentSteel(TCaDigitizerShape* Shape, TMessage& Message);

namespace kvld {

// The entries of the manager (installed into its slots by RegisterRecalcManager).
void HandleShapeChange(TMessage& Message);
void HandleParamChange(TMessage& Message);
// 0, 1, 2, 4, 5, 6, 24, 46 and 51 reach the neighbours at all.
bool IsRecalcKind(std::intptr_t Kind);
bool NeedsRebuild(TMessage& Message);
void NotifyIntersectingShapes(TMessage& Message);
void NotifyOtherFloorShapes(TMessage& Message);
// The drawn shape of the first added section of the shape's component; nullptr.
TCaDigitizerShape* FindAddedSectionShape(TCaDigitizerShape* Shape);
// Whether the two components' floor instances overlap in height.
bool ElevationsOverlap(TCaDigitizerShape* A, TCaDigitizerShape* B);
bool IsNotSlabSteel(TCaDigitizerShape* Shape);

// The kind sets of the manager and the shapes.
bool IsFlagClearingKind(std::intptr_t Kind);
bool IsSteelKind(std::intptr_t Kind);
bool IsSlopeKind(std::intptr_t Kind);
bool IsHostKind(std::intptr_t Kind);

// Installs the two entries into the manager's slots.
void RegisterRecalcManager();

} // namespace kvld
