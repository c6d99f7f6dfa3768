#pragma once
// "箍筋公式": the project's hoop length formulas of the limb combination chosen
// in the toolbar, shown but not typed, with the two adjustment lengths L of
// double-limb and single-limb hoops checked when they are left.
#include "Forms/Navigator/kvldSettingPage.h"
#include "Forms/Settings/fmSteelSettingFrame.h"
#include "Forms/Settings/kvldSteelHoopFormulaPage.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TFrmSteelHoopFormula : private TSteelPageHolder<kvld::TSteelHoopFormulaPage>,
                             public TSteelSettingFrame,
                             public kvld::ISettingPage {
public:
    explicit TFrmSteelHoopFormula(QWidget* Parent = nullptr);

    kvld::TSteelHoopFormulaPage& Logic() { return FLogic; }
    void BindList(TCaSteelHoopFormulaList* List);
    void LoadLimbOptions();
    void RefreshGrid() { FLogic.RefreshGrid(); }
    void ClearView() { FLogic.ClearView(); }
    // Leaving a length field: false when its text was refused (the field keeps the focus).
    bool LeaveLengthField(QLineEdit& Field);

    // kvld::ISettingPage
    void BindList(TObject* List, TObject* SecondList, const std::filesystem::path& File) override;
    void UnbindList() override { ClearView(); }

    QLabel* lbl1;
    QComboBox* cbbLimbs;
    QPushButton* btnRestoreDefault;
    QLineEdit* edtDoubleSteel;
    QLineEdit* edtSingleSteel;
    QLabel* lblHint;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};
