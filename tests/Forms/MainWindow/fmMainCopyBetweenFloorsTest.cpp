/*
 * Drives the copy of components between floors through the real main window, with a project of two
 * sheets, one per floor. Open comes first in each test, as it fills the project, sheet and
 * definition pointers that the other helpers read. The tests then queue a zero-delay timer,
 * trigger the copy action and let the timer tick tree rows and press OK inside the modal dialog.
 * The results are read back from the dialog's trees, the messages gathered in FNotifier and the
 * shapes placed on each sheet.
 */
#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"

#include "BusiModel/BluePrint/BluePrintShapeSupport.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/ComponentSetsTestSupport.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/LineArea/unCaShapeArea.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Project/unCaBuildingFloor.h"
#include "BusiModel/Project/unCaCommFloorMediator.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "Forms/ComponentSet/fmComponentSet.h"
#include "Forms/ComponentSet/fmCopyBetweenFloors.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace {

using TNode = kvld::TCopyBetweenFloors::TNode;

// Two sheets of floors 1 and 2, each scaled and on an axis net, with two
// pillars of one definition drawn on the first.
struct TCopyBetweenFloorsScene : kvld::test::TMainWindowScene {
    // These point at objects of the opened project and are null until Open has run. Nothing here
    // deletes them.
    TCaProject* FProject = nullptr;
    TCaBluePrint* FFirst = nullptr;
    TCaBluePrint* FSecond = nullptr;
    TCaComponentSet* FPillar = nullptr;

    // With Qualified false the sheets still get their floor and axis net, so the scale is the one
    // condition missing, and no pillar is drawn.
    void Open(bool Qualified = true)
    {
        const std::string folder = SavedProject("工程", {"一层平面", "二层平面"});
        FForm.OpenProjectFolder(folder, "工程");
        // The shipped options record from the opening on: the scene is set
        // up outside the history, as no step of the user's makes it.
        const TCaNonUndoableScope setUp;
        FProject = FForm.GetProject();
        ASSERT_NE(FProject, nullptr);
        // The current sheet is taken for the first one and list item 1 for the second; the check
        // below fails if both are the same sheet.
        FFirst = FProject->GetCurBluePrint();
        FSecond = dynamic_cast<TCaBluePrint*>(FProject->GetBluePrintList()->GetItem(1));
        ASSERT_TRUE(FFirst && FSecond && FFirst != FSecond);
        // Must come before the loop below, which matches sheets to floors by number: sheet "2"
        // gets a floor only if the floor list has that number by then.
        AddSecondStorey();
        FFirst->SetFloorName("1");
        FSecond->SetFloorName("2");
        TCaFloorList* floors = FProject->GetFloorList();
        for (int i = 0; i < floors->GetCount(); ++i)
            for (TCaBluePrint* sheet : {FFirst, FSecond})
                if (floors->FloorAt(i)->GetFloorNo() == sheet->GetFloorName())
                    sheet->GetMapToFloor()->AddFloor(*floors->FloorAt(i));
        for (TCaBluePrint* sheet : {FFirst, FSecond}) {
            if (Qualified)
                sheet->SetHorzScale(1);
            kvld::test::LinkToAnAxisNet(*FProject, *sheet);
        }
        FForm.show();
        FForm.FindAction("actFrmComponentSet")->trigger();
        // Needs the sheets already mapped, because the definition takes its floor path from the
        // first sheet.
        FPillar = Definition("KZ1");
        // Drawing on a sheet without scale would ask for one.
        if (!Qualified)
            return;
        Pillar(0, 0);
        Pillar(6000, 0);
    }

    void AddSecondStorey()
    {
        TCaBuildingFloorList& storeys = FProject->GetCompTypeList().GetBuildingFloorList();
        auto storey = kvld::MakeObject<TCaBuildingFloor>();
        storey->SetOwner(&storeys);
        storey->SetFloorNo("2");
        storey->SetName("2层");
        storey->SetFloorType("标准层");
        storey->SetHeight(3000);
        // release gives up the smart pointer's hold as the storey goes into the list, so it isn't
        // deleted at the end of this method.
        storeys.Add(storey.release());
        // Runs after the storey is in its list, since Open next looks for floor 2 in the project's
        // floor list.
        TCaCommFloorMediator::SyncFloors(FProject);
    }

