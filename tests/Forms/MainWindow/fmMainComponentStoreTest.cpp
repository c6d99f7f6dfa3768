// "系统构件库" and "自定义构件库" through the real main window: the manager
// opens on the library of its kind, a set of one component is that
// component's row, the locked system library opens a component's property
// dialog with its type fields read-only and refuses a wrong unlock text, and
// the custom library copies, pastes and deletes a set from its tool bar.
// The system library paints a set's long name across its row, a component's
// digitizer icon, the shared colour rules under the row colours, and works
// under the hourglass after an accepted property dialog.
#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"

#include "../ComponentSet/StoreSets.h"
#include "../Properties/ScriptedPropDialogs.h"

#include "BusiModel/ComponentSets/kvldComponentStores.h"
#include "BusiModel/Statistics/unCaSysCompSummary.h"
#include "BusiModel/Components/ComponentTestSupport.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Steel/unCaSysSteelList.h"
#include "Forms/Common/fmInputBox.h"
#include "Forms/ComponentSet/fmCompStoreExImport.h"
#include "Forms/ComponentSet/fmComponentStore.h"
#include "Forms/ComponentSet/fmComponentStorePlugin.h"
#include "Forms/ComponentSet/fmComponentStoreTreeFrame.h"
#include "Forms/ComponentSet/fmImportSysComp.h"
#include "Forms/ComponentSet/fmSysCompProperties.h"
#include "Forms/ShapeEditor/fmComponentPicture.h"
#include "Forms/ShapeEditor/fmCustomParameterizeShape.h"
#include "Forms/ShapeEditor/fmCustomShapeProperties.h"
#include "Forms/ShapeEditor/fmSketchMap.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "BusiModel/SectionShapes/unCaCustomParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaParameterizeShapeStore.h"
#include "Platform/Core/kvldContextCore.h"
#include "Forms/Properties/fmSysPropertyDlg.h"
#include "Forms/Settings/fmModiExpr.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/UiTestSupport.h"
#include "Platform/Ui/unCaMessageShowEx.h"
#include "support/GridCellInk.h"

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QPixmap>

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPluginLoader>
#include <QToolButton>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace {

// Types the text key by key through the box's own key filter and presses
// "确定", as a user unlocking the library does.
int TypeAndConfirm(TfrmInputBox& Box, const char* Text)
{
    // The box is shown and not run with exec(), so no event loop blocks here and the keys and the
    // click are handled before the function returns.
    Box.show();
    QTest::keyClicks(Box.edtText, QString::fromUtf8(Text));
    EXPECT_EQ(Box.edtText->text().toStdString(), Text) << "a key of the password was dropped";
    Box.btnOK->click();
    // The click has already set the dialog's result, so this is what a modal run would have
    // returned. The RunInputBox hooks hand it straight back to the form.
    return Box.result();
}

// Fixture of the tests below. Each test puts its checks into FForm.RunComponentStore and then
// triggers the main window's action, so the checks run while the window exists. Work on the
// component stores set up before the trigger is undone after it.
struct TComponentStoreWindow : kvld::test::TMainWindowScene {
    TComponentStoreWindow()
    {
        // The system store belongs to the program and not to the window, so the set has to be in
        // it before the action opens the form. It comes with one component, which the tests fetch
        // with GetFirstComponent() without a null check.
        FSet = kvld::test::AddStoreSet(kvld::SystemComponentStore(), "M1墙", "建筑工程", "墙", "砌体墙");
    }
    // The store outlives the test. A set left behind would still be there for the next test, whose
    // search for "M1墙" takes the first matching row.
    ~TComponentStoreWindow() override { kvld::SystemComponentStore().Remove(FSet); }
    TCaSysComponentSet* FSet = nullptr;
};

// Runs one window through three states: locked, where each editor is refused; the unlock, with a
// wrong and then a right text; and unlocked, where editors open but a blank name is still refused.
TEST_F(TComponentStoreWindow, SystemLibraryOpensLockedAndShowsPropertiesReadOnly)
{
    TCaSysComponent& wall = *FSet->GetFirstComponent();
    // Both parameters are made displayed so the dialog's grid has rows to list. Without any, the
    // count of 0 editable rows below would hold even if the lock did nothing.
    kvld::test::AddParam(wall, "高度", "3000", ptText, "几何属性")->SetIsDisplay(true);
    wall.GetParamList()->FindParamByCode("构件名称")->SetIsDisplay(true);
    // The checks sit in a callback, which would be skipped silently if the action opened nothing.
    // The flag, tested after the trigger, turns that into a failure.
    bool ran = false;
    FForm.RunComponentStore = [&](TfrmComponentStore& Window) {
        ran = true;
        EXPECT_EQ(Window.windowTitle().toStdString(), "系统构件库");
        EXPECT_TRUE(Window.Logic().GetLocked());
        EXPECT_FALSE(Window.AcNewItem->isEnabled());
        EXPECT_FALSE(Window.AcDeleteItem->isEnabled());
        // GridRows gives one string for each data row, so the position of a match is the data row.
        // The logic takes that number as it is, while SetRow needs it turned into a grid row by
        // DataRowToGridRow.
        const std::vector<std::string> rows = GridRows(Window.thgComponentStore(), {"Name"});
        const auto at = std::find(rows.begin(), rows.end(), "M1墙");
        // Inside a lambda, ASSERT_ leaves only the lambda. The test body goes on after the
        // trigger, so the clean-up there still runs in the tests that have one.
        ASSERT_NE(at, rows.end());
        const int row = static_cast<int>(at - rows.begin());
        EXPECT_EQ(Window.Logic().KindOf(Window.Logic().RowItem(row)), kvld::TComponentStore::rkComponent);
        // The properties command works on the grid's current row, so the row is chosen before the
        // action is triggered.
        Window.thgComponentStore().SetRow(Window.thgComponentStore().DataRowToGridRow(row));
        // The parameter rows whose expression takes the editor; the name row's.
        const auto editableRows = [](TfrmSysCompProperties& Dialog, int& NameRow) {
            TThunderGrid& grid = Dialog.thgProperties();
            int editable = 0;
            for (int data = 0; data < grid.DataProvider()->GetRowCount(); ++data) {
                // The value starts as true and the handler has to turn it off. A row the handler
                // leaves alone therefore counts as editable, and a count of 0 means that each row
                // was refused.
                bool value = true;
                grid.OnGetCellCanEdit(&grid, 5, grid.DataRowToGridRow(data), "ParamExpr", value);
                editable += value ? 1 : 0;
                if (auto* param = dynamic_cast<TCaCompParam*>(grid.DataProvider()->GetRowDataObj(data));
                    param && param->GetCode() == "构件名称")
                    NameRow = data;
            }
            // NameRow is written only when the name parameter is found. Callers start it at -1, so
            // their check for 0 or more also proves that the row is listed.
            return editable;
        };
        bool shown = false;
        // The hook takes the place of the modal run: it gets the dialog ready to use, and the
        // number it returns is taken as the dialog's result. Rejected leaves the dialog as a
        // cancel would.
        Window.RunProperties = [&](TfrmSysCompProperties& Dialog) {
            shown = true;
            EXPECT_EQ(Dialog.cbbCategory->currentText().toStdString(), "墙");
            EXPECT_FALSE(Dialog.cbbSpec->isEnabled());
            EXPECT_FALSE(Dialog.cbbSubClass->isEnabled());
            int nameRow = -1;
            EXPECT_EQ(editableRows(Dialog, nameRow), 0) << "a locked library refuses every editor";
            EXPECT_GE(nameRow, 0);
            return static_cast<int>(QDialog::Rejected);
        };
        Window.AcProperties->trigger();
        EXPECT_TRUE(shown);
        // NewItem reports the refusal by returning false. The count of 1 checked at the end of the
        // test confirms that the set gained no component.
        EXPECT_FALSE(Window.Logic().NewItem(row));

        // A wrong text is refused and asked again; the default password
        // unlocks the library.
        std::vector<std::string> titles;
        // The title is stored before the text is chosen, so the size is 1 on the first call, which
        // types the wrong text, and 2 on the second, which types the right one. The right one has
        // a blank at each end, while another test unlocks without them, so the blanks must not
        // matter.
        Window.RunInputBox = [&](TfrmInputBox& Box) {
            titles.push_back(Box.windowTitle().toStdString());
            EXPECT_EQ(Box.edtText->echoMode(), QLineEdit::Password);
            return TypeAndConfirm(Box, titles.size() == 1 ? "quvomc" : " quvomb ");
        };
        Window.Unlock();
        EXPECT_EQ(titles, (std::vector<std::string>{"密码输入框", "密码输入框"}));
        // back() on an empty vector is undefined behaviour, so the list is asserted to hold a
        // message before the last one is read.
        ASSERT_FALSE(FNotifier.FMessages.empty());
        EXPECT_EQ(FNotifier.FMessages.back().FText, "密码错误，请重新输入！");
        EXPECT_FALSE(Window.Logic().GetLocked());
        EXPECT_TRUE(Window.AcDeleteItem->isEnabled());
        // Unlocked, the expressions take the editor and an empty name is refused.
        shown = false;
        // The hook is replaced for the second run. The flag was reset just before, as it is still
        // true from the locked run and would hide a dialog that did not open.
        Window.RunProperties = [&](TfrmSysCompProperties& Dialog) {
            shown = true;
            int nameRow = -1;
            EXPECT_GT(editableRows(Dialog, nameRow), 0);
            EXPECT_GE(nameRow, 0);
            // SetEditText returns 0 when the text is taken and another value when it is refused.
            // The text is a single blank, so a name of blanks only counts as empty.
            EXPECT_NE(Dialog.thgProperties().DataProvider()->SetEditText(nameRow, "ParamExpr", " "), 0);
            EXPECT_EQ(FNotifier.FMessages.back().FText, "构件名称不能为空！");
            return static_cast<int>(QDialog::Rejected);
        };
        Window.AcProperties->trigger();
        EXPECT_TRUE(shown);
    };
    FForm.FindAction("actPartsLibrary")->trigger();
    EXPECT_TRUE(ran);
    EXPECT_EQ(FSet->GetCount(), 1);
}

