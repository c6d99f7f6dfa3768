// The drawing board's painting, probed on small bitmaps: the board colour
// always, the overlays only with a backdrop and only when their state says
// so, the layers in their fixed order, and a paint that cannot re-enter and
// restores the undo store's state however it ends.
#include "Forms/DrawingBoard/kvldImageBoardPaint.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/BluePrint/unCaWorkspaceData.h"
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/ComponentSetsTestSupport.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaClipBoard.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "BusiModel/SectionShapes/unCaCustomParameterizeShape.h"
#include "BusiModel/Shapes/unCaNote.h"
#include "BusiModel/Shapes/unCaNoteList.h"
#include "support/QuietBoardHost.h"
#include "support/SheetFiles.h"
#include "support/SuiteContext.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr kvld::TColor32 kPictureColour = 0xFF336699;

// The board's window, doing nothing.
class TQuietHost : public kvld::test::TQuietBoardHost {
public:
    TQuietHost() : TQuietBoardHost(200, 120) {}
};

// The view as the painter asks it: a cursor put where the test wants it.
class TCursorHost : public kvld::IImageBoardPaintHost {
public:
    void GetCursorPos(int& X, int& Y) override
    {
        X = CursorX;
        Y = CursorY;
    }
    void GetClientSize(int& Width, int& Height) override
    {
        Width = 200;
        Height = 120;
    }
    void PaintStageDone(bool HasSheet) override { Done.push_back(HasSheet); }

    int CursorX = 100;
    int CursorY = 60;
    std::vector<bool> Done;
};

// A running command whose feedback is what the test gives it.
class TPaintingCommand : public TCaBaseCommand {
public:
    void Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint Point) override
    {
        Calls.push_back({X, Y, Point.X, Point.Y});
        if (OnPaint)
            OnPaint(Buffer);
    }
    struct TCall {
        int X, Y;
        double ImageX, ImageY;
    };
    std::vector<TCall> Calls;
    std::function<void(kvld::TBitmap32&)> OnPaint;
};

class ImageBoardPaint : public kvld::test::TFreshAppContext, public ::testing::Test {
protected:
    ImageBoardPaint()
    {
        Buffer.Clear(0);
        GetDrawSetting().GraphicsSetting.LoadBluePrint = true;
    }
    ~ImageBoardPaint() override
    {
        Board->GetMediator().SetCurrentCommand(nullptr);
        GetDrawSetting().GraphicsSetting.LoadBluePrint = FLoadBluePrint;
    }

    // A sheet over a picture of one colour, shown with its origin at the
    // view's top left corner at zoom 1.
    void ShowPicture()
    {
        const auto file = kvld::test::WritePicture(Folder.Path(), "a.png", 400, 300);
        auto sheet = kvld::MakeObject<TCaBluePrint>();
        sheet->SetOwner(Project.GetBluePrintList());
        sheet->SetImageFileName(file.string());
        Project.GetBluePrintList()->Add(sheet.get());
        ASSERT_TRUE(Board->ShowBluePrint(sheet.release()));
        TCaImageProxy& proxy = Board->GetProxy();
        // One picture pixel per view pixel from the view's corner, whatever
        // view the board chose for the new sheet.
        proxy.SetZoom(1);
        proxy.SetOffsets(-proxy.GetMarginX(), -proxy.GetMarginY());
    }
    void Paint()
    {
        Painter.PaintStage(Buffer, kvld::kBoardColourStage);
        Painter.PaintStage(Buffer, kvld::kBoardMainStage);
    }
    void SetMode(int Mode, int State)
    {
        Board->GetMediator().SetDrawMode(static_cast<std::uint8_t>(Mode));
        Board->GetMediator().SetDrawState(static_cast<std::uint8_t>(State));
    }
    void RunCommand()
    {
        Command.SetState(1);
        Board->GetMediator().SetCurrentCommand(&Command);
    }
    // The project's current definition "KZ1", drawn as a line.
    TCaComponentSet& AddDefinition(std::string_view Category, std::string_view SubClass)
    {
        TCaComponentSetList* sets = Project.GetComponentSetList();
        auto* definition = kvld::NewObject<TCaComponentSet>();
        definition->SetOwner(sets);
        definition->SetName("KZ1");
        definition->SetCompCategory(Category);
        definition->SetCompSubClass(SubClass);
        TCaTemplateComponent* made = kvld::test::NewTemplate("KZ1");
        made->SetDigitizerType(kvld::DigitizerTypeFromText("线"));
        definition->AddTemplate(made);
        sets->Add(definition);
        Board->GetMediator().SetCurrentComponentSet(definition);
        return *definition;
    }
    // How many pixels of the buffer differ from Colour.
    int PixelsOtherThan(kvld::TColor32 Colour) const
    {
        int count = 0;
        for (int y = 0; y < Buffer.Height(); ++y)
            for (int x = 0; x < Buffer.Width(); ++x)
                count += Buffer.PixelS(x, y) != Colour;
        return count;
    }

