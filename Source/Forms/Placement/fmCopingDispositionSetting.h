#pragma once
// The settings form of the copings under openings ("自动生成压顶"): the
// coping's bearing length and height, the least distance of its bottom above
// the floor, and the run range. The numeric edits keep their own ranges.
#include "BusiModel/Commands/Generation/unCaCopingDispositionCommand.h"

#include <QDialog>

class QCheckBox;
class QPushButton;
class QSpinBox;

class TfrmCopingDispositionSetting : public QDialog {
    Q_OBJECT

public:
    explicit TfrmCopingDispositionSetting(QWidget* Parent = nullptr);

    void Show(const kvld::TCopingDispositionSettings& Settings);
    void Read(kvld::TCopingDispositionSettings& Settings) const;

    QSpinBox* edtSideExtendedLen;
    QSpinBox* edtCopingHeight;
    QSpinBox* edtValidDis;
    QCheckBox* chkBP;
    QCheckBox* chkPrj;
    QPushButton* btnOK;
    QPushButton* btnCancel;
};

namespace kvld {
// The form shown modally for the copings under openings.
void InstallCopingDispositionDialog();
} // namespace kvld
