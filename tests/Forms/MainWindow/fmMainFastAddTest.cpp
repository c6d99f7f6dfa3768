// "增加" of the panel "工程构件" opens the quick-add window "添加工程构件类"
// of the real main window: a concrete pillar set is picked in the picker and
// made from the "新建" menu, "关闭" makes it current, one click on the board
// places a pillar of it; the making is one undo step.
#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"
#include "support/SheetFiles.h"
#include "BusiModel/BluePrint/BluePrintShapeSupport.h"

#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/ComponentSets/kvldComponentStores.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysComponent.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "Forms/ComponentSet/ComponentSetTestShapes.h"
#include "Forms/ComponentSet/fmCompSetAddPropEdit.h"
#include "Forms/ComponentSet/fmComponentSet.h"
#include "Forms/ComponentSet/fmFastAddCompSet.h"
#include "Forms/ComponentSet/fmSelCompSetView.h"
#include "Forms/ShapeEditor/fmSketchMap.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Forms/ComponentSet/fmSelectSysComp.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/Properties/fmPropEditor.h"
#include "BusiModel/SectionShapes/unCaParameterizeShapeStore.h"
#include "Platform/Core/kvldContextCore.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <utility>

namespace {

struct FastAddWindow : kvld::test::TMainWindowScene {
    FastAddWindow() { std::swap(ShapeStoreSlot(), FShapes.FStore); }
    ~FastAddWindow() override
    {
        if (FRecording) {
            TCaNonUndoableScope closing;
            kvld::AppContext()->CloseDocument();
        }
        if (Undo().NonUndoable())
            Undo().EndNonUndoable();
        Undo().ClearAll();
        Undo().SetSuspended(true);
        std::swap(ShapeStoreSlot(), FShapes.FStore);
    }
    static TCaUndoRedoManager& Undo() { return TCaUndoRedoManager::GetInstance(); }
    static std::unique_ptr<TCaParameterizeShapeStore>& ShapeStoreSlot()
    {
        return kvld::ContextCore().Part<kvld::TParameterizeShapeStoreState>().FStore;
    }
    // The undo store records from the project's opening on.
    void Record()
    {
        Undo().ClearAll();
        Undo().SetSuspended(false);
        FRecording = true;
    }

    // The project open, the panel "工程构件" showing, "增加" pressed.
    TfrmFastAddCompSet& OpenQuickAdd()
    {
        FForm.OpenProjectFolder(SavedProject("工程", {"一层平面"}), "工程");
        FForm.show();
        FForm.FindAction("actFrmComponentSet")->trigger();
        TfrmComponentSet& panel = *FForm.GetComponentSetForm();
        EXPECT_TRUE(panel.actAdd().isEnabled());
        panel.actAdd().trigger();
        return *FForm.GetFastAddForm();
    }
    // A click on the picker's node of the set.
    static void Pick(TfrmFastAddCompSet& Form, std::string_view SetName)
    {
        TfrmSelCompSetView& view = Form.Picker().frmSelCompSetView();
        QTreeWidgetItem* node = view.FindSetNode(SetName);
        ASSERT_NE(node, nullptr) << SetName;
        QTreeWidget& tree = view.tvStoreView();
        tree.scrollToItem(node);
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(node).center());
    }
    static QAction* MenuEntry(TfrmFastAddCompSet& Form, const QString& Caption)
    {
        for (QAction* action : Form.pmNewCompSet().actions())
            if (action->text() == Caption)
                return action;
        return nullptr;
    }
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const auto& entry : FNotifier.FMessages)
            texts.push_back(entry.FText);
        return texts;
    }

    kvld::test::TPillarShapeStore FShapes;
    bool FRecording = false;
};

} // namespace

