#pragma once
// The modal dialog "设置旋转角度": the angle in degrees by which the board
// then rotates about a picked point; AngleRadians after OK.
#include "Forms/BoardDialogs/kvldRotateByPoint.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTabWidget;

class TfrmRotateByPoint : public QDialog {
    Q_OBJECT

public:
    explicit TfrmRotateByPoint(QWidget* Parent = nullptr);

    double AngleRadians() const { return FLogic.GetAngleRadians(); }

    QTabWidget* pgcRotate;
    QLineEdit* edtVerifyAngle;
    QPushButton* btnOk;
    QPushButton* btnApply;
    QPushButton* btnCancel;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void btnOkClick();

    kvld::TRotateByPoint FLogic;
};
