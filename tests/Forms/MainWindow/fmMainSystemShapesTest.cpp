// With the shipped system data only, "添加工程构件类" of the real main window
// offers the shipped section shapes of a concrete pillar; the pillar made with
// "新建矩形砼柱" carries the 400 x 400 rectangle, one click lays that outline
// out on the board beside a brick wall, and "重新计算" gives "土建汇总" the
// figures of the section.
#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"
#include "StrictPagesScope.h"
#include "support/OrthoAxisNet.h"
#include "support/SheetFiles.h"
#include "BusiModel/BluePrint/BluePrintShapeSupport.h"
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"

#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "BusiModel/Steel/unCaSteel.h"
#include "Platform/Core/kvldNumText.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaPrjSurvey.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaParameterizeShapeStore.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Forms/ComponentSet/fmCompSetAddPropEdit.h"
#include "Forms/ComponentSet/fmComponentSet.h"
#include "Forms/ComponentSet/fmFastAddCompSet.h"
#include "Forms/ComponentSet/fmSelCompSetView.h"
#include "Forms/ComponentSet/fmSelectSysComp.h"
#include "Forms/ComponentSet/kvldComponentSet.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Forms/DrawingBoard/unDrawRelativeFormList.h"
#include "Forms/Properties/fmEdtCompSetProp.h"
#include "Forms/Properties/fmLineAreaPXSet.h"
#include "Forms/Properties/fmTemplateCompProperties.h"
#include "Forms/Properties/kvldTemplateCompProperties.h"
#include "BusiModel/Foundation/kvldTransactionScope.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/UiTestSupport.h"
#include "Forms/Navigator/fmNavigator.h"
#include "Forms/Project/kvldNewProjectCreate.h"
#include "Forms/Properties/fmPropEditor.h"
#include "Forms/Summaries/fmFarCompSummaryList.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Core/kvldContextCore.h"
#include "Platform/Ui/kvldGroupBar.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Texts = std::vector<std::string>;

struct ShippedSectionShapes : kvld::test::TMainWindowScene {
    // The program's store, read again from the shipped "系统数据" on first use.
    ShippedSectionShapes() { StoreSlot().reset(); }
    ~ShippedSectionShapes() override { StoreSlot().reset(); }
    static std::unique_ptr<TCaParameterizeShapeStore>& StoreSlot()
    {
        return kvld::ContextCore().Part<kvld::TParameterizeShapeStoreState>().FStore;
    }

    // "新建工程" with the wizard's choices made (a 2013 bill project, the
    // shipped rules, one sheet), then what the program does with them.
    void NewProject()
    {
        FForm.RunNewProjectWizard = [this](TCaDocument& Document) -> std::optional<bool> {
            Document.SetFolder((FDir.Path() / "工程" / "").string());
            TCaProject& project = *Document.GetProject();
            project.SetName("工程");
            project.GetPrjSurvey()->SetQDYear("2013");
            kvld::TNewProjectContent content;
            content.FProgramDataFolder = KVLD_RESOURCES;
            content.FBillRuleFile = fs::path(KVLD_RESOURCES) / "系统数据" / "清单规则" / "13清单" / "清单规则.rul";
            if (!kvld::CreateNewProjectContent(Document, content))
                return std::nullopt;
            auto* sheet = kvld::NewObject<TCaBluePrint>();
            sheet->SetOwner(project.GetBluePrintList());
            project.GetBluePrintList()->Add(sheet);
            sheet->SetName("一层平面");
            project.GetBluePrintList()->SetCurrentBluePrintID(sheet->GetID());
            return false;
        };
        FForm.FindAction("actProjectNew")->trigger();
    }
    // The sheet on the board: floor 1, a picture of 8 x 4 m, an axis net
    // with crossings at 0 and 6 m on axis A.
    TCaBluePrint& ShowSheet()
    {
        TCaProject& project = *FForm.GetProject();
        TCaBluePrint& sheet = *FForm.GetCurrentBluePrint();
        sheet.GetMapToFloor()->AddFloor(*project.GetFloorList()->FloorAt(1));
        kvld::test::AddOrthoAxisNet(project, "6000", "6000");
        kvld::test::LinkToAnAxisNet(project, sheet);
        sheet.SetImageFileName(kvld::test::WritePicture(FDir.Path(), "一层.png", 800, 400).string());
        sheet.SetHorzScale(10);
        sheet.SetVertScale(10);
        FForm.GetImageForm()->resize(1000, 600);
        EXPECT_TRUE(FForm.GetImageForm()->ShowBluePrint(&sheet));
        return sheet;
    }

