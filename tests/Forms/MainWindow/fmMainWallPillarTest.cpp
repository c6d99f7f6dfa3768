// Hidden pillars along concrete walls through the real main window: "按墙端布置柱"
// starts the command, clicks on the board pick each segment's start and
// direction, the length box asks the length, and the right click turns the
// merged polygon into a pillar; with a wall definition current, the question
// "询问" chooses hidden or end pillars first.
#include "Forms/MainWindow/fmMain.h"

#include "CadRecognitionScene.h"
#include "StrictPagesScope.h"

#include "BusiModel/Commands/PillarConversion/unCaCovertPillarDisposeByWallCommand.h"
#include "BusiModel/Commands/PillarConversion/unCaWallSegLineList.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Commands/SystemLibrary.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Statistics/DrawnKinds.h"
#include "Forms/BoardDialogs/fmPillarDistanceInputBox.h"
#include "Forms/Placement/WallPillarQuestion.h"
#include "support/SheetFiles.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

struct TWallPillarWindow : kvld::test::TCadRecognitionScene {
    TWallPillarWindow()
    {
        kvld::InstallPillarDistanceDialog();
        kvld::test::LoadShippedSystemLibrary();
        // The length box is answered with FLength as soon as it shows.
        QObject::connect(&FAnswerer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<TfrmPillarDistanceInputBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            FBoxes.push_back(box->windowTitle().toStdString() + "|" + box->lblPrompt->text().toStdString() + "|" +
                             box->lblUnits->text().toStdString() + "|" + box->edtText->text().toStdString());
            box->edtText->setText(QString::fromStdString(FLength));
            box->btnOk->click();
        });
        FAnswerer.start(10);
    }
    ~TWallPillarWindow() override
    {
        FAnswerer.stop();
        kvld::SetPillarDistanceDialog(nullptr);
    }

    TCaDigitizerShape* Wall(TCaBluePrint& Sheet, std::vector<GPointF> Points)
    {
        const kvld::test::TDrawnKind kind{"Q1", "墙", "砼墙", nullptr, "线式面", "长度", "Length", {},
                                          {{"线宽", "200", "mm"}}};
        TCaBluePrintComponent* component = kvld::test::AddDrawnKind(*FForm.GetProject(), kind);
        return kvld::test::DrawOnSheet(Sheet, *component, kvld::GraphicClassOf<TCaShapeLineArea>(), Points);
    }
    // A plan sheet with two walls meeting at (0, 0), mapped to a storey.
    // The walls are made as a loaded project's components are, in the undo
    // pages: made between steps they would lie in the ordinary heap, and the
    // links a later step writes into their list nodes would not be undone.
    TCaBluePrint& CornerSheet()
    {
        TCaBluePrint& sheet = OpenCadSheet(kvld::test::WriteDrawing(FDir.Path(), "plan.dxf", 8000, 6000));
        MapToStoreyWithAxisNet(sheet);
        const TCaNonUndoableScope loaded;
        Wall(sheet, {{0, 0}, {6000, 0}});
        Wall(sheet, {{0, 0}, {0, 3000}});
        return sheet;
    }
    // "按墙端布置柱" with the definition current and snapping on.
    TCaCovertPillarDisposeByWallCommand* StartByWall(const kvld::test::TDrawnKind& Definition)
    {
        TCaProject& project = *FForm.GetProject();
        project.GetComponentSetList()->SetCurrentComponentSet(kvld::test::DefineDrawnKind(project, Definition));
        Board().GetMediator().GetDrawSetting().SnapPoint = true;
        QAction* start = FForm.FindAction("actDisposePillarByWallPoint");
        EXPECT_NE(start, nullptr);
        if (!start)
            return nullptr;
        start->setEnabled(true);
        start->trigger();
        QApplication::processEvents();
        return Running();
    }
    // A click on the board at a model point.
    void ClickModel(int Button, double X, double Y)
    {
        double ix = 0, iy = 0;
        ASSERT_TRUE(Board().ModelToImage(X, Y, ix, iy));
        const int x = Board().ImageToScreenX(ix);
        const int y = Board().ImageToScreenY(iy);
        Board().ImageMouseDown(Button, Button == kvld::kLeftButton ? kvld::kLeftButtonDown : kvld::kRightButtonDown, x,
                               y);
        Board().ImageMouseUp(Button, 0, x, y);
        QApplication::processEvents();
    }
    TCaCovertPillarDisposeByWallCommand* Running() const
    {
        return dynamic_cast<TCaCovertPillarDisposeByWallCommand*>(
            GetCommandList().GetCommand("TCaCovertPillarDisposeByWallCommand"));
    }
    std::vector<TCaDigitizerShape*> Pillars(TCaBluePrint& Sheet, std::string_view SubClass = "暗柱") const
    {
        std::vector<TCaDigitizerShape*> pillars;
        for (TCaDigitizerShape* shape : kvld::PlacedShapesOf(Sheet))
            if (shape->GetCompSubClass() == SubClass)
                pillars.push_back(shape);
        return pillars;
    }
    Texts Messages()
    {
        Texts texts;
        for (const auto& m : FNotifier.FMessages)
            texts.push_back(m.FText);
        FNotifier.FMessages.clear();
        return texts;
    }

    QTimer FAnswerer;
    std::string FLength = "1000";
    Texts FBoxes;
};

