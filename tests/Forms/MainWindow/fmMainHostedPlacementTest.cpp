// A ring beam of the shipped library hangs in a brick wall: clicked on the
// board of the real main window where no brick wall lies (on empty board or
// on a 砼墙) it is refused with the board's message, and the refused click
// leaves no step in the undo history. Before, the first point of a hosted
// kind was refused silently: the shape hung in nothing yet.
#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"
#include "BusiModel/BluePrint/BluePrintShapeSupport.h"
#include "BusiModel/ComponentSets/LibraryDefinition.h"
#include "support/SheetFiles.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/Framework/kvldCommandClasses.h"
#include "BusiModel/Commands/Framework/unCaCommandList.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

struct THostedPlacementWindow : kvld::test::TMainWindowScene {
    kvld::test::TRecordingStore FRecording;
    TCaBluePrint* FSheet = nullptr;

    // Drawing a definition starts its command by class name.
    THostedPlacementWindow() { RegisterCommandClasses(); }
    ~THostedPlacementWindow() override
    {
        Board().GetMediator().SetCurrentCommand(nullptr);
        GetCommandList().Clear();
        UnregisterCommandClasses();
    }
    kvld::TImageBoard& Board() const { return FForm.GetImageForm()->Board(); }

    // The first storey's sheet with a drawing, shown on the board at scale 1.
    void Open()
    {
        FForm.OpenProjectFolder(SavedProject("圈梁", {"一层平面"}), "圈梁");
        FForm.show();
        FSheet = FForm.GetCurrentBluePrint();
        ASSERT_NE(FSheet, nullptr);
        TCaNonUndoableScope building;
        FSheet->GetMapToFloor()->AddFloor(*FForm.GetProject()->GetFloorList()->FloorAt(1));
        kvld::test::LinkToAnAxisNet(*FForm.GetProject(), *FSheet);
        FSheet->SetImageFileName(kvld::test::WritePicture(FDir.Path(), "一层.png", 600, 400).string());
        FSheet->SetHorzScale(1);
        FSheet->SetVertScale(1);
        FForm.GetImageForm()->resize(800, 600);
        ASSERT_TRUE(FForm.GetImageForm()->ShowBluePrint(FSheet));
    }
    // The library definition of the sub-class drawn from now on.
    TCaComponentSet* StartDrawing(std::string_view SubClass)
    {
        TCaComponentSet* definition = nullptr;
        {
            TCaNonUndoableScope building;
            definition = kvld::test::AddLibraryDefinition(*FForm.GetProject(), *FSheet, SubClass);
        }
        if (!definition)
            return nullptr;
        FForm.GetProject()->GetComponentSetList()->SetCurrentComponentSet(definition);
        return Board().StartDrawingCurrentSet(true) ? definition : nullptr;
    }
    void ClickAt(double X, double Y, Qt::MouseButton Button = Qt::LeftButton)
    {
        TfrmImage& image = *FForm.GetImageForm();
        double x = 0;
        double y = 0;
        ASSERT_TRUE(Board().ModelToImage(X, Y, x, y));
        QTest::mouseClick(image.Image, Button, {}, QPoint(Board().ImageToScreenX(x), Board().ImageToScreenY(y)));
        QApplication::processEvents();
    }
    int PlacedOf(std::string_view SubClass) const
    {
        int count = 0;
        for (TCaDigitizerShape* shape : kvld::PlacedShapesOf(*FSheet))
            if (TCaBluePrintComponent* component = kvld::ComponentOf(shape);
                component && component->GetCompSubClass() == SubClass)
                ++count;
        return count;
    }
};

TEST_F(THostedPlacementWindow, ARingBeamClickedWhereNoBrickWallLiesIsRefusedAndLeavesNoUndoStep)
{
    Open();
    // Clicks start on points the board snaps to: the corners of an outline.
    {
        TCaNonUndoableScope building;
        kvld::test::AddRectShape(*FSheet, "轮廓", 100, 100, 300, 200);
    }
    ASSERT_NE(StartDrawing("砼墙"), nullptr);
    ClickAt(100, 200);
    ClickAt(300, 200);
    ClickAt(300, 200, Qt::RightButton);
    ASSERT_EQ(PlacedOf("砼墙"), 1);

    TCaComponentSet* ring = StartDrawing("圈梁");
    ASSERT_NE(ring, nullptr);
    const std::string refusal = "请将[" + ring->GetName() + "]布置到砖墙构件上！";
    for (const GPointF at : {GPointF{100, 100}, GPointF{300, 200}}) {
        const Texts steps = FRecording.Captions();
        FNotifier.FMessages.clear();
        ClickAt(at.X, at.Y);
        ASSERT_EQ(FNotifier.FMessages.size(), 1u) << at.Y;
        EXPECT_EQ(FNotifier.FMessages[0].FText, refusal) << at.Y;
        EXPECT_EQ(FRecording.Captions(), steps) << at.Y;
        EXPECT_EQ(PlacedOf("圈梁"), 0) << at.Y;
    }
    FForm.actProjectCloseExecute();
}

} // namespace
