#include "Platform/Ui/Grid/ThunderInplaceEdit.h"

#include "Platform/Graphics/kvldQtText.h"
#include "Platform/Ui/Grid/ThunderBaseGrid.h"

#include <QApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>


TThunderInplaceEdit::TThunderInplaceEdit(TThunderBaseGrid* Grid) : QLineEdit(Grid->viewport()), FGrid(Grid)
{
    setFrame(false);
    setFocusPolicy(Qt::ClickFocus);
    setTextMargins(1, 1, 1, 0);
    setVisible(false);
}

std::string TThunderInplaceEdit::EditorText() const
{
    return kvld::FromQString(FMask.IsMasked() ? FMask.TextOf(displayText()) : text());
}

bool TThunderInplaceEdit::InputComplete() const
{
    return !FMask.IsMasked() || hasAcceptableInput() || EditorText() == FLoadedText;
}

void TThunderInplaceEdit::SetEditorText(const std::string& Text) { setText(kvld::ToQString(Text)); }

void TThunderInplaceEdit::LoadCellText()
{
    clear();
    FEditMask = FGrid->GetEditMask(FGrid->Col(), FGrid->Row());
    FMask = kvld::ParseEditMask(FEditMask);
    setInputMask(FMask.FInputMask);
    SetEditorText(FGrid->GetEditText(FGrid->Col(), FGrid->Row()));
    FLoadedText = EditorText();
    FMaxLength = FGrid->GetEditLimit();
    // 0 is no limit.
    setMaxLength(FMaxLength > 0 ? FMaxLength : 32767);
}

void TThunderInplaceEdit::InternalMove(const QRect& Rect, bool Redraw)
{
    if (Rect.isEmpty()) {
        Hide();
        return;
    }
    const bool redraw = Redraw || !isVisible();
    setGeometry(Rect);
    if (!isVisible())
        show();
    BoundsChanged();
    if (redraw)
        update();
    if (FGrid->hasFocus())
        setFocus();
}

void TThunderInplaceEdit::BoundsChanged() { setCursorPosition(cursorPosition()); }

void TThunderInplaceEdit::Hide()
{
    if (!isVisible())
        return;
    const bool hadFocus = hasFocus();
    hide();
    if (hadFocus)
        FGrid->setFocus();
    FPositioned = false;
}

void TThunderInplaceEdit::SetFocusWhenVisible()
{
    if (isVisible())
        setFocus();
}

void TThunderInplaceEdit::Deselect()
{
    deselect();
    setCursorPosition(static_cast<int>(text().size()));
}

void TThunderInplaceEdit::SendToGrid(QKeyEvent* Event)
{
    FGrid->KeyDown(Event->key(), Event->modifiers());
    Event->accept();
}

bool TThunderInplaceEdit::EditorKeyPress(QKeyEvent* Event)
{
    const QString text = Event->text();
    if (text.isEmpty())
        return false;
    QChar ch = text.at(0);
    // The grid's key press handling runs first (Enter leaves the editor there).
    FGrid->KeyPress(ch);
    if (ch.isNull())
        return true;
    if (ch.unicode() >= 32 && !FGrid->EditorAcceptsKey(ch)) {
        QApplication::beep();
        return true;
    }
    if (ch == QLatin1Char('\t') || ch == QChar(27))
        return true;
    if (ch == QLatin1Char('\r')) {
        if (hasSelectedText() && selectionStart() == 0 && selectedText().size() == this->text().size())
            deselect();
        else
            selectAll();
        return true;
    }
    const bool modifies = ch == QLatin1Char('\b') || (ch.unicode() >= 32 && ch.unicode() <= 0xF8F5) ||
                          Event->matches(QKeySequence::Paste) || Event->matches(QKeySequence::Cut);
    return modifies && !FGrid->EditorCanModify();
}

void TThunderInplaceEdit::keyPressEvent(QKeyEvent* Event)
{
    const int key = Event->key();
    const auto mods = Event->modifiers();
    const bool ctrl = mods.testFlag(Qt::ControlModifier);
    const bool always = FGrid->Options().Contains(goAlwaysShowEditor);
    const int length = static_cast<int>(text().size());
    const int selStart = hasSelectedText() ? selectionStart() : cursorPosition();
    const int selEnd = hasSelectedText() ? selectionEnd() : cursorPosition();
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Escape:
        SendToGrid(Event);
        return;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (!mods.testFlag(Qt::AltModifier)) {
            SendToGrid(Event);
            return;
        }
        break;
    case Qt::Key_Insert:
        if (mods == Qt::NoModifier) {
            SendToGrid(Event);
            return;
        }
        if (mods.testFlag(Qt::ShiftModifier) && !FGrid->EditorCanModify())
            return;
        break;
    case Qt::Key_Delete:
        if (ctrl) {
            SendToGrid(Event);
            return;
        }
        if (!FGrid->EditorCanModify())
            return;
        break;
    case Qt::Key_Left:
    case Qt::Key_Home:
        if (always && (ctrl || (cursorPosition() == 0 && selStart == 0 && (selEnd == 0 || selEnd == length)))) {
            SendToGrid(Event);
            return;
        }
        break;
    case Qt::Key_Right:
    case Qt::Key_End:
        if (always && (ctrl || (cursorPosition() == length && selEnd == length && (selStart == 0 || selStart == length)))) {
            SendToGrid(Event);
            return;
        }
        break;
    case Qt::Key_F2:
        Deselect();
        return;
    default: break;
    }
    if (EditorKeyPress(Event))
        return;
    QLineEdit::keyPressEvent(Event);
}

bool TThunderInplaceEdit::event(QEvent* Event)
{
    // With goTabs, Tab stays with the grid's navigation instead of moving the focus.
    if (Event->type() == QEvent::KeyPress && FGrid->Options().Contains(goTabs)) {
        auto* key = static_cast<QKeyEvent*>(Event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QLineEdit::event(Event);
}

void TThunderInplaceEdit::mousePressEvent(QMouseEvent* Event)
{
    if (Event->button() == Qt::LeftButton) {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        if (FClickTime && now - FClickTime < QApplication::styleHints()->mouseDoubleClickInterval()) {
            FClickTime = 0;
            mouseDoubleClickEvent(Event);
            return;
        }
    }
    QLineEdit::mousePressEvent(Event);
}

void TThunderInplaceEdit::mouseDoubleClickEvent(QMouseEvent*)
{
    FGrid->DblClick();
}

void TThunderInplaceEdit::wheelEvent(QWheelEvent* Event)
{
    QCoreApplication::sendEvent(FGrid->viewport(), Event);
}
