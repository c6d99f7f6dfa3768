// "重新计算" of the real main window calculates the steel of the drawn
// components as the drawing setting "CalcSteel" asks: a concrete pillar of
// the shipped library "砼柱", given its bars, placed by a click on the first
// storey's sheet, has its bars after the recalculation, and "钢筋汇总" lists
// their summary line.
#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"
#include "StrictPagesScope.h"
#include "support/SheetFiles.h"
#include "BusiModel/BluePrint/BluePrintShapeSupport.h"

#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Commands/Framework/kvldCommandClasses.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Statistics/unCaSteelSummaryList.h"
#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "BusiModel/Steel/unCaSteel.h"
#include "BusiModel/Steel/unCaSteelProportionList.h"
#include "Forms/ComponentSet/fmComponentSet.h"
#include "Forms/ComponentSet/fmFastAddCompSet.h"
#include "Forms/ComponentSet/fmSelCompSetView.h"
#include "Forms/ComponentSet/fmSelectSysComp.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Forms/Navigator/fmNavigator.h"
#include "Forms/Navigator/kvldNavigator.h"
#include "BusiModel/Project/unCaPrecisionList.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Ui/kvldGroupBar.h"
#include "Forms/Summaries/fmSteelSummaryList.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Forms/Properties/fmCompSetPropShow.h"
#include "Forms/Properties/fmPropEditor.h"
#include "Forms/ShapeEditor/fmSectionEdit.h"
#include "Forms/ShapeEditor/fmSectionSteelConfig.h"
#include "Forms/Settings/fmDefParam.h"
#include "BusiModel/Foundation/kvldFoundationState.h"
#include "Platform/Ui/Grid/ThunderGridInplaceEdit.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QToolBar>
#include <QToolButton>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

struct TSteelRefreshInMainWindow : kvld::test::TMainWindowScene {
    TSteelRefreshInMainWindow() : FCalcSteel(std::exchange(GetDrawSetting().CalcSteel, true)) {}
    ~TSteelRefreshInMainWindow() override { GetDrawSetting().CalcSteel = FCalcSteel; }

