#pragma once
// The placement-mode panel "布置方式" of the section rebar editor: a small
// borderless tool window over the canvas with a header that collapses it and
// one toolbar of the four special long-bar modes or the three hoop modes.
// The editor decides which modes are visible and starts their commands.
#include <QWidget>

#include <functional>

class QAction;
class QActionGroup;
class QComboBox;
class QFrame;
class QLabel;
class QToolBar;
class QToolButton;

class TfrmDisposeSteelSpecially : public QWidget {
    Q_OBJECT

public:
    explicit TfrmDisposeSteelSpecially(QWidget* Parent = nullptr);

    void HidePanel() { hide(); }
    void HideIfShowing();
    // Hidden when showing with no button down.
    void HidePanelIfIdle();
    // Width for the visible modes (210 up to three, 60 each plus 10 beyond),
    // the full height again; false with fewer than two visible modes.
    bool FitToActions();
    bool HasSeveralActions() const { return VisibleActionCount() > 1; }
    void SetPosition(int Left, int Top) { move(Left, Top); }
    void ReleaseButtons();
    bool GetCollapsed() const { return FCollapsed; }
    int GetFullHeight() const { return FFullHeight; }
    // The collapse button's click: the header only, or the full height.
    void ToggleCollapsed();

    // Run before the mode's own (the editor's) handler.
    std::function<void()> OnActionExecuted;

    QFrame* jvHeadPanel;
    QLabel* lblTitle;
    QToolButton* btnHide;
    QToolBar* tlbDisposeBar;
    QActionGroup* FGroup;
    QAction* actDisposeSteelByLineCorner;
    QAction* actDisposeSteelByPoint;
    QAction* actDisposeSteelByScale;
    QAction* actDisposeSteelByOffset;
    QAction* actDisposeHoopSteelByRect;
    QAction* actDisposeHoopSteelByLine;
    QAction* actDisposeHoopSteelByThreePoint;
    QComboBox* cbbArcInfo;
    QAction* FArcInfoAction;

protected:
    void showEvent(QShowEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    QAction* AddMode(const char* Name, const char* Caption, const char* Category, int Width);
    int VisibleActionCount() const;

    int FFullHeight = 0;
    bool FCollapsed = false;
    QPoint FDragFrom;
};
