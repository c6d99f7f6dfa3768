// The drawing board's logic: it shows a sheet through its own proxy, answers
// the view interface with the board's checks, converts view pixels, image
// and model coordinates both ways, postpones refreshes while hidden, and ends
// a drawing by committing or discarding its undo step.
#include "Forms/DrawingBoard/kvldImageBoard.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Commands/Framework/unCaBaseDisposeCommand.h"
#include "BusiModel/Commands/Framework/unCaCommandFactory.h"
#include "BusiModel/Commands/Framework/unCaCommandList.h"
#include "BusiModel/Commands/Framework/unCaDisposeCommandManager.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "BusiModel/Shapes/unCaAssistantShape.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/SuiteContext.h"
#include "support/SheetFiles.h"
#include "support/TempFolder.h"
#include "support/UndoStoreFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The board's window as a record: what the logic asked of it.
class TRecordingHost : public kvld::IImageBoardHost {
public:
    void InvalidateView() override { ++Repaints; }
    bool IsViewVisible() override { return Visible; }
    void FocusView() override { ++Focused; }
    void SetScreenCursor(int Cursor) override { ScreenCursor = Cursor; }
    void GetScreenOffset(int& Left, int& Top) override
    {
        Left = 7;
        Top = 9;
    }
    void GetViewSize(int& Width, int& Height) override
    {
        Width = ViewWidth;
        Height = ViewHeight;
    }
    void PostBoardMessage(int Message) override { Messages.push_back(Message); }
    void RefreshOverview(bool Redraw) override { Overviews.push_back(Redraw); }
    void BoardRefreshed(bool RedrawOverview) override { Refreshed.push_back(RedrawOverview); }

    bool Visible = true;
    int Repaints = 0;
    int Focused = 0;
    int ScreenCursor = 0;
    int ViewWidth = 400;
    int ViewHeight = 200;
    std::vector<int> Messages;
    std::vector<bool> Refreshed;
    std::vector<bool> Overviews;
};

// Another view of the project, counting how often it is told.
class TCountingObserver : public TObject, public ICaProjectObserver {
public:
    void ProjectChanged(TCaProject*) override { ++Told; }
    int Told = 0;
};

// A placement command under a name of its own, for the manager to start.
class TBoardTestCommand : public TCaBaseDisposeCommand {
public:
    static const kvld::TClassInfo& StaticClassInfo()
    {
        static const kvld::TClassInfo info{"TCaBoardTestDisposeCommand", &TCaBaseDisposeCommand::StaticClassInfo(),
                                           kvld::NewCommandObject<TBoardTestCommand>, {}};
        return info;
    }
    const kvld::TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
};

// A project with sheets over pictures of a temporary folder, and the board
// over a recording window.
class TBoardScene {
protected:
    TBoardScene() { kvld::SetNotifier(&Messages); }
    ~TBoardScene() { kvld::SetNotifier(nullptr); }

    fs::path Picture(const std::string& Name, int Width, int Height)
    {
        return kvld::test::WritePicture(Folder.Path(), Name, Width, Height);
    }
    fs::path Drawing(const std::string& Name) { return kvld::test::WriteDrawing(Folder.Path(), Name, 100, 50); }
    // A sheet of the project (which owns it) showing the file.
    TCaBluePrint& Sheet(const fs::path& File) { return kvld::test::AddSheet(*Project.GetBluePrintList(), File); }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const auto& entry : Messages.FMessages)
            texts.push_back(entry.FText);
        return texts;
    }

    // The folder outlives the document.
    kvld::test::TTempFolder Folder;
    TCaProject& Project = *kvld::AppContext()->NewDocument().GetProject();
    kvld::TRecordingNotifier Messages;
    TRecordingHost Host;
    std::shared_ptr<kvld::TImageBoard> Board = kvld::TImageBoard::Create(Host);
};

// The context is a public base: the project is found through it by a
// cross-cast from the context's core.
class ImageBoard : public kvld::test::TFreshAppContext, public ::testing::Test, protected TBoardScene {};

