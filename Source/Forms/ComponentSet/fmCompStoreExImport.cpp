/*
 * Moves component sets between a managed store, shown on the left, and an opened archive, shown on
 * the right. Ticks and the rename choice live in the widgets until TakeChoices copies them into
 * FLogic, so every command calls it before asking FLogic to act. Import and opening an archive
 * then redraw the tree they concern through ShowNodes. FLogic asks for file names through two
 * callbacks that the constructor installs, and these lead either to a replaceable hook or to a Qt
 * file dialog.
 */
#include "Forms/ComponentSet/fmCompStoreExImport.h"

#include "BusiModel/ComponentSets/kvldStoreArchive.h"
#include "Forms/ComponentSet/fmComponentStoreTreeFrame.h"

#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace fs = std::filesystem;

namespace {

// The button only triggers the action, so a click and a direct trigger take the same path. The
// action must already have its object name: mid(3) drops "act", turning "actExport" into
// "btnExport".
QPushButton* NewActionButton(QAction* Action, QWidget* Parent)
{
    auto* button = new QPushButton(Action->text(), Parent);
    button->setObjectName("btn" + Action->objectName().mid(3));
    QObject::connect(button, &QPushButton::clicked, Action, &QAction::trigger);
    return button;
}

// Turns the empty string that a cancelled Qt file dialog returns into an empty path, the same
// answer the hooks give for a cancel.
fs::path ChosenPath(const QString& File) { return File.isEmpty() ? fs::path() : fs::path(File.toStdString()); }

} // namespace

TfrmCompStoreExImport::TfrmCompStoreExImport(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmCompStoreExImport");
    setWindowTitle("构件库导入导出");
    const auto makeAction = [this](const char* Name, const char* Caption) {
        auto* action = new QAction(Caption, this);
        action->setObjectName(Name);
        return action;
    };
    actExport = makeAction("actExport", "导出");
    actImport = makeAction("actImport", "导入");
    actOpenZip = makeAction("actOpenZip", "打开压缩包");
    actExit = makeAction("actExit", "退出");

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel("构件库", this));
    // Each frame works on a tree owned by FLogic: this one on the store's, the one on the right on
    // the archive's.
    frmSysComponentStoreFrame = new TfrmComponentStoreTreeFrame(FLogic.StoreTree(), this);
    frmSysComponentStoreFrame->setObjectName("frmSysComponentStoreFrame");
    left->addWidget(frmSysComponentStoreFrame, 1);
    chkSysSelect = new QCheckBox("全选/全不选", this);
    chkSysSelect->setObjectName("chkSysSelect");
    left->addWidget(chkSysSelect);

    auto* middle = new QVBoxLayout;
    rgRename = new QGroupBox("重名处理方式", this);
    rgRename->setObjectName("rgRename");
    auto* choices = new QVBoxLayout(rgRename);
    // The three buttons share rgRename as parent, which makes them exclusive; one is checked
    // below, so TakeChoices finds a choice from the start.
    rbOverwrite = new QRadioButton("覆盖", rgRename);
    rbIgnore = new QRadioButton("忽略", rgRename);
    rbRename = new QRadioButton("重命名", rgRename);
    for (QRadioButton* button : {rbOverwrite, rbIgnore, rbRename})
        choices->addWidget(button);
    rbRename->setChecked(true);
    middle->addStretch(1);
    middle->addWidget(rgRename);
    btnExport = NewActionButton(actExport, this);
    btnImport = NewActionButton(actImport, this);
    middle->addWidget(btnExport);
    middle->addWidget(btnImport);
    middle->addStretch(1);

    auto* right = new QVBoxLayout;
    btnOpenZip = NewActionButton(actOpenZip, this);
    right->addWidget(btnOpenZip);
    frmCustomComponentStoreFrame = new TfrmComponentStoreTreeFrame(FLogic.ArchiveTree(), this);
    frmCustomComponentStoreFrame->setObjectName("frmCustomComponentStoreFrame");
    right->addWidget(frmCustomComponentStoreFrame, 1);
    chkCustomSelect = new QCheckBox("全选/全不选", this);
    chkCustomSelect->setObjectName("chkCustomSelect");
    right->addWidget(chkCustomSelect);

    auto* panels = new QHBoxLayout;
    panels->addLayout(left, 1);
    panels->addLayout(middle);
    panels->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(panels, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    btnExit = NewActionButton(actExit, this);
    bottom->addWidget(btnExit);
    layout->addLayout(bottom);
    resize(760, 520);

    connect(actExport, &QAction::triggered, this, [this] { actExportExecute(); });
    connect(actImport, &QAction::triggered, this, [this] { actImportExecute(); });
    connect(actOpenZip, &QAction::triggered, this, [this] { actOpenZipExecute(); });
    connect(actExit, &QAction::triggered, this, &QDialog::reject);
    // Connected to clicked, not toggled: a setChecked from code, as in actOpenZipExecute, does not
    // run the handler.
    connect(chkSysSelect, &QCheckBox::clicked, this, [this] { chkSysSelectClick(); });
    connect(chkCustomSelect, &QCheckBox::clicked, this, [this] { chkCustomSelectClick(); });

    const QString filter = QString("*") + kvld::kStoreArchiveExt;
    // The hook is tested at each call, so it can be set or replaced after construction.
    FLogic.OnAskExportFile = [this, filter] {
        return AskExportFile ? AskExportFile()
                             : ChosenPath(QFileDialog::getSaveFileName(this, QString(), filter, filter));
    };
    FLogic.OnAskArchiveFile = [this, filter] {
        return AskArchiveFile ? AskArchiveFile()
                              : ChosenPath(QFileDialog::getOpenFileName(this, QString(), QString(), filter));
    };
}

