#include "Forms/Common/kvldPaneSizes.h"

#include <QSplitter>

namespace kvld {

void RefuseSmallPanes(QSplitter& Splitter, int MinSize)
{
    Splitter.setChildrenCollapsible(false);
    for (int i = 0; i < Splitter.count(); ++i) {
        QWidget* pane = Splitter.widget(i);
        if (Splitter.orientation() == Qt::Horizontal)
            pane->setMinimumWidth(MinSize);
        else
            pane->setMinimumHeight(MinSize);
    }
}

} // namespace kvld
