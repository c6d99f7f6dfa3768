/*
 * Builds a dialog that shows the project's definitions beside the stored templates and leaves the
 * work to FLogic. Apart from exit, an action goes through Run: the ticks and the rename choice are
 * taken from the widgets, the FLogic method runs, and the widgets are filled again from FLogic.
 * When FLogic needs an export target or a new name, it calls one of the two lambdas set in the
 * constructor, which open a small dialog. Setup supplies the project; the constructor has already
 * drawn the lists once by then.
 */
#include "Forms/ComponentSet/fmExImport.h"

#include "Forms/ComponentSet/fmNewSysCompSetTemplate.h"
#include "Forms/ComponentSet/fmRenameTemp.h"
#include "Forms/ComponentSet/kvldCheckTreeItems.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QTreeWidget* NewCheckTree(QWidget* Parent, const char* Name)
{
    auto* tree = new QTreeWidget(Parent);
    tree->setObjectName(Name);
    tree->setHeaderHidden(true);
    return tree;
}

} // namespace

TFrmExImport::TFrmExImport(const std::filesystem::path& TemplatesFolder, QWidget* Parent)
    : QDialog(Parent), FLogic(TemplatesFolder)
{
    setObjectName("FrmExImport");
    setWindowTitle(QString::fromUtf8("构件类导入导出"));
    auto* choice = new QGroupBox(QString::fromUtf8("重名处理方式"), this);
    choice->setObjectName("rgRename");
    rbOverwrite = new QRadioButton(QString::fromUtf8("覆盖"), choice);
    rbRename = new QRadioButton(QString::fromUtf8("重命名"), choice);
    // Both radio buttons have the group box as parent, so Qt keeps them exclusive, and TakeChecks
    // can read this one alone.
    rbRename->setChecked(true);
    auto* choiceLayout = new QVBoxLayout(choice);
    choiceLayout->addWidget(rbOverwrite);
    choiceLayout->addWidget(rbRename);

    auto makeAction = [this](const char* Name, const char* Caption) {
        auto* action = new QAction(QString::fromUtf8(Caption), this);
        action->setObjectName(Name);
        return action;
    };
    actExport = makeAction("actExport", "导出");
    actImport = makeAction("actImport", "导入");
    actDel = makeAction("actDel", "删除选中构件类");
    actDel->setToolTip(QString::fromUtf8("删除选中构件类"));
    actDelTemplate = makeAction("actDelTemplate", "删除模板");
    actChangeName = makeAction("actChangeName", "模板重命名");
    actExit = makeAction("actExit", "退出");

    btnExport = new QPushButton(actExport->text(), this);
    btnImport = new QPushButton(actImport->text(), this);
    btnExit = new QPushButton(actExit->text(), this);
    // The buttons trigger the actions instead of calling the logic, so a click here and a trigger
    // of the action itself end in the same handler.
    connect(btnExport, &QPushButton::clicked, actExport, &QAction::trigger);
    connect(btnImport, &QPushButton::clicked, actImport, &QAction::trigger);
    connect(btnExit, &QPushButton::clicked, actExit, &QAction::trigger);
    auto* left = new QVBoxLayout;
    left->addWidget(choice);
    left->addWidget(btnExport);
    left->addWidget(btnImport);
    left->addStretch();

    ctPrjCompSet = NewCheckTree(this, "ctPrjCompSet");
    auto* project = new QVBoxLayout;
    project->addWidget(new QLabel(QString::fromUtf8("本工程构件类"), this));
    project->addWidget(ctPrjCompSet);

    lv1 = new QListWidget(this);
    lv1->setObjectName("lv1");
    lv1->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* templateBar = new QToolBar(this);
    templateBar->addAction(actChangeName);
    templateBar->addAction(actDelTemplate);
    ctSysTemplate = NewCheckTree(this, "ctSysTemplate");
    auto* treeBar = new QToolBar(this);
    treeBar->addAction(actDel);
    auto* top = new QWidget(this);
    auto* topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->addWidget(new QLabel(QString::fromUtf8("构件类模板名称"), top));
    topLayout->addWidget(templateBar);
    topLayout->addWidget(lv1);
    auto* bottom = new QWidget(this);
    auto* bottomLayout = new QVBoxLayout(bottom);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    bottomLayout->addWidget(treeBar);
    bottomLayout->addWidget(ctSysTemplate);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(top);
    splitter->addWidget(bottom);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(project, 1);
    columns->addWidget(splitter, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnExit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);

    auto* menu = new QMenu(this);
    menu->addAction(actDelTemplate);
    // A separate action with its own caption that passes the pick on to actChangeName, so the menu
    // wording can differ from the toolbar's.
    menu->addAction(QString::fromUtf8("修改模板名称"), actChangeName, &QAction::trigger);
    // The position arrives in the coordinates of the list's viewport, so it is mapped from there
    // and not from lv1 itself.
    connect(lv1, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint& At) { menu->popup(lv1->viewport()->mapToGlobal(At)); });

    // Answers false on cancel and leaves IsNew and Name untouched. RunExportTarget, when set,
    // replaces just the exec call; filling the dialog and reading its result are the same on both
    // paths.
    FLogic.AskExportTarget = [this](const std::vector<std::string>& Names, const std::string& Preset, bool& IsNew,
                                    std::string& Name) {
        TfrmNewSysCompSetTemplate dialog(this);
        dialog.SetTemplateNames(Names);
        dialog.edtFileName->setText(QString::fromStdString(Preset));
        if ((RunExportTarget ? RunExportTarget(dialog) : dialog.exec()) != QDialog::Accepted)
            return false;
        IsNew = dialog.IsNewTemplate();
        Name = dialog.GetTemplateName();
        return true;
    };
    // Follows the same pattern: NewName is written after acceptance, and a cancel answers false.
    FLogic.AskNewName = [this](const std::string& Current, const std::vector<std::string>& Names,
                               std::string& NewName) {
        TfrmRenameTemp dialog(this);
        dialog.Setup(Current, Names);
        if ((RunRename ? RunRename(dialog) : dialog.exec()) != QDialog::Accepted)
            return false;
        NewName = dialog.GetNewName();
        return true;
    };
    connect(actExport, &QAction::triggered, this, [this] { Run(&kvld::TExImport::Export); });
    connect(actImport, &QAction::triggered, this, [this] { Run(&kvld::TExImport::Import); });
    connect(actDel, &QAction::triggered, this, [this] { Run(&kvld::TExImport::DeleteTickedDefinitions); });
    connect(actDelTemplate, &QAction::triggered, this, [this] { Run(&kvld::TExImport::DeleteTemplate); });
    connect(actChangeName, &QAction::triggered, this, [this] { Run(&kvld::TExImport::RenameTemplate); });
    connect(actExit, &QAction::triggered, this, &QDialog::accept);
    // Picking another template redraws the template tree alone, so ticks already made in the
    // project tree stay on screen.
    connect(lv1, &QListWidget::currentRowChanged, this, [this](int Row) {
        if (FFilling)
            return;
        FLogic.SelectTemplate(Row);
        kvld::ShowCheckTree(ctSysTemplate, FLogic.TemplateTree());
    });
    ShowAll();
}

