#pragma once
// The export dialog "导出报表选项" of the print preview: the export format on
// the first page; the scope, the target folder, the name and the files the
// export will write on the second. The folders used are remembered when the
// dialog goes.
#include "Forms/Summaries/kvldExportRpt.h"

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;

class TfrmExportRpt : public QDialog {
    Q_OBJECT

public:
    explicit TfrmExportRpt(QWidget* Parent = nullptr);
    // Remembers the folders in "History.xml".
    ~TfrmExportRpt() override;

    // The preview's print list and its selected row, the export starting in
    // StartFolder when one is given; false without entries.
    bool Init(const std::vector<kvld::TExportEntry>& PrintList, int Selected, const std::string& StartFolder = {});

    void actNextExecute();
    void sbPrevClick();
    void sbPathClick();
    void rgOptionsClick();
    void rzchkExportOptionClick();
    void actGenFilenameExecute();
    bool edtNameExit();

    // The result, read after the dialog closed with OK.
    const kvld::TExportRpt& Logic() const { return FLogic; }

    // The folder dialog "选择导出路径"; empty when cancelled. Replaceable for tests.
    std::function<QString(QWidget* Parent)> ChooseFolder;

    QStackedWidget* pgcStep;
    QWidget* tbsExportList;
    QWidget* tbsOption;
    QListWidget* lvExportList;
    QGroupBox* rgOptions;
    QGroupBox* gbPath;
    QLabel* Label1;
    QComboBox* cbPath;
    QToolButton* sbPath;
    QLabel* Label2;
    QLineEdit* edtName;
    QCheckBox* chkAutoName;
    QCheckBox* chkOverwrite;
    QCheckBox* rzchkExportOption;
    QPlainTextEdit* mmExportList;
    QPushButton* sbCancel;
    QPushButton* btnNext;
    QPushButton* sbPrev;
    QAction* actNext;
    QAction* actGenFilename;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void showEvent(QShowEvent* Event) override;

private:
    void FormActivate();
    // Shows the logic's state in the widgets, signals held back.
    void Sync();

    kvld::TExportRpt FLogic;
    QButtonGroup* FOptionGroup;
    QVBoxLayout* FOptionLayout;
    bool FSyncing = false;
};
