// The project component list "构件表" through the real main window: drawn
// components listed by floor in the board's pane, a row click showing the
// component's shape, the search dialog finding a name, "层次设置" regrouping
// the list, and the grid layout kept across a restart.
#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Foundation/kvldTransactionScope.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/MainWindow/unCaDockController.h"
#include "Platform/Ui/kvldActionList.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/LineArea/unCaShapeArea.h"
#include "BusiModel/LineArea/unCaShapeNote.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Statistics/DrawnKinds.h"
#include "Forms/Common/fmSearch.h"
#include "Forms/Estimating/fmEstimating.h"
#include "Forms/Summaries/fmSetHiberarchy.h"
#include "Library/Text/kvldBase64.h"
#include "Library/Xml/kvldXmlNode.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldEncoding.h"
#include "Platform/Graphics/kvldQtColor.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QImage>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

struct TEstimatingInMainWindow : kvld::test::TMainWindowScene {
    TCaBluePrintComponent* FPillar = nullptr;
    TCaBluePrintComponent* FSlab = nullptr;

    // KZ1 and B1 drawn on the first storey's sheet.
    TCaProject& OpenDrawnProject()
    {
        const std::string folder = SavedProject("构件表工程", {"一层"});
        FForm.show();
        FForm.OpenProjectFolder(folder, "构件表工程");
        TCaProject& project = *FForm.GetProject();
        const kvld::test::TDrawnKind pillar{"KZ1", "柱", "砼柱", "C30", "面", "面积", "Area", {{"体积", "m3", "[面积]/1000000*3"}}, {}};
        const kvld::test::TDrawnKind slab{"B1", "板", "现浇板", "C30", "面", "面积", "Area", {{"体积", "m3", "[面积]/1000000*0.12"}}, {}};
        FPillar = kvld::test::AddDrawnKind(project, pillar);
        FSlab = kvld::test::AddDrawnKind(project, slab);
        TCaBluePrint& sheet = *FForm.GetCurrentBluePrint();
        TCaBaseFloor* storey = project.GetFloorList()->FloorAt(1);
        sheet.GetMapToFloor()->AddFloor(*storey);
        sheet.SetFloorIDPath(storey->GetIDPath());
        const auto* area = kvld::GraphicClassOf<TCaShapeArea>();
        for (TCaBluePrintComponent* placed : {FPillar, FSlab})
            placed->GetFloorComponent(0)->SetCompFloorIDPath(storey->GetIDPath());
        kvld::test::DrawOnSheet(sheet, *FPillar, area, {{2750, -3250}, {3250, -3250}, {3250, -2750}, {2750, -2750}});
        kvld::test::DrawOnSheet(sheet, *FSlab, area, {{0, -6000}, {6000, -6000}, {6000, 0}, {0, 0}});
        project.NotifyObservers(nullptr);
        return project;
    }
    TfrmEstimating& List() { return *FForm.GetEstimatingForm(); }
    // Each shown row: the level value, or "  " and the component's name.
    Texts Rows()
    {
        Texts rows;
        kvld::TEstimating& logic = List().Logic();
        for (int r = 0; r < logic.RowCount(); ++r) {
            const TCaBaseViewItem* row = logic.Row(r);
            rows.push_back(row->IsComponentRow() ? "  " + row->GetComponent()->GetName() : row->GetName());
        }
        return rows;
    }
    int RowOf(const std::string& Name)
    {
        const Texts rows = Rows();
        return static_cast<int>(std::find(rows.begin(), rows.end(), Name) - rows.begin());
    }
    // "层次设置" answered with the levels in that order.
    void ChooseLevels(const Texts& Levels)
    {
        FForm.RunSetHiberarchy = [Levels](TfrmSetHiberarchy& Dialog) {
            kvld::TSetHiberarchy& logic = Dialog.Logic();
            logic.Clear();
            for (const std::string& level : Levels)
                logic.AddLevel(level);
            EXPECT_EQ(logic.GetChosen(), Levels);
            return static_cast<int>(QDialog::Accepted);
        };
        FForm.FindAction("actProjectStruAllo")->trigger();
    }
};

