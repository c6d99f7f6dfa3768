#pragma once
// The drop-down list under the quick bar's undo or redo button from which the
// user undoes or redoes several steps at once ("frmRedoUndoListForm"): moving
// down the list selects the steps from the newest, a click takes them, and
// the count panel below tells how many ("取消" while the mouse is on it, where
// a click closes the list without undoing anything).
#include "Forms/MainWindow/kvldRedoUndoList.h"

#include <QWidget>

#include <functional>
#include <string_view>

class QLabel;
class QListWidget;

class TfrmRedoUndoListForm : public QWidget {
    Q_OBJECT

public:
    explicit TfrmRedoUndoListForm(QWidget* Parent = nullptr);

    kvld::TRedoUndoList& Logic() { return FLogic; }
    // The window's refresh after the steps were taken.
    std::function<void()> OnAfterBatch;
    // Fills the list for the kind ("撤消" or "重做"), sizes and shows the
    // form; without steps it stays hidden.
    void ShowList(TCaProject* Project, std::string_view Kind);
    // The list's rows take the selection of the cursor's height in the list.
    void RedoUndoListBoxMouseMove(int Y);
    void RedoUndoListBoxClick();
    void CountPanelMouseEnter();
    void CountPanelClick();

    QLabel* CountPanel;
    QListWidget* RedoUndoListBox;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void FitSize();
    void ShowSelection();

    kvld::TRedoUndoList FLogic;
};
