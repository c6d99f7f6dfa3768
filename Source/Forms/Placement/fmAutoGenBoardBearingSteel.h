#pragma once
// The dialog of the automatic negative slab bars ("自动布置" and the bar
// kind): along beams and slab edges, the length below which a segment gets
// no bar, whether a segment holding bars takes one more, and the run range.
// The length is checked on OK; OK hands the values back to the command.
#include "BusiModel/Commands/SlabSteel/unCaDisposeBoardBearingSteelByAutoCommand.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmAutoGenBoardBearingSteel : public QDialog {
    Q_OBJECT

public:
    explicit TfrmAutoGenBoardBearingSteel(QWidget* Parent = nullptr);

    void Show(const kvld::TAutoBoardBearingSteelSettings& Settings);
    void Read(kvld::TAutoBoardBearingSteelSettings& Settings) const;

    // The length box is enabled exactly while its check box is ticked.
    void ckBoxLengthClick();
    // A length that is no whole number in [0, 200000] is refused: the box
    // keeps the focus with its text selected. Answers whether it passed.
    bool edtLengthRangeError();
    void btnOKClick();
    void btnCancleClick() { reject(); }

    QCheckBox* chkBoxByGirder;
    QCheckBox* chkBoxByLL;
    QCheckBox* chkBoxByQL;
    QCheckBox* chkBoxByWall;
    QCheckBox* chkBoxByBoard;
    QCheckBox* ckBoxLength;
    QLineEdit* edtLength;
    QLabel* Label3;
    QCheckBox* ckBoxRepeat;
    QCheckBox* chkCurBluePrint;
    QCheckBox* chkAllFloor;
    QPushButton* btnOK;
    QPushButton* btnCancle;
};

namespace kvld {
// The dialog shown modally for the automatic negative slab bars.
void InstallAutoGenBoardBearingSteelDialog();
} // namespace kvld
