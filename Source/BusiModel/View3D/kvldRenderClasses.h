#pragma once
// The render classes the 3D view knows, registered at start-up in the
// registry of the current context and removed again at shut-down.

namespace kvld {

void RegisterRenderClasses();
void UnregisterRenderClasses();

} // namespace kvld
