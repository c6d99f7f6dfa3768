#pragma once
// What the generations along brick walls (lintels, ring beams, copings)
// share: the removal of a wall's earlier generated members of a kind, the
// hosting of a new member's vertices on the wall, values written on every
// floor instance, the section size text, and the end of a run, which
// recalculates a changed project or takes back a run that changed nothing.
#include <string_view>

class TCaBluePrint;
class TCaBluePrintComponent;
class TCaDigitizerShape;
class TCaProject;

namespace kvld {

// The shapes hosted by the wall whose sub-class is SubClass and whose
// instances are marked generated leave the wall and the sheets of Sheet's
// floor; those placed by hand stay. The answer: how many left.
int RemoveGeneratedHosted(TCaDigitizerShape& Wall, std::string_view SubClass, TCaBluePrint* Sheet);

// Every vertex of Shape that is a hosted point joins the wall's hosted
// points, between the wall's first and last vertex.
void HostVerticesOnWall(TCaDigitizerShape& Shape, TCaDigitizerShape& Wall);

// The expression on every floor instance of the component.
void SetOnAllFloors(TCaBluePrintComponent& Component, std::string_view Code, std::string_view Expression);

// The section shape is told of its new values and recalculated; its size
// text becomes the component's "截面尺寸" on every floor instance.
void RefreshSectionSize(TCaBluePrintComponent& Component);

// A run that changed something recalculates the project under the progress
// form and tells its observers; a run that made arcs commits its step for
// good, since arcs cannot be taken back. A run that changed nothing rolls
// its open step back.
void FinishGenerationRun(TCaProject* Project, bool Changed, bool ArcMade);

} // namespace kvld
