#pragma once
// The project the clipboard pastes from: a project of its own kind, so that the
// lists it hands copies to can tell a paste source from the open project.
#include "BusiModel/Project/unCaProject.h"

class TCaClipProject : public TCaProject {
    KVLD_CLASS(TCaClipProject, TCaProject)

public:
    TCaClipProject() = default;

    // Definitions pasted here take the floor mapping of the current sheet.
    TCaBaseItem* GetPasteFloorMapping() override;
};
