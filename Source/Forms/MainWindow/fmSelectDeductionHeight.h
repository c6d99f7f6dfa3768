#pragma once
// The range dialog of the vertical deduction run: all components, or only
// those changed since the last run.
#include <QDialog>

class QGroupBox;
class QPushButton;
class QRadioButton;
class TObject;

class TfrmSelectDeductionHeight : public QDialog {
    Q_OBJECT

public:
    explicit TfrmSelectDeductionHeight(QWidget* Parent = nullptr);

    // 0 when "全部" is chosen, else 1 (no choice is the changed-only range).
    int GetDeductionHeightType() const;

    void btnOkClick() { accept(); }
    void btnCancelClick() { reject(); }

    QGroupBox* rgDeductionHeightType;
    QRadioButton* rbAll;
    QRadioButton* rbChanged;
    QPushButton* btnOk;
    QPushButton* btnCancel;
};

namespace kvld {
// The main window's command: the range dialog, then on OK the run over the
// project and its closing message; Cancel does nothing.
void ExecuteDeductionHeight(TObject* Project, QWidget* Parent = nullptr);
} // namespace kvld
