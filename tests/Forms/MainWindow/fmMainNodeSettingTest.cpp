// The navigator's "节点设置" and "箍筋公式" tabs in the real main window,
// offscreen: a node picture chosen in "选择节点构造图" and saved with the
// project reaches the project's 节点设置.xml; the hoop formulas show the rows
// of the limb combination chosen.
#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"

#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "BusiModel/Steel/unCaNodeSettingList.h"
#include "BusiModel/Steel/unCaNodeSettingsDBReader.h"
#include "BusiModel/Steel/unCaSteelHoopFormulaList.h"
#include "Forms/Navigator/fmCalSetting.h"
#include "Forms/Navigator/fmNavigator.h"
#include "Forms/Navigator/kvldNavigator.h"
#include "Forms/Settings/fmNodeSetting.h"
#include "Forms/Settings/fmSelNodePicture.h"
#include "Forms/Settings/fmSteelHoopFormula.h"
#include "support/NodeSettingsDatabase.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "Library/Rules/unOption.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/VectorIconViewerGrid.h"
#include "Platform/Ui/kvldGroupBar.h"
#include "Platform/Ui/kvldKindTabWidget.h"

#include <QApplication>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

struct TNodeSettingWindow : kvld::test::TMainWindowScene {
    TNodeSettingWindow()
    {
        const fs::path file = FDatabase.Path() / "NodeSettings.FDB";
        kvld::test::CreateNodeSettingsDatabase(file, R"(
            INSERT INTO "Master" VALUES (1, '柱顶纵筋节点');
            INSERT INTO "Detail" VALUES (1, 1, '顶层中柱节点1', '弯折12d', '纵筋=Hn+12*d{1021}', 0, 0, '1021', NULL);
            INSERT INTO "Detail" VALUES (2, 1, '顶层中柱节点2', '直锚', '纵筋=Hn{1011}', -1, 0, '1011', NULL);
        )");
        GetNodeSettingsDBReader().OpenDatabase(file);
    }
    ~TNodeSettingWindow() override { GetNodeSettingsDBReader().OpenDatabase(fs::path()); }

    void OpenProject(const std::string& HoopFormulas)
    {
        FFolder = SavedProject("节点工程", {"一层"});
        const fs::path steel = fs::path(FFolder) / "钢筋计算规则";
        fs::create_directories(steel);
        fs::copy_file(fs::path(KVLD_RESOURCES) / "系统数据" / "钢筋数据" / "节点设置.xml", steel / "节点设置.xml",
                      fs::copy_options::overwrite_existing);
        FDir.Write(steel.lexically_relative(FDir.Path()) / "箍筋公式.xml", HoopFormulas);
        FForm.show();
        FForm.OpenProjectFolder(FFolder, "节点工程");
        FNotifier.FMessages.clear();
    }
    // The navigator's steel settings with the tab of Caption active.
    template <class TPage> TPage* ShowTab(const char* Caption)
    {
        TfrmNavigator& navigator = *FForm.GetNavigator();
        kvld::TGroupBar& bar = *navigator.RzGroupBar1;
        const int group = TfrmNavigator::GroupIndex(kvld::TNavigatorGroup::Settings);
        bar.GroupHeader(group)->click();
        bar.ClickItem(group, static_cast<int>(kvld::TSettingItem::SteelSettings));
        kvld::TKindTabWidget& tabs = *navigator.frmCalSetting()->PgCCalSet;
        for (int i = 0; i < tabs.count(); ++i)
            if (tabs.tabText(i) == Caption)
                tabs.setCurrentIndex(i);
        return dynamic_cast<TPage*>(navigator.SettingPage(Caption));
    }

