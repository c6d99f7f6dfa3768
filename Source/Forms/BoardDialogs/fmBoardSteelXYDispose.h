#pragma once
// "智能布置": per bar layer and direction a definition of the current floor
// or a typed notation for the XY direction of the slab main bars, and an
// optional reference axis net. Owned and shown by "询问".
#include "Forms/BoardDialogs/kvldBoardSteelXYDispose.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;

class TfrmBoardSteelXYDispose : public QDialog {
    Q_OBJECT

public:
    explicit TfrmBoardSteelXYDispose(QWidget* Parent = nullptr);

    kvld::TBoardSteelXYDispose& Logic() { return FLogic; }
    const kvld::TBoardSteelXYChoice& Results() const { return FLogic.Results; }
    // Nothing without a project or a slab definition as current one: the
    // entries of the last use stay.
    void LoadFromProject(TCaProject* Project);

    QGroupBox* grpTopSteel;
    QGroupBox* grpBottomSteel;
    QGroupBox* grpMiddleSteel;
    QGroupBox* grpTemperatureSteel;
    QComboBox* cbbTopX;
    QComboBox* cbbTopY;
    QComboBox* cbbBottomX;
    QComboBox* cbbBottomY;
    QComboBox* cbbMiddleX;
    QComboBox* cbbMiddleY;
    QComboBox* cbbTempratureX;
    QComboBox* cbbTempratureY;
    QCheckBox* chkTopY;
    QCheckBox* chkBottomY;
    QCheckBox* chkMiddleY;
    QCheckBox* chkTempratureY;
    QCheckBox* chkSelectAxisNet;
    QComboBox* cbbAxis;
    QPushButton* btnOk;
    QPushButton* btnCancel;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void btnOkClick();
    void ArrangeForSubClass(bool HideTemperature);
    // The layer boxes in the entries' order, and the Y boxes' check boxes.
    std::array<QComboBox*, kvld::kBoardSteelXYEntries> Boxes() const;
    std::array<QCheckBox*, 4> YChecks() const;

    kvld::TBoardSteelXYDispose FLogic;
};
