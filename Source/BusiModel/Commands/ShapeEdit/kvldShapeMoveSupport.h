#pragma once
// What the copy and move commands share about a displaced component shape:
// the slope plane through its first vertices, the changes the undo store cannot
// take back, and the additional steel of girder labels that a move voids.
class TCaBluePrint;
class TCaBluePrintComponent;
class TCaDigitizerShape;
class TCaImageMediator;

namespace kvld {

// The plane A X + B Y + Z + D = 0 through the first three vertices, stored as
// the shape's slope plane (A, B, 1, D); nothing with fewer than three or
// when they lie on one line.
void UpdateSlopePlane(TCaDigitizerShape& Shape);
// Each vertex of To takes the height of the vertex of From with its index.
void CopyVertexHeights(TCaDigitizerShape& From, TCaDigitizerShape& To);
// Re-plane and re-height a shape whose slope is active.
void RefreshActiveSlope(TCaDigitizerShape& Shape);
// A component whose spans were edited ("IURE"), a beam span with a section of
// its own, or a span offset from its centre: a change of such a shape cannot
// be undone page by page.
bool NeedsHistoryCut(TCaDigitizerShape& Shape, TCaBluePrintComponent* Component);
// The additional steel of every girder label of the component's per-floor
// components is cleared.
void ClearGirderLabelSteel(TCaBluePrintComponent& Component);
// The same for the shape's own component and for the component of every
// other shape of the sheet of sub-class "框架梁" that overlaps it.
void ClearGirderLabelSteelWithOverlaps(TCaImageMediator& Mediator, TCaBluePrint& Sheet, TCaDigitizerShape& Shape,
                                       TCaBluePrintComponent& Own);

// The open transaction of the command space: committed (with the history
// cleared after it), or rolled back; nothing without one.
void CommitAndClearHistory();
void CommitOpenTransaction();
void RollbackOpenTransaction();

} // namespace kvld
