/*
 * Runs the dialog that places a vertex relative to a base point, by two distances with arrow
 * buttons for the direction, or by distance and angle. Input signals feed FLogic, which also
 * decides which arrows are down; the buttons merely mirror it through RefreshDirections. Each
 * showing resets the inputs to zero, and OK has FLogic compute the result before the dialog
 * closes.
 */
#include "Forms/BoardDialogs/fmVerifyFirstEntry.h"

#include "Forms/Common/kvldExpressionKeys.h"
#include "Forms/BoardDialogs/kvldPointEntryPages.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

using TDirection = kvld::TVerifyFirstEntry::TDirection;

// A speed button with an arrow in place of its image-list glyph.
QToolButton* DirectionButton(QWidget* Parent, const char* Arrow, int Left, int Top)
{
    auto* button = new QToolButton(Parent);
    button->setText(QString::fromUtf8(Arrow));
    // A checkable button flips itself when clicked, before the clicked handler runs;
    // RefreshDirections then sets it to what FLogic says.
    button->setCheckable(true);
    button->setGeometry(Left, Top, 23, 22);
    return button;
}

} // namespace

TfrmVerifyFirstEntry::TfrmVerifyFirstEntry(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmVerifyFirstEntry");
    setWindowTitle("顶点定位");
    const kvld::TPointEntryPages pages = kvld::BuildPointEntryPages(*this, "下次不再弹出");
    pgctlDistance = pages.Pages;
    tsDistance = pages.Distance;
    edtXVerify = pages.XEdit;
    edtYVerify = pages.YEdit;
    lblXNum = pages.XNum;
    lblYNum = pages.YNum;
    btnVerifyLeft = DirectionButton(tsDistance, "←", 215, 6);
    btnVerifyRight = DirectionButton(tsDistance, "→", 240, 6);
    btnVerifyUp = DirectionButton(tsDistance, "↑", 215, 42);
    btnVerifyDown = DirectionButton(tsDistance, "↓", 240, 42);
    tsAngle = pages.Angle;
    edtVerify = pages.Length;
    VerifyAngle = pages.AngleEdit;
    VerifyAngle->setSingleStep(0.01);
    lblUnit1 = pages.Units[0];
    lblUnit2 = pages.Units[1];
    lblUnit3 = pages.Units[2];
    chkFirstPoint = pages.DontAsk;
    btnOk = pages.Ok;
    btnOk->setDefault(true);
    btn1 = pages.Cancel;
    // This writes through the three label pointers and RefreshDirections through the four buttons,
    // so both must come after those are assigned.
    SetUnitCaption("毫米");
    RefreshDirections();

    for (QLineEdit* edit : {edtXVerify, edtYVerify})
        edit->installEventFilter(this);
    connect(edtXVerify, &QLineEdit::textChanged, this, [this](const QString& Text) {
        FLogic.edtXVerifyChange(Text.toStdString());
        lblXNum->setText(QString::fromStdString(FLogic.GetXLabel()));
    });
    connect(edtYVerify, &QLineEdit::textChanged, this, [this](const QString& Text) {
        FLogic.edtYVerifyChange(Text.toStdString());
        lblYNum->setText(QString::fromStdString(FLogic.GetYLabel()));
    });
    // The arrows use clicked rather than toggled: setChecked in RefreshDirections emits toggled,
    // which would lead back into Press.
    connect(btnVerifyLeft, &QToolButton::clicked, this, [this] { Press(TDirection::Left); });
    connect(btnVerifyRight, &QToolButton::clicked, this, [this] { Press(TDirection::Right); });
    connect(btnVerifyUp, &QToolButton::clicked, this, [this] { Press(TDirection::Up); });
    connect(btnVerifyDown, &QToolButton::clicked, this, [this] { Press(TDirection::Down); });
    connect(edtVerify, &QDoubleSpinBox::valueChanged, this, [this](double Value) { FLogic.SetLength(Value); });
    connect(VerifyAngle, &QDoubleSpinBox::textChanged, this,
            [this](const QString& Text) { FLogic.SetAngleText(Text.toStdString()); });
    connect(chkFirstPoint, &QCheckBox::toggled, this, [this](bool On) { FLogic.SetDontShowAgain(On); });
    // Index 1 selects the angle page; every other index, including the -1 of an empty tab widget,
    // selects the distance page.
    connect(pgctlDistance, &QTabWidget::currentChanged, this, [this](int Index) {
        FLogic.SetPage(Index == 1 ? kvld::TVerifyFirstEntry::TPage::Angle : kvld::TVerifyFirstEntry::TPage::Distance);
    });
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btn1, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmVerifyFirstEntry::SetUnitCaption(std::string_view Text)
{
    FLogic.SetUnitCaption(Text);
    for (QLabel* label : {lblUnit1, lblUnit2, lblUnit3})
        label->setText(QString::fromStdString(FLogic.GetUnitCaption()));
}

void TfrmVerifyFirstEntry::showEvent(QShowEvent* Event)
{
    // FLogic is reset before the widgets, whose change signals then write into the fresh state.
    FLogic.FormShow();
    // setText and setValue signal only a real change, so an edit already showing "0" sends nothing
    // to FLogic here.
    edtXVerify->setText("0");
    edtYVerify->setText("0");
    edtVerify->setValue(0);
    VerifyAngle->setValue(0);
    // The angle is set directly because the spin box may send its formatted text, such as "0.00"
    // with two decimals, or nothing at all if it already stood at zero.
    FLogic.SetAngleText("0");
    QDialog::showEvent(Event);
}

void TfrmVerifyFirstEntry::Press(TDirection Direction)
{
    // One press can affect more than the clicked arrow, so all four are refreshed from FLogic
    // afterwards.
    FLogic.PressDirection(Direction);
    RefreshDirections();
}

void TfrmVerifyFirstEntry::RefreshDirections()
{
    const std::pair<QToolButton*, TDirection> buttons[] = {{btnVerifyLeft, TDirection::Left},
                                                           {btnVerifyRight, TDirection::Right},
                                                           {btnVerifyUp, TDirection::Up},
                                                           {btnVerifyDown, TDirection::Down}};
    for (const auto& [button, direction] : buttons) {
        button->setChecked(FLogic.IsDown(direction));
        // The glyph number is kept on the button as a dynamic property; the visible arrow is the
        // button's text and does not depend on it.
        button->setProperty("Glyph", FLogic.GetGlyph(direction));
    }
}

void TfrmVerifyFirstEntry::btnOkClick()
{
    // The result point must be ready before accept ends exec, since the caller reads it right
    // after.
    FLogic.btnOkClick();
    accept();
}

bool TfrmVerifyFirstEntry::eventFilter(QObject* Watched, QEvent* Event)
{
    // A key event accepted by this test is swallowed and never reaches the distance edits; all
    // else takes the normal path.
    if ((Watched == edtXVerify || Watched == edtYVerify) && kvld::IsExpressionLetterKey(Event))
        return true;
    return QDialog::eventFilter(Watched, Event);
}