// Copies a set, pastes it beside the original and deletes the copy, checking after both changes
// that the store and the grid agree.
TEST_F(TComponentStoreWindow, CustomLibraryCopiesPastesAndDeletesThroughItsToolBar)
{
    TCaComponentStore& custom = kvld::CustomComponentStore();
    // The custom store is shared by the whole program. Its folder is remembered here, replaced by
    // one in the test's directory so that saving cannot touch other data, and given back at the
    // end.
    const std::string folder = custom.GetStoreFolder();
    custom.SetStoreFolder(FDir.Path() / "custom");
    TCaSysComponentSet* mine = kvld::test::AddStoreSet(custom, "我的墙", "建筑工程", "墙", "砌体墙", false, ctCustomStore);
    // The component gets another name than its set, and a second one is added below. The set then
    // has a row of its own, so "我的墙" can only match the set and not a component.
    mine->GetFirstComponent()->ChangeName("墙A");
    auto* second = kvld::NewObject<TCaSysComponent>();
    second->ChangeName("墙B");
    mine->Add(second);
    bool ran = false;
    FForm.RunComponentStore = [&](TfrmComponentStore& Window) {
        ran = true;
        EXPECT_EQ(Window.windowTitle().toStdString(), "自定义构件库");
        EXPECT_FALSE(Window.Logic().GetLocked());
        EXPECT_EQ(Window.Logic().GetStore(), &custom);
        TThunderGrid& grid = Window.thgComponentStore();
        // The rows are read again on each call, because paste and delete shift the row numbers and
        // an index kept from before could point at another set.
        const auto select = [&](const std::string& Name) {
            const std::vector<std::string> rows = GridRows(grid, {"Name"});
            const auto at = std::find(rows.begin(), rows.end(), Name);
            ASSERT_NE(at, rows.end()) << Name;
            grid.SetRow(grid.DataRowToGridRow(static_cast<int>(at - rows.begin())));
        };
        select("我的墙");
        Window.AcCopy->trigger();
        // The menu is not opened in this test, so its popup step is called by hand before the
        // state of the paste action is read.
        Window.popMenuPopup();
        ASSERT_TRUE(Window.AcPaste->isEnabled());
        Window.AcPaste->trigger();
        std::vector<std::string> rows = GridRows(grid, {"Name"});
        // "我的墙" is still taken by the original, so the pasted set gets the first free suffix and
        // becomes "我的墙[1]". The grid is checked here and the store on the next line.
        EXPECT_NE(std::find(rows.begin(), rows.end(), "我的墙[1]"), rows.end());
        EXPECT_GE(custom.IndexOfSetName("我的墙[1]"), 0);

        select("我的墙[1]");
        Window.AcDeleteItem->trigger();
        // IndexOfSetName gives a negative number for a name that is not in the store, otherwise
        // the index of the set.
        EXPECT_LT(custom.IndexOfSetName("我的墙[1]"), 0);
        rows = GridRows(grid, {"Name"});
        EXPECT_EQ(std::find(rows.begin(), rows.end(), "我的墙[1]"), rows.end());
    };
    FForm.FindAction("actUserPartsLibrary")->trigger();
    EXPECT_TRUE(ran);
    // Undone after the trigger and not in the hook, so it also happens when an ASSERT_ ended the
    // hook early.
    custom.Remove(mine);
    custom.SetStoreFolder(folder);
}

// Follows the chooser from all sets ticked, through none ticked, which is refused, to one ticked
// set whose name is already taken, which leads to the question about the name.
TEST_F(TComponentStoreWindow, CustomLibraryAddsTheTickedSystemSetsAskingOnASameName)
{
    TCaComponentStore& custom = kvld::CustomComponentStore();
    const std::string folder = custom.GetStoreFolder();
    custom.SetStoreFolder(FDir.Path() / "custom");
    // The name is the same as that of the fixture's set in the system library. This clash is what
    // makes the import ask its question.
    TCaSysComponentSet* mine = kvld::test::AddStoreSet(custom, "M1墙", "建筑工程", "墙", "砌体墙", true, ctCustomStore);
    bool ran = false;
    FForm.RunComponentStore = [&](TfrmComponentStore& Window) {
        ran = true;
        ASSERT_TRUE(Window.actAddFromSysCompStore->isVisible());
        int runs = 0;
        // The return type is written out because the returns differ: one gives the enumerator
        // QDialog::Rejected, the other the int of result(), and a lambda cannot deduce one type
        // from both.
        Window.RunImportSysComp = [&](TfrmImportSysComp& Chooser) -> int {
            ++runs;
            EXPECT_EQ(Chooser.windowTitle().toStdString(), "选择构件");
            EXPECT_EQ(Chooser.tvStoreView->currentItem()->text(0).toStdString(), "系统构件库");
            // The number is compared with the store's own count and not with 1, so sets that are
            // in the system library for other reasons do not break the test.
            EXPECT_EQ(Chooser.lstCompSet->count(), kvld::SystemComponentStore().GetCount());
            for (int i = 0; i < Chooser.lstCompSet->count(); ++i)
                EXPECT_EQ(Chooser.lstCompSet->item(i)->checkState(), Qt::Checked);
            EXPECT_TRUE(Chooser.chkSelect->isChecked());
            // Nothing ticked: refused with a message.
            Chooser.chkSelect->click();
            EXPECT_EQ(Chooser.lstCompSet->item(0)->checkState(), Qt::Unchecked);
            // The refusal must leave the chooser open, so its result must not have become
            // Accepted.
            Chooser.btnOk->click();
            EXPECT_FALSE(Chooser.result() == QDialog::Accepted);
            EXPECT_EQ(FNotifier.FMessages.empty() ? "" : FNotifier.FMessages.back().FText, "请选择要添加的系统构件分类！");
            // Tick the test set only; the box follows.
            const QList<QListWidgetItem*> found = Chooser.lstCompSet->findItems("M1墙", Qt::MatchExactly);
            // ASSERT_ cannot be used in a function that returns a value. The size is expected here
            // and an empty list is left by an explicit return, which keeps front() off an empty
            // list.
            EXPECT_EQ(found.size(), 1);
            if (found.empty())
                return QDialog::Rejected;
            found.front()->setCheckState(Qt::Checked);
            // The box stands for "all ticked". With one set in the list, ticking it ticks
            // everything and the box is on; with three sets, one tick leaves it off.
            EXPECT_EQ(Chooser.chkSelect->isChecked(), Chooser.lstCompSet->count() == 1);
            Chooser.btnOk->click();
            EXPECT_EQ(Chooser.result(), QDialog::Accepted);
            return Chooser.result();
        };
        std::vector<std::string> questions;
        Window.RunMessageForm = [&](TMessageFormEx& Box) {
            // Each question is recorded, so the comparison below also proves that it was asked
            // exactly once. Answering mrNo presses the button captioned "自动命名(&R)", which keeps
            // the existing set and gives the new one a name of its own.
            questions.push_back(Box.MessageLabel()->text().toStdString());
            EXPECT_EQ(Box.Button(kvld::TMsgDlgBtn::mbYes)->text().toStdString(), "覆盖(&O)");
            EXPECT_EQ(Box.Button(kvld::TMsgDlgBtn::mbNo)->text().toStdString(), "自动命名(&R)");
            return kvld::mrNo;
        };
        Window.actAddFromSysCompStore->trigger();
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(questions, (std::vector<std::string>{"[M1墙]存在同名构件，请选择下列操作"}));
        // "M1墙" is taken by the set added above, so the automatic name is "M1墙[1]". The index
        // stays valid only while the store is unchanged, which is why the set is removed at the
        // very end of the hook.
        const int added = custom.IndexOfSetName("M1墙[1]");
        ASSERT_GE(added, 0);
        EXPECT_EQ(custom.GetSet(added)->GetCount(), 1);
        // The set came from the system library, yet its copy must be marked as one of the custom
        // store.
        EXPECT_EQ(custom.GetSet(added)->GetCompSetSoure(), ctCustomStore);
        const std::vector<std::string> rows = GridRows(Window.thgComponentStore(), {"Name"});
        EXPECT_NE(std::find(rows.begin(), rows.end(), "M1墙[1]"), rows.end());
        custom.Remove(custom.GetSet(added));
    };
    FForm.FindAction("actUserPartsLibrary")->trigger();
    EXPECT_TRUE(ran);
    custom.Remove(mine);
    custom.SetStoreFolder(folder);
}

// The counterpart of the custom library's import: the command that adds system sets is hidden
// here, and the commands that need the unlock start disabled.
TEST_F(TComponentStoreWindow, SystemLibraryOffersNoSystemSets)
{
    bool ran = false;
    FForm.RunComponentStore = [&](TfrmComponentStore& Window) {
        ran = true;
        EXPECT_FALSE(Window.actAddFromSysCompStore->isVisible());
        // The archive window waits for the unlock.
        EXPECT_FALSE(Window.actLibManager->isEnabled());
        EXPECT_FALSE(Window.AcBatchSet->isEnabled());
    };
    FForm.FindAction("actPartsLibrary")->trigger();
    EXPECT_TRUE(ran);
}

