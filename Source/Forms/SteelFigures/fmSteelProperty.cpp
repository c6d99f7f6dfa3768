/*
 * Shows and edits a figure's bend, kink, name, type and formula. SetFigure comes before Setup,
 * which fills the fields from the figure and the store; from then on each change of the bend text
 * refills the kink list. OK collects the fields into an entry for ApplySteelProperty, which works
 * on the present figure or makes a new one. A new figure is held in FNewFigure until the caller
 * fetches it with TakeNewFigure.
 */
#include "Forms/SteelFigures/fmSteelProperty.h"

#include "BusiModel/SteelShapes/unCaSteelStore.h"
#include "Forms/SteelFigures/kvldSteelProperty.h"
#include "Platform/Graphics/kvldQtText.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TFrmSteelProperty::TFrmSteelProperty(QWidget* Parent) : QDialog(Parent)
{
    setWindowTitle("钢筋图属性");
    cbbBended = new QComboBox(this);
    cbbBended->setEditable(true);
    cbbKink = new QComboBox(this);
    cbbKink->setEditable(true);
    edtSteelName = new QLineEdit(this);
    lblFormula = new QLabel("计算公式：", this);
    edtFormula = new QLineEdit(this);
    rb1 = new QRadioButton("直筋", this);
    rb2 = new QRadioButton("箍筋", this);
    rb1->setChecked(true);
    rbCheck = new QCheckBox("比对钢筋和图号属性", this);
    btnOk = new QPushButton("确定", this);
    btnOk->setDefault(true);
    btnCancel = new QPushButton("取消", this);

    auto* types = new QHBoxLayout;
    types->addWidget(rb1);
    types->addWidget(rb2);
    types->addStretch();
    auto* form = new QFormLayout;
    form->addRow("弯折情况：", cbbBended);
    form->addRow("弯钩情况：", cbbKink);
    form->addRow("钢筋图名：", edtSteelName);
    form->addRow("钢筋类型：", types);
    form->addRow(lblFormula, edtFormula);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(rbCheck);
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto* all = new QVBoxLayout(this);
    all->addLayout(form);
    all->addLayout(buttons);
    resize(380, 230);

    connect(cbbBended, &QComboBox::currentTextChanged, this, [this] { BendedChanged(); });
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TFrmSteelProperty::~TFrmSteelProperty() = default;

void TFrmSteelProperty::SetFigure(TObject* Figure)
{
    // Null or an object of another class leaves the earlier figure set.
    if (auto* figure = dynamic_cast<TCaSysStoreSteel*>(Figure))
        FFigure = figure;
}

void TFrmSteelProperty::Setup(TCaSteelStore* Store, bool EditMode)
{
    FStore = Store;
    // Clears the result of an earlier run, as the dialog can be set up more than once.
    setResult(0);
    FEditMode = EditMode;
    lblFormula->setVisible(EditMode);
    edtFormula->setVisible(EditMode);
    if (!FFigure) {
        // Filling the list changes the current text, which would run BendedChanged for a bend
        // nobody chose.
        const QSignalBlocker blocker(cbbBended);
        cbbBended->clear();
        if (FStore)
            cbbBended->addItems(kvld::ToQStringList(kvld::BendCodes(*FStore)));
        // Qt makes the first item current when an empty box is filled; this leaves the field blank
        // instead.
        cbbBended->setCurrentIndex(-1);
        return;
    }
    // A changed text runs BendedChanged, so the kink list already suits this bend when the kink is
    // set below. FStore must be set by then.
    cbbBended->setEditText(kvld::ToQString(FFigure->GetBended()));
    cbbKink->setEditText(kvld::ToQString(FFigure->GetKink()));
    // Without edit mode the figure only lends its values, and the name field is left alone.
    if (EditMode)
        edtSteelName->setText(kvld::ToQString(FFigure->GetName()));
    if (FFigure->GetSteelType() == TCaSysStoreSteel::kStraightBar)
        rb1->setChecked(true);
    else if (FFigure->GetSteelType() == TCaSysStoreSteel::kHoopBar)
        rb2->setChecked(true);
    edtFormula->setText(kvld::ToQString(FFigure->GetFormula()));
}

void TFrmSteelProperty::BendedChanged()
{
    std::vector<std::string> kinks;
    if (!FStore || !kvld::KinkCodesOf(*FStore, kvld::FromQString(cbbBended->currentText()), kinks))
        return;
    // Clearing and refilling the box replaces its text, so the entry is saved and put back, even
    // when the new list does not contain it.
    const QString text = cbbKink->currentText();
    cbbKink->clear();
    cbbKink->addItems(kvld::ToQStringList(kinks));
    cbbKink->setEditText(text);
}

void TFrmSteelProperty::btnOkClick()
{
    kvld::TSteelPropertyEntry entry;
    entry.Name = kvld::FromQString(edtSteelName->text());
    entry.Bended = kvld::FromQString(cbbBended->currentText());
    entry.Kink = kvld::FromQString(cbbKink->currentText());
    entry.Formula = kvld::FromQString(edtFormula->text());
    entry.SteelType = rb1->isChecked() ? 0 : rb2->isChecked() ? 1 : -1;
    entry.Compare = rbCheck->isChecked();
    std::unique_ptr<TCaSysStoreSteel> made;
    TCaSysStoreSteel* figure = kvld::ApplySteelProperty(entry, FEditMode, FFigure, made);
    // Null means the entry was not applied: the dialog stays open with the fields as typed.
    if (!figure)
        return;
    // FNewFigure takes over ownership, since made ends with this method while FFigure is a plain
    // pointer.
    if (made)
        FNewFigure = std::move(made);
    FFigure = figure;
    accept();
}

// The caller becomes the owner; a second call answers null.
std::unique_ptr<TCaSysStoreSteel> TFrmSteelProperty::TakeNewFigure() { return std::move(FNewFigure); }
