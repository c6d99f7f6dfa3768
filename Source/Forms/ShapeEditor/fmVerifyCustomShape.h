#pragma once
// The modal dialog "顶点定位" of the polygon editor: the next outline vertex
// typed as millimetre offsets from the pressed point, or as angle and
// distance. The caller sets the points and scales and reads the result point
// after OK.
#include "Forms/ShapeEditor/kvldVerifyCustomShape.h"

#include <QDialog>

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class TfrmVerifyCustomShape : public QDialog {
    Q_OBJECT

public:
    explicit TfrmVerifyCustomShape(QWidget* Parent = nullptr);

    kvld::TVerifyCustomShape& Logic() { return FLogic; }
    void SetReferencePoint(GPointF Point) { FLogic.SetReferencePoint(Point); }
    void SetResultPoint(GPointF Point) { FLogic.SetResultPoint(Point); }
    void SetScaleX(double Value) { FLogic.SetScaleX(Value); }
    void SetScaleY(double Value) { FLogic.SetScaleY(Value); }
    GPointF GetResultPoint() const { return FLogic.GetResultPoint(); }

    QTabWidget* pgctlDistance;
    QLineEdit* edtXVerify;
    QLineEdit* edtYVerify;
    QLabel* lblXNum;
    QLabel* lblYNum;
    QCheckBox* VerifyRight;
    QCheckBox* VerifyDown;
    QDoubleSpinBox* edtVerify;
    QDoubleSpinBox* VerifyAngle;
    QPushButton* btnOk;
    QPushButton* btnCancel;

protected:
    void showEvent(QShowEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void ShowValues();

    kvld::TVerifyCustomShape FLogic;
};
