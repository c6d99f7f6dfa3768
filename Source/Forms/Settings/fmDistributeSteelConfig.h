#pragma once
// "分布钢筋配置": one distribution bar notation for all slabs, or one per
// slab thickness or thickness range in the table below.
#include "Forms/Settings/fmSteelSettingFrame.h"
#include "Forms/Settings/kvldDistributeSteelConfig.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TFrmDisSteelConfFrame : public TSteelSettingFrame {
public:
    TFrmDisSteelConfFrame(QWidget* Parent, kvld::TDisSteelConfFrame& Logic);
    kvld::TDisSteelConfFrame& Logic() { return FLogic; }

    QLabel* Label;
    QPushButton* BtnAdd;
    QPushButton* BtnDelete;

private:
    kvld::TDisSteelConfFrame& FLogic;
};

class TFrmDistributeSteelConfig : public QDialog {
public:
    explicit TFrmDistributeSteelConfig(QWidget* Parent = nullptr);
    // The table's widgets go before the logic whose provider they show.
    ~TFrmDistributeSteelConfig() override;

    void Configure(TCaSteelCalcSettingParam* Setting, std::string_view Value);
    bool IsModified() const { return FLogic.IsModified(); }
    TFrmDisSteelConfFrame& FrmDisSteelConfFrame() const { return *FFrame; }
    kvld::TDistributeSteelConfig& Logic() { return FLogic; }

    // Cancel and the window's close button: the table as it was bound.
    void reject() override;

    QRadioButton* rbAll;
    QRadioButton* rbSame;
    QLineEdit* DisSteelInfo;
    QPushButton* Ok;
    QPushButton* Cancel;

private:
    void OkClick();

    kvld::TDistributeSteelConfig FLogic;
    TFrmDisSteelConfFrame* FFrame;
};
