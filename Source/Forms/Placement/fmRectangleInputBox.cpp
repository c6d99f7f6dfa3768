/*
 * Passes the typed length and width to FLogic and shows the values it works out. Each text change
 * is copied into FLogic, evaluated there and displayed by ShowLogic; OK repeats the copy and
 * closes only if FLogic accepts. Mind the names: edtWidth and lblWidth belong to the length,
 * edtHeight and lblHeigh to the width.
 */
#include "Forms/Placement/fmRectangleInputBox.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Places the label at fixed coordinates. No layout is used, so a longer text needs a larger Width
// here, and the dialog's size is fixed as well.
QLabel* NamedLabel(QWidget* Parent, const char* Name, const char* Text, int X, int Y, int Width)
{
    auto* label = new QLabel(Text, Parent);
    label->setObjectName(Name);
    label->setGeometry(X, Y, Width, 20);
    return label;
}

QLineEdit* NamedEdit(QWidget* Parent, const char* Name, int Y)
{
    auto* edit = new QLineEdit(Parent);
    edit->setObjectName(Name);
    edit->setGeometry(44, Y, 140, 22);
    return edit;
}

} // namespace

TfrmRectangleInputBox::TfrmRectangleInputBox(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmRectangleInputBox");
    setFixedSize(300, 150);
    lblPrompt = NamedLabel(this, "lblPrompt", "", 12, 10, 200);
    lblUnits = NamedLabel(this, "lblUnits", "", 212, 10, 80);
    Label4 = NamedLabel(this, "Label4", "长：", 12, 38, 30);
    edtWidth = NamedEdit(this, "edtWidth", 36);
    lblWidth = NamedLabel(this, "lblWidth", "", 192, 38, 100);
    Label5 = NamedLabel(this, "Label5", "宽：", 12, 70, 30);
    edtHeight = NamedEdit(this, "edtHeight", 68);
    lblHeigh = NamedLabel(this, "lblHeigh", "", 192, 70, 100);
    btnOk = new QPushButton("确定", this);
    btnOk->setObjectName("btnOk");
    btnOk->setGeometry(120, 110, 75, 26);
    btnOk->setDefault(true);
    btnCancel = new QPushButton("取消", this);
    btnCancel->setObjectName("btnCancel");
    btnCancel->setGeometry(208, 110, 75, 26);
    edtWidth->installEventFilter(this);
    edtHeight->installEventFilter(this);
    // The text must reach FLogic before its change handler runs, and the labels are refreshed last
    // to show the new result.
    connect(edtWidth, &QLineEdit::textChanged, this, [this] {
        FLogic.LengthText = edtWidth->text().toStdString();
        FLogic.edtWidthChange();
        ShowLogic();
    });
    connect(edtHeight, &QLineEdit::textChanged, this, [this] {
        FLogic.WidthText = edtHeight->text().toStdString();
        FLogic.edtHeightChange();
        ShowLogic();
    });
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    ShowLogic();
}

// The signals are blocked while the prepared texts are set, so the change handlers do not run on
// them; one ShowLogic at the end updates all the labels.
void TfrmRectangleInputBox::Prepare(const std::string& Caption, const std::string& Prompt, const std::string& Units,
                                    const std::string& Text)
{
    FLogic.Prepare(Caption, Prompt, Units, Text);
    const QSignalBlocker quietLength(edtWidth);
    const QSignalBlocker quietWidth(edtHeight);
    edtWidth->setText(QString::fromStdString(FLogic.LengthText));
    edtHeight->setText(QString::fromStdString(FLogic.WidthText));
    ShowLogic();
}

// Writes only the title and the labels, never the edits. The cursor therefore stays put during
// typing, and no textChanged is raised from within its own handler.
void TfrmRectangleInputBox::ShowLogic()
{
    setWindowTitle(QString::fromStdString(FLogic.Caption));
    lblPrompt->setText(QString::fromStdString(FLogic.Prompt));
    lblUnits->setText(QString::fromStdString(FLogic.Units));
    lblUnits->setVisible(FLogic.UnitsVisible);
    lblWidth->setText(QString::fromStdString(FLogic.LengthValue));
    lblHeigh->setText(QString::fromStdString(FLogic.WidthValue));
}

// ShowLogic runs before the outcome is acted on, so a refused input also shows FLogic's current
// values. The dialog then stays open with the focus on the field FLogic names, or where it was if
// it names none.
void TfrmRectangleInputBox::btnOkClick()
{
    FLogic.LengthText = edtWidth->text().toStdString();
    FLogic.WidthText = edtHeight->text().toStdString();
    const bool accepted = FLogic.btnOkClick();
    ShowLogic();
    if (accepted) {
        accept();
        return;
    }
    using TField = kvld::TRectangleInputBox::TField;
    if (FLogic.GetFocusField() != TField::None)
        (FLogic.GetFocusField() == TField::Length ? edtWidth : edtHeight)->setFocus();
}

// Returning true swallows a key that FLogic rejects before the edit sees it. Keys without text,
// such as the arrows, pass unasked. Backspace carries a control character as its text, so the key
// checks must accept that too. Text pasted with the mouse raises no key press and is met only by
// the later checks.
bool TfrmRectangleInputBox::eventFilter(QObject* Watched, QEvent* Event)
{
    if ((Watched == edtWidth || Watched == edtHeight) && Event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(Event)->text();
        // Converting to UCS-4 gives one whole code point even where the text holds a surrogate
        // pair; only the first code point is tested.
        const char32_t key = text.isEmpty() ? 0 : text.toUcs4().value(0);
        const bool keeps = Watched == edtWidth ? kvld::TRectangleInputBox::edtWidthKeyPress(key)
                                               : kvld::TRectangleInputBox::edtHeightKeyPress(key);
        if (!text.isEmpty() && !keeps)
            return true;
    }
    return QDialog::eventFilter(Watched, Event);
}
