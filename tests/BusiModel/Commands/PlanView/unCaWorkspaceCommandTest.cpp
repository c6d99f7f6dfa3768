// The work-region command: framing regions on a small CAD drawing, the name
// proposal and the picked name, and the sheets the confirmed regions become.
#include "BusiModel/Commands/PlanView/unCaWorkspaceCommand.h"

#include "BusiModel/BluePrint/BluePrintShapeSupport.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintFileList.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Commands/Framework/kvldCommandClasses.h"
#include "BusiModel/Commands/Framework/unCaCommandFactory.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "WorkspaceScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using kvld::test::WorkspaceScene;

class WorkspaceCommand : public WorkspaceScene {
protected:
    WorkspaceCommand()
    {
        kvld::test::AddCadText(FDrawing, 100, 850, 10, "说明一层梁平面图");
        kvld::test::AddCadText(FDrawing, 100, 800, 10, "一层梁平面图");
        kvld::test::AddCadText(FDrawing, 300, 650, 10, "二层");
        // The second region (image 500..900 across and down): two texts of
        // score 3, a long one and one on a layer switched off.
        kvld::test::AddCadText(FDrawing, 520, 480, 5, "一层梁板平面图一层梁板平面图一层梁板平面图");
        FDrawing.Layers[static_cast<std::size_t>(FDrawing.LayerIndex("off"))].Visible = false;
        kvld::test::AddCadText(FDrawing, 520, 460, 5, "五层屋面梁板平面图", FDrawing.LayerIndex("off"));
        kvld::test::AddCadText(FDrawing, 550, 450, 10, "三层板");
        kvld::test::AddCadText(FDrawing, 550, 400, 10, "四层梁");
    }

    TCaBluePrint* AddSheet(const char* Name, const char* File, bool WithArea)
    {
        TCaBluePrint* sheet = kvld::test::AddFloorSheet(FProject, "2");
        sheet->SetName(Name);
        sheet->SetImageFileName(File);
        sheet->GetWorkspaceData().HasWorkspace = WithArea;
        sheet->GetWorkspaceData().EndPoint().X = 10;
        sheet->GetWorkspaceData().EndPoint().Y = 10;
        return sheet;
    }
    // Frames the region and confirms it with the name and floor.
    void Confirm(double X1, double Y1, double X2, double Y2, const char* Name, const char* Floor)
    {
        Drag(X1, Y1, X2, Y2);
        ASSERT_EQ(FCommand.GetPoints().GetCount(), 2);
        FCommand.GetCurrentRegion()->Name = Name;
        FCommand.GetCurrentRegion()->Floor = Floor;
        FCommand.CommitRegion();
    }
};

