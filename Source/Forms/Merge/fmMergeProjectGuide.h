#pragma once
// The two-page guide "合并工程向导" the merge engine shows before it merges: on
// the floor page the open project's storeys and elevations, the choice for
// other conflicting data and whether hand-entered components are merged; on
// the sheet page which source sheets are merged, into which open sheet and
// with which component kinds.
#include "BusiModel/Project/unCaMergeProject.h"
#include "Forms/Merge/kvldMergeGuide.h"

#include <QDialog>

#include <functional>

class QAction;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableWidget;

class TfrmMergeProjectGuide : public QDialog, public ICaMergeGuide {
    Q_OBJECT

public:
    explicit TfrmMergeProjectGuide(QWidget* Parent = nullptr);
    ~TfrmMergeProjectGuide() override;

    // ICaMergeGuide
    void LoadProjects(TCaProject* Target, TCaProject* Source) override;
    int ShowModal() override { return exec() == QDialog::Accepted ? 1 : 2; }
    int GetConflictChoice() const override;
    bool GetMergeManualInput() const override;
    std::vector<TCaBluePrintMergeItem*> GetSourceItems() const override;

    kvld::TMergeGuide& Logic() { return FLogic; }
    // The set chooser of a source row's "合并构件类"; the modal dialog unless replaced.
    std::function<void(TCaBluePrintMergeItem& Row)> ChooseCompSets;

    // Floor page ("楼层设置")
    QLineEdit* edtswsjdpgb;
    QLineEdit* edtzrdpgb;
    QLineEdit* edtyg;
    QLineEdit* edtmrjcdbg;
    QButtonGroup* rzrdgrp1;
    QRadioButton* rbKeepCurrent;
    QRadioButton* rbKeepSource;
    QCheckBox* rzckbxManualInput;
    QTableWidget* thgMainFloor;
    QTableWidget* thgViceFloor;
    QAction* actAddFloor;
    QAction* actInsertFloor;
    QAction* actDelFloor;
    // Sheet page ("图纸设置")
    QTableWidget* thgMainBluePrints;
    QTableWidget* thgViceBluePrints;
    QPushButton* btnLeft;
    QPushButton* btnRight;
    QPushButton* btnAll;
    QPushButton* btnAllNot;
    QPushButton* btnOther;
    // The wizard
    QStackedWidget* jvwzrdGuide;
    QPushButton* btnBack;
    QPushButton* btnNext;
    QPushButton* btnFinish;
    QPushButton* btnCancel;

    void actAddFloorExecute();
    void actInsertFloorExecute();
    void actDelFloorExecute();
    void jvwFloorNextButtonClick();
    void jvwzrdGuideFinishButtonClick();
    // The "关联图纸" of a source row.
    void ChooseRelatedSheet(int Row, const std::string& Name);
    void thgViceBluePrintsEditButtonClick(int Row);

private:
    QWidget* MakeFloorPage();
    QWidget* MakeSheetPage();
    void ShowPage(int Page);
    QLineEdit* BoxEdit(kvld::TMergeElevationBox Box) const;
    bool CheckBox(kvld::TMergeElevationBox Box);
    TCaBaseFloor* SelectedFloor() const;
    void SelectFloor(const TCaBaseFloor* Floor);
    void FillFloors(QTableWidget* Grid, TCaBuildingFloorList& Floors, bool Editable);
    void FillTargetSheets();
    void FillSourceSheets();
    void MainFloorChanged(int Row, int Column);
    void ViceSheetChanged(int Row, int Column);

    kvld::TMergeGuide FLogic;
    bool FFilling = false;
};
