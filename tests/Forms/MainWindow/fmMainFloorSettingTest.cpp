// The floor settings window through the real main window: it shows from
// "楼层设置", not by itself after a project was opened; a second storey added there and
// given to the sheet reaches the project, its saved files and the board's
// floor list when applied.
#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"

#include "BusiModel/Project/unCaBuildingFloor.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/Settings/fmBluePrint_FloorSetting.h"
#include "Forms/Settings/fmPrjBluePrintSetting.h"
#include "Forms/Settings/fmSteelBaseFrames.h"
#include "BusiModel/Steel/unCaProtectiveThickList.h"
#include "BusiModel/BluePrint/unCaBluePrintFileList.h"
#include "Forms/Settings/fmDeleteBatchOfBluePrints.h"
#include "Forms/Sheets/fmPages.h"
#include "Platform/Core/kvldFileFault.h"
#include "Platform/Ui/Grid/EnhancedThunderGrid.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/Grid/ThunderGridColumns.h"
#include "Platform/Ui/Grid/ThunderGridInplaceEdit.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>

#include <QAction>
#include <QCoreApplication>
#include <QPushButton>
#include <QImage>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using TTexts = std::vector<std::string>;

// Opens a project saved on disk in the real main window and lets each test work the floor settings
// window through Window() and Frame(), then read from Messages() what the user was told. Most
// tests start with OpenProject; the two batch deletions save and open a project themselves,
// because they never use the settings window. Both accessors ask FForm anew on each call and
// dereference the result, so the main window must already have its form.
struct TFloorSettingWindow : kvld::test::TMainWindowScene {
    // The order matters: the rule files must lie in the project folder before it is opened, and a
    // test that needs more of them has to extend FRuleFiles before calling this. The returned
    // reference belongs to the project open now; a test that closes and reopens asks FForm for the
    // project again.
    TCaProject& OpenProject(std::initializer_list<const char*> Sheets = {"一层"})
    {
        FFolder = SavedProject("楼层工程", Sheets);
        // The project's own cover table (and the further tables a test asks
        // for), as a new project gets them.
        const std::filesystem::path steel = std::filesystem::path(FFolder) / "钢筋计算规则";
        // copy_file does not create folders, so the target must exist first; a folder that is
        // already there is no error.
        std::filesystem::create_directories(steel);
        for (const char* file : FRuleFiles)
            std::filesystem::copy_file(std::filesystem::path(KVLD_RESOURCES) / "系统数据" / "钢筋数据" / file,
                                       steel / file, std::filesystem::copy_options::overwrite_existing);
        FForm.show();
        FForm.OpenProjectFolder(FFolder, "楼层工程");
        // Read before the action below is triggered, since that shows the window and would make
        // the flag true in any case.
        FShownByItself = Window().isVisible();
        FForm.FindAction("actBluePrintSetting")->trigger();
        // Whatever was told while opening is dropped, so Messages() holds only what the test's own
        // steps bring up.
        FNotifier.FMessages.clear();
        return *FForm.GetProject();
    }
    TfrmPrjBluePrintSetting& Window() { return *FForm.GetFloorSettingForm(); }
    TfrmBluePrint_FloorSetting& Frame() { return *FForm.GetFloorSettingFrame(); }
    TTexts Messages() const
    {
        // The texts are copied in the order they were told, so front() is the first since the last
        // clear and back() the latest. A result kept by a test does not change with later
        // messages.
        TTexts texts;
        for (const auto& entry : FNotifier.FMessages)
            texts.push_back(entry.FText);
        return texts;
    }
    static TTexts FloorNos(const TCaBuildingFloorList& Storeys)
    {
        TTexts floors;
        for (TCaBaseFloor* floor : Storeys.Floors())
            floors.push_back(floor->GetFloorNo());
        return floors;
    }
    // The column of a field in a grid.
    static int Column(TThunderGrid& Grid, std::string_view Field)
    {
        // Looked up by field name so that the tests do not depend on the column order. A field the
        // grid does not have gives -1, so the names passed here must match the grid's exactly.
        for (int i = 0; i < Grid.Columns().Count(); ++i)
            if (Grid.Columns().GetColumn(i)->FieldName() == Field)
                return i;
        return -1;
    }

