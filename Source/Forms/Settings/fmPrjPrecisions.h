#pragma once
// "工程精度": the rounding precisions of the open project as a tree of the
// first precision rule; a digit typed takes effect at once. Also the grid and
// file choices that the system dialog "系统精度" shares.
#include "Forms/Navigator/kvldSettingPage.h"
#include "Forms/Settings/kvldPrecisionPages.h"

#include <QWidget>

#include <filesystem>
#include <functional>

class QAction;
class QToolButton;
class TCaPrecisionList;
class TThunderGrid;

namespace kvld {
// The tree grid "tgPrecisions" over a precision grid's provider: columns
// "条件", "默认精度值" (hidden) and "精度值", editing on.
TThunderGrid* MakePrecisionGrid(QWidget* Parent, TPrecisionGrid& Logic);
// The precision file dialogs, started in "系统数据" of the program folder;
// an empty path when cancelled.
std::filesystem::path ChoosePrecisionFileToOpen(QWidget* Parent, const char* Title);
std::filesystem::path ChoosePrecisionFileToSave(QWidget* Parent, const char* Title);
} // namespace kvld

class TfrmPrjPrecisions : public QWidget, public kvld::ISettingPage {
public:
    explicit TfrmPrjPrecisions(QWidget* Parent = nullptr);
    ~TfrmPrjPrecisions() override;

    kvld::TPrjPrecisions& Logic() { return FLogic; }
    void BindList(TCaPrecisionList* List) { FLogic.BindList(List); }

    // kvld::ISettingPage
    void BindList(TObject* List, TObject* SecondList, const std::filesystem::path& File) override;
    void UnbindList() override { FLogic.UnbindList(); }

    void AcUpdateSysPreExecute() { FLogic.AcUpdateSysPre(); }
    void AcImportPrjPreExecute();
    void AcExportPrjPreExecute();

    // The file dialogs; tests answer in their place.
    std::function<std::filesystem::path()> ChooseImportFile;
    std::function<std::filesystem::path()> ChooseExportFile;

    TThunderGrid* tgPrecisions;
    QToolButton* btnAcUpdateSysPre;
    QToolButton* btnAcImportPrjPre;
    QToolButton* btnAcExportPrjPre;
    QAction* AcUpdateSysPre;
    QAction* AcImportPrjPre;
    QAction* AcExportPrjPre;
    QAction* AcSaveAndExit;
    QAction* AcExitWithoutSave;

private:
    kvld::TPrjPrecisions FLogic;
};
