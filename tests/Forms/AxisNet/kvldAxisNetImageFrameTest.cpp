// The axis-net editor's view: blank pages for paper names, zoom limits and
// fit, zoom steps about the cursor, the magnifier's factor, right-button
// panning, the popup's entries, and deleting the selected nets.
#include "Forms/AxisNet/kvldAxisNetImageFrame.h"

#include "BusiModel/AxisNet/kvldAxisNetClasses.h"
#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaBaseAxisNet.h"
#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/BluePrint/BluePrintShapeSupport.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/BluePrint/unCaWorkspaceData.h"
#include "BusiModel/Commands/Framework/kvldCommandClasses.h"
#include "BusiModel/Commands/AxisNet/unCaAxisNetImageMediator.h"
#include "BusiModel/Commands/Framework/unCaCommandList.h"
#include "BusiModel/Commands/AxisNet/unCaNewAxisNetCommand.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaAxisImageProxy.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "Forms/DrawingBoard/kvldImageBoardInput.h"
#include "Forms/BoardDialogs/kvldVerifyEntry.h"
#include "Platform/Graphics/unCaGdipImage.h"
#include "support/OrthoAxisNet.h"
#include "support/SheetFiles.h"
#include "support/SuiteContext.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ios>
#include <string>
#include <utility>
#include <vector>

namespace {

using kvld::TAxisNetImageFrame;

// Stands in for the form that owns the frame. Questions and messages are recorded instead of
// shown, and the view size and the answer are plain fields, so a test can change them between two
// calls on the frame.
class TFrameHost : public kvld::IAxisNetFrameHost {
public:
    void InvalidateView() override { ++Repaints; }
    void GetViewSize(int& Width, int& Height) override
    {
        Width = ViewWidth;
        Height = ViewHeight;
    }
    bool Confirm(const std::string& Text) override
    {
        // The answer is whatever the test has put in Answer beforehand. A refused question is
        // recorded as well, so a count of Questions covers refusals too.
        Questions.push_back(Text);
        return Answer;
    }
    void ShowInformation(const std::string& Text) override { Messages.push_back(Text); }
    // Load errors go into the same list as ordinary messages, so an empty Messages shows that
    // neither kind was raised.
    void ShowLoadError(const std::string& Text) override { Messages.push_back(Text); }
    void SetMouseMoveFactor(double Factor) override { MoveFactor = Factor; }
    bool ShowVerifyEntry(kvld::TVerifyEntry& Entry, int Left, int Top) override
    {
        // Acts as a user who accepts the dialog after typing a point 300 to the right of the
        // start. The end point the frame had before is overwritten, so a result of 300 can come
        // from here and not from the click.
        VerifyAt = {Left, Top};
        Entry.SetEndPoint(Entry.GetStartPoint().X + 300, Entry.GetStartPoint().Y);
        return true;
    }
    int VerifyEntryHeight() override { return 100; }
    // Stays at -1, -1 until the dialog has been asked for, which keeps "not shown" apart from a
    // real position.
    std::pair<int, int> VerifyAt{-1, -1};

