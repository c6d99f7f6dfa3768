#pragma once
// The program's dialogs behind the parameter grid's "..." buttons.
#include "Forms/Properties/kvldPropEditorDialogs.h"

#include <memory>

class QWidget;

// Dialogs owned by Owner's window.
std::unique_ptr<kvld::IPropEditorDialogs> MakePropEditorDialogs(QWidget* Owner);

namespace kvld {
// The colour dialog "颜色" over Parent's window, started on Colour (a stored
// colour number), which takes the choice; false when cancelled.
bool ChooseShapeColour(QWidget* Parent, int& Colour);
} // namespace kvld
