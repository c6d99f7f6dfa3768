#pragma once
// The modal dialog "自定义网格精度": a grid precision given by a sheet scale
// or typed directly; the board reads ScaleText and PrecisionText after OK.
#include "Forms/BoardDialogs/kvldSetGridLength.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TfrmSetGridLength : public QDialog {
    Q_OBJECT

public:
    explicit TfrmSetGridLength(QWidget* Parent = nullptr);

    kvld::TSetGridLength& Logic() { return FLogic; }
    void Setup(std::string_view UnitText);
    const std::string& ScaleText() const { return FLogic.GetScaleText(); }
    const std::string& PrecisionText() const { return FLogic.GetPrecisionText(); }

    QRadioButton* rb1;
    QRadioButton* rb2;
    QLineEdit* edt1;
    QLineEdit* edt2;
    QLabel* lblUnits;
    QLabel* lblPreX;
    QLabel* lblHint;
    QPushButton* btnOk;
    QPushButton* btnCancel;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // The edits follow the chosen mode.
    void Refresh();

    kvld::TSetGridLength FLogic;
};