    int ViewWidth = 800;
    int ViewHeight = 600;
    bool Answer = true;
    int Repaints = 0;
    double MoveFactor = 1.0;
    std::vector<std::string> Questions;
    std::vector<std::string> Messages;
};

TEST(AxisNetFrameBlankPage, PaperNamesGiveTheirPageSizeAndOtherNamesNone)
{
    struct TCase {
        const char* Name;
        bool Known;
        int Width, Height;
    };
    // The lookup is exact: "a4" is unknown although "A4" is known. The listed sizes are wider than
    // high except A0+, which keeps the width of A0 and doubles its height, 2 x 2384 = 4768.
    for (const TCase& c : {TCase{"A0+", true, 3371, 4768}, TCase{"A0", true, 3371, 2384},
                           TCase{"A4", true, 842, 595}, TCase{"A5", true, 595, 420}, TCase{"B0", true, 4008, 2835},
                           TCase{"C0", true, 3625, 2599}, TCase{"A6", false, 0, 0}, TCase{"a4", false, 0, 0}}) {
        // Both start at 0 for each name, so an unknown name passes whether the function writes
        // zeros or leaves its outputs alone.
        int width = 0;
        int height = 0;
        EXPECT_EQ(TAxisNetImageFrame::BlankPageSize(c.Name, width, height), c.Known) << c.Name;
        EXPECT_EQ(width, c.Width) << c.Name;
        EXPECT_EQ(height, c.Height) << c.Name;
    }
}

// Gives each test its own document, temporary folder, host and frame. The draw setting and the
// command list are reached through global functions and outlive the fixture, so the constructor
// and destructor have to set them up and put them back.
class AxisNetFrameScene : public ::testing::Test {
protected:
    // The member initialisers run before this body, so the project and the frame already exist
    // when the classes are registered and the floors are made. The sheets the tests add to floor
    // "1" come after that.
    AxisNetFrameScene()
    {
        kvld::RegisterAxisNetClasses();
        RegisterCommandClasses();
        FProject->CreateDefaultFloors();
        // The old value is kept first, because the setting is shared with tests outside this
        // fixture. Loading of pictures is then switched on, which the tests that look at a shown
        // image depend on.
        FLoadBluePrint = GetDrawSetting().GraphicsSetting.LoadBluePrint;
        GetDrawSetting().GraphicsSetting.LoadBluePrint = true;
    }
    ~AxisNetFrameScene() override
    {
        // The frame goes first, while the command list, the registered classes and the host it
        // refers to are all still there. Leaving it to the member destructors would destroy it
        // after the list had been cleared and the classes unregistered.
        FFrame.reset();
        GetCommandList().Clear();
        UnregisterCommandClasses();
        GetDrawSetting().GraphicsSetting.LoadBluePrint = FLoadBluePrint;
    }
    // A sheet over a 1000 x 500 picture (scale 1), shown in the frame.
    TCaBluePrint* ShowPicture()
    {
        FSheet = kvld::test::AddFloorSheet(*FProject, "1");
        // The scale of 1 makes one model unit one picture pixel, which the expected numbers in the
        // tests rely on. Scale, file and current sheet are all set before the frame is given the
        // sheet.
        FSheet->SetHorzScale(1.0);
        FSheet->SetImageFileName(kvld::test::WritePicture(FFolder.Path(), "plan.png", 1000, 500).string());
        FProject->GetBluePrintList()->SetCurrentBluePrintID(FSheet->GetID());
        FFrame->SetAxisNetList(FProject->GetAxisNetList(), FSheet);
        return FSheet;
    }
    TCaAxisImageProxy& Proxy() { return FFrame->GetProxy(); }