    // The project open, its sheet on the first storey shown on the board.
    TCaBluePrint& OpenSheet()
    {
        FForm.OpenProjectFolder(SavedProject("钢筋", {"一层平面"}), "钢筋");
        // Opening takes the program's option; a scene that calculates as the
        // user draws switches it on after.
        if (FCalculateAsDrawn) {
            kvld::SetAutoCalcEnabled(true);
            // The bars weigh as soon as they are made, to the shipped precision.
            FForm.GetProject()->GetPrecisionList()->LoadFromFile(std::filesystem::path(KVLD_RESOURCES) / "系统数据" /
                                                                 "Precision.prs");
            for (const char* diameter : {"25", "28"})
                GetProjectSteelProportionList()->AddProportion(diameter, diameter == std::string_view("25") ? "3.85" : "4.83",
                                                              "", kOrdinarySteel);
        }
        FForm.show();
        TCaBluePrint& sheet = *FForm.GetCurrentBluePrint();
        sheet.GetMapToFloor()->AddFloor(*FForm.GetProject()->GetFloorList()->FloorAt(1));
        kvld::test::LinkToAnAxisNet(*FForm.GetProject(), sheet);
        sheet.SetImageFileName(kvld::test::WritePicture(FDir.Path(), "一层.png", 600, 400).string());
        sheet.SetHorzScale(1);
        sheet.SetVertScale(1);
        FForm.GetImageForm()->resize(800, 600);
        EXPECT_TRUE(FForm.GetImageForm()->ShowBluePrint(&sheet));
        return sheet;
    }
    // "新建矩形砼柱" of the quick-add window on the shipped kind "砼柱",
    // made current by "关闭".
    TCaComponentSet* MakeRectanglePillarSet()
    {
        FForm.FindAction("actFrmComponentSet")->trigger();
        FForm.GetComponentSetForm()->actAdd().trigger();
        TfrmFastAddCompSet& form = *FForm.GetFastAddForm();
        TfrmSelCompSetView& view = form.Picker().frmSelCompSetView();
        QTreeWidgetItem* node = view.FindSetNode("砼柱");
        if (!node)
            return nullptr;
        QTreeWidget& tree = view.tvStoreView();
        tree.scrollToItem(node);
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(node).center());
        for (QAction* action : form.pmNewCompSet().actions())
            if (action->text() == "新建矩形砼柱")
                action->trigger();
        QTest::mouseClick(&form.btnOk(), Qt::LeftButton);
        QApplication::processEvents();
        TCaComponentSetList& sets = *FForm.GetProject()->GetComponentSetList();
        return sets.GetCount() == 1 ? sets.GetComponentSet(0) : nullptr;
    }
    // One click on the board at the model point (X, Y).
    void ClickAt(double X, double Y)
    {
        TfrmImage& image = *FForm.GetImageForm();
        kvld::TImageBoard& board = image.Board();
        double x = 0, y = 0;
        ASSERT_TRUE(board.ModelToImage(X, Y, x, y));
        QTest::mouseClick(image.Image, Qt::LeftButton, {}, QPoint(board.ImageToScreenX(x), board.ImageToScreenY(y)));
        QApplication::processEvents();
    }
    // The bars of the floor instance of the project's first placed component.
    static std::vector<TCaBaseCompSteel*> Bars(TCaProject& Project)
    {
        std::vector<TCaBaseCompSteel*> bars;
        TCaBluePrintComponentList& placed = *Project.GetBluePrintComponentList();
        auto* first = placed.GetCount() > 0 ? dynamic_cast<TCaBluePrintComponent*>(placed.GetItem(0)) : nullptr;
        TCaComponent* component = first ? first->GetFloorComponent(0) : nullptr;
        auto* steel = component ? dynamic_cast<TCaSteel*>(component->GetCaSteel()->GetSteelItem()) : nullptr;
        if (!steel)
            return bars;
        TCaCompSingleSteelList& list = *steel->GetCompSteelList();
        for (int i = 0; i < list.GetCount(); ++i)
            bars.push_back(list.Items(i));
        return bars;
    }

    // The shipped rectangle pillar with the long bars 12C25, placed once.
    void DrawPillar()
    {
        TCaBluePrint& sheet = OpenSheet();
        TCaComponentSet* pillar = MakeRectanglePillarSet();
        ASSERT_NE(pillar, nullptr);
        auto* section = dynamic_cast<TCaListParameterizeShape*>(pillar->GetParameterizeShape());
        ASSERT_NE(section, nullptr);
        {
            // Made as a loaded project's are, in the undo pages: made between
            // steps the outline would lie in the ordinary heap beside page
            // objects, which an undo of a later step cannot keep whole.
            const TCaNonUndoableScope loaded;
            // The shipped section leaves the notations to the user.
            section->GetSteelParamList()->SetParamExprByCode("全部纵筋", "12C25");
            kvld::test::AddRectShape(sheet, "轮廓", 100, 100, 300, 200);
        }
        ClickAt(100, 100);
        ASSERT_EQ(pillar->GetInstanceCount(), 1);
    }
    // The codes of 12C25's bars, counted: four corners and four middle bars on
    // each pair of sides, each with its dowel on the lowest storey.
    static std::map<std::string, int> TwelveBarCodes()
    {
        return {{"角筋", 4}, {"角部插筋", 4}, {"B边纵筋", 4}, {"B边插筋", 4}, {"H边纵筋", 4}, {"H边插筋", 4}};
    }
    // The codes of the bars, counted.
    static std::map<std::string, int> Codes(const std::vector<TCaBaseCompSteel*>& Bars)
    {
        std::map<std::string, int> codes;
        for (const TCaBaseCompSteel* bar : Bars)
            ++codes[bar->GetCode()];
        return codes;
    }
    // The project's first placed pillar selected on the board and shown in
    // "构件参数", its pane in front: the panel's rows.
    TThunderDataProvider& ShowPlacedPillarInThePanel()
    {
        TCaProject& project = *FForm.GetProject();
        kvld::TImageBoard& board = FForm.GetImageForm()->Board();
        board.SelectShapesOfBluePrintComponent(
            dynamic_cast<TCaBluePrintComponent*>(project.GetBluePrintComponentList()->GetItem(0)));
        board.RefreshAndNotify();
        FForm.FindAction("actFrmCompSetProp")->trigger();
        FForm.resize(1280, 800);
        FForm.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&FForm));
        TfrmCompSetPropShow& panel = *FForm.GetCompSetPropForm();
        EXPECT_NE(panel.Logic().Editor().GetBoundComponent(), nullptr);
        // The unit-weight table the diameters are checked against.
        EXPECT_NE(GetProjectSteelProportionList(), nullptr);
        if (TCaSteelProportionList* weights = GetProjectSteelProportionList()) {
            weights->AddProportion("25", "3.85", "3.85", kOrdinarySteel);
            weights->AddProportion("8", "0.395", "0.395", kOrdinarySteel);
        }
        return panel.Logic().Editor().Provider();
    }
    // Text typed into the value of the row of Code: what the row shows after
    // (empty when there is no such row or the text was refused).
    static std::string TypeInto(TThunderDataProvider& Provider, std::string_view Code, const std::string& Text)
    {
        for (int i = 0; i < Provider.GetRowCount(); ++i) {
            std::string code;
            Provider.GetText(i, "Code", code);
            if (code != Code)
                continue;
            if (!Text.empty() && Provider.SetEditText(i, "ParamExpr", Text) != 0)
                return {};
            std::string shown;
            Provider.GetText(i, "ParamExpr", shown);
            return shown;
        }
        return {};
    }
    // Grade and diameter of the bars of each code ("角筋" → {"C25"}).
    static std::map<std::string, std::set<std::string>> Sizes(const std::vector<TCaBaseCompSteel*>& Bars)
    {
        std::map<std::string, std::set<std::string>> sizes;
        for (const TCaBaseCompSteel* bar : Bars)
            sizes[bar->GetCode()].insert(bar->GetSteelLevel() + bar->GetSteelDiameter());
        return sizes;
    }
    // The "..." of "全部纵筋" in "构件参数": the section edit window it shows.
    TfrmSectionEdit* OpenSectionEditor()
    {
        TfrmCompSetPropShow& panel = *FForm.GetCompSetPropForm();
        TThunderDataProvider& provider = panel.Logic().Editor().Provider();
        for (int i = 0; i < provider.GetRowCount(); ++i) {
            std::string code;
            provider.GetText(i, "Code", code);
            if (code != "全部纵筋")
                continue;
            TThunderGrid& grid = panel.frmPropEditor().thgParamList();
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.CellRect(1, grid.DataRowToGridRow(i)).center());
            grid.ShowEditor();
            TThunderGridInplaceEdit* editor = grid.GetInplaceEditor();
            if (!editor || editor->EditStyle() != TThunderGridInplaceEdit::esEllipsis)
                return nullptr;
            QTest::mouseClick(editor, Qt::LeftButton, {}, editor->ButtonRect().center());
        }
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* window = dynamic_cast<TfrmSectionEdit*>(top); window && window->isVisible())
                return QTest::qWaitForWindowExposed(window) ? window : nullptr;
        return nullptr;
    }
    // "布角筋" of the window's rebar editor with Text typed into its steel
    // information box, then a right click on the canvas.
    static void PlaceCornerBars(TfrmSectionEdit& Window, const char* Text)
    {
        TfrmSectionSteelConfig& editor = *Window.SteelEditor;
        QTest::mouseClick(editor.tlbTop->widgetForAction(editor.actDisposeCornerSteel), Qt::LeftButton);
        Window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Window));
        QLineEdit& box = *editor.cbbSteelInfo->lineEdit();
        QTest::mouseClick(&box, Qt::LeftButton);
        box.selectAll();
        QTest::keyClicks(&box, Text);
        editor.Image->setFocus();
        QApplication::processEvents();
        QTest::mouseClick(editor.Image, Qt::RightButton, {}, QPoint(30, 30));
    }
    std::vector<std::string> SummaryRows(const std::vector<std::string>& Fields = {"DisplayName"})
    {
        FForm.FindAction("actFrmSumSteelList")->trigger();
        TfrmSteelSummaryList& list = *FForm.GetSteelSummaryListForm();
        EXPECT_TRUE(list.isVisible());
        return GridRows(list.thgSteelSummaryList(), Fields);
    }
    // The summed weight of the bars, in kg.
    static double Weight(const std::vector<TCaBaseCompSteel*>& Bars)
    {
        double kg = 0;
        for (const TCaBaseCompSteel* bar : Bars)
            kg += bar->GetSteelWeight() * std::atof(bar->GetSteelRadical().c_str());
        return kg;
    }

    bool FCalcSteel;
    bool FCalculateAsDrawn = false;
};

} // namespace