    TfrmFastAddCompSet& QuickAdd() { return *FForm.GetFastAddForm(); }

    // The wall picked again in "添加工程构件类" (its line stands in under the
    // sub-class line of the same name), its thickness stored there and the
    // window closed with its "确定".
    void StoreTheThicknessInTheQuickAddPanel(TCaComponentSet* Wall, const std::string& Thickness)
    {
        FForm.GetComponentSetForm()->actAdd().trigger();
        ASSERT_TRUE(QuickAdd().isVisible());
        QListWidget& list = QuickAdd().lstSelectedCompSet();
        int line = list.count() - 1;
        while (line >= 0 && list.item(line)->text().trimmed() != QString::fromUtf8(Wall->GetName().c_str()))
            --line;
        ASSERT_GE(line, 0);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(line)).center());
        auto& editor = QuickAdd().ParamEditor().frmPropEditor().Logic();
        ASSERT_EQ(editor.GetBoundDefinition(), Wall);
        int row = 0;
        for (; row < editor.Provider().GetRowCount(); ++row)
            if (auto* param = dynamic_cast<TCaCompParam*>(editor.GetRowObject(row)); param && param->GetCode() == "墙体厚度")
                break;
        ASSERT_LT(row, editor.Provider().GetRowCount());
        EXPECT_EQ(editor.Provider().SetEditText(row, "ParamExpr", Thickness), 0);
        QApplication::processEvents();
        EXPECT_EQ(editor.GetBoundDefinition(), Wall) << "shown again";
        QTest::mouseClick(&QuickAdd().btnOk(), Qt::LeftButton);
    }
    // The kind clicked in the picker: the entries of its "新建" menu.
    Texts PickKind(std::string_view Kind)
    {
        TfrmSelCompSetView& view = QuickAdd().Picker().frmSelCompSetView();
        QTreeWidgetItem* node = view.FindSetNode(Kind);
        EXPECT_NE(node, nullptr) << Kind;
        Texts entries;
        if (!node)
            return entries;
        QTreeWidget& tree = view.tvStoreView();
        tree.scrollToItem(node);
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(node).center());
        for (QAction* action : QuickAdd().pmNewCompSet().actions())
            entries.push_back(action->text().toStdString());
        return entries;
    }
    // The menu's entry chosen: the set it made.
    TCaComponentSet* NewSet(const QString& Entry)
    {
        for (QAction* action : QuickAdd().pmNewCompSet().actions())
            if (action->text() == Entry) {
                action->trigger();
                return QuickAdd().Logic().GetCurrentSet();
            }
        ADD_FAILURE() << Entry.toStdString();
        return nullptr;
    }

    kvld::TImageBoard& Board() const { return FForm.GetImageForm()->Board(); }
    QWidget* View() const { return FForm.GetImageForm()->Image; }
    QPoint ScreenOf(double X, double Y) const
    {
        double x = 0;
        double y = 0;
        EXPECT_TRUE(Board().ModelToImage(X, Y, x, y));
        return {Board().ImageToScreenX(x), Board().ImageToScreenY(y)};
    }
    // "新建砖墙" in "添加工程构件类", confirmed.
    TCaComponentSet* QuickAddWall()
    {
        FForm.FindAction("actFrmComponentSet")->trigger();
        FForm.GetComponentSetForm()->actAdd().trigger();
        PickKind("砖墙");
        TCaComponentSet* wall = NewSet("新建砖墙");
        QTest::mouseClick(&QuickAdd().btnOk(), Qt::LeftButton);
        // The drawing the form's OK posts starts, as in the running program.
        QApplication::processEvents();
        return wall;
    }
    // The definition clicked in "工程构件".
    void MakeCurrent(TCaComponentSet* Set)
    {
        TfrmComponentSet& form = *FForm.GetComponentSetForm();
        kvld::TComponentSetPanel& panel = form.Logic();
        for (int i = 0; i < panel.GetRowCount(); ++i)
            if (panel.GetRow(i)->GetDataObject() == Set) {
                const int height = panel.Metrics.RowHeight;
                QTest::mouseClick(&form.List(), Qt::LeftButton, {}, QPoint(40, i * height + height / 2));
            }
        ASSERT_EQ(FForm.GetProject()->GetComponentSetList()->GetCurrentComponentSet(), Set);
    }
    // The wall from 0 to 6 m, started on a crossing (a line area's first
    // point must snap), ended by the right button and Esc.
    void DrawWallAlongAxisA(TCaComponentSet* Wall)
    {
        MakeCurrent(Wall);
        QTest::mouseClick(View(), Qt::LeftButton, {}, ScreenOf(0, 0));
        QTest::mouseClick(View(), Qt::LeftButton, {}, ScreenOf(6000, 0));
        QTest::mouseClick(View(), Qt::RightButton, {}, ScreenOf(6000, 0));
        QTest::keyClick(View(), Qt::Key_Escape);
    }
    // A new project's sheet shown and a brick wall made in "添加工程构件类"
    // (nil when a step failed).
    TCaComponentSet* WallOnANewSheet()
    {
        FForm.show();
        NewProject();
        EXPECT_NE(FForm.GetProject(), nullptr);
        if (!FForm.GetProject())
            return nullptr;
        ShowSheet();
        return HasFatalFailure() ? nullptr : QuickAddWall();
    }
    // "新建砖墙" made in "添加工程构件类" and drawn along axis A: the band the
    // board shows for it (nil when it is not there).
    TCaShapeLineArea* DrawnBrickWall(TCaComponentSet*& Wall)
    {
        FForm.show();
        NewProject();
        EXPECT_NE(FForm.GetProject(), nullptr);
        if (!FForm.GetProject())
            return nullptr;
        TCaBluePrint& sheet = ShowSheet();
        FForm.FindAction("actFrmComponentSet")->trigger();
        FForm.GetComponentSetForm()->actAdd().trigger();
        PickKind("砖墙");
        Wall = NewSet("新建砖墙");
        if (!Wall)
            return nullptr;
        QTest::mouseClick(&QuickAdd().btnOk(), Qt::LeftButton);
        QApplication::processEvents();
        DrawWallAlongAxisA(Wall);
        EXPECT_EQ(Wall->GetInstanceCount(), 1);
        auto* placed = sheet.GetShapeList()->GetCount() == 1
                           ? dynamic_cast<TCaDigitizerShape*>(sheet.GetShapeList()->GetItem(0))
                           : nullptr;
        return placed ? dynamic_cast<TCaShapeLineArea*>(placed->GetShapeGraphic()) : nullptr;
    }
    // "土建汇总" chosen in the navigator's "工程结果": its rows.
    Texts CivilSummary()
    {
        TfrmNavigator& navigator = *FForm.GetNavigator();
        const int results = TfrmNavigator::GroupIndex(kvld::TNavigatorGroup::Results);
        QTest::mouseClick(navigator.RzGroupBar1->GroupHeader(results), Qt::LeftButton);
        QListWidget* items = navigator.RzGroupBar1->ItemList(results);
        QListWidgetItem* civil = items->item(1);
        EXPECT_EQ(civil->text().toStdString(), "土建汇总");
        QTest::mouseClick(items->viewport(), Qt::LeftButton, {}, items->visualItemRect(civil).center());
        return GridRows(FForm.GetFarCompSummaryList()->thgCompSummaryList(), {"DisplayName", "FilterQty"});
    }
};