    // The node settings page over the shipped node settings database, on a
    // project of the shipped node settings; nullptr when the page is missing.
    TFrmNodeSettingFrame* ShowTheShippedDatabasesNodes()
    {
        std::ifstream in(fs::path(KVLD_RESOURCES) / "nodesettings" / "NodeSettings.sql", std::ios::binary);
        const std::string script{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const fs::path shipped = FDatabase.Path() / "ShippedNodeSettings.FDB";
        kvld::test::CreateDatabase(shipped, script);
        if (HasFatalFailure() || !GetNodeSettingsDBReader().OpenDatabase(shipped))
            return nullptr;
        OpenProject("<SHFList SSL=\"\" DSL=\"\"></SHFList>");
        auto* page = ShowTab<TFrmNodeSetting>("节点设置");
        return page ? &page->FrmNodeSettingFrame() : nullptr;
    }

    // What "选择节点构造图" showed for the node of grid row Row, and the name the
    // grid took once the construction at Position was double-clicked.
    struct TPicked {
        int FShown = -1;
        bool FDrawn = true;
        std::string FValue;
    };
    static TPicked PickConstruction(TThunderGrid& Grid, int Row, int Position)
    {
        TPicked picked;
        QTimer::singleShot(0, [&] {
            auto* dialog = dynamic_cast<TFrmSelNodePicture*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            picked.FShown = dialog->NodePictureList->GetItemCount();
            for (const kvld::TBitmap32* picture : dialog->Logic().Pictures())
                picked.FDrawn = picked.FDrawn && picture->Width() > 0;
            dialog->NodePictureList->OnItemClick(Position);
            dialog->NodePictureList->OnItemDblClick(Position);
        });
        bool changed = false;
        Grid.OnEditButtonClick(&Grid, 2, Row, "DispName", picked.FValue, changed);
        return picked;
    }

    kvld::test::TFbTestFolder FDatabase;
    std::string FFolder;
};

} // namespace

TEST_F(TNodeSettingWindow, ANodePictureChosenAndSavedReachesTheProjectsNodeSettings)
{
    ASSERT_FALSE(HasFatalFailure());
    OpenProject("<SHFList SSL=\"\" DSL=\"\"></SHFList>");
    auto* page = ShowTab<TFrmNodeSetting>("节点设置");
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->isVisible());
    TThunderGrid& grid = page->FrmNodeSettingFrame().Grid();
    const std::vector<std::string> rows = GridRows(grid, {"Index", "Node", "DispName"});
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), "1 柱顶纵筋节点 顶层中柱节点1");
    // Under a virtual X server the page and the dialog are kept as pictures.
    const char* pictures = std::getenv("KVLD_SCREENSHOT_DIR");
    if (pictures) {
        EXPECT_TRUE(FForm.grab().save(QString::fromStdString((fs::path(pictures) / "设置_节点设置_节点.png").string())));
    }

    // The dialog shows both variants; the second is clicked and taken.
    int shown = -1;
    QTimer::singleShot(0, [&] {
        auto* dialog = dynamic_cast<TFrmSelNodePicture*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle().toStdString(), "选择节点构造图");
        shown = dialog->NodePictureList->GetItemCount();
        if (pictures) {
            EXPECT_TRUE(dialog->grab().save(QString::fromStdString((fs::path(pictures) / "选择节点构造图.png").string())));
        }
        dialog->NodePictureList->OnItemClick(1);
        dialog->NodePictureList->OnItemDblClick(1);
    });
    std::string value;
    bool changed = false;
    grid.OnEditButtonClick(&grid, 2, 1, "DispName", value, changed);
    EXPECT_EQ(shown, 2);
    EXPECT_TRUE(changed);
    EXPECT_EQ(value, "顶层中柱节点2");
    EXPECT_EQ(GridRows(grid, {"Index", "Node", "DispName"}).front(), "1 柱顶纵筋节点 顶层中柱节点2");

    FForm.FindAction("actProjectSave")->trigger();
    auto saved = kvld::MakeObject<TCaNodeSettingList>();
    ASSERT_EQ(saved->LoadFromFile(fs::path(FFolder) / "钢筋计算规则" / "节点设置.xml"), 0);
    const TCaNodeSettingParam* node = saved->FindByNode("柱顶纵筋节点");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->GetField(TNodeField::DispName), "顶层中柱节点2");
    EXPECT_EQ(node->GetField(TNodeField::NodePicture), "2");
    EXPECT_EQ(node->GetField(TNodeField::NodeFormula), "纵筋=Hn{1011}");
    EXPECT_EQ(node->GetField(TNodeField::IsAnchor), "是");
    EXPECT_EQ(node->GetField(TNodeField::PicNo), "1011");
}

