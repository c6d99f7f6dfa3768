#pragma once
// The modal window that turns the drawing files of many sheets at once.
#include "Forms/Sheets/kvldBatchRotate.h"

#include <QDialog>

class QButtonGroup;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;

class TfrmBatchRotate : public QDialog {
    Q_OBJECT

public:
    explicit TfrmBatchRotate(QWidget* Parent = nullptr);

    kvld::TBatchRotate& Logic() { return FLogic; }
    // False, and the window is not to be shown, unless the view's rows come
    // from a sheet list.
    bool SetPageView(TCaBluePrintPageView* View) { return FLogic.SetPageView(View); }
    void btnStartClick();

    QButtonGroup* rgStartPage;
    QButtonGroup* rgRotateType;
    QLabel* lblPage;
    QLabel* lblNote;
    QPushButton* btnStart;
    QPushButton* btnCancel;
    QProgressBar* ProgressBar1;

private:
    kvld::TBatchRotate FLogic;
};