TEST_F(TWallPillarWindow, TwoSegmentsFromAWallCornerBecomeOnePillar)
{
    TCaBluePrint& sheet = CornerSheet();
    const kvld::test::TDrawnKind hidden{"AZ", "墙", "暗柱", nullptr, "面", "面积", "Area", {}};
    TCaCovertPillarDisposeByWallCommand* command = StartByWall(hidden);
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(Board().GetMediator().GetCurrentCommand(), command);

    // Beside every wall, on nothing to snap to: refused. (The sheet opened
    // before its drawing was named.)
    Messages();
    ClickModel(kvld::kLeftButton, 3000, 1500);
    EXPECT_EQ(command->GetPoints().GetCount(), 0);
    EXPECT_EQ(Messages(), Texts{"基点必须为可捕捉吸附的点！"});

    ClickModel(kvld::kLeftButton, 0, 0);
    ASSERT_EQ(command->GetPoints().GetCount(), 1);
    ClickModel(kvld::kLeftButton, 3000, 0);
    EXPECT_EQ(FBoxes, Texts{"请输入长度值|请输入柱段长度|(mm)|1000"});
    ASSERT_EQ(command->GetWallSegLines().GetCount(), 1);
    FLength = "600";
    ClickModel(kvld::kLeftButton, 0, 0);
    ClickModel(kvld::kLeftButton, 0, 2000);
    ASSERT_EQ(command->GetWallSegLines().GetCount(), 2);
    EXPECT_EQ(command->GetWallSegLines().GetOutline().size(), 6u);
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(Pillars(sheet).empty());

    ClickModel(kvld::kRightButton, 0, 0);
    ASSERT_EQ(Pillars(sheet).size(), 1u);
    EXPECT_TRUE(command->GetPlaced());
    EXPECT_EQ(command->GetWallSegLines().GetCount(), 0);
    // A right click with nothing held ends the command.
    ClickModel(kvld::kRightButton, 0, 0);
    EXPECT_NE(Board().GetMediator().GetCurrentCommand(), command);
}

TEST_F(TWallPillarWindow, AWallDefinitionAsksThePillarKindAndOnlyConfirmingPlacesThem)
{
    kvld::InstallWallPillarDistConfirmDialog();
    // The question is answered "端柱", then "砼墙" (which keeps the kind), then
    // confirmed or closed.
    bool confirm = false;
    Texts asked;
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        auto* form = qobject_cast<TfrmWallPillarDistConfirmForm*>(QApplication::activeModalWidget());
        if (!form || !form->isVisible())
            return;
        asked.push_back(form->windowTitle().toStdString());
        kvld::test::AnswerEndPillarsThenConcrete(*form, confirm);
    });
    answerer.start(10);

    TCaBluePrint& sheet = CornerSheet();
    const kvld::test::TDrawnKind wall{"Q2", "墙", "砼墙", nullptr, "线式面", "长度", "Length", {}, {{"线宽", "200", "mm"}}};
    TCaCovertPillarDisposeByWallCommand* command = StartByWall(wall);
    ASSERT_NE(command, nullptr);
    ClickModel(kvld::kLeftButton, 0, 0);
    ClickModel(kvld::kLeftButton, 3000, 0);
    ClickModel(kvld::kLeftButton, 0, 0);
    ClickModel(kvld::kLeftButton, 0, 2000);
    ASSERT_EQ(command->GetWallSegLines().GetCount(), 2);
    EXPECT_TRUE(asked.empty()) << "asked only when the pillars are made";

    ClickModel(kvld::kRightButton, 0, 0);
    EXPECT_EQ(asked, Texts{"询问"});
    EXPECT_TRUE(Pillars(sheet).empty());
    EXPECT_TRUE(Pillars(sheet, "端柱").empty()) << "closed: no pillars";
    EXPECT_EQ(command->GetWallSegLines().GetCount(), 2) << "the picked segments stay";

    confirm = true;
    ClickModel(kvld::kRightButton, 0, 0);
    EXPECT_EQ(asked, (Texts{"询问", "询问"}));
    EXPECT_EQ(Pillars(sheet, "端柱").size(), 1u);
    EXPECT_TRUE(Pillars(sheet).empty());
    answerer.stop();
    kvld::SetWallPillarDistConfirmDialog(nullptr);
}

TEST_F(TWallPillarWindow, UndoTakesThePlacedPillarAwayWithNoRefusal)
{
    TCaBluePrint& sheet = CornerSheet();
    const kvld::test::TDrawnKind hidden{"AZ", "墙", "暗柱", nullptr, "面", "面积", "Area", {}};
    TCaCovertPillarDisposeByWallCommand* command = StartByWall(hidden);
    ASSERT_NE(command, nullptr);
    // From here on every write to the pages belongs to a step.
    const kvld::test::TStrictPagesScope strict;
    ClickModel(kvld::kLeftButton, 0, 0);
    ClickModel(kvld::kLeftButton, 3000, 0);
    ClickModel(kvld::kRightButton, 0, 0);
    ASSERT_EQ(Pillars(sheet).size(), 1u);
    ClickModel(kvld::kRightButton, 0, 0);
    EXPECT_NE(Board().GetMediator().GetCurrentCommand(), command);

    Messages();
    FForm.actUndoExecute();
    QApplication::processEvents();
    EXPECT_TRUE(Pillars(sheet).empty());
    EXPECT_TRUE(Messages().empty()) << "no step refused";
}

} // namespace
