// "新建柱表砼柱" and "新建门窗表门" of the quick-add window "添加工程构件类" of
// the real main window: "从柱表添加构件类" lists, per pillar, the first layer
// on the sheet's floors, refuses OK with nothing ticked, and makes the
// ticked pillars with the listed layer's section and bars in one undo step;
// its door/window form lists only the picked kind.
#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/PillarTableTestSupport.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaPillarItemList.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaParameterizeShapeStore.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "Forms/CadTables/fmAddPillarSheetComp.h"
#include "Forms/ComponentSet/ComponentSetTestShapes.h"
#include "Forms/ComponentSet/fmComponentSet.h"
#include "Forms/ComponentSet/fmFastAddCompSet.h"
#include "Forms/ComponentSet/fmSelCompSetView.h"
#include "Forms/ComponentSet/fmSelectSysComp.h"
#include "Platform/Core/kvldContextCore.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/Grid/ThunderGridColumns.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <utility>

namespace {

// Fixture that drives the real main window with its own shape store in the shared context. A test
// opens the quick-add window, picks a component kind in its tree, fetches the menu entry by
// caption and works the modal dialog from a callback; the results are then read back from the
// project's component set list.
struct AddFromTablesWindow : kvld::test::TMainWindowScene {
    // The swap parks the store that was in the slot inside FShapes, and the destructor's second
    // swap puts it back. Both are needed: without the second, the slot would keep a store
    // belonging to a finished test.
    AddFromTablesWindow() { std::swap(ShapeStoreSlot(), FShapes.FStore); }
    ~AddFromTablesWindow() override
    {
        // Cleared while the fixture's store is still in the slot. The manager is a singleton, so
        // steps left in it would outlive this fixture and show up in the next test's undo list.
        TCaUndoRedoManager::GetInstance().ClearAll();
        std::swap(ShapeStoreSlot(), FShapes.FStore);
    }
    // Returns a reference to the owning pointer itself, so that std::swap can exchange ownership
    // in both directions.
    static std::unique_ptr<TCaParameterizeShapeStore>& ShapeStoreSlot()
    {
        return kvld::ContextCore().Part<kvld::TParameterizeShapeStoreState>().FStore;
    }
    // The project open on a sheet of floors 2 to 4, "增加" pressed.
    TfrmFastAddCompSet& OpenQuickAdd()
    {
        FForm.OpenProjectFolder(SavedProject("工程", {"二层平面"}), "工程");
        FForm.show();
        TCaBluePrintMapToFloor& floor = *FForm.GetCurrentBluePrint()->GetMapToFloor();
        // One floor is mapped and its number then widened to the range 2-4. Pillar layers are
        // matched against this range: "2" and "3" fall inside it, "1" and "5-6" do not.
        floor.AddFloor(*FForm.GetProject()->GetFloorList()->FloorAt(1));
        floor.SetFloorNo("2-4");
        FForm.FindAction("actFrmComponentSet")->trigger();
        // The order matters: the action brings up the component set form, and that form's add
        // action brings up the quick-add form, which is dereferenced on the next line.
        FForm.GetComponentSetForm()->actAdd().trigger();
        return *FForm.GetFastAddForm();
    }
    static void Pick(TfrmFastAddCompSet& Form, std::string_view SetName)
    {
        TfrmSelCompSetView& view = Form.Picker().frmSelCompSetView();
        QTreeWidgetItem* node = view.FindSetNode(SetName);
        ASSERT_NE(node, nullptr) << SetName;
        QTreeWidget& tree = view.tvStoreView();
        // visualItemRect gives viewport coordinates, so a row scrolled out of view would put the
        // click outside the viewport and select nothing.
        tree.scrollToItem(node);
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(node).center());
    }
    // A project definition made by a double-click on the picker's set.
    static void MakeFromPicker(TfrmFastAddCompSet& Form, std::string_view SetName)
    {
        TfrmSelCompSetView& view = Form.Picker().frmSelCompSetView();
        QTreeWidgetItem* node = view.FindSetNode(SetName);
        // A fatal assertion leaves only this helper. Callers that must stop as well wrap the call
        // in ASSERT_NO_FATAL_FAILURE.
        ASSERT_NE(node, nullptr) << SetName;
        // The signal is emitted directly, so unlike Pick this needs no scrolling and does not
        // depend on where the row is drawn.
        emit view.tvStoreView().itemDoubleClicked(node, 0);
    }
    // Compares the whole caption and returns null when no entry has it, so callers assert on the
    // result before using it.
    static QAction* MenuEntry(TfrmFastAddCompSet& Form, const QString& Caption)
    {
        for (QAction* action : Form.pmNewCompSet().actions())
            if (action->text() == Caption)
                return action;
        return nullptr;
    }
    // Triggers the entry and runs Use on the dialog it opens.
    static void WithDialog(QAction& Entry, std::function<void(TfrmAddPillarSheetComp&)> Use)
    {
        bool opened = false;
        // Queued before trigger(), because that call does not return while the modal dialog is
        // open. The zero-delay callback then runs inside the dialog's own event loop.
        QTimer::singleShot(0, [&] {
            auto* dialog = dynamic_cast<TfrmAddPillarSheetComp*>(QApplication::activeModalWidget());
            opened = dialog != nullptr;
            if (dialog)
                Use(*dialog);
            // Use may leave the dialog open, on purpose or through a failed assertion that
            // returned early. Rejecting it ends the modal loop; otherwise trigger() would never
            // return and the test would hang.
            if (dialog && dialog->isVisible())
                dialog->reject();
        });
        Entry.trigger();
        EXPECT_TRUE(opened);
    }
    static std::vector<bool> Ticks(TfrmAddPillarSheetComp& Dialog)
    {
        std::vector<bool> ticks;
        for (int r = 0; r < Dialog.RowCount(); ++r)
            ticks.push_back(Dialog.IsTicked(r));
        return ticks;
    }
    // Titles come back in column order with hidden columns skipped, so a comparison checks order
    // as well as visibility.
    static std::vector<std::string> VisibleTitles(TThunderGrid& Grid)
    {
        std::vector<std::string> titles;
        for (int c = 0; c < Grid.Columns().Count(); ++c)
            if (TThunderColumn* column = Grid.Columns().GetColumn(c); column->Visible())
                titles.push_back(column->Title().Caption());
        return titles;
    }

