// The CAD layer and entity visibility commands through the real main window:
// started from the board's menu, entities picked by clicks on the plan, the
// right click confirming; the drawing's layers and the sheet's layer list
// stay in step, and the board's restore actions take back what was hidden.
#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/BluePrint/unCaLayersItem.h"
#include "BusiModel/Cad/CadTestSupport.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Commands/Framework/kvldCommandClasses.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/kvldImageBoardInput.h"
#include "Platform/Core/kvldEncoding.h"
#include "support/SheetFiles.h"

#include <QAction>
#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

#include <fstream>
#include <map>

namespace {

using TVisibility = std::map<std::string, bool>;

// Shared steps for the layer tests: write a small DXF, show it on a sheet, run board actions and
// click by drawing coordinates. State is read from two sides, the drawing and the sheet's list, so
// the tests can compare them.
struct TCadLayersWindow : kvld::test::TMainWindowScene {
    // Registration is paired with the destructor, so the command classes are registered for the
    // lifetime of one fixture.
    TCadLayersWindow() { RegisterCommandClasses(); }
    ~TCadLayersWindow() override { UnregisterCommandClasses(); }
    kvld::TImageBoard& Board() const { return FForm.GetImageForm()->Board(); }
    TCaCadGraphic& Drawing() const
    {
        // The reference cast throws std::bad_cast if the shown image is not a CAD drawing, so this
        // is for use after OpenCadSheet and not on a picture sheet.
        return dynamic_cast<TCaCadImage&>(*Board().GetProxy().GetImage()).GetCadGraphic();
    }

    // Lines on the layers 墙 (two), 柱 and 轴线, each its own place on the plan.
    std::filesystem::path WriteLayeredDrawing()
    {
        // Each call appends a group code and its value. There is no layer table here; the layers
        // are known just from the names the entities carry.
        kvld::cad::test::TDxfWriter w;
        w(0, "SECTION")(2, "ENTITIES");
        // The drawing's own encoding, as a DXF stores it.
        const std::string wall = kvld::Utf8ToGbk("墙");
        // The order of writing sets the entity indexes that IsEntityVisible takes. The heights lie
        // 1000 apart, so a click at one line's height stays clear of the others.
        w.Line(wall, 0, 0, 1000, 0);                          // 0
        w.Line(wall, 0, 1000, 1000, 1000);                    // 1
        w.Line(kvld::Utf8ToGbk("柱"), 0, 2000, 1000, 2000);   // 2
        w.Line(kvld::Utf8ToGbk("轴线"), 0, 3000, 1000, 3000); // 3
        w(0, "ENDSEC")(0, "EOF");
        const std::filesystem::path path = FDir.Path() / "layers.dxf";
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before its path is handed on. Binary mode keeps the bytes as written.
        std::ofstream(path, std::ios::binary) << w.Text();
        return path;
    }

    void OpenCadSheet()
    {
        FForm.show();
        FForm.OpenProjectFolder(SavedProject("图层工程", {"一层平面"}), "图层工程");
        FSheet = FForm.GetCurrentBluePrint();
        ASSERT_NE(FSheet, nullptr);
        // The file name has to be set before ShowBluePrint, which loads the drawing and fills the
        // layer list checked below.
        FSheet->SetImageFileName(WriteLayeredDrawing().string());
        ASSERT_TRUE(Board().ShowBluePrint(FSheet));
        // Four lines give three layers because both wall lines share one.
        ASSERT_EQ(FSheet->GetLayerList().GetCount(), 3) << "the listed layers come from the drawing";
    }
    void Run(const char* Action)
    {
        // Cleared first so that text found on the status bar afterwards comes from this action;
        // any such text fails the run.
        FForm.ToolStatus->clear();
        QAction* action = FForm.GetImageForm()->Actions().Find(Action);
        ASSERT_NE(action, nullptr) << Action;
        action->setEnabled(true);
        action->trigger();
        QApplication::processEvents();
        EXPECT_EQ(FForm.ToolStatus->text().toStdString(), "") << Action;
    }
    // A left click on the middle of the line at drawing height Y.
    void ClickLineAt(double Y)
    {
        // Goes from drawing to image to screen coordinates, so the click follows the board's
        // current zoom and position. X = 500 is the middle of lines running from 0 to 1000.
        const kvld::TImagePoint at = Board().CadToImagePoint(500, Y);
        const int x = Board().ImageToScreenX(at.X);
        const int y = Board().ImageToScreenY(at.Y);
        Board().ImageMouseDown(kvld::kLeftButton, kvld::kLeftButtonDown, x, y);
        Board().ImageMouseUp(kvld::kLeftButton, 0, x, y);
    }
    void RightClick()
    {
        // A fixed pixel will do, as the right click confirms or ends a command and picks nothing.
        Board().ImageMouseDown(kvld::kRightButton, kvld::kRightButtonDown, 5, 5);
        Board().ImageMouseUp(kvld::kRightButton, 0, 5, 5);
        QApplication::processEvents();
    }
    TVisibility DrawingLayers() const
    {
        TVisibility shown;
        // Layer "0", the DXF default, is left out because the sheet's list does not hold it; the
        // two maps could not be equal otherwise.
        for (const kvld::cad::TCadLayer& layer : Drawing().GetDocument().Layers)
            if (layer.Name != "0")
                shown[layer.Name] = layer.Visible;
        return shown;
    }
    TVisibility ListedLayers() const
    {
        // Needs OpenCadSheet to have set FSheet. Keyed by name like DrawingLayers, so the order of
        // the list does not matter.
        TVisibility shown;
        const TCaLayersItemList& list = FSheet->GetLayerList();
        for (int i = 0; i < list.GetCount(); ++i)
            shown[list.GetLayer(i)->GetName()] = list.GetLayer(i)->GetVisible();
        return shown;
    }

