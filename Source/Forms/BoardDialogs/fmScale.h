#pragma once
// The modal dialog "比例尺" that asks how long the segment of the drawing is
// that the user draws next as the scale dimension; an arithmetic expression
// is accepted. The drawing board reads the value and the options after OK.
#include "Forms/BoardDialogs/kvldScaleDialog.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class TfrmScale : public QDialog {
    Q_OBJECT

public:
    explicit TfrmScale(QWidget* Parent = nullptr);

    kvld::TScaleDialog& Logic() { return FLogic; }
    // The board shows the dialog only after a true answer.
    bool LoadSheet(TCaBluePrint* Sheet);
    double GetScaleValue() const { return FLogic.GetScaleValue(); }
    std::string GetUnitText() const { return FLogic.GetUnitText(); }
    bool ApplyToAllSheets() const { return FLogic.ApplyToAllSheets(); }
    bool SkipAutoRuler() const { return FLogic.SkipAutoRuler(); }

    QTabWidget* RzPageControl1;
    QWidget* TabSheet1;
    QLabel* lblUnits;
    QLabel* lblHint;
    QLineEdit* edtNum;
    QLabel* lblNum;
    QCheckBox* chkAllPages;
    QCheckBox* CheckBox1;
    QPushButton* btnOk;
    QPushButton* btnCancel;

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void actOKExecute();
    // The widgets show the logic's texts.
    void Refresh();

    kvld::TScaleDialog FLogic;
};
