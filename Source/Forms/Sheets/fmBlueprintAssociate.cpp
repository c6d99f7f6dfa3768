/*
 * Links two lists to FLogic: choosing a sheet on the left refills the right list with its related
 * sheets, and the check marks there are copied back. FLogic holds the data, and rows match its
 * entries by index. InitAssociation must run to fill the lists, as the constructor only builds and
 * connects the widgets.
 */
#include "Forms/Sheets/fmBlueprintAssociate.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmBluePrintAssociate::TfrmBluePrintAssociate(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmBluePrintAssociate");
    setWindowTitle("设置图纸关联");
    pnl7 = new QWidget(this);
    BPList = new QGroupBox("图纸", pnl7);
    // Installs the layout that FillSheetList later reaches through BPList->layout().
    new QVBoxLayout(BPList);
    auto* related = new QGroupBox("关联图纸", pnl7);
    RelatedBPList = new QListWidget(related);
    (new QVBoxLayout(related))->addWidget(RelatedBPList);
    auto* lists = new QHBoxLayout(pnl7);
    lists->addWidget(BPList);
    lists->addWidget(related);
    pnl2 = new QWidget(this);
    BtnExit = new QPushButton("退出", pnl2);
    BtnOK = new QPushButton("应用", pnl2);
    BtnOkAndClose = new QPushButton("确定", pnl2);
    auto* buttons = new QHBoxLayout(pnl2);
    buttons->addStretch();
    buttons->addWidget(BtnOkAndClose);
    buttons->addWidget(BtnOK);
    buttons->addWidget(BtnExit);
    auto* form = new QVBoxLayout(this);
    form->addWidget(pnl7);
    form->addWidget(pnl2);
    resize(480, 360);
    FSheetButtons = new QButtonGroup(this);
    // idClicked comes from clicks, not from setChecked, so FillSheetList can preselect a button
    // without triggering this.
    connect(FSheetButtons, &QButtonGroup::idClicked, this, [this](int Index) {
        FLogic.BPListClick(Index);
        FillRelatedList();
    });
    connect(RelatedBPList, &QListWidget::itemChanged, this, [this] { TakeChecks(); });
    connect(BtnOK, &QPushButton::clicked, this, [this] {
        // Copies the marks first, so that FLogic applies what the list shows.
        TakeChecks();
        FLogic.BtnOKClick();
    });
    connect(BtnOkAndClose, &QPushButton::clicked, this, [this] {
        TakeChecks();
        FLogic.BtnOkAndCloseClick();
        // With any other result the dialog stays open.
        if (FLogic.GetModalResult() == 1)
            accept();
    });
    connect(BtnExit, &QPushButton::clicked, this, [this] {
        FLogic.BtnExitClick();
        done(FLogic.GetModalResult());
    });
}

// The child widgets still exist here; the QWidget base destructor deletes them afterwards.
TfrmBluePrintAssociate::~TfrmBluePrintAssociate() { FLogic.FormDestroy(); }

void TfrmBluePrintAssociate::InitAssociation(TCaProject* Project, std::function<void()> ShowCurrentSheet)
{
    FLogic.InitAssociation(Project, std::move(ShowCurrentSheet));
    FillSheetList();
    FillRelatedList();
}

void TfrmBluePrintAssociate::FillSheetList()
{
    // buttons() returns a list by value, so removing from the group inside the loop is fine.
    // Deleting a button also takes it out of the layout.
    for (QAbstractButton* button : FSheetButtons->buttons()) {
        FSheetButtons->removeButton(button);
        delete button;
    }
    const auto& names = FLogic.GetSheetNames();
    for (int i = 0; i < static_cast<int>(names.size()); ++i) {
        auto* button = new QRadioButton(QString::fromStdString(names[static_cast<std::size_t>(i)]), BPList);
        BPList->layout()->addWidget(button);
        // The id is the index in GetSheetNames, which idClicked hands to BPListClick.
        FSheetButtons->addButton(button, i);
        button->setChecked(i == FLogic.GetSelectedIndex());
    }
}

void TfrmBluePrintAssociate::FillRelatedList()
{
    // Without the blocker, setFlags on a new row would emit itemChanged, and TakeChecks would
    // store that row's unchecked state before its mark is read below, losing the association.
    const QSignalBlocker blocker(RelatedBPList);
    RelatedBPList->clear();
    for (const auto& related : FLogic.GetRelated()) {
        auto* item = new QListWidgetItem(QString::fromStdString(related.Name), RelatedBPList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(related.Checked ? Qt::Checked : Qt::Unchecked);
    }
}

void TfrmBluePrintAssociate::TakeChecks()
{
    auto& related = FLogic.GetRelated();
    // Row i belongs to entry i because FillRelatedList adds them in order; testing both sizes
    // keeps the index valid if they differ.
    for (int i = 0; i < RelatedBPList->count() && i < static_cast<int>(related.size()); ++i)
        related[static_cast<std::size_t>(i)].Checked = RelatedBPList->item(i)->checkState() == Qt::Checked;
}
