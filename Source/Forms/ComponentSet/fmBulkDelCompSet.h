#pragma once
// The dialog "批量删除构件类": the definitions of the current sheet's floor
// in a check list, those with placed components greyed. What it decides
// lives in kvld::TBulkDelCompSet.
#include "Forms/ComponentSet/kvldBulkDelCompSet.h"

#include <QDialog>

class QListWidget;
class QPushButton;

class TfrmBulkDelCompSet : public QDialog {
    Q_OBJECT

public:
    explicit TfrmBulkDelCompSet(QWidget* Parent = nullptr);

    kvld::TBulkDelCompSet& Logic() { return FLogic; }
    // Set before Setup.
    void SetPreselectedSet(TCaComponentSet* Set) { FLogic.PreselectedSet = Set; }
    void Setup(TCaProject* Project);

    QListWidget& CheckList() { return *FList; }
    QPushButton& btnAll() { return *FAll; }
    QPushButton& btnNone() { return *FNone; }
    QPushButton& btnInvert() { return *FInvert; }
    QPushButton& btnOK() { return *FOK; }

private:
    void ShowLines();
    void TakeChecks();

    kvld::TBulkDelCompSet FLogic;
    QListWidget* FList;
    QPushButton* FAll;
    QPushButton* FNone;
    QPushButton* FInvert;
    QPushButton* FOK;
};