    kvld::test::TTempFolder Folder;
    TCaProject& Project = *kvld::AppContext()->NewDocument().GetProject();
    TQuietHost Host;
    std::shared_ptr<kvld::TImageBoard> Board = kvld::TImageBoard::Create(Host);
    TCursorHost Cursor;
    kvld::TImageBoardPainter Painter{*Board, Cursor};
    kvld::TBitmap32 Buffer{200, 120};
    TPaintingCommand Command;

private:
    bool FLoadBluePrint = GetDrawSetting().GraphicsSetting.LoadBluePrint;
};

TEST_F(ImageBoardPaint, WithoutABackdropNoOverlayOfTheCursorIsPainted)
{
    // Magnifier, cross-hair and the fixed hints would all show here with a
    // backdrop.
    Board->MagnifierOn = true;
    for (const int mode : {0, 7, 18, 21, 23}) {
        SetMode(mode, 1);
        Paint();
        EXPECT_EQ(PixelsOtherThan(kvld::kDrawingBackgroundColor), 0) << "draw mode " << mode;
    }
    // Every paint ends by telling the view: no sheet yet.
    EXPECT_EQ(Cursor.Done, std::vector<bool>(5, false));
}

TEST_F(ImageBoardPaint, TheBackdropLiesUnderTheOverlays)
{
    ShowPicture();
    Paint();
    EXPECT_EQ(Cursor.Done.back(), true);
    EXPECT_EQ(Buffer.PixelS(150, 20), kPictureColour);
    // The cross-hair inverts the backdrop through the cursor, leaving a gap
    // of 17 pixels each side of it.
    EXPECT_EQ(Buffer.PixelS(100, 10), kPictureColour ^ 0x00FFFFFF);
    EXPECT_EQ(Buffer.PixelS(10, 60), kPictureColour ^ 0x00FFFFFF);
    EXPECT_EQ(Buffer.PixelS(100, 50), kPictureColour);
    EXPECT_EQ(Buffer.PixelS(100, 60), kPictureColour);
}

// The sheet's work area is framed in blue over the backdrop, under the nets
// and shapes; a sheet without one shows none.
TEST_F(ImageBoardPaint, TheSheetsWorkAreaIsFramedInBlue)
{
    ShowPicture();
    // Clear of the cross-hair's lines through (100, 60).
    struct TCase {
        int X, Y;
        bool Framed;
    };
    const std::vector<TCase> cases{{60, 20, true}, {150, 40, true}, {60, 90, true}, {20, 40, true}, {60, 40, false}};
    const auto blue = [](kvld::TColor32 Pixel) { return (Pixel & 0xFF) > 200 && ((Pixel >> 16) & 0xFF) < 100; };
    Paint();
    for (const TCase& c : cases)
        EXPECT_FALSE(blue(Buffer.PixelS(c.X, c.Y))) << "no work area: " << c.X << "," << c.Y;
    TCaWorkspaceData& area = Board->GetMediator().GetBluePrint()->GetWorkspaceData();
    area.BeginPoint().X = 20;
    area.BeginPoint().Y = 20;
    area.EndPoint().X = 150;
    area.EndPoint().Y = 90;
    Paint();
    for (const TCase& c : cases)
        EXPECT_EQ(blue(Buffer.PixelS(c.X, c.Y)), c.Framed) << c.X << "," << c.Y;
}