// The same with the undo store of the suite's context recording.
class ImageBoardUndo : public kvld::test::PagesTest, protected TBoardScene {};

TEST_F(ImageBoard, AShownSheetIsTheMediatorsAndItsDrawingIsLoadedInTheProxy)
{
    EXPECT_FALSE(Board->IsImageLoaded());
    EXPECT_FALSE(Board->SheetShownOnce);
    TCaBluePrint& sheet = Sheet(Picture("a.png", 1000, 600));
    ASSERT_TRUE(Board->ShowBluePrint(&sheet));
    EXPECT_EQ(Board->GetMediator().GetBluePrint(), &sheet);
    EXPECT_EQ(kvld::TImageBoard::CurrentSheet(), &sheet);
    EXPECT_EQ(kvld::TImageBoard::CurrentProject(), &Project);
    EXPECT_TRUE(Board->IsImageLoaded());
    EXPECT_EQ(Board->GetProxy().GetImageWidth(), 1000);
    EXPECT_EQ(Board->GetSheetFilePath(), (Folder.Path() / "a.png").string());
    EXPECT_FALSE(Board->IsCadImage());
    EXPECT_TRUE(Board->SheetShownOnce);
    EXPECT_GT(Host.Repaints, 0);

    TCaBluePrint& cad = Sheet(Drawing("b.dxf"));
    ASSERT_TRUE(Board->ShowBluePrint(&cad));
    EXPECT_TRUE(Board->IsCadImage());
    EXPECT_EQ(kvld::TImageBoard::CurrentSheet(), &cad);

    // A sheet whose file is gone is not read: it shows on a blank backdrop,
    // neither loaded nor failed.
    TCaBluePrint& missing = Sheet(Folder.Path() / "missing.png");
    EXPECT_TRUE(Board->ShowBluePrint(&missing));
    EXPECT_TRUE(Board->GetProxy().ShowsStandIn());
    EXPECT_FALSE(Board->IsCadImage());
    EXPECT_FALSE(missing.Loaded);
    EXPECT_FALSE(missing.LoadFailed);
}

TEST_F(ImageBoard, ViewPixelsImageAndModelCoordinatesConvertBothWays)
{
    TCaImageProxy& proxy = Board->GetProxy();
    // Zoom 1, no offset and no margin: halves round to the even pixel.
    EXPECT_EQ(Board->ImageToScreenX(2.5), 2);
    EXPECT_EQ(Board->ImageToScreenY(3.5), 4);

    TCaBluePrint& sheet = Sheet(Picture("a.png", 1000, 600));
    ASSERT_TRUE(Board->ShowBluePrint(&sheet));
    proxy.SetZoom(2);
    proxy.SetOffsets(-100, -40);
    EXPECT_DOUBLE_EQ(Board->GetViewOffsetX(), -200);
    EXPECT_DOUBLE_EQ(Board->GetViewOffsetY(), -80);
    // The margins are half the picture: 500 and 300 image pixels.
    EXPECT_DOUBLE_EQ(Board->ScreenToImageX(0), -400);
    EXPECT_DOUBLE_EQ(Board->ScreenToImageY(0), -260);
    const kvld::TImagePoint point = Board->ScreenToImage(101, 51);
    EXPECT_DOUBLE_EQ(point.X, -349.5);
    EXPECT_DOUBLE_EQ(point.Y, -234.5);
    for (int pixel : {0, 1, 17, 399})
        EXPECT_EQ(Board->ImageToScreenX(Board->ScreenToImageX(pixel)), pixel);
    EXPECT_EQ(Board->ImageToScreenY(-234.5), 51);

    sheet.SetHorzScale(10);
    sheet.SetVertScale(10);
    double mx = 0;
    double my = 0;
    ASSERT_TRUE(Board->ImageToModel(12, 34, mx, my));
    double x = 0;
    double y = 0;
    ASSERT_TRUE(Board->ModelToImage(mx, my, x, y));
    EXPECT_DOUBLE_EQ(x, 12);
    EXPECT_DOUBLE_EQ(y, 34);

    // The view's centre (200, 100) is the image point (-300, -210).
    ASSERT_TRUE(Board->GetViewCentre(x, y));
    Board->ImageToModel(-300, -210, mx, my);
    EXPECT_DOUBLE_EQ(x, mx);
    EXPECT_DOUBLE_EQ(y, my);

    // Without a bound sheet the mediator falls back to the project's current one.
    Board->GetMediator().SetBluePrint(nullptr);
    Project.GetBluePrintList()->SetCurrentBluePrintID("");
    EXPECT_FALSE(Board->GetViewCentre(x, y));
    EXPECT_FALSE(Board->ImageToModel(1, 2, mx, my));
}

