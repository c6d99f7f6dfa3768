#pragma once
// The modal dialog "延伸砖墙至基础": the brick-foundation values that the
// extension of brick walls down to their strip foundations writes on every
// wall it lowers.
#include "BusiModel/Commands/Generation/unCaBrickWallSettingsIntf.h"
#include "Forms/Placement/kvldBrickWallSettings.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

class TfrmBrickWallSettings : public QDialog, public ICaBrickWallSettingsForm {
    Q_OBJECT

public:
    explicit TfrmBrickWallSettings(QWidget* Parent = nullptr);

    // Prepares the lists from the program's option lists, shows the dialog
    // modally and, on OK, hands over what it shows.
    bool Execute(TCaBrickWallSettings& Settings) override;
    // Fills the three lists; the lists and their choices come from the logic.
    void Prepare(const TOptionList* Options);

    // The enabling rule of the step fields (run whenever the tick or the type
    // changes).
    void actlst1Update();
    void cbbTypeChange() { actlst1Update(); }
    // Checks the step fields; a wrong one gets the focus and the dialog stays.
    void actOKExecute();

    kvld::TBrickWallSettings& Logic() { return FLogic; }

    QGroupBox* grpBrickBase;
    QCheckBox* StepBox;
    QComboBox* cbbType;
    QLineEdit* edtCount;
    QLineEdit* edtHeight1;
    QLineEdit* edtHeight2;
    QGroupBox* grpMaterial;
    QComboBox* cbbMaterial;
    QComboBox* cbbLevel;
    QComboBox* cbbSLevel;
    QPushButton* btnOk;
    QPushButton* btnCancel;

private:
    void StoreToLogic();

    kvld::TBrickWallSettings FLogic;
};