    // Points to the form's current sheet and is not owned here; null until OpenCadSheet.
    TCaBluePrint* FSheet = nullptr;
};

const TVisibility kAllShown{{"墙", true}, {"柱", true}, {"轴线", true}};

TEST_F(TCadLayersWindow, ShowingThePickedLayersLeavesExactlyThoseInTheDrawingAndTheList)
{
    OpenCadSheet();
    Run("actDisplaySelectedLaye");
    ASSERT_NE(Board().GetMediator().GetCurrentCommand(), nullptr);
    // Both picks belong to one command, and the single right click applies them together.
    ClickLineAt(0);
    ClickLineAt(2000);
    // A click on nothing picks nothing.
    ClickLineAt(5000);
    RightClick();
    // 轴线 was not picked, so showing the picked layers has to switch it off.
    const TVisibility expected{{"墙", true}, {"柱", true}, {"轴线", false}};
    EXPECT_EQ(DrawingLayers(), expected);
    EXPECT_EQ(ListedLayers(), expected);
    EXPECT_EQ(Board().GetMediator().GetCurrentCommand(), nullptr) << "the command ended";
}

TEST_F(TCadLayersWindow, EachHidingPickIsAGroupAndTheLastGroupComesBackFirst)
{
    OpenCadSheet();
    Run("actHideSelectedLayer");
    ClickLineAt(0);
    RightClick();
    // A second run of the command makes a second group, which is why the stack holds two entries
    // rather than one with both layers.
    Run("actHideSelectedLayer");
    ClickLineAt(2000);
    RightClick();
    EXPECT_EQ(DrawingLayers(), (TVisibility{{"墙", false}, {"柱", false}, {"轴线", true}}));
    EXPECT_EQ(ListedLayers(), DrawingLayers());
    EXPECT_EQ(Board().GetMediator().GetHiddenLayerStack().size(), 2u);

    // Takes back the newest group, 柱, while 墙 from the first run stays hidden. One group is left
    // on the stack, the count checked again after the empty run below.
    Run("actRestoreLastLayer");
    EXPECT_EQ(DrawingLayers(), (TVisibility{{"墙", false}, {"柱", true}, {"轴线", true}}));
    EXPECT_EQ(ListedLayers(), DrawingLayers());

    // A right click before any pick ends the command and changes nothing.
    Run("actHideSelectedLayer");
    RightClick();
    EXPECT_EQ(Board().GetMediator().GetCurrentCommand(), nullptr);
    EXPECT_EQ(Board().GetMediator().GetHiddenLayerStack().size(), 1u);
    EXPECT_EQ(DrawingLayers(), (TVisibility{{"墙", false}, {"柱", true}, {"轴线", true}}));
}

TEST_F(TCadLayersWindow, AllLayersOnAfterAllOffShowsTheListedLayersButNotTheHiddenEntities)
{
    OpenCadSheet();
    Run("actHideSelectedLayer");
    // Hides 轴线 as a layer, then the second wall line, index 1, as an entity. The two kinds of
    // hiding are kept on separate stacks.
    ClickLineAt(3000);
    RightClick();
    Run("actHideCADEntity");
    ClickLineAt(1000);
    RightClick();
    EXPECT_FALSE(Drawing().IsEntityVisible(1));
    EXPECT_TRUE(Drawing().IsEntityVisible(0)) << "the layer of a hidden entity stays on";
    ASSERT_EQ(Board().GetMediator().GetHiddenEntityStack().size(), 1u);

    Run("actHideAllLayer");
    EXPECT_EQ(DrawingLayers(), (TVisibility{{"墙", false}, {"柱", false}, {"轴线", false}}));
    EXPECT_EQ(ListedLayers(), DrawingLayers());

    Run("actDisplayAllLayer");
    EXPECT_EQ(DrawingLayers(), kAllShown);
    EXPECT_EQ(ListedLayers(), kAllShown);
    // With every layer on again, no hidden layer group may be left for a later restore.
    EXPECT_TRUE(Board().GetMediator().GetHiddenLayerStack().empty());
    EXPECT_FALSE(Drawing().IsEntityVisible(1)) << "hidden entities wait for 图元全开";
    EXPECT_EQ(Board().GetMediator().GetHiddenEntityStack().size(), 1u);

    Run("actDisplayAllCADEntity");
    EXPECT_TRUE(Drawing().IsEntityVisible(1));
}

TEST_F(TCadLayersWindow, APickOnAPictureSheetIsRefused)
{
    FForm.show();
    FForm.OpenProjectFolder(SavedProject("图片工程", {"一层平面"}), "图片工程");
    TCaBluePrint* sheet = FForm.GetCurrentBluePrint();
    ASSERT_NE(sheet, nullptr);
    sheet->SetImageFileName(kvld::test::WritePicture(FDir.Path(), "plan.png", 400, 300).string());
    ASSERT_TRUE(Board().ShowBluePrint(sheet));
    // Dropping the messages from opening the project makes sure the refusal found below was raised
    // by this command.
    FNotifier.FMessages.clear();
    Run("actDisplaySelectedLaye");
    // Plain view pixels, since a picture has no drawing coordinates to convert from.
    Board().ImageMouseDown(kvld::kLeftButton, kvld::kLeftButtonDown, 100, 100);
    Board().ImageMouseUp(kvld::kLeftButton, 0, 100, 100);
    ASSERT_FALSE(FNotifier.FMessages.empty());
    EXPECT_EQ(FNotifier.FMessages.back().FText, "此操作只针对CAD图纸!");
    // Esc on the board ends it.
    EXPECT_TRUE(Board().GetMediator().EndCurrentCommand());
}

} // namespace
