#pragma once
// Removing placed shapes from a sheet so that nothing counts what the sheet
// no longer shows, and an undo of the step gives everything back.
#include <vector>

class TCaBluePrint;
class TCaDigitizerShape;
class TCaProject;

namespace kvld {

// Removes the shapes from the sheet, hosted shapes before their hosts. Their
// sheet components edit copies of their sections first, so the history keeps
// the sections that undo gives back; a component left without sections then
// leaves the project with its storey components. Call inside a step.
void RemovePlacedShapes(TCaProject* Project, TCaBluePrint& Sheet, const std::vector<TCaDigitizerShape*>& Shapes);

// The same for shapes that may lie on any sheet of Sheet's floor (generated
// shapes hosted on a wall); answers how many of them a sheet held.
int RemoveShapesFromFloorSheets(TCaBluePrint* Sheet, const std::vector<TCaDigitizerShape*>& Shapes);

} // namespace kvld
