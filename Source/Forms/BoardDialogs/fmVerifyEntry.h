#pragma once
// The modal dialog "线段终点定位": the end of a segment typed as horizontal
// and vertical distances from its start, or as angle and length. The caller
// sets the two points, the scales and the unit, and reads EndPoint after OK.
#include "Forms/BoardDialogs/kvldVerifyEntry.h"

#include <QDialog>

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class TfrmVerifyEntry : public QDialog {
    Q_OBJECT

public:
    explicit TfrmVerifyEntry(QWidget* Parent = nullptr);

    kvld::TVerifyEntry& Logic() { return FLogic; }
    void SetStartPoint(double X, double Y) { FLogic.SetStartPoint(X, Y); }
    void SetEndPoint(double X, double Y) { FLogic.SetEndPoint(X, Y); }
    void SetScaleX(double Value) { FLogic.SetScaleX(Value); }
    void SetScaleY(double Value) { FLogic.SetScaleY(Value); }
    void SetUnitText(std::string_view Text);
    const kvld::TVerifyEntry::TPoint& EndPoint() const { return FLogic.GetEndPoint(); }

    QTabWidget* pgctlDistance;
    QWidget* tsDistance;
    QLineEdit* edtXVerify;
    QLineEdit* edtYVerify;
    QLabel* lblXNum;
    QLabel* lblYNum;
    QCheckBox* VerifyRight;
    QCheckBox* VerifyDown;
    QWidget* tsAngle;
    QDoubleSpinBox* edtVerify;
    QDoubleSpinBox* VerifyAngle;
    QLabel* lblUnits[3];
    QCheckBox* chkMiddlePoint;
    QPushButton* btnOk;
    QPushButton* btnCancel;

protected:
    void showEvent(QShowEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // The widgets show the logic's fields.
    void Refresh();
    void btnOkClick();

    kvld::TVerifyEntry FLogic;
};
