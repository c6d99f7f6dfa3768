/*
 * Shows the sheets in a combo box and keeps FLogic's selected index in step with it. FillSheets
 * adds the entries, and either button passes through FLogic before the dialog closes.
 */
#include "Forms/Placement/fmChooseBluePrint.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmChooseBluePrint::TfrmChooseBluePrint(QWidget* Parent) : QDialog(Parent)
{
    setWindowTitle("选择图纸自动生成板");
    Label1 = new QLabel("请从列表中选择目标图纸(用来自动生成板)：", this);
    cbBluePrint = new QComboBox(this);
    btnOk = new QPushButton("确定", this);
    btnCancel = new QPushButton("取消", this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto* panel = new QVBoxLayout(this);
    panel->addWidget(Label1);
    panel->addWidget(cbBluePrint);
    panel->addLayout(buttons);
    resize(360, 120);
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
    connect(cbBluePrint, &QComboBox::currentIndexChanged, this, [this](int Index) { FLogic.SetSelected(Index); });
    FLogic.FormCreate();
}

bool TfrmChooseBluePrint::FillSheets(const std::vector<TCaBluePrint*>& Sheets)
{
    // Entries up to here are already in the combo, so only later ones are added: with 2 present
    // and 3 new, the loop runs over 2 to 4.
    const std::size_t first = FLogic.Entries().size();
    const bool result = FLogic.FillSheets(Sheets);
    // Adding the first item to an empty combo changes its current index, which would otherwise
    // call SetSelected during the fill.
    const QSignalBlocker blocker(cbBluePrint);
    for (std::size_t i = first; i < FLogic.Entries().size(); ++i) {
        const auto& entry = FLogic.Entries()[i];
        cbBluePrint->addItem(QString::fromStdString(entry.Name), QVariant::fromValue(static_cast<void*>(entry.Sheet)));
    }
    cbBluePrint->setCurrentIndex(FLogic.GetSelected());
    return result;
}

void TfrmChooseBluePrint::btnOkClick()
{
    FLogic.btnOkClick(cbBluePrint->currentText().toStdString());
    accept();
}

// Cancel also ends with accept, so the result of exec does not tell the buttons apart; ChosenName
// does.
void TfrmChooseBluePrint::btnCancelClick()
{
    FLogic.btnCancelClick();
    accept();
}