// Hand working, the first storey 3000 high ([层高] = 3 m): the shipped pillar
// kind 砼柱 (构件库13.xml) reads its section, the shipped rectangle b = h =
// 400: 清单实体 = [参数图!断面面积]*[层高] = 0.4 x 0.4 x 3 = 0.48 m3 and 清单模板 =
// [参数图!断面周长]*[层高] = 1.6 x 3 = 4.8 m2 a pillar, for two pillars
// 0.96 m3 and 9.6 m2; the definition's row names the section.
TEST_F(ShippedSectionShapes, APillarMadeFromTheRectangleCarriesItsSectionOntoTheBoard)
{
    ASSERT_EQ(GetParameterizeShapeStore().GetSystemFolder(), fs::path(KVLD_RESOURCES) / "系统数据" / "参数化图形" / "系统");
    FForm.show();
    NewProject();
    ASSERT_NE(FForm.GetProject(), nullptr);
    TCaBluePrint& sheet = ShowSheet();
    ASSERT_FALSE(HasFatalFailure());

    FForm.FindAction("actFrmComponentSet")->trigger();
    FForm.GetComponentSetForm()->actAdd().trigger();
    ASSERT_TRUE(QuickAdd().isVisible());
    EXPECT_EQ(PickKind("砖墙"), Texts{"新建砖墙"}) << "no shipped shape is a brick wall's";
    TCaComponentSet* wall = NewSet("新建砖墙");
    ASSERT_NE(wall, nullptr);
    // A concrete pillar is an area kind: it may also be drawn by its outline.
    EXPECT_EQ(PickKind("砼柱"), (Texts{"新建矩形砼柱", "新建圆形砼柱", "新建异形砼柱", "新建自绘砼柱", "新建柱表砼柱"}));
    TCaComponentSet* pillar = NewSet("新建矩形砼柱");
    ASSERT_NE(pillar, nullptr);
    auto* section = dynamic_cast<TCaListParameterizeShape*>(pillar->GetParameterizeShape());
    ASSERT_NE(section, nullptr);
    EXPECT_STREQ(section->ClassInfo().FName, "TCaRectangleParameterizeShape");
    EXPECT_EQ(section->GetName(), "矩形");
    EXPECT_DOUBLE_EQ(kvld::test::PolygonArea(kvld::test::OutlineOf(*section)), 160000);
    QTest::mouseClick(&QuickAdd().btnOk(), Qt::LeftButton);
    EXPECT_FALSE(QuickAdd().isVisible());

    // The wall, then a pillar on each of its ends (the board snaps a pillar's
    // click to them).
    DrawWallAlongAxisA(wall);
    MakeCurrent(pillar);
    QTest::mouseClick(View(), Qt::LeftButton, {}, ScreenOf(0, 0));
    QTest::mouseClick(View(), Qt::LeftButton, {}, ScreenOf(6000, 0));
    QTest::keyClick(View(), Qt::Key_Escape);
    EXPECT_EQ(wall->GetInstanceCount(), 1);
    EXPECT_EQ(pillar->GetInstanceCount(), 2);
    ASSERT_EQ(sheet.GetShapeList()->GetCount(), 3);
    // Each click laid the section's outline out around itself.
    for (const auto& [index, x] : {std::pair{1, 0.0}, std::pair{2, 6000.0}}) {
        auto* placed = dynamic_cast<TCaDigitizerShape*>(sheet.GetShapeList()->GetItem(index));
        ASSERT_NE(placed, nullptr);
        std::vector<kvld::test::TXY> outline;
        for (const GPointF& p : placed->GetOutlinePoints())
            outline.emplace_back(p.X, p.Y);
        ASSERT_EQ(outline.size(), 4U) << x;
        EXPECT_DOUBLE_EQ(kvld::test::PolygonArea(outline), 160000) << x;
        EXPECT_DOUBLE_EQ(std::min(outline[0].first, outline[2].first), x - 200);
        EXPECT_DOUBLE_EQ(std::max(outline[0].first, outline[2].first), x + 200);
    }

    FForm.ActionManager1Update();
    FForm.FindAction("actPrjReCalc")->trigger();
    const Texts rows = CivilSummary();
    EXPECT_NE(std::find(rows.begin(), rows.end(), "砼柱 清单模板:9.6m2 / 清单实体:0.96m3"), rows.end());
    EXPECT_NE(std::find(rows.begin(), rows.end(), "砼柱(C30 , 400mm X 400mm) 清单模板:9.6m2 / 清单实体:0.96m3"), rows.end())
        << ::testing::PrintToString(rows);
}

