#pragma once
// The dialog "跨楼层复制工程构件": source floor and sheet, the components of
// that sheet and the sheets of other floors as check trees. What it decides
// lives in kvld::TCopyBetweenFloors; the main window makes it once and the
// component panel sets it up and shows it.
#include "Forms/ComponentSet/kvldCopyBetweenFloors.h"

#include <QDialog>

class QComboBox;
class QPushButton;
class QTreeWidget;

class TfrmCopyBetweenFloors : public QDialog {
    Q_OBJECT

public:
    explicit TfrmCopyBetweenFloors(QWidget* Parent = nullptr);

    kvld::TCopyBetweenFloors& Logic() { return FLogic; }
    // False when there is nothing to copy or nowhere to copy it to.
    bool Setup(TCaImageMediator* Mediator, const unCaCompSetPageView::TCaBasePageViewItem* Row);
    // Where paste failures are shown (the board's message window).
    void SetMessageWindow(std::function<void(const std::string& Text)> Show);

    QComboBox& cbFloor() { return *FFloors; }
    QComboBox& cbBluePrint() { return *FSheets; }
    QTreeWidget& tvComponents() { return *FComponents; }
    QTreeWidget& tvTargets() { return *FTargets; }
    QPushButton& btnSelectCurrent() { return *FSelectCurrent; }
    QPushButton& btnOK() { return *FOK; }

private:
    void ShowFloors();
    void ShowSheets();
    void ShowComponents();
    void ShowTargets();

    kvld::TCopyBetweenFloors FLogic;
    QComboBox* FFloors;
    QComboBox* FSheets;
    QTreeWidget* FComponents;
    QTreeWidget* FTargets;
    QPushButton* FSelectCurrent;
    QPushButton* FOK;
};