    std::string FFolder;
    std::vector<const char*> FRuleFiles{"混凝土保护层.xml"};
    bool FShownByItself = false;
};

TEST_F(TFloorSettingWindow, ASecondStoreyReachesTheProjectItsFilesAndTheBoard)
{
    TCaProject& project = OpenProject();
    ASSERT_TRUE(FForm.GetFloorSettingForm());
    EXPECT_FALSE(FShownByItself) << "an opened project does not bring it up";
    EXPECT_TRUE(Window().isVisible());
    // OpenProject has already triggered the action once; hiding the window and triggering it again
    // checks that it also comes back after being hidden.
    Window().hide();
    FForm.FindAction("actBluePrintSetting")->trigger();
    ASSERT_TRUE(Window().isVisible());
    EXPECT_FALSE(Window().btnOK1->isEnabled());
    // click() on a disabled button does nothing, so no message may appear. Calling Apply()
    // directly goes round the button and reaches the logic's own answer to an apply without
    // changes.
    Window().btnOK1->click();
    EXPECT_EQ(Messages(), TTexts{}) << "the apply button is disabled without changes";
    Window().Logic().Apply();
    EXPECT_EQ(Messages(), TTexts{"您此次未做任何修改！"});
    FNotifier.FMessages.clear();

    Frame().actAddBuildingFloor->trigger();
    // Row 0 holds the titles, so row 1 is the topmost storey. The project starts with floors 0 and
    // 1, and the added one becomes 2 and is listed above them.
    TThunderGrid& storeys = Frame().thgFloorHeight();
    EXPECT_EQ(storeys.GetCellText(Column(storeys, "FloorNo"), 1), "2") << "the highest storey on top";
    EXPECT_EQ(storeys.GetCellText(Column(storeys, "Name"), 1), "2层");
    TThunderGrid& drawings = Frame().thgBluePrintFiles();
    ASSERT_EQ(drawings.GetCellText(Column(drawings, "Name"), 1), "一层");
    // "1-2" gives the drawing both storeys. After the apply the board's floor box therefore lists
    // 1层 and 2层, followed by its entry 修改.
    drawings.SetEditText(Column(drawings, "BluePrintFloorName"), 1, "1-2");
    ASSERT_TRUE(Window().btnOK1->isEnabled());
    Window().btnOK1->click();

    // The board then shows the sheet again, whose fixture has no picture.
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().front(), "相应信息已作用到工程！");
    EXPECT_FALSE(Window().btnOK1->isEnabled());
    EXPECT_EQ(FloorNos(*project.GetBuildingFloorList()), (TTexts{"0", "1", "2"}));
    EXPECT_FALSE(project.Modified()) << "saved";
    EXPECT_FALSE(Frame().HaveModify());
    TTexts floorBox;
    for (const auto& item : FForm.GetImageForm()->Board().GetFloorBox().Items)
        floorBox.push_back(item.Text);
    EXPECT_EQ(floorBox, (TTexts{"1层", "2层", "修改"}));
    const std::filesystem::path folder(FFolder);
    EXPECT_TRUE(std::filesystem::exists(folder / "计算设置" / "计算设置.xml"));
    for (const char* file : {"抗震等级设置.xml", "基础锚固.xml", "混凝土保护层.xml"})
        EXPECT_TRUE(std::filesystem::exists(folder / "钢筋计算规则" / file)) << file;

    // What was saved reads back.
    FForm.FindAction("actProjectClose")->trigger();
    EXPECT_FALSE(Window().isVisible());
    FForm.OpenProjectFolder(FFolder, "楼层工程");
    EXPECT_EQ(FloorNos(*FForm.GetProject()->GetBuildingFloorList()), (TTexts{"0", "1", "2"}));
}

