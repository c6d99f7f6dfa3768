/*
 * Builds a dialog with a list, a column of move buttons beside it and two buttons below. Only
 * btnCancel is connected, to reject.
 */
#include "Forms/Sheets/fmAdjustPageOrder.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TfrmAdjustPageOrder::TfrmAdjustPageOrder(QWidget* Parent) : QDialog(Parent)
{
    setWindowTitle("调整图纸顺序");
    PageList = new QListWidget(this);
    PageList->setObjectName("PageList");
    // Gives each button an object name equal to its member name, so findChild can locate it.
    const auto button = [this](const char* Name, const char* Caption) {
        auto* made = new QPushButton(Caption, this);
        made->setObjectName(Name);
        return made;
    };
    UpBtn = button("UpBtn", "上移");
    DownBtn = button("DownBtn", "下移");
    MoveTop = button("MoveTop", "移到最前");
    MoveBottom = button("MoveBottom", "移到最后");
    btnSort = button("btnSort", "排序");
    // A hidden widget takes no space in the layout, so the column shows four buttons.
    btnSort->hide();
    btnOk = button("btnOk", "确定");
    btnOk->setDefault(true);
    btnCancel = button("btnCancel", "取消");
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* moves = new QVBoxLayout;
    for (QPushButton* move : {UpBtn, DownBtn, MoveTop, MoveBottom, btnSort})
        moves->addWidget(move);
    // The stretch takes the spare height and keeps the buttons at the top.
    moves->addStretch();
    auto* body = new QHBoxLayout;
    body->addWidget(PageList, 1);
    body->addLayout(moves);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto* panel = new QVBoxLayout(this);
    panel->addLayout(body);
    panel->addLayout(buttons);
}
