#pragma once
// The project data updaters the program registers: girders of files before
// "1.00.0013" keep their span sections in span components, and files before
// "1.00.0015" still have apron and parapet definitions.
#include "BusiModel/Project/unCaProjectDataUpdate.h"

// Moves the section shapes of a girder's span components into the girder's
// span-shape list, sets the span offsets from the spans' alignment and removes
// the span components; then the project is recalculated. Exceptions are
// swallowed: the project stays as far as it got. Answers 0.
class TCaProjectData_UpdateGirderComp : public TCaProjectDataUpdater {
    KVLD_CLASS(TCaProjectData_UpdateGirderComp, TCaProjectDataUpdater)

public:
    int Execute(TCaProject* Project) override;
};

// Removes the definitions of sub-class "散水" or "栏板", last first.
// Exceptions are swallowed. Answers 0.
class TCaProjectData_DeleteBPComp : public TCaProjectDataUpdater {
    KVLD_CLASS(TCaProjectData_DeleteBPComp, TCaProjectDataUpdater)

public:
    int Execute(TCaProject* Project) override;
};

// Registers both in the program's registry, for "1.00.0013" and "1.00.0015".
void RegisterProjectDataUpdateClasses();
