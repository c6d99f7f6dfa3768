#pragma once
// Brick walls of a project saved before "1.00.0012": the constructional
// pillars it holds are dropped, the wall and pillar parameters brought in line
// with the system library, and pillars and lintels generated anew as the
// program places them.
class TCaComponentStore;
class TCaImageMediator;
class TCaImageProxy;

namespace kvld {

// Runs over the mediator's project inside the progress form. A step that
// raises is named (the project keeps what was done before it).
void UpgradeBrickWalls(TCaImageMediator& Mediator, TCaImageProxy* Proxy, const TCaComponentStore& Store);

} // namespace kvld
