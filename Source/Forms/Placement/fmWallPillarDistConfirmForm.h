#pragma once
// The modal form "询问" that asks which pillars walls get when a wall
// definition is current in the pillar conversion.
#include "Forms/Placement/kvldWallPillarDistConfirmForm.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class TfrmWallPillarDistConfirmForm : public QDialog {
    Q_OBJECT

public:
    explicit TfrmWallPillarDistConfirmForm(QWidget* Parent = nullptr);

    kvld::TWallPillarDistConfirm& Logic() { return FLogic; }

    QLabel* Label1;
    QGroupBox* rgDistType;
    QRadioButton* rbHidden;
    QRadioButton* rbWall;
    QRadioButton* rbEnd;
    QPushButton* btnOK;

private:
    kvld::TWallPillarDistConfirm FLogic;
};

namespace kvld {
// Makes the form the pillar conversion's question.
void InstallWallPillarDistConfirmDialog();
} // namespace kvld
