#include "Forms/Common/kvldExpressionKeys.h"

#include "Forms/BoardDialogs/kvldScaleDialog.h"

#include <QKeyEvent>

namespace kvld {

bool IsExpressionLetterKey(QEvent* Event)
{
    if (Event->type() != QEvent::KeyPress)
        return false;
    const QString text = static_cast<QKeyEvent*>(Event)->text();
    return text.size() == 1 && !TScaleDialog::edtNumKeyPress(text[0].unicode());
}

} // namespace kvld
