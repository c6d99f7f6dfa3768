#pragma once
// The modal dialog that copies the drawing files of chosen sheets to a folder.
#include "Forms/Sheets/kvldExportPage.h"

#include <QDialog>

#include <memory>

class QLineEdit;
class QPushButton;
class QTreeWidget;

class TfrmExportPage : public QDialog {
    Q_OBJECT

public:
    TfrmExportPage(TCaProject* Project, const std::filesystem::path& SettingsFile, QWidget* Parent = nullptr);

    kvld::TExportPage& Logic() { return FLogic; }
    void btnOkClick();

    QTreeWidget* RzCheckTree;
    QLineEdit* edtBrowseFolder;
    QPushButton* btnBrowse;
    QPushButton* btnCheckAll;
    QPushButton* btnUncheckAll;
    QPushButton* btnOk;
    QPushButton* btnCancel;

private:
    void ShowChecks();
    void TakeChecks();

    kvld::TExportPage FLogic;
};
