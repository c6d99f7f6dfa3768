#pragma once
// The settings form of the automatic ring beams ("自动生成圈梁"): where ring
// beams go (wall bodies above a clear height, brick-wall foundations), the
// ring beam's size and steel, and the run range. Typed values are checked as
// their fields are left; the limb count and the hoop text follow each other.
#include "BusiModel/Commands/Generation/unCaAdaptiveLayoutRingBeamCommand.h"

#include <QDialog>

#include <functional>
#include <string>

class QAction;
class QCheckBox;
class QLineEdit;
class QPushButton;

class TfrmAdaptiveLayoutRingBeam : public QDialog {
    Q_OBJECT

public:
    // The limb-layout dialog for a limb count: true on OK with the chosen
    // layout number.
    using TLimbLayoutDialog = std::function<bool(int Limbs, std::string& Layout)>;
    static void SetLimbLayoutDialog(TLimbLayoutDialog Dialog);

    explicit TfrmAdaptiveLayoutRingBeam(QWidget* Parent = nullptr);

    void Show(const kvld::TAdaptiveRingBeamSettings& Settings);
    void Read(kvld::TAdaptiveRingBeamSettings& Settings) const;

    // Each answers whether the field's text was accepted; a refusal shows
    // its message and takes the focus back, unless the form is being
    // cancelled.
    bool edtWallHeightExit();
    bool lbledtRingBeamHeightExit();
    bool lbledtRingBeamWidthExit();
    bool lbledtUpExit();
    bool lbledtDownExit();
    bool lbledtHoopExit();
    bool btnLimbsExit();
    // The button of the limbs field: the count checked, then its layouts offered.
    void btnLimbsButtonClick();
    // The focus leaves for the cancel button (it is under the mouse pointer).
    bool LeavingForCancel() const;

    QCheckBox* rzchkWall;
    QLineEdit* edtWallHeight;
    QCheckBox* rzchkBase;
    QLineEdit* lbledtRingBeamHeight;
    QLineEdit* lbledtRingBeamWidth;
    QLineEdit* lbledtUp;
    QLineEdit* lbledtDown;
    QLineEdit* lbledtHoop;
    QLineEdit* btnLimbs;
    QAction* btnLimbsButton;
    QCheckBox* rzchkCurBP;
    QCheckBox* rzchkProject;
    QPushButton* bitBtnOK;
    QPushButton* bitBtnCancel;

    std::string LimbLayout;
    bool LimbLayoutChosen = false;

private:
    using TCheck = bool (*)(std::string& Text, std::string& Message);
    bool NumberExit(QLineEdit* Field, TCheck Check);
    bool SteelExit(QLineEdit* Field, const char* ParamName);
    // Shows the refusal unless the form is being cancelled; answers false.
    bool Refuse(QLineEdit* Field, const std::string& Message);
};

namespace kvld {
// The form shown modally for the automatic ring beams.
void InstallAdaptiveRingBeamDialog();
} // namespace kvld