TEST_F(TSteelRefreshInMainWindow, ARecalculationCalculatesTheBarsOfADrawnPillarIntoTheSteelSummary)
{
    DrawPillar();
    TCaProject& project = *FForm.GetProject();
    EXPECT_TRUE(Bars(project).empty());
    EXPECT_EQ(project.GetSteelSummaryList()->GetCount(), 0);

    FForm.FindAction("actPrjReCalc")->trigger();
    // 12C25: four corners and four middle bars on each pair of sides, each
    // with its dowel on the lowest storey.
    EXPECT_EQ(Codes(Bars(project)), TwelveBarCodes());
    EXPECT_EQ(SummaryRows(), std::vector<std::string>{"HRB400(C)(20以外)"});
}

TEST_F(TSteelRefreshInMainWindow, WithoutCalcSteelTheRecalculationLeavesTheSteelUncalculated)
{
    GetDrawSetting().CalcSteel = false;
    DrawPillar();
    FForm.FindAction("actPrjReCalc")->trigger();
    EXPECT_TRUE(Bars(*FForm.GetProject()).empty());
    EXPECT_TRUE(SummaryRows().empty());
}

// The user's order: the pillar placed and calculated before its bars are
// known, its long bars then typed into "构件参数": the next "重新计算" makes
// them, instead of keeping the empty steel of the first calculation.
TEST_F(TSteelRefreshInMainWindow, BarsTypedIntoTheParameterPanelAfterARecalculationAreMadeByTheNext)
{
    TCaBluePrint& sheet = OpenSheet();
    TCaComponentSet* pillar = MakeRectanglePillarSet();
    ASSERT_NE(pillar, nullptr);
    kvld::test::AddRectShape(sheet, "轮廓", 100, 100, 300, 200);
    ClickAt(100, 100);
    ASSERT_EQ(pillar->GetInstanceCount(), 1);
    TCaProject& project = *FForm.GetProject();
    FForm.FindAction("actPrjReCalc")->trigger();
    EXPECT_TRUE(Bars(project).empty());

    // The placed pillar selected: the panel shows it; "全部纵筋" typed.
    TThunderDataProvider& provider = ShowPlacedPillarInThePanel();
    ASSERT_EQ(TypeInto(provider, "全部纵筋", "12C25"), "12C25");

    FForm.FindAction("actPrjReCalc")->trigger();
    EXPECT_EQ(Bars(project).size(), 24u);
}

