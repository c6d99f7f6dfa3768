#pragma once
// What the commands that paste copies of placed components share once a copy
// stands at its new place: the component gets its per-floor components and
// the source's parameters, girders are recalculated, construct pillars rebuilt
// from their section, and the definition comes to the sheet's floor.
class TCaBluePrint;
class TCaBluePrintComponent;
class TCaClipBoard;
class TCaCompParamList;
class TCaDigitizerShape;
class TCaImageMediator;
class TCaProject;
class TObject;

namespace kvld {

// Parameters set while placing take back the expression placing gives them,
// as a copy placed on another floor is placed there anew.
void ApplyDisposeExpressions(TCaCompParamList* Params);

// Source is the component of the copied shape (nullptr when unknown).
void PlacePastedComponent(TCaImageMediator& Mediator, TCaProject& Project, TCaBluePrint& Sheet,
                          TCaDigitizerShape& Shape, TCaBluePrintComponent* Source);

// A pasted copy (Pasted, made from the clipboard's Copy) moved by the model
// offset (DX, DY): a copy that cannot move there, or a placed shape whose
// host or slab check fails, leaves the sheet again (its definition too when
// that has no instance left); a placed shape that stays takes the copy's
// vertex heights and slope and is bound to the sheet's floor. Answers whether
// the copy stayed; notes and other shapes only move.
bool PlacePastedCopy(TCaImageMediator& Mediator, TCaProject& Project, TCaBluePrint& Sheet, TCaClipBoard& Clipboard,
                     TObject* Copy, TObject* Pasted, double DX, double DY);

} // namespace kvld