void TFrmExImport::Setup(TCaProject* Project)
{
    FLogic.Setup(Project);
    ShowAll();
}

// Moves the user's choices from the widgets to the logic. It has to run before an action, which
// would otherwise work with old ticks, and before ShowAll draws the trees anew.
void TFrmExImport::TakeChecks()
{
    kvld::TakeCheckTree(ctPrjCompSet);
    kvld::TakeCheckTree(ctSysTemplate);
    FLogic.Rename = rbRename->isChecked();
}

// Action points to a TExImport method without parameters, so the five commands share one order:
// take, act, show. ShowAll also runs when the user cancelled a dialog inside Action.
void TFrmExImport::Run(void (kvld::TExImport::*Action)())
{
    TakeChecks();
    (FLogic.*Action)();
    ShowAll();
}

void TFrmExImport::ShowAll()
{
    // Clearing the list moves its current row and emits currentRowChanged. With row 2 selected,
    // the clear would send -1 to SelectTemplate, and the selection read back below would be lost.
    FFilling = true;
    lv1->clear();
    for (const std::string& name : FLogic.TemplateNames())
        lv1->addItem(QString::fromStdString(name));
    lv1->setCurrentRow(FLogic.SelectedTemplate());
    FFilling = false;
    kvld::ShowCheckTree(ctPrjCompSet, FLogic.ProjectTree());
    // The row handler was held off during the refill, so the tree for the selected template is
    // drawn here.
    kvld::ShowCheckTree(ctSysTemplate, FLogic.TemplateTree());
}
