#pragma once
// The modal dialog "显示同楼层其他图纸图元": every other sheet of the current
// sheet's floor with its check box "是否启用"; the unchecked ones are not
// shown on the sheet's background nor snapped to.
#include "Forms/Sheets/kvldShowSameFloor.h"

#include <QDialog>

class QPushButton;
class QTableWidget;
class TCaBluePrint;

class TfrmShowSameFloor : public QDialog {
    Q_OBJECT

public:
    explicit TfrmShowSameFloor(QWidget* Parent = nullptr);

    kvld::TShowSameFloor& Logic() { return FLogic; }
    bool Setup(TCaBluePrint* Sheet);

    QTableWidget* tgpShowSameFloor;
    QPushButton* RzButton1;
    QPushButton* RzButton2;
    QPushButton* RzButton3;
    QPushButton* BitBtnSave;
    QPushButton* BitBtnExit;

private:
    void ShowRows();
    void BitBtnSaveClick();

    kvld::TShowSameFloor FLogic;
    bool FShowing = false;
};