TEST_F(ImageBoardPaint, TheCrossHairNeedsDecorationsRoomAndNoPanning)
{
    ShowPicture();
    const kvld::TColor32 inverted = kPictureColour ^ 0x00FFFFFF;
    struct TCase {
        int X, Y, Mode;
        bool Modal, Drawn;
    };
    for (const TCase& c : {TCase{100, 60, 0, false, true}, TCase{100, 60, 0, true, false},
                           TCase{100, 60, 2, false, false}, TCase{180, 60, 0, false, true},
                           TCase{181, 60, 0, false, false}, TCase{100, 100, 0, false, true},
                           TCase{100, 101, 0, false, false}, TCase{2, 60, 0, false, false}}) {
        Cursor.CursorX = c.X;
        Cursor.CursorY = c.Y;
        SetMode(c.Mode, 0);
        if (c.Modal)
            Board->BeginModalDialog();
        Paint();
        if (c.Modal)
            Board->EndModalDialog();
        EXPECT_EQ(Buffer.PixelS(c.X, 2) == inverted, c.Drawn) << c.X << "," << c.Y << " mode " << c.Mode;
    }
}

TEST_F(ImageBoardPaint, TheRubberBandFollowsTheDrawModeWhileCollecting)
{
    ShowPicture();
    Board->MouseDownImage = {20, 20};
    Cursor.CursorX = 60;
    Cursor.CursorY = 50;
    Board->BeginModalDialog(); // no cross-hair through the probes
    kvld::TBitmap32 grey(1, 1);
    grey.Clear(kPictureColour);
    grey.BlendPixelS(0, 0, 0x807F7F7F);
    struct TCase {
        int Mode, State;
        bool Box, Line;
    };
    for (const TCase& c : {TCase{5, 2, true, false}, TCase{7, 2, true, false}, TCase{11, 2, true, false},
                           TCase{12, 2, true, false}, TCase{22, 2, true, false}, TCase{12, 1, false, false},
                           TCase{6, 2, false, true}, TCase{18, 2, false, true}, TCase{3, 2, false, false}}) {
        SetMode(c.Mode, c.State);
        Paint();
        EXPECT_EQ(Buffer.PixelS(30, 45) == grey.PixelS(0, 0), c.Box) << "mode " << c.Mode;
        EXPECT_EQ(Buffer.PixelS(20, 35) == 0xFF000000, c.Box) << "frame, mode " << c.Mode;
        EXPECT_EQ(Buffer.PixelS(40, 35) != kPictureColour, c.Box || c.Line) << "line, mode " << c.Mode;
        EXPECT_EQ(Buffer.PixelS(24, 35) != kPictureColour, c.Box) << "off the line, mode " << c.Mode;
    }
    // A running command draws its own feedback instead.
    SetMode(12, 2);
    RunCommand();
    Paint();
    EXPECT_EQ(Buffer.PixelS(30, 45), kPictureColour);
    Board->EndModalDialog();
}

TEST_F(ImageBoardPaint, LaterLayersPaintOverEarlierOnes)
{
    // A view as large as the picture: the hint box has room right of the cursor.
    Buffer.SetSize(400, 300);
    ShowPicture();
    Board->BeginModalDialog();
    // Rubber band, hint box of the crop mode, then the command's feedback:
    // the band reaches from the cursor (120, 80) beyond the hint box.
    SetMode(7, 2);
    Board->MouseDownImage = {180, 110};
    Cursor.CursorX = 120;
    Cursor.CursorY = 80;
    Paint();
    const kvld::TColor32 band = Buffer.PixelS(124, 100);
    const kvld::TColor32 hint = Buffer.PixelS(128, 90);
    EXPECT_NE(band, kPictureColour);
    EXPECT_NE(hint, band);

    // The hint box stands over the band: drawn alone on the band it gives
    // the same pixel.
    kvld::TBitmap32 alone(400, 300);
    alone.Clear(band);
    Painter.DrawHintBox(alone, "x");
    EXPECT_EQ(alone.PixelS(127, 87), Buffer.PixelS(127, 87));

    SetMode(7, 1);
    RunCommand();
    Command.OnPaint = [](kvld::TBitmap32& Target) { Target.FillRectS(125, 85, 135, 95, 0xFF00FF00); };
    Paint();
    EXPECT_EQ(Buffer.PixelS(128, 90), 0xFF00FF00);
    ASSERT_EQ(Command.Calls.size(), 1u);
    EXPECT_EQ(Command.Calls[0].X, 120);
    EXPECT_DOUBLE_EQ(Command.Calls[0].ImageX, Board->ScreenToImageX(120));
    Board->EndModalDialog();
}