TEST(WorkspaceCommandNames, ScoresOfNames)
{
    const struct {
        const char* Text;
        int Score;
    } cases[] = {
        {"一层梁平面图", 5},
        {"二三层柱", 2},
        {"屋面板平面图", 4},
        {"基础平面布置图", 3},
        {"设计说明一层梁", 0},
        {"注：一层梁", 0},
        {"一层梁板平面图一层梁板平面图一层梁板平面图", 0},
        {"一层梁板平面图一层梁板平面图一层梁板平面", 6},
        {"column", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvld::ScoreName(c.Text), c.Score) << c.Text;
}

TEST(WorkspaceCommandNames, TheFactoryKnowsTheCommand)
{
    RegisterCommandClasses();
    EXPECT_NE(GetCommandFactory().FindClass("TCaWorkspaceCommand"), nullptr);
    UnregisterCommandClasses();
    EXPECT_EQ(GetCommandFactory().FindClass("TCaWorkspaceCommand"), nullptr);
}

TEST_F(WorkspaceCommand, ADragFramesTheRegionAndProposesTheBestName)
{
    ShowDrawing();
    ASSERT_TRUE(FCommand.Start());
    EXPECT_EQ(FDialog.Command, &FCommand);
    std::string hint;
    FCommand.GetHint(hint);
    EXPECT_EQ(hint, "请框选工作区域范围");

    // A release at the press point adds nothing; the next click completes.
    Click(50, 100);
    EXPECT_EQ(FCommand.GetPoints().GetCount(), 1);
    ASSERT_NE(FCommand.GetCurrentRegion(), nullptr);
    FCommand.MouseDown(TCaMouseButton::Left, 8, 450, 400, {450, 400});
    EXPECT_EQ(FCommand.GetPoints().GetCount(), 2);
    EXPECT_EQ(FCommand.GetState(), 2);
    EXPECT_TRUE(FDialog.Showing);
    EXPECT_TRUE(FDialog.Enabled);
    EXPECT_TRUE(FDialog.NameFocused);
    EXPECT_EQ(FDialog.Name, "一层梁平面图");
    EXPECT_EQ(FDialog.SelStart, 0);
    EXPECT_EQ(FDialog.SelLength, 6) << "the proposal is selected whole";
    EXPECT_DOUBLE_EQ(FCommand.GetCurrentRegion()->Data.EndPoint().X, 450);
    FCommand.GetHint(hint);
    EXPECT_EQ(hint, "请设置名称，关联楼层；若框选错误，请点击“重选区域”");

    // A third click adds nothing; a discarded region starts over.
    Click(600, 700);
    EXPECT_EQ(FCommand.GetPoints().GetCount(), 2);
    FCommand.DiscardRegion();
    EXPECT_EQ(FCommand.GetCurrentRegion(), nullptr);
    EXPECT_EQ(FCommand.GetPoints().GetCount(), 0);

    // Of two texts of equal score the first in the drawing wins; long texts,
    // texts on a hidden layer and texts outside the region never do.
    Drag(900, 900, 500, 500);
    EXPECT_EQ(FDialog.Name, "三层板");

    // A region holding no name empties the field.
    FCommand.DiscardRegion();
    Drag(10, 990, 40, 960);
    EXPECT_EQ(FDialog.Name, "");
}

TEST_F(WorkspaceCommand, CornersOnOneLineAreRefused)
{
    ShowDrawing();
    FCommand.Start();
    Click(100, 100);
    const struct {
        double X, Y;
        const char* Message;
    } cases[] = {
        {100, 100, "不能在同一点"},
        {100, 300, "不能在同一竖直位置"},
        {300, 100, "不能在同一水平位置"},
    };
    for (const auto& c : cases) {
        FNotifier.FMessages.clear();
        FCommand.MouseDown(TCaMouseButton::Left, 8, 0, 0, {c.X, c.Y});
        EXPECT_EQ(Messages(), std::vector<std::string>{c.Message});
        EXPECT_EQ(FCommand.GetPoints().GetCount(), 1) << c.Message;
    }
    // The right button never frames; its release shows the dialog disabled.
    FCommand.MouseDown(TCaMouseButton::Right, 16, 0, 0, {300, 300});
    FCommand.MouseUp(TCaMouseButton::Right, 0, 0, 0, {300, 300});
    EXPECT_EQ(FCommand.GetPoints().GetCount(), 1);
    EXPECT_TRUE(FDialog.Showing);
    EXPECT_FALSE(FDialog.Enabled);
}

TEST_F(WorkspaceCommand, APickedTextReplacesTheSelectionOrGoesToTheCaret)
{
    kvld::test::AddCadText(FDrawing, 200, 600, 100, "大字");
    kvld::test::AddCadText(FDrawing, 250, 620, 10, "小");
    const int block = FDrawing.AddBlock("B", {0, 0});
    kvld::cad::TCadEntity& inner = FDrawing.Blocks[static_cast<std::size_t>(block)].Entities.emplace_back();
    inner.Kind = kvld::cad::TCadEntityKind::Text;
    inner.Points = {{0, 0}};
    inner.Height = 10;
    inner.Text = "块内";
    kvld::test::AddCadText(FDrawing, 290, 890, 50, "围");
    kvld::cad::TCadEntity& insert = FDrawing.Entities.emplace_back();
    insert.Kind = kvld::cad::TCadEntityKind::Insert;
    insert.Block = block;
    insert.Points = {{300, 900}};
    ShowDrawing();
    FCommand.Start();
    Drag(50, 100, 450, 400);

    // "提取": the next left click picks the text under it into the name.
    FDialog.SetNameText("一层一层柱图");
    FDialog.SelectName(0, 2);
    FCommand.SetPickingRegion(false);
    std::string hint;
    FCommand.GetHint(hint);
    EXPECT_EQ(hint, "请在当前工作区域内拾取名称");
    FCommand.MouseDown(TCaMouseButton::Left, 8, 0, 0, {305, 345}); // on 二层
    EXPECT_TRUE(FCommand.GetPickingRegion());
    EXPECT_EQ(FDialog.Name, "二层二层柱图") << "every occurrence of the selection";
    EXPECT_EQ(FDialog.SelStart, 2);
    EXPECT_TRUE(FCommand.GetPickedText().empty());

    // Without a selection the text goes to the caret; the smaller box wins.
    FDialog.SetNameText("柱图");
    FDialog.SelectName(1, 0);
    FCommand.SetPickingRegion(false);
    FCommand.MouseDown(TCaMouseButton::Left, 8, 0, 0, {255, 375});
    EXPECT_EQ(FDialog.Name, "柱小图");
    EXPECT_EQ(FDialog.SelStart, 2);

    // The smallest box under the point is a block's: nothing is picked.
    FCommand.SetPickingRegion(false);
    FCommand.MouseDown(TCaMouseButton::Left, 8, 0, 0, {305, 95});
    EXPECT_FALSE(FCommand.GetPickingRegion());
    EXPECT_EQ(FDialog.Name, "柱小图");

    // Outside the region the pick asks first; No picks nothing.
    FNotifier.FAnswer = false;
    FCommand.MouseDown(TCaMouseButton::Left, 8, 0, 0, {305, 345 + 300});
    EXPECT_EQ(Messages().back(), "拾取位置不在该工作区域内,确定提取名称?");
    EXPECT_FALSE(FCommand.GetPickingRegion());
}

TEST_F(WorkspaceCommand, ConfirmedRegionsBecomeSheetsOfTheirOwn)
{
    ShowDrawing();
    AddSheet("same file", "plan.dxf", true);
    AddSheet("same file, no area", "plan.dxf", false);
    AddSheet("other file", "other.dxf", true);
    const int before = FProject.GetBluePrintList()->GetCount();
    FCommand.Start();
    EXPECT_EQ(FCommand.GetOtherWorkAreas().size(), 1u);

    Confirm(450, 400, 50, 100, "一层梁平面图", "1");
    Confirm(500, 500, 900, 900, "二层板图", "2-3");
    Confirm(10, 990, 40, 960, "屋面", "B1");
    int created = 0;
    FCommand.OnSheetsCreated = [&] { ++created; };
    ASSERT_TRUE(FCommand.Execute());

    TCaBluePrintList& sheets = *FProject.GetBluePrintList();
    ASSERT_EQ(sheets.GetCount(), before + 3);
    EXPECT_EQ(created, 1);
    EXPECT_TRUE(FCommand.GetSheetsCreated());
    EXPECT_EQ(FCommand.GetFirstNewSheet(), sheets.EntryAt(before));
    EXPECT_TRUE(FCommand.GetRegions().empty());
    EXPECT_EQ(FCommand.GetPoints().GetCount(), 0);
    const struct {
        const char* Name;
        const char* Floor;
        double Left, Top, Right, Bottom;
    } expected[] = {
        {"一层梁平面图", "1", 50, 100, 450, 400},
        {"二层板图", "2-3", 500, 500, 900, 900},
        {"屋面", "B1", 10, 960, 40, 990},
    };
    for (int i = 0; i < 3; ++i) {
        TCaBluePrint* sheet = sheets.EntryAt(before + i);
        const auto& e = expected[i];
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->GetName(), e.Name);
        EXPECT_EQ(sheet->GetFloorName(), e.Floor);
        EXPECT_EQ(sheet->GetImageFileName(), "plan.dxf");
        EXPECT_EQ(sheet->GetImageKind(), 3);
        EXPECT_EQ(sheet->GetOwner(), &sheets);
        EXPECT_DOUBLE_EQ(sheet->GetHorzScale(), 50);
        EXPECT_TRUE(sheet->GetHorzScaleSet());
        EXPECT_EQ(sheet->GetBluePrintScale(), "1:50");
        const TCaWorkspaceData& area = sheet->GetWorkspaceData();
        EXPECT_TRUE(area.HasWorkspace);
        EXPECT_DOUBLE_EQ(area.BeginPoint().X, e.Left) << e.Name;
        EXPECT_DOUBLE_EQ(area.BeginPoint().Y, e.Top) << e.Name;
        EXPECT_DOUBLE_EQ(area.EndPoint().X, e.Right) << e.Name;
        EXPECT_DOUBLE_EQ(area.EndPoint().Y, e.Bottom) << e.Name;
    }
}

