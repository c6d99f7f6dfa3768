#pragma once
// The modal step over "构件属性": the dialog met and the working copy it edits.
#include "BusiModel/Components/unCaComponentCopy.h"
#include "Forms/Properties/fmEstProperties.h"
#include "Forms/Properties/kvldEstProperties.h"

#include "Platform/Ui/UiTestSupport.h"

#include <QWidget>

#include <functional>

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

// Step runs on "构件属性" when it is the next modal window; Shown is set then.
inline void OnNextEstProperties(bool& Shown, std::function<void(TfrmEstProperties&)> Step)
{
    OnNextModal([&Shown, step = std::move(Step)](QWidget* Modal) {
        auto* dialog = dynamic_cast<TfrmEstProperties*>(Modal);
        ASSERT_NE(dialog, nullptr);
        Shown = true;
        step(*dialog);
    });
}

} // namespace kvld::test
