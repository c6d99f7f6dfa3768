#pragma once
// The small pieces of the plain Qt dialogs that pick from read-only tables:
// a table of whole rows without a row header, its rows filled by texts, a
// button with its hint, and the closing row of buttons at the right.
#include "Platform/Graphics/kvldQtText.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include <initializer_list>
#include <string>

namespace kvld {

inline QTableWidget* NewPlainTable(const char* Name, std::initializer_list<const char*> Titles, QWidget* Parent)
{
    auto* table = new QTableWidget(0, static_cast<int>(Titles.size()), Parent);
    table->setObjectName(Name);
    QStringList captions;
    for (const char* title : Titles)
        captions << ToQString(title);
    table->setHorizontalHeaderLabels(captions);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    return table;
}

inline void SetPlainTableRow(QTableWidget& Table, int Row, std::initializer_list<std::string> Texts)
{
    int column = 0;
    for (const std::string& text : Texts)
        Table.setItem(Row, column++, new QTableWidgetItem(ToQString(text)));
}

inline QPushButton* NewHintButton(const char* Name, const char* Caption, const char* Hint, QWidget* Parent)
{
    auto* button = new QPushButton(ToQString(Caption), Parent);
    button->setObjectName(Name);
    button->setToolTip(ToQString(Hint));
    return button;
}

// The buttons after a stretch, in order.
inline QHBoxLayout* NewButtonRow(std::initializer_list<QPushButton*> Buttons)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* button : Buttons)
        row->addWidget(button);
    return row;
}

// "确定" (btnOk) closing Dialog with OK and "取消" (btnCancel) with Cancel.
inline QHBoxLayout* NewOkCancelRow(QDialog& Dialog)
{
    QPushButton* ok = NewHintButton("btnOk", "确定", "", &Dialog);
    QPushButton* cancel = NewHintButton("btnCancel", "取消", "", &Dialog);
    QObject::connect(ok, &QPushButton::clicked, &Dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &Dialog, &QDialog::reject);
    return NewButtonRow({ok, cancel});
}

} // namespace kvld