// The shipped rectangle pillar comes with its hoop legs, 4*4: the user types
// the long bars and the hoops, "A8@100/200" without legs in parentheses, and
// the recalculation lays the hoops out from those legs. 4 legs a side, the
// first layout on each (B and H 1): the outer hoop and an inner "2#" hoop
// across B, another "2#" across H; the same layout once over the pillar's
// height and once in the beam-column core (no "核芯区箍筋" of its own typed).
TEST_F(TSteelRefreshInMainWindow, HoopsTypedWithoutLegsAreLaidOutFromTheShippedPillarsLegs)
{
    TCaBluePrint& sheet = OpenSheet();
    TCaComponentSet* pillar = MakeRectanglePillarSet();
    ASSERT_NE(pillar, nullptr);
    kvld::test::AddRectShape(sheet, "轮廓", 100, 100, 300, 200);
    ClickAt(100, 100);
    ASSERT_EQ(pillar->GetInstanceCount(), 1);

    TThunderDataProvider& provider = ShowPlacedPillarInThePanel();
    EXPECT_EQ(TypeInto(provider, "肢数", ""), "4*4");
    ASSERT_EQ(TypeInto(provider, "全部纵筋", "12C25"), "12C25");
    ASSERT_EQ(TypeInto(provider, "箍筋", "A8@100/200"), "A8@100/200");

    FForm.FindAction("actPrjReCalc")->trigger();
    std::vector<std::string> hoops;
    for (const TCaBaseCompSteel* bar : Bars(*FForm.GetProject()))
        if (bar->GetCode() == "箍筋")
            hoops.push_back(bar->GetSteelLevel() + bar->GetSteelDiameter() + " " + bar->GetHoopSteelNo());
    const std::vector<std::string> layout = {"A8 外侧箍筋(1#)", "A8 2#", "A8 2#"};
    std::vector<std::string> expected = layout;
    expected.insert(expected.end(), layout.begin(), layout.end());
    EXPECT_EQ(hoops, expected);
}

