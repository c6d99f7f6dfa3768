#pragma once
// The modal dialog "抬起点参数设置" of the lifted-point slope command: the base
// edge's top elevation and either the lift of the picked vertex or its top
// elevation. The checks are the logic's.
#include "Forms/SlopedSlabs/kvldUpliftPointParameter.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;

class TfrmUpliftPointParameter : public QDialog {
    Q_OBJECT

public:
    explicit TfrmUpliftPointParameter(QWidget* Parent = nullptr);

    kvld::TUpliftPointParameter& Logic() { return FLogic; }
    // The edits and the mode from the texts.
    void SetTexts(const TUpliftPointTexts& Texts);
    // The edits and the mode, as the logic reads them.
    TUpliftPointTexts GetTexts() const;

    QLineEdit* edt1;
    QRadioButton* rb1;
    QLineEdit* edt2;
    QRadioButton* rb2;
    QLineEdit* edt3;
    QPushButton* btn1;
    QPushButton* btn2;

    void btn1Click();
    void Onrb1Click();
    void Onrb2Click();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    kvld::TUpliftPointParameter FLogic;
};
