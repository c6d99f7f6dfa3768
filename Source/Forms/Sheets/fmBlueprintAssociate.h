#pragma once
// The dialog "设置图纸关联": the sheets that carry axis nets on the left, the
// others on the right with the selected sheet's associations checked.
#include "Forms/Sheets/kvldBluePrintAssociate.h"

#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QListWidget;
class QPushButton;
class QWidget;

class TfrmBluePrintAssociate : public QDialog {
    Q_OBJECT

public:
    explicit TfrmBluePrintAssociate(QWidget* Parent = nullptr);
    ~TfrmBluePrintAssociate() override;

    kvld::TBluePrintAssociate& Logic() { return FLogic; }
    void InitAssociation(TCaProject* Project, std::function<void()> ShowCurrentSheet);

    QWidget* pnl2;
    QPushButton* BtnExit;
    QPushButton* BtnOK;
    QPushButton* BtnOkAndClose;
    QWidget* pnl7;
    QGroupBox* BPList;
    QListWidget* RelatedBPList;

private:
    void FillSheetList();
    void FillRelatedList();
    // The check marks go to the logic.
    void TakeChecks();

    kvld::TBluePrintAssociate FLogic;
    QButtonGroup* FSheetButtons;
};