// The hidden maintenance commands and the toolbar's bill guide: present on
// the window, shown by no control; "修复汇总构件" files a component that lost
// its summary entry again and saves the library.
TEST_F(TComponentStoreWindow, SystemLibraryHoldsItsHiddenCommandsAndRepairsASummary)
{
    TCaSysComponent& wall = *FSet->GetFirstComponent();
    // The entry is first made and then taken away, with an assertion after both steps. This proves
    // that the component can have a summary entry, so the null before the repair is a lost one.
    TCaCompParam* volume = kvld::test::AddParam(wall, "体积", "1", ptNumber, "清单工程量");
    volume->SetIsChecked(true);
    volume->SetIsDisplay(true);
    wall.AddToSummary(false);
    ASSERT_NE(wall.GetSummary(), nullptr);
    wall.RemoveFromSummary(false);
    ASSERT_EQ(wall.GetSummary(), nullptr);
    TCaComponentStore& system = kvld::SystemComponentStore();
    const std::string folder = system.GetStoreFolder();
    // The repair saves the library, so the system store is pointed at the test's directory before
    // the window opens.
    system.SetStoreFolder(FDir.Path() / "system");
    bool ran = false;
    FForm.RunComponentStore = [&](TfrmComponentStore& Window) {
        ran = true;
        // The widget is looked up by its object name, so renaming it in the form makes this null.
        auto* guide = Window.findChild<QWidget*>("btnQDDEGuid");
        ASSERT_NE(guide, nullptr);
        // isHidden() is asked because it tells of this widget alone. isVisible() would also be
        // false when merely the window around it is not shown.
        EXPECT_TRUE(guide->isHidden());
        EXPECT_TRUE(Window.popMenu->actions().contains(Window.actQDDEGuid));
        EXPECT_FALSE(Window.actRepairSummary->isVisible());
        EXPECT_EQ(Window.actRepairSummary->text().toStdString(), "修复汇总构件");
        EXPECT_EQ(Window.actRepairSummary->iconText().toStdString(), "修复汇总");
        EXPECT_FALSE(Window.actCalcAll->isVisible());
        // Each command is paired with its caption. An empty associatedObjects() means that no
        // menu, tool bar or button carries the action, so the user cannot reach it from a control.
        const std::vector<std::pair<QAction*, std::string>> unshown{
            {Window.AcPasteAsSubItem, "粘贴为子项"},  {Window.actChangeDigitizerType, "修改数字化类型"},
            {Window.actChangeProjectType, "修改项目类型"}, {Window.actHierarchy, "层次结构"},
            {Window.actCalcAll, "全部计算"},         {Window.actBuildSummary, "生成汇总项"}};
        for (const auto& [item, caption] : unshown) {
            EXPECT_EQ(item->text().toStdString(), caption);
            EXPECT_TRUE(item->associatedObjects().empty()) << caption;
        }
        // The same action is read before and after Unlock(), so the change from disabled to
        // enabled can only come from the unlock.
        EXPECT_FALSE(Window.AcPasteAsSubItem->isEnabled()) << "locked";
        Window.RunInputBox = [](TfrmInputBox& Box) { return TypeAndConfirm(Box, "quvomb"); };
        Window.Unlock();
        EXPECT_TRUE(Window.AcPasteAsSubItem->isEnabled());

        const std::vector<std::string> rows = GridRows(Window.thgComponentStore(), {"Name"});
        const auto at = std::find(rows.begin(), rows.end(), "M1墙");
        ASSERT_NE(at, rows.end());
        // The repair acts on the current row, so the damaged component's row is selected first.
        Window.thgComponentStore().SetRow(Window.thgComponentStore().DataRowToGridRow(static_cast<int>(at - rows.begin())));
        Window.actRepairSummary->trigger();
        // wall was taken from the set before the window opened. Finding its entry through this
        // reference shows that the repair worked on the component in the store.
        ASSERT_NE(wall.GetSummary(), nullptr);
        EXPECT_EQ(wall.GetSummary()->GetName(), "M1墙");
    };
    FForm.FindAction("actPartsLibrary")->trigger();
    EXPECT_TRUE(ran);
    EXPECT_TRUE(std::filesystem::is_regular_file(FDir.Path() / "system" / "文件" / system.GetStorageFileName()));
    system.SetStoreFolder(folder);
}

// "插件功能": the tools of "CompStoreTool" load, their three commands stand
// side by side, the tool without the contract is unloaded and named, a
// command reaches the system store, and "关闭" saves that store.
TEST_F(TComponentStoreWindow, StoreToolsLoadTheirCommandsAndClosingSavesTheSystemLibrary)
{
    // The tools are copied into a folder of the test, so it holds exactly three files and the
    // status list can be compared as a whole.
    const std::filesystem::path tools = FDir.Path() / "CompStoreTool";
    std::filesystem::create_directories(tools);
    for (const char* name : {"libkvld_store_tool_counting.so", "libkvld_store_tool_plain.so"})
        std::filesystem::copy_file(std::filesystem::path(KVLD_STORE_TOOLS_DIR) / name, tools / name);
    // A library by name only: no plug-in can be read from it.
    std::ofstream(tools / "libnot_a_tool.so") << "not a library";
    TCaComponentStore& system = kvld::SystemComponentStore();
    const std::string folder = system.GetStoreFolder();
    system.SetStoreFolder(FDir.Path() / "system");
    bool shown = false;
    FForm.RunComponentStore = [&](TfrmComponentStore& Window) {
        Window.RunComponentStorePlugin = [&](TfrmComponentStorePlugin& Dialog) {
            shown = true;
            EXPECT_EQ(Dialog.windowTitle().toStdString(), "系统构件库插件功能");
            // The missing folder is tried first. It must leave the status list empty, so the full
            // list expected further down starts from nothing.
            Dialog.PluginFolder = FDir.Path() / "none";
            Dialog.btnLoadPlugIn->click();
            EXPECT_EQ(Dialog.lbStatus->count(), 0) << "a missing folder loads nothing";
            Dialog.PluginFolder = tools;
            Dialog.btnLoadPlugIn->click();
            std::vector<std::string> status;
            for (int i = 0; i < Dialog.lbStatus->count(); ++i)
                status.push_back(Dialog.lbStatus->item(i)->text().toStdString());
            // The files are loaded in the order of their names, and the warnings follow only after
            // the last one. The three functions all belong to the counting tool. The file that is
            // no library is named by its file name in its warning.
            EXPECT_EQ(status, (std::vector<std::string>{
                                  "正在加载插件： libkvld_store_tool_counting.so",
                                  "完成加载插件： libkvld_store_tool_counting.so", "添加功能： 计数", "添加功能： 改名",
                                  "添加功能： 清空", "正在加载插件： libkvld_store_tool_plain.so",
                                  "完成加载插件： libkvld_store_tool_plain.so",
                                  "正在加载插件： libnot_a_tool.so", "完成加载插件： libnot_a_tool.so",
                                  "警告：插件< libnot_a_tool.so>未实现相关接口，已被卸载!",
                                  "警告：插件< 什么也不做>未实现相关接口，已被卸载!"}));
            ASSERT_EQ(Dialog.clbPlugins->count(), 2);
            Dialog.clbPlugins->setCurrentRow(0);
            EXPECT_EQ(Dialog.labAuthor->text().toStdString(), "测试");
            EXPECT_EQ(Dialog.labDescription->text().toStdString(), "数构件分类");
            const QList<QToolButton*> buttons = Dialog.Panel1->findChildren<QToolButton*>();
            // The count is asserted before buttons[2] is used, as an index past the end of the
            // list is not allowed.
            ASSERT_EQ(buttons.size(), 3);
            EXPECT_EQ(buttons[2]->text().toStdString(), "清空");
            // The buttons stand in one row from a margin of 4, each kButtonWidth wide. The third
            // has two before it, so x is 4 + 2 * kButtonWidth, while y stays at the margin.
            EXPECT_EQ(buttons[2]->x(), 4 + 2 * TfrmComponentStorePlugin::kButtonWidth);
            EXPECT_EQ(buttons[2]->y(), 4);
            buttons[2]->click();
            // Qt keeps one root object for each loaded plug-in file, however many loaders open it.
            // This second loader therefore reaches the object the dialog used and can read the
            // property its command left there.
            QPluginLoader same(QString::fromStdString((tools / "libkvld_store_tool_counting.so").string()));
            ASSERT_NE(same.instance(), nullptr);
            // The store's count is read after the click, so the two numbers agree whether or not
            // the command changed the store.
            EXPECT_EQ(same.instance()->property("count").toInt(), system.GetCount());
            // Leaving through this button must end the dialog as accepted. The saved library file
            // is checked once the window is closed.
            Dialog.btnExit->click();
            EXPECT_EQ(Dialog.result(), QDialog::Accepted);
        };
        // The library was not unlocked in this test, so the plug-in window has to open from a
        // locked one.
        Window.actPlugin->trigger();
    };
    FForm.FindAction("actPartsLibrary")->trigger();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(std::filesystem::is_regular_file(FDir.Path() / "system" / "文件" / system.GetStorageFileName()));
    system.SetStoreFolder(folder);
}

