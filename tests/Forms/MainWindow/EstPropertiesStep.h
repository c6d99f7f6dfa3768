#pragma once
// The modal step over "构件属性": the dialog met and the working copy it edits.
#include "BusiModel/Components/unCaComponentCopy.h"
#include "Forms/Properties/fmEstProperties.h"
#include "Forms/Properties/kvldEstProperties.h"

#include <QWidget>

namespace kvld::test {

// The copy that "构件属性" edits, nullptr when Modal is another window; Shown
// is set when it is the dialog.
inline TCaComponentCopy* EstPropertiesCopy(QWidget* Modal, bool& Shown)
{
    auto* dialog = dynamic_cast<TfrmEstProperties*>(Modal);
    if (!dialog)
        return nullptr;
    Shown = true;
    return dialog->Logic().Frame().WorkingCopy();
}

} // namespace kvld::test