TEST_F(ImageBoardPaint, FixedHintsShowInTheirDrawModesOnly)
{
    ShowPicture();
    Board->BeginModalDialog();
    Cursor.CursorX = 50;
    Cursor.CursorY = 40;
    for (const auto& [mode, state, shown] :
         std::vector<std::tuple<int, int, bool>>{{7, 1, true}, {21, 1, true}, {18, 1, true}, {18, 2, true},
                                                  {18, 0, false}, {23, 1, true}, {0, 0, false}, {5, 1, false}}) {
        SetMode(mode, state);
        Paint();
        // The box's frame starts 6 pixels right of and below the cursor.
        EXPECT_EQ(Buffer.PixelS(56, 46) == 0xFF000000, shown) << "mode " << mode << " state " << state;
    }
    Board->EndModalDialog();
}

TEST_F(ImageBoardPaint, TheCursorTipShowsTheMediatorsHintWhileDrawing)
{
    Buffer.SetSize(400, 300);
    ShowPicture();
    Board->BeginModalDialog();
    AddDefinition("梁", "框架梁");
    Cursor.CursorX = 50;
    Cursor.CursorY = 40;

    // Not drawing: no tip.
    SetMode(0, 0);
    Paint();
    EXPECT_EQ(Buffer.PixelS(56, 46), kPictureColour);
    // Drawing the definition: a two-line box framed black at the cursor.
    SetMode(1, 1);
    ASSERT_TRUE(Board->GetMediator().HasHint());
    Paint();
    EXPECT_EQ(Buffer.PixelS(56, 46), 0xFF000000);
    EXPECT_EQ(Buffer.PixelS(56, 46 + 2 * 16), 0xFF000000);
    Board->EndModalDialog();
}

TEST_F(ImageBoardPaint, TheSnapSymbolMarksTheSnapPointWhileSnappingShows)
{
    ShowPicture();
    Board->BeginModalDialog();
    const auto redAround = [&] {
        int count = 0;
        for (int y = 30; y <= 50; ++y)
            for (int x = 40; x <= 60; ++x)
                count += kvld::RedComponent(Buffer.PixelS(x, y)) > kvld::BlueComponent(Buffer.PixelS(x, y));
        return count;
    };
    Paint();
    EXPECT_EQ(redAround(), 0);
    Board->GetMediator().SetSnapPoint("TCaSnapDrawingRect", 50, 40);
    Paint();
    EXPECT_GT(redAround(), 0);
    auto& setting = GetDrawSetting();
    const bool snapPoint = setting.SnapPoint;
    setting.SnapPoint = false;
    Paint();
    EXPECT_EQ(redAround(), 0);
    setting.SnapPoint = snapPoint;
    Board->EndModalDialog();
}