    kvld::test::TFreshAppContext FContext;
    TCaProject* FProject = FContext.NewDocument().GetProject();
    kvld::test::TTempFolder FFolder;
    // Must stay declared before FFrame: the frame is built with a reference to this host, and
    // members are created in declaration order and destroyed in reverse.
    TFrameHost FHost;
    std::unique_ptr<TAxisNetImageFrame> FFrame = std::make_unique<TAxisNetImageFrame>(FHost);
    TCaBluePrint* FSheet = nullptr;
    bool FLoadBluePrint = false;
};

TEST_F(AxisNetFrameScene, AMissingPageNamedByAPaperSizeIsMadeWhiteAndShown)
{
    TCaBluePrint* sheet = kvld::test::AddFloorSheet(*FProject, "1");
    // The sheet's name, not its file name, chooses the paper size. The file does not exist yet, so
    // LoadSheet has to write it at 842 x 595 before it can show it.
    sheet->SetName("A4");
    const auto file = FFolder.Path() / "page.png";
    sheet->SetImageFileName(file.string());
    EXPECT_TRUE(FFrame->LoadSheet(sheet));
    ASSERT_TRUE(std::filesystem::exists(file));
    TCaGdipImage page;
    // The page is read back from disk, so the size checked is that of the written file and not of
    // a picture held in memory.
    ASSERT_TRUE(page.LoadFromFile(file));
    EXPECT_EQ(page.GetWidth(), 842);
    EXPECT_EQ(page.GetHeight(), 595);
    EXPECT_TRUE(FFrame->IsImageShown());

    TCaBluePrint* other = kvld::test::AddFloorSheet(*FProject, "1");
    // A6 is not a known paper name, so nothing is written and the load fails. The page shown
    // before must also disappear, and the failure is reported by the return value without a
    // message.
    other->SetName("A6");
    other->SetImageFileName((FFolder.Path() / "none.png").string());
    EXPECT_FALSE(FFrame->LoadSheet(other));
    EXPECT_FALSE(FFrame->IsImageShown());
    EXPECT_FALSE(std::filesystem::exists(FFolder.Path() / "none.png"));
    EXPECT_TRUE(FHost.Messages.empty());
}

TEST_F(AxisNetFrameScene, ZoomLimitsAndFitFollowTheDrawingAndTheView)
{
    // No sheet has been given to the frame yet, so these are the limits that apply without a
    // drawing.
    FFrame->ApplyZoomLimits();
    EXPECT_DOUBLE_EQ(Proxy().GetMinScale(), 0.15);
    EXPECT_DOUBLE_EQ(Proxy().GetMaxScale(), 16);

    ShowPicture();
    ASSERT_TRUE(FFrame->IsImageShown());
    FFrame->ApplyZoomLimits();
    EXPECT_DOUBLE_EQ(Proxy().GetMinScale(), 0.4);
    // The tighter direction decides, with a margin of 5 percent: 800 / 1000 = 0.8 and 600 / 500 =
    // 1.2, so 0.8 x 0.95 = 0.76.
    EXPECT_DOUBLE_EQ(FFrame->GetFitZoom(), 0.76);

    // GetFitZoom only reports a number; FitView is the call that sets the zoom and centres the
    // drawing.
    FFrame->FitView();
    EXPECT_DOUBLE_EQ(Proxy().GetZoom(), 0.76);
    // The picture's centre comes to the view's centre.
    EXPECT_NEAR(Proxy().ImageToScreenX(500), 400, 1);
    EXPECT_NEAR(Proxy().ImageToScreenY(250), 300, 1);

    // A work area is fitted instead of the picture.
    TCaWorkspaceData& area = FSheet->GetWorkspaceData();
    // The area is changed directly on the sheet with no call to the frame, so GetFitZoom must read
    // it afresh each time. The area is 200 x 100, giving min(4, 6) x 0.95 = 3.8.
    area.BeginPoint().X = 100;
    area.BeginPoint().Y = 100;
    area.EndPoint().X = 300;
    area.EndPoint().Y = 200;
    EXPECT_DOUBLE_EQ(FFrame->GetFitZoom(), std::min(800 / 200.0, 600 / 100.0) * 0.95);
}

// A sheet shown while the frame is still at its first, small size is fitted
// again when the frame gets its real size; once the user zooms, a resize
// leaves the view alone.
TEST_F(AxisNetFrameScene, ASheetLoadedBeforeLayoutIsFittedToTheFirstRealSize)
{
    // The small size must be in place before the picture is shown, because showing it is what
    // triggers the first fit.
    FHost.ViewWidth = 100;
    FHost.ViewHeight = 30;
    ShowPicture();
    ASSERT_TRUE(FFrame->IsImageShown());
    // The height decides here: 30 / 500 x 0.95 = 0.057, a view far too small to keep once the real
    // size is known.
    EXPECT_LT(Proxy().GetZoom(), 0.1);

    FHost.ViewWidth = 800;
    FHost.ViewHeight = 600;
    // The host's size is changed first and the frame told afterwards, since the frame asks the
    // host for its size.
    FFrame->ViewResized();
    EXPECT_DOUBLE_EQ(Proxy().GetZoom(), 0.76);
    EXPECT_NEAR(Proxy().ImageToScreenX(500), 400, 1);
    EXPECT_NEAR(Proxy().ImageToScreenY(250), 300, 1);

    EXPECT_TRUE(FFrame->MouseWheel(120, 300, 200));
    const double zoomed = Proxy().GetZoom();
    // A new fit at 400 x 600 would give 400 / 1000 x 0.95 = 0.38, so an unchanged zoom shows that
    // the wheel step has ended the automatic fitting.
    FHost.ViewWidth = 400;
    FFrame->ViewResized();
    EXPECT_DOUBLE_EQ(Proxy().GetZoom(), zoomed);
}

TEST_F(AxisNetFrameScene, AWheelStepZoomsAboutTheCursorAndBack)
{
    ShowPicture();
    FFrame->ApplyZoomLimits();
    // Starts from a round zoom inside the limits of 0.4 to 16, so neither step of the wheel is cut
    // off.
    Proxy().SetScale(1.0);
    // The picture point under the cursor is taken before the step. Zooming about the cursor means
    // that the same screen position still maps to it afterwards, so the view offset has to change
    // together with the zoom.
    const double underX = Proxy().ScreenToImageX(300);
    const double underY = Proxy().ScreenToImageY(200);
    EXPECT_TRUE(FFrame->MouseWheel(120, 300, 200));
    EXPECT_DOUBLE_EQ(Proxy().GetZoom(), 1.1);
    EXPECT_NEAR(Proxy().ScreenToImageX(300), underX, 1e-3);
    EXPECT_NEAR(Proxy().ScreenToImageY(200), underY, 1e-3);
    EXPECT_TRUE(FFrame->MouseWheel(-120, 300, 200));
    // The step back undoes the step forward exactly. Multiplying by 0.9, as the magnifier does on
    // its way down, would end at 0.99 instead.
    EXPECT_DOUBLE_EQ(Proxy().GetZoom(), 1.0);
    // Outside the view the wheel is not taken.
    EXPECT_FALSE(FFrame->MouseWheel(120, 0, 200));
    EXPECT_FALSE(FFrame->MouseWheel(120, 801, 200));
}

TEST_F(AxisNetFrameScene, TheMagnifierFactorStepsWithinItsLimits)
{
    ShowPicture();
    // Switches the magnifier on at a factor of 3, the start for the steps that follow.
    FFrame->MagnifierOnKey();
    ASSERT_TRUE(FFrame->MagnifierOn);
    FFrame->ZoomMagnifier(true);
    EXPECT_DOUBLE_EQ(FFrame->MagnifierFactor, 3.3);
    // The mouse factor is 3 divided by the magnifier's factor, here about 0.91, so at the starting
    // factor the cursor moves at its normal speed.
    EXPECT_DOUBLE_EQ(FHost.MoveFactor, 3 / 3.3) << "the cursor slows as the magnifier enlarges";
    FFrame->ZoomMagnifier(true);
    EXPECT_DOUBLE_EQ(FFrame->MagnifierFactor, 3.63);
    // Set back by hand so that the downward step has a simple start. Up multiplies by 1.1 and down
    // by 0.9, so a step up and a step down do not cancel: 3.3 x 0.9 = 2.97.
    FFrame->MagnifierFactor = 3.0;
    FFrame->ZoomMagnifier(false);
    EXPECT_DOUBLE_EQ(FFrame->MagnifierFactor, 2.7);
    // Far more steps than needed: from 2.7 the fourteenth step would pass 10, and the rest must
    // leave the factor at that limit.
    for (int i = 0; i < 40; ++i)
        FFrame->ZoomMagnifier(true);
    EXPECT_DOUBLE_EQ(FFrame->MagnifierFactor, 10);
    // One step down would give 0.36 x 0.9 = 0.324, which is raised to the lower limit of 0.35.
    FFrame->MagnifierFactor = 0.36;
    FFrame->ZoomMagnifier(false);
    EXPECT_DOUBLE_EQ(FFrame->MagnifierFactor, 0.35);
    // While on, the wheel changes the factor, not the zoom.
    const double zoom = Proxy().GetZoom();
    FFrame->MouseWheel(120, 100, 100);
    EXPECT_DOUBLE_EQ(Proxy().GetZoom(), zoom);
    // Releasing the key must also restore the cursor's speed, which would otherwise stay slowed by
    // the last factor.
    FFrame->KeyUp();
    EXPECT_FALSE(FFrame->MagnifierOn);
    EXPECT_DOUBLE_EQ(FHost.MoveFactor, 1.0);
}

TEST_F(AxisNetFrameScene, ARightDragOfTwoPixelsPansAndHidesThePopupEntries)
{
    ShowPicture();
    // The net is selected before the press, so the Move entries are there to begin with and their
    // later absence is due to the drag.
    kvld::test::AddOrthoAxisNet(*FProject, "3000", "3000")->SetSelected(true);
    FFrame->MouseDown(TCaMouseButton::Right, kvld::kRightButtonDown, 100, 100);
    // PressClick marks a press that may still turn out to be a click. It holds until the cursor
    // has moved far enough to count as a drag.
    EXPECT_TRUE(FFrame->PressClick);
    EXPECT_TRUE(FFrame->GetPopupItems().Move);
    EXPECT_TRUE(FFrame->GetPopupItems().ExactMove);
    EXPECT_FALSE(FFrame->GetPopupItems().Stop);
    const double offsetX = Proxy().GetViewOffsetX();
    // One pixel is treated as a shaky click: the view stays and the popup remains possible.
    FFrame->MouseMove(kvld::kRightButtonDown, 101, 100);
    EXPECT_DOUBLE_EQ(Proxy().GetViewOffsetX(), offsetX);
    EXPECT_TRUE(FFrame->PressClick);
    FFrame->MouseMove(kvld::kRightButtonDown, 102, 100);
    // The pan covers the full 2 pixels from the press at 100, not just the last pixel from 101, so
    // the move that was held back is not lost.
    EXPECT_NEAR(Proxy().GetViewOffsetX(), offsetX + 2, 1e-3);
    EXPECT_FALSE(FFrame->PressClick);
    EXPECT_TRUE(FFrame->RightPanning);
    EXPECT_FALSE(FFrame->GetPopupItems().Move);
}

TEST_F(AxisNetFrameScene, StopIsOfferedWhileANetIsCreated)
{
    ShowPicture();
    ASSERT_TRUE(FFrame->StartNewOrthoAxisNet("轴网-1", 0));
    // Set directly in place of a right-button press, so the popup's entries are worked out as for
    // a click.
    FFrame->PressClick = true;
    EXPECT_TRUE(FFrame->GetPopupItems().Stop);
    FFrame->StopCommand();
    EXPECT_EQ(FFrame->GetMediator().GetCurrentCommand(), nullptr);
    EXPECT_FALSE(FFrame->GetPopupItems().Stop);
}

TEST_F(AxisNetFrameScene, DeleteRemovesTheSelectedNetsAfterAskingAndResetsTheLinksWhenNoneIsLeft)
{
    ShowPicture();
    int refreshes = 0;
    FFrame->OnRefreshDialog = [&refreshes] { ++refreshes; };
    TCaAxisNetList& list = *FProject->GetAxisNetList();
    kvld::test::AddOrthoAxisNet(*FProject, "3000", "3000");
    auto* link = dynamic_cast<TCaAxisNetListLink*>(FSheet->GetAxisNetListLink());
    ASSERT_NE(link, nullptr);
    // Set by hand so that the reset at the end can be seen; without it the flag might be false
    // from the start.
    link->SetHasAxisNet(true);

    // Nothing selected: nothing asked.
    FFrame->KeyDown(kvld::kKeyDelete, 0);
    EXPECT_TRUE(FHost.Questions.empty());

    dynamic_cast<TCaBaseAxisNet*>(list.GetItem(0))->SetSelected(true);
    // The lock comes before the question: with a net selected and the lock on, the key must not
    // even ask.
    FFrame->DeleteKeyLocked = true;
    FFrame->KeyDown(kvld::kKeyDelete, 0);
    EXPECT_TRUE(FHost.Questions.empty());
    FFrame->DeleteKeyLocked = false;

    // A refusal leaves the net in the list and must not refresh the dialog, as the count of 1 at
    // the end shows.
    FHost.Answer = false;
    FFrame->KeyDown(kvld::kKeyDelete, 0);
    ASSERT_EQ(FHost.Questions.size(), 1u);
    EXPECT_EQ(FHost.Questions[0], "确认要删除选中的轴网吗？");
    EXPECT_EQ(list.GetCount(), 1);

    FHost.Answer = true;
    FFrame->KeyDown(kvld::kKeyDelete, 0);
    EXPECT_EQ(list.GetCount(), 0);
    // This was the last net, so the sheet's link must no longer claim to have one.
    EXPECT_FALSE(link->GetHasAxisNet());
    EXPECT_EQ(refreshes, 1);
}

} // namespace

