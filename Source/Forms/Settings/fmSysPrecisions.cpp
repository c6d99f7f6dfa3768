#include "Forms/Settings/fmSysPrecisions.h"

#include "Forms/Settings/fmPrjPrecisions.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/kvldMessageFormPlan.h"

#include <QAction>
#include <QHBoxLayout>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

TfrmSysPrecisions::TfrmSysPrecisions(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmSysPrecisions");
    setWindowTitle("系统精度");
    resize(420, 480);
    auto* layout = new QVBoxLayout(this);
    tcPrecisions = new QTabBar(this);
    tcPrecisions->setObjectName("tcPrecisions");
    layout->addWidget(tcPrecisions);
    tgPrecisions = kvld::MakePrecisionGrid(this, FLogic);
    layout->addWidget(tgPrecisions);
    auto* panel = new QWidget(this);
    panel->setObjectName("Panel2");
    auto* buttons = new QHBoxLayout(panel);
    buttons->addStretch();
    const auto action = [this, panel, buttons](const char* Caption, const char* Name, const char* Hint) {
        auto* made = new QAction(Caption, this);
        made->setObjectName(Name);
        made->setToolTip(Hint);
        auto* button = new QToolButton(panel);
        button->setDefaultAction(made);
        buttons->addWidget(button);
        return made;
    };
    AcOpen = action("导入", "AcOpen", "导入");
    AcSaveAs = action("导出", "AcSaveAs", "导出");
    AcSaveAndExit = action("确定", "AcSaveAndExit", "保存后退出");
    AcExitWithoutSave = action("取消", "AcExitWithoutSave", "不保存退出");
    layout->addWidget(panel);

    ChooseOpenFile = [this] { return kvld::ChoosePrecisionFileToOpen(this, "导入精度文件"); };
    ChooseSaveFile = [this] { return kvld::ChoosePrecisionFileToSave(this, "导出精度文件"); };
    connect(AcSaveAndExit, &QAction::triggered, this, [this] { AcSaveAndExitExecute(); });
    connect(AcExitWithoutSave, &QAction::triggered, this, [this] { AcExitWithoutSaveExecute(); });
    connect(AcOpen, &QAction::triggered, this, [this] { AcOpenExecute(); });
    connect(AcSaveAs, &QAction::triggered, this, [this] { AcSaveAsExecute(); });
    connect(tcPrecisions, &QTabBar::currentChanged, this, [this](int Index) { tcPrecisionsChange(Index); });
}

TfrmSysPrecisions::~TfrmSysPrecisions()
{
    tgPrecisions->SetDataProvider(nullptr);
    FLogic.Provider().SetComponentView(nullptr);
}

bool TfrmSysPrecisions::LoadPrecisionFile(const std::filesystem::path& File)
{
    if (!FLogic.LoadPrecisionFile(File))
        return false;
    ShowTabs();
    return true;
}

void TfrmSysPrecisions::ShowTabs()
{
    const std::vector<std::string> captions = FLogic.TabCaptions();
    if (captions.empty())
        return;
    FFilling = true;
    while (tcPrecisions->count() > 0)
        tcPrecisions->removeTab(0);
    for (const std::string& caption : captions)
        tcPrecisions->addTab(QString::fromStdString(caption));
    FFilling = false;
    tcPrecisions->setCurrentIndex(0);
    tcPrecisionsChange(0);
}

void TfrmSysPrecisions::tcPrecisionsChange(int Index)
{
    if (!FFilling)
        FLogic.ShowItem(Index);
}

void TfrmSysPrecisions::AcSaveAndExitExecute()
{
    // A file that could not be written keeps the dialog and its edits.
    if (FLogic.AcSaveAndExit())
        done(kvld::mrYes);
}

void TfrmSysPrecisions::AcOpenExecute()
{
    if (FLogic.AcOpen(ChooseOpenFile()))
        ShowTabs();
}

void TfrmSysPrecisions::AcSaveAsExecute() { FLogic.AcSaveAs(ChooseSaveFile()); }
