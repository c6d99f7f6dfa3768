#include "Platform/Ui/Grid/ThunderGridInplaceEdit.h"

#include "Platform/Graphics/kvldQtText.h"
#include "Platform/Grid/kvldGridDateText.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kListItemHeight = 11;
constexpr qint64 kPrefixTimeout = 2000;
constexpr int kMaxPrefix = 32;

QDate DayCountToDate(double Value)
{
    return QDate(1899, 12, 30).addDays(static_cast<qint64>(std::floor(Value)));
}

double DateToDayCount(const QDate& Date) { return static_cast<double>(QDate(1899, 12, 30).daysTo(Date)); }

} // namespace

// ---------------------------------------------------------------------------
// Pop-ups

TPopupListBox::TPopupListBox(TThunderGridInplaceEdit* Editor)
    : QListWidget(nullptr), FEditor(Editor)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setUniformItemSizes(true);
}

void TPopupListBox::keyPressEvent(QKeyEvent* Event)
{
    const QString text = Event->text();
    if (Event->key() == Qt::Key_Backspace || Event->key() == Qt::Key_Escape) {
        FTypedPrefix.clear();
        QListWidget::keyPressEvent(Event);
        return;
    }
    if (!text.isEmpty() && text.at(0).unicode() >= 32 && text.at(0).unicode() <= 0xF8F5) {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        if (now - FLastKeyTime > kPrefixTimeout)
            FTypedPrefix.clear();
        FLastKeyTime = now;
        if (FTypedPrefix.size() < kMaxPrefix)
            FTypedPrefix += text.at(0);
        for (int i = 0; i < count(); ++i)
            if (item(i)->text().startsWith(FTypedPrefix, Qt::CaseInsensitive)) {
                setCurrentRow(i);
                break;
            }
        Event->accept();
        return;
    }
    QListWidget::keyPressEvent(Event);
}

void TPopupListBox::mouseReleaseEvent(QMouseEvent* Event)
{
    QListWidget::mouseReleaseEvent(Event);
    FEditor->CloseUp(rect().contains(Event->position().toPoint()));
}

TPopupMonthCalendar::TPopupMonthCalendar(TThunderGridInplaceEdit* Editor)
    : QCalendarWidget(nullptr), FEditor(Editor)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    connect(this, &QCalendarWidget::clicked, this, [this](const QDate&) { FEditor->CloseUp(true); });
}

void TPopupMonthCalendar::keyPressEvent(QKeyEvent* Event)
{
    if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter || Event->key() == Qt::Key_Escape) {
        FEditor->CloseUp(Event->key() != Qt::Key_Escape);
        return;
    }
    QCalendarWidget::keyPressEvent(Event);
}

void TPopupMonthCalendar::wheelEvent(QWheelEvent* Event)
{
    setSelectedDate(selectedDate().addDays(Event->angleDelta().y() < 0 ? 1 : -1));
    Event->accept();
}

// ---------------------------------------------------------------------------
// Editor

TThunderGridInplaceEdit::TThunderGridInplaceEdit(TThunderGrid* Grid)
    : TThunderInplaceEdit(Grid), FButtonWidth(Grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent))
{
}

TThunderGridInplaceEdit::~TThunderGridInplaceEdit()
{
    delete FListPopup;
    delete FCalendarPopup;
}

TThunderGrid* TThunderGridInplaceEdit::DataGrid() const { return static_cast<TThunderGrid*>(Grid()); }

void TThunderGridInplaceEdit::SetEditStyle(TEditStyle Value)
{
    if (Value == FEditStyle)
        return;
    FEditStyle = Value;
    switch (Value) {
    case esDropDownList:
        if (!FListPopup) {
            FListPopup = new TPopupListBox(this);
            FListPopup->setFont(font());
        }
        FActivePopup = FListPopup;
        break;
    case esDropDownCalendar:
        if (!FCalendarPopup)
            FCalendarPopup = new TPopupMonthCalendar(this);
        FActivePopup = FCalendarPopup;
        break;
    default: FActivePopup = nullptr; break;
    }
    BoundsChanged();
    update();
}

QRect TThunderGridInplaceEdit::ButtonRect() const
{
    if (layoutDirection() == Qt::RightToLeft)
        return QRect(0, 0, FButtonWidth, height());
    return QRect(width() - FButtonWidth, 0, FButtonWidth, height());
}

void TThunderGridInplaceEdit::BoundsChanged()
{
    // The text leaves the button out for every style but the plain one.
    const int button = FEditStyle == esPlain ? 0 : FButtonWidth;
    if (layoutDirection() == Qt::RightToLeft)
        setTextMargins(1 + button, 1, 1, 0);
    else
        setTextMargins(1, 1, 1 + button, 0);
    TThunderInplaceEdit::BoundsChanged();
}

