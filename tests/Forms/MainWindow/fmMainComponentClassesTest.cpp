// "构件类色系设置" and "构件类导入导出" through the real main window: the
// colour table refuses two kinds of one colour and drops edits on Cancel;
// definitions go into templates in the user's data folder and come back into
// the project, with the duplicate-name rule chosen, and templates are renamed
// and deleted.
#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"

#include "BusiModel/BluePrint/BluePrintShapeSupport.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/ComponentSetsTestSupport.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/unCaGJDefaultColorList.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Foundation/kvldTransactionScope.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Forms/ComponentSet/fmCmpColorEditor.h"
#include "Forms/ComponentSet/fmExImport.h"
#include "Forms/ComponentSet/fmNewSysCompSetTemplate.h"
#include "Forms/ComponentSet/fmRenameTemp.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "support/EnvVar.h"
#include "support/ProgramDataScope.h"

#include <QAction>
#include <QColor>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

// The file is read in binary, so its bytes come back unchanged. A file that cannot be opened gives
// an empty string, because the iterator over a failed stream equals the end iterator at once.
std::string FileText(const fs::path& File)
{
    std::ifstream in(File, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The fixture sends both the program's folder and the user's data folder into the scene's own
// directory, so the tests read and write their colour tables and templates there. Open must run
// before Definition and Place, since FProject and FSheet are null until then. The colour table
// test needs no project and never calls Open.
struct TComponentClassesWindow : kvld::test::TMainWindowScene {
    TComponentClassesWindow()
    {
        // An ofstream does not create folders, so the path has to exist before the table is
        // written. The stream is a temporary and is closed at the end of its statement, so the
        // file is complete when the constructor returns.
        fs::create_directories(Shipped().parent_path());
        // The order of the three entries matters: the colour test reaches them by position, with
        // 矩形柱 at 0, 框架梁 at 1 and 砖墙 at 2. Their colours differ, so the table starts in a state the
        // dialog accepts.
        std::ofstream(Shipped()) << "<GJCOLORLIST><GJCL NAME=\"矩形柱\" COLOR=\"clRed\"/>"
                                    "<GJCL NAME=\"框架梁\" COLOR=\"clBlue\"/><GJCL NAME=\"砖墙\" COLOR=\"clLime\"/>"
                                    "</GJCOLORLIST>";
    }
    fs::path Shipped() const { return FDir.Path() / "program" / "系统数据" / "构件默认颜色系.xml"; }
    // This has the same folder and file name as the shipped table, but lies below the user's data
    // folder. It does not exist until an OK in the colour dialog writes it.
    fs::path UserColors() const { return FDir.Path() / "data" / "KVLD2010" / "系统数据" / "构件默认颜色系.xml"; }
    // A template is a folder below this one with an XML file of the same name inside, for example
    // T/T.xml. A rename therefore has to change both names.
    fs::path Templates() const { return FDir.Path() / "data" / "KVLD2010" / "构件类模板"; }

    // Opens a saved project of one sheet and ties the sheet to floor "1". A failed ASSERT leaves
    // only this function, not the test that called it.
    void Open()
    {
        FForm.OpenProjectFolder(SavedProject("工程", {"一层平面"}), "工程");
        FProject = FForm.GetProject();
        ASSERT_NE(FProject, nullptr);
        FSheet = FProject->GetCurBluePrint();
        ASSERT_NE(FSheet, nullptr);
        FSheet->SetFloorName("1");
        TCaFloorList* floors = FProject->GetFloorList();
        // Definition takes its floor path from this mapping, so the floor has to be added before a
        // definition is made.
        for (int i = 0; i < floors->GetCount(); ++i)
            if (floors->FloorAt(i)->GetFloorNo() == "1")
                FSheet->GetMapToFloor()->AddFloor(*floors->FloorAt(i));
        FSheet->SetHorzScale(1);
        // Placed components stand on the sheet's axis net, so Place depends on this link.
        kvld::test::LinkToAnAxisNet(*FProject, *FSheet);
        FForm.show();
        FForm.FindAction("actFrmComponentSet")->trigger();
    }
    // The definition goes straight into the project's list under the sheet's floor path. A name
    // already in use is not refused, and the import test uses that to get two KZ1 on one floor.
    TCaComponentSet* Definition(std::string_view Name)
    {
        return kvld::test::AddPillarDefinition(*FProject->GetComponentSetList(), Name,
                                               FSheet->GetMapToFloor()->GetIDPath());
    }
    // Drawn in one step, as the board draws it.
    void Place(TCaComponentSet* Set)
    {
        // The scope stays open until the function returns, also when an ASSERT leaves early, so
        // that choosing the definition, drawing it and ending the drawing fall into one undo step.
        const kvld::TTransactionScope step("绘制构件");
        TCaImageMediator& mediator = FForm.GetImageForm()->Board().GetMediator();
        // Drawing works on the list's current definition, so this has to come before
        // StartDrawComponent.
        FProject->GetComponentSetList()->SetCurrentComponentSet(Set);
        ASSERT_TRUE(mediator.StartDrawComponent());
        auto* shape = dynamic_cast<TCaDigitizerShape*>(mediator.GetCurrentShape());
        ASSERT_NE(shape, nullptr);
        // The corners go round a square of 500 by 500 in order. Only the first names its type; the
        // braced pairs after it take theirs from that one.
        for (const auto& [x, y] : {std::pair{0.0, 0.0}, {500.0, 0.0}, {500.0, 500.0}, {0.0, 500.0}})
            shape->AddPoint(&TCaDigitizerPoint::StaticClassInfo(), x, y);
        mediator.EndDrawMode(false);
    }
    // The names come in list order, so a comparison with an expected vector checks the order and
    // the number of definitions as well as the names.
    std::vector<std::string> Names(TCaComponentSetList& List) const
    {
        std::vector<std::string> names;
        for (int i = 0; i < List.GetCount(); ++i)
            names.push_back(List.GetComponentSet(i)->GetName());
        return names;
    }
    // Searches the tree at every depth. Skip counts the matches to pass over: with two KZ1 nodes,
    // 0 gives the first, 1 the second, and 2 gives null. The callers look a node up again each
    // time instead of keeping it, because an import refills the tree.
    static QTreeWidgetItem* Find(QTreeWidget* Tree, const QString& Text, int Skip = 0)
    {
        const auto items = Tree->findItems(Text, Qt::MatchExactly | Qt::MatchRecursive);
        return items.size() > Skip ? items[Skip] : nullptr;
    }
    // A missing node is a fatal failure here, but it ends only this helper; the calling step goes
    // on.
    static void Tick(QTreeWidget* Tree, const QString& Text, int Skip = 0)
    {
        QTreeWidgetItem* item = Find(Tree, Text, Skip);
        ASSERT_NE(item, nullptr) << Text.toStdString();
        item->setCheckState(0, Qt::Checked);
    }
    // Runs the window over the open project with Steps.
    void RunWindow(const std::function<void(TFrmExImport&)>& Steps)
    {
        int runs = 0;
        // The hook takes the place of running the window modally: Steps works on the window while
        // the action's trigger is still on the stack. The closure refers to this call's runs and
        // Steps, so each call has to put in a new hook before it triggers the action.
        FForm.RunExImport = [&](TFrmExImport& Window) {
            ++runs;
            EXPECT_EQ(Window.windowTitle().toStdString(), "构件类导入导出");
            Steps(Window);
        };
        FForm.FindAction("actExImportCompSet")->trigger();
        // Without this count a test whose action never opened the window would pass with none of
        // its steps run.
        EXPECT_EQ(runs, 1);
    }
    // Exports what is ticked into a new (Existing false) or existing template.
    static void ExportTo(TFrmExImport& Window, const std::string& Name, bool Existing)
    {
        // The hook has to be in place before actExport is triggered, since the export asks for its
        // target through it. It refers to the arguments of this call, so it serves this one export
        // only.
        Window.RunExportTarget = [&](TfrmNewSysCompSetTemplate& Dialog) {
            if (Existing) {
                Dialog.rbExisting->setChecked(true);
                Dialog.cbbTemplateName->setCurrentText(QString::fromStdString(Name));
            } else {
                // The blanks around the name are deliberate: the tests later look for the folder
                // under the bare name, which shows that the dialog trims what is typed.
                Dialog.edtFileName->setText(QString::fromStdString(" " + Name + " "));
            }
            Dialog.btnOK->click();
            // The result is handed back as a modal run would return it, so the window can tell a
            // confirmed target from a refused one.
            return Dialog.result();
        };
        Window.actExport->trigger();
    }
    // Runs the window with KZ1 and KZ3 of the open project exported into the
    // new template "T", then Steps.
    void RunOnTemplateOfTwo(const std::function<void(TFrmExImport&)>& Steps)
    {
        // Steps runs in the same window as the export, so it finds "T" as the shown template with
        // KZ1 at index 0 and KZ3 at index 1.
        Open();
        Definition("KZ1");
        Definition("KZ3");
        RunWindow([&](TFrmExImport& Window) {
            Tick(Window.ctPrjCompSet, "KZ1");
            Tick(Window.ctPrjCompSet, "KZ3");
            ExportTo(Window, "T", false);
            Steps(Window);
        });
    }

    // Both scopes take their paths from the inherited FDir, which is ready because base classes
    // are built before members. They are also in force before the constructor's body writes the
    // shipped table.
    kvld::test::TEnvVar FData{"XDG_DATA_HOME", (FDir.Path() / "data").string()};
    kvld::test::TProgramDataScope FProgram{FDir.Path() / "program"};
    TCaProject* FProject = nullptr;
    TCaBluePrint* FSheet = nullptr;
};

// The dialog is opened three times on the same shared table and left by Cancel, by the title bar
// and by OK. Each round relies on the one before having left the table as shipped.
TEST_F(TComponentClassesWindow, TheColourTableRefusesTwoKindsOfOneColourAndCancelDropsTheEdits)
{
    FForm.RunColorEditor = [&](TfmCmpColorEditor& Dialog) {
        EXPECT_EQ(Dialog.windowTitle().toStdString(), "构件默认色系设置");
        ASSERT_EQ(Dialog.thgParamList->rowCount(), 3);
        EXPECT_EQ(Dialog.thgParamList->item(1, 0)->text().toStdString(), "框架梁");
        // The hook answers in place of the colour chooser, and true means that a colour was
        // chosen. This red equals the clRed of entry 0, so giving it to row 2 makes 矩形柱 and 砖墙
        // clash.
        Dialog.PickColor = [](QColor& Color) {
            Color = QColor(255, 0, 0);
            return true;
        };
        Dialog.EditColor(2);
        Dialog.btnOK->click();
        ASSERT_FALSE(FNotifier.FMessages.empty());
        EXPECT_EQ(FNotifier.FMessages.back().FText, "[矩形柱]与[砖墙]默认色系不可相同！");
        EXPECT_FALSE(fs::exists(UserColors())) << "nothing is written";
        // The dialog edits the shared table directly: the refused colour is already in entry 2
        // while the dialog is open. Cancel therefore has to reload the table and cannot simply
        // close.
        EXPECT_EQ(GJDefaultColorList().EntryAt(2)->GetColor(), "clRed");
        Dialog.btnCancel->click();
    };
    FForm.FindAction("actColorList")->trigger();
    EXPECT_EQ(GJDefaultColorList().EntryAt(2)->GetColor(), "clLime") << "Cancel reloads the table";
    EXPECT_FALSE(fs::exists(UserColors()));

    // The title bar's close drops the edits too; OK writes the user's copy.
    FForm.RunColorEditor = [&](TfmCmpColorEditor& Dialog) {
        Dialog.PickColor = [](QColor& Color) {
            Color = QColor(0, 0, 128);
            return true;
        };
        // QDialog turns a close into a reject only while it is visible, so the dialog must be
        // shown before close is called.
        Dialog.show();
        Dialog.EditColor(0);
        Dialog.close();
    };
    FForm.FindAction("actColorList")->trigger();
    // Entry 0 was navy inside the dialog and is red again here, so closing took the same way back
    // as Cancel.
    EXPECT_EQ(GJDefaultColorList().EntryAt(0)->GetColor(), "clRed");
    FForm.RunColorEditor = [&](TfmCmpColorEditor& Dialog) {
        Dialog.PickColor = [](QColor& Color) {
            Color = QColor(0, 0, 128);
            return true;
        };
        Dialog.EditColor(0);
        Dialog.btnOK->click();
        EXPECT_EQ(Dialog.result(), QDialog::Accepted);
    };
    FForm.FindAction("actColorList")->trigger();
    // The colour picked as 0, 0, 128 is written under its name, clNavy.
    EXPECT_NE(FileText(UserColors()).find("COLOR=\"clNavy\""), std::string::npos) << FileText(UserColors());
    EXPECT_EQ(FileText(Shipped()).find("clNavy"), std::string::npos) << "the shipped file stays";
    // Reloading throws away the values in memory, so the next check reads what is on disk. The
    // shipped file still says clRed for entry 0, so clNavy can only come from the user's copy.
    GJDefaultColorList().Reload();
    EXPECT_EQ(GJDefaultColorList().EntryAt(0)->GetColor(), "clNavy") << "the user's copy is read first";
}

// One definition is exported three times into one template: first to create it, then under the
// rename rule, then under the overwrite rule. The file is read while the window is still open, so
// an export has to be written at once and not when the window closes.
TEST_F(TComponentClassesWindow, ExportRenamesOrOverwritesAndTheNewTemplateIsSelected)
{
    Open();
    Definition("KZ1");
    Definition("KZ3");
    RunWindow([&](TFrmExImport& Window) {
        EXPECT_EQ(Window.lv1->count(), 0);
        // Nothing is ticked yet, so the export ends with the message.
        Window.actExport->trigger();
        EXPECT_EQ(FNotifier.FMessages.back().FText, "没有选择构件类,请选择要导出的数据");
        Tick(Window.ctPrjCompSet, "KZ1");
        ExportTo(Window, "柱模板", false);
        ASSERT_EQ(Window.lv1->count(), 1);
        EXPECT_EQ(Window.lv1->currentItem()->text().toStdString(), "柱模板");
        EXPECT_TRUE(fs::is_regular_file(Templates() / "柱模板" / "柱模板.xml"));
        EXPECT_NE(Find(Window.ctSysTemplate, "KZ1"), nullptr);

        // "重命名" into the template that holds KZ1 of the floor: KZ2.
        Tick(Window.ctPrjCompSet, "KZ1");
        ExportTo(Window, "柱模板", true);
        // The template already holds a KZ1 for this floor, so the second copy takes the next free
        // number and the first stays as it was.
        EXPECT_EQ(Names(Window.Logic().WorkingList()), (std::vector<std::string>{"KZ1", "KZ2"}));
        // "覆盖": the template's KZ1 is replaced.
        Window.rbOverwrite->setChecked(true);
        Tick(Window.ctPrjCompSet, "KZ1");
        ExportTo(Window, "柱模板", true);
        // The count tells the two rules apart: a rename would have added a third definition here,
        // while overwriting leaves two.
        EXPECT_EQ(Names(Window.Logic().WorkingList()), (std::vector<std::string>{"KZ1", "KZ2"}));
        // The template that received the export is still the selected one.
        EXPECT_EQ(Window.lv1->currentRow(), 0);
        const std::string file = FileText(Templates() / "柱模板" / "柱模板.xml");
        EXPECT_TRUE(file.starts_with("<COMPSETLIST")) << file.substr(0, 40);
    });
    // A later window reads the template back.
    RunWindow([&](TFrmExImport& Window) {
        ASSERT_EQ(Window.lv1->count(), 1);
        // The first template is selected as soon as the window opens, so its definitions can be
        // looked up without a click.
        EXPECT_EQ(Window.lv1->currentRow(), 0);
        EXPECT_NE(Find(Window.ctSysTemplate, "KZ2"), nullptr);
    });
}

// Two project KZ1 of different floors show as two nodes; either one ticked
// stands for the first KZ1 of the project's list.
TEST_F(TComponentClassesWindow, EitherOfTwoNodesOfOneNameExportsTheFirstDefinition)
{
    Open();
    TCaComponentSet* first = Definition("KZ1");
    // This one is made without Definition, which would give it the sheet's own floor path. Only
    // the path differs between the two.
    TCaComponentSet* second = kvld::test::AddPillarDefinition(*FProject->GetComponentSetList(), "KZ1", "另一层");
    ASSERT_NE(first->GetFloorIDPath(), second->GetFloorIDPath());
    RunWindow([&](TFrmExImport& Window) {
        ASSERT_NE(Find(Window.ctPrjCompSet, "KZ1", 1), nullptr);
        // The second node is ticked on purpose: ticking the first would give the same result
        // whether or not the node's own definition were used.
        Tick(Window.ctPrjCompSet, "KZ1", 1);
        ExportTo(Window, "柱模板", false);
        TCaComponentSetList& working = Window.Logic().WorkingList();
        ASSERT_EQ(working.GetCount(), 1);
        // Both definitions have the same name, so the floor path is what shows which of them was
        // copied.
        EXPECT_EQ(working.GetComponentSet(0)->GetFloorIDPath(), first->GetFloorIDPath());
    });
}

// The project gets a second KZ1 after the first was exported, and a pillar is placed from the
// second only. One window then imports the template's KZ1 under the rename rule, with overwriting
// refused, and with overwriting confirmed. Only the last may change the existing definitions.
TEST_F(TComponentClassesWindow, ImportOverwritesTheLastOfTwoNamesWithItsComponentsAndNoImportsNothing)
{
    Open();
    Definition("KZ1");
    RunWindow([&](TFrmExImport& Window) {
        Tick(Window.ctPrjCompSet, "KZ1");
        ExportTo(Window, "T", false);
    });
    TCaComponentSetList& sets = *FProject->GetComponentSetList();
    TCaComponentSet* first = sets.GetComponentSet(0);
    TCaComponentSet* second = Definition("KZ1");
    Place(second);
    // The ID is copied now because the definition is freed by the overwriting import, after which
    // the pointer must not be followed.
    const std::string secondID = second->GetID();
    // Makes sure that a pillar stands on the sheet, or the check for an empty sheet at the end
    // would prove nothing.
    ASSERT_EQ(second->GetInstanceCount(), 1);

    RunWindow([&](TFrmExImport& Window) {
        Window.actImport->trigger();
        EXPECT_EQ(FNotifier.FMessages.back().FText, "没有选择构件类,请选择要导入的数据");
        // "重命名": a unique name on the floor.
        Tick(Window.ctSysTemplate, "KZ1");
        Window.actImport->trigger();
        // KZ1 is taken on the floor, so the imported copy becomes KZ2 and goes to the end of the
        // list.
        EXPECT_EQ(Names(sets), (std::vector<std::string>{"KZ1", "KZ1", "KZ2"}));
        EXPECT_NE(Find(Window.ctPrjCompSet, "KZ2"), nullptr) << "the project tree is refilled";

        Window.rbOverwrite->setChecked(true);
        // FAnswer is the reply the notifier gives to questions, so false is a No to the warning
        // that placed shapes will be deleted.
        FNotifier.FAnswer = false;
        Tick(Window.ctSysTemplate, "KZ1");
        Window.actImport->trigger();
        EXPECT_EQ(FNotifier.FMessages.back().FText, "被覆盖的工程构件类对应的构件图形全被删除,是否覆盖?");
        EXPECT_EQ(sets.GetCount(), 3) << "No imports nothing";

        FNotifier.FAnswer = true;
        // Ticked once more so that the import has a selection, whatever the refused one left
        // behind.
        Tick(Window.ctSysTemplate, "KZ1");
        Window.actImport->trigger();
    });
    ASSERT_EQ(sets.GetCount(), 3);
    // Comparing the pointer is fine for the first definition, because it is never removed.
    EXPECT_EQ(sets.IndexOf(first), 0) << "only the last KZ1 is replaced";
    // The freed definition's memory may hold the new copy: compared by ID.
    EXPECT_EQ(Names(sets), (std::vector<std::string>{"KZ1", "KZ1", "KZ2"}));
    // The name is the same as before, so only a different ID shows that position 1 holds the
    // imported copy.
    EXPECT_NE(sets.GetComponentSet(1)->GetID(), secondID);
    EXPECT_TRUE(kvld::PlacedShapesOf(*FSheet).empty()) << "its placed pillar went with it";
}

// With the undo store recording as in the program: the window's own list
// stays out of the history, and the import with "覆盖" is one step that
// "撤消" takes back whole, the removed definition with its placed pillar.
TEST_F(TComponentClassesWindow, AnOverwritingImportIsOneUndoStep)
{
    TCaUndoRedoManager& undo = TCaUndoRedoManager::GetInstance();
    // Recording for this test only, however it ends; the project closes
    // without a transaction, as the window closes it.
    struct TRecording {
        // A guard rather than plain calls, because a failed ASSERT returns from the test early and
        // recording must not stay on for the tests that follow.
        TCaUndoRedoManager& Undo;
        explicit TRecording(TCaUndoRedoManager& Manager) : Undo(Manager)
        {
            // The store is emptied before recording starts, so the captions checked later come
            // from this test.
            Undo.ClearAll();
            Undo.SetSuspended(false);
        }
        ~TRecording()
        {
            // The project is closed while recording is still on, as in the program. What that
            // leaves in the store is cleared next, and only then is recording suspended again.
            kvld::AppContext()->CloseDocument();
            Undo.ClearAll();
            Undo.SetSuspended(true);
        }
    } recording(undo);
    Open();
    TCaComponentSetList& sets = *FProject->GetComponentSetList();
    TCaComponentSet* pillar = nullptr;
    {
        // The inner block ends this step before Place opens its own, so creating the definition
        // and drawing it are two steps below the import.
        const kvld::TTransactionScope step("新建KZ1");
        pillar = Definition("KZ1");
    }
    Place(pillar);
    const std::string pillarID = pillar->GetID();
    RunWindow([&](TFrmExImport& Window) {
        Tick(Window.ctPrjCompSet, "KZ1");
        ExportTo(Window, "T", false);
        Window.rbOverwrite->setChecked(true);
        Tick(Window.ctSysTemplate, "KZ1");
        Window.actImport->trigger();
    });
    ASSERT_EQ(sets.GetCount(), 1);
    EXPECT_NE(sets.GetComponentSet(0)->GetID(), pillarID);
    EXPECT_TRUE(kvld::PlacedShapesOf(*FSheet).empty());
    // The first caption is the latest step. Had the import recorded nothing, the drawing step 绘制构件
    // would stand here.
    const std::vector<std::string>* captions = undo.GetUndoCaptions(1);
    ASSERT_NE(captions, nullptr);
    EXPECT_EQ(captions->front(), "构件类导入");

    // A single undo has to bring back both the definition and its pillar. If the import were split
    // into several steps, one of the two would still be missing afterwards.
    FForm.actUndoExecute();
    ASSERT_EQ(sets.GetCount(), 1);
    // The ID is compared because the imported copy had the name KZ1 too.
    EXPECT_EQ(sets.GetComponentSet(0)->GetID(), pillarID);
    EXPECT_EQ(kvld::PlacedShapesOf(*FSheet).size(), 1u);
}

// Two templates are made from the same definition, and the first is put through four refused
// names, one accepted name and one name the file system blocks. It is then deleted with its
// folder.
TEST_F(TComponentClassesWindow, TemplatesAreRenamedByTheRulesAndDeletedWithTheirFolders)
{
    Open();
    Definition("KZ1");
    RunWindow([&](TFrmExImport& Window) {
        Tick(Window.ctPrjCompSet, "KZ1");
        ExportTo(Window, "Alpha", false);
        Tick(Window.ctPrjCompSet, "KZ1");
        ExportTo(Window, "Beta", false);
        ASSERT_EQ(Window.lv1->count(), 2);
        Window.lv1->setCurrentRow(0);

        // A null Refusal marks a name that has to be accepted without a message.
        struct TCase {
            const char* Typed;
            const char* Refusal;
        };
        // BETA clashes with Beta, so the comparison ignores case, yet ALPHA is accepted for Alpha
        // because a template is not a duplicate of itself. ALPHA has to stay last: each run
        // expects the edit box to open with Alpha, which no longer holds after a successful
        // rename.
        const TCase cases[] = {
            {"BETA", "模板名称重复！"},
            {"Al.", "模板名称中含有非法字符！"},
            {"   ", "模板名称不能为空，请补充！"},
            {"A?b", "模板名称中含有非法字符！"},
            {"ALPHA", nullptr},
        };
        for (const TCase& c : cases) {
            Window.RunRename = [&](TfrmRenameTemp& Dialog) {
                EXPECT_EQ(Dialog.windowTitle().toStdString(), "模板重命名");
                EXPECT_EQ(Dialog.edtPageName->text().toStdString(), "Alpha");
                Dialog.edtPageName->setText(c.Typed);
                // Cleared before the click so that the last message, or the lack of one, belongs
                // to this case alone.
                FNotifier.FMessages.clear();
                Dialog.btnOK->click();
                if (c.Refusal) {
                    // A refused name does not accept the dialog, so its result is still 0, and
                    // returning it makes the window leave the template alone.
                    EXPECT_EQ(Dialog.result(), 0) << c.Typed;
                    EXPECT_EQ(FNotifier.FMessages.back().FText, c.Refusal) << c.Typed;
                } else {
                    EXPECT_TRUE(FNotifier.FMessages.empty()) << c.Typed;
                }
                return Dialog.result();
            };
            Window.actChangeName->trigger();
        }
        EXPECT_EQ(Window.lv1->item(0)->text().toStdString(), "ALPHA");
        // The XML file inside takes the new name together with its folder.
        EXPECT_TRUE(fs::is_regular_file(Templates() / "ALPHA" / "ALPHA.xml"));
        // This needs a file system that tells upper and lower case apart; elsewhere Alpha would
        // still be found as ALPHA.
        EXPECT_FALSE(fs::exists(Templates() / "Alpha"));

        // A folder that cannot move (a file holds the new name) keeps the old
        // name and says so.
        std::ofstream(Templates() / "Delta") << "x";
        // The name has no forbidden character and no template is called Delta. What stands in the
        // way is the plain file on disk.
        Window.RunRename = [&](TfrmRenameTemp& Dialog) {
            Dialog.edtPageName->setText("Delta");
            Dialog.btnOK->click();
            return Dialog.result();
        };
        Window.actChangeName->trigger();
        EXPECT_TRUE(fs::is_directory(Templates() / "ALPHA"));
        EXPECT_EQ(Window.lv1->item(0)->text().toStdString(), "ALPHA");
        EXPECT_EQ(FNotifier.FMessages.back().FKind, kvld::TMessageKind::Error);

        // Deleting takes the folder with files that are not the template's.
        std::ofstream(Templates() / "ALPHA" / "note.txt") << "x";
        Window.lv1->setCurrentRow(0);
        Window.actDelTemplate->trigger();
        EXPECT_EQ(FNotifier.FMessages.back().FText, "确定删除模板ALPHA?");
        EXPECT_FALSE(fs::exists(Templates() / "ALPHA"));
        // Beta is left, but no template is selected after the deletion.
        ASSERT_EQ(Window.lv1->count(), 1);
        // The tree shows the definitions of the selected template, so without a selection it is
        // empty. The second delete then asks for a template and does not touch Beta.
        EXPECT_EQ(Window.ctSysTemplate->topLevelItemCount(), 0);
        Window.actDelTemplate->trigger();
        EXPECT_EQ(FNotifier.FMessages.back().FText, "请选中一个模板");
    });
}

// With nothing ticked the action only gives a message. With KZ3 ticked it asks first, then takes
// the definition out of the list in memory and out of the file at once.
TEST_F(TComponentClassesWindow, TickedDefinitionsLeaveTheShownTemplate)
{
    RunOnTemplateOfTwo([&](TFrmExImport& Window) {
        Window.actDel->trigger();
        EXPECT_EQ(FNotifier.FMessages.back().FText, "请选择要删除的构件类！");
        Tick(Window.ctSysTemplate, "KZ3");
        Window.actDel->trigger();
        EXPECT_EQ(FNotifier.FMessages.back().FText, "确定删除当前选中的构件类?");
        EXPECT_EQ(Names(Window.Logic().WorkingList()), (std::vector<std::string>{"KZ1"}));
        EXPECT_EQ(FileText(Templates() / "T" / "T.xml").find("KZ3"), std::string::npos);
    });
}

// Pictures are tied to a definition by its ID in the template, not by its name. The test puts
// files on disk for both definitions and for a further set, deletes KZ3, and checks that only the
// files with its ID are gone.
TEST_F(TComponentClassesWindow, ADeletedDefinitionTakesItsOwnPicturesFromTheTemplate)
{
    RunOnTemplateOfTwo([&](TFrmExImport& Window) {
        // Each definition of a template has an identity of its own there,
        // kept by the template file, which names its pictures.
        const fs::path folder = Templates() / "T";
        TCaComponentSetList& working = Window.Logic().WorkingList();
        ASSERT_EQ(working.GetCount(), 2);
        const std::string kz1 = working.GetComponentSet(0)->GetID();
        const std::string kz3 = working.GetComponentSet(1)->GetID();
        ASSERT_NE(kz1, kz3);
        EXPECT_NE(FileText(folder / "T.xml").find("ID=\"" + kz3 + "\""), std::string::npos);
        // Lists the three places a definition's pictures may have: a bmp in 图片, a jpg in 缩略图 and a
        // png in 图标, each named by the ID.
        const auto pictures = [&](const std::string& Name) {
            return std::vector<fs::path>{folder / "图片" / (Name + ".bmp"), folder / "缩略图" / (Name + ".jpg"),
                                         folder / "图标" / (Name + ".png")};
        };
        for (const std::string& name : {kz1, kz3, std::string()})
            for (const fs::path& file : pictures(name)) {
                fs::create_directories(file.parent_path());
                // One byte is enough, since only the existence of the files is checked.
                std::ofstream(file) << "x";
            }
        Tick(Window.ctSysTemplate, "KZ3");
        Window.actDel->trigger();
        for (const fs::path& file : pictures(kz3))
            EXPECT_FALSE(fs::exists(file)) << file;
        for (const std::string& name : {kz1, std::string()})
            for (const fs::path& file : pictures(name))
                EXPECT_TRUE(fs::exists(file)) << "another definition's picture stays: " << file;
        EXPECT_EQ(Names(working), (std::vector<std::string>{"KZ1"}));
        // Rewriting the template must keep the ID of the remaining definition, or its pictures
        // would lose their owner.
        EXPECT_EQ(working.GetComponentSet(0)->GetID(), kz1);
    });
}

} // namespace
