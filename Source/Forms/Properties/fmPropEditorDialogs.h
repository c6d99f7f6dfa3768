#pragma once
// The program's dialogs behind the parameter grid's "..." buttons.
#include "Forms/Properties/kvldPropEditorDialogs.h"

#include <memory>

class QWidget;

// Dialogs owned by Owner's window. The section editor, which the program
// does not offer yet, is never made.
std::unique_ptr<kvld::IPropEditorDialogs> MakePropEditorDialogs(QWidget* Owner);
