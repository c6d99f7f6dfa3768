#pragma once
// The modal dialog "输入基准边标高和坡度系数" of the slope-coefficient command:
// the base edge's elevation in m and the slope coefficient. The checks are
// the logic's; Enter walks from the elevation to the coefficient to OK.
#include "Forms/SlopedSlabs/kvldInputElevAndCoe.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TfmInputElevAndCoe : public QDialog {
    Q_OBJECT

public:
    explicit TfmInputElevAndCoe(QWidget* Parent = nullptr);

    kvld::TInputElevAndCoe& Logic() { return FLogic; }
    // The edits show the texts.
    void SetTexts(const std::string& Elevation, const std::string& Coefficient);

    QLineEdit* edtElev;
    QLineEdit* edtCoe;
    QPushButton* btnOk;
    QPushButton* btnCancle;

    void btnOkClick();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    kvld::TInputElevAndCoe FLogic;
};