TEST_F(FastAddWindow, APillarSetMadeFromTheNewMenuIsOneUndoStep)
{
    Record();
    TfrmFastAddCompSet& form = OpenQuickAdd();
    TCaComponentSetList& sets = *FForm.GetProject()->GetComponentSetList();
    Pick(form, "砼柱");
    QAction* rectangle = MenuEntry(form, "新建矩形砼柱");
    ASSERT_NE(rectangle, nullptr);
    rectangle->trigger();
    ASSERT_EQ(sets.GetCount(), 1);
    const std::vector<std::string>* captions = Undo().GetUndoCaptions(1);
    ASSERT_NE(captions, nullptr);
    EXPECT_EQ(*captions, std::vector<std::string>{"新建砼柱构件类"});
    // A copy and its deletion are one step each too.
    // "新建异形" asks "参数图列表"; cancelled, it makes no set and no step.
    ASSERT_NE(MenuEntry(form, "新建异形砼柱"), nullptr);
    std::string asked;
    QTimer::singleShot(0, [&asked] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            asked = modal->windowTitle().toStdString();
            modal->close();
        }
    });
    MenuEntry(form, "新建异形砼柱")->trigger();
    EXPECT_EQ(asked, "参数图列表");
    EXPECT_EQ(sets.GetCount(), 1);
    EXPECT_EQ(Undo().GetUndoCaptions(1)->size(), 1u);
    TCaComponentSet* made = sets.GetComponentSet(0);
    form.actCopyPaste().trigger();
    ASSERT_EQ(sets.GetCount(), 2);
    TCaComponentSet* copy = form.Logic().GetCurrentSet();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, made);
    const std::string copyName = copy->GetName();
    form.actDelete().trigger();
    EXPECT_EQ(Messages().back(), "确认删除构件分类“" + copyName + "”?");
    EXPECT_EQ(sets.GetCount(), 1);
    EXPECT_EQ(*Undo().GetUndoCaptions(1), (std::vector<std::string>{"删除砼柱构件类", "复制粘贴构件类", "新建砼柱构件类"}));
    ASSERT_EQ(Undo().Undo(1), 0);
    ASSERT_EQ(Undo().Undo(1), 0);
    // Undone (the store straight: the ribbon's undo forgets the current
    // sets outside a transaction), the window forgets the set at the next
    // refresh of the project's forms.
    ASSERT_EQ(Undo().Undo(1), 0);
    FForm.GetProject()->NotifyObservers(nullptr);
    EXPECT_EQ(sets.GetCount(), 0);
    EXPECT_EQ(form.lstSelectedCompSet().count(), 0);
    EXPECT_EQ(form.Logic().GetCurrentSet(), nullptr);
}

// The picker's section-shape panel stays hidden, and follows the picked node:
// the set's kind lists its stored shapes, the first one chosen and sketched.
TEST_F(FastAddWindow, ThePickersHiddenShapePanelListsThePickedKindsShapes)
{
    TfrmFastAddCompSet& form = OpenQuickAdd();
    TfrmSelCompSetView& view = form.Picker().frmSelCompSetView();
    EXPECT_TRUE(view.ShapePanel().isHidden());
    EXPECT_TRUE(view.Shapes().Rows().empty()) << "no node picked yet";
    Pick(form, "砼柱");
    EXPECT_TRUE(view.ShapePanel().isHidden());
    TThunderGrid& grid = view.thgParameterizeShape();
    // The shipped pillar set has area components: the placeholder for a
    // section the user draws comes last.
    TCaParameterizeShapeStore& store = GetParameterizeShapeStore();
    ASSERT_EQ(grid.DataProvider()->GetRowCount(), 3);
    std::vector<std::string> rows;
    for (int r = 0; r < 3; ++r) {
        std::string name;
        std::string kind;
        grid.DataProvider()->GetText(r, "Name", name);
        grid.DataProvider()->GetText(r, "TypeName", kind);
        rows.push_back(name + " " + kind);
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"矩形 系统", "圆形 系统", store.EmptyShape()->GetName() + " 无"}));
    EXPECT_EQ(view.Shapes().SelectedShape(), store.FindShape("柱", "砼柱", "矩形"));
    EXPECT_EQ(view.framSketchMap1().Logic().GetShape(), view.Shapes().SelectedShape());
    EXPECT_FALSE(view.btnDel().isEnabled());
    EXPECT_FALSE(view.btnNew().isEnabled()) << "no set made yet";
    EXPECT_EQ(view.lblShapeList().text().toStdString(), "     断面类型列表");
    EXPECT_EQ(view.lblSketch().text().toStdString(), "     断面示意图");
}