// The shipped node settings database: the opening node of the shear walls
// offers its four constructions, and the one picked becomes the formula the
// open project's steel calculation reads (the figures of each are worked in
// the take-off tests).
TEST_F(TNodeSettingWindow, TheOpeningNodeOfTheShippedDatabaseOffersFourConstructionsAndThePickedOneIsCalculated)
{
    ASSERT_FALSE(HasFatalFailure());
    TFrmNodeSettingFrame* shown = ShowTheShippedDatabasesNodes();
    ASSERT_NE(shown, nullptr);
    TFrmNodeSettingFrame& frame = *shown;
    frame.rbKinds[1]->click();
    TThunderGrid& grid = frame.Grid();
    const std::vector<std::string> rows = GridRows(grid, {"Node", "DispName"});
    const auto found = std::ranges::find(rows, std::string("水平钢筋遇洞口或端部无节点构造 水平钢筋遇洞口或端部无节点构造2"));
    ASSERT_NE(found, rows.end());
    const int row = static_cast<int>(found - rows.begin()) + 1;
    TCaNodeSettingParam* node = FForm.GetProject()->GetProjectSettingsMngrs()->GetNodeSettingList()->FindByNode(
        "水平钢筋遇洞口或端部无节点构造");
    ASSERT_NE(node, nullptr);

    struct TCase {
        int FPosition;
        const char* FName;
        const char* FFormula;
    };
    const TCase cases[] = {
        {0, "水平钢筋遇洞口或端部无节点构造1", "-[单筋!保护层]{}"},
        {2, "水平钢筋遇洞口或端部无节点构造3", "-[单筋!保护层]+[单筋!支座宽]-2*[单筋!保护层]{}"},
        {3, "水平钢筋遇洞口或端部无节点构造4", "-[单筋!保护层]+[单筋!支座宽]-2*[单筋!保护层]+10*[单筋!d]{}"},
        {1, "水平钢筋遇洞口或端部无节点构造2", "-[单筋!保护层]+10*[单筋!d]{}"},
    };
    for (const TCase& c : cases) {
        const auto [shown, drawn, value] = PickConstruction(grid, row, c.FPosition);
        EXPECT_EQ(shown, 4) << c.FName;
        EXPECT_TRUE(drawn) << c.FName;
        EXPECT_EQ(value, c.FName);
        EXPECT_EQ(node->GetField(TNodeField::DispName), c.FName);
        EXPECT_EQ(node->GetField(TNodeField::NodePicture), std::to_string(c.FPosition + 1)) << c.FName;
        EXPECT_EQ(node->GetField(TNodeField::NodeFormula), c.FFormula) << c.FName;
    }
}

