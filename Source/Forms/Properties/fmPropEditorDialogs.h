#pragma once
// The program's dialogs behind the parameter grid's "..." buttons.
#include "Forms/Properties/kvldPropEditorDialogs.h"

#include <memory>

class QWidget;

// Dialogs owned by Owner's window. Those the program does not offer yet
// (the hoop choosers, the hoop type dialog, the section editor) answer as
// cancelled, so that nothing changes.
std::unique_ptr<kvld::IPropEditorDialogs> MakePropEditorDialogs(QWidget* Owner);
