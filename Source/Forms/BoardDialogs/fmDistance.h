#pragma once
// The modal dialog "偏移距离": the distance of an offset typed, or the choice
// to measure it with two picks on the plan ("画线取距离"). The caller sets the
// remembered distance (and, for the span offset, shows Label1 and sets the
// maximum) and reads the distance and the mode after OK.
#include "Forms/BoardDialogs/kvldDistance.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TfrmDistance : public QDialog {
    Q_OBJECT

public:
    explicit TfrmDistance(QWidget* Parent = nullptr);

    kvld::TDistance& Logic() { return FLogic; }
    // Label1 and the limit check of the span offset.
    void ShowLimit(double Maximum);

    QLabel* lblPrompt;
    QLabel* Label1;
    QLineEdit* cxMaskEdit1;
    QPushButton* btnOk;
    QPushButton* BitBtn1;
    QPushButton* btnCancel;

protected:
    void showEvent(QShowEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void btnOkClick();

    kvld::TDistance FLogic;
    bool FCheckingExit = false;
};