    // Files any name under the same three class levels, so "QL1" appears in the dialog's tree
    // beside "KZ1". The definition belongs to the first floor, which lets a test tell it from the
    // one made for the second.
    TCaComponentSet* Definition(std::string_view Name)
    {
        TCaComponentSetList* sets = FProject->GetComponentSetList();
        auto* set = kvld::NewObject<TCaComponentSet>();
        set->SetOwner(sets);
        set->SetName(Name);
        set->SetCompSpec("土建");
        set->SetCompCategory("柱");
        set->SetCompSubClass("矩形柱");
        TCaTemplateComponent* made = kvld::test::NewTemplate(Name);
        made->SetDigitizerType(kvld::DigitizerTypeFromText("面"));
        kvld::test::AddParam(*made, "数字化类型", "面");
        set->AddTemplate(made);
        set->SetFloorIDPath(FFirst->GetMapToFloor()->GetIDPath());
        sets->Add(set);
        return set;
    }

    // Drawn on the board as the user draws a definition made current.
    TCaDigitizerShape* Pillar(double X, double Y, TCaComponentSet* Of = nullptr)
    {
        TCaImageMediator& mediator = FForm.GetImageForm()->Board().GetMediator();
        // The definition has to be current before drawing starts, as StartDrawComponent is not
        // told which one to draw.
        FProject->GetComponentSetList()->SetCurrentComponentSet(Of ? Of : FPillar);
        EXPECT_TRUE(mediator.StartDrawComponent());
        auto* shape = dynamic_cast<TCaDigitizerShape*>(mediator.GetCurrentShape());
        if (!shape) {
            // A fatal ASSERT works only in functions returning void, so the failure is recorded
            // and null returned for the caller to check.
            ADD_FAILURE() << "nothing is drawn";
            return nullptr;
        }
        // Corners of a 500 square, starting at the given point: Pillar(6000, 0) gives (6000, 0),
        // (6500, 0), (6500, 500), (6000, 500). Point 0 is therefore the position a test can
        // compare.
        for (const auto& [x, y] : {std::pair{X, Y}, {X + 500, Y}, {X + 500, Y + 500}, {X, Y + 500}})
            shape->AddPoint(&TCaDigitizerPoint::StaticClassInfo(), x, y);
        mediator.EndDrawMode(false);
        shape->RebuildPolygons();
        return shape;
    }

    // Searches depth first, the item itself included, and returns the first exact match in column
    // 0, or null if there is none.
    static QTreeWidgetItem* Find(QTreeWidgetItem* Item, const QString& Text)
    {
        if (Item->text(0) == Text)
            return Item;
        for (int i = 0; i < Item->childCount(); ++i)
            if (QTreeWidgetItem* found = Find(Item->child(i), Text))
                return found;
        return nullptr;
    }

    static std::vector<std::string> Texts(const TNode& Node)
    {
        std::vector<std::string> texts;
        // A node of negative level adds no row of its own, but its children are still listed.
        // Others are indented by one blank per level, so "2" at level 1 becomes " 2".
        if (Node.Level >= 0)
            texts.push_back(std::string(Node.Level, ' ') + Node.Text);
        for (const TNode& child : Node.Children)
            for (std::string& text : Texts(child))
                texts.push_back(std::move(text));
        return texts;
    }
};

