#pragma once
// The small modeless form "识别柱" of the pillar recognition commands: the
// pillar's name, section and steel, checked before the command takes them.
// The decisions are kvld::TAbnormityPillarSteelInfo's.
#include "Forms/DrawingBoard/kvldAbnormityPillarSteelInfo.h"

#include <QWidget>

#include <array>

class QLineEdit;
class QPushButton;

class TfrmAbnormityPillarSteelInfo : public QWidget {
    Q_OBJECT

public:
    using TField = kvld::TAbnormityPillarSteelInfo::TField;

    explicit TfrmAbnormityPillarSteelInfo(QWidget* Parent = nullptr);

    kvld::TAbnormityPillarSteelInfo& Logic() { return FLogic; }
    void SetCommand(kvld::IPillarSteelInfoCommand* Command) { FLogic.Command = Command; }

    // The boxes take the logic's texts, and back.
    void ShowTexts();
    void ReadTexts();
    QLineEdit* Edit(TField Field) const { return FEdits[Field]; }

    void btnOKClick();
    void btnCancelClick();

    QLineEdit* edName;
    QLineEdit* edSize;
    QLineEdit* edAllLongSteel;
    QLineEdit* edCorSteel;
    QLineEdit* edBSizeSteel;
    QLineEdit* edHSizeSteel;
    QLineEdit* edHoopSteel;
    QLineEdit* edSteelLimbs;
    QPushButton* btnOK;
    QPushButton* btnCancel;

protected:
    void closeEvent(QCloseEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    kvld::TAbnormityPillarSteelInfo FLogic;
    std::array<QLineEdit*, kvld::TAbnormityPillarSteelInfo::fdCount> FEdits{};
    // Hidden by confirming: the close that follows is no cancel.
    bool FConfirming = false;
};
