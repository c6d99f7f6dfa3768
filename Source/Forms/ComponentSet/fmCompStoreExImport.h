#pragma once
// "构件库导入导出": the managed store and an opened archive side by side as
// check trees; checked sets are exported into a new archive and imported
// from the archive. What it decides lives in kvld::TCompStoreExImport.
#include "Forms/ComponentSet/kvldCompStoreExImport.h"

#include <QDialog>

#include <filesystem>
#include <functional>

class QAction;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class TCaComponentStore;
class TfrmComponentStoreTreeFrame;

class TfrmCompStoreExImport : public QDialog {
    Q_OBJECT

public:
    explicit TfrmCompStoreExImport(QWidget* Parent = nullptr);
    ~TfrmCompStoreExImport() override;

    kvld::TCompStoreExImport& Logic() { return FLogic; }
    void Setup(TCaComponentStore* Store);

    void actExportExecute();
    void actImportExecute();
    void actOpenZipExecute();
    void chkSysSelectClick();
    void chkCustomSelectClick();

    // The save and open dialogs in place of their modal runs (tests): the
    // chosen file, empty when cancelled.
    std::function<std::filesystem::path()> AskExportFile;
    std::function<std::filesystem::path()> AskArchiveFile;

    TfrmComponentStoreTreeFrame* frmSysComponentStoreFrame = nullptr;
    TfrmComponentStoreTreeFrame* frmCustomComponentStoreFrame = nullptr;
    QCheckBox* chkSysSelect = nullptr;
    QCheckBox* chkCustomSelect = nullptr;
    QGroupBox* rgRename = nullptr;
    QRadioButton* rbOverwrite = nullptr;
    QRadioButton* rbIgnore = nullptr;
    QRadioButton* rbRename = nullptr;
    QAction* actExport = nullptr;
    QAction* actImport = nullptr;
    QAction* actOpenZip = nullptr;
    QAction* actExit = nullptr;
    QPushButton* btnExport = nullptr;
    QPushButton* btnImport = nullptr;
    QPushButton* btnOpenZip = nullptr;
    QPushButton* btnExit = nullptr;

private:
    void TakeChoices();

    kvld::TCompStoreExImport FLogic;
};
