// The board's clipboard through the real main window: while "粘贴" or
// "批量复制" waits for its place, the copied wall follows the cursor on the
// board and in the magnifier exactly where the click or the release then
// puts it; and a wall pasted onto the sheet of another floor takes a
// definition of that floor, in one step that "撤消" takes back.
#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"

#include "BusiModel/BluePrint/BluePrintShapeSupport.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Commands/Framework/kvldCommandClasses.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/LineArea/unCaShapeArea.h"
#include "BusiModel/Project/unCaClipBoard.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "BusiModel/Statistics/DrawnKinds.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Platform/Ui/kvldActionList.h"
#include "support/SheetFiles.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace {

// The wall's outline in millimetres: 6000 long and 600 thick, drawn on a
// picture of 10 mm a pixel.
const std::vector<GPointF> kWall{{1000, 1000}, {7000, 1000}, {7000, 1600}, {1000, 1600}};
constexpr double kMillimetresAPixel = 10;

struct TBoardClipboardWindow : kvld::test::TMainWindowScene {
    kvld::test::TRecordingStore FRecording;
    TCaBluePrint* FFirst = nullptr;
    TCaBluePrint* FBasement = nullptr;
    TCaBluePrintComponent* FWall = nullptr;

    TBoardClipboardWindow() { RegisterCommandClasses(); }
    ~TBoardClipboardWindow() override { UnregisterCommandClasses(); }

    kvld::TImageBoard& Board() const { return FForm.GetImageForm()->Board(); }
    QWidget* View() const { return FForm.GetImageForm()->Image; }