TEST_F(WorkspaceCommand, AReadableDrawingIsRegisteredOnceInTheDrawingFiles)
{
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "kvld-workspace-plan.dxf";
    std::ofstream(file) << "0\nEOF\n";
    FSheet->SetImageFileName(file.string());
    ShowDrawing();
    FCommand.Start();
    Confirm(50, 100, 450, 400, "一层", "1");
    Confirm(500, 500, 900, 900, "二层", "2");
    FCommand.Execute();
    std::filesystem::remove(file);
    TCaBluePrint* first = FCommand.GetFirstNewSheet();
    ASSERT_NE(first, nullptr);
    TCaBluePrintList& sheets = *FProject.GetBluePrintList();
    TCaBluePrint* second = sheets.EntryAt(sheets.GetCount() - 1);
    EXPECT_FALSE(first->GetFileIDPath().empty());
    EXPECT_EQ(first->GetFileIDPath(), second->GetFileIDPath());
    EXPECT_EQ(FProject.GetBluePrintFileList()->GetCount(), 1);
}

TEST_F(WorkspaceCommand, WithoutACurrentSheetNothingIsMadeAndTheRegionsGo)
{
    ShowDrawing();
    FCommand.Start();
    Confirm(50, 100, 450, 400, "一层", "1");
    FProject.GetBluePrintList()->SetCurrentBluePrintID("");
    const int before = FProject.GetBluePrintList()->GetCount();
    EXPECT_TRUE(FCommand.Execute());
    EXPECT_EQ(FProject.GetBluePrintList()->GetCount(), before);
    EXPECT_TRUE(FCommand.GetRegions().empty());
    EXPECT_EQ(FCommand.GetFirstNewSheet(), nullptr);
}