TEST_F(FastAddWindow, APillarSetMadeInTheWindowIsCurrentAfterClosingAndDrawnOnTheBoard)
{
    TfrmFastAddCompSet& form = OpenQuickAdd();
    ASSERT_TRUE(form.isVisible());
    // The board draws on a sheet of floor 1 with a picture and an axis net.
    TCaBluePrint& sheet = *FForm.GetCurrentBluePrint();
    sheet.GetMapToFloor()->AddFloor(*FForm.GetProject()->GetFloorList()->FloorAt(1));
    kvld::test::LinkToAnAxisNet(*FForm.GetProject(), sheet);
    sheet.SetImageFileName(kvld::test::WritePicture(FDir.Path(), "一层.png", 600, 400).string());
    sheet.SetHorzScale(1);
    sheet.SetVertScale(1);
    FForm.GetImageForm()->resize(800, 600);
    ASSERT_TRUE(FForm.GetImageForm()->ShowBluePrint(&sheet));
    EXPECT_EQ(form.windowTitle().toStdString(), "添加工程构件类");
    TCaProject& project = *FForm.GetProject();
    TCaComponentSetList& sets = *project.GetComponentSetList();
    ASSERT_EQ(sets.GetCount(), 0);

    // Nothing picked: the menu asks for a kind.
    QTest::mouseClick(&form.btnNewCompSet(), Qt::LeftButton);
    EXPECT_EQ(Messages().back(), "请选择构件类！");

    Pick(form, "砼柱");
    QAction* rectangle = MenuEntry(form, "新建矩形砼柱");
    ASSERT_NE(rectangle, nullptr);
    EXPECT_NE(MenuEntry(form, "新建圆形砼柱"), nullptr);
    EXPECT_EQ(MenuEntry(form, "新建砼柱"), nullptr);
    rectangle->trigger();
    ASSERT_EQ(sets.GetCount(), 1);
    TCaComponentSet* pillar = sets.GetComponentSet(0);
    EXPECT_EQ(pillar->GetName(), "砼柱");
    EXPECT_EQ(pillar->GetFloorIDPath(), sheet.GetMapToFloor()->GetIDPath());
    ASSERT_NE(pillar->GetParameterizeShape(), nullptr);
    EXPECT_EQ(pillar->GetParameterizeShape()->GetName(), "矩形");
    // Listed under its sub-class, selected, and its parameters in the editor.
    QListWidget& list = form.lstSelectedCompSet();
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.item(0)->text().toStdString(), "砼柱");
    EXPECT_EQ(list.currentRow(), 1);
    EXPECT_EQ(form.ParamEditor().frmPropEditor().Logic().GetBoundDefinition(), pillar);
    // The shipped kind's attributes are the rows the user edits.
    const std::vector<std::string> values = GridRows(form.ParamEditor().frmPropEditor().thgParamList(), {"ParamExpr"});
    EXPECT_NE(std::find(values.begin(), values.end(), "C30"), values.end());
    // Its section sizes follow the section it is made with.
    EXPECT_NE(std::find(values.begin(), values.end(), "[参数图!宽]"), values.end());
    EXPECT_NE(std::find(values.begin(), values.end(), "[参数图!高]"), values.end());
    // Its section's picture stands under the grid.
    TframSketchMap& picture = form.ParamEditor().frmPropEditor().framSketchMap();
    EXPECT_TRUE(picture.isVisible());
    EXPECT_EQ(picture.parentWidget(), form.ParamEditor().frmPropEditor().Panel1());
    EXPECT_EQ(picture.Logic().GetShape(), dynamic_cast<TCaListParameterizeShape*>(pillar->GetParameterizeShape()));

    // "关闭" makes it the project's current set, and the board draws it.
    QTest::mouseClick(&form.btnOk(), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(sets.GetCurrentComponentSet(), pillar);
    QApplication::processEvents();
    TfrmImage& image = *FForm.GetImageForm();
    kvld::TImageBoard& board = image.Board();
    EXPECT_EQ(board.GetMediator().GetDrawMode(), kvld::kLibraryDrawingMode);
    EXPECT_EQ(board.GetMediator().GetCurrentComponentSet(), pillar);
    // Pillars stand on points the board snaps to: a corner of a drawn outline.
    kvld::test::AddRectShape(sheet, "轮廓", 100, 100, 300, 200);
    TCaShapeList& shapes = *sheet.GetShapeList();
    const int before = shapes.GetCount();
    double x = 0, y = 0;
    ASSERT_TRUE(board.ModelToImage(100, 100, x, y));
    QTest::mouseClick(image.Image, Qt::LeftButton, {}, QPoint(board.ImageToScreenX(x), board.ImageToScreenY(y)));
    QApplication::processEvents();
    EXPECT_EQ(shapes.GetCount(), before + 1) << "one click places a pillar";
    EXPECT_EQ(pillar->GetInstanceCount(), 1);

    // Shown again, a double-click on the door in the picker makes a door set
    // shared by the floor, with a name free among the sets without floor.
    FForm.GetComponentSetForm()->actAdd().trigger();
    ASSERT_TRUE(form.isVisible());
    {
        TfrmSelCompSetView& view = form.Picker().frmSelCompSetView();
        QTreeWidgetItem* node = view.FindSetNode("门");
        ASSERT_NE(node, nullptr);
        // The tree's own double-click signal (the offscreen platform's
        // synthetic double-click does not reach it).
        emit view.tvStoreView().itemDoubleClicked(node, 0);
    }
    ASSERT_EQ(sets.GetCount(), 2);
    TCaComponentSet* door = form.Picker().GetCreatedSet();
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->GetFloorIDPath(), "");
    ASSERT_EQ(door->GetFloorIDPathCount(), 1);
    EXPECT_EQ(door->GetFloorIDPathAt(0), sheet.GetMapToFloor()->GetIDPath());
    EXPECT_EQ(form.Logic().GetCurrentSet(), door);

    // Deleting the drawn set is refused in the window.
    QListWidget& rows = form.lstSelectedCompSet();
    const QList<QListWidgetItem*> found = rows.findItems("砼柱", Qt::MatchEndsWith);
    ASSERT_FALSE(found.isEmpty());
    QListWidgetItem* pillarRow = found.back();
    QTest::mouseClick(rows.viewport(), Qt::LeftButton, {}, rows.visualItemRect(pillarRow).center());
    ASSERT_EQ(form.Logic().GetCurrentSet(), pillar);
    form.actDelete().trigger();
    EXPECT_EQ(Messages().back(), "构件分类“砼柱”已经存在构件，\r\n请先删除对应构件！");
    EXPECT_EQ(sets.GetCount(), 2);
}