// While the program calculates as the user draws ("AutoCalc"), the steel is
// calculated with the model: the clicked pillar has its 24 bars without
// "重新计算", and the long bars typed into "构件参数" afterwards are the
// pillar's bars at once, "钢筋汇总" showing their new weight. 12C25 gives
// 24 bars of C25 (four corners, four on each pair of sides, each with its
// dowel); "4C28+8C25" the four corners and their dowels in C28, heavier
// (4.83 against 3.85 kg/m).
struct TAutoCalcSteel : TSteelRefreshInMainWindow {
    TAutoCalcSteel() : FAutoCalc(kvld::AutoCalcEnabled()) { FCalculateAsDrawn = true; }
    ~TAutoCalcSteel() override { kvld::SetAutoCalcEnabled(FAutoCalc); }
    // Kilograms as "钢筋汇总" shows them: tonnes to three places.
    static std::string Tonnes(double Kg) { return kvld::FloatToStr(std::round(Kg) / 1000); }
    bool FAutoCalc;
};

TEST_F(TAutoCalcSteel, ADrawnOrEditedPillarsBarsAreCalculatedAtOnceIntoTheSteelSummary)
{
    DrawPillar();
    ASSERT_TRUE(kvld::AutoCalcEnabled());
    TCaProject& project = *FForm.GetProject();
    const std::vector<TCaBaseCompSteel*> drawn = Bars(project);
    EXPECT_EQ(drawn.size(), 24u);
    EXPECT_EQ(Sizes(drawn)["角筋"], std::set<std::string>{"C25"});
    const double before = Weight(drawn);
    EXPECT_GT(before, 0);
    EXPECT_EQ(SummaryRows({"DisplayName", "TotalWeight"}), std::vector<std::string>{"HRB400(C)(20以外) " + Tonnes(before)});

    TThunderDataProvider& provider = ShowPlacedPillarInThePanel();
    ASSERT_EQ(TypeInto(provider, "全部纵筋", "4C28+8C25"), "4C28+8C25");
    const std::vector<TCaBaseCompSteel*> edited = Bars(project);
    const auto sizes = Sizes(edited);
    EXPECT_EQ(sizes.at("角筋"), std::set<std::string>{"C28"});
    EXPECT_EQ(sizes.at("角部插筋"), std::set<std::string>{"C28"});
    EXPECT_EQ(sizes.at("B边纵筋"), std::set<std::string>{"C25"});
    const double after = Weight(edited);
    EXPECT_GT(after, before);
    EXPECT_EQ(SummaryRows({"DisplayName", "TotalWeight"}), std::vector<std::string>{"HRB400(C)(20以外) " + Tonnes(after)});
}