TEST_F(WorkspaceCommand, FinishUnbindsAndClosesTheDialogAndKeepsTheRegions)
{
    ShowDrawing();
    FCommand.Start();
    Confirm(50, 100, 450, 400, "一层", "1");
    Drag(500, 500, 900, 900);
    ASSERT_TRUE(FDialog.Showing);
    EXPECT_TRUE(FCommand.Finish());
    EXPECT_EQ(FDialog.Command, nullptr);
    EXPECT_FALSE(FDialog.Showing);
    EXPECT_EQ(FCommand.GetState(), 3);
    EXPECT_EQ(FCommand.GetCurrentRegion(), nullptr);
    EXPECT_EQ(FCommand.GetRegions().size(), 1u) << "kept until the next start";
    FCommand.Start();
    EXPECT_TRUE(FCommand.GetRegions().empty());
}

TEST_F(WorkspaceCommand, PaintShowsTheBandTheFramedRegionTheConfirmedOnesAndThoseOfOtherSheets)
{
    ShowDrawing();
    AddSheet("same file", "plan.dxf", true); // (0, 0) to (10, 10)
    FCommand.Start();
    const auto paint = [&] {
        kvld::TBitmap32 bitmap(200, 200);
        bitmap.FillRectS(0, 0, 200, 200, 0xFFFFFFFF);
        FCommand.Paint(bitmap, 0, 0, {});
        return bitmap;
    };
    Confirm(120, 120, 180, 180, "甲", "1");
    FCommand.MouseDown(TCaMouseButton::Left, 8, 20, 20, {20, 20});
    FCommand.MouseMove(8, 60, 60, {60, 60});
    kvld::TBitmap32 band = paint();
    EXPECT_EQ(band.PixelS(20, 40), 0xFF000000u) << "the band's black frame";
    EXPECT_NE(band.PixelS(40, 40), 0xFFFFFFFFu) << "its grey fill";
    EXPECT_EQ(band.PixelS(70, 70), 0xFFFFFFFFu);
    const kvld::TColor32 confirmed = band.PixelS(150, 120);
    EXPECT_GT((confirmed >> 16) & 0xFF, confirmed & 0xFF) << "confirmed regions in red";
    const kvld::TColor32 other = band.PixelS(5, 0);
    EXPECT_GT(other & 0xFF, (other >> 16) & 0xFF) << "other sheets' areas in blue";

    FCommand.MouseDown(TCaMouseButton::Left, 8, 80, 90, {80, 90});
    kvld::TBitmap32 framed = paint();
    EXPECT_EQ(framed.PixelS(40, 40), 0xFFFFFFFFu) << "no band with two points";
    bool dashed = false;
    for (int x = 20; x < 80; ++x)
        dashed = dashed || framed.PixelS(x, 20) == 0xFFFF0000u;
    EXPECT_TRUE(dashed) << "the framed region's dashed sides";
}

TEST_F(WorkspaceCommand, ADrawingNotLoadedCannotProposeANameAndNoPictureProposesNone)
{
    FCommand.Start();
    Drag(50, 100, 450, 400);
    EXPECT_EQ(FDialog.Name, "") << "no CAD picture";
    FCommand.DiscardRegion();
    FProxy.SetImage(std::make_unique<TCaCadImage>());
    Click(50, 100);
    EXPECT_THROW(FCommand.MouseDown(TCaMouseButton::Left, 8, 0, 0, {450, 400}), kvld::Exception);
}

} // namespace