TfrmCompStoreExImport::~TfrmCompStoreExImport() = default;

void TfrmCompStoreExImport::Setup(TCaComponentStore* Store)
{
    // FLogic takes the store first, because ShowNodes draws what FLogic's tree holds.
    FLogic.Setup(Store);
    frmSysComponentStoreFrame->ShowNodes();
}

void TfrmCompStoreExImport::TakeChoices()
{
    frmSysComponentStoreFrame->TakeChecks();
    frmCustomComponentStoreFrame->TakeChecks();
    // Anything but the first two buttons counts as rename, so that is also the fallback.
    FLogic.SetRenameMode(rbOverwrite->isChecked() ? kvld::TCompStoreExImport::rmOverwrite
                         : rbIgnore->isChecked()  ? kvld::TCompStoreExImport::rmIgnore
                                                  : kvld::TCompStoreExImport::rmRename);
}

void TfrmCompStoreExImport::actExportExecute()
{
    TakeChoices();
    FLogic.Export();
}

void TfrmCompStoreExImport::actImportExecute()
{
    TakeChoices();
    FLogic.Import();
    // The import may have added or changed sets in the store, so its tree is drawn again.
    frmSysComponentStoreFrame->ShowNodes();
}

void TfrmCompStoreExImport::actOpenZipExecute()
{
    // Hands over the present ticks before the archive's tree is redrawn below.
    TakeChoices();
    // The select-all box is ticked only when an archive was opened. The redraw below runs either
    // way, so the frame follows FLogic after a cancel or failure too.
    if (FLogic.OpenZip()) {
        const QSignalBlocker blocker(chkCustomSelect);
        chkCustomSelect->setChecked(true);
    }
    frmCustomComponentStoreFrame->ShowNodes();
}

void TfrmCompStoreExImport::chkSysSelectClick() { frmSysComponentStoreFrame->CheckAll(chkSysSelect->isChecked()); }

void TfrmCompStoreExImport::chkCustomSelectClick()
{
    frmCustomComponentStoreFrame->CheckAll(chkCustomSelect->isChecked());
}