TEST_F(TFloorSettingWindow, ACoverEditedOnItsPageIsAppliedAndSaved)
{
    OpenProject();
    TThunderGrid& covers = Frame().fmProtectiveThickSetting1().Grid();
    ASSERT_EQ(covers.GetCellText(Column(covers, "BoardThick"), 1), "15");
    // 0 lies just below the allowed range and is answered with the message. The next input, 025,
    // is within it and is kept as the number 25, without the leading zero.
    covers.SetEditText(Column(covers, "BoardThick"), 1, "0");
    EXPECT_EQ(Messages(), TTexts{"请输入[1,1000]之间的正整数！"});
    covers.SetEditText(Column(covers, "BoardThick"), 1, "025");
    EXPECT_EQ(covers.GetCellText(Column(covers, "BoardThick"), 1), "25");
    // The grid edits its own values: the cell already reads 25 while the global list still says
    // 15, until the apply carries it over. Grid row 1 corresponds to entry 0 of the list.
    EXPECT_EQ(GlobalProtectiveThickList()->EntryAt(0)->GetBoardThick(), "15") << "not before the apply";
    ASSERT_TRUE(Window().btnOK1->isEnabled());
    Window().btnOK1->click();
    EXPECT_EQ(GlobalProtectiveThickList()->EntryAt(0)->GetBoardThick(), "25");
    // A fresh list loaded from the file shows what reached the disk; the global list would only
    // show what is in memory. LoadFromFile returns 0 on success.
    auto saved = kvld::MakeObject<TCaProtectiveThickList>();
    ASSERT_EQ(saved->LoadFromFile(std::filesystem::path(FFolder) / "钢筋计算规则" / "混凝土保护层.xml"), 0);
    EXPECT_EQ(saved->EntryAt(0)->GetBoardThick(), "25");
}

// The anchorage table shows its concrete grades under "砼等级" and each steel
// kind once over its five rows, centred on them.
TEST_F(TFloorSettingWindow, TheAnchorageTableShowsEachSteelKindOnceOverItsRows)
{
    FRuleFiles.push_back("基础锚固.xml");
    OpenProject();
    // The window is made large enough for five data rows to be visible, which is asserted below,
    // because only painted rows can be examined in the picture.
    Window().resize(1100, 800);
    Frame().pgcBluePrint_FloorSetting().setCurrentIndex(3);
    auto* steelPages = Frame().findChild<QTabWidget*>("pgcSteelData");
    ASSERT_TRUE(steelPages);
    steelPages->setCurrentWidget(&Frame().fmAnchoringFrame1());
    // The cast is not checked at run time: it holds only as long as this frame's grid is a
    // TEnhancedThunderGrid, which is needed to reach the column groups.
    auto& anchors = static_cast<TEnhancedThunderGrid&>(Frame().fmAnchoringFrame1().Grid());
    ASSERT_EQ(anchors.Groups().Count(), 1);
    const TThunderColumnGroup& grades = *anchors.Groups().Items(0);
    EXPECT_EQ(grades.DisplayName(), "砼等级");
    // The group stores column indexes, so both ends are checked through the field names they lead
    // to, from C20 up to the grade above C60.
    EXPECT_EQ(anchors.Columns().GetColumn(grades.StartColIndex())->FieldName(), "ConcreteLevelC20");
    EXPECT_EQ(anchors.Columns().GetColumn(grades.EndColIndex())->FieldName(), "ConcreteLevelMoreThanC60");

    const int kinds = Column(anchors, "SteelKinds");
    // The first data row is taken from the number of title rows, not assumed to be 1.
    const int first = anchors.TitleRows();
    ASSERT_EQ(anchors.GetCellText(kinds, first), "HPB235(A) HPB300(A)");
    ASSERT_GE(anchors.VisibleRowCount(), 5);
    const QImage shown = anchors.viewport()->grab().toImage();
    // Counts the pixels that differ from the cell's upper left inner pixel, which is taken as
    // background. The outermost pixels are left out so that grid lines do not count as text: a
    // cell from x 0 to 99 is examined from 1 to 98. Cell coordinates serve directly as pixel
    // positions, which holds at a device pixel ratio of 1.
    const auto inked = [&shown](const QRect& Cell) {
        const QRgb background = shown.pixel(Cell.left() + 1, Cell.top() + 1);
        int count = 0;
        for (int y = Cell.top() + 1; y < Cell.bottom(); ++y)
            for (int x = Cell.left() + 1; x < Cell.right(); ++x)
                count += shown.pixel(x, y) != background;
        return count;
    };
    std::vector<bool> withText;
    for (int row = first; row < first + 5; ++row)
        withText.push_back(inked(anchors.CellRect(kinds, row)) > 0);
    EXPECT_EQ(withText, (std::vector<bool>{false, false, true, false, false})) << "the middle row holds the text";
    EXPECT_GT(inked(anchors.CellRect(Column(anchors, "SeismicLevel"), first)), 0) << "the other columns as they are";
    const int grade = Column(anchors, "ConcreteLevelC30");
    // The first click makes the grade column current; the second lands on the steel kind where its
    // text is drawn, and the current column must stay where it was.
    QTest::mouseClick(anchors.viewport(), Qt::LeftButton, {}, anchors.CellRect(grade, first + 1).center());
    QTest::mouseClick(anchors.viewport(), Qt::LeftButton, {}, anchors.CellRect(kinds, first + 2).center());
    EXPECT_EQ(anchors.Col(), grade) << "a steel kind is no cell to stand on";
    // The picture is saved only when the environment variable is set; otherwise this step is
    // skipped.
    if (const char* out = std::getenv("KVLD_SCREENSHOT_DIR")) {
        const std::filesystem::path file = std::filesystem::path(out) / "楼层设置_锚固表.png";
        EXPECT_TRUE(Window().grab().save(QString::fromStdString(file.string())));
    }
}

