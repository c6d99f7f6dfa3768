#pragma once
// The modal form "询问" of the mirror copy: whether the source shapes go.
#include "Forms/BoardDialogs/kvldFilpCopyConfirmForm.h"

#include <QDialog>

class QLabel;
class QPushButton;

class TTfrmFilpCopyConfirmForm : public QDialog {
    Q_OBJECT

public:
    explicit TTfrmFilpCopyConfirmForm(QWidget* Parent = nullptr);

    const kvld::TFilpCopyConfirm& Logic() const { return FLogic; }

    QLabel* Label1;
    QPushButton* btnYes;
    QPushButton* btnNO;

private:
    kvld::TFilpCopyConfirm FLogic;
};