TEST_F(TCopyBetweenFloorsScene, TheActionCopiesTheTickedPillarsOntoTheOtherFloorWithADefinitionOfThatFloor)
{
    Open();
    TfrmCopyBetweenFloors* dialog = FForm.GetComponentSetForm()->GetCopyBetweenFloorsForm();
    ASSERT_NE(dialog, nullptr);
    const kvld::TUndoSuspendScope recording(false);
    std::vector<std::string> components;
    std::vector<std::string> targets;
    // Starts as true so that the check after the dialog fails if the timer's code did not get this
    // far.
    bool currentEnabled = true;
    // Queued before the trigger, because the trigger does not return while the modal dialog is
    // open. The timer fires in the dialog's own event loop, when the captured locals are still
    // alive.
    QTimer::singleShot(0, [&] {
        ASSERT_EQ(QApplication::activeModalWidget(), dialog);
        EXPECT_EQ(dialog->windowTitle().toStdString(), "跨楼层复制工程构件");
        EXPECT_EQ(dialog->cbFloor().currentText().toStdString(), "1");
        EXPECT_EQ(dialog->cbBluePrint().currentText().toStdString(), "一层平面");
        currentEnabled = dialog->btnSelectCurrent().isEnabled();
        components = Texts(dialog->Logic().Components());
        targets = Texts(dialog->Logic().Targets());
        // OK with nothing ticked refuses and stays open.
        dialog->btnOK().click();
        EXPECT_EQ(FNotifier.FMessages.back().FText, "请选择要复制的构件！");
        // With a component ticked, the next OK gets past the first refusal and stops at the
        // missing target floor.
        Find(dialog->tvComponents().topLevelItem(0), "KZ1")->setCheckState(0, Qt::Checked);
        dialog->btnOK().click();
        EXPECT_EQ(FNotifier.FMessages.back().FText, "请选择要复制到的楼层！");
        Find(dialog->tvTargets().topLevelItem(0), "二层平面")->setCheckState(0, Qt::Checked);
        dialog->btnOK().click();
    });
    FForm.FindAction("actCopyBetweenFloors")->trigger();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(currentEnabled) << "the current sheet is on the source floor";
    ASSERT_EQ(components.size(), 6u);
    EXPECT_EQ(components[0], "土建");
    EXPECT_EQ(components[3], "   KZ1");
    // Floor 1 is absent, as the source floor is no target for its own components.
    EXPECT_EQ(targets, (std::vector<std::string>{"所有楼层", " 2", "  二层平面"}));
    EXPECT_EQ(FNotifier.FMessages.back().FText, "选定图元已成功复制至所选楼层！");

    // Both pillars stand on the second sheet at their places, under a
    // definition of the second floor; the first sheet keeps its own.
    const std::vector<TCaDigitizerShape*> copies = kvld::PlacedShapesOf(*FSecond);
    ASSERT_EQ(copies.size(), 2u);
    TCaComponentSet* copied = kvld::ComponentOf(copies[0])->GetComponentSetObj();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, FPillar);
    EXPECT_EQ(copied, kvld::ComponentOf(copies[1])->GetComponentSetObj()) << "one definition for the floor";
    EXPECT_EQ(copied->GetName(), "KZ1");
    EXPECT_EQ(copied->GetFloorIDPath(), FSecond->GetMapToFloor()->GetIDPath());
    // The copies count under the new definition. Had they shared the old one, this would be 4.
    EXPECT_EQ(FPillar->GetInstanceCount(), 2);
    EXPECT_EQ(kvld::PlacedShapesOf(*FFirst).size(), 2u);
    EXPECT_DOUBLE_EQ(copies[1]->GetPointList()->GetPoint(0)->GetX(), 6000);
    EXPECT_EQ(TCaUndoRedoManager::GetInstance().GetUndoCaptions(1), nullptr) << "the history is emptied";
}

TEST_F(TCopyBetweenFloorsScene, SheetsWithoutScaleAreNotOfferedAndTheDialogDoesNotShow)
{
    Open(false);
    bool shown = false;
    QTimer::singleShot(0, [&shown] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            shown = true;
            modal->close();
        }
    });
    FForm.FindAction("actCopyBetweenFloors")->trigger();
    // Without a modal loop the timer may still be pending after the trigger, so it is run here,
    // before shown is read and goes out of scope.
    QApplication::processEvents();
    EXPECT_FALSE(shown);
    EXPECT_EQ(FNotifier.FMessages.back().FText, "工程中没有已设置比例尺、布置轴网且关联了楼层的图纸！");
}

