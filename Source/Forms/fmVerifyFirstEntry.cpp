/*
 * Runs a dialog that places a point by signed expressions with direction buttons, or by a length
 * and an angle. Widget signals pass each change to FLogic, and the direction buttons are redrawn
 * from its state after every press. Unlike a dialog that remembers its input, showing this one
 * sets the entry fields back to zero. OK calls the logic before accepting; Cancel rejects without
 * calling it.
 */
#include "Forms/fmVerifyFirstEntry.h"

#include "Forms/kvldExpressionKeys.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

using TDirection = kvld::TVerifyFirstEntry::TDirection;

constexpr double kSpinBound = 1e12;

QLineEdit* ExpressionEdit(QWidget* Parent, int Top)
{
    auto* edit = new QLineEdit("0", Parent);
    edit->setGeometry(40, Top, 100, 21);
    edit->setToolTip("可以输入类似3+5的表达式");
    return edit;
}

// The range is symmetric, so negative entries are allowed up to the same size as positive ones.
// Decimals also sets the rounding of the stored value, not just its display.
QDoubleSpinBox* SpinEdit(QWidget* Parent, int Top, double Max, int Decimals, double Step)
{
    auto* spin = new QDoubleSpinBox(Parent);
    spin->setGeometry(60, Top, 120, 21);
    spin->setRange(-Max, Max);
    spin->setDecimals(Decimals);
    spin->setSingleStep(Step);
    // Keeps the decimal point independent of the system language, since the angle's text itself is
    // passed to the logic.
    spin->setLocale(QLocale::c());
    return spin;
}

// A speed button with an arrow in place of its image-list glyph.
QToolButton* DirectionButton(QWidget* Parent, const char* Arrow, int Left, int Top)
{
    auto* button = new QToolButton(Parent);
    // The arrows are outside ASCII, so the bytes are converted explicitly as UTF-8.
    button->setText(QString::fromUtf8(Arrow));
    // A checkable button flips itself when clicked, before the clicked handler runs;
    // RefreshDirections then sets the state the logic wants.
    button->setCheckable(true);
    button->setGeometry(Left, Top, 23, 22);
    return button;
}

QLabel* UnitLabel(QWidget* Parent, int Left, int Top)
{
    // The millimetre text is only the initial caption; SetUnitCaption replaces it on all three
    // labels.
    auto* label = new QLabel("毫米", Parent);
    label->move(Left, Top);
    return label;
}

} // namespace