TEST_F(TEstimatingInMainWindow, TheListShowsTheDrawnComponentsByFloorAndARowClickShowsItsShape)
{
    TCaProject& project = OpenDrawnProject();
    EXPECT_EQ(project.GetCompTypeList().GetHiberarchyList().GetCommaText(), "楼层,专业,构件大类,构件小类");
    ChooseLevels({"楼层"});
    QAction* action = FForm.FindAction("actEstimatingForm");
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text().toStdString(), "构件表");
    action->trigger();
    ASSERT_TRUE(List().isVisible());
    EXPECT_TRUE(List().IsShowing());
    EXPECT_EQ(List().parentWidget()->parentWidget(), FForm.GetPane("ImageDock"));
    const std::string storey = project.GetFloorList()->FloorAt(1)->GetName();
    EXPECT_EQ(Rows(), (Texts{storey, "  KZ1", "  B1"}));

    // A click on KZ1's row makes it current and selects its shape on the board.
    TCaBluePrint& sheet = *FForm.GetCurrentBluePrint();
    sheet.UnselectAllShapes();
    TThunderGrid& grid = List().tdgEstimating();
    bool select = true;
    grid.OnSelectCell(&grid, 1, grid.DataRowToGridRow(RowOf("  KZ1")), select);
    TCaComponent* pillar = FPillar->GetFloorComponent(0);
    EXPECT_EQ(project.GetComponentList()->GetCurrentComponent(), pillar);
    EXPECT_EQ(sheet.GetSelectedShapes().size(), 1U);
    EXPECT_TRUE(List().IsShowing());

    // "反查图元" brings the board forward with the shape selected.
    sheet.UnselectAllShapes();
    ASSERT_TRUE(List().Action("actLocateShape")->isEnabled());
    List().Action("actLocateShape")->trigger();
    EXPECT_EQ(sheet.GetSelectedShapes().size(), 1U);
    EXPECT_FALSE(List().IsShowing());
}

// The board's "构件表" brings the list forward only while the current shape
// is a placed one.
TEST_F(TEstimatingInMainWindow, TheBoardsComponentListActionShowsTheListForAPlacedShape)
{
    OpenDrawnProject();
    TfrmImage& board = *FForm.GetImageForm();
    QAction* action = board.Actions().Find("actGotoItem");
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text().toStdString(), "构件表");
    TCaBluePrint& sheet = *FForm.GetCurrentBluePrint();
    const auto shown = [&](TCaBaseShape* Current) {
        FForm.GetDockController().ShowFormInPane(&board);
        board.Board().GetMediator().SetCurrentShape(Current);
        action->setEnabled(true);
        action->trigger();
        QApplication::processEvents();
        return List().IsShowing();
    };
    EXPECT_FALSE(shown(nullptr));
    TCaDigitizerShape* pillar = kvld::PlacedShapesOf(sheet).front();
    EXPECT_TRUE(shown(pillar));
}

// While a point is dragged on the board, its 30 ms timer has the list follow:
// rebuilt in front, marked for its next showing behind the board.
TEST_F(TEstimatingInMainWindow, TheListFollowsTheBoardsDragTimer)
{
    OpenDrawnProject();
    FForm.FindAction("actEstimatingForm")->trigger();
    ASSERT_TRUE(List().IsShowing());
    TfrmImage& form = *FForm.GetImageForm();
    kvld::TImageBoard& board = form.Board();
    FForm.GetDockController().ShowFormInPane(&form);
    QApplication::processEvents();
    ASSERT_FALSE(List().IsShowing());
    ASSERT_FALSE(List().Logic().IsRefreshPending());
    board.MoveTimerTick();
    EXPECT_FALSE(List().Logic().IsRefreshPending()) << "no point was dragged";
    board.PropertyRefreshPending = true;
    board.MoveTimerTick();
    EXPECT_FALSE(board.PropertyRefreshPending);
    EXPECT_TRUE(List().Logic().IsRefreshPending());
}