// "导入导出" on the custom library: the checked set goes into an archive, the
// archive opens with every node checked, and its set comes back as "[1]".
TEST_F(TComponentStoreWindow, CustomLibraryExportsAndImportsAnArchive)
{
    TCaComponentStore& custom = kvld::CustomComponentStore();
    const std::string folder = custom.GetStoreFolder();
    custom.SetStoreFolder(FDir.Path() / "custom");
    TCaSysComponentSet* mine = kvld::test::AddStoreSet(custom, "我的墙", "建筑工程", "墙", "砌体墙", false, ctCustomStore);
    // This is the full name the export is expected to write. The file question below answers "导出"
    // without an extension, so the check for this file proves that the dialog adds it.
    const std::filesystem::path archive = FDir.Path() / "导出.TJGJK";
    bool ran = false;
    bool shown = false;
    FForm.RunComponentStore = [&](TfrmComponentStore& Window) {
        ran = true;
        ASSERT_TRUE(Window.actLibManager->isVisible());
        ASSERT_TRUE(Window.actLibManager->isEnabled());
        Window.RunCompStoreExImport = [&](TfrmCompStoreExImport& Dialog) {
            shown = true;
            EXPECT_EQ(Dialog.windowTitle().toStdString(), "构件库导入导出");
            EXPECT_TRUE(Dialog.rbRename->isChecked());
            EXPECT_GT(Dialog.frmSysComponentStoreFrame->ctStoreView->topLevelItemCount(), 0);
            // The first export runs with no set ticked and must be refused. It comes before
            // AskExportFile is set, so the refusal has to happen before a file is asked for.
            Dialog.btnExport->click();
            EXPECT_EQ(FNotifier.FMessages.back().FText, "没有选择构件,请选择要导出的数据");
            Dialog.chkSysSelect->click();
            Dialog.AskExportFile = [&] { return FDir.Path() / "导出"; };
            Dialog.btnExport->click();
            EXPECT_EQ(FNotifier.FMessages.back().FText, "构件库导出成功！");
            EXPECT_TRUE(std::filesystem::is_regular_file(archive));

            // The file questions are replaced by functions, so no file dialog opens. The archive
            // opened here is the one just written, which makes this a round trip.
            Dialog.AskArchiveFile = [&] { return archive; };
            Dialog.btnOpenZip->click();
            EXPECT_EQ(FNotifier.FMessages.back().FText, "解压构件库完毕！");
            EXPECT_TRUE(Dialog.chkCustomSelect->isChecked());
            QTreeWidget* right = Dialog.frmCustomComponentStoreFrame->ctStoreView;
            // Only one set was exported, so the opened archive has a single root, the set's
            // project type. The count is asserted before topLevelItem(0) is used, as that is null
            // in an empty tree.
            ASSERT_EQ(right->topLevelItemCount(), 1);
            EXPECT_EQ(right->topLevelItem(0)->text(0).toStdString(), "建筑工程");
            EXPECT_EQ(right->topLevelItem(0)->checkState(0), Qt::Checked);
            Dialog.btnImport->click();
            // The original is still in the store and renaming is the chosen way of handling a
            // clash, so the imported set becomes "我的墙[1]" and does not replace "我的墙".
            EXPECT_GE(custom.IndexOfSetName("我的墙[1]"), 0);
            Dialog.btnExit->click();
        };
        Window.actLibManager->trigger();
        // Read after the dialog has closed, so the store form must have refreshed its own grid to
        // show the imported set.
        const std::vector<std::string> rows = GridRows(Window.thgComponentStore(), {"Name"});
        EXPECT_NE(std::find(rows.begin(), rows.end(), "我的墙[1]"), rows.end());
    };
    FForm.FindAction("actUserPartsLibrary")->trigger();
    EXPECT_TRUE(ran);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(std::filesystem::is_regular_file(FDir.Path() / "custom" / "文件" / "构件库.xml"));
    // The copy exists only if the hook got as far as the import, so it is removed only when found;
    // an index below 0 must not reach GetSet.
    if (const int copy = custom.IndexOfSetName("我的墙[1]"); copy >= 0)
        custom.Remove(custom.GetSet(copy));
    custom.Remove(mine);
    custom.SetStoreFolder(folder);
}

// "批量设置" on the custom library: the batch dialog's new parameter reaches
// every component of the bound library, which is saved; the system library
// keeps its parameters.
TEST_F(TComponentStoreWindow, CustomLibraryBatchAddsAParameterToEveryComponent)
{
    TCaComponentStore& custom = kvld::CustomComponentStore();
    const std::string folder = custom.GetStoreFolder();
    custom.SetStoreFolder(FDir.Path() / "custom");
    TCaSysComponentSet* mine = kvld::test::AddStoreSet(custom, "我的墙", "建筑工程", "墙", "砌体墙", false, ctCustomStore);
    // A second set of another category, so the test can tell a parameter given to the whole
    // library from one given to walls only.
    TCaSysComponentSet* slab = kvld::test::AddStoreSet(custom, "我的板", "建筑工程", "板", "现浇板", false, ctCustomStore);
    bool shown = false;
    FForm.RunComponentStore = [&](TfrmComponentStore& Window) {
        ASSERT_TRUE(Window.AcBatchSet->isEnabled());
        Window.RunSysPropertyDlg = [&](TfrmSysPropertyDlg& Dialog) {
            shown = true;
            EXPECT_EQ(Dialog.windowTitle().toStdString(), "批量设置属性");
            Dialog.edtName->setText("防火等级");
            // findText gives -1 for a missing entry, which would clear the choice. The check of
            // each parameter's group at the end would then fail.
            Dialog.cbbGroup->setCurrentIndex(Dialog.cbbGroup->findText("施工属性"));
            Dialog.btnOkClick();
            // The dialog's own result is returned and not a fixed Accepted, so a refused entry
            // would count as a cancel and no component would get the parameter.
            return Dialog.result();
        };
        Window.AcBatchSet->trigger();
    };
    FForm.FindAction("actUserPartsLibrary")->trigger();
    EXPECT_TRUE(shown);
    for (TCaSysComponentSet* set : {mine, slab}) {
        TCaCompParam* param = set->GetFirstComponent()->GetParamList()->FindParamByCode("防火等级");
        ASSERT_NE(param, nullptr) << set->GetName();
        EXPECT_EQ(param->GetGroup(), "施工属性");
    }
    // The fixture's set is in the system library, which the batch command of the custom library
    // must leave alone.
    EXPECT_EQ(FSet->GetFirstComponent()->GetParamList()->FindParamByCode("防火等级"), nullptr);
    EXPECT_TRUE(std::filesystem::is_regular_file(FDir.Path() / "custom" / "文件" / "构件库.xml"));
    custom.Remove(slab);
    custom.Remove(mine);
    custom.SetStoreFolder(folder);
}

} // namespace

