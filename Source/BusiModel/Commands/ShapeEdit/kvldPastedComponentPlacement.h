#pragma once
// What the commands that paste copies of placed components share once a copy
// stands at its new place: the component gets its per-floor components and
// the source's parameters, girders are recalculated, construct pillars rebuilt
// from their section, and the definition comes to the sheet's floor.
class TCaBluePrint;
class TCaBluePrintComponent;
class TCaDigitizerShape;
class TCaImageMediator;
class TCaProject;

namespace kvld {

// Source is the component of the copied shape (nullptr when unknown).
void PlacePastedComponent(TCaImageMediator& Mediator, TCaProject& Project, TCaBluePrint& Sheet,
                          TCaDigitizerShape& Shape, TCaBluePrintComponent* Source);

} // namespace kvld