// A note frame dropped before it was drawn out goes, and the list follows.
TEST_F(TEstimatingInMainWindow, TheListFollowsTheEndOfANoteFrame)
{
    TCaProject& project = OpenDrawnProject();
    FForm.FindAction("actEstimatingForm")->trigger();
    TfrmImage& form = *FForm.GetImageForm();
    ASSERT_EQ(form.EstimatingForm(), &List());
    FForm.GetDockController().ShowFormInPane(&form);
    QApplication::processEvents();

    const kvld::test::TDrawnKind note{"挖沟槽1", "土方", "挖沟槽土方", nullptr, "面", "面积", "Area", {}, {}};
    TCaBluePrint& sheet = *FForm.GetCurrentBluePrint();
    TCaDigitizerShape* frame = kvld::test::DrawOnSheet(sheet, *kvld::test::AddDrawnKind(project, note),
                                                       kvld::GraphicClassOf<TCaShapeNote>(), {{100, 100}, {900, 900}});
    TCaImageMediator& mediator = form.Board().GetMediator();
    mediator.SetCurrentShape(frame);
    mediator.SetDrawMode(kvld::kNoteFrameMode);
    mediator.SetDrawState(1);
    ASSERT_FALSE(List().Logic().IsRefreshPending());
    {
        // Inside the drawing's step, as the board ends it.
        const kvld::TTransactionScope step("停止绘制");
        mediator.EndDrawMode(false);
    }
    EXPECT_EQ(sheet.GetCurrentShape(), nullptr);
    EXPECT_TRUE(List().Logic().IsRefreshPending());
}

TEST_F(TEstimatingInMainWindow, TheSearchDialogFindsANameAndTheLevelDialogRegroups)
{
    OpenDrawnProject();
    ChooseLevels({"楼层", "构件大类"});
    FForm.FindAction("actEstimatingForm")->trigger();
    EXPECT_EQ(List().Logic().Row(0)->GetCode(), "楼层");
    EXPECT_EQ(List().Logic().Row(1)->GetCode(), "构件大类");

    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<TfrmSearch*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle().toStdString(), "查找构件");
        dialog->edtText->setText("b1");
        dialog->accept();
    });
    List().Action("actSearch")->trigger();
    EXPECT_EQ(List().Logic().GetCurrentRow(), RowOf("  B1"));
    EXPECT_EQ(List().tdgEstimating().Row(), List().tdgEstimating().DataRowToGridRow(RowOf("  B1")));

    // The levels reordered: the categories now hold the floors.
    ChooseLevels({"构件大类", "楼层"});
    EXPECT_TRUE(List().IsShowing());
    EXPECT_EQ(FForm.GetProject()->GetCompTypeList().GetHiberarchyList().GetCommaText(), "构件大类,楼层");
    EXPECT_EQ(List().Logic().Row(0)->GetCode(), "构件大类");
    EXPECT_EQ(List().Logic().Row(1)->GetCode(), "楼层");
}

TEST_F(TEstimatingInMainWindow, TheDrawnKindCellShowsTheColourSwatchAndTitlesAreBold)
{
    OpenDrawnProject();
    {
        const TCaNonUndoableScope setUp;
        FPillar->GetFloorComponent(0)->SetDigitizerColor(0x0000FF);
    }
    ChooseLevels({"楼层"});
    FForm.FindAction("actEstimatingForm")->trigger();
    TThunderGrid& grid = List().tdgEstimating();
    const int col = ColumnOf(grid, "DigitizerType");
    const QImage image = grid.viewport()->grab().toImage();
    const QRect pillar = grid.CellRect(col, grid.DataRowToGridRow(RowOf("  KZ1")));
    ASSERT_FALSE(pillar.isEmpty());
    const QPoint inside(pillar.right() + 1 - 11, pillar.center().y());
    EXPECT_EQ(image.pixelColor(inside), QColor(255, 0, 0)) << "the definition's colour, stored as BGR";
    const QRect storey = grid.CellRect(col, grid.DataRowToGridRow(0));
    EXPECT_NE(image.pixelColor(storey.right() + 1 - 11, storey.center().y()), QColor(255, 0, 0));

    TThunderFont font;
    QColor background;
    grid.OnGetCellParams(&grid, 1, 0, "Name", font, background);
    EXPECT_TRUE(font.Font.bold());
    grid.OnGetCellParams(&grid, 1, grid.DataRowToGridRow(0), "Name", font, background);
    EXPECT_FALSE(font.Font.bold());
}

