#pragma once
// "询问", asked by the slab main-bar commands before they lay bars: whether
// to generate the bars, and in which direction. exec() answers the modal
// result (6 "是(&Y)", 7 "否(&N)" or Esc, 2 cancelled).
#include "Forms/BoardDialogs/kvldBoardSteelDistConfirm.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TCaProject;
class TfrmBoardSteelXYDispose;

class TfrmBoardSteelDistConfirmForm : public QDialog {
    Q_OBJECT

public:
    explicit TfrmBoardSteelDistConfirmForm(QWidget* Parent = nullptr);

    kvld::TBoardSteelDistConfirm& Logic() { return FLogic; }
    // The radio button of the direction selected.
    void SetMode(std::uint8_t Mode);
    void reject() override;
    // The global document's project; nullptr.
    static TCaProject* GetProject();

    QLabel* Label1;
    QGroupBox* rdgrpWallType;
    QRadioButton* rbHori;
    QRadioButton* rbVert;
    QRadioButton* RbNet;
    QPushButton* btnYes;
    QPushButton* btnNO;
    // "智能布置", owned: asked for the XY direction.
    TfrmBoardSteelXYDispose* XYDialog;

private:
    void btnYesClick();

    kvld::TBoardSteelDistConfirm FLogic;
};