TEST_F(ImageBoardPaint, ThePickPolygonIsFilledGreyAndFollowsTheCursorWhileLookingUp)
{
    ShowPicture();
    Board->BeginModalDialog();
    Board->CadOper().PickPolygon = {{10, 10}, {60, 10}, {60, 60}, {10, 60}};
    Cursor.CursorX = 150;
    Cursor.CursorY = 35;
    auto& graphic = GetDrawSetting().GraphicsSetting;
    const bool blackWhite = graphic.GetBlackWhiteMode();
    graphic.SetBlackWhiteMode(false);
    Paint();
    EXPECT_NE(Buffer.PixelS(35, 35), kPictureColour);
    EXPECT_EQ(Buffer.PixelS(35, 10) & 0x00FFFFFF, 0x00FFFFFFu);
    // Outside the square, nothing yet.
    EXPECT_EQ(Buffer.PixelS(100, 35), kPictureColour);

    // Looking CAD texts up, the cursor is the polygon's moving last point.
    Board->GetMediator().SetInteractionMode(14);
    Paint();
    EXPECT_NE(Buffer.PixelS(100, 35), kPictureColour);
    Board->GetMediator().SetInteractionMode(0);

    // In black-and-white mode the outline is black.
    graphic.SetBlackWhiteMode(true);
    Paint();
    EXPECT_EQ(Buffer.PixelS(35, 10) & 0x00FFFFFF, 0u);
    graphic.SetBlackWhiteMode(blackWhite);
    Board->EndModalDialog();
}

TEST_F(ImageBoardPaint, TheHoverIconShowsOverTheSelectionOrWhileDraggingIt)
{
    ShowPicture();
    ASSERT_TRUE(Board->GetMediator().GetBluePrint()->GetAxisNetListLink());
    Cursor.CursorX = 50;
    Cursor.CursorY = 30;
    // The arrow's middle lies 17 pixels right of and below the cursor.
    const auto iconShown = [&] { return Buffer.PixelS(67, 47) == 0xFF000000; };
    SetMode(0, 0);
    Paint();
    EXPECT_FALSE(iconShown()); // nothing selected under the cursor
    SetMode(4, 2);
    Paint();
    EXPECT_TRUE(iconShown());
    Board->BeginModalDialog();
    Paint();
    EXPECT_FALSE(iconShown());
    Board->EndModalDialog();
    SetMode(1, 1); // digitizing
    Paint();
    EXPECT_FALSE(iconShown());
}

TEST_F(ImageBoardPaint, ThePlacingPreviewShowsTheSectionAtTheCursorInItsModes)
{
    ShowPicture();
    Board->BeginModalDialog();
    TCaComponentSet& definition = AddDefinition("柱", "砼柱");
    definition.SetColor(0x0000FF); // red
    auto section = kvld::test::NewShape<TCaCustomParameterizeShape>("TCaCustomParameterizeShape", false);
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {20.0, 0.0}, {20.0, 20.0}, {0.0, 20.0}})
        section->AddOutlinePoint(x, y);
    section->FinishOutline();
    definition.SetParameterizeShape(std::move(section));
    Cursor.CursorX = 100;
    Cursor.CursorY = 60;
    const auto previewShown = [&] { return Buffer.PixelS(100, 60) == 0xFFFF0000; };

    struct TCase {
        int Mode, State;
        bool Shown;
    };
    for (const TCase& c : {TCase{13, 0, true}, TCase{1, 2, true}, TCase{1, 1, false}, TCase{0, 0, false}}) {
        SetMode(c.Mode, c.State);
        Paint();
        EXPECT_EQ(previewShown(), c.Shown) << "mode " << c.Mode << " state " << c.State;
    }
    // A beam has no preview.
    definition.SetCompCategory("梁");
    definition.SetCompSubClass("框架梁");
    SetMode(13, 0);
    Paint();
    EXPECT_FALSE(previewShown());
    Board->EndModalDialog();
}

