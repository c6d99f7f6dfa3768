#pragma once
// A settings form shown modally over the active window: it shows the values,
// and on OK they are read back.
#include <QApplication>
#include <QDialog>

namespace kvld {

template <class TForm, class TSettings> bool RunModalSettings(TSettings& Settings)
{
    TForm form(QApplication::activeWindow());
    form.Show(Settings);
    if (form.exec() != QDialog::Accepted)
        return false;
    form.Read(Settings);
    return true;
}

} // namespace kvld
