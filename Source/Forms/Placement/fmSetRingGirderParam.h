#pragma once
// The form "自动生成圈梁" of the ring-girder generation on walls, and what it
// shares with the coping form: the range list, the red hint of the selected
// walls, the three selection buttons (which close the form for the selection)
// and OK, which asks before the run.
#include "BusiModel/Commands/Generation/unCaDisposeRingGirderByWallCommand.h"

#include <QDialog>

#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;

class TfrmWallGenerationBase : public QDialog {
    Q_OBJECT

public:
    TfrmWallGenerationBase(const char* Caption, std::string What, QWidget* Parent);
    ~TfrmWallGenerationBase() override;

    // The command whose walls the form counts and whose selection mode the
    // buttons set; cleared when the form goes.
    void SetCommand(TCaDisposeRingGirderByWallCommand* Command) { FCommand = Command; }
    // Shows the command's view: "当前选择" chosen after a selection, the hint.
    void ShowView(const TCaDisposeRingGirderByWallCommand::TDialogView& View);
    void ShowHint(bool Visible);
    virtual void SetParamToCommand();

    QComboBox* cbAreaEdit;
    QLabel* lbhint;
    QToolButton* btnSelectPonitWall;
    QToolButton* btnSelectAreaWalls;
    QToolButton* btnSelectPatchWalls;
    QPushButton* btnOK;
    QPushButton* btnCancel;

protected:
    // The place of the form's own controls, above the buttons.
    QVBoxLayout* Body() const { return FBody; }
    // The form's own checks; false keeps the form open.
    virtual bool CheckValues() { return true; }
    TCaDisposeRingGirderByWallCommand* Command() const { return FCommand; }

private:
    void OKClicked();
    void Select(std::uint8_t Mode);

    TCaDisposeRingGirderByWallCommand* FCommand = nullptr;
    std::string FWhat;
    QVBoxLayout* FBody = nullptr;
};

class TfrmSetRingGirderParam : public TfrmWallGenerationBase {
    Q_OBJECT

public:
    explicit TfrmSetRingGirderParam(QWidget* Parent = nullptr);

    // The range, both heights and the four check boxes.
    void SetParamToCommand() override;

    QCheckBox* RingGirderWidtdSelect;
    QCheckBox* TopSelected;
    QLineEdit* TopRuleEdt;
    QCheckBox* CenterSelected1;
    QLineEdit* CenterRuleEdt;
    QCheckBox* CenterSelected2;

protected:
    bool CheckValues() override;

private:
    kvld::TRingGirderRules FRules;
};

namespace kvld {

// The forms of the ring-girder and coping generation on walls.
void InstallWallGenerationDialogs();

} // namespace kvld