TEST_F(TFloorSettingWindow, BatchDeleteKeepsASharedFileUntilItsLastDrawingGoes)
{
    FFolder = SavedProject("批量工程", {"A", "B", "C"});
    FForm.show();
    FForm.OpenProjectFolder(FFolder, "批量工程");
    // An opened project shows "工程构件"; the drawings are deleted from "图纸管理".
    FForm.GetNavigator()->OpenGroup(kvld::TNavigatorGroup::Pages);
    TCaProject& project = *FForm.GetProject();
    const std::filesystem::path file = project.GetProjectDir() / "图纸" / "plan.jpg";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "picture";
    // AddFile returns the entry by which drawings refer to the file. A and B both get it and C
    // does not, so the file has two users.
    const std::string entry = project.GetBluePrintFileList()->AddFile(file);
    for (const char* name : {"A", "B"})
        project.GetBluePrintList()->FindByName(name)->SetFileIDPath(entry);
    FNotifier.FMessages.clear();
    TTexts ticks;
    // Stands in for the user at the dialog: ticks the named drawings, confirms, and reports
    // whether the dialog was accepted. ticks is captured by reference, so the same function serves
    // both runs with different names.
    FForm.RunDeleteBatch = [&](TfrmDeleteBatchOfBluePrints& Dialog) {
        for (const std::string& tick : ticks)
            Dialog.Tick(QString::fromStdString(tick));
        Dialog.btnOK->click();
        return Dialog.result() == QDialog::Accepted;
    };
    ticks = {"A"};
    FForm.GetPagesForm()->actDeleteBatchOfBluePrint->trigger();
    // Between them the board shows B again, whose fixture file is no picture.
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().front(), "确定要删除选定图纸？\r\n图纸下所有图形元件都将被删除且不可恢复！");
    EXPECT_EQ(Messages().back(), "已成功删除 1 张图纸！");
    // B still refers to the entry, so both the file and its record stay after A has gone.
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_TRUE(project.GetBluePrintFileList()->FindByIDPath(entry));
    FNotifier.FMessages.clear();
    ticks = {"B", "C"};
    FForm.GetPagesForm()->actDeleteBatchOfBluePrint->trigger();
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back(), "已成功删除 2 张图纸！");
    EXPECT_FALSE(std::filesystem::exists(file)) << "gone with its last drawing, after the save";
    EXPECT_FALSE(project.GetBluePrintFileList()->FindByIDPath(entry));
    EXPECT_EQ(project.GetBluePrintList()->GetCount(), 0);
    ASSERT_NE(FForm.GetImageForm(), nullptr);
    EXPECT_EQ(FForm.GetImageForm()->Board().GetMediator().GetBluePrint(), nullptr)
        << "the board forgets the sheet it showed, compared, never followed";
}

