#pragma once
// The modal window that steps through the project's sheets renaming each.
#include "Forms/Sheets/kvldBatchRenamePage.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TfrmBatchRenamePage : public QDialog {
    Q_OBJECT

public:
    explicit TfrmBatchRenamePage(QWidget* Parent = nullptr);

    kvld::TBatchRenamePage& Logic() { return FLogic; }
    void SetProject(TCaProject* Project) { FLogic.SetProject(Project); }
    // The current sheet shown.
    void FormShow();

    QLabel* lblOldFileName;
    QLineEdit* edtNewFileName;
    QPushButton* btnPrevious;
    QPushButton* btnNext;
    QPushButton* jvbtbtnExit;

private:
    void Rename(bool Next);
    void ShowLogic();

    kvld::TBatchRenamePage FLogic;
};
