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

    // 0 for "暗柱", 1 for "端柱"; read it only after "确定".
    unsigned char Kind() const { return FLogic.GetKind(); }

    QLabel* Label1;
    QGroupBox* rdgrpWallType;
    QRadioButton* rbAZ;
    QRadioButton* rbConcrete;
    QRadioButton* rbDZ;
    QPushButton* btnYes;

private:
    void FormCreate();
    void rbAZClick();
    void rbDZClick();
    void btnYesClick();
    void ApplyChoice();

    kvld::TWallPillarDistConfirm FLogic;
};

namespace kvld {
// Makes the form the pillar conversion's question.
void InstallWallPillarDistConfirmDialog();
} // namespace kvld
