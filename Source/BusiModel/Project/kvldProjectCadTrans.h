#pragma once
// The CAD special-character translation pairs of the open document's project.
class TCaCADTransList;

namespace kvld {

// Through the project's settings manager; nullptr without an open project.
TCaCADTransList* GetProjectTransList();

} // namespace kvld