TfrmVerifyFirstEntry::TfrmVerifyFirstEntry(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmVerifyFirstEntry");
    setWindowTitle("顶点定位");
    setFixedSize(300, 200);
    pgctlDistance = new QTabWidget(this);
    pgctlDistance->setGeometry(8, 8, 284, 120);
    tsDistance = new QWidget;
    pgctlDistance->addTab(tsDistance, "水平/垂直距离");
    new QLabel("水平", tsDistance);
    auto* vertical = new QLabel("垂直", tsDistance);
    vertical->move(0, 36);
    edtXVerify = ExpressionEdit(tsDistance, 6);
    edtYVerify = ExpressionEdit(tsDistance, 42);
    lblXNum = new QLabel("0", tsDistance);
    lblXNum->setGeometry(40, 27, 100, 14);
    lblYNum = new QLabel("0", tsDistance);
    lblYNum->setGeometry(40, 63, 100, 14);
    lblUnit1 = UnitLabel(tsDistance, 145, 8);
    lblUnit2 = UnitLabel(tsDistance, 145, 44);
    btnVerifyLeft = DirectionButton(tsDistance, "←", 200, 6);
    btnVerifyRight = DirectionButton(tsDistance, "→", 225, 6);
    btnVerifyUp = DirectionButton(tsDistance, "↑", 200, 42);
    btnVerifyDown = DirectionButton(tsDistance, "↓", 225, 42);
    tsAngle = new QWidget;
    pgctlDistance->addTab(tsAngle, "角度和距离");
    edtVerify = SpinEdit(tsAngle, 6, kSpinBound, 5, 1);
    // A step of 0.01 matches the two decimals, so one arrow click changes the last digit shown.
    VerifyAngle = SpinEdit(tsAngle, 42, 360, 2, 0.01);
    lblUnit3 = UnitLabel(tsAngle, 185, 8);
    chkFirstPoint = new QCheckBox("下次不再弹出", this);
    chkFirstPoint->move(8, 140);
    btnOk = new QPushButton("确定", this);
    btnOk->setGeometry(130, 165, 75, 27);
    // Enter in the dialog triggers OK unless another auto-default button has the focus.
    btnOk->setDefault(true);
    btn1 = new QPushButton("取消", this);
    btn1->setGeometry(213, 165, 75, 27);
    // Needs all four buttons to exist, and gives them the logic's starting state before the user
    // can press one.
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
    // These use clicked, not toggled: setChecked in RefreshDirections emits toggled but not
    // clicked, so redrawing the buttons cannot call Press again.
    connect(btnVerifyLeft, &QToolButton::clicked, this, [this] { Press(TDirection::Left); });
    connect(btnVerifyRight, &QToolButton::clicked, this, [this] { Press(TDirection::Right); });
    connect(btnVerifyUp, &QToolButton::clicked, this, [this] { Press(TDirection::Up); });
    connect(btnVerifyDown, &QToolButton::clicked, this, [this] { Press(TDirection::Down); });
    connect(edtVerify, &QDoubleSpinBox::valueChanged, this, [this](double Value) { FLogic.SetLength(Value); });
    connect(VerifyAngle, &QDoubleSpinBox::textChanged, this,
            [this](const QString& Text) { FLogic.SetAngleText(Text.toStdString()); });
    connect(chkFirstPoint, &QCheckBox::toggled, this, [this](bool On) { FLogic.SetDontShowAgain(On); });
    // Page numbers follow the order of the addTab calls, so swapping the pages would need a change
    // here. The signal from adding the first page came before this connection.
    connect(pgctlDistance, &QTabWidget::currentChanged, this, [this](int Index) {
        FLogic.SetPage(Index == 1 ? kvld::TVerifyFirstEntry::TPage::Angle : kvld::TVerifyFirstEntry::TPage::Distance);
    });
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btn1, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmVerifyFirstEntry::SetUnitCaption(std::string_view Text)
{
    FLogic.SetUnitCaption(Text);
    // Reads the caption back from the logic so that the labels agree with what it holds.
    for (QLabel* label : {lblUnit1, lblUnit2, lblUnit3})
        label->setText(QString::fromStdString(FLogic.GetUnitCaption()));
}

void TfrmVerifyFirstEntry::showEvent(QShowEvent* Event)
{
    // The logic prepares itself first; the resets below then reach it through the change handlers.
    FLogic.FormShow();
    // Only a differing text emits textChanged: a leftover "3+5" becomes "0" and updates its label,
    // while a field already at "0" sends nothing.
    edtXVerify->setText("0");
    edtYVerify->setText("0");
    edtVerify->setValue(0);
    VerifyAngle->setValue(0);
    // Resetting the spin box from another value reports "0.00", and from zero reports nothing, so
    // the plain "0" is written directly in either case.
    FLogic.SetAngleText("0");
    QDialog::showEvent(Event);
}

void TfrmVerifyFirstEntry::Press(TDirection Direction)
{
    // The logic decides which directions are down after the press, so all four buttons are
    // refreshed rather than just the one clicked.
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
        // Stored as a dynamic property, which Qt does not draw by itself; the visible sign remains
        // the arrow text.
        button->setProperty("Glyph", FLogic.GetGlyph(direction));
    }
}

void TfrmVerifyFirstEntry::btnOkClick()
{
    // This is the logic's method of the same name, not a recursive call. It completes before
    // accept ends the dialog.
    FLogic.btnOkClick();
    accept();
}

bool TfrmVerifyFirstEntry::eventFilter(QObject* Watched, QEvent* Event)
{
    // Both expression edits installed this filter; a true result stops the key from reaching them.
    if ((Watched == edtXVerify || Watched == edtYVerify) && kvld::IsExpressionLetterKey(Event))
        return true;
    return QDialog::eventFilter(Watched, Event);
}
