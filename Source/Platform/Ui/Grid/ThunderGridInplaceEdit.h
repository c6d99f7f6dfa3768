#pragma once
// The data grid's in-place editor: the plain editor plus a button at the right
// edge for the check-box, ellipsis, drop-down list and drop-down calendar styles,
// and the two pop-ups of the drop-down styles.
#include "Platform/Ui/Grid/ThunderInplaceEdit.h"

#include <QCalendarWidget>
#include <QListWidget>

#include <functional>

class TThunderGrid;
class TThunderGridInplaceEdit;

class TPopupListBox : public QListWidget {
public:
    explicit TPopupListBox(TThunderGridInplaceEdit* Editor);
    // Typed characters select the first item that begins with them.
    const QString& TypedPrefix() const { return FTypedPrefix; }

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    TThunderGridInplaceEdit* FEditor;
    QString FTypedPrefix;
    qint64 FLastKeyTime = 0;
};

class TPopupMonthCalendar : public QCalendarWidget {
public:
    explicit TPopupMonthCalendar(TThunderGridInplaceEdit* Editor);

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;

private:
    TThunderGridInplaceEdit* FEditor;
};

class TThunderGridInplaceEdit : public TThunderInplaceEdit {
public:
    enum TEditStyle { esPlain, esCheckBox, esEllipsis, esDropDownList, esDropDownCalendar };

    explicit TThunderGridInplaceEdit(TThunderGrid* Grid);
    ~TThunderGridInplaceEdit() override;

    TThunderGrid* DataGrid() const;
    TEditStyle EditStyle() const { return FEditStyle; }
    void SetEditStyle(TEditStyle Value);
    bool HasPopup() const { return FActivePopup != nullptr; }
    bool PopupVisible() const { return FPopupVisible; }
    TPopupListBox* ListPopup() const { return FListPopup; }
    TPopupMonthCalendar* CalendarPopup() const { return FCalendarPopup; }
    int ButtonWidth() const { return FButtonWidth; }
    QRect ButtonRect() const;

    void DropDown();
    void CloseUp(bool Accept);
    // Told after a pop-up has closed, accepted or not, its choice written:
    // a list closed on the text it started with changes no text.
    std::function<void()> OnCloseUp;

protected:
    void BoundsChanged() override;
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    bool EditorKeyPress(QKeyEvent* Event) override;

private:
    void SetPressed(bool Value);
    // The list style's double click: the next item, written to the cell at once.
    void CycleListItem();

    TEditStyle FEditStyle = esPlain;
    int FButtonWidth;
    TPopupListBox* FListPopup = nullptr;
    TPopupMonthCalendar* FCalendarPopup = nullptr;
    QWidget* FActivePopup = nullptr;
    bool FPopupVisible = false;
    bool FTracking = false;
    bool FPressed = false;
};
