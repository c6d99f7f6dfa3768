/*
 * Builds the vertex dialog on the shared point entry pages and connects each input to the entry
 * fields held by FLogic. Edits flow from widget signals into those fields, and the X and Y labels
 * are refreshed from them at once. Each showing runs the other way: the logic prepares its values
 * and ShowValues copies them into the widgets. OK lets the logic process the entry before the
 * dialog is accepted.
 */
#include "Forms/ShapeEditor/fmVerifyCustomShape.h"

#include "Forms/Common/kvldExpressionKeys.h"
#include "Forms/BoardDialogs/kvldPointEntryPages.h"
#include "Platform/Core/kvldNumText.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

TfrmVerifyCustomShape::TfrmVerifyCustomShape(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmVerifyCustomShape");
    setWindowTitle("顶点定位");
    const kvld::TPointEntryPages pages = kvld::BuildPointEntryPages(*this, "");
    // The editor always asks: the dialog has no check box that stops it.
    pages.DontAsk->hide();
    pgctlDistance = pages.Pages;
    edtXVerify = pages.XEdit;
    edtYVerify = pages.YEdit;
    lblXNum = pages.XNum;
    lblYNum = pages.YNum;
    VerifyRight = new QCheckBox(pages.Distance);
    VerifyRight->move(230, 6);
    VerifyDown = new QCheckBox(pages.Distance);
    VerifyDown->move(230, 42);
    edtVerify = pages.Length;
    edtVerify->setDecimals(5);
    VerifyAngle = pages.AngleEdit;
    VerifyAngle->setSingleStep(0.01);
    for (QLabel* label : pages.Units)
        label->setText("毫米");
    btnOk = pages.Ok;
    btnCancel = pages.Cancel;
    // The connections below capture this reference, so the object behind it must stay in place for
    // as long as the dialog can send signals.
    kvld::TVerifyEntry& fields = FLogic.Fields();
    for (QLineEdit* edit : {edtXVerify, edtYVerify})
        edit->installEventFilter(this);
    // textChanged also fires for setText, so filling the dialog in ShowValues updates the label
    // along with the field.
    connect(edtXVerify, &QLineEdit::textChanged, this, [this, &fields](const QString& Text) {
        fields.edtXVerifyChange(Text.toStdString());
        lblXNum->setText(QString::fromStdString(fields.GetXLabel()));
    });
    connect(edtYVerify, &QLineEdit::textChanged, this, [this, &fields](const QString& Text) {
        fields.edtYVerifyChange(Text.toStdString());
        lblYNum->setText(QString::fromStdString(fields.GetYLabel()));
    });
    connect(VerifyRight, &QCheckBox::toggled, this, [&fields](bool On) { fields.SetVerifyRight(On); });
    connect(VerifyDown, &QCheckBox::toggled, this, [&fields](bool On) { fields.SetVerifyDown(On); });
    connect(edtVerify, &QDoubleSpinBox::valueChanged, this, [&fields](double Value) { fields.SetLength(Value); });
    connect(VerifyAngle, &QDoubleSpinBox::textChanged, this,
            [&fields](const QString& Text) { fields.SetAngleText(Text.toStdString()); });
    // Index 1 is the angle page; any other index, including -1 for no page, counts as distance.
    connect(pgctlDistance, &QTabWidget::currentChanged, this, [&fields](int Index) {
        fields.SetPage(Index == 1 ? kvld::TVerifyEntry::TPage::Angle : kvld::TVerifyEntry::TPage::Distance);
    });
    connect(btnOk, &QPushButton::clicked, this, [this] {
        FLogic.btnOkClick();
        accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmVerifyCustomShape::showEvent(QShowEvent* Event)
{
    // The logic must prepare its values before the widgets read them, and both happen before the
    // base class handles the show event.
    FLogic.ShowValues();
    ShowValues();
    QDialog::showEvent(Event);
}

void TfrmVerifyCustomShape::ShowValues()
{
    kvld::TVerifyEntry& fields = FLogic.Fields();
    edtXVerify->setText(QString::fromStdString(fields.GetXText()));
    edtYVerify->setText(QString::fromStdString(fields.GetYText()));
    VerifyRight->setChecked(fields.GetVerifyRight());
    VerifyDown->setChecked(fields.GetVerifyDown());
    // The length first: the angle's text is the logic's own.
    const std::string angle = fields.GetAngleText();
    edtVerify->setValue(fields.GetLength());
    // Setting the spin box sends its own formatted text to the fields through textChanged: with
    // two decimals, "30" would become "30.00". The text saved above is therefore written back
    // afterwards. A text that is no number shows as 0.
    VerifyAngle->setValue(kvld::StrToFloatDef(angle, 0));
    fields.SetAngleText(angle);
}

bool TfrmVerifyCustomShape::eventFilter(QObject* Watched, QEvent* Event)
{
    // Returning true swallows the key before the line edit sees it; the two spin boxes are not
    // filtered.
    if ((Watched == edtXVerify || Watched == edtYVerify) && kvld::IsExpressionLetterKey(Event))
        return true;
    return QDialog::eventFilter(Watched, Event);
}