namespace {

TEST_F(AxisNetFrameScene, ANewNetAskedToStartAtTheLowerLeftTakesThatCorner)
{
    ShowPicture();
    int refreshes = 0;
    FFrame->OnRefreshDialog = [&refreshes] { ++refreshes; };
    // The frame asks through this callback when a new net is started. Answering true places the
    // net without any click.
    FFrame->OnQueryStartAtLowerLeft = [] { return true; };
    ASSERT_TRUE(FFrame->StartNewOrthoAxisNet("轴网-1", 0));
    // The command is looked up by class name in the command list rather than through the mediator,
    // since it has already done its work by then.
    auto* command = dynamic_cast<TCaNewOrthoAxisNetCommand*>(GetCommandList().FindCommand("TCaNewOrthoAxisNetCommand"));
    ASSERT_NE(command, nullptr);
    EXPECT_DOUBLE_EQ(command->GetReleasePoint().X, 0);
    // Picture coordinates grow downwards, so the lower left corner of the 1000 x 500 picture is 0,
    // 500.
    EXPECT_DOUBLE_EQ(command->GetReleasePoint().Y, 500);
    EXPECT_EQ(FProject->GetAxisNetList()->GetCount(), 1);
    EXPECT_EQ(refreshes, 1);
}

TEST_F(AxisNetFrameScene, TheCrossHairKeepsClearOfTheCursorAndTheEdges)
{
    struct TCase {
        int X, Y;
        bool Drawn;
    };
    // The pairs 80 and 81 pin the far limit in a 100 pixel buffer, and 1 the near one. A cursor
    // outside these limits in either direction gets no cross-hair at all.
    for (const TCase& c : {TCase{50, 50, true}, TCase{1, 50, false}, TCase{50, 1, false}, TCase{81, 50, false},
                           TCase{80, 50, true}, TCase{50, 81, false}}) {
        kvld::TBitmap32 buffer(100, 100);
        buffer.Clear(0xFF000000);
        FFrame->DrawCrossHair(buffer, c.X, c.Y);
        // Row 2 of the cursor's column lies on the upright line when it is drawn and is still
        // black otherwise.
        EXPECT_EQ(buffer.PixelS(c.X, 2) == 0xFFFFFFFFu, c.Drawn) << c.X << "," << c.Y;
        if (c.Drawn) {
            EXPECT_EQ(buffer.PixelS(c.X, c.Y), 0xFF000000u);
            // The line leaves a gap around the cursor: 16 pixels away is still untouched, and the
            // seventeenth is the first white one.
            EXPECT_EQ(buffer.PixelS(c.X, c.Y - 16), 0xFF000000u);
            EXPECT_EQ(buffer.PixelS(c.X, c.Y - 17), 0xFFFFFFFFu);
        }
    }
}

// The sheet's work area is framed in blue on the drawing, under the nets; a
// sheet without one shows none.
// While its key is held the magnifier shows the drawing around the cursor
// three times enlarged in its round window; the view outside stays. The
// cursor stands 4 pixels above the picture's lower edge; the points looked
// at keep off the cross-hair's lines.
TEST_F(AxisNetFrameScene, TheMagnifierShowsTheDrawingAroundTheCursorEnlarged)
{
    constexpr std::uint32_t kPicture = 0xFF336699;
    constexpr std::uint32_t kBackground = 0xFF9E958B;
    ShowPicture();
    FFrame->FitView();
    const int edge = static_cast<int>(std::lround(Proxy().ImageToScreenY(500)));
    const int column = static_cast<int>(std::lround(Proxy().ImageToScreenX(500)));
    // At the fitted zoom of 0.76 the edge lies at 300 + 250 x 0.76 = 490, which leaves room for
    // the samples below it.
    ASSERT_LT(edge + 40, FHost.ViewHeight);
    // A window of 60 reaches 30 pixels from the cursor each way, which decides which samples below
    // are inside it.
    FFrame->MagnifierWidth = FFrame->MagnifierHeight = 60;
    const auto paint = [&] {
        // Each call paints into a new buffer, so nothing from the plain view can remain in the
        // magnified one.
        kvld::TBitmap32 buffer(800, 600);
        FFrame->PaintView(buffer, column, edge - 4);
        return buffer;
    };
    const int x = column + 5;
    kvld::TBitmap32 plain = paint();
    ASSERT_EQ(plain.PixelS(x, edge - 10), kPicture);
    ASSERT_EQ(plain.PixelS(x, edge + 6), kBackground);
    FFrame->MagnifierOnKey();
    ASSERT_TRUE(FFrame->MagnifierOn);
    kvld::TBitmap32 magnified = paint();
    // Three times enlarged, the edge lies 12 pixels below the cursor.
    EXPECT_EQ(magnified.PixelS(x, edge + 6), kPicture) << std::hex << magnified.PixelS(x, edge + 6);
    // This row is 16 below the cursor and shows what lies about 5.3 pixels below it, past the
    // edge.
    EXPECT_EQ(magnified.PixelS(x, edge + 12), kBackground);
    // Outside the window, and in the corner of its square outside the round
    // mask, the view as it was.
    EXPECT_EQ(magnified.PixelS(x, edge + 30), kBackground);
    EXPECT_EQ(magnified.PixelS(x, edge - 40), kPicture);
    // The point is 28 left of and 28 above the cursor: inside the 60 pixel square, but about 39.6
    // away and so beyond the round window's radius of 30.
    EXPECT_EQ(magnified.PixelS(column - 28, edge - 32), kPicture);
}

TEST_F(AxisNetFrameScene, TheSheetsWorkAreaIsFramedInBlueOnTheDrawing)
{
    ShowPicture();
    ASSERT_TRUE(FFrame->IsImageShown());
    // The view is fitted before the work area is set, so all samples use the zoom for the whole
    // picture.
    FFrame->FitView();
    const auto pixelOn = [this](double X, double Y) {
        kvld::TBitmap32 buffer(800, 600);
        // A cursor at 1, 1 is too near the edges for a cross-hair, so no line of it can run
        // through a sampled point.
        FFrame->PaintView(buffer, 1, 1);
        return buffer.PixelS(static_cast<int>(Proxy().ImageToScreenX(X)), static_cast<int>(Proxy().ImageToScreenY(Y)));
    };
    const auto bluish = [](std::uint32_t Pixel) {
        // The picture's own colour has a blue part of 0x99 = 153, below the limit of 200, so it
        // cannot be taken for the frame.
        return (Pixel & 0xFF) > 200 && ((Pixel >> 16) & 0xFF) < 120 && ((Pixel >> 8) & 0xFF) < 120;
    };
    EXPECT_FALSE(bluish(pixelOn(200, 100))) << std::hex << pixelOn(200, 100);
    TCaWorkspaceData& area = FSheet->GetWorkspaceData();
    area.BeginPoint().X = 100;
    area.BeginPoint().Y = 100;
    area.EndPoint().X = 300;
    area.EndPoint().Y = 200;
    // The middles of the four sides, in picture coordinates; the point tested last is the middle
    // of the area, which must not be filled.
    for (const auto& [x, y] : {std::pair{200.0, 100.0}, {300.0, 150.0}, {200.0, 200.0}, {100.0, 150.0}})
        EXPECT_TRUE(bluish(pixelOn(x, y))) << x << "," << y << " " << std::hex << pixelOn(x, y);
    EXPECT_FALSE(bluish(pixelOn(200, 150))) << "inside";
}

TEST_F(AxisNetFrameScene, TheTrackBarZoomsOnlyACadDrawing)
{
    ShowPicture();
    Proxy().SetScale(1.0);
    // The sheet shows a PNG picture and not a CAD drawing, so the track bar's value must be
    // ignored.
    FFrame->ZoomFromTrackBar(20);
    EXPECT_DOUBLE_EQ(Proxy().GetZoom(), 1.0);
}

} // namespace

