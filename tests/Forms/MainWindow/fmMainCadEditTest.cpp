// The CAD edit commands of the drawing board through the real main window:
// started from the board's menu on a drawing the test writes, entities picked
// by the selection mode of the window "图线选择方式", points clicked on the
// plan, the right click going on or ending.
#include "Forms/MainWindow/fmMain.h"

#include "MainWindowCadSheet.h"

#include "BusiModel/BluePrint/unCaLayersItem.h"
#include "BusiModel/Cad/CadTestSupport.h"
#include "BusiModel/Cad/unCaCADTransList.h"
#include "BusiModel/Commands/CadRecognition/unCaCADEditBaseCommand.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Project/kvldProjectCadTrans.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "Forms/BoardDialogs/fmCADSelectionMode.h"
#include "Forms/Common/fmRadio.h"
#include "Platform/Core/kvldEncoding.h"
#include "support/SheetFiles.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using kvld::cad::TCadEntity;
using kvld::cad::TCadEntityKind;
using kvld::cad::TCadPoint;

struct TCadEditWindow : kvld::test::TMainWindowCadSheet {
    // Entities by position:
    // 0 a red wall line, 1 a wall line by layer, 2 a red wall arc, 3 a red wall
    // text aligned by a second point, 4 a pillar line, 5 a pillar point,
    // 6 the vertical axis line x = 2000 (the boundary), 7 an axis line ending
    // short of it, 8 and 9 axis lines crossing it.
    static std::string EditDrawing()
    {
        kvld::cad::test::TDxfWriter w;
        const std::string wall = kvld::Utf8ToGbk("墙");
        const std::string pillar = kvld::Utf8ToGbk("柱");
        const std::string axis = kvld::Utf8ToGbk("轴线");
        w(0, "SECTION")(2, "ENTITIES");
        w.Line(wall, 0, 0, 1000, 0)(62, "1");
        w.Line(wall, 0, 1000, 1000, 1000);
        w(0, "ARC")(8, wall)(62, "1")(10, 3000.0)(20, 0.0)(30, 0.0)(40, 200.0)(50, 0.0)(51, 180.0);
        w(0, "TEXT")(8, wall)(62, "1")(10, 3000.0)(20, 1000.0)(30, 0.0)(40, 100.0)(1, "Q1")(72, "1")(11, 3100.0)(21,
                                                                                                             1000.0);
        w.Line(pillar, 0, 2000, 1000, 2000);
        w(0, "POINT")(8, pillar)(10, 3000.0)(20, 2000.0)(30, 0.0);
        w.Line(axis, 2000, 2500, 2000, 4000);
        w.Line(axis, 500, 3000, 1500, 3000);
        w.Line(axis, 1000, 3500, 2500, 3500);
        w.Line(axis, 1000, 3800, 2500, 3800);
        w(0, "ENDSEC")(0, "EOF");
        return w.Text();
    }

    TCadEditWindow() { kvld::InstallCADSelectionModeView(); }
    void OpenCadSheet() { TMainWindowCadSheet::OpenCadSheet(EditDrawing()); }
    // The drawing point under the view pixel nearest to (X, Y): a point entity
    // is picked only within the pick distance, which may be less than a pixel.
    TCadPoint UnderPixel(double X, double Y) const
    {
        const auto [x, y] = Pixel(X, Y);
        const kvld::TImagePoint image = Board().ScreenToImage(x, y);
        return Drawing().ImageToCad(image.X, image.Y);
    }

    TCaCADEditBaseCommand& Command() const
    {
        auto* command = dynamic_cast<TCaCADEditBaseCommand*>(Board().GetMediator().GetCurrentCommand());
        EXPECT_NE(command, nullptr);
        return *command;
    }
    bool Running() const { return Board().GetMediator().GetCurrentCommand() != nullptr; }
    std::vector<std::size_t> Selected() const
    {
        std::vector<std::size_t> indexes;
        for (const auto& handle : Command().GetOper().Selection())
            indexes.push_back(handle.Index);
        return indexes;
    }
    std::string Hint() const
    {
        std::string hint;
        Command().GetHint(hint);
        return hint;
    }
    const TCadEntity& Entity(std::size_t Index) const { return Drawing().GetDocument().Entities.at(Index); }
    std::string LayerOf(std::size_t Index) const
    {
        return Drawing().GetDocument().Layers.at(static_cast<std::size_t>(Entity(Index).Layer)).Name;
    }
    std::string LastMessage() const { return FNotifier.FMessages.empty() ? "" : FNotifier.FMessages.back().FText; }
    // A drawing length of one view pixel: what a click may be off by.
    double PixelLength() const { return 1.0 / Board().GetProxy().GetZoom(); }
};