// The shipped node settings database: each raft node of the foundations, and
// the nodes of beam, foundation-beam and middle-pillar ends, offers its
// constructions with their drawings, and the one picked becomes the formula
// and picture number the open project's steel calculation reads.
TEST_F(TNodeSettingWindow, TheNodesOfTheShippedDatabaseOfferTheirConstructionsAndThePickedOneIsTaken)
{
    ASSERT_FALSE(HasFatalFailure());
    TFrmNodeSettingFrame* shown = ShowTheShippedDatabasesNodes();
    ASSERT_NE(shown, nullptr);
    TFrmNodeSettingFrame& frame = *shown;
    TThunderGrid& grid = frame.Grid();
    TCaNodeSettingList& nodes = *FForm.GetProject()->GetProjectSettingsMngrs()->GetNodeSettingList();

    // The kind's button (its place in the page's row of kinds) shows the node.
    struct TCase {
        int FKind;
        const char* FNode;
        int FShown;
        int FPosition;
        const char* FName;
        const char* FFormula;
        const char* FPicNo;
    };
    const char* const toSupportFace = "纵筋=0.5*[单筋!支座宽]-[构件!保护层]+12*[单筋!d]{6021}";
    const char* const laE = "纵筋=[单筋!laE]{0001}";
    const TCase cases[] = {
        {5, "筏形基础端部无外伸下部钢筋遇梁构造", 1, 0, "筏形基础端部无外伸下部钢筋遇梁构造1", toSupportFace, "6021"},
        {5, "筏形基础端部无外伸上部钢筋遇梁构造", 1, 0, "筏形基础端部无外伸上部钢筋遇梁构造1", toSupportFace, "6021"},
        {5, "筏形基础端部无外伸下部钢筋遇墙构造", 1, 0, "筏形基础端部无外伸下部钢筋遇墙构造1", toSupportFace, "6021"},
        {5, "筏形基础端部无外伸上部钢筋遇墙构造", 1, 0, "筏形基础端部无外伸上部钢筋遇墙构造1", toSupportFace, "6021"},
        {5, "筏形基础钢筋遇承台/独基/承台梁/基础联系梁/条基构造", 2, 0, "节点1", laE, "0001"},
        {5, "筏形基础钢筋遇承台/独基/承台梁/基础联系梁/条基构造", 2, 1, "节点2", laE, "0001"},
        {5, "筏形基础钢筋锚入相邻筏板构造", 1, 0, "筏形基础钢筋锚入相邻筏板构造1", laE, "0001"},
        // The free edge of a raft, the ends of beams and foundation beams and
        // a middle pillar's top: each construction its bars take.
        {5, "筏板端部节点", 2, 1, "节点2", "纵筋=(-[构件!保护层])+([构件!板厚]-2*[构件!保护层]+150)/2{6021}", "6021"},
        {2, "框架梁端支座节点", 3, 1, "节点2",
         "纵筋-直=_MAX([单筋!laE],0.5*hc+5*[单筋!d]){0000}\n纵筋-弯=hc-[构件!保护层]+15*[单筋!d]{1000}", "0000"},
        {2, "框架梁端支座节点", 3, 2, "节点5", "纵筋=hc-[构件!保护层]{0000}", "0000"},
        {3, "非框架梁端支座节点", 2, 0, "节点1", "上部纵筋=hc-[构件!保护层]+15*[单筋!d]{1000}\n下部纵筋=12*[单筋!d]{0000}", "1000"},
        {6, "基础主梁端部节点", 2, 1, "节点2",
         "面筋-第一排=(-[构件!保护层])+12*[单筋!d]{1000}\n面筋-非第一排=(-[构件!保护层])+12*[单筋!d]{1000}\n"
         "底筋-第一排-弯折=(-[构件!保护层])+15*[单筋!d]{1000}\n底筋-第一排-非弯折=(-[构件!保护层])+12*[单筋!d]{1000}\n"
         "底筋-非第一排=(-[构件!保护层])+12*[单筋!d]{1000}",
         "1000"},
        {7, "基础次梁端部节点", 2, 1, "节点2",
         "面筋=_MAX(12*[单筋!d],0.5*hc){0000}\n底筋-直=[单筋!laE]{0000}\n底筋-弯=hc-[构件!保护层]+15*[单筋!d]{1000}", "0000"},
        {0, "柱顶纵筋节点", 3, 1, "顶层中柱节点2",
         "纵筋-直=[构件!柱高]-[本层单筋!本层露出长度]-[单筋!高位错开长度]-[构件!保护层]{0001}\n"
         "纵筋-弯=[构件!柱高]-[本层单筋!本层露出长度]-[单筋!高位错开长度]-[构件!保护层]+12*[单筋!d]{1001}",
         "0001"},
    };
    for (const TCase& c : cases) {
        frame.rbKinds[c.FKind]->click();
        const std::vector<std::string> rows = GridRows(grid, {"Node"});
        const auto found = std::ranges::find(rows, std::string(c.FNode));
        ASSERT_NE(found, rows.end()) << c.FNode;
        const int row = static_cast<int>(found - rows.begin()) + 1;
        TCaNodeSettingParam* node = nodes.FindByNode(c.FNode);
        ASSERT_NE(node, nullptr) << c.FNode;
        // Cleared first, so a pick of the variant already set still shows that
        // the dialog wrote it.
        node->Set<TNodeField::DispName>("");
        const auto [shown, drawn, value] = PickConstruction(grid, row, c.FPosition);
        EXPECT_EQ(shown, c.FShown) << c.FName;
        EXPECT_TRUE(drawn) << c.FName;
        EXPECT_EQ(value, c.FName);
        EXPECT_EQ(node->GetField(TNodeField::DispName), c.FName);
        EXPECT_EQ(node->GetField(TNodeField::NodePicture), std::to_string(c.FPosition + 1)) << c.FName;
        EXPECT_EQ(node->GetField(TNodeField::NodeFormula), c.FFormula) << c.FName;
        EXPECT_EQ(node->GetField(TNodeField::PicNo), c.FPicNo) << c.FName;
    }
}

// The limb counts the shipped steel options offer, for as long as a test runs.
struct TLimbOptions {
    TLimbOptions()
        : FAdded(GetGlobalOptionList()->FindOption("箍筋肢数列表") == nullptr)
    {
        if (!FAdded)
            return;
        TOption* limbs = GetGlobalOptionList()->AddOption("箍筋肢数列表");
        for (const char* count : {"2", "3", "4", "5", "6"})
            limbs->AddItem(count, count);
    }
    ~TLimbOptions()
    {
        if (FAdded)
            GetGlobalOptionList()->DeleteOption("箍筋肢数列表");
    }
    TLimbOptions(const TLimbOptions&) = delete;
    TLimbOptions& operator=(const TLimbOptions&) = delete;
    bool FAdded;
};