// The "..." of the expression cells and "表达式" of a library component in
// the custom library: a pillar's "肢数" takes the chooser's limbs and their
// hoops, "其它箍筋" the chosen hoop types, a beam's "肢数" only shows its
// layouts, a beam's hoop "(4)" sets "肢数" 4 and the hoop layout "0401", any
// other code opens "编辑表达式", and a taken set name is refused.
TEST_F(TComponentStoreWindow, LibraryComponentCellsOpenTheHoopDialogsAndTheExpressionEditor)
{
    TCaComponentStore& custom = kvld::CustomComponentStore();
    const std::string folder = custom.GetStoreFolder();
    custom.SetStoreFolder(FDir.Path() / "custom");
    TCaSysComponentSet* pillarSet = kvld::test::AddStoreSet(custom, "KZ1", "建筑工程", "柱", "框架柱", false, ctCustomStore);
    TCaSysComponentSet* beamSet = kvld::test::AddStoreSet(custom, "KL1", "建筑工程", "梁", "框架梁", false, ctCustomStore);
    TCaSysComponent& pillar = *pillarSet->GetFirstComponent();
    TCaSysComponent& beam = *beamSet->GetFirstComponent();
    // Makes sure that the component has the parameter, with the given expression, listed in the
    // grid and open for editing. The pointer it returns is later compared with the grid's row
    // objects, so the dialog has to work on these very parameters and not on copies.
    const auto shown = [](TCaSysComponent& Component, const char* Code, const char* Expr) {
        TCaCompParamList& params = *Component.GetParamList();
        TCaCompParam* param = params.FindParamByCode(Code);
        // In the name's group, which the grid shows open.
        if (!param)
            param = kvld::test::AddParam(Component, Code, Expr, ptText, params.FindParamByCode("构件名称")->GetGroup());
        param->SetParamExpr(Expr);
        param->SetIsDisplay(true);
        param->SetISLock(false);
        return param;
    };
    TCaCompParam* pillarLimbs = shown(pillar, "肢数", "2*2");
    TCaCompParam* otherHoops = shown(pillar, "其它箍筋", "");
    TCaCompParam* height = shown(pillar, "高度", "3000");
    TCaCompParam* name = shown(pillar, "构件名称", "KZ1");
    TCaCompParam* colour = shown(pillar, "图形颜色", "255");
    TCaCompParam* beamLimbs = shown(beam, "肢数", "2");
    TCaCompParam* hoops = shown(beam, "箍筋", "A8@100/200(2)");

    // Stands in for the hoop dialogs: its fields hold the answers to give, an empty one acts as a
    // cancel, and FCalls records what was asked.
    kvld::test::TScriptedPropDialogs dialogs;
    dialogs.FHoopLimbs = kvld::THoopLimbsChoice{"4*3", "0404/0403", 2, 1};
    dialogs.FHoopType = kvld::THoopTypeChoice{"3,5"};
    dialogs.FLimbLayout = 1;
    // The data row of Param in the dialog's grid (-1: not listed).
    const auto rowOf = [](TfrmSysCompProperties& Dialog, TCaCompParam* Param) {
        TThunderGrid& grid = Dialog.thgProperties();
        for (int data = 0; data < grid.DataProvider()->GetRowCount(); ++data)
            if (grid.DataProvider()->GetRowDataObj(data) == Param)
                return data;
        ADD_FAILURE() << Param->GetCode() << " is not listed";
        return -1;
    };
    // "..." on the expression cell of Param; the cell's new text when taken.
    const auto ellipsis = [&rowOf](TfrmSysCompProperties& Dialog, TCaCompParam* Param, std::string Value) {
        // Value is a copy because the handler writes the new text into it. Returning it gives the
        // cell's text after the click, which is the old text when the dialog was cancelled or the
        // row is missing.
        TThunderGrid& grid = Dialog.thgProperties();
        const int data = rowOf(Dialog, Param);
        if (data < 0)
            return Value;
        // The handler needs this variable to report a change, but the tests compare the returned
        // text and the stored expression instead.
        bool changed = false;
        grid.OnEditButtonClick(&grid, 5, grid.DataRowToGridRow(data), "ParamExpr", Value, changed);
        return Value;
    };
    const auto typeInEditor = [](std::vector<std::string>& Opened, const char* Text) {
        // This has to be set up before the step that opens the editor, because that step blocks in
        // the modal loop until the callback has pressed OK.
        OnNextModal([&Opened, Text](QWidget* Modal) {
            auto* editor = dynamic_cast<TfrmModiExpr*>(Modal);
            ASSERT_NE(editor, nullptr);
            // The title and the text the editor started with are recorded before the text is
            // replaced. The list compared later thus shows which value each opening began from.
            Opened.push_back(editor->windowTitle().toStdString() + " " + editor->memExpr().text().toStdString());
            editor->memExpr().setText(QString::fromUtf8(Text));
            editor->findChild<QPushButton*>("btnOk")->click();
        });
    };
    bool ran = false;
    FForm.RunComponentStore = [&](TfrmComponentStore& Window) {
        ran = true;
        TThunderGrid& grid = Window.thgComponentStore();
        // Selects the named row, opens its property dialog and runs Check inside it. The rows are
        // read on each call, as the first dialog renames its component before the second one is
        // opened.
        const auto open = [&](const std::string& Name, std::function<void(TfrmSysCompProperties&)> Check) {
            const std::vector<std::string> rows = GridRows(grid, {"Name"});
            const auto at = std::find(rows.begin(), rows.end(), Name);
            ASSERT_NE(at, rows.end()) << Name;
            grid.SetRow(grid.DataRowToGridRow(static_cast<int>(at - rows.begin())));
            bool opened = false;
            Window.RunProperties = [&](TfrmSysCompProperties& Dialog) {
                opened = true;
                // Set before Check runs, because the cell buttons pressed in Check ask these
                // dialogs for their answers.
                Dialog.SetDialogs(&dialogs);
                Check(Dialog);
                return static_cast<int>(QDialog::Accepted);
            };
            Window.AcProperties->trigger();
            EXPECT_TRUE(opened) << Name;
        };
        open("KZ1", [&](TfrmSysCompProperties& Dialog) {
            // One choice has two results: the text "4*3" goes into the cell and its parameter, and
            // the layout "0404/0403" is stored in the component.
            EXPECT_EQ(ellipsis(Dialog, pillarLimbs, "2*2"), "4*3");
            EXPECT_EQ(pillarLimbs->GetParamExpr(), "4*3");
            EXPECT_EQ(pillar.GetSteelLimbs(), "0404/0403");
            EXPECT_EQ(ellipsis(Dialog, otherHoops, ""), "3,5");
            EXPECT_EQ(otherHoops->GetParamExpr(), "3,5");
            // Cancelled, the cell keeps its text.
            dialogs.FHoopType.reset();
            EXPECT_EQ(ellipsis(Dialog, otherHoops, "3,5"), "3,5");

            // "图形颜色": the chosen colour is the shape's colour.
            OnNextModal([](QWidget* Modal) {
                auto* picker = dynamic_cast<QColorDialog*>(Modal);
                ASSERT_NE(picker, nullptr);
                // The colour is stored as a number with red in the lowest byte. Blue, QColor(0, 0,
                // 255), becomes 0xFF0000, or 16711680 as the text in the cell, and the starting
                // value 255 is pure red.
                picker->setCurrentColor(QColor(0, 0, 255));
                picker->accept();
            });
            EXPECT_EQ(ellipsis(Dialog, colour, "255"), std::to_string(0xFF0000));
            EXPECT_EQ(pillar.GetDigitizerColor(), 0xFF0000);
            // Its expression cell is filled with it.
            {
                TThunderGrid& grid = Dialog.thgProperties();
                TThunderFont font;
                QColor background;
                // The font and the background are filled in by the handler. The background must be
                // the stored number turned back into blue.
                grid.OnGetCellParams(&grid, 5, grid.DataRowToGridRow(rowOf(Dialog, colour)), "ParamExpr", font, background);
                EXPECT_EQ(background, QColor(0, 0, 255));
            }

            std::vector<std::string> opened;
            typeInEditor(opened, "2900+100");
            // The expression is kept as it was typed and is not replaced by its value 3000.
            EXPECT_EQ(ellipsis(Dialog, height, "3000"), "2900+100");
            EXPECT_EQ(height->GetParamExpr(), "2900+100");

            // "表达式" on the name row: the name of another set is refused.
            const int nameRow = rowOf(Dialog, name);
            ASSERT_GE(nameRow, 0);
            Dialog.thgProperties().SetRow(Dialog.thgProperties().DataRowToGridRow(nameRow));
            // Called by hand after the row was set, so that the state of the expression command
            // checked next belongs to the name row.
            Dialog.RowSelected();
            ASSERT_TRUE(Dialog.actExpr->isVisible());
            ASSERT_TRUE(Dialog.actExpr->isEnabled());
            // "KL1" is the name of the beam's set in the same store, so it must be refused and the
            // old name must stay.
            typeInEditor(opened, "KL1");
            Dialog.actExpr->trigger();
            // The whole list is searched and not just its last entry, so the test does not depend
            // on what else is reported.
            EXPECT_TRUE(std::any_of(FNotifier.FMessages.begin(), FNotifier.FMessages.end(),
                                    [](const auto& Message) { return Message.FText == "构件类别名称已经存在！"; }));
            EXPECT_EQ(name->GetParamExpr(), "KZ1");
            typeInEditor(opened, "KZ2");
            Dialog.actExpr->trigger();
            EXPECT_EQ(name->GetParamExpr(), "KZ2");
            // The second and the third opening both start from "KZ1", which shows that the refused
            // name was not left in the cell.
            EXPECT_EQ(opened, (std::vector<std::string>{"编辑表达式 3000", "编辑表达式 KZ1", "编辑表达式 KZ1"}));
        });
        open("KL1", [&](TfrmSysCompProperties& Dialog) {
            // The pillar's calls are recorded in the same list, so it is emptied before the beam's
            // are compared.
            dialogs.FCalls.clear();
            EXPECT_EQ(ellipsis(Dialog, beamLimbs, "2"), "2") << "a beam's layouts are only shown";
            EXPECT_EQ(dialogs.FCalls, (std::vector<std::string>{"肢数布置 2 1"}));
            const int data = rowOf(Dialog, hoops);
            ASSERT_GE(data, 0);
            // Only the number in brackets changes, from (2) to (4). It is carried over to the
            // limbs parameter as "4" and to the component's layout as "0401", although neither was
            // edited.
            ASSERT_EQ(Dialog.thgProperties().DataProvider()->SetEditText(data, "ParamExpr", "A8@100/200(4)"), 0);
            EXPECT_EQ(beamLimbs->GetParamExpr(), "4");
            EXPECT_EQ(beam.GetSteelLimbs(), "0401");
        });
    };
    FForm.FindAction("actUserPartsLibrary")->trigger();
    EXPECT_TRUE(ran);
    // The set is removed by its pointer, so the change of the component's name to "KZ2" makes no
    // difference.
    custom.Remove(pillarSet);
    custom.Remove(beamSet);
    custom.SetStoreFolder(folder);
}

namespace {

// Pixels in the square at the left of a data cell clearly more blue than
// red: the digitizer icons' ink.
int BluePixelsInCell(TThunderGrid& Grid, const QImage& Shot, int Column, int DataRow)
{
    const QRect cell = Grid.CellRect(Column, Grid.DataRowToGridRow(DataRow));
    // Black text and grey backgrounds have equal blue and red parts, so they never pass the margin
    // of 60. The square is as wide as the row is high and is cut off at the cell's right edge.
    // Each pixel that passes adds 1.
    int count = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x < cell.left() + cell.height() && x <= cell.right(); ++x)
            count += qBlue(Shot.pixel(x, y)) > qRed(Shot.pixel(x, y)) + 60;
    return count;
}

} // namespace

