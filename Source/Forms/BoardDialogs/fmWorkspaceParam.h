#pragma once
// The small modeless dialog "设置工作区域属性" in which the user names the work
// region just framed, types its floors, and confirms it, frames it again, or
// completes or abandons the run. One instance lives for the whole program and
// is the work-region command's dialog while it exists.
#include "Forms/BoardDialogs/kvldWorkspaceParam.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;

class TfrmWorkspaceParam : public QDialog {
    Q_OBJECT

public:
    // Becomes the program's work-region dialog.
    explicit TfrmWorkspaceParam(QWidget* Parent = nullptr);
    ~TfrmWorkspaceParam() override;

    kvld::TWorkspaceParam& Logic() { return FLogic; }
    // The drawing board form, kept and not used further.
    void SetBoard(QWidget* Board) { FBoard = Board; }

    QWidget* pnlClient;
    QLabel* lbName;
    QLineEdit* edtName;
    QToolButton* btnPickWSName;
    QLabel* lbNameHint;
    QLabel* lbRelationFloor;
    QLineEdit* edtRelationFloor;
    QLabel* lbFloorHint;
    QLabel* lbHint;
    QPushButton* btnContinue;
    QPushButton* btnDelCurSelect;
    QPushButton* btnOK;
    QPushButton* btnCancel;

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    // Hidden by the close box or Esc: the logic knows, so the command shows it again.
    void hideEvent(QHideEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // The widgets show the logic's state.
    void Refresh();
    // The name field's text and selection go to the logic.
    void TakeName();

    kvld::TWorkspaceParam FLogic;
    QWidget* FBoard = nullptr;
    bool FRefreshing = false;
};