// A copied note is drawn while the paste seeks its place (drawing state 2),
// its corner at the cursor, and the copy keeps its box however its drawing
// fits the box to the text; while the mode still waits nothing follows.
TEST_F(ImageBoardPaint, ACopiedNoteFollowsTheCursorWhilePastingAndKeepsItsBox)
{
    ShowPicture();
    TCaBluePrint& sheet = *Board->GetMediator().GetBluePrint();
    auto* note = kvld::NewObject<TCaNote>();
    note->SetOwner(&sheet.GetNoteList());
    note->SetRect({20, 20, 60, 40});
    sheet.GetNoteList().Add(note);
    note->SetSelected(true);
    Board->CopySelectionToClipboard(0);
    ASSERT_EQ(Board->GetClipboard().GetCopies().size(), 1u);
    auto* copy = dynamic_cast<TCaNote*>(Board->GetClipboard().GetCopies().front());
    ASSERT_NE(copy, nullptr);
    const kvld::TNoteBox box = copy->GetRect();

    const auto painted = [this](int State) {
        SetMode(21, State);
        Paint();
        std::vector<kvld::TColor32> pixels;
        for (int y = 0; y < Buffer.Height(); ++y)
            for (int x = 0; x < Buffer.Width(); ++x)
                pixels.push_back(Buffer.PixelS(x, y));
        return pixels;
    };
    const std::vector<kvld::TColor32> waiting = painted(1), seeking = painted(2);
    int changed = 0;
    for (std::size_t i = 0; i < seeking.size(); ++i) {
        if (seeking[i] == waiting[i])
            continue;
        ++changed;
        const int x = static_cast<int>(i) % Buffer.Width(), y = static_cast<int>(i) / Buffer.Width();
        EXPECT_GE(x, Cursor.CursorX - 1) << y;
        EXPECT_GE(y, Cursor.CursorY - 1) << x;
    }
    EXPECT_GT(changed, 0);
    const kvld::TNoteBox after = copy->GetRect();
    EXPECT_EQ(std::tie(after.Left, after.Top, after.Right, after.Bottom),
              std::tie(box.Left, box.Top, box.Right, box.Bottom));
}

TEST_F(ImageBoardPaint, ARepaintFromInsideThePaintReturnsAtOnce)
{
    ShowPicture();
    RunCommand();
    int nested = 0;
    Command.OnPaint = [&](kvld::TBitmap32& Target) {
        EXPECT_TRUE(Painter.IsPainting());
        Painter.PaintStage(Target, kvld::kBoardMainStage);
        ++nested;
    };
    Paint();
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(Command.Calls.size(), 1u);
    EXPECT_FALSE(Painter.IsPainting());
}

TEST_F(ImageBoardPaint, AFailingLayerClearsTheGuardAndRestoresTheUndoState)
{
    ShowPicture();
    RunCommand();
    bool suspendedWhilePainting = false;
    Command.OnPaint = [&](kvld::TBitmap32&) {
        suspendedWhilePainting = TCaUndoRedoManager::GetInstance().Suspended();
        throw std::runtime_error("layer failed");
    };
    TCaUndoRedoManager::GetInstance().SetSuspended(false);
    EXPECT_THROW(Painter.PaintStage(Buffer, kvld::kBoardMainStage), std::runtime_error);
    EXPECT_TRUE(suspendedWhilePainting);
    EXPECT_FALSE(TCaUndoRedoManager::GetInstance().Suspended());
    EXPECT_FALSE(Painter.IsPainting());
    // The view is told in either case.
    EXPECT_EQ(Cursor.Done, std::vector<bool>{true});

    Command.OnPaint = nullptr;
    Painter.PaintStage(Buffer, kvld::kBoardMainStage);
    EXPECT_EQ(Command.Calls.size(), 2u);
}

TEST_F(ImageBoardPaint, TheMagnifierShowsTheCursorsSurroundingEnlargedInItsMask)
{
    ShowPicture();
    Board->BeginModalDialog();
    Board->MagnifierOn = true;
    Board->MagnifierWidth = Board->MagnifierHeight = 60;
    // The picture's right edge (x 400) at view x 100, the cursor 4 pixels
    // left of it.
    Board->GetProxy().SetOffsets(-Board->GetProxy().GetMarginX() - 300, -Board->GetProxy().GetMarginY());
    Cursor.CursorX = 96;
    Cursor.CursorY = 60;
    Paint();
    // Three times enlarged, the edge lies 12 pixels right of the cursor.
    EXPECT_EQ(Buffer.PixelS(102, 60), kPictureColour);
    EXPECT_EQ(Buffer.PixelS(116, 60), kvld::kDrawingBackgroundColor);
    // Outside the window, the view as it was.
    EXPECT_EQ(Buffer.PixelS(130, 60), kvld::kDrawingBackgroundColor);
    EXPECT_EQ(Buffer.PixelS(50, 60), kPictureColour);
    // The corner of the window's square is outside the round mask.
    EXPECT_EQ(Buffer.PixelS(67, 31), kPictureColour);
    // Off, the edge is where it was.
    Board->MagnifierOn = false;
    Paint();
    EXPECT_EQ(Buffer.PixelS(102, 60), kvld::kDrawingBackgroundColor);
    Board->EndModalDialog();
}