TEST_F(ImageBoard, ARefreshWhileHiddenIsOnlyRememberedUntilTheBoardIsVisible)
{
    Host.Visible = false;
    Board->SetOverviewRefreshPending(true);
    Board->RefreshAll();
    EXPECT_TRUE(Board->GetRefreshPending());
    EXPECT_EQ(Host.Repaints, 0);
    EXPECT_TRUE(Host.Refreshed.empty());
    Board->RefreshAll();
    EXPECT_TRUE(Board->GetRefreshPending());

    Host.Visible = true;
    Board->RefreshAll();
    EXPECT_FALSE(Board->GetRefreshPending());
    EXPECT_EQ(Host.Repaints, 1);
    Board->RefreshAll();
    // The overview is redrawn once, on the first visible refresh.
    EXPECT_EQ(Host.Refreshed, (std::vector<bool>{true, false}));
}

TEST_F(ImageBoard, AsTheProjectsObserverTheBoardRefreshesAndItTellsTheOtherViews)
{
    TCountingObserver other;
    Project.AddObserver(Board.get());
    Project.AddObserver(&other);
    Project.NotifyObservers(nullptr);
    EXPECT_EQ(Host.Repaints, 1);
    EXPECT_EQ(other.Told, 1);

    // The board's own notice reaches the others only.
    Board->RefreshAndNotify();
    EXPECT_EQ(Host.Repaints, 2);
    EXPECT_EQ(other.Told, 2);
    EXPECT_EQ(Host.Overviews, std::vector<bool>{false});
    Board->RecalculateAndNotify();
    EXPECT_EQ(other.Told, 3);
    Project.RemoveObserver(Board.get());
    Project.RemoveObserver(&other);
}

TEST_F(ImageBoard, TheViewInterfaceAnswersForTheBoard)
{
    IImageForm& view = *Board;
    EXPECT_EQ(view.GetForm(), Board.get());
    int left = 0;
    int top = 0;
    view.GetScreenOffset(left, top);
    EXPECT_EQ(left, 7);
    EXPECT_EQ(top, 9);
    view.FocusView();
    EXPECT_EQ(Host.Focused, 1);
    view.SetScreenCursor(kvld::kGrabCursor);
    EXPECT_EQ(Host.ScreenCursor, kvld::kGrabCursor);
    view.RepaintView();
    EXPECT_EQ(Host.Repaints, 1);

    view.ShowInfo("已完成");
    Messages.FAnswer = true;
    EXPECT_EQ(view.Confirm("继续吗？"), 6);
    Messages.FAnswer = false;
    EXPECT_EQ(view.Confirm("继续吗？"), 7);
    ASSERT_EQ(Messages.FMessages.size(), 3U);
    EXPECT_EQ(Messages.FMessages[0].FKind, kvld::TMessageKind::Information);
    EXPECT_EQ(Messages.FMessages[1].FKind, kvld::TMessageKind::Confirmation);
}

