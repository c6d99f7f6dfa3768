#pragma once
// The program's dialogs behind the parameter grid's "..." buttons.
#include "Forms/Properties/kvldPropEditorDialogs.h"

#include <memory>

class QWidget;

// Dialogs owned by Owner's window.
std::unique_ptr<kvld::IPropEditorDialogs> MakePropEditorDialogs(QWidget* Owner);