// A save that fails after the deletion is told, and no success follows it: the
// drawings are gone from the open project, which still has to be saved.
TEST_F(TFloorSettingWindow, BatchDeleteWhoseSaveFailsReportsNoSuccess)
{
    FFolder = SavedProject("批量工程", {"A", "B"});
    FForm.show();
    FForm.OpenProjectFolder(FFolder, "批量工程");
    FForm.GetNavigator()->OpenGroup(kvld::TNavigatorGroup::Pages);
    FNotifier.FMessages.clear();
    bool accepted = false;
    FForm.RunDeleteBatch = [&](TfrmDeleteBatchOfBluePrints& Dialog) {
        Dialog.Tick("A");
        // Every write fails as on a full disk, while a result of 0 lets the other file calls
        // through. The scope lasts until this function returns, so it covers the save started by
        // the click but not the opening of the project before it.
        const kvld::TFileFaultScope full([](kvld::TFileCall Call) { return Call == kvld::TFileCall::Write ? ENOSPC : 0; });
        Dialog.btnOK->click();
        return accepted = Dialog.result() == QDialog::Accepted;
    };
    FForm.GetPagesForm()->actDeleteBatchOfBluePrint->trigger();
    // The dialog is accepted although the save failed, because the deletion itself was carried
    // out.
    EXPECT_TRUE(accepted);
    const TTexts told = Messages();
    EXPECT_NE(std::find(told.begin(), told.end(), "保存出错！"), told.end());
    for (const std::string& text : told)
        EXPECT_EQ(text.find("已成功删除"), std::string::npos) << text;
    EXPECT_EQ(FForm.GetProject()->GetBluePrintList()->FindByName("A"), nullptr);
    EXPECT_TRUE(FForm.GetProject()->Modified()) << "the deletion still waits to be saved";
}

TEST_F(TFloorSettingWindow, ATooLongStoreyNameStopsTheApply)
{
    TCaProject& project = OpenProject();
    TThunderGrid& storeys = Frame().thgFloorHeight();
    // Twenty-one characters, two runs of ten and one more, so just over the limit of 20. The cell
    // takes the name; the check comes with the apply.
    storeys.SetEditText(Column(storeys, "Name"), 1, "一二三四五六七八九十一二三四五六七八九十一");
    Window().btnOK1->click();
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().front(), "楼层名超过20个字符，请重输！");
    EXPECT_EQ(storeys.GetCellText(Column(storeys, "Name"), 1), "1层") << "the name reset";
    EXPECT_EQ(project.GetBuildingFloorList()->FindByFloorNumber("1")->GetName(), "1层");
    EXPECT_TRUE(Frame().HaveModify()) << "the changes stay pending";
}

// Drawings are given their floors row by row: Enter on a drawing's kind goes on
// to the next drawing's floor, and stays on the last drawing. The current cell
// stands out, the other rows alternate, a scale that takes no input is shaded.
TEST_F(TFloorSettingWindow, EnterOnADrawingsKindGoesOnToTheNextFloor)
{
    OpenProject({"一层", "二层"});
    Frame().pgcBluePrint_FloorSetting().setCurrentIndex(1);
    TThunderGrid& drawings = Frame().thgBluePrintFiles();
    const int name = Column(drawings, "Name");
    const int floor = Column(drawings, "BluePrintFloorName");
    const int kind = Column(drawings, "BluePrintType");
    const int scale = Column(drawings, "BluePrintScale");
    drawings.SetCol(name);
    drawings.SetRow(1);
    // Asks the grid's own handler for the colour instead of reading painted pixels, so the result
    // does not depend on fonts or on what is visible.
    const auto background = [&drawings](int Col, int Row) {
        TThunderFont font;
        QColor colour;
        const std::string field = drawings.Columns().GetColumn(Col)->FieldName();
        drawings.OnGetCellParams(&drawings, Col, Row, field, font, colour);
        return colour;
    };
    EXPECT_EQ(background(name, 1), QColor(0xA9, 0xB2, 0xCA)) << "the current cell";
    EXPECT_EQ(background(floor, 1), QColor(0xE8, 0xFF, 0xFF)) << "an odd row";
    EXPECT_EQ(background(floor, 2), QColor(0xFF, 0xFF, 0xFF)) << "an even row";
    // Row 2 is even and would be white; the shade for a scale without input takes precedence over
    // the alternation.
    EXPECT_EQ(background(scale, 2), QColor(250, 250, 210)) << "no CAD drawing: its scale takes no input";

    const auto enterOnKind = [&drawings, kind](int Row) {
        drawings.SetCol(kind);
        drawings.SetRow(Row);
        drawings.ShowEditor();
        // The Return key goes to the cell's editor, so one must exist. A failed assertion here
        // leaves only this lambda, not the test.
        ASSERT_NE(drawings.GetInplaceEditor(), nullptr);
        QTest::keyClick(drawings.GetInplaceEditor(), Qt::Key_Return);
    };
    enterOnKind(1);
    EXPECT_EQ(drawings.Col(), floor);
    EXPECT_EQ(drawings.Row(), 2);
    enterOnKind(2);
    EXPECT_EQ(drawings.Col(), kind) << "nothing after the last drawing";
    EXPECT_EQ(drawings.Row(), 2);
}