    kvld::test::TPillarShapeStore FShapes;
};

TEST_F(AddFromTablesWindow, PillarTableRowsOnTheSheetsFloorsBecomePillarDefinitions)
{
    kvld::test::TRecordingStore recording;
    TfrmFastAddCompSet& form = OpenQuickAdd();
    kvld::test::UseThreeStoreys();
    TCaPillarItemList& table = FForm.GetProject()->GetCompTypeList().GetPillarItemList();
    const std::pair<const char*, std::vector<std::pair<const char*, const char*>>> pillars[] = {
        {"KZ1", {{"1", "600*600"}, {"3", "600*500"}}}, // floor 3 is the sheet's
        {"KZ2", {{"5-6", "400*400"}}},                 // above the sheet
        {"KZ3", {{"2", "450*450"}, {"3", "400*400"}}}, // the first one counts
    };
    for (const auto& [name, layers] : pillars) {
        // Adding yields an index, which EntryAt and RowAt turn into the item. A layer has the same
        // type as its pillar and hangs below it as a row.
        TCaPillarItem& pillar = *table.EntryAt(table.AddPillarNamed(name));
        for (const auto& [floor, size] : layers) {
            TCaPillarItem& layer = *pillar.RowAt(table.AddFloorRow(pillar));
            layer.SetFloor(floor);
            layer.SetSize(size);
        }
    }
    // KZ1's second layer, the one for floor 3. Only this layer gets bars, so finding them in the
    // made definition shows which layer was used.
    TCaPillarItem& listed = *table.EntryAt(0)->RowAt(1);
    listed.SetCornerSteel("4C25");
    listed.SetHoopSteel("A10@100/200");
    Pick(form, "砼柱");
    QAction* entry = MenuEntry(form, "新建柱表砼柱");
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isEnabled());
    WithDialog(*entry, [this](TfrmAddPillarSheetComp& dialog) {
        EXPECT_EQ(dialog.windowTitle().toStdString(), "从柱表添加构件类");
        EXPECT_TRUE(dialog.lblNote1->isVisible());
        EXPECT_EQ(GridRows(*dialog.thgCompList, {"DispName", "SectionSize"}),
                  (std::vector<std::string>{"KZ1 600*500", "KZ3 450*450"}));
        EXPECT_EQ(VisibleTitles(*dialog.thgCompList),
                  (std::vector<std::string>{"序号", "选中", "柱号", "截面尺寸(mm)"}));
        EXPECT_EQ(Ticks(dialog), (std::vector<bool>{true, true}));
        // Nothing ticked: OK keeps the dialog open with the mode's message.
        dialog.actSelectNone->trigger();
        EXPECT_EQ(Ticks(dialog), (std::vector<bool>{false, false}));
        QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(FNotifier.FMessages.back().FText, "请选择要生成的砼柱构件类！");
        // With only row 1 ticked, inverting turns {false, true} into {true, false}. That checks
        // both directions and leaves KZ1 as the single pillar to make.
        dialog.SetTicked(1, true);
        dialog.actInvert->trigger();
        EXPECT_EQ(Ticks(dialog), (std::vector<bool>{true, false}));
        QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    });
    TCaComponentSetList& sets = *FForm.GetProject()->GetComponentSetList();
    ASSERT_EQ(sets.GetCount(), 1);
    TCaComponentSet& made = *sets.GetComponentSet(0);
    EXPECT_EQ(made.GetName(), "KZ1");
    EXPECT_EQ(form.Logic().GetCurrentSet(), &made);
    // The floor-3 layer's section and bars, not the first layer's.
    auto& section = *dynamic_cast<TCaListParameterizeShape*>(made.GetParameterizeShape());
    // Generic because the shape and steel parameter lists are different types that share
    // GetParamExprByCode.
    auto code = [](const auto& List, const char* Code) {
        std::string text;
        List.GetParamExprByCode(Code, text);
        return text;
    };
    EXPECT_EQ(code(*section.GetShapeParamList(), "b"), "600");
    // The height is what tells the layers apart: floor 1 is 600*600 and floor 3 is 600*500, so b
    // is 600 either way and only h = 500 proves the floor-3 layer.
    EXPECT_EQ(code(*section.GetShapeParamList(), "h"), "500");
    EXPECT_EQ(code(*section.GetSteelParamList(), "角筋"), "4C25");
    EXPECT_EQ(code(*section.GetSteelParamList(), "箍筋"), "A10@100/200");
    // One undo takes the definition and its bars away together.
    EXPECT_EQ(*recording.Store().GetUndoCaptions(1), std::vector<std::string>{"从柱表添加构件类"});
    FForm.actUndoExecute();
    EXPECT_EQ(sets.GetCount(), 0);
}