void TThunderGridInplaceEdit::paintEvent(QPaintEvent* Event)
{
    TThunderInplaceEdit::paintEvent(Event);
    if (FEditStyle == esPlain || FEditStyle == esCheckBox)
        return;
    QPainter painter(this);
    const QRect button = ButtonRect();
    if (FEditStyle == esEllipsis) {
        QStyleOptionButton option;
        option.initFrom(this);
        option.rect = button;
        option.state |= FPressed ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);
        const int dot = FButtonWidth < 8 ? 1 : FButtonWidth / 8;
        int x = button.left() + button.width() / 2 - 1 - dot / 2;
        int y = button.top() + button.height() / 2 - dot / 2;
        if (FPressed) {
            ++x;
            ++y;
        }
        for (int offset : {-3 * dot, 0, 3 * dot})
            painter.fillRect(QRect(x + offset, y, dot, dot), Qt::black);
        return;
    }
    QStyleOption option;
    option.initFrom(this);
    option.rect = button;
    if (!FActivePopup)
        option.state &= ~QStyle::State_Enabled;
    if (FPressed)
        option.state |= QStyle::State_Sunken;
    style()->drawPrimitive(QStyle::PE_PanelButtonTool, &option, &painter, this);
    style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &option, &painter, this);
}

void TThunderGridInplaceEdit::SetPressed(bool Value)
{
    if (Value == FPressed)
        return;
    FPressed = Value;
    update(ButtonRect());
}

void TThunderGridInplaceEdit::mousePressEvent(QMouseEvent* Event)
{
    if (Event->button() == Qt::LeftButton && FEditStyle != esPlain &&
        ButtonRect().contains(Event->position().toPoint())) {
        if (FPopupVisible)
            CloseUp(false);
        else {
            grabMouse();
            FTracking = true;
            SetPressed(true);
            if (FActivePopup)
                DropDown();
        }
        return;
    }
    TThunderInplaceEdit::mousePressEvent(Event);
}

void TThunderGridInplaceEdit::mouseMoveEvent(QMouseEvent* Event)
{
    if (FTracking) {
        SetPressed(ButtonRect().contains(Event->position().toPoint()));
        return;
    }
    setCursor(FEditStyle != esPlain && ButtonRect().contains(Event->position().toPoint()) ? Qt::ArrowCursor
                                                                                         : Qt::IBeamCursor);
    TThunderInplaceEdit::mouseMoveEvent(Event);
}

void TThunderGridInplaceEdit::mouseReleaseEvent(QMouseEvent* Event)
{
    if (FTracking) {
        const bool pressed = FPressed;
        FTracking = false;
        releaseMouse();
        SetPressed(false);
        if (Event->button() == Qt::LeftButton && FEditStyle == esEllipsis && pressed)
            DataGrid()->EllipsisButtonClicked();
        return;
    }
    TThunderInplaceEdit::mouseReleaseEvent(Event);
}

void TThunderGridInplaceEdit::mouseDoubleClickEvent(QMouseEvent* Event)
{
    if (FEditStyle != esPlain && ButtonRect().contains(Event->position().toPoint()))
        return;
    if (FEditStyle == esPlain || DataGrid()->OnDblClick)
        TThunderInplaceEdit::mouseDoubleClickEvent(Event);
    else if (FEditStyle == esDropDownList)
        CycleListItem();
    else if (FEditStyle == esEllipsis)
        DataGrid()->EllipsisButtonClicked();
}

void TThunderGridInplaceEdit::CycleListItem()
{
    QStringList items;
    unsigned rows = 0;
    DataGrid()->FillDropDownList(items, rows);
    if (items.isEmpty())
        return;
    const int current = static_cast<int>(items.indexOf(text()));
    const QString next = items.at((current + 1) % items.size());
    setText(next);
    setModified(true);
    DataGrid()->SetEditText(DataGrid()->Col(), DataGrid()->Row(), kvld::FromQString(next));
    selectAll();
}

