/*
 * Wraps kvld::TModPageFloor in a dialog: SetSheet, Clear and RefreshView pass the call to the
 * logic and then reload the widgets from it.
 */
#pragma once
// The small window that changes the floor text of one drawing sheet.
#include "Forms/Sheets/kvldModPageFloor.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TfrmModPageFloor : public QDialog {
    Q_OBJECT

public:
    explicit TfrmModPageFloor(QWidget* Parent = nullptr);

    // Changes made directly on the logic show up only after RefreshView.
    kvld::TModPageFloor& Logic() { return FLogic; }
    void SetSheet(TCaBluePrint* Sheet);
    void Clear();
    void RefreshView();
    void actOKExecute();

    QLabel* lblPageName;
    QLineEdit* edtFloor;
    QPushButton* btnOK;
    QPushButton* btnCancel;

protected:
    void enterEvent(QEnterEvent* Event) override;

private:
    void ShowLogic();

    kvld::TModPageFloor FLogic;
};
