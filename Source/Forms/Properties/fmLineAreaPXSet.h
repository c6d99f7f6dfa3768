#pragma once
// The caption-less panel "线式面偏心距设置" beside the drawing board while a
// line shape with a width is drawn: the left and right widths of the drawn
// line, under a header that moves the panel, collapses it and closes it.
#include "Forms/DrawingBoard/fmAutoHideForm.h"
#include "Forms/Properties/kvldLineAreaPXSet.h"

#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TCaCustomHint;

class TfrmLineAreaPXSet : public TfrmAutoHide {
    Q_OBJECT

public:
    explicit TfrmLineAreaPXSet(QWidget* Parent = nullptr);

    kvld::TLineAreaPXSet& Logic() { return FLogic; }
    bool SetComponentSet(TObject* Definition);
    void ClosePanel();
    void SwitchBaseLine(TCaDigitizerShape* Shape);
    void SetScreenPosition(int Left, int Top) { move(Left, Top); }
    // The texts, lock state and collapse state from the logic.
    void RefreshBoxes();
    void ApplyCollapsed();
    // Shown while the mouse is over btnHide: what a click on it does.
    TCaCustomHint* Hint() const { return FHint; }

    QFrame* jvHeadPanel;
    QLabel* lblTitle;
    QToolButton* btnHide;
    QToolButton* btnClosed;
    QWidget* pnlBody;
    QLineEdit* edtLeftPx;
    QLineEdit* edtRightPx;
    QToolButton* rztbtnlraverage;
    QToolButton* rztbtnlrchange;
    QLabel* lblWarning;
    QPushButton* btn1;
    QPushButton* btn2;

protected:
    void closeEvent(QCloseEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Run(const std::function<void()>& Action);

    kvld::TLineAreaPXSet FLogic;
    TCaCustomHint* FHint;
    int FExpandedHeight = 0;
    bool FRefreshing = false;
    QPoint FDragFrom;
};