// Without "AutoCalc" drawing leaves the steel to "重新计算"; the navigator's
// "工程设置已修改，是否重新计算工程？", answered Yes on opening "工程构件" after a
// steel setting changed, recalculates the steel too: the pillar has its bars
// and "钢筋汇总" their line. The unit weight of C25 then changed (3.85 to
// 4.0 kg/m) and the question answered again: every bar keeps its length and
// weighs by the new unit weight (a corner bar of 2405 mm 9.26 -> 9 kg before,
// 9.62 -> 10 kg after, as the project keeps whole kilograms).
TEST_F(TSteelRefreshInMainWindow, TheNavigatorsRecalculationAfterASettingsChangeCalculatesTheSteel)
{
    DrawPillar();
    TCaProject& project = *FForm.GetProject();
    TCaSteelProportionList& weights = *GetProjectSteelProportionList();
    weights.AddProportion("25", "3.85", "3.85", kOrdinarySteel);
    EXPECT_TRUE(Bars(project).empty());
    kvld::TGroupBar& bar = *FForm.GetNavigator()->RzGroupBar1;
    const auto openComponents = [&] {
        bar.GroupHeader(TfrmNavigator::GroupIndex(kvld::TNavigatorGroup::Pages))->click();
        bar.GroupHeader(TfrmNavigator::GroupIndex(kvld::TNavigatorGroup::Components))->click();
        QApplication::processEvents();
    };
    FNotifier.FAnswer = true;
    project.GetProjectSettingsMngrs()->ReportSettingChanged(2);
    openComponents();
    std::vector<std::string> asked;
    for (const auto& message : FNotifier.FMessages)
        if (message.FText == kvld::kRecalculateQuestion)
            asked.push_back(message.FText);
    EXPECT_EQ(asked.size(), 1u);
    const std::vector<TCaBaseCompSteel*> bars = Bars(project);
    EXPECT_EQ(Codes(bars), TwelveBarCodes());
    EXPECT_EQ(SummaryRows(), std::vector<std::string>{"HRB400(C)(20以外)"});
    // The test project keeps weights to whole kilograms (its precision): a
    // bar of L mm weighs round(3.85 L / 1000) kg.
    std::multiset<double> lengths;
    for (const TCaBaseCompSteel* each : bars) {
        lengths.insert(each->GetSteelLength());
        EXPECT_DOUBLE_EQ(each->GetSteelWeight(), std::round(3.85 * each->GetSteelLength() / 1000)) << each->GetCode();
    }

    const int c25 = weights.IndexOfEntry(kOrdinarySteel, "25");
    ASSERT_GE(c25, 0);
    weights.GetRow(c25)->SetProportion("4");
    ASSERT_DOUBLE_EQ(weights.GetProportion("25"), 4);
    project.GetProjectSettingsMngrs()->ReportSettingChanged(1);
    openComponents();
    const std::vector<TCaBaseCompSteel*> reweighed = Bars(project);
    ASSERT_EQ(reweighed.size(), 24u);
    std::multiset<double> kept;
    for (const TCaBaseCompSteel* each : reweighed)
        kept.insert(each->GetSteelLength());
    EXPECT_EQ(kept, lengths);
    for (const TCaBaseCompSteel* each : reweighed) {
        SCOPED_TRACE(each->GetCode());
        // 4 kg/m: a bar of L mm weighs round(4 L / 1000) kg.
        EXPECT_DOUBLE_EQ(each->GetSteelWeight(), std::round(4 * each->GetSteelLength() / 1000));
    }
}