    // Q1 on the first storey's sheet, selected; the basement's sheet mapped
    // to its storey; both show a picture.
    void OpenWithWall(const std::string& Name)
    {
        FForm.show();
        FForm.OpenProjectFolder(SavedProject(Name, {"一层平面", "基础平面"}), Name);
        TCaProject& project = *FForm.GetProject();
        FFirst = FForm.GetCurrentBluePrint();
        ASSERT_NE(FFirst, nullptr);
        FBasement = dynamic_cast<TCaBluePrint*>(project.GetBluePrintList()->GetItem(1));
        ASSERT_NE(FBasement, nullptr);
        {
            TCaNonUndoableScope building;
            int floor = 1;
            for (TCaBluePrint* sheet : {FFirst, FBasement}) {
                sheet->SetFloorName(std::to_string(floor));
                sheet->GetMapToFloor()->AddFloor(*project.GetFloorList()->FloorAt(floor));
                sheet->SetImageFileName(
                    kvld::test::WritePicture(FDir.Path(), sheet->GetName() + ".png", 800, 600).string());
                sheet->SetHorzScale(kMillimetresAPixel);
                sheet->SetVertScale(kMillimetresAPixel);
                kvld::test::LinkToAnAxisNet(project, *sheet);
                --floor;
            }
            const kvld::test::TDrawnKind wall{"Q1", "墙", "砖墙", nullptr, "面", "面积", "Area", {}};
            FWall = kvld::test::AddDrawnKind(project, wall);
            kvld::test::DrawOnSheet(*FFirst, *FWall, kvld::GraphicClassOf<TCaShapeArea>(), kWall);
        }
        ASSERT_TRUE(Board().ShowBluePrint(FFirst));
        Run("actPicZoomtoFit");
        FFirst->UnselectAllShapes();
        ASSERT_NE(Board().SelectShapesOfBluePrintComponent(FWall), nullptr);
    }
    void Run(const char* Action)
    {
        // The board's own actions, else the ribbon's.
        QAction* action = FForm.GetImageForm()->Actions().Find(Action);
        if (!action)
            action = FForm.FindAction(Action);
        ASSERT_NE(action, nullptr) << Action;
        action->setEnabled(true);
        action->trigger();
        QApplication::processEvents();
    }
    // "撤消" as the ribbon offers it.
    void Undo()
    {
        FForm.ActionManager1Update();
        QAction* undo = FForm.FindAction("actUndo");
        ASSERT_NE(undo, nullptr);
        EXPECT_TRUE(undo->isEnabled());
        undo->trigger();
        QApplication::processEvents();
    }
    QPoint ScreenOf(GPointF Model) const
    {
        double x = 0, y = 0;
        Board().ModelToImage(Model.X, Model.Y, x, y);
        return {Board().ImageToScreenX(x), Board().ImageToScreenY(y)};
    }
    GPointF ModelOf(QPoint At) const
    {
        const kvld::TImagePoint image = Board().ScreenToImage(At.x(), At.y());
        GPointF model;
        Board().ImageToModel(image.X, image.Y, model.X, model.Y);
        return model;
    }
    // The pointer goes there, as the painting reads it, and the board hears
    // the move.
    void MoveTo(QPoint At, Qt::MouseButtons Buttons)
    {
        QCursor::setPos(View()->mapToGlobal(At));
        QMouseEvent move(QEvent::MouseMove, QPointF(At), View()->mapToGlobal(QPointF(At)), Qt::NoButton, Buttons,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(View(), &move);
    }
    QImage Shown() const { return View()->grab().toImage(); }
    // The lower left corner of the sheet's shape that is not the source.
    static GPointF PastedCorner(TCaBluePrint& Sheet, TCaDigitizerShape* Source)
    {
        GPointF corner{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
        for (TCaDigitizerShape* shape : kvld::PlacedShapesOf(Sheet)) {
            if (shape == Source)
                continue;
            TCaPointList& points = *shape->GetPointList();
            for (int i = 0; i < points.GetCount(); ++i)
                corner = {std::min(corner.X, points.GetPoint(i)->GetX()), std::min(corner.Y, points.GetPoint(i)->GetY())};
        }
        return corner;
    }
};

// Either way of pasting: "粘贴" puts the lower left corner of the copies at
// the click, "批量复制" moves them by the drag from the press. Before the
// click or the release the wall's ghost stands there already: a point inside
// it (200 mm right of and 450 mm above its corner, clear of the hint box)
// shows the wall only while the place is sought; a point beside it never.
TEST_F(TBoardClipboardWindow, TheCopiedWallFollowsTheCursorWhereTheClickOrReleasePutsItAlsoInTheMagnifier)
{
    struct TCase {
        const char* Action;
        bool Dragged;
    };
    for (const TCase& test : {TCase{"actPaste", false}, TCase{"actPatchCopy", true}}) {
        SCOPED_TRACE(test.Action);
        OpenWithWall(test.Action);
        ASSERT_FALSE(HasFatalFailure());
        TCaDigitizerShape* source = kvld::PlacedShapesOf(*FFirst).front();
        const QPoint base = ScreenOf({2000, 1300});
        const QPoint target = ScreenOf({3000, 3500});
        if (!test.Dragged)
            Run("actCopy");
        Run(test.Action);
        if (test.Dragged) {
            MoveTo(base, Qt::NoButton);
            QTest::mousePress(View(), Qt::LeftButton, {}, base);
        }
        ASSERT_EQ(Board().GetMediator().GetDrawState(), 2);
        MoveTo(target, test.Dragged ? Qt::LeftButton : Qt::NoButton);
        const GPointF at = ModelOf(target), from = ModelOf(base);
        const GPointF corner = test.Dragged ? GPointF{1000 + at.X - from.X, 1000 + at.Y - from.Y} : at;
        const QPoint inside = ScreenOf({corner.X + 200, corner.Y + 450});
        const QPoint beside = ScreenOf({corner.X + 200, corner.Y + 1500});
        // In the magnifier: a point of the ghost beside the cursor (300 mm
        // right of and 200 mm above it, inside the copy either way), enlarged
        // about the cursor.
        const QPoint lens = target + (ScreenOf({at.X + 300, at.Y + 200}) - target) * Board().MagnifierFactor;
        const QImage seeking = Shown();
        Board().MagnifierOn = true;
        const QImage magnified = Shown();
        Board().MagnifierOn = false;

        // The place taken: the copy lands where its ghost stood.
        if (test.Dragged)
            QTest::mouseRelease(View(), Qt::LeftButton, {}, target);
        else
            QTest::mouseClick(View(), Qt::LeftButton, {}, target);
        ASSERT_EQ(kvld::PlacedShapesOf(*FFirst).size(), 2u);
        const GPointF landed = PastedCorner(*FFirst, source);
        EXPECT_NEAR(landed.X, corner.X, 1e-6);
        EXPECT_NEAR(landed.Y, corner.Y, 1e-6);

        // The board as it was without the copy: the copy taken back, the
        // pointer where it was.
        Undo();
        ASSERT_EQ(kvld::PlacedShapesOf(*FFirst).size(), 1u);
        FFirst->UnselectAllShapes();
        MoveTo(target, Qt::NoButton);
        const QImage plain = Shown();
        Board().MagnifierOn = true;
        const QImage plainMagnified = Shown();
        Board().MagnifierOn = false;
        EXPECT_NE(seeking.pixel(inside), plain.pixel(inside)) << "the ghost on the board";
        EXPECT_EQ(seeking.pixel(beside), plain.pixel(beside));
        EXPECT_NE(magnified.pixel(lens), plainMagnified.pixel(lens)) << "the ghost in the magnifier";
        FForm.actProjectCloseExecute();
    }
}

// Q1 of the first storey pasted on the basement's sheet: the copy's
// definition is a Q1 of the basement's floor, the source keeps its own, and
// "撤消" takes the pasted wall away again.
TEST_F(TBoardClipboardWindow, AWallPastedOnTheSheetOfAnotherFloorTakesADefinitionOfThatFloor)
{
    OpenWithWall("粘贴");
    ASSERT_FALSE(HasFatalFailure());
    const std::string sourceFloor = FWall->GetComponentSetObj()->GetFloorIDPath();
    Run("actCopy");
    FForm.GetProject()->GetBluePrintList()->SetCurrentBluePrintID(FBasement->GetID());
    ASSERT_TRUE(Board().ShowBluePrint(FBasement));
    Run("actPicZoomtoFit");
    Run("actPaste");
    const QPoint click = ScreenOf({2000, 2000});
    MoveTo(click, Qt::NoButton);
    QTest::mouseClick(View(), Qt::LeftButton, {}, click);
    ASSERT_EQ(kvld::PlacedShapesOf(*FBasement).size(), 1u);
    TCaBluePrintComponent* pasted = kvld::ComponentOf(kvld::PlacedShapesOf(*FBasement).front());
    ASSERT_NE(pasted, nullptr);
    TCaComponentSet* definition = pasted->GetComponentSetObj();
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(definition->GetName(), "Q1");
    EXPECT_EQ(definition->GetFloorIDPath(), FBasement->GetMapToFloor()->GetIDPath());
    EXPECT_NE(definition, FWall->GetComponentSetObj());
    EXPECT_EQ(FWall->GetComponentSetObj()->GetFloorIDPath(), sourceFloor);
    ASSERT_FALSE(FRecording.Captions().empty());
    EXPECT_EQ(FRecording.Captions().front(), "粘贴");

    Undo();
    EXPECT_TRUE(kvld::PlacedShapesOf(*FBasement).empty());
    EXPECT_EQ(kvld::PlacedShapesOf(*FFirst).size(), 1u);
    FForm.actProjectCloseExecute();
}

} // namespace
