#pragma once
// The main window's dock controller: puts full-pane forms into the
// drawing-board pane in place of what it showed, and docks panes below it.
class QDockWidget;
class QTabWidget;
class QWidget;

namespace kvld {
class TDockingManager;
}

class TCaDockController {
public:
    void Init(QTabWidget* Ribbon, kvld::TDockingManager* DockingManager, QDockWidget* CentrePane, QWidget* DockingSite);

    // Hides every child of the centre pane, then shows Form there: the child
    // of the same name when the pane has one, else Form embedded without
    // border or caption, filling the pane.
    void ShowFormInPane(QWidget* Form);
    // Docks Pane on the bottom side of Target (the centre pane when nullptr).
    void DockBelow(QDockWidget* Pane, QDockWidget* Target = nullptr);

private:
    QTabWidget* FRibbon = nullptr;
    kvld::TDockingManager* FDockingManager = nullptr;
    QDockWidget* FCentrePane = nullptr;
    QWidget* FDockingSite = nullptr;
};