// The drawn pillar's section edited in "截面编辑", the program's
// "AutoCalc" switch given back afterwards.
struct TSectionEditorWindow : TSteelRefreshInMainWindow {
    // The program registers its commands at start, the section steel tools among them.
    TSectionEditorWindow() : FAutoCalc(kvld::AutoCalcEnabled()) { RegisterCommandClasses(); }
    ~TSectionEditorWindow() override
    {
        UnregisterCommandClasses();
        kvld::SetAutoCalcEnabled(FAutoCalc);
    }
    // The pillar drawn and calculated, the switch set as the program's options
    // would set it for the open project, and "截面编辑" opened on the pillar
    // (nil when it does not show).
    TfrmSectionEdit* OpenOnTheDrawnPillar(bool Immediate)
    {
        DrawPillar();
        if (HasFatalFailure())
            return nullptr;
        FForm.FindAction("actPrjReCalc")->trigger();
        kvld::SetAutoCalcEnabled(Immediate);
        // The "..." of "全部纵筋" shows only while "截面编辑" is "是".
        EXPECT_EQ(TypeInto(ShowPlacedPillarInThePanel(), "截面编辑", "是"), "是");
        GetProjectSteelProportionList()->AddProportion("28", "4.83", "4.83", kOrdinarySteel);
        return OpenSectionEditor();
    }
    bool FAutoCalc;
};
// Corner bars laid out in "截面编辑" (opened by the "..." of "全部纵筋" in
// "构件参数", with "截面编辑" "是") are the pillar's: its long bars read
// "4C28+8C25" at once, the project and its steel are calculated at once
// (C28 corner bars) while the program calculates immediately ("AutoCalc",
// the parameter), and the next "重新计算" makes C28 corner bars in either
// case; the side bars keep C25.
struct TSectionEditorBars : TSectionEditorWindow, ::testing::WithParamInterface<bool> {};

TEST_P(TSectionEditorBars, CornerBarsPlacedInTheSectionEditorAreThePillarsBars)
{
    const bool immediate = GetParam();
    TfrmSectionEdit* window = OpenOnTheDrawnPillar(immediate);
    ASSERT_NE(window, nullptr);
    TCaProject& project = *FForm.GetProject();
    auto* pillar = dynamic_cast<TCaBluePrintComponent*>(project.GetBluePrintComponentList()->GetItem(0));
    TCaComponent& floor = *pillar->GetFloorComponent(0);
    {
        const TCaNonUndoableScope calculated;
        floor.SetIsChanged(false);
    }
    PlaceCornerBars(*window, "4C28");
    auto* section = dynamic_cast<TCaListParameterizeShape*>(pillar->GetParameterizeShape());
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->GetSteelParamList()->FindParamByCode("全部纵筋")->GetParamExpr(), "4C28+8C25");
    EXPECT_TRUE(floor.GetIsChanged()) << "the floor's instance is marked changed";
    // Calculated at once, the bars with the rest, only while the program
    // calculates immediately; else the bars are made again by "重新计算".
    EXPECT_EQ(project.GetIsCalculated(), immediate);
    EXPECT_EQ(Sizes(Bars(project))["角筋"], std::set<std::string>{immediate ? "C28" : "C25"});
    // Under a virtual X server (KVLD_SCREENSHOT_DIR set) the window is saved.
    if (const char* out = std::getenv("KVLD_SCREENSHOT_DIR")) {
        const std::filesystem::path file = std::filesystem::path(out) / "截面编辑_角筋.png";
        EXPECT_TRUE(window->grab().save(QString::fromStdString(file.string())));
    }
    // "停止" (Esc) calculates as the write-back does.
    project.SetCalculated(false);
    QTest::keyClick(window->SteelEditor->Image, Qt::Key_Escape);
    EXPECT_EQ(project.GetIsCalculated(), immediate);
    // Closing writes the bars back and tells no one.
    {
        const TCaNonUndoableScope calculated;
        project.Calculate();
    }
    window->close();
    EXPECT_TRUE(project.GetIsCalculated());
    FForm.FindAction("actPrjReCalc")->trigger();
    const auto sizes = Sizes(Bars(project));
    EXPECT_EQ(sizes.at("角筋"), std::set<std::string>{"C28"});
    EXPECT_EQ(sizes.at("B边纵筋"), std::set<std::string>{"C25"});
    EXPECT_EQ(sizes.at("H边纵筋"), std::set<std::string>{"C25"});
}

