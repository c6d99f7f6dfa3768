#pragma once
// "系统精度": the system precision file that new projects start from, one
// tab per precision item; made by the main window for one modal showing.
#include "Forms/Settings/kvldPrecisionPages.h"

#include <QDialog>

#include <filesystem>
#include <functional>

class QAction;
class QTabBar;
class QToolButton;
class TThunderGrid;

class TfrmSysPrecisions : public QDialog {
public:
    explicit TfrmSysPrecisions(QWidget* Parent = nullptr);
    ~TfrmSysPrecisions() override;

    kvld::TSysPrecisions& Logic() { return FLogic; }
    // The file's items, a tab each, the first shown; a file not read keeps
    // the tabs.
    bool LoadPrecisionFile(const std::filesystem::path& File);

    void AcSaveAndExitExecute();
    void AcExitWithoutSaveExecute() { done(QDialog::Rejected); }
    void AcOpenExecute();
    void AcSaveAsExecute();
    void tcPrecisionsChange(int Index);

    // The file dialogs; tests answer in their place.
    std::function<std::filesystem::path()> ChooseOpenFile;
    std::function<std::filesystem::path()> ChooseSaveFile;

    QTabBar* tcPrecisions;
    TThunderGrid* tgPrecisions;
    QAction* AcSaveAndExit;
    QAction* AcExitWithoutSave;
    QAction* AcSaveAs;
    QAction* AcOpen;

private:
    void ShowTabs();

    kvld::TSysPrecisions FLogic;
    bool FFilling = false;
};
