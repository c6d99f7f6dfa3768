/*
 * Creates both buttons, places them in the grid and connects "取消" to reject. "确定" is returned
 * unconnected, so the caller decides what it checks before closing.
 */
#include "Forms/BoardDialogs/kvldDialogButtons.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>

namespace kvld {

std::pair<QPushButton*, QPushButton*> AddDialogButtons(QDialog& Dialog, QGridLayout& Grid, int Row)
{
    auto* ok = new QPushButton("确定", &Dialog);
    ok->setDefault(true);
    auto* cancel = new QPushButton("取消", &Dialog);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    // Spans the columns the grid has at this moment, so the dialog's other cells should be added
    // first.
    Grid.addLayout(buttons, Row, 0, 1, Grid.columnCount());
    QObject::connect(cancel, &QPushButton::clicked, &Dialog, &QDialog::reject);
    return {ok, cancel};
}

} // namespace kvld