// The window's parameter grid keeps the atlas stored for a kind: the next set
// of that kind made from the "新建" menu starts with it.
TEST_F(FastAddWindow, ANewSetTakesTheAtlasNameLastStoredForItsKind)
{
    TfrmFastAddCompSet& form = OpenQuickAdd();
    TCaComponentSetList& sets = *FForm.GetProject()->GetComponentSetList();
    Pick(form, "砼柱");
    TCaSysComponentSet* picked = form.Logic().GetPickedSet();
    ASSERT_NE(picked, nullptr);
    ASSERT_NE(picked->GetFirstComponent(), nullptr);
    {
        kvld::TUndoSuspendScope suspended;
        picked->GetFirstComponent()->GetParamList()->AddParam("图集名称", "图集名称", etEditBox, pitInput, ptText, "",
                                                             false, "");
    }
    const auto atlasOf = [](TCaComponentSet* Set) {
        return Set->GetCurrentTemplate()->GetParamList()->GetParamExprByCode("图集名称");
    };
    ASSERT_NE(MenuEntry(form, "新建矩形砼柱"), nullptr);
    MenuEntry(form, "新建矩形砼柱")->trigger();
    ASSERT_EQ(sets.GetCount(), 1);
    EXPECT_EQ(atlasOf(sets.GetComponentSet(0)), "") << "nothing stored yet";

    // The kind shows no row of it: the value is stored as the grid stores it.
    TCaCompParam* atlas = sets.GetComponentSet(0)->GetCurrentTemplate()->GetParamList()->FindParamByCode("图集名称");
    ASSERT_NE(atlas, nullptr);
    {
        kvld::TUndoSuspendScope suspended;
        atlas->SetParamExpr("16G101-1");
    }
    form.ParamEditor().frmPropEditor().Logic().AfterParamStored(atlas, "ParamExpr", "16G101-1");
    EXPECT_EQ(atlasOf(sets.GetComponentSet(0)), "16G101-1");

    MenuEntry(form, "新建矩形砼柱")->trigger();
    ASSERT_EQ(sets.GetCount(), 2);
    EXPECT_EQ(atlasOf(form.Logic().GetCurrentSet()), "16G101-1");
}
