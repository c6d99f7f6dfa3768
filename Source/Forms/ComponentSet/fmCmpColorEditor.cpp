/*
 * Shows a table of component names and default colours and lets the user repaint one row at a
 * time. FLogic, built over the shared default colour list, holds the values; the table only
 * mirrors them, so each edit goes into FLogic first and ShowRow then repaints the cell from it. OK
 * ends in FLogic.Accept and every other way out in FLogic.Cancel.
 */
#include "Forms/ComponentSet/fmCmpColorEditor.h"

#include "BusiModel/Components/unCaGJDefaultColorList.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Graphics/kvldQtColor.h"

#include <QColorDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

TfmCmpColorEditor::TfmCmpColorEditor(QWidget* Parent) : QDialog(Parent), FLogic(GJDefaultColorList())
{
    setObjectName("fmCmpColorEditor");
    setWindowTitle(QString::fromUtf8("构件默认色系设置"));
    resize(300, 361);
    thgParamList = new QTableWidget(FLogic.RowCount(), 3, this);
    thgParamList->setObjectName("thgParamList");
    thgParamList->setHorizontalHeaderLabels(
        {QString::fromUtf8("构件名称"), QString::fromUtf8("默认色系"), QString::fromUtf8("序号")});
    thgParamList->setColumnWidth(0, 133);
    thgParamList->setColumnWidth(1, 128);
    thgParamList->setColumnHidden(2, true);
    thgParamList->verticalHeader()->hide();
    thgParamList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int row = 0; row < FLogic.RowCount(); ++row) {
        thgParamList->setItem(row, 0, new QTableWidgetItem(QString::fromStdString(FLogic.Name(row))));
        thgParamList->setItem(row, 1, new QTableWidgetItem);
        thgParamList->setItem(row, 2, new QTableWidgetItem(QString::number(row + 1)));
        auto* button = new QToolButton(thgParamList);
        button->setText("...");
        // Captures row by value: the loop variable is gone by the time the button is clicked.
        connect(button, &QToolButton::clicked, this, [this, row] { EditColor(row); });
        auto* cell = new QWidget(thgParamList);
        auto* cellLayout = new QHBoxLayout(cell);
        cellLayout->setContentsMargins(0, 0, 0, 0);
        cellLayout->addStretch();
        cellLayout->addWidget(button);
        thgParamList->setCellWidget(row, 1, cell);
        // Needs the column 1 item set above, since item() returns null for an empty cell.
        ShowRow(row);
    }
    btnOK = new QPushButton(QString::fromUtf8("确定"), this);
    btnCancel = new QPushButton(QString::fromUtf8("取消"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(thgParamList);
    layout->addLayout(buttons);
    connect(btnOK, &QPushButton::clicked, this, [this] { OKClicked(); });
    // QDialog::reject is virtual, so this connection still runs the override below and its
    // FLogic.Cancel.
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfmCmpColorEditor::ShowRow(int Row)
{
    thgParamList->item(Row, 1)->setBackground(kvld::WinColorToQColor(kvld::ColorToRGB(FLogic.Color(Row))));
}

void TfmCmpColorEditor::EditColor(int Row)
{
    QColor color = kvld::WinColorToQColor(kvld::ColorToRGB(FLogic.Color(Row)));
    // A set PickColor replaces the dialog. A cancelled QColorDialog returns an invalid colour,
    // which makes chosen false and leaves the row as it was.
    const bool chosen = PickColor ? PickColor(color) : [&] {
        const QColor picked = QColorDialog::getColor(color, this);
        color = picked;
        return picked.isValid();
    }();
    if (!chosen)
        return;
    // Keeps the low 24 bits, the three colour channels: 0xFF0000FF would be stored as 0x000000FF.
    FLogic.SetColor(Row, kvld::QColorToWinColor(color) & 0x00FFFFFF);
    ShowRow(Row);
    thgParamList->viewport()->update();
}

void TfmCmpColorEditor::OKClicked()
{
    // An empty string means accepted; any other text is shown as the reason, and the dialog stays
    // open with its edits.
    const std::string refusal = FLogic.Accept();
    if (!refusal.empty()) {
        kvld::Notifier().ShowMessage(kvld::TMessageKind::Warning, refusal, "警告");
        return;
    }
    accept();
}

void TfmCmpColorEditor::reject()
{
    // Esc and the title bar's close drop the edits as "取消" does, so that the
    // table in memory never holds colours its file does not.
    FLogic.Cancel();
    QDialog::reject();
}