// A hosted component copied onto a floor where no wall takes it is refused:
// its pasted shape is taken off the target sheet again and listed. The
// success message tells whether any copy was placed, whichever was pasted last.
struct THostedCopyCase {
    // Names of the definitions to tick, the number of shapes expected on the second sheet, and
    // whether the success message is expected.
    std::vector<const char*> FDefinitions;
    std::size_t FPlaced;
    bool FSucceeded;
};

class THostedCopyBetweenFloors : public TCopyBetweenFloorsScene,
                                 public ::testing::WithParamInterface<THostedCopyCase> {};

TEST_P(THostedCopyBetweenFloors, RefusesTheUnhostedCopyAndTellsSuccessIfAnyWasPlaced)
{
    Open();
    {
        // The inner block ends this scope before the dialog opens, so it covers the set-up but not
        // the copying.
        const TCaNonUndoableScope setUp;
        TCaComponentSet* hosted = Definition("QL1");
        TCaDigitizerShape* shape = Pillar(0, 3000, hosted);
        ASSERT_NE(shape, nullptr);
        TCaBluePrintComponent* component = kvld::ComponentOf(shape);
        // Makes the component one that needs a host, with wall classes as hosts. No wall is drawn
        // on the second sheet, so nothing there can take it.
        component->SetIsParasitic(true);
        for (const char* kind : {"土建", "墙", "砖墙"})
            component->GetHostSubClassList().emplace_back(kind);
    }
    TfrmCopyBetweenFloors* dialog = FForm.GetComponentSetForm()->GetCopyBetweenFloorsForm();
    ASSERT_NE(dialog, nullptr);
    const kvld::TUndoSuspendScope recording(false);
    // Messages from before the copy are skipped by starting at this count.
    const std::size_t told = FNotifier.FMessages.size();
    QTimer::singleShot(0, [&] {
        ASSERT_EQ(QApplication::activeModalWidget(), dialog);
        for (const char* name : GetParam().FDefinitions)
            Find(dialog->tvComponents().topLevelItem(0), name)->setCheckState(0, Qt::Checked);
        Find(dialog->tvTargets().topLevelItem(0), "二层平面")->setCheckState(0, Qt::Checked);
        dialog->btnOK().click();
    });
    FForm.FindAction("actCopyBetweenFloors")->trigger();
    EXPECT_EQ(kvld::PlacedShapesOf(*FSecond).size(), GetParam().FPlaced) << "the refused copy left the sheet";
    // Two pillars and the hosted shape: a refused copy must leave its source in place.
    EXPECT_EQ(kvld::PlacedShapesOf(*FFirst).size(), 3u);
    std::string toldTexts;
    for (std::size_t i = told; i < FNotifier.FMessages.size(); ++i)
        toldTexts += FNotifier.FMessages[i].FText + "|";
    // Compares both ways: the message must be present when a copy was placed and absent when none
    // was.
    EXPECT_EQ(toldTexts.find("选定图元已成功复制至所选楼层！") != std::string::npos, GetParam().FSucceeded)
        << toldTexts;
    // Expected in both cases, since each of them ticks QL1.
    EXPECT_NE(toldTexts.find("粘贴失败"), std::string::npos) << toldTexts;
}

// QL1 alone places nothing and reports no success. With KZ1 as well, three shapes are pasted, the
// hosted one is taken off again and two remain, which counts as success.
INSTANTIATE_TEST_SUITE_P(TCopyBetweenFloorsScene, THostedCopyBetweenFloors,
                         ::testing::Values(THostedCopyCase{{"QL1"}, 0, false},
                                           THostedCopyCase{{"KZ1", "QL1"}, 2, true}));

} // namespace