TEST(ImageBoardPainter, TheMagnifierMaskRule)
{
    using P = kvld::TImageBoardPainter;
    EXPECT_EQ(P::MaskPixel(0x12345678, 0xFF000000), 0xFF345678u);
    EXPECT_EQ(P::MaskPixel(0xFF345678, 0x80FFFFFF), 0x80345678u);
    EXPECT_EQ(P::MaskPixel(0xFF345678, 0xC0000000), 0xC0345678u);
    EXPECT_EQ(P::MaskPixel(0xFF345678, 0x7F112233), 0x7F112233u);
    EXPECT_EQ(P::MaskPixel(0xFF345678, 0x00000000), 0x00000000u);
}

TEST(ImageBoardPainter, ValueTextsLoseOnlyATrailingZeroFraction)
{
    using P = kvld::TImageBoardPainter;
    EXPECT_EQ(P::TrimZeroDecimals("12.00"), "12");
    EXPECT_EQ(P::TrimZeroDecimals("12.50"), "12.50");
    EXPECT_EQ(P::TrimZeroDecimals("0.00"), "0");
    EXPECT_EQ(P::TrimZeroDecimals(".00"), "");
    EXPECT_EQ(P::TrimZeroDecimals("00"), "00");
}

TEST(ImageBoardPainter, TheCursorTipShowsTheHintAndAValueWorthShowing)
{
    using P = kvld::TImageBoardPainter;
    EXPECT_EQ(P::CursorTipLines("单击开始画构件[KZ1]", ""), 2);
    EXPECT_EQ(P::CursorTipLines("单击开始画构件[KZ1]", "0.00"), 2);
    EXPECT_EQ(P::CursorTipLines("", "12.00"), 1);
    EXPECT_EQ(P::CursorTipLines("", "0.00"), 0);
    EXPECT_EQ(P::CursorTipLines("", ""), 0);
}

TEST(ImageBoardPainter, ThePreviewFilter)
{
    using P = kvld::TImageBoardPainter;
    struct TCase {
        const char* Category;
        const char* SubClass;
        bool Accepted;
    };
    for (const TCase& c : {TCase{"柱", "框架柱", true}, TCase{"桩与地基工程", "任意", true},
                           TCase{"基础工程", "独立基础", true}, TCase{"基础工程", "条形基础", false},
                           TCase{"楼梯", "螺旋楼梯", true}, TCase{"楼梯", "直形楼梯", false},
                           TCase{"墙", "端柱", true}, TCase{"墙", "砼墙", false}, TCase{"墙", "暗柱", true},
                           TCase{"零星构件", "雨篷", true}, TCase{"零星构件", "台阶", false},
                           TCase{"门窗洞口", "门", true}, TCase{"门窗洞口", "窗", true},
                           TCase{"门窗洞口", "连窗门", true}, TCase{"门窗洞口", "洞", true},
                           TCase{"门窗洞口", "飘窗", false}, TCase{"梁", "框架梁", false}})
        EXPECT_EQ(P::PreviewAccepts(c.Category, c.SubClass), c.Accepted) << c.Category << " " << c.SubClass;
}

void ExpectCorners(const kvld::TOpeningCorners& Corners, const std::vector<std::pair<double, double>>& Expected)
{
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(Corners[i].X, Expected[i].first, 1e-9) << "corner " << i;
        EXPECT_NEAR(Corners[i].Y, Expected[i].second, 1e-9) << "corner " << i;
    }
}

