#pragma once
// The modal form "应用同名梁": the rules by which a girder's labels go to the
// girders of the same name, confirmed with "确定".
#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;

class TfrmApplySameNameGirder : public QDialog {
    Q_OBJECT

public:
    explicit TfrmApplySameNameGirder(QWidget* Parent = nullptr);

    QGroupBox* GroupBox1;
    QLabel* Label1;
    QPushButton* btnOK;
    QPushButton* btnCancel;
};
