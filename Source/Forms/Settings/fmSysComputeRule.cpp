/*
 * Runs a dialog over a folder of rule files: a list to open them, a combo box for the default of
 * new projects, buttons to save, copy and delete, and a grid with the rules of the loaded file.
 * FLogic does the work, and the dialog refreshes itself from it after each step. FShowing keeps
 * the signals raised by that refresh from being taken for user input. Two small subclasses select
 * the variant through the twin they pass.
 */
#include "Forms/Settings/fmSysComputeRule.h"

#include "Forms/Settings/fmPrjComputeRule.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/kvldMessageFormPlan.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

TfrmSysComputeRuleBase::TfrmSysComputeRuleBase(QWidget* Parent, const kvld::TSysComputeRuleTwin& Twin,
                                               kvld::TSysRuleFolder Folder)
    : QDialog(Parent), FLogic(Twin, std::move(Folder)), FProvider(std::make_unique<TThunderDataProvider>())
{
    setWindowTitle(QString::fromUtf8(Twin.FCaption));
    auto* layout = new QHBoxLayout(this);
    lstRuleFileList = new QListWidget(this);
    lstRuleFileList->setObjectName("lstRuleFileList");
    layout->addWidget(lstRuleFileList, 1);
    auto* right = new QVBoxLayout;
    layout->addLayout(right, 3);
    auto* panel = new QHBoxLayout;
    right->addLayout(panel);
    panel->addWidget(new QLabel("新建工程默认规则：", this));
    RzComboBox1 = new QComboBox(this);
    RzComboBox1->setObjectName("RzComboBox1");
    panel->addWidget(RzComboBox1, 1);
    const auto button = [this, panel](const char* Name, const char* Caption) {
        auto* made = new QPushButton(QString::fromUtf8(Caption), this);
        made->setObjectName(Name);
        // Push buttons in a QDialog are auto-default, so without this Enter pressed elsewhere in
        // the dialog could trigger one of them.
        made->setAutoDefault(false);
        panel->addWidget(made);
        return made;
    };
    BitBtnSave = button("BitBtnSave", "保存");
    BitBtnReSave = button("BitBtnReSave", "另存为");
    BitBtnDel = button("BitBtnDel", "删除");
    BitBtnExit = button("BitBtnExit", "退出");
    tgPrecisions = kvld::MakeRuleGrid(this, "tgPrecisions", *FProvider, FLogic.Tree(), [this] { FLogic.Edited(); });
    right->addWidget(tgPrecisions);

    // Set before Create runs at the end of the constructor, so the question for a name is
    // available to FLogic from its first step.
    FLogic.AskName = [this] { return AskName(); };
    // Every step may load another file or change the lists: both shown again.
    const auto step = [this](auto Step) {
        // The returned handler holds its own copy of Step and so outlives this constructor. It
        // closes the cell editor before the step, so that no editor stays open over rules the step
        // may replace, and refreshes the lists and the grid after it.
        return [this, Step] {
            if (FShowing)
                return;
            tgPrecisions->SetEditorMode(false);
            Step();
            ShowLists();
            Rebind();
        };
    };
    connect(lstRuleFileList, &QListWidget::itemClicked, this,
            step([this] { FLogic.ClickFile(lstRuleFileList->currentRow()); }));
    // Not wrapped in step, since the choice needs no reload. The guard matters because ShowLists
    // raises this signal itself: clearing a filled box reports index -1, which would otherwise
    // arrive as a chosen default.
    connect(RzComboBox1, &QComboBox::currentIndexChanged, this, [this](int Index) {
        if (!FShowing)
            FLogic.ChooseDefault(Index);
    });
    connect(BitBtnSave, &QPushButton::clicked, this, step([this] { FLogic.Save(); }));
    connect(BitBtnReSave, &QPushButton::clicked, this, step([this] { FLogic.SaveAs(); }));
    connect(BitBtnDel, &QPushButton::clicked, this, step([this] { FLogic.Delete(); }));
    // Not wrapped either: the dialog closes, so showing the lists again would be wasted.
    connect(BitBtnExit, &QPushButton::clicked, this, [this] {
        tgPrecisions->SetEditorMode(false);
        FLogic.Exit();
        done(kvld::mrOk);
    });
    // The first step runs at once and comes last, because the wrapper uses the grid and both
    // lists, which must already exist.
    step([this] { FLogic.Create(); })();
}

// The grid is released here, while the provider and the logic's tree are still alive; as members
// they are destroyed only after this body.
TfrmSysComputeRuleBase::~TfrmSysComputeRuleBase() { kvld::ReleaseRuleGrid(*tgPrecisions, *FProvider, FLogic.Tree()); }

// Both widgets are filled from Files() in the same order, so a row number or combo index is also
// the position in that list. The selection is set while FShowing is still true, so it is not
// reported back as a choice.
void TfrmSysComputeRuleBase::ShowLists()
{
    FShowing = true;
    lstRuleFileList->clear();
    RzComboBox1->clear();
    for (const std::string& name : FLogic.Files()) {
        lstRuleFileList->addItem(QString::fromStdString(name));
        RzComboBox1->addItem(QString::fromStdString(name));
    }
    lstRuleFileList->setCurrentRow(FLogic.Selected());
    RzComboBox1->setCurrentIndex(FLogic.DefaultChoice());
    FShowing = false;
}

void TfrmSysComputeRuleBase::Rebind() { FProvider->DataBind(); }

// Asks again until the name passes the check or the user cancels, which gives nullopt. An empty
// answer from CheckRuleFileName means accepted; any other text is the reason shown before the next
// round, which starts with an empty field.
std::optional<std::string> TfrmSysComputeRuleBase::AskName()
{
    for (;;) {
        bool ok = false;
        const QString typed = QInputDialog::getText(this, QString::fromUtf8(FLogic.Twin().FNameCaption), "文件名称",
                                                    QLineEdit::Normal, {}, &ok);
        if (!ok)
            return std::nullopt;
        const std::string name = typed.toStdString();
        const std::string refused = kvld::CheckRuleFileName(name);
        if (refused.empty())
            return name;
        kvld::ShowInformation(refused);
    }
}

// This variant and the next differ only in the twin and the object name; the behaviour is all in
// the base.
TfrmSysComputeRule::TfrmSysComputeRule(QWidget* Parent, kvld::TSysRuleFolder Folder)
    : TfrmSysComputeRuleBase(Parent, kvld::kSysQuotaRuleTwin, std::move(Folder))
{
    setObjectName("frmSysComputeRule");
}

TfrmSysComputeQDRule::TfrmSysComputeQDRule(QWidget* Parent, kvld::TSysRuleFolder Folder)
    : TfrmSysComputeRuleBase(Parent, kvld::kSysBillRuleTwin, std::move(Folder))
{
    setObjectName("frmSysComputeQDRule");
}