TEST_F(AddFromTablesWindow, TheDoorWindowFormListsOnlyThePickedKind)
{
    TfrmFastAddCompSet& form = OpenQuickAdd();
    // A door and a window made from the picker.
    for (const char* kind : {"门", "窗"})
        ASSERT_NO_FATAL_FAILURE(MakeFromPicker(form, kind));
    TCaComponentSetList& sets = *FForm.GetProject()->GetComponentSetList();
    ASSERT_EQ(sets.GetCount(), 2);
    Pick(form, "门");
    QAction* entry = MenuEntry(form, "新建门窗表门");
    ASSERT_NE(entry, nullptr);
    WithDialog(*entry, [this](TfrmAddPillarSheetComp& dialog) {
        EXPECT_EQ(dialog.windowTitle().toStdString(), "从门窗表添加构件类");
        EXPECT_FALSE(dialog.lblNote1->isVisible());
        EXPECT_FALSE(dialog.lblNote2->isVisible());
        // The project holds both a door and a window at this point, yet only the door gets a row.
        EXPECT_EQ(GridRows(*dialog.thgCompList, {"Name"}), (std::vector<std::string>{"门"}));
        EXPECT_EQ(VisibleTitles(*dialog.thgCompList),
                  (std::vector<std::string>{"序号", "选中", "名称", "宽(mm)", "高(mm)", "备注"}));
        dialog.actSelectNone->trigger();
        QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(FNotifier.FMessages.back().FText, "请选择要生成的门窗构件类！");
        dialog.actSelectAll->trigger();
        // OK is not pressed after this, so the dialog is still visible when the callback ends and
        // WithDialog rejects it. That is the cancel which the final count relies on.
        ASSERT_EQ(dialog.GetSelectedItems().size(), 1u);
    });
    // Cancelled: nothing is made.
    EXPECT_EQ(sets.GetCount(), 2);
}

