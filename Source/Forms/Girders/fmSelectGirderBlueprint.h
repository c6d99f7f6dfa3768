#pragma once
// The dialog "图纸选择" in which the user checks the sheets on which hanging
// bars and additional hoops are placed.
#include "Forms/Girders/kvldSelectGirderBlueprint.h"

#include <QDialog>

class QGroupBox;
class QPushButton;
class QTreeWidget;

class TfrmSelectGirderBlueprint : public QDialog {
    Q_OBJECT

public:
    explicit TfrmSelectGirderBlueprint(QWidget* Parent = nullptr);

    kvld::TSelectGirderBlueprint& Logic() { return FLogic; }
    // The tree shows the root "所有图纸" with one checkable child per offered
    // sheet; the current sheet starts checked.
    void LoadSheets(const std::vector<TCaBluePrint*>& Sheets, const TCaBluePrint* Current,
                    std::vector<TCaBluePrint*>& Target);
    void btnOKClick();

    QGroupBox* RzGroupBox1;
    QTreeWidget* RzCheckTree1;
    QPushButton* btnOK;
    QPushButton* btnCancel;

private:
    kvld::TSelectGirderBlueprint FLogic;
};
