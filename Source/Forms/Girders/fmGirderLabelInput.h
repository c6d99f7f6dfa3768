#pragma once
// The small window that floats over the drawing while girder in-situ labels
// are typed in place: a header with the title and two buttons, and a page
// control of the compact combo box and the grid of the span's bottom bars,
// hoops, limbs and side bars. Its state lives in the command's
// kvld::TGirderLabelInput; the widget shows it and passes edits back.
#include <QWidget>

namespace kvld {
class TGirderLabelInput;
}

class QComboBox;
class QLabel;
class QStackedWidget;
class QTableWidget;
class QToolButton;

class TfrmGirderLabelInput : public QWidget {
    Q_OBJECT

public:
    explicit TfrmGirderLabelInput(kvld::TGirderLabelInput& Logic, QWidget* Parent = nullptr);

    kvld::TGirderLabelInput& Logic() const { return FLogic; }
    // Shows the state: visibility, title, combo text and items, mode and
    // its size, the grid's rows.
    void Refresh();

    QWidget* jvHeadPanel;
    QToolButton* btnHide;
    QToolButton* btnDropDown;
    QLabel* lblTitle;
    QStackedWidget* pgc1;
    QWidget* tsCombo;
    QComboBox* cbbExpr;
    QWidget* tsGrid;
    QTableWidget* thgLabel;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void LayoutMode();
    void FillGrid();
    void thgLabelCellChanged(int Row, int Column);
    // The limbs row's "…": the layout dialog "选择箍筋" for the row's limbs.
    void AddEditButton(int Row);
    void thgLabelEditButtonClick(int Row);
    // Enter moves the cursor as the window's rules say; past the last row
    // the editor closes.
    void thgLabelKeyDown();

    kvld::TGirderLabelInput& FLogic;
    bool FRefreshing = false;
};

namespace kvld {
// The command's window widgets are made for the drawing views from now on.
void InstallGirderLabelInputView();
} // namespace kvld