INSTANTIATE_TEST_SUITE_P(Calculation, TSectionEditorBars, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& Info) {
                             return Info.param ? "AutoCalc" : "Recalculated";
                         });

// While the program calculates immediately, "停止" (Esc) in the section
// editor calculates the project in a step "重新计算" that writes the model
// only inside itself: "撤消" takes it back with no refusal, and "重做" is
// offered.
TEST_F(TSectionEditorWindow, StoppingTheEditorCalculatesInAStepThatUndoTakesBack)
{
    const kvld::test::TRecordingStore recording;
    TfrmSectionEdit* window = OpenOnTheDrawnPillar(true);
    ASSERT_NE(window, nullptr);
    TCaProject& project = *FForm.GetProject();
    PlaceCornerBars(*window, "4C28");
    {
        const TCaNonUndoableScope uncalculated;
        project.SetCalculated(false);
    }

    const kvld::test::TStrictPagesScope strict;
    FNotifier.FMessages.clear();
    QTest::keyClick(window->SteelEditor->Image, Qt::Key_Escape);
    EXPECT_TRUE(project.GetIsCalculated());
    ASSERT_EQ(recording.Captions(), std::vector<std::string>{"重新计算"});
    FForm.ActionManager1Update();
    FForm.FindAction("actUndo")->trigger();
    EXPECT_TRUE(FNotifier.FMessages.empty()) << "no step refused";
    EXPECT_TRUE(recording.Captions().empty());
    const std::vector<std::string>* redo = TCaUndoRedoManager::GetInstance().GetRedoCaptions(1);
    ASSERT_NE(redo, nullptr);
    EXPECT_EQ(*redo, std::vector<std::string>{"重新计算"});
    window->close();
}

// "设置" with "实时计算" switched on while a project is open asks
// "切换为实时计算，是否要重新计算工程？"; answered Yes, the recalculation lays
// the steel too, as "重新计算" does: the drawn pillar has its 24 bars and
// "钢筋汇总" their line.
TEST_F(TSteelRefreshInMainWindow, SwitchingToAutomaticCalculationInTheSettingsRecalculatesTheSteel)
{
    const bool autoCalc = kvld::AutoCalcEnabled();
    DrawPillar();
    TCaProject& project = *FForm.GetProject();
    ASSERT_TRUE(Bars(project).empty());
    FNotifier.FAnswer = true;
    bool switched = false;
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<TfrmDefParam*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        kvld::TDefParam& logic = form->Logic();
        for (int row = 0; row < logic.GetRowCount(0); ++row)
            if (logic.GetKey(0, row) == "AutoCalc")
                switched = logic.SetValue(0, row, "是");
        form->btnOKClick();
    });
    FForm.FindAction("actSetting")->trigger();
    ASSERT_TRUE(switched);
    EXPECT_EQ(Codes(Bars(project)), TwelveBarCodes());
    EXPECT_EQ(SummaryRows(), std::vector<std::string>{"HRB400(C)(20以外)"});
    kvld::SetAutoCalcEnabled(autoCalc);
}