void TThunderGridInplaceEdit::DropDown()
{
    if (FPopupVisible || !FActivePopup)
        return;
    FActivePopup->resize(width(), FActivePopup->height());
    if (FActivePopup == FListPopup) {
        QStringList items;
        unsigned rows = 0;
        DataGrid()->FillDropDownList(items, rows);
        FListPopup->clear();
        FListPopup->addItems(items);
        FListPopup->setFont(font());
        const int shown = std::min(static_cast<int>(items.size()), static_cast<int>(rows));
        int widest = width();
        for (const QString& item : items)
            widest = std::max(widest, FListPopup->fontMetrics().horizontalAdvance(item) + 4);
        FListPopup->resize(widest, shown * kListItemHeight + 4);
        const int index = static_cast<int>(items.indexOf(text()));
        FListPopup->setCurrentRow(index);
    } else {
        double value = 0;
        const QDate date = kvld::TryGridTextToDateTime(EditorText(), value) ? DayCountToDate(value)
                                                                              : QDate::currentDate();
        FCalendarPopup->setSelectedDate(date);
        FCalendarPopup->resize(FCalendarPopup->minimumSizeHint());
    }
    QPoint at = mapToGlobal(QPoint(0, height()));
    if (const QScreen* screen = this->screen(); screen && at.y() + FActivePopup->height() > screen->geometry().height())
        at.setY(mapToGlobal(QPoint(0, 0)).y() - FActivePopup->height());
    FActivePopup->move(at);
    FActivePopup->show();
    FPopupVisible = true;
    update(ButtonRect());
}

void TThunderGridInplaceEdit::CloseUp(bool Accept)
{
    if (!FPopupVisible || !FActivePopup)
        return;
    QString pending;
    bool hasPending = false;
    if (FActivePopup == FListPopup && FListPopup->currentItem()) {
        pending = FListPopup->currentItem()->text();
        hasPending = true;
    }
    FActivePopup->hide();
    FPopupVisible = false;
    update(ButtonRect());
    if (Accept && FActivePopup == FListPopup) {
        if (hasPending && DataGrid()->EditorCanModify())
            setText(pending);
    } else if (Accept) {
        const QDate date = FCalendarPopup->selectedDate();
        SetEditorText(kvld::DateToGridText(date.isValid() ? DateToDayCount(date) : DateToDayCount(QDate::currentDate())));
    }
    if (OnCloseUp)
        OnCloseUp();
}

bool TThunderGridInplaceEdit::EditorKeyPress(QKeyEvent* Event)
{
    const QString text = Event->text();
    const QChar ch = text.isEmpty() ? QChar() : text.at(0);
    if (!ch.isNull() && ch != QLatin1Char('\r') && ch != QChar(27) &&
        DataGrid()->GetCellButtonStyle(DataGrid()->Col(), DataGrid()->Row()) == tgbsCheckBox) {
        if (ch == QLatin1Char(' '))
            SetEditorText(EditorText() == "是" ? "否" : "是");
        else if (QString("TtYy").contains(ch))
            SetEditorText("是");
        else if (QString("FfNn").contains(ch))
            SetEditorText("否");
        return true;
    }
    return TThunderInplaceEdit::EditorKeyPress(Event);
}

void TThunderGridInplaceEdit::keyPressEvent(QKeyEvent* Event)
{
    const int key = Event->key();
    const bool alt = Event->modifiers().testFlag(Qt::AltModifier);
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (FEditStyle == esDropDownList || FEditStyle == esDropDownCalendar) {
        if ((enter || key == Qt::Key_Escape) && FPopupVisible && !alt) {
            CloseUp(enter);
            return;
        }
        if (alt && (key == Qt::Key_Up || key == Qt::Key_Down)) {
            if (FPopupVisible)
                CloseUp(true);
            else
                DropDown();
            return;
        }
        if (FPopupVisible && FActivePopup == FListPopup && (key == Qt::Key_Up || key == Qt::Key_Down)) {
            QCoreApplication::sendEvent(FListPopup, Event);
            return;
        }
    }
    if (FEditStyle == esEllipsis && enter && Event->modifiers().testFlag(Qt::ControlModifier)) {
        DataGrid()->EllipsisButtonClicked();
        return;
    }
    if (key == Qt::Key_Escape) {
        // Escape cancels the edit: the stored text comes back before the editor hides.
        LoadCellText();
        DataGrid()->HideEditor();
        return;
    }
    if (enter)
        DataGrid()->viewport()->update();
    TThunderInplaceEdit::keyPressEvent(Event);
}

void TThunderGridInplaceEdit::focusOutEvent(QFocusEvent* Event)
{
    TThunderInplaceEdit::focusOutEvent(Event);
    QWidget* focus = QApplication::focusWidget();
    if (FPopupVisible && focus != FActivePopup && !(focus && FActivePopup && FActivePopup->isAncestorOf(focus)))
        CloseUp(false);
    if (focus && focus != DataGrid() && focus != this) {
        if (DataGrid()->Options().Contains(goAlwaysShowEditor))
            DataGrid()->CommitAndHideEditor();
        else
            DataGrid()->HideEditor();
    }
}