TEST(ImageBoardPainter, OpeningsLieAlongTheirWall)
{
    using P = kvld::TImageBoardPainter;
    // A straight wall along X: centred on the foot of the perpendicular.
    ExpectCorners(P::LineOpeningRectangle({5, 3}, {0, 0}, {10, 0}, 4, 2), {{3, -1}, {7, -1}, {7, 1}, {3, 1}});
    // A wall along Y turns the width along Y.
    ExpectCorners(P::LineOpeningRectangle({2, 5}, {0, 0}, {0, 10}, 4, 2), {{1, 3}, {1, 7}, {-1, 7}, {-1, 3}});
    // A point above the arc's centre: the tangent is horizontal.
    ExpectCorners(P::ArcOpeningRectangle({0, 10}, 0, 0, 4, 2), {{-2, 9}, {2, 9}, {2, 11}, {-2, 11}});
    // Beside it: the tangent is vertical (either sense gives the same box).
    const kvld::TOpeningCorners side = P::ArcOpeningRectangle({10, 0}, 0, 0, 4, 2);
    double minY = 1e9, maxY = -1e9, minX = 1e9, maxX = -1e9;
    for (const kvld::TImagePoint& p : side) {
        minX = std::min(minX, p.X), maxX = std::max(maxX, p.X);
        minY = std::min(minY, p.Y), maxY = std::max(maxY, p.Y);
    }
    EXPECT_NEAR(minX, 9, 1e-9);
    EXPECT_NEAR(maxX, 11, 1e-9);
    EXPECT_NEAR(minY, -2, 1e-9);
    EXPECT_NEAR(maxY, 2, 1e-9);
    // At 45 degrees the width runs across the radius.
    const kvld::TOpeningCorners diagonal = P::ArcOpeningRectangle({10, 10}, 0, 0, 2 * std::sqrt(2.0), 0);
    EXPECT_NEAR(diagonal[0].X + diagonal[0].Y, 20, 1e-9);
    EXPECT_NEAR(std::abs(diagonal[0].X - diagonal[1].X), 2, 1e-9);
}

} // namespace

// A copy is drawn through the ghost's view exactly where the board draws a
// point of its sheet moved by the offset: the copy's image point (through
// the sheet it came from, or 1:1 without one) goes to the board's image
// point of the moved model point, then through the board's view.
TEST(ImageBoardPainter, AGhostStandsWhereTheSheetWouldShowTheMovedPoint)
{
    using TMap = kvld::TImageBoardPainter::TAxisMap;
    kvld::TViewTransform view;
    view.OriginX = 12;
    view.OriginY = 7;
    view.OffsetX = -30;
    view.OffsetY = 45;
    view.Scale = 0.8;
    struct TCase {
        TMap CopyX, CopyY, SheetX, SheetY;
        double DX, DY;
    };
    const TCase cases[] = {
        {{}, {}, {}, {}, 0, 0},
        {{}, {}, {0.1, 5}, {0.1, -3}, 2500, -700},
        {{0.1, 5}, {0.1, -3}, {0.1, 5}, {0.1, -3}, 300, 900},
        {{0.05, -40}, {0.2, 60}, {0.1, 5}, {0.02, 7}, -300, 900},
    };
    for (const TCase& c : cases) {
        const kvld::TViewTransform ghost =
            kvld::TImageBoardPainter::GhostView(view, c.CopyX, c.CopyY, c.SheetX, c.SheetY, c.DX, c.DY);
        for (const auto& [x, y] : {std::pair{100.0, 200.0}, {7000.0, -1600.0}}) {
            const double copyX = x * c.CopyX.Scale + c.CopyX.Offset, copyY = y * c.CopyY.Scale + c.CopyY.Offset;
            const double boardX = (x + c.DX) * c.SheetX.Scale + c.SheetX.Offset;
            const double boardY = (y + c.DY) * c.SheetY.Scale + c.SheetY.Offset;
            EXPECT_NEAR(kvld::WorldToScreenX(copyX, ghost), kvld::WorldToScreenX(boardX, view), 1e-9) << c.DX;
            EXPECT_NEAR(kvld::WorldToScreenY(copyY, ghost), kvld::WorldToScreenY(boardY, view), 1e-9) << c.DY;
        }
    }
}