TEST_F(TEstimatingInMainWindow, ALongLevelValueRunsOnOverTheCellsAfterItsName)
{
    TCaProject& project = OpenDrawnProject();
    const std::string storey = "第一层地下室与设备夹层及裙房连接部分（含人防区域）";
    project.GetFloorList()->FloorAt(1)->SetName(storey);
    ChooseLevels({"楼层"});
    FForm.FindAction("actEstimatingForm")->trigger();
    ASSERT_EQ(Rows().front(), storey);
    TThunderGrid& grid = List().tdgEstimating();
    const QRect level = grid.CellRect(ColumnOf(grid, "DigitizerType"), grid.DataRowToGridRow(0));
    ASSERT_FALSE(level.isEmpty());
    const auto hasText = [&grid, &level] {
        const QImage image = grid.viewport()->grab().toImage();
        for (int x = level.left() + 1; x < level.right(); ++x)
            for (int y = level.top() + 1; y < level.bottom(); ++y)
                if (qGray(image.pixel(x, y)) < 100)
                    return true;
        return false;
    };
    EXPECT_TRUE(hasText()) << "the storey name goes on past the name cell";
    project.GetFloorList()->FloorAt(1)->SetName("1层");
    ChooseLevels({"楼层"});
    ASSERT_EQ(Rows().front(), "1层");
    EXPECT_FALSE(hasText()) << "a short name stays in its cell";
}

TEST_F(TEstimatingInMainWindow, ADrawnComponentPastesAsAComponentOfItsKindThatNoShapeCounts)
{
    TCaProject& project = OpenDrawnProject();
    ChooseLevels({"楼层"});
    FForm.FindAction("actEstimatingForm")->trigger();
    TThunderGrid& grid = List().tdgEstimating();
    bool select = true;
    grid.OnSelectCell(&grid, 1, grid.DataRowToGridRow(RowOf("  KZ1")), select);
    List().Action("actCopy")->trigger();
    List().Action("actPaste")->trigger();
    const std::string storey = project.GetFloorList()->FloorAt(1)->GetName();
    EXPECT_EQ(Rows(), (Texts{storey, "  KZ1", "  KZ1", "  B1"}));
    TCaComponentList& list = *project.GetComponentList();
    ASSERT_EQ(list.GetCount(), 3);
    auto* pasted = dynamic_cast<TCaComponent*>(list.GetItem(list.IndexOf(FPillar->GetFloorComponent(0)) + 1));
    ASSERT_NE(pasted, nullptr);
    EXPECT_NE(pasted, FPillar->GetFloorComponent(0));
    EXPECT_EQ(pasted->GetBluePrintComponentObj(), nullptr);
    EXPECT_EQ(pasted->GetCompCategory(), "柱");
    EXPECT_EQ(pasted->GetFloorName(), storey);
    EXPECT_EQ(FPillar->GetFloorComponentCount(), 1) << "the drawn pillar counts no second storey component";
}

TEST_F(TEstimatingInMainWindow, TheGridLayoutIsWrittenWhenTheProgramClosesAndAppliedAtStart)
{
    const std::filesystem::path file = kvld::TEstimating::LayoutFile();
    std::filesystem::remove(file);
    {
        TfrmEstimating list;
        list.tdgEstimating().Columns().GetColumn(1)->SetWidth(250);
    }
    ASSERT_TRUE(std::filesystem::exists(file));
    TfrmEstimating later;
    EXPECT_EQ(later.tdgEstimating().Columns().GetColumn(1)->Width(), 178);
    later.LoadLayout();
    EXPECT_EQ(later.tdgEstimating().Columns().GetColumn(1)->Width(), 250);
    std::filesystem::remove(file);
}

TEST_F(TEstimatingInMainWindow, ALayoutThatIsNoBase64OrNamesAnotherGridIsIgnored)
{
    const std::filesystem::path file = kvld::TEstimating::LayoutFile();
    std::string otherGrid;
    {
        TfrmEstimating list;
        list.tdgEstimating().Columns().GetColumn(1)->SetWidth(250);
        list.tdgEstimating().setObjectName("thgPrjQDDE");
        otherGrid = kvld::Base64Encode(kvld::Utf8ToGbk(list.tdgEstimating().GetLayoutText()));
        list.tdgEstimating().setObjectName("tdgEstimating");
    }
    for (const std::string& text : {std::string("@@not base64@@"), otherGrid}) {
        {
            kvld::TXmlDocument document;
            document.CreateRoot("root").AddChild("构件").AddChild("tdgEstimating").SetText(text);
            document.SaveToFile(file);
        }
        TfrmEstimating list;
        list.LoadLayout();
        EXPECT_EQ(list.tdgEstimating().Columns().GetColumn(1)->Width(), 178) << text;
        EXPECT_EQ(list.tdgEstimating().Columns().Count(), 12) << text;
    }
    std::filesystem::remove(file);
}

} // namespace
