#pragma once
// The dialog "Export Digitizer Items" that the sheet panel shows: its choices
// have no effect of their own, every button closes it.
#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QPushButton;

class TfrmExportDigitizer : public QDialog {
    Q_OBJECT

public:
    explicit TfrmExportDigitizer(QWidget* Parent = nullptr);

    QButtonGroup* rgPages;
    QButtonGroup* rgItems;
    QCheckBox* chkShowItemNumber;
    QPushButton* btnCopyToClipboard;
    QPushButton* btnExportToCSV;
    QPushButton* btnSendToExcel;
    QPushButton* btnCancel;
};