void ExpectPoint(TCadPoint Actual, TCadPoint Expected, double Tolerance, const char* What)
{
    EXPECT_NEAR(Actual.X, Expected.X, Tolerance) << What;
    EXPECT_NEAR(Actual.Y, Expected.Y, Tolerance) << What;
}

TEST_F(TCadEditWindow, TheModesPickByLayerOrByLayerAndColourAndNoKeepsEveryEntity)
{
    OpenCadSheet();
    const std::size_t count = Drawing().GetDocument().Entities.size();
    Run("actDeleteCADEntity");
    ASSERT_TRUE(Running());
    EXPECT_EQ(Hint(), "请选择CAD图纸上的实体，右键或Esc退出");
    TfrmRadio* window = kvld::CADSelectionModeWindow(Command());
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle().toStdString(), "图线选择方式");
    EXPECT_EQ(window->ItemIndex(), 1) << "按图层选择 first";
    EXPECT_FALSE(window->btnYes->isVisible());

    // By layer: both wall lines, neither the arc nor the text.
    ClickAt(500, 0);
    EXPECT_EQ(Selected(), (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(Hint(), "左键继续选择CAD图纸上的实体，右键删除所选实体，Esc键退出");
    // A miss on the drawing, clear of every entity, says so and keeps the
    // selection.
    ClickAt(2000, 1500);
    EXPECT_EQ(LastMessage(), "未拾取到CAD实体，请重新选择CAD图纸上的实体!");
    EXPECT_EQ(Selected().size(), 2u);

    FNotifier.FAnswer = false;
    RightClick();
    EXPECT_EQ(LastMessage(), "是否删除所选CAD实体？");
    EXPECT_FALSE(Running()) << "No ends the command";
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(Drawing().GetDocument().Entities.size(), count);

    // An entity hidden before the deletion stays the one its group names.
    Run("actHideCADEntity");
    ClickAt(1200, 3500);
    RightClick();
    ASSERT_EQ(Board().GetMediator().GetHiddenEntityStack().size(), 1u);
    ASSERT_EQ(Board().GetMediator().GetHiddenEntityStack().back(), (std::vector<std::size_t>{8}));

    // By layer and colour: the red line, arc and text of the wall layer.
    Run("actDeleteCADEntity");
    window->SetItemIndex(2);
    EXPECT_EQ(Command().GetSelectionMode(), 2);
    ClickAt(500, 0);
    EXPECT_EQ(Selected(), (std::vector<std::size_t>{0, 2, 3}));
    FNotifier.FAnswer = true;
    RightClick();
    EXPECT_FALSE(Running());
    ASSERT_EQ(Drawing().GetDocument().Entities.size(), count - 3);
    EXPECT_EQ(Entity(0).Points[1], (TCadPoint{1000, 1000})) << "the wall line by layer stays";
    EXPECT_NE(Board().GetProxy().GetLoader(), nullptr) << "the drawing is drawn again, not dropped";
    EXPECT_EQ(Board().GetMediator().GetHiddenEntityStack().back(), (std::vector<std::size_t>{5}));
    EXPECT_EQ(Entity(5).Points[0], (TCadPoint{1000, 3500}));
    Run("actRestoreLastEntity");
    EXPECT_TRUE(Drawing().IsEntityVisible(5));

    // The choice stays with the command.
    Run("actDeleteCADEntity");
    EXPECT_EQ(window->ItemIndex(), 2);
    RightClick();
    EXPECT_FALSE(Running()) << "a right click without a selection ends it";
}

TEST_F(TCadEditWindow, MovingATextTakesItsSecondPointAlongAndLeavesAPointWhereItIs)
{
    OpenCadSheet();
    ASSERT_TRUE(Entity(3).AlignPoint.has_value());
    TCadEntity point = Entity(5);
    point.Points[0] = UnderPixel(3000, 2000);
    Drawing().ReplaceEntity(5, point);
    Run("actMoveCADEntity");
    kvld::CADSelectionModeWindow(Command())->SetItemIndex(0);
    ClickAt(3010, 1030);
    ClickAt(3000, 2000);
    EXPECT_EQ(Selected(), (std::vector<std::size_t>{3, 5}));
    RightClick();
    EXPECT_EQ(Hint(), "左键选择基点，右键或Esc键退出");
    // Base and target on the drawing, clear of its entities.
    ClickAt(2500, 1500);
    EXPECT_EQ(Hint(), "左键选择移动到的位置，右键或Esc键退出");
    ClickAt(2600, 1700);
    EXPECT_FALSE(Running()) << "a move ends after its target";

    const double tolerance = 2 * PixelLength();
    ExpectPoint(Entity(3).Points[0], {3100, 1200}, tolerance, "the insertion point");
    ExpectPoint(*Entity(3).AlignPoint, {3200, 1200}, tolerance, "the second point");
    EXPECT_EQ(Entity(5).Points[0], point.Points[0]) << "a point entity stays";
}

TEST_F(TCadEditWindow, ThreeTargetsFromOneBasePlaceThreeCopiesOfTheSource)
{
    OpenCadSheet();
    const std::size_t count = Drawing().GetDocument().Entities.size();
    Run("actCopyCADEntity");
    ClickAt(500, 2000);
    EXPECT_EQ(Selected(), (std::vector<std::size_t>{4})) << "the pillar line, not the point";
    RightClick();
    ClickAt(0, 2000);
    for (const double y : {2200.0, 2400.0, 2600.0}) {
        ClickAt(0, y);
        EXPECT_EQ(Hint(), "左键选择复制到的位置，右键或Esc键退出");
    }
    EXPECT_TRUE(Running());
    RightClick();
    EXPECT_FALSE(Running());
    ASSERT_EQ(Drawing().GetDocument().Entities.size(), count + 3);
    const double tolerance = 2 * PixelLength();
    for (std::size_t i = 0; i < 3; ++i) {
        const TCadEntity& copy = Entity(count + i);
        EXPECT_EQ(LayerOf(count + i), "柱");
        ExpectPoint(copy.Points[0], {0, 2200 + 200.0 * static_cast<double>(i)}, tolerance, "a copy's start");
        ExpectPoint(copy.Points[1], {1000, 2200 + 200.0 * static_cast<double>(i)}, tolerance, "a copy's end");
    }
    EXPECT_EQ(Entity(4).Points[0], (TCadPoint{0, 2000})) << "the source stays";
}

TEST_F(TCadEditWindow, ExtendAndTrimWorkLineAfterLineAgainstOneBoundary)
{
    OpenCadSheet();
    Run("actExtendCADLine");
    EXPECT_EQ(kvld::CADSelectionModeWindow(Command()), nullptr) << "no mode window was ever shown";
    EXPECT_EQ(Hint(), "左键选择延伸边界线，右键或Esc键退出");
    // An arc is no boundary.
    ClickAt(3000, 200);
    EXPECT_EQ(LastMessage(), "请选择线实体！");
    EXPECT_TRUE(Selected().empty());

    ClickAt(2000, 2700);
    EXPECT_EQ(Hint(), "左键继续选择CAD图纸上需要延长的的线实体，右键清除选中的线");
    ClickAt(1000, 3000);
    EXPECT_EQ(Entity(7).Points[1], (TCadPoint{2000, 3000})) << "the nearer end meets the boundary";
    EXPECT_EQ(Entity(7).Points[0], (TCadPoint{500, 3000}));
    // A line that crosses the boundary already stays as it is.
    ClickAt(1200, 3500);
    EXPECT_EQ(Entity(8).Points[0], (TCadPoint{1000, 3500}));
    EXPECT_EQ(Entity(8).Points[1], (TCadPoint{2500, 3500}));
    EXPECT_EQ(Selected(), (std::vector<std::size_t>{6})) << "the boundary stays chosen";
    RightClick();
    EXPECT_TRUE(Running()) << "the first right click drops the boundary";
    EXPECT_TRUE(Selected().empty());
    RightClick();
    EXPECT_FALSE(Running());

    Run("actPruneCADLine");
    EXPECT_EQ(Hint(), "左键选择修剪边界线，右键或Esc键退出");
    ClickAt(2000, 2700);
    // The clicked part beyond the crossing goes.
    ClickAt(2300, 3500);
    EXPECT_EQ(Entity(8).Points[0], (TCadPoint{1000, 3500}));
    EXPECT_EQ(Entity(8).Points[1], (TCadPoint{2000, 3500}));
    EXPECT_EQ(Selected(), (std::vector<std::size_t>{6}));
    // A click on the other side cuts that side off.
    ClickAt(1500, 3800);
    EXPECT_EQ(Entity(9).Points[0], (TCadPoint{2000, 3800}));
    EXPECT_EQ(Entity(9).Points[1], (TCadPoint{2500, 3800}));
    RightClick();
    RightClick();
    EXPECT_FALSE(Running());
}

TEST_F(TCadEditWindow, NewLinesGoOnTheirOwnLayerAndALayerChangeWithoutTargetOnNewCustomEntity)
{
    OpenCadSheet();
    const std::size_t count = Drawing().GetDocument().Entities.size();
    Run("actAddCadLine");
    EXPECT_EQ(Hint(), "请选择绘制起点，右键或Esc键退出");
    ClickAt(4000, 500);
    EXPECT_EQ(Hint(), "请选择绘制终点，右键或Esc键退出");
    ClickAt(4000, 500);
    EXPECT_EQ(LastMessage(), "起点与终点不能是同一点！");
    EXPECT_EQ(Drawing().GetDocument().Entities.size(), count);
    ClickAt(4500, 500);
    ASSERT_EQ(Drawing().GetDocument().Entities.size(), count + 1);
    EXPECT_EQ(LayerOf(count), "NewCustomLine");
    EXPECT_EQ(Entity(count).Kind, TCadEntityKind::Line);
    EXPECT_EQ(Entity(count).Color, 5) << "blue";
    ASSERT_NE(FSheet->GetLayerList().FindByName("NewCustomLine"), nullptr);
    EXPECT_EQ(Hint(), "请选择绘制起点，右键或Esc键退出") << "ready for the next line";
    RightClick();
    EXPECT_FALSE(Running());

    Run("actModifyEntityLayer");
    ClickAt(500, 2000);
    EXPECT_EQ(Hint(), "左键继续选择CAD图纸上的实体，右键进入下一步，Esc键退出");
    RightClick();
    EXPECT_EQ(Hint(), "左键选择目标图层或直接右键完成，Esc键退出");
    RightClick();
    EXPECT_FALSE(Running());
    EXPECT_EQ(LayerOf(4), "NewCustomEntity");
    EXPECT_EQ(FSheet->GetLayerList().FindByName("NewCustomEntity"), nullptr) << "the list is left as it was";

    // With a target the entities take its layer.
    Run("actModifyEntityLayer");
    ClickAt(500, 2000);
    RightClick();
    ClickAt(500, 0);
    EXPECT_EQ(Hint(), "左键更改选择目标图层或直接右键完成，Esc键退出");
    RightClick();
    EXPECT_EQ(LayerOf(4), "墙");
}

// The project's translation pairs apply to a drawing as it is read, while the
// drawing setting asks for it.
struct TCadReadWindow : TCadEditWindow {
    std::vector<std::string> TextsReadWith(bool On)
    {
        GetDrawSetting().GraphicsSetting.AutoTransCADSpecialChar = On;
        TMainWindowCadSheet::OpenCadSheet(kvld::cad::test::RebarLabelDrawing(), [] {
            TCaCADTransList* pairs = kvld::GetProjectTransList();
            ASSERT_NE(pairs, nullptr);
            pairs->AddPair("%%132", "C");
        });
        GetDrawSetting().GraphicsSetting.AutoTransCADSpecialChar = FSaved;
        std::vector<std::string> texts;
        for (const TCadEntity& entity : Drawing().GetDocument().Entities)
            if (entity.Kind == TCadEntityKind::Text)
                texts.push_back(entity.Text);
        return texts;
    }
    const bool FSaved = GetDrawSetting().GraphicsSetting.AutoTransCADSpecialChar;
};

TEST_F(TCadReadWindow, ADrawingReadWhileTheSettingIsOnTakesTheProjectsTranslations)
{
    EXPECT_EQ(TextsReadWith(true), (std::vector<std::string>{"4C25", "2C20"}));
}

TEST_F(TCadReadWindow, ADrawingReadWhileTheSettingIsOffKeepsItsCodes)
{
    EXPECT_EQ(TextsReadWith(false), (std::vector<std::string>{"4%%13225", "2%%13220"}));
}

TEST_F(TCadEditWindow, APictureSheetRefusesTheEdits)
{
    FForm.show();
    FForm.OpenProjectFolder(SavedProject("图片工程", {"一层平面"}), "图片工程");
    TCaBluePrint* sheet = FForm.GetCurrentBluePrint();
    ASSERT_NE(sheet, nullptr);
    sheet->SetImageFileName(kvld::test::WritePicture(FDir.Path(), "plan.png", 400, 300).string());
    ASSERT_TRUE(Board().ShowBluePrint(sheet));
    FNotifier.FMessages.clear();
    Run("actMoveCADEntity");
    EXPECT_FALSE(Running());
    EXPECT_EQ(LastMessage(), "您好，此操作只针对CAD图纸！");
}

} // namespace
