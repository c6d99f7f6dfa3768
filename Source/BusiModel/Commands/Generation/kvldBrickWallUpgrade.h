#pragma once
// Brick walls of a project saved before "1.00.0012": the constructional
// pillars it holds are dropped, the wall and pillar parameters brought in line
// with the system library, and pillars and lintels generated anew as the
// program places them.
class TCaComponentStore;
class TCaDocument;
class TCaImageMediator;
class TCaImageProxy;

namespace kvld {

// Runs over the mediator's project inside the progress form. A step that
// raises is named (the project keeps what was done before it).
void UpgradeBrickWalls(TCaImageMediator& Mediator, TCaImageProxy* Proxy, const TCaComponentStore& Store);
// The same for a document that no board shows (a project read to be merged):
// it is the current document meanwhile, and a mediator of its own, on its
// first sheet, places what is generated.
void UpgradeBrickWalls(TCaDocument& Document, const TCaComponentStore& Store);

} // namespace kvld
