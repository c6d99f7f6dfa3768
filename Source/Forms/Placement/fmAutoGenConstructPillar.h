#pragma once
// The settings form of the construct-pillar generation ("自动生成构造柱"):
// the placement rules on brick walls, the pillar's section and steel, and
// the run range. Typed widths and steel texts are checked as the fields are
// left; OK hands the values back to the command.
#include "BusiModel/Commands/Generation/unCaAutoGenConstructPillarCommand.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

class TfrmAutoGenConstructPillar : public QDialog {
    Q_OBJECT

public:
    explicit TfrmAutoGenConstructPillar(QWidget* Parent = nullptr);

    // The fields show the values; Read gives them back as typed.
    void Show(const kvld::TAutoGenConstructPillarSettings& Settings);
    void Read(kvld::TAutoGenConstructPillarSettings& Settings) const;

    void btnCancleClick();
    // OK: a largest spacing of 0 or below is refused and the form stays.
    void btnOKClick();
    // A width outside [0, 100000] is refused: the field keeps its old value
    // and the focus. Answers whether the text was accepted.
    bool edtWinDoorWidthRangeError();
    // A steel text is written back in its normal form, or refused with the
    // check's message, the field keeping the focus.
    bool edtLongSteelExit();
    bool edtHoopSteelExit();

    QCheckBox* cbWallAndWall;
    QCheckBox* cbBothSides;
    QLineEdit* edtWinDoorWidth;
    QCheckBox* cbSingleWall;
    QCheckBox* cbDistance;
    QLineEdit* edtDistance;
    QLineEdit* edtWidth;
    QLineEdit* edtHeight;
    QLineEdit* edtLongSteel;
    QLineEdit* edtHoopSteel;
    QCheckBox* cbAllFloor;
    QCheckBox* cbCurBluePrint;
    QPushButton* btnOK;
    QPushButton* btnCancle;

private:
    bool SteelExit(QLineEdit* Field, const char* ParamName);

    std::string FAcceptedWidth = "1200";
};

namespace kvld {
// The form shown modally for the construct-pillar generation.
void InstallAutoGenConstructPillarDialog();
} // namespace kvld