namespace {

TEST_F(AxisNetFrameScene, ALeftPressOnEmptySpaceMakesNoNetCurrentAndEscEndsTheCommand)
{
    ShowPicture();
    TCaOrthoAxisNet* net = kvld::test::AddOrthoAxisNet(*FProject, "3000", "3000");
    FFrame->GetMediator().SetCurrentAxisNet(net);
    int refreshes = 0;
    FFrame->OnRefreshDialog = [&refreshes] { ++refreshes; };
    // Clearing the current net also refreshes the dialog, once, so it does not go on showing that
    // net.
    FFrame->MouseDown(TCaMouseButton::Left, kvld::kLeftButtonDown, 700, 500);
    EXPECT_EQ(FFrame->GetMediator().GetCurrentAxisNet(), nullptr);
    EXPECT_EQ(refreshes, 1);
    // Negative coordinates come from the magnifier's posted clicks: ignored.
    FFrame->GetMediator().SetCurrentAxisNet(net);
    FFrame->MouseDown(TCaMouseButton::Left, kvld::kLeftButtonDown, -1, -1);
    EXPECT_EQ(FFrame->GetMediator().GetCurrentAxisNet(), net);

    ASSERT_TRUE(FFrame->StartExtendAxisLines());
    ASSERT_NE(FFrame->GetMediator().GetCurrentCommand(), nullptr);
    FFrame->KeyDown(kvld::kKeyEscape, 0);
    EXPECT_EQ(FFrame->GetMediator().GetCurrentCommand(), nullptr);
}

TEST_F(AxisNetFrameScene, MoveDragsTheWholeSystemWhenAllNetsAreSelectedAndArrowsNudgeOnlyASingleNetDrag)
{
    ShowPicture();
    TCaOrthoAxisNet* first = kvld::test::AddOrthoAxisNet(*FProject, "3000", "3000");
    TCaOrthoAxisNet* second = kvld::test::AddOrthoAxisNet(*FProject, "1000", "1000");
    first->SetSelected(true);
    second->SetSelected(true);
    ASSERT_TRUE(FFrame->StartMoveNets());
    EXPECT_EQ(std::string(FFrame->GetMediator().GetCurrentCommand()->ClassName()), "TCaDragAxisNetsCommand");
    const double before = first->GetDX();
    // The caller learns from the result that the key was not used; the drag of several nets has no
    // nudge.
    EXPECT_FALSE(FFrame->ArrowKey(39)) << "the multi-net drag takes no arrow key";
    FFrame->StopCommand();

    // With one of two nets selected the same entry point picks the single-net command, so the
    // choice depends on the selection at the time of the call.
    second->SetSelected(false);
    ASSERT_TRUE(FFrame->StartMoveNets());
    EXPECT_EQ(std::string(FFrame->GetMediator().GetCurrentCommand()->ClassName()), "TCaDragAxisNetCommand");
    Proxy().SetZoom(0.5);
    FFrame->KeyDown(39, 0);
    // The step is one screen pixel turned into model units: 1 / 0.5 = 2 at the sheet's scale of 1.
    // Key 39 is the right arrow and 37 the left.
    EXPECT_NEAR(first->GetDX(), before + 2, 1e-9) << "one screen pixel at zoom 0.5";
    FFrame->KeyDown(37, 0);
    EXPECT_NEAR(first->GetDX(), before, 1e-9);
    EXPECT_EQ(second->GetDX(), 0) << "unselected";
    FFrame->StopCommand();
}

TEST_F(AxisNetFrameScene, AnEmptyPressStartsTheRubberBandAndTheExactMoveIsMadeCurrentUnstarted)
{
    ShowPicture();
    kvld::test::AddOrthoAxisNet(*FProject, "3000", "3000");
    FFrame->MouseDown(TCaMouseButton::Left, kvld::kLeftButtonDown, 700, 500);
    TCaBaseCommand* band = FFrame->GetMediator().GetCurrentCommand();
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(std::string(band->ClassName()), "TCaMutiSelectAxisNetCommand");
    // The press that starts the rubber band also supplies its first corner.
    EXPECT_EQ(band->GetPoints().GetCount(), 1);

    // Started while the rubber band is still current, the exact move takes its place; the placing
    // command later replaces the move in the same way.
    ASSERT_TRUE(FFrame->StartExactMove());
    TCaBaseCommand* move = FFrame->GetMediator().GetCurrentCommand();
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(std::string(move->ClassName()), "TCaMoveAxisNetCommand");
    // State 0 means that the command has been made current but not started, so a caller has to
    // call Start before sending it clicks.
    EXPECT_EQ(move->GetState(), 0);
    ASSERT_TRUE(FFrame->StartPlaceAxisNets());
    EXPECT_EQ(std::string(FFrame->GetMediator().GetCurrentCommand()->ClassName()), "TCaAxisNetDisposeCommand");
    EXPECT_TRUE(FFrame->CommandRunning);
}

TEST_F(AxisNetFrameScene, AnUnsnappedExactMoveTargetIsTypedInTheSegmentEndDialogNearTheClick)
{
    ShowPicture();
    kvld::test::AddOrthoAxisNet(*FProject, "3000", "3000");
    auto* link = dynamic_cast<TCaAxisNetListLink*>(FSheet->GetAxisNetListLink());
    ASSERT_NE(link, nullptr);
    link->SetHasAxisNet(true);
    const bool verify = GetDrawSetting().VerifyMiddlePoint;
    GetDrawSetting().VerifyMiddlePoint = true;
    ASSERT_TRUE(FFrame->StartExactMove());
    TCaBaseCommand& move = *FFrame->GetMediator().GetCurrentCommand();
    // StartExactMove leaves the command unstarted, so it is started here before the clicks.
    move.Start();
    const double refX = link->GetRefX();
    // The first click gives the point to move from. The command takes the screen position and the
    // picture point separately, so the model point is converted through the sheet.
    move.MouseDown(TCaMouseButton::Left, 0, 10, 10, {FSheet->ModelToImageX(0), FSheet->ModelToImageY(0)});
    ASSERT_EQ(move.GetPoints().GetCount(), 1);
    // The second click names 1500, -1500, but the dialog replaces it with a point 300 to the right
    // of the start, so the net moves by 300 and not by 1500.
    move.MouseDown(TCaMouseButton::Left, 0, 30, 200, {FSheet->ModelToImageX(1500), FSheet->ModelToImageY(-1500)});
    GetDrawSetting().VerifyMiddlePoint = verify;
    // The click is at x = 30, so 45 to the left would be -15; the dialog goes to 30 + 45 = 75
    // instead.
    EXPECT_EQ(FHost.VerifyAt, std::make_pair(75, 135)) << "45 to the right when 45 to the left would be off the view";
    EXPECT_NEAR(link->GetRefX(), refX + 300, 1e-9);
    EXPECT_EQ(move.GetState(), 3);
}

} // namespace