TEST_F(TNodeSettingWindow, TheHoopFormulasShowTheChosenLimbCombinationsRows)
{
    ASSERT_FALSE(HasFatalFailure());
    const TLimbOptions limbOptions;
    const auto row = [](const char* Group, const char* Code, const char* Count) {
        return std::string("<SteelHoopFormula FG=\"") + Group + "\" CD=\"" + Code + "\" LS=\"" + Group
            + "\" TN=\"1\" LSN=\"" + Count + "\" BF=\"B-2*bhc\" HF=\"H-2*bhc\" CF=\"2*(b+h)+2*Lw\"/>";
    };
    OpenProject("<?xml version=\"1.0\" encoding=\"UTF-8\"?><SHFList SSL=\"8*[gd]\" DSL=\"100\">" + row("5", "1#", "5")
                + row("5", "2#", "2") + row("2", "1#", "2") + "</SHFList>");
    auto* page = ShowTab<TFrmSteelHoopFormula>("箍筋公式");
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->isVisible());
    EXPECT_EQ(page->cbbLimbs->currentText().toStdString(), "5");
    EXPECT_EQ(page->edtDoubleSteel->text().toStdString(), "100");
    EXPECT_EQ(page->edtSingleSteel->text().toStdString(), "8*[gd]");
    const std::vector<std::string> fields{"Code", "LineSteelNum"};
    EXPECT_EQ(GridRows(page->Grid(), fields), (std::vector<std::string>{"1# 5", "2# 2"}));
    page->cbbLimbs->setCurrentText("2");
    EXPECT_EQ(GridRows(page->Grid(), fields), (std::vector<std::string>{"1# 2"}));

    // A length that passes the check is kept in the project's table; one
    // refused leaves the table as it was.
    page->edtDoubleSteel->setText("0500");
    EXPECT_TRUE(page->LeaveLengthField(*page->edtDoubleSteel));
    EXPECT_EQ(page->edtDoubleSteel->text().toStdString(), "500");
    ASSERT_NE(page->Logic().List(), nullptr);
    EXPECT_EQ(page->Logic().List()->GetDoubleSteelLength(), "500");
    page->edtSingleSteel->setText("6*[gd]");
    EXPECT_TRUE(page->LeaveLengthField(*page->edtSingleSteel));
    EXPECT_EQ(page->Logic().List()->GetSingleSteelLength(), "6*[gd]");
    page->edtDoubleSteel->setText("501");
    EXPECT_FALSE(page->LeaveLengthField(*page->edtDoubleSteel));
    ASSERT_FALSE(FNotifier.FMessages.empty());
    EXPECT_EQ(FNotifier.FMessages.back().FText, "请输入[0,500]之间的实数！");
    EXPECT_EQ(page->Logic().List()->GetDoubleSteelLength(), "500");
}

TEST_F(TNodeSettingWindow, TheShippedHoopFormulasFillThePageForEveryLimbCount)
{
    ASSERT_FALSE(HasFatalFailure());
    const TLimbOptions limbOptions;
    std::ifstream shipped(fs::path(KVLD_RESOURCES) / "系统数据" / "钢筋数据" / "箍筋公式.xml", std::ios::binary);
    OpenProject(std::string(std::istreambuf_iterator<char>(shipped), {}));
    auto* page = ShowTab<TFrmSteelHoopFormula>("箍筋公式");
    ASSERT_NE(page, nullptr);
    const std::vector<std::string> fields{"Code", "LineSteelNum"};
    EXPECT_EQ(page->cbbLimbs->currentText().toStdString(), "5");
    // Five legs: the outer hoop, the tie and the inner hoop for 5 to 12 bars a
    // side.
    EXPECT_EQ(GridRows(page->Grid(), fields),
              (std::vector<std::string>{"外侧箍筋(1#) ", "单肢箍(3#) ", "2# 5", "2# 6", "2# 7", "2# 8", "2# 9", "2# 10",
                                        "2# 11", "2# 12"}));
    page->cbbLimbs->setCurrentText("2");
    EXPECT_EQ(GridRows(page->Grid(), fields), (std::vector<std::string>{"外侧箍筋(1#) "}));
    // Four legs: the outer hoop, then the inner hoop of the first layout and
    // the two equal hoops of the second, each for 4 to 8 bars a side.
    page->cbbLimbs->setCurrentText("4");
    EXPECT_EQ(GridRows(page->Grid(), fields).size(), 11U);
}