// A brick wall and a slab made in "添加工程构件类" take the store's section
// of their kind, which brings its own thickness (the wall's "墙" 250 as
// "墙体厚度", the slab's "现浇板" 120 as "板厚度"); the kind carries the same
// quantity ("墙体厚度" 240, "板厚" 120), and the window lists it once, with
// the kind's value, the one the kind's formulas read.
TEST_F(ShippedSectionShapes, TheQuickAddListsTheThicknessOfAWallAndASlabOnce)
{
    FForm.show();
    NewProject();
    ASSERT_NE(FForm.GetProject(), nullptr);
    ShowSheet();
    ASSERT_FALSE(HasFatalFailure());
    FForm.FindAction("actFrmComponentSet")->trigger();
    FForm.GetComponentSetForm()->actAdd().trigger();
    ASSERT_TRUE(QuickAdd().isVisible());

    struct TCase {
        const char* FKind;
        const char* FEntry;
        const char* FSectionClass;
        const char* FThickness;
        const char* FValue;
        const char* FSectionName;
    };
    for (const TCase& c : {TCase{"砖墙", "新建砖墙", "TCaBrickWallCompParameterizeShape", "墙体厚度", "240", ""},
                           TCase{"现浇板", "新建异形现浇板", "TCaBoardParameterizeShape", "板厚", "120", "板厚度"}}) {
        SCOPED_TRACE(c.FKind);
        const Texts entries = PickKind(c.FKind);
        ASSERT_NE(std::find(entries.begin(), entries.end(), c.FEntry), entries.end()) << ::testing::PrintToString(entries);
        TCaComponentSet* set = NewSet(QString::fromUtf8(c.FEntry));
        ASSERT_NE(set, nullptr);
        ASSERT_NE(set->GetParameterizeShape(), nullptr);
        EXPECT_STREQ(set->GetParameterizeShape()->ClassInfo().FName, c.FSectionClass);
        const Texts rows = GridRows(QuickAdd().ParamEditor().frmPropEditor().thgParamList(), {"Code", "ParamExpr"});
        const auto named = [&rows](std::string_view Code) {
            return std::count_if(rows.begin(), rows.end(), [Code](const std::string& Row) {
                return Row.substr(0, Row.find(' ')) == Code;
            });
        };
        EXPECT_EQ(named(c.FThickness), 1) << ::testing::PrintToString(rows);
        EXPECT_NE(std::find(rows.begin(), rows.end(), std::string(c.FThickness) + " " + c.FValue), rows.end())
            << ::testing::PrintToString(rows);
        if (*c.FSectionName) {
            EXPECT_EQ(named(c.FSectionName), 0) << ::testing::PrintToString(rows);
        }
    }
}

