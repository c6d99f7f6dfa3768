#pragma once
// The dialog "自动布置吊筋": the hanging-bar and additional-hoop notations the
// automatic placement writes at each crossing of a secondary beam with a main
// beam, where it places them, and whether it works on every sheet.
#include "Forms/Girders/kvldAutoDisposeHangSteel.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmAutoDisposeHangSteel : public QDialog {
    Q_OBJECT

public:
    explicit TfrmAutoDisposeHangSteel(const TCaSteelProportionList* Weights, QWidget* Parent = nullptr);

    kvld::TAutoDisposeHangSteel& Logic() { return FLogic; }
    // The controls show the project's notations and options.
    void LoadFromProject(TCaProject& Project);
    void edt1Exit();
    void edt2Exit();
    // Accepts the dialog once both notations pass and the project took them.
    void btnOKClick();

    QLabel* Label5;
    QGroupBox* RzGroupBox1;
    QLabel* lbl1;
    QLabel* lbl2;
    QCheckBox* chkMainAndSecond;
    QCheckBox* chkSameSectionSecond;
    QGroupBox* RzGroupBox2;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLineEdit* edt1;
    QLineEdit* edt2;
    QCheckBox* chkAllBluePrint;
    QPushButton* btnOK;
    QPushButton* btnCancel;

private:
    void ShowLogic();
    void TakeControls();
    void ShowRefusal(const std::string& Message);

    kvld::TAutoDisposeHangSteel FLogic;
    TCaProject* FProject = nullptr;
};