TEST_F(ImageBoard, TheChecksNameTheFirstThingMissing)
{
    IImageForm& view = *Board;
    for (bool (IImageForm::*check)() :
         {&IImageForm::CheckCanDrawComponent, &IImageForm::CheckCadSheet, &IImageForm::CheckCadSheetScale,
          &IImageForm::CheckCadSheetFloor, &IImageForm::CheckCadSheetFloorAxisNet, &IImageForm::CheckCadSheetLoaded})
        EXPECT_FALSE((view.*check)());
    EXPECT_EQ(Texts(), std::vector<std::string>(6, "请加载图纸！"));

    Messages.FMessages.clear();
    TCaBluePrint& raster = Sheet(Picture("a.png", 100, 60));
    ASSERT_TRUE(Board->ShowBluePrint(&raster));
    EXPECT_FALSE(view.CheckCadSheet());
    EXPECT_FALSE(view.CheckCadSheetFloor());
    EXPECT_EQ(Texts(), std::vector<std::string>(2, "您好，此操作只针对CAD图纸！"));

    // Drawing on a sheet without a scale is refused without a word.
    Messages.FMessages.clear();
    ASSERT_FALSE(raster.IsScaleSet()) << "a raster picture suggests no scale";
    EXPECT_FALSE(view.CheckCanDrawComponent());
    EXPECT_TRUE(Messages.FMessages.empty());

    // Without a floor the drawing ends.
    raster.SetHorzScale(10);
    Board->GetMediator().SetDrawMode(13);
    EXPECT_FALSE(view.CheckCanDrawComponent());
    EXPECT_EQ(Texts(), std::vector<std::string>{"您好，本图纸还未关联楼层；请先关联楼层，才能绘制构件！"});
    EXPECT_EQ(Board->GetMediator().GetDrawMode(), 0);

    Messages.FMessages.clear();
    TCaBluePrint& cad = Sheet(Drawing("b.dxf"));
    ASSERT_TRUE(Board->ShowBluePrint(&cad));
    EXPECT_TRUE(view.CheckCadSheet());
    EXPECT_TRUE(view.CheckCadSheetLoaded());
    EXPECT_TRUE(view.CheckCadSheetScale()) << "the drawing gave its default scale";
    EXPECT_FALSE(view.CheckCadSheetFloor());
    EXPECT_EQ(Texts(), std::vector<std::string>{"您好，本图纸还未关联楼层；请先关联楼层！"});

    // Without any axis net of the project the user is asked to define one.
    Messages.FMessages.clear();
    EXPECT_FALSE(view.CheckCanDisposeAxisNet());
    ASSERT_EQ(Messages.FMessages.size(), 1U);
    EXPECT_EQ(Messages.FMessages[0].FKind, kvld::TMessageKind::Confirmation);
    EXPECT_EQ(Messages.FMessages[0].FText, "还没有定义轴网，是否现在定义轴网？");
}

TEST_F(ImageBoardUndo, FinishingADrawingCommitsItsStepAndDiscardsOneOfAnAssistantShape)
{
    TCaBluePrint& sheet = Sheet(Picture("a.png", 100, 60));
    Board->GetMediator().SetBluePrint(&sheet);
    TCaBaseItemList* item = nullptr;
    {
        TCaNonUndoableScope paged;
        item = kvld::NewObject<TCaBaseItemList>();
        item->SetName("A");
    }
    // Outside the pages like its sheet, which frees it with the document.
    auto* assistant = kvld::MakeObject<TCaAssistantShape>().release();
    assistant->SetOwner(&sheet.GetAssistantShapeList());
    sheet.GetAssistantShapeList().Add(assistant);

    Store().BeginTransaction("增加点", 1);
    item->SetName("B");
    Board->FinishDrawing(false);
    EXPECT_EQ(Store().GetOpenTransactionSerial(1), 0);
    EXPECT_EQ(item->GetName(), "B");
    EXPECT_TRUE(Store().CanUndo(1));

    sheet.SetCurrentShape(assistant);
    Store().BeginTransaction("增加点", 1);
    item->SetName("C");
    Board->FinishDrawing(false);
    EXPECT_EQ(Store().GetOpenTransactionSerial(1), 0);
    EXPECT_EQ(item->GetName(), "B") << "rolled back";
    EXPECT_FALSE(Store().CanUndo(1)) << "and the history cleared";
}

