#pragma once
// The mouse wheel over a list moves the current record of the list that has
// the focus, one record per turn, as the arrow keys do, instead of scrolling
// the list under the mouse.
#include <QObject>

#include <vector>

class QAbstractItemView;

namespace kvld {

class TWheelToGridKeys : public QObject {
public:
    // Watches the wheel over Watched; Lists are the lists whose focus turns
    // the wheel into keys.
    TWheelToGridKeys(QAbstractItemView& Watched, std::vector<QAbstractItemView*> Lists);

protected:
    bool eventFilter(QObject* Object, QEvent* Event) override;

private:
    QAbstractItemView& FWatched;
    std::vector<QAbstractItemView*> FLists;
};

} // namespace kvld