TEST_F(TComponentStoreWindow, SystemLibraryPaintsItsRowsAndWorksUnderTheHourglass)
{
    TCaComponentStore& system = kvld::SystemComponentStore();
    const std::string folder = system.GetStoreFolder();
    system.SetStoreFolder(FDir.Path() / "system");
    // The two types are chosen for their pictures: 4 is painted with an icon, while 0, given to
    // the other set's first component below, is painted without one.
    FSet->GetFirstComponent()->SetDigitizerType(static_cast<TDigitizerType>(4));
    // A set of two components shows as a row of its own, with a name longer
    // than its column.
    const std::string longName = "很长的构件分类名称用来检查名称是否一直写到整行的末尾而不被下一列遮住";
    TCaSysComponentSet* pair = kvld::test::AddStoreSet(system, longName, "建筑工程", "墙", "砌体墙");
    pair->GetFirstComponent()->SetDigitizerType(static_cast<TDigitizerType>(0));
    auto* second = kvld::NewObject<TCaSysComponent>();
    second->GetParamList()->AddDefaultParams();
    second->ChangeName("第二");
    pair->Add(second);
    bool ran = false;
    FForm.RunComponentStore = [&](TfrmComponentStore& Window) {
        ran = true;
        // The size is set before the picture is taken, so that the rows examined below lie inside
        // it. CellRect gives positions in the grid, and reading a pixel outside the image is not
        // valid.
        Window.resize(700, 900);
        Window.show();
        TThunderGrid& grid = Window.thgComponentStore();
        const std::vector<std::string> rows = GridRows(grid, {"Name"});
        const auto rowOf = [&rows](const std::string& Name) {
            const auto at = std::find(rows.begin(), rows.end(), Name);
            // EXPECT_ is used because the lambda returns a value, which rules out ASSERT_.
            EXPECT_NE(at, rows.end()) << Name;
            return static_cast<int>(at - rows.begin());
        };
        const int area = rowOf("M1墙");
        const int set = rowOf(longName);
        // The set's first component, drawn as nothing.
        const int plain = set + 1;
        ASSERT_EQ(Window.Logic().KindOf(Window.Logic().RowItem(set)), kvld::TComponentStore::rkSet);
        // The current row is moved to the set, so its highlight cannot add to the blue pixels
        // counted in the two component rows.
        grid.SetRow(grid.DataRowToGridRow(set));
        const QImage shot = grid.grab().toImage();
        EXPECT_GT(BluePixelsInCell(grid, shot, 1, area), 20) << "the area icon";
        EXPECT_EQ(BluePixelsInCell(grid, shot, 1, plain), 0) << "no icon for a component drawn as nothing";
        EXPECT_GT(kvld::test::DarkPixelsInCell(grid, shot, "DigitizerType", area), 0) << "the word after the icon";
        // The cell measured lies in the column after the name. The dark pixels there are the end
        // of the long name, painted past its own column.
        EXPECT_GT(kvld::test::DarkPixelsInCell(grid, shot, "DigitizerType", set), 20) << "the name runs on";

        // The colour rules first: the title row's, and the rules' font under
        // the row colours of a data row.
        TThunderFont font{grid.font(), Qt::black};
        QColor background;
        grid.GetCellParams(0, 0, font, background);
        EXPECT_EQ(background, QColor(240, 240, 240));
        EXPECT_TRUE(font.Font.bold());
        // The starting font differs from the expected one in family, size and colour. If the rules
        // left one of the three untouched, its check would fail.
        TThunderFont rowFont{QFont("Sans", 11), Qt::red};
        grid.GetCellParams(0, grid.DataRowToGridRow(plain), rowFont, background);
        EXPECT_EQ(rowFont.Font.family().toStdString(), "宋体");
        EXPECT_EQ(rowFont.Font.pointSize(), 9);
        EXPECT_EQ(rowFont.Color, QColor(Qt::black));
        // rgb() carries the alpha value in its top byte, which RowColour does not. White, for
        // example, is 0xFFFFFFFF from rgb() and becomes 0xFFFFFF once masked.
        EXPECT_EQ(background.rgb() & 0xFFFFFF, Window.Logic().RowColour(grid.DataRowToGridRow(plain), false));

        // The hourglass is up while the accepted dialog's change is saved,
        // not while the dialog is open, and down again afterwards.
        std::vector<std::string> seen;
        const auto cursor = [] {
            // overrideCursor() is null while no override is set, so the pointer is tested before
            // its shape is read.
            const QCursor* shown = QApplication::overrideCursor();
            return std::string(shown && shown->shape() == Qt::WaitCursor ? "wait" : "normal");
        };
        // The form's own handler is kept and called from the new one, so the cursor still changes
        // as in normal use while the test watches.
        const std::function<void(bool)> hook = Window.Logic().OnHourglass;
        Window.Logic().OnHourglass = [&](bool On) {
            // The cursor is noted when the hourglass is about to be switched off and before the
            // call is passed on. At that moment it must still be up; noted after the call, it
            // would be normal again.
            if (!On)
                seen.push_back("saving " + cursor());
            hook(On);
        };
        Window.RunProperties = [&](TfrmSysCompProperties&) {
            seen.push_back("dialog " + cursor());
            return static_cast<int>(QDialog::Accepted);
        };
        grid.SetRow(grid.DataRowToGridRow(area));
        Window.AcProperties->trigger();
        // The exact list proves the order and the number: one dialog under the normal cursor, then
        // one save under the hourglass.
        EXPECT_EQ(seen, (std::vector<std::string>{"dialog normal", "saving wait"}));
        // Qt stacks override cursors, so null here means that each one set has also been restored.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    };
    FForm.FindAction("actPartsLibrary")->trigger();
    EXPECT_TRUE(ran);
    system.Remove(pair);
    system.SetStoreFolder(folder);
}

// The combination grid of "构件属性": the component, then its groups of
// combined parameters, numbered from 1; a click on a group lists its
// parameters with the class boxes closed, a click on the component brings it
// back; a stored name shows in the grid at once. Its "删除" never acts, its
// move buttons are hidden.
TEST_F(TComponentStoreWindow, TheCombinationGridListsTheGroupsAndAChosenRowIsShown)
{
    TCaComponentStore& custom = kvld::CustomComponentStore();
    const std::string folder = custom.GetStoreFolder();
    custom.SetStoreFolder(FDir.Path() / "custom");
    TCaSysComponentSet* set = kvld::test::AddStoreSet(custom, "DC1", "建筑工程", "基础工程", "垫层", false, ctCustomStore);
    TCaSysComponent& cushion = *set->GetFirstComponent();
    TCaCompParamList& params = *cushion.GetParamList();
    TCaCompParam* name = params.FindParamByCode("构件名称");
    name->SetIsDisplay(true);
    const std::string group = name->GetGroup();
    // The first two parameters share "垫层" and the third has "砖胎膜". Three parameters thus make two
    // groups, listed as rows 2 and 3 after the component itself. The spelled-out std::pair gives
    // the list its element type.
    for (const auto& [code, collect] : {std::pair{"垫层厚度", "垫层"}, {"垫层宽度", "垫层"}, {"胎膜厚度", "砖胎膜"}}) {
        TCaCompParam* param = kvld::test::AddParam(cushion, code, "100", ptText, group);
        param->SetIsDisplay(true);
        param->SetIsCombinParam(true);
        param->SetCollectInfo(collect);
    }
    // Declared outside the hooks so the rows can be compared after the window has closed. If the
    // dialog did not open, it stays empty and the comparison fails.
    std::vector<std::string> seen;
    FForm.RunComponentStore = [&](TfrmComponentStore& Window) {
        TThunderGrid& list = Window.thgComponentStore();
        const std::vector<std::string> rows = GridRows(list, {"Name"});
        const auto at = std::find(rows.begin(), rows.end(), "DC1");
        ASSERT_NE(at, rows.end());
        list.SetRow(list.DataRowToGridRow(static_cast<int>(at - rows.begin())));
        Window.RunProperties = [&](TfrmSysCompProperties& Dialog) {
            TThunderGrid& combine = Dialog.thgSysCombineComp();
            EXPECT_EQ(GridRows(combine, {"Index", "Name"}), (std::vector<std::string>{"1 DC1", "2 垫层", "3 砖胎膜"}));
            EXPECT_TRUE(Dialog.actAddCombine->isEnabled());
            EXPECT_FALSE(Dialog.actDelCombine->isEnabled());
            EXPECT_EQ(Dialog.actDelCombine->toolTip().toStdString(), "删除组合构件");
            EXPECT_FALSE(Dialog.actCombineUp->isVisible());
            EXPECT_FALSE(Dialog.actCombineDown->isVisible());
            const auto click = [&combine](int Row) {
                // The click is sent to the viewport, as that is the widget of a scrolling view
                // which receives the mouse, at the middle of the cell in column 1.
                QTest::mouseClick(combine.viewport(), Qt::LeftButton, {},
                                  combine.CellRect(1, combine.DataRowToGridRow(Row)).center());
            };
            const auto codes = [&Dialog] {
                std::vector<std::string> listed;
                IThunderDataProvider& shown = *Dialog.thgProperties().DataProvider();
                // Only the codes this test works with are collected. Parameters the component has
                // by default and rows without a parameter are passed over, so they do not affect
                // the comparison.
                for (int row = 0; row < shown.GetRowCount(); ++row) {
                    auto* param = dynamic_cast<TCaCompParam*>(shown.GetRowDataObj(row));
                    const std::string code = param ? param->GetCode() : "";
                    if (code.starts_with("垫层") || code.starts_with("胎膜") || code == "构件名称")
                        listed.push_back(code);
                }
                return listed;
            };
            // The dialog is shown and its events are handled first, so the layout is settled
            // before the clicks are aimed at the rectangles of cells.
            Dialog.show();
            QApplication::processEvents();
            // The combined parameters are listed through their groups only.
            const std::vector<std::string> own{"构件名称"};
            EXPECT_EQ(codes(), own);
            // Data row 1 is "2 垫层", as the numbers shown start at 1 and the rows at 0.
            click(1);
            EXPECT_EQ(codes(), (std::vector<std::string>{"垫层厚度", "垫层宽度"})) << "the group's parameters";
            EXPECT_FALSE(Dialog.cbbCategory->isEnabled());
            click(0);
            EXPECT_EQ(codes(), own);
            EXPECT_TRUE(Dialog.cbbCategory->isEnabled());
            // The click on row 0 brought the component's own parameters back. Without it the name
            // would not be listed and there would be no row to edit.
            IThunderDataProvider& provider = *Dialog.thgProperties().DataProvider();
            for (int row = 0; row < provider.GetRowCount(); ++row) {
                if (provider.GetRowDataObj(row) == name) {
                    EXPECT_EQ(provider.SetEditText(row, "ParamExpr", "DC2"), 0);
                }
            }
            // Read straight after the edit and without closing the dialog, so the combination grid
            // must already show "DC2".
            seen = GridRows(combine, {"Index", "Name"});
            return static_cast<int>(QDialog::Rejected);
        };
        Window.AcProperties->trigger();
    };
    FForm.FindAction("actUserPartsLibrary")->trigger();
    EXPECT_EQ(seen, (std::vector<std::string>{"1 DC2", "2 垫层", "3 砖胎膜"}));
    custom.Remove(set);
    custom.SetStoreFolder(folder);
}

// The library component's grid as painted: the "锁住" pictures, the shape's
// type beside its name, the shape colour over "图形颜色", and a ring beam's
// "肢数" making its hoops from the horizontal figure it names.
TEST_F(TComponentStoreWindow, LibraryComponentGridPaintsItsPicturesAndARingBeamsLimbsMakeItsHoops)
{
    TCaComponentStore& custom = kvld::CustomComponentStore();
    const std::string folder = custom.GetStoreFolder();
    custom.SetStoreFolder(FDir.Path() / "custom");
    TCaSysComponentSet* ringSet = kvld::test::AddStoreSet(custom, "QL1", "建筑工程", "梁", "圈梁", false, ctCustomStore);
    TCaSysComponent& ring = *ringSet->GetFirstComponent();
    // Pure green has the same number whether red or blue is in the lowest byte, so the expected
    // colour does not depend on the byte order.
    ring.SetDigitizerColor(0x00FF00);
    TCaCompParamList& params = *ring.GetParamList();
    TCaCompParam* limbs =
        kvld::test::AddParam(ring, "肢数", "2", ptText, params.FindParamByCode("构件名称")->GetGroup());
    TCaCompParam* type = params.FindParamByCode("数字化类型");
    TCaCompParam* colour = params.FindParamByCode("图形颜色");
    // Both parameters have to come with the component's defaults, unlike the limbs, which the test
    // adds. They are asserted before they are used.
    ASSERT_NE(type, nullptr);
    ASSERT_NE(colour, nullptr);
    // The type decides which picture is painted beside its name, and the dark blue looked for
    // below belongs to the picture for this one.
    type->SetParamExpr("点");
    for (TCaCompParam* shown : {limbs, type, colour}) {
        shown->SetIsDisplay(true);
        shown->SetISLock(false);
    }
    bool ran = false;
    FForm.RunComponentStore = [&](TfrmComponentStore& Window) {
        ran = true;
        TThunderGrid& store = Window.thgComponentStore();
        const std::vector<std::string> rows = GridRows(store, {"Name"});
        const auto at = std::find(rows.begin(), rows.end(), "QL1");
        ASSERT_NE(at, rows.end());
        store.SetRow(store.DataRowToGridRow(static_cast<int>(at - rows.begin())));
        bool opened = false;
        // The checks are in a lambda that returns nothing, because ASSERT_ needs that, while
        // RunProperties must return a number. The hook calls it and then gives the result, so the
        // dialog is closed even if a check stops early.
        const auto check = [&](TfrmSysCompProperties& Dialog) {
            TThunderGrid& grid = Dialog.thgProperties();
            // Made tall so that all rows are painted, because the pixels of a row that is scrolled
            // out of view could not be tested.
            Dialog.resize(900, 1400);
            // Returns the row of the grid and not the data row, as the rectangles below need it.
            // The edit further down turns it back with GridRowToDataRow.
            const auto rowOf = [&grid](TCaCompParam* Param) {
                for (int data = 0; data < grid.DataProvider()->GetRowCount(); ++data)
                    if (grid.DataProvider()->GetRowDataObj(data) == Param)
                        return grid.DataRowToGridRow(data);
                ADD_FAILURE() << Param->GetCode() << " is not listed";
                return -1;
            };
            const QImage painted = grid.grab().toImage();
            // Colour in Rect, as painted.
            const auto holds = [&painted](const QRect& Rect, const QColor& Colour) {
                for (int y = Rect.top(); y <= Rect.bottom(); ++y)
                    for (int x = Rect.left(); x <= Rect.right(); ++x)
                        if (painted.pixelColor(x, y) == Colour)
                            return true;
                return false;
            };
            const int typeRow = rowOf(type);
            const int colourRow = rowOf(colour);
            const int limbsRow = rowOf(limbs);
            // This covers two cases at once: -1 for a parameter that is not listed, and row 0,
            // which is the title row.
            ASSERT_TRUE(typeRow > 0 && colourRow > 0 && limbsRow > 0);
            const QRect result = grid.CellRect(1, colourRow);
            ASSERT_FALSE(result.isEmpty()) << "the dialog shows every row";
            EXPECT_EQ(painted.pixelColor(result.center()), QColor(0, 255, 0)) << "the shape colour over its result";
            EXPECT_EQ(painted.pixelColor(grid.CellRect(5, colourRow).center()), QColor(0, 255, 0));
            const QRect typeResult = grid.CellRect(1, typeRow);
            // The picture is searched for in a square at the left end of the cell. A cell of 120
            // by 20 gives a square of 20 by 20, which keeps most of the name out of the search.
            const int side = std::min(typeResult.width(), typeResult.height());
            EXPECT_TRUE(holds(QRect(typeResult.topLeft(), QSize(side, side)), QColor(0, 0, 160)))
                << "the type's picture at the left of its result";
            // Column 4 holds the lock. Its picture is the open one because the parameter was
            // unlocked above.
            EXPECT_TRUE(holds(grid.CellRect(4, limbsRow), QColor(0, 128, 0))) << "the open lock's picture";

            ASSERT_EQ(grid.DataProvider()->SetEditText(grid.GridRowToDataRow(limbsRow), "ParamExpr", "3"), 0);
            EXPECT_EQ(limbs->GetParamExpr(), "3");
            const TCaSysSteelList& steel = *ring.GetSteelList();
            int hoops = 0;
            for (int i = 0; i < steel.GetCount(); ++i)
                hoops += steel.Items(i)->GetSteelOwner() == soParamShape ? 1 : 0;
            EXPECT_EQ(hoops, 2) << "the outer hoop and the hoop of three limbs";
        };
        Window.RunProperties = [&](TfrmSysCompProperties& Dialog) {
            opened = true;
            check(Dialog);
            return static_cast<int>(QDialog::Accepted);
        };
        Window.AcProperties->trigger();
        EXPECT_TRUE(opened);
    };
    FForm.FindAction("actUserPartsLibrary")->trigger();
    EXPECT_TRUE(ran);
    custom.Remove(ringSet);
    custom.SetStoreFolder(folder);
}

namespace {

// The program's shape store over a data folder of the test while it lives:
// what the dialogs look up, and what they delete, stay in the test's folder.
class TTestShapeStore {
public:
    explicit TTestShapeStore(const std::filesystem::path& Data)
    {
        // The program's store is moved out into FPrevious and one on the test's folder takes its
        // place. Code that asks for the shape store from now on gets the test's store.
        auto& state = kvld::ContextCore().Part<kvld::TParameterizeShapeStoreState>();
        FPrevious = std::move(state.FStore);
        state.FStore = std::make_unique<TCaParameterizeShapeStore>(Data);
        // The folder is created at once, so shapes can be saved into it without a further step in
        // the test.
        std::filesystem::create_directories(state.FStore->GetCustomFolder());
    }
    // Putting the earlier store back destroys the test's store and the shapes in it. The object
    // must therefore live until the window and its dialogs are closed, which is why the tests
    // declare it first.
    ~TTestShapeStore() { kvld::ContextCore().Part<kvld::TParameterizeShapeStoreState>().FStore = std::move(FPrevious); }
    // Exactly one object may hold the earlier store and give it back, so copying is ruled out.
    TTestShapeStore(const TTestShapeStore&) = delete;
    TTestShapeStore& operator=(const TTestShapeStore&) = delete;
    // Reaches the store through the program's own function and not through a kept pointer, so the
    // tests and the dialogs work on the same one.
    TCaParameterizeShapeStore& operator*() const { return GetParameterizeShapeStore(); }

private:
    std::unique_ptr<TCaParameterizeShapeStore> FPrevious;
};

// The row of the store form's grid that lists Name made current.
void ChooseStoreRow(TfrmComponentStore& Window, const std::string& Name)
{
    TThunderGrid& store = Window.thgComponentStore();
    const std::vector<std::string> rows = kvld::test::TMainWindowScene::GridRows(store, {"Name"});
    const auto at = std::find(rows.begin(), rows.end(), Name);
    ASSERT_NE(at, rows.end()) << Name;
    store.SetRow(store.DataRowToGridRow(static_cast<int>(at - rows.begin())));
}

} // namespace

// A pillar of the locked system library: its "参数图" page lists the section
// types of its kind, shows the first one's sketch and result formulas and
// another one's when it is chosen; the picture and steel pages stay hidden,
// the picture buttons and the grid's context menu closed.
TEST_F(TComponentStoreWindow, ASystemComponentsSectionPageShowsTheTypesOfItsKind)
{
    TTestShapeStore shapes(FDir.Path() / "data");
    for (const char* className : {"TCaRectangleParameterizeShape", "TCaRoundParameterizeShape"}) {
        auto shape = kvld::test::NewShape(className);
        // The category and the kind match those of the set added below, as the page lists only the
        // section types of the component's kind.
        shape->SetCategoryValue("柱", "砼柱");
        (*shapes).GetSystemList().Add(shape.release());
    }
    TCaSysComponentSet* pillars = kvld::test::AddStoreSet(kvld::SystemComponentStore(), "KZ9", "建筑工程", "柱", "砼柱");
    // Builds the rows the formula grid should show, in the format of GridRows: the number from 1,
    // the code and the formula, separated by blanks.
    const auto formulas = [](TCaListParameterizeShape& Shape) {
        std::vector<std::string> rows;
        TCaParameterizeShapeParamList& results = *Shape.GetShapeResultList();
        for (int i = 0; i < results.Count(); ++i)
            rows.push_back(std::to_string(i + 1) + " " + results.Items(i)->GetCode() + " "
                           + results.Items(i)->GetFormulary());
        return rows;
    };
    bool shown = false;
    FForm.RunComponentStore = [&](TfrmComponentStore& Window) {
        ChooseStoreRow(Window, "KZ9");
        const auto check = [&](TfrmSysCompProperties& Dialog) {
            shown = true;
            QTabWidget& pages = *Dialog.pgcProperties;
            // Hidden pages stay in the tab widget and keep their index, so each one is asked
            // whether its tab is visible. Both its object name and its caption are collected.
            std::vector<std::string> visible;
            for (int i = 0; i < pages.count(); ++i)
                if (pages.isTabVisible(i))
                    visible.push_back(pages.widget(i)->objectName().toStdString() + " "
                                      + pages.tabText(i).toStdString());
            EXPECT_EQ(visible, (std::vector<std::string>{"tsProperties 属性", "tsSections 参数图"}));
            QTableWidget& types = *Dialog.tblSectionTypes;
            // The number of rows is asserted first, since item() gives null for a row that does
            // not exist.
            ASSERT_EQ(types.rowCount(), 2);
            EXPECT_EQ(types.item(0, 1)->text().toStdString(), "矩形");
            EXPECT_EQ(types.item(1, 1)->text().toStdString(), "圆形");
            TCaListParameterizeShape& rectangle = *Dialog.ParamPicture().Section(0);
            TCaListParameterizeShape& round = *Dialog.ParamPicture().Section(1);
            // Addresses are compared, so the sketch has to show the listed shape itself and not an
            // equal one.
            EXPECT_EQ(Dialog.framSketchMap->Logic().GetShape(), &rectangle);
            EXPECT_TRUE(Dialog.framSketchMap->Logic().GetReadOnly());
            TThunderGrid& formula = Dialog.thgFormula();
            std::vector<std::string> titles;
            for (int i = 0; i < formula.Columns().Count(); ++i)
                titles.push_back(formula.Columns().GetColumn(i)->Title().Caption());
            EXPECT_EQ(titles, (std::vector<std::string>{"序号", "名称", "公式"}));
            // Two empty lists would be equal, so the shape is first shown to have formulas.
            EXPECT_FALSE(formulas(rectangle).empty());
            EXPECT_EQ(GridRows(formula, {"Index", "Code", "Formulary"}), formulas(rectangle));
            types.setCurrentCell(1, 1);
            EXPECT_EQ(Dialog.framSketchMap->Logic().GetShape(), &round);
            EXPECT_EQ(GridRows(formula, {"Index", "Code", "Formulary"}), formulas(round));
            // Locked: the pictures are shown only.
            EXPECT_FALSE(Dialog.frmComponentPicture->actPicAdd->isEnabled());
            EXPECT_FALSE(Dialog.actDelSteel->isEnabled());
            // The grid's context menu holds the tool bar's "复制" and "粘贴", closed as they are.
            EXPECT_EQ(Dialog.pmProperties->actions(), (QList<QAction*>{Dialog.actCopy, Dialog.actPaste}));
            // The signal is sent by hand in place of a right click. The menu must open without
            // blocking, since the next line already looks at it.
            emit Dialog.thgProperties().customContextMenuRequested(QPoint(5, 30));
            EXPECT_TRUE(Dialog.pmProperties->isVisible());
            EXPECT_FALSE(Dialog.actCopy->isEnabled());
            EXPECT_FALSE(Dialog.actPaste->isEnabled());
            // The menu is closed again, so it is not left open when the dialog ends.
            Dialog.pmProperties->close();
        };
        Window.RunProperties = [&](TfrmSysCompProperties& Dialog) {
            check(Dialog);
            return static_cast<int>(QDialog::Rejected);
        };
        Window.AcProperties->trigger();
    };
    FForm.FindAction("actPartsLibrary")->trigger();
    EXPECT_TRUE(shown);
    kvld::SystemComponentStore().Remove(pillars);
}

// A custom pillar's "参数图" page: "编辑" refuses empty class boxes with
// their messages, else runs "多边形编辑器" on the component and shows the
// shape it saved (a click on the sketch runs it too); "删除" asks and deletes
// the shape with its name; the pictures added on the hidden picture page are
// saved on OK under the component's GUID.
TEST_F(TComponentStoreWindow, ACustomComponentsShapePageEditsAndDeletesItsShapeAndOkSavesItsPictures)
{
    TTestShapeStore shapes(FDir.Path() / "data");
    TCaComponentStore& custom = kvld::CustomComponentStore();
    const std::string folder = custom.GetStoreFolder();
    custom.SetStoreFolder(FDir.Path() / "custom");
    std::filesystem::create_directories(FDir.Path() / "custom");
    TCaSysComponentSet* set = kvld::test::AddStoreSet(custom, "YZ1", "建筑工程", "柱", "异形柱", false, ctCustomStore);
    TCaSysComponent& pillar = *set->GetFirstComponent();
    const std::filesystem::path png = FDir.Path() / "pillar.png";
    QImage dot(8, 8, QImage::Format_RGB32);
    dot.fill(Qt::red);
    ASSERT_TRUE(dot.save(QString::fromStdString(png.string())));
    // Counts the files in all the subfolders whose name without the extension is the component's
    // GUID. The folder may not exist yet, and the iterator would throw on a missing one, so that
    // case returns 0 first.
    const auto savedPictures = [&pillar] {
        int files = 0;
        if (!std::filesystem::is_directory(pillar.GetStoreFolder()))
            return 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(pillar.GetStoreFolder()))
            files += entry.path().stem().string() == pillar.GetGUID() ? 1 : 0;
        return files;
    };
    bool shown = false;
    FForm.RunComponentStore = [&](TfrmComponentStore& Window) {
        ChooseStoreRow(Window, "YZ1");
        const auto check = [&](TfrmSysCompProperties& Dialog) {
            shown = true;
            QTabWidget& pages = *Dialog.pgcProperties;
            EXPECT_TRUE(pages.isTabVisible(pages.indexOf(Dialog.tsCustomShape)));
            EXPECT_FALSE(pages.isTabVisible(pages.indexOf(Dialog.tsSections)));
            EXPECT_FALSE(pages.isTabVisible(pages.indexOf(Dialog.tsPicture)));
            EXPECT_EQ(Dialog.lblShapeName->text().toStdString(), "") << "no shape named yet";
            std::vector<std::string> editors;
            // Replaces the shape editor. The first run does what saving a drawn shape leaves
            // behind and accepts; each later run is only recorded and rejected. The title is
            // stored before the choice, so the size is 1 on the first run.
            Dialog.RunShapeEditor = [&](TfrmCustomParameterizeShape& Editor) {
                editors.push_back(Editor.windowTitle().toStdString());
                if (editors.size() > 1)
                    return static_cast<int>(QDialog::Rejected);
                // What the editor's save leaves: the shape in the store, its name in the component.
                auto outline = kvld::MakeObject<TCaPointList>();
                for (const auto& [x, y] : {std::pair{0.0, 0.0}, {400.0, 0.0}, {0.0, 400.0}})
                    outline->AddXY(nullptr, x, y);
                // The new shape gets its name and its class before the list is saved, because it
                // is later looked up by that name and the category "柱".
                TCaCustomParameterizeShape* drawn = (*shapes).AddCustomShape(outline.get());
                drawn->SetShapeName("异形1");
                drawn->SetCategoryValue("柱", "异形柱");
                (*shapes).GetCustomList().SaveToFolder((*shapes).GetCustomFolder());
                pillar.SetCustomShapeName("异形1");
                return static_cast<int>(QDialog::Accepted);
            };
            struct TCase {
                const char* Category;
                const char* SubClass;
                const char* Message;
            };
            // The first case has an empty category and the second a kind made of a blank, which
            // must count as empty too. The message names the box that is at fault.
            for (const TCase& Case : {TCase{"", "异形柱", "构件大类内容不能为空！"}, TCase{"柱", " ", "构件小类内容不能为空！"}}) {
                // Emptied for each case, so a message found afterwards can only come from this
                // click.
                FNotifier.FMessages.clear();
                Dialog.cbbCategory->setEditText(QString::fromUtf8(Case.Category));
                Dialog.cbbSubClass->setEditText(QString::fromUtf8(Case.SubClass));
                QTest::mouseClick(Dialog.btnEditShape, Qt::LeftButton);
                ASSERT_FALSE(FNotifier.FMessages.empty());
                EXPECT_EQ(FNotifier.FMessages.back().FText, Case.Message);
                EXPECT_EQ(FNotifier.FMessages.back().FCaption, "提示");
            }
            // Both refused clicks must have stopped before the editor was opened.
            EXPECT_TRUE(editors.empty());
            Dialog.cbbCategory->setEditText("柱");
            Dialog.cbbSubClass->setEditText("异形柱");
            QTest::mouseClick(Dialog.btnEditShape, Qt::LeftButton);
            EXPECT_EQ(editors, (std::vector<std::string>{"多边形编辑器"}));
            TCaListParameterizeShape* drawn = (*shapes).FindCustomShape("异形1", "柱");
            ASSERT_NE(drawn, nullptr);
            EXPECT_EQ(Dialog.lblShapeName->text().toStdString(), "名称：异形1");
            EXPECT_EQ(Dialog.framCustomSketch->Logic().GetShape(), drawn);
            EXPECT_EQ(Dialog.frmCustomShapeProperties->Logic().GetShape(), drawn);
            // The page is made current and the dialog is shown before the sketch is clicked, so
            // the click goes to a widget that is visible.
            pages.setCurrentWidget(Dialog.tsCustomShape);
            Dialog.show();
            QWidget* sketch = Dialog.framCustomSketch->findChild<QWidget*>("imgExample");
            ASSERT_NE(sketch, nullptr);
            QTest::mouseClick(sketch, Qt::LeftButton);
            EXPECT_EQ(editors.size(), 2u) << "a click on the sketch edits too";
            EXPECT_EQ(Dialog.framCustomSketch->Logic().GetShape(), drawn) << "a cancelled edit keeps the shape";

            // The notifier gives this answer to the question. With false, the shape's name must
            // stay in the component; with true, both the shape and the name go.
            FNotifier.FAnswer = false;
            QTest::mouseClick(Dialog.btnDeleteShape, Qt::LeftButton);
            EXPECT_EQ(FNotifier.FMessages.back().FText, "确定要删除吗？");
            EXPECT_EQ(pillar.GetCustomShapeName(), "异形1") << "answered no";
            FNotifier.FAnswer = true;
            QTest::mouseClick(Dialog.btnDeleteShape, Qt::LeftButton);
            // The shape is looked up again instead of being used through the pointer taken before,
            // which should not be relied on once the shape is deleted.
            EXPECT_EQ((*shapes).FindCustomShape("异形1", "柱"), nullptr);
            EXPECT_EQ(pillar.GetCustomShapeName(), "");
            EXPECT_EQ(Dialog.lblShapeName->text().toStdString(), "");
            EXPECT_EQ(Dialog.framCustomSketch->Logic().GetShape(), nullptr);

            EXPECT_TRUE(Dialog.frmComponentPicture->actPicAdd->isEnabled());
            // The picture is added directly on the frame because its page is hidden for this
            // component. Until OK it is held by the dialog only, which the count of 0 on the next
            // line proves.
            Dialog.frmComponentPicture->AddPicture(kvld::TComponentPicture::TKind::ckPicture, png);
            EXPECT_EQ(savedPictures(), 0) << "nothing is written before OK";
            Dialog.btnOkClick();
            EXPECT_EQ(Dialog.result(), QDialog::Accepted);
        };
        Window.RunProperties = [&](TfrmSysCompProperties& Dialog) {
            check(Dialog);
            // Passes on the result set by btnOkClick(), so the form sees an accepted dialog only
            // if OK really went through.
            return Dialog.result();
        };
        Window.AcProperties->trigger();
    };
    FForm.FindAction("actUserPartsLibrary")->trigger();
    EXPECT_TRUE(shown);
    // One picture was added, but three files carry the GUID: the picture itself, its thumbnail and
    // its icon.
    EXPECT_EQ(savedPictures(), 3) << "the picture, and the thumbnail and icon made from it, under the component's GUID";
    custom.Remove(set);
    custom.SetStoreFolder(folder);
}
