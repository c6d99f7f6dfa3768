/*
 * Lays out a fixed-size dialog and keeps its two edits in step with FLogic, which holds the state
 * and takes the decisions. User input flows one way: TakeName and SetFloorText hand over the
 * texts, and each button calls its handler in the logic. The way back is the logic's OnChanged,
 * which runs Refresh to copy texts, selection, enabled state, visibility and focus into the
 * widgets. FRefreshing is shared by both directions and by hideEvent, so that a change made by one
 * side is not reported back as a change by the other.
 */
#include "Forms/BoardDialogs/fmWorkspaceParam.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QToolButton>

namespace {

// With Width left out the widget is only moved and keeps its own size, as the labels do; with a
// width given, Height must be given too. Returning the widget lets creation and placement stand in
// one expression.
template <class T> T* Place(T* Widget, int Left, int Top, int Width = -1, int Height = -1)
{
    if (Width < 0)
        Widget->move(Left, Top);
    else
        Widget->setGeometry(Left, Top, Width, Height);
    return Widget;
}

} // namespace

TfrmWorkspaceParam::TfrmWorkspaceParam(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmWorkspaceParam");
    setWindowTitle("设置工作区域属性");
    setFixedSize(434, 178);
    setModal(false);
    QFont tahoma("Tahoma");
    tahoma.setPointSize(8);
    setFont(tahoma);
    pnlClient = new QWidget(this);
    pnlClient->setGeometry(0, 0, 434, 178);
    lbName = Place(new QLabel("名称：", pnlClient), 32, 30);
    edtName = Place(new QLineEdit(pnlClient), 94, 27, 155, 21);
    btnPickWSName = Place(new QToolButton(pnlClient), 255, 25, 35, 25);
    btnPickWSName->setText("提取");
    lbNameHint = Place(new QLabel("（例如：一、二层柱图）", pnlClient), 298, 30);
    lbRelationFloor = Place(new QLabel("关联楼层：", pnlClient), 32, 67);
    edtRelationFloor = Place(new QLineEdit(pnlClient), 94, 64, 155, 21);
    lbFloorHint = Place(new QLabel("（例如：1；1,2；1-2）", pnlClient), 258, 67);
    lbHint = Place(new QLabel("建议：优先完成所有工作区域的框选及关联楼层的设置。", pnlClient), 32, 104);
    QPalette red = lbHint->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    lbHint->setPalette(red);
    btnContinue = Place(new QPushButton("继续增加", pnlClient), 165, 134, 60, 25);
    btnDelCurSelect = Place(new QPushButton("重选区域", pnlClient), 231, 134, 60, 25);
    btnOK = Place(new QPushButton("完成", pnlClient), 296, 134, 60, 25);
    btnCancel = Place(new QPushButton("取消", pnlClient), 361, 134, 60, 25);
    // A focused auto-default button would take Enter as a click. With the property off the key can
    // travel on to keyPressEvent, which hands it to the logic.
    for (QPushButton* button : {btnContinue, btnDelCurSelect, btnOK, btnCancel})
        button->setAutoDefault(false);
    setTabOrder(edtName, edtRelationFloor);
    setTabOrder(edtRelationFloor, btnContinue);
    setTabOrder(btnContinue, btnDelCurSelect);
    setTabOrder(btnDelCurSelect, btnOK);
    setTabOrder(btnOK, btnCancel);
    edtRelationFloor->installEventFilter(this);

    // The logic needs the caret and selection as well as the text, so all three signals lead to
    // TakeName. The last two also fire when Refresh changes the field from code, which FRefreshing
    // filters out.
    connect(edtName, &QLineEdit::textEdited, this, [this] { TakeName(); });
    connect(edtName, &QLineEdit::selectionChanged, this, [this] { TakeName(); });
    connect(edtName, &QLineEdit::cursorPositionChanged, this, [this] { TakeName(); });
    // textEdited is not emitted by setText, so the floor text that Refresh writes does not come
    // back here.
    connect(edtRelationFloor, &QLineEdit::textEdited, this,
            [this](const QString& Text) { FLogic.SetFloorText(Text.toStdString()); });
    connect(btnPickWSName, &QToolButton::clicked, this, [this] { FLogic.btnPickWSNameClick(); });
    connect(btnContinue, &QPushButton::clicked, this, [this] { FLogic.btnContinueClick(); });
    connect(btnDelCurSelect, &QPushButton::clicked, this, [this] { FLogic.btnDelCurSelectClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { FLogic.btnOKClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { FLogic.btnCancelClick(); });
    FLogic.OnChanged = [this] { Refresh(); };
    FLogic.ProcessMessage = [] { QCoreApplication::processEvents(); };
    Refresh();
    // The registered pointer refers to a member of this dialog, so the destructor has to withdraw
    // it.
    kvld::SetWorkspaceParamDialog(&FLogic);
}

TfrmWorkspaceParam::~TfrmWorkspaceParam()
{
    // Dropped first, so that no late change in the logic runs Refresh on a dialog being destroyed.
    // The registration is withdrawn only if it is still this dialog's own; one made since by
    // another instance stays.
    FLogic.OnChanged = nullptr;
    if (kvld::WorkspaceParamDialog() == &FLogic)
        kvld::SetWorkspaceParamDialog(nullptr);
}

void TfrmWorkspaceParam::TakeName()
{
    if (FRefreshing)
        return;
    // Held over both calls below: an OnChanged arriving between them would run Refresh with the
    // new text but the old selection and move the user's caret.
    FRefreshing = true;
    FLogic.SetNameText(edtName->text().toStdString());
    // selectionStart is -1 without a selection, hence the caret position instead. With "BC"
    // selected in "ABC" the logic gets 1 and 2; with the caret after "A" and nothing selected it
    // gets 1 and 0. Both count QString's UTF-16 units, not the bytes of the UTF-8 text passed
    // above.
    const int start = edtName->hasSelectedText() ? edtName->selectionStart() : edtName->cursorPosition();
    FLogic.SelectName(start, static_cast<int>(edtName->selectedText().size()));
    FRefreshing = false;
}

void TfrmWorkspaceParam::Refresh()
{
    if (FRefreshing)
        return;
    FRefreshing = true;
    const QString name = QString::fromStdString(FLogic.GetNameText());
    // Setting an equal text would still reset the caret and the undo history, so the field is
    // written only when it differs.
    if (edtName->text() != name)
        edtName->setText(name);
    if (FLogic.GetNameSelLength() > 0)
        edtName->setSelection(FLogic.GetNameSelStart(), FLogic.GetNameSelLength());
    else
        edtName->setCursorPosition(FLogic.GetNameSelStart());
    const QString floor = QString::fromStdString(FLogic.GetFloorText());
    if (edtRelationFloor->text() != floor)
        edtRelationFloor->setText(floor);
    edtName->setEnabled(FLogic.GetNameEnabled());
    edtRelationFloor->setEnabled(FLogic.GetFloorEnabled());
    btnPickWSName->setEnabled(FLogic.GetPickEnabled());
    // Hiding from here runs hideEvent while FRefreshing is set, which is how that handler tells
    // the logic's own hide from one by the user.
    if (FLogic.IsShowing() != isVisible())
        setVisible(FLogic.IsShowing());
    // Comes after enabling and showing, because a disabled widget does not accept the focus. Any
    // other field name leaves the focus where it is.
    if (FLogic.GetFocusedField() == "name")
        edtName->setFocus();
    else if (FLogic.GetFocusedField() == "floor")
        edtRelationFloor->setFocus();
    FRefreshing = false;
}

// Enter, from the main block or the keypad, goes to the logic as character code 13 and is not
// passed on to QDialog, whose own handling would look for a default button.
void TfrmWorkspaceParam::keyPressEvent(QKeyEvent* Event)
{
    if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) {
        FLogic.FormKeyPress(13);
        return;
    }
    // Closing by Esc or the close box only hides the dialog; the run goes on.
    QDialog::keyPressEvent(Event);
}

void TfrmWorkspaceParam::hideEvent(QHideEvent* Event)
{
    QDialog::hideEvent(Event);
    if (!FRefreshing && FLogic.IsShowing())
        FLogic.CloseDialog();
}

bool TfrmWorkspaceParam::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == edtRelationFloor && Event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(Event);
        const QString text = key->text();
        // Only a single letter from a to z is taken over: what edtRelationFloorKeyPress returns
        // for it is inserted at the caret, and returning true keeps the edit from inserting the
        // typed letter as well. Digits, commas, capitals and editing keys reach the edit as usual.
        if (text.size() == 1 && text[0] >= 'a' && text[0] <= 'z') {
            const auto upper = static_cast<char16_t>(kvld::TWorkspaceParam::edtRelationFloorKeyPress(text[0].unicode()));
            edtRelationFloor->insert(QString(QChar(upper)));
            FLogic.SetFloorText(edtRelationFloor->text().toStdString());
            return true;
        }
    }
    return QDialog::eventFilter(Watched, Event);
}