// Hand working as for the library's concrete wall on nothing in the model's
// take-off tests: a 砼墙 made with the shape "墙钢筋" in "添加工程构件类",
// 200 thick (the kind's thickness, cover 15), its three notations given to
// the shape's steel rows, drawn along axis A from 0 to 6 m by two clicks on
// the first storey (3000 high, nothing under or over it). "重新计算" lays 30
// vertical positions on two rows, each bar 3000 - 15 + 12 x 12 = 3129 mm; 15
// horizontal levels on two faces, each bar 6000 - 2 x 15 + 2 x 10 x 10 = 6170
// mm; and ceil(6000 x 3000 / (600 x 600)) = 50 ties of 200 - 2 x 15 + 2 x
// (max(10 x 6, 75) + 1.9 x 6) = 342.8 mm (each 135° hook with its bend).
TEST_F(ShippedSectionShapes, AConcreteWallMadeWithItsBarShapeGetsItsBarsAtTheRecalculation)
{
    const bool calcSteel = std::exchange(GetDrawSetting().CalcSteel, true);
    FForm.show();
    NewProject();
    ASSERT_NE(FForm.GetProject(), nullptr);
    TCaBluePrint& sheet = ShowSheet();
    ASSERT_FALSE(HasFatalFailure());
    FForm.FindAction("actFrmComponentSet")->trigger();
    FForm.GetComponentSetForm()->actAdd().trigger();
    ASSERT_TRUE(QuickAdd().isVisible());
    const Texts entries = PickKind("砼墙");
    EXPECT_EQ(entries, Texts{"新建砼墙"}) << "the one shipped shape of a concrete wall";
    TCaComponentSet* wall = NewSet("新建砼墙");
    ASSERT_NE(wall, nullptr);
    auto* section = dynamic_cast<TCaListParameterizeShape*>(wall->GetParameterizeShape());
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->GetName(), "墙钢筋");
    {
        // As typed into the shape's steel rows: one edit.
        const kvld::TTransactionScope typing("编辑构件");
        for (const auto& [code, notation] : {std::pair{"垂直分布钢筋", "(2)C12@200"}, std::pair{"水平分布钢筋", "(2)C10@200"},
                                             std::pair{"墙身拉筋", "A6@600*600"}})
            section->GetSteelParamList()->SetParamExprByCode(code, notation);
    }
    QTest::mouseClick(&QuickAdd().btnOk(), Qt::LeftButton);

    DrawWallAlongAxisA(wall);
    ASSERT_EQ(wall->GetInstanceCount(), 1);
    ASSERT_EQ(sheet.GetShapeList()->GetCount(), 1);

    FForm.ActionManager1Update();
    FForm.FindAction("actPrjReCalc")->trigger();
    TCaBluePrintComponentList& placed = *FForm.GetProject()->GetBluePrintComponentList();
    ASSERT_EQ(placed.GetCount(), 1);
    TCaComponent* instance = dynamic_cast<TCaBluePrintComponent&>(*placed.GetItem(0)).GetFloorComponent(0);
    ASSERT_NE(instance, nullptr);
    auto* steel = dynamic_cast<TCaSteel*>(instance->GetCaSteel()->GetSteelItem());
    ASSERT_NE(steel, nullptr);
    std::map<std::string, int> bars;
    TCaCompSingleSteelList& list = *steel->GetCompSteelList();
    for (int i = 0; i < list.GetCount(); ++i)
        ++bars[list.Items(i)->GetCode() + " " + kvld::FloatToStr(list.Items(i)->GetSteelLength()) + " " +
               list.Items(i)->GetSteelRadical()];
    EXPECT_EQ(bars, (std::map<std::string, int>{{"垂直分布钢筋 3129 1", 60},
                                                {"水平分布钢筋 6170 1", 30},
                                                {"墙身拉筋 342.8 50", 1}}));
    GetDrawSetting().CalcSteel = calcSteel;
}

