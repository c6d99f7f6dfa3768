#include "Forms/Summaries/kvldWheelToGridKeys.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>

#include <algorithm>

namespace kvld {

TWheelToGridKeys::TWheelToGridKeys(QAbstractItemView& Watched, std::vector<QAbstractItemView*> Lists)
    : QObject(&Watched), FWatched(Watched), FLists(std::move(Lists))
{
    FWatched.viewport()->installEventFilter(this);
}

bool TWheelToGridKeys::eventFilter(QObject* Object, QEvent* Event)
{
    if (Object != FWatched.viewport() || Event->type() != QEvent::Wheel)
        return false;
    QWidget* focused = FWatched.window()->focusWidget();
    const auto found = std::find(FLists.begin(), FLists.end(), focused);
    if (found == FLists.end())
        return false;
    QAbstractItemView& list = **found;
    // A sideways turn is not ours.
    const int turn = static_cast<QWheelEvent*>(Event)->angleDelta().y();
    if (turn == 0)
        return false;
    const bool forward = turn > 0;
    const QAbstractItemModel* model = list.model();
    const bool onLast = model && list.currentIndex().row() == model->rowCount() - 1;
    if (!forward && onLast)
        return true;
    QKeyEvent key(QEvent::KeyPress, forward ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(&list, &key);
    return true;
}

} // namespace kvld
