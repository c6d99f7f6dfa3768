#pragma once
// "构件类导入导出": the project's definitions and the component class
// templates side by side; definitions are exported into a template and
// imported from one, templates renamed and deleted.
#include "Forms/ComponentSet/kvldExImport.h"

#include <QDialog>

#include <filesystem>
#include <functional>

class QAction;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class TCaProject;
class TfrmNewSysCompSetTemplate;
class TfrmRenameTemp;

class TFrmExImport : public QDialog {
    Q_OBJECT

public:
    TFrmExImport(const std::filesystem::path& TemplatesFolder, QWidget* Parent = nullptr);

    void Setup(TCaProject* Project);
    kvld::TExImport& Logic() { return FLogic; }

    // Run the two small dialogs in place of their modal runs (tests); answer
    // the dialog result.
    std::function<int(TfrmNewSysCompSetTemplate&)> RunExportTarget;
    std::function<int(TfrmRenameTemp&)> RunRename;

    QRadioButton* rbOverwrite;
    QRadioButton* rbRename;
    QTreeWidget* ctPrjCompSet;
    QListWidget* lv1;
    QTreeWidget* ctSysTemplate;
    QAction* actExport;
    QAction* actImport;
    QAction* actDel;
    QAction* actDelTemplate;
    QAction* actChangeName;
    QAction* actExit;
    QPushButton* btnExport;
    QPushButton* btnImport;
    QPushButton* btnExit;

private:
    void Run(void (kvld::TExImport::*Action)());
    void TakeChecks();
    void ShowAll();

    kvld::TExImport FLogic;
    bool FFilling = false;
};
