/*
 * Appends a right-aligned row with the default OK button and a cancel button to the caller's
 * layout; Owner becomes their parent, and connecting the clicks is left to the caller.
 */
#include "Forms/Settings/fmDialogButtons.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace kvld {

std::pair<QPushButton*, QPushButton*> AddOkCancelRow(QWidget* Owner, QBoxLayout& Layout, const char* OkName,
                                                      const char* CancelName)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    auto* ok = new QPushButton("确定", Owner);
    ok->setObjectName(OkName);
    ok->setDefault(true);
    auto* cancel = new QPushButton("取消", Owner);
    cancel->setObjectName(CancelName);
    row->addWidget(ok);
    row->addWidget(cancel);
    Layout.addLayout(row);
    return {ok, cancel};
}

} // namespace kvld