TEST_F(ImageBoardUndo, TheRunningCommandEndsWithTheDrawingAndTheManagerLendsTheBoard)
{
    GetCommandFactory().RegisterClass(TBoardTestCommand::StaticClassInfo());
    TCaBluePrint& sheet = Sheet(Picture("a.png", 100, 60));
    ASSERT_TRUE(Board->ShowBluePrint(&sheet));
    TCaDisposeCommandManager& manager = Board->GetDisposeCommandManager();
    EXPECT_EQ(manager.GetMediator(), &Board->GetMediator());
    EXPECT_EQ(manager.GetProxy(), &Board->GetProxy());

    ASSERT_TRUE(manager.StartDisposeCommand("TCaBoardTestDisposeCommand", false));
    TCaBaseCommand* command = Board->GetMediator().GetCurrentCommand();
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->GetImageForm(), Board.get());
    Board->FinishDrawing(false);
    EXPECT_EQ(Board->GetMediator().GetCurrentCommand(), nullptr);

    GetCommandList().Clear();
    GetCommandFactory().UnregisterClass(TBoardTestCommand::StaticClassInfo());
}

TEST_F(ImageBoard, ModalDialogsEndAZoomWindowAndHideTheDecorations)
{
    Board->GetMediator().SetDrawMode(4);
    Board->BeginModalDialog();
    EXPECT_FALSE(Board->DecorationsAllowed());
    EXPECT_EQ(Board->GetMediator().GetDrawMode(), 0);
    Board->EndModalDialog();
    EXPECT_TRUE(Board->DecorationsAllowed());

    Board->GetMediator().SetDrawMode(13);
    Board->BeginModalDialog();
    EXPECT_EQ(Board->GetMediator().GetDrawMode(), 13) << "other modes go on after the dialog";
    EXPECT_EQ(Host.Repaints, 3);
}

TEST_F(ImageBoard, TheViewCursorIsNoneWithoutABackdropAndChangesOnlyWhenDifferent)
{
    for (int asked : {kvld::kCrossHairCursor, kvld::kHandCursor, 0})
        EXPECT_EQ(Board->ImageCursorFor(asked, 0), kvld::kNoCursor);
    EXPECT_EQ(Board->ImageCursorFor(kvld::kHandCursor, kvld::kNoCursor), std::nullopt);

    TCaBluePrint& sheet = Sheet(Picture("a.png", 100, 60));
    ASSERT_TRUE(Board->ShowBluePrint(&sheet));
    EXPECT_EQ(Board->ImageCursorFor(kvld::kHandCursor, kvld::kCrossHairCursor), kvld::kHandCursor);
    EXPECT_EQ(Board->ImageCursorFor(kvld::kHandCursor, kvld::kHandCursor), std::nullopt);
}

TEST(ImageBoardIcons, TheKindIconFollowsTheDigitizerTypesLowBits)
{
    const std::pair<std::int32_t, std::optional<int>> cases[] = {
        {0, std::nullopt}, {1, 4},  {2, 2},  {3, 3},          {4, 1},
        {5, 1},            {6, std::nullopt}, {7, std::nullopt}, {8, 54}, {0x80 | 2, 2},
    };
    for (const auto& [type, picture] : cases)
        EXPECT_EQ(kvld::TImageBoard::IconPictureForType(type), picture) << type;
    EXPECT_EQ(kvld::TImageBoard::IconPictureFor(nullptr), std::nullopt);
}

TEST_F(ImageBoard, TheProxysPictureChangeAsksForARepaintLater)
{
    TCaBluePrint& sheet = Sheet(Picture("a.png", 100, 60));
    ASSERT_TRUE(Board->ShowBluePrint(&sheet));
    Host.Messages.clear();
    TCaBaseImage& image = *Board->GetProxy().GetImage();
    image.GetOnChange()(&image);
    EXPECT_EQ(Host.Messages, std::vector<int>{kvld::kRepaintMessage});
}

} // namespace
