#pragma once
// The modal dialog "顶点定位": a vertex typed as horizontal and vertical
// distances from the clicked base point, or as distance and angle. The caller
// sets the base and result points and the unit caption, and reads the result
// point after OK.
#include "Forms/BoardDialogs/kvldVerifyFirstEntry.h"

#include <QDialog>

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

class TfrmVerifyFirstEntry : public QDialog {
    Q_OBJECT

public:
    explicit TfrmVerifyFirstEntry(QWidget* Parent = nullptr);

    kvld::TVerifyFirstEntry& Logic() { return FLogic; }
    void SetBasePoint(const kvld::TVerifyFirstEntry::TPoint& Point) { FLogic.SetBasePoint(Point); }
    void SetResultPoint(const kvld::TVerifyFirstEntry::TPoint& Point) { FLogic.SetResultPoint(Point); }
    void SetUnitCaption(std::string_view Text);
    const kvld::TVerifyFirstEntry::TPoint& ResultPoint() const { return FLogic.GetResultPoint(); }

    QTabWidget* pgctlDistance;
    QWidget* tsDistance;
    QLineEdit* edtXVerify;
    QLineEdit* edtYVerify;
    QLabel* lblXNum;
    QLabel* lblYNum;
    QToolButton* btnVerifyLeft;
    QToolButton* btnVerifyRight;
    QToolButton* btnVerifyUp;
    QToolButton* btnVerifyDown;
    QWidget* tsAngle;
    QDoubleSpinBox* edtVerify;
    QDoubleSpinBox* VerifyAngle;
    QLabel* lblUnit1;
    QLabel* lblUnit2;
    QLabel* lblUnit3;
    QCheckBox* chkFirstPoint;
    QPushButton* btnOk;
    QPushButton* btn1;

protected:
    void showEvent(QShowEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Press(kvld::TVerifyFirstEntry::TDirection Direction);
    // The direction buttons show the logic's state.
    void RefreshDirections();
    void btnOkClick();

    kvld::TVerifyFirstEntry FLogic;
};