// A first press on a drawing's cell only selects it; the next press edits.
// After a press outside the data cells a press selects again. The storeys
// are edited from the first press.
TEST_F(TFloorSettingWindow, TheFirstPressOnADrawingSelectsItAndTheNextOneEdits)
{
    OpenProject({"一层", "二层"});
    Window().resize(1000, 600);
    Frame().pgcBluePrint_FloorSetting().setCurrentIndex(1);
    Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    // Reports whether the click left an editor open. Events are processed first so that queued
    // work is done, and visibility is checked as well because an editor may exist while hidden.
    const auto press = [](TThunderGrid& Grid, int Col, int Row) {
        QTest::mouseClick(Grid.viewport(), Qt::LeftButton, {}, Grid.CellRect(Col, Row).center());
        QCoreApplication::processEvents();
        return Grid.GetInplaceEditor() && Grid.GetInplaceEditor()->isVisible();
    };
    TThunderGrid& drawings = Frame().thgBluePrintFiles();
    const int floor = Column(drawings, "BluePrintFloorName");
    EXPECT_FALSE(press(drawings, floor, 1)) << "selected only";
    EXPECT_TRUE(press(drawings, floor, 1));
    drawings.SetEditorMode(false);
    // Row 0 is the title row. This press makes the grid forget the earlier selection, so the next
    // press on row 2 only selects and the one after it edits.
    press(drawings, floor, 0);
    EXPECT_FALSE(press(drawings, floor, 2)) << "after a press on the titles";
    EXPECT_TRUE(press(drawings, floor, 2));
    drawings.SetEditorMode(false);

    Frame().pgcBluePrint_FloorSetting().setCurrentIndex(0);
    TThunderGrid& storeys = Frame().thgFloorHeight();
    EXPECT_TRUE(press(storeys, Column(storeys, "Name"), 1));
    storeys.SetEditorMode(false);
}

// The window has no default button: Return outside a cell's editor neither
// applies (which recalculates and saves) nor closes the window.
TEST_F(TFloorSettingWindow, ReturnPressesNoButton)
{
    OpenProject();
    TThunderGrid& covers = Frame().fmProtectiveThickSetting1().Grid();
    // Leaves a change pending, so that an apply set off by the key would show as a message and as
    // a cleared HaveModify().
    covers.SetEditText(Column(covers, "BoardThick"), 1, "25");
    ASSERT_TRUE(Window().btnOK1->isEnabled());
    for (QPushButton* button : {Window().btnOK1, Window().btnOKAndQuit, Window().btnCancel})
        EXPECT_FALSE(button->isDefault()) << button->text().toStdString();
    auto* tabs = Window().findChild<QTabBar*>();
    ASSERT_TRUE(tabs);
    // The key is sent to the tab bar, outside any cell editor, the place from which a default
    // button would be pressed.
    QTest::keyClick(tabs, Qt::Key_Return);
    EXPECT_EQ(Messages(), TTexts{});
    EXPECT_TRUE(Frame().HaveModify()) << "nothing applied";
    EXPECT_TRUE(Window().isVisible());
}

} // namespace