// The panel of the line being drawn ("线式面偏心距设置") shows while a wall is
// drawn and stays between its shapes; Esc puts it away, and it does not come
// back when the board's tool forms show again, only with the next drawing.
TEST_F(ShippedSectionShapes, EscPutsTheLinePanelOfAWallAway)
{
    TCaComponentSet* wall = WallOnANewSheet();
    ASSERT_NE(wall, nullptr);
    auto* panel = FForm.findChild<TfrmLineAreaPXSet*>();
    ASSERT_NE(panel, nullptr);

    MakeCurrent(wall);
    EXPECT_TRUE(panel->isVisible());
    QTest::mouseClick(View(), Qt::LeftButton, {}, ScreenOf(0, 0));
    QTest::mouseClick(View(), Qt::LeftButton, {}, ScreenOf(6000, 0));
    QTest::mouseClick(View(), Qt::RightButton, {}, ScreenOf(6000, 0));
    EXPECT_TRUE(panel->isVisible()) << "the next wall follows";
    QTest::keyClick(View(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(wall->GetInstanceCount(), 1);
    Board().GetRelatedForms().ShowApplicable();
    EXPECT_FALSE(panel->isVisible()) << "the panel forgot the wall";

    // Esc before the first point, too.
    MakeCurrent(wall);
    EXPECT_TRUE(panel->isVisible());
    QTest::keyClick(View(), Qt::Key_Escape);
    EXPECT_FALSE(panel->isVisible());
}

// "编辑构件类" on the drawn wall: the thickness typed in the class dialog and
// confirmed with 确定 reaches the placed wall at once, so "土建汇总" shows its
// new quantities without "重新计算".
TEST_F(ShippedSectionShapes, AWallsClassEditedWithOkGivesThePlacedWallItsNewQuantities)
{
    TCaComponentSet* wall = WallOnANewSheet();
    ASSERT_NE(wall, nullptr);
    DrawWallAlongAxisA(wall);
    ASSERT_EQ(wall->GetInstanceCount(), 1);
    FForm.ActionManager1Update();
    FForm.FindAction("actPrjReCalc")->trigger();
    // 6 m x 3 m x 0.24 m; an inner wall 3 m high is not scaffolded (the
    // project's 脚手架起算高度 3.6 m), and has no outer scaffolding.
    EXPECT_EQ(CivilSummary(), (Texts{"砖墙 砖墙清单实体:4.32m3 / 清单脚手架:0m2 / 定额脚手架:0m2",
                                     "砖墙(MU10 , 240mm) 砖墙清单实体:4.32m3 / 清单脚手架:0m2 / 定额脚手架:0m2"}));

    bool shown = false;
    OnNextModal([&shown](QWidget* Modal) {
        auto* dialog = dynamic_cast<TfrmEdtCompSetProp*>(Modal);
        ASSERT_NE(dialog, nullptr);
        shown = true;
        kvld::TTemplateCompPropertiesFrame& frame = dialog->frmTemplateCompProperties().Logic();
        TThunderGrid& grid = dialog->frmTemplateCompProperties().thgProperties();
        int row = 0;
        for (; frame.RowObject(row); ++row)
            if (auto* param = dynamic_cast<TCaCompParam*>(frame.RowObject(row)); param && param->GetCode() == "墙体厚度")
                break;
        ASSERT_NE(frame.RowObject(row), nullptr);
        EXPECT_EQ(grid.DataProvider()->SetEditText(row, "ParamExpr", "120"), 0);
        dialog->btnOk->click();
    });
    QAction& edit = FForm.GetComponentSetForm()->actEditClass();
    FForm.GetComponentSetForm()->UpdateActions();
    ASSERT_TRUE(edit.isEnabled());
    edit.trigger();
    ASSERT_TRUE(shown);
    EXPECT_EQ(CivilSummary(), (Texts{"砖墙 砖墙清单实体:2.16m3 / 清单脚手架:0m2 / 定额脚手架:0m2",
                                     "砖墙(MU10 , 120mm) 砖墙清单实体:2.16m3 / 清单脚手架:0m2 / 定额脚手架:0m2"}));
    EXPECT_FALSE(TCaUndoRedoManager::GetInstance().CanUndo(1)) << "the history is emptied";
}

// "构件参数" of "添加工程构件类" applies each value it stores at once: the
// brick wall's "墙体厚度" stored as 120 gives the placed wall its new
// quantities (6 m x 3 m x 0.12 m) and its band on the board its new width
// without "重新计算", and the wall stays the set shown.
TEST_F(ShippedSectionShapes, AThicknessStoredInTheQuickAddParameterPanelReachesThePlacedWall)
{
    TCaComponentSet* wall = nullptr;
    TCaShapeLineArea* band = DrawnBrickWall(wall);
    ASSERT_NE(band, nullptr);
    EXPECT_DOUBLE_EQ(band->GetLineWidth(), 240);
    FForm.ActionManager1Update();
    FForm.FindAction("actPrjReCalc")->trigger();
    EXPECT_EQ(CivilSummary(), (Texts{"砖墙 砖墙清单实体:4.32m3 / 清单脚手架:0m2 / 定额脚手架:0m2",
                                     "砖墙(MU10 , 240mm) 砖墙清单实体:4.32m3 / 清单脚手架:0m2 / 定额脚手架:0m2"}));

    StoreTheThicknessInTheQuickAddPanel(wall, "120");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(CivilSummary(), (Texts{"砖墙 砖墙清单实体:2.16m3 / 清单脚手架:0m2 / 定额脚手架:0m2",
                                     "砖墙(MU10 , 120mm) 砖墙清单实体:2.16m3 / 清单脚手架:0m2 / 定额脚手架:0m2"}));
    EXPECT_DOUBLE_EQ(band->GetLineWidth(), 120) << "the band follows the thickness";
}

// A thickness stored in the quick-add parameter panel is a step
// "修改构件类属性" that writes the model only inside itself: "撤消" goes back
// through it with no refusal, brings the typed thickness and the band back,
// and the steps before it stay; "重做" stores the value again.
TEST_F(ShippedSectionShapes, AThicknessStoredInTheQuickAddParameterPanelIsOneUndoStep)
{
    const kvld::test::TRecordingStore recording;
    TCaComponentSet* wall = nullptr;
    TCaShapeLineArea* band = DrawnBrickWall(wall);
    ASSERT_NE(band, nullptr);
    FForm.ActionManager1Update();
    FForm.FindAction("actPrjReCalc")->trigger();

    const kvld::test::TStrictPagesScope strict;
    StoreTheThicknessInTheQuickAddPanel(wall, "120");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_DOUBLE_EQ(band->GetLineWidth(), 120);
    const std::vector<std::string> captions = recording.Captions();
    ASSERT_FALSE(captions.empty());
    // Newest first: the closing "确定" may add its own step after the value's.
    const auto step = std::find(captions.begin(), captions.end(), "修改构件类属性");
    ASSERT_NE(step, captions.end());

    FNotifier.FMessages.clear();
    for (auto undone = captions.begin(); undone <= step; ++undone) {
        FForm.ActionManager1Update();
        FForm.FindAction("actUndo")->trigger();
    }
    EXPECT_EQ(recording.Captions(), std::vector<std::string>(step + 1, captions.end())) << "the history stays whole";
    EXPECT_TRUE(FNotifier.FMessages.empty()) << "no step refused";
    TCaCompParam* thickness = wall->GetCurrentTemplate()->GetParamList()->FindParamByCode("墙体厚度");
    ASSERT_NE(thickness, nullptr);
    EXPECT_EQ(thickness->GetParamExpr(), "240") << "the typed value is taken back";
    EXPECT_DOUBLE_EQ(band->GetLineWidth(), 240) << "and the band with it";

    FForm.ActionManager1Update();
    FForm.FindAction("actRedo")->trigger();
    EXPECT_EQ(thickness->GetParamExpr(), "120") << "redone";
    EXPECT_TRUE(FNotifier.FMessages.empty()) << "no step refused";
}

} // namespace