// Runs the same door row through the dialog twice: the first pass only adds the floor to the
// existing definition, the second changes nothing and reports the door as already present.
TEST_F(AddFromTablesWindow, ADoorTableRowIsAddedToTheSheetsFloorOnceAndNotMadeAgain)
{
    TfrmFastAddCompSet& form = OpenQuickAdd();
    ASSERT_NO_FATAL_FAILURE(MakeFromPicker(form, "门"));
    TCaComponentSetList& sets = *FForm.GetProject()->GetComponentSetList();
    ASSERT_EQ(sets.GetCount(), 1);
    TCaComponentSet& door = *sets.GetComponentSet(0);
    // A copy, taken before the removal, since it is both the argument for removing the path and
    // the value expected back later.
    const std::string floor = door.GetFloorIDPathAt(0);
    {
        // The door as another sheet's floors left it: listed on none of this sheet's.
        const TCaNonUndoableScope paged;
        door.RemoveFloorIDPath(floor);
    }
    ASSERT_EQ(door.GetFloorIDPathCount(), 0);
    Pick(form, "门");
    QAction* entry = MenuEntry(form, "新建门窗表门");
    ASSERT_NE(entry, nullptr);
    // Shared by both passes. The dialog is accepted even on the second one, where the row is
    // skipped, so the skip shows in the message and not in the result.
    const auto takeAll = [](TfrmAddPillarSheetComp& Dialog) {
        Dialog.actSelectAll->trigger();
        QTest::mouseClick(Dialog.btnOK, Qt::LeftButton);
        EXPECT_EQ(Dialog.result(), QDialog::Accepted);
    };
    // Emptied so that the check after the first pass sees only messages from that pass. The same
    // check makes any message found later belong to the second pass.
    FNotifier.FMessages.clear();
    WithDialog(*entry, takeAll);
    EXPECT_EQ(sets.GetCount(), 1) << "the listed door gets the floor, no new definition";
    ASSERT_EQ(door.GetFloorIDPathCount(), 1);
    EXPECT_EQ(door.GetFloorIDPathAt(0), floor);
    EXPECT_TRUE(FNotifier.FMessages.empty());
    // Taken again, the door is on this floor already.
    WithDialog(*entry, takeAll);
    EXPECT_EQ(sets.GetCount(), 1);
    EXPECT_EQ(door.GetFloorIDPathCount(), 1);
    ASSERT_FALSE(FNotifier.FMessages.empty());
    EXPECT_EQ(FNotifier.FMessages.back().FText, "当前图纸已存在 门，上述构件类不重复生成！");
}

} // namespace
