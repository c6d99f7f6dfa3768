// Pile caps recognised through the real main window: the board's action opens
// the panel in its pile-cap kind, the outlines, piles and names are extracted
// from a drawing the test writes, and the automatic and the point recognition
// make pile caps of the sections the vertices and piles choose, each instance
// turned as its outline, the definitions unturned.
#include "CadRecognitionScene.h"

#include "Forms/MessageRecorder.h"

#include "BusiModel/BluePrint/BluePrintShapeSupport.h"
#include "BusiModel/Cad/CadTestSupport.h"
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Commands/PillarConversion/unCaDistinguishZCTByAutoCommand.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Foundation/kvldTransactionScope.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "Forms/DrawingBoard/fmDistinguishAbnormityPillar.h"
#include "Forms/DrawingBoard/fmDistinguishZCTSteelInfo.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <set>

namespace {

// The scene for pile caps. Open writes the drawing and shows it on a sheet with a floor, and must
// run before Extract, which fetches outlines, piles and names from that drawing. Named and Placed
// then read the results: the first looks at the definitions in the project, the second at the
// instances on the sheet. A turned instance beside an unturned definition shows up only when both
// are compared.
struct TPileCapWindow : kvld::test::TCadRecognitionScene {
    // The caps as closed polylines and their piles on "承台", their
    // names on "承台名":
    // CT1, a square of 2000 with two piles, the second above the first;
    // a cap of 2400 x 1600 without a name or piles;
    // ct3, a rectangle with three piles;
    // CT1 again, a square without piles;
    // CT5, a square of 2000 with two piles, the second below the first;
    // ZT7, a heptagon.
    TCaBluePrint& Open()
    {
        kvld::cad::test::TDxfWriter w;
        // Runs counter-clockwise from the lower left corner. The flag 1 under group 70 closes the
        // polyline, so the first corner is not repeated and the count under group 90 stays 4.
        const auto box = [&w](double X, double Y, double Width, double Height) {
            w(0, "LWPOLYLINE")(8, "承台")(90, "4")(70, "1");
            w(10, X)(20, Y)(10, X + Width)(20, Y)(10, X + Width)(20, Y + Height)(10, X)(20, Y + Height);
        };
        // A pile is a polyline of 48 vertices round its centre.
        const auto pile = [&w](double X, double Y) {
            w(0, "LWPOLYLINE")(8, "承台")(90, "48")(70, "1");
            // 48 steps of pi/24 make one full turn at radius 200. The last vertex stops one step
            // short of the first, and the closed flag joins them.
            for (int i = 0; i < 48; ++i)
                w(10, X + 200 * std::cos(i * std::numbers::pi / 24))(20, Y + 200 * std::sin(i * std::numbers::pi / 24));
        };
        const auto name = [&w](double X, double Y, const char* Text) {
            w(0, "TEXT")(8, "承台名")(10, X)(20, Y)(30, 0.0)(40, 150.0)(1, Text);
        };
        box(0, 0, 2000, 2000);
        // The order of the two piles matters, not just their places: from (1000, 500) to (1000,
        // 1500) points up, which the automatic test expects as a turn of 90 degrees. Swapping
        // these two lines would change the expected angle.
        pile(1000, 500);
        pile(1000, 1500);
        name(200, 900, "CT1");
        // Stays without a name on purpose. The automatic run has to make one up from the size,
        // "CT-未识别 2400*1600".
        box(3000, 0, 2400, 1600);
        box(6000, 0, 2000, 1600);
        pile(6500, 400);
        pile(7500, 400);
        pile(7000, 1200);
        name(6200, 700, "ct3");
        box(0, 3000, 2000, 2000);
        name(200, 3900, "CT1");
        box(3000, 3000, 2000, 2000);
        // The reverse order of CT1: from y 4500 to y 3500 points down, hence the expected 270
        // degrees.
        pile(4000, 4500);
        pile(4000, 3500);
        name(3200, 3900, "CT5");
        w(0, "LWPOLYLINE")(8, "承台")(90, "7")(70, "1");
        // Seven vertices at radius 1000 round (7000, 4000). The first is (8000, 4000) and the
        // highest reaches about y 4975, which the box test relies on when it frames this cap.
        for (int i = 0; i < 7; ++i)
            w(10, 7000 + 1000 * std::cos(i * 2 * std::numbers::pi / 7))(20, 4000 + 1000 * std::sin(i * 2 * std::numbers::pi / 7));
        name(6700, 3900, "ZT7");
        // The writer holds just the entities here, so the section lines are put round its text by
        // hand.
        const std::string dxf = "0\nSECTION\n2\nENTITIES\n" + w.Text() + "0\nENDSEC\n0\nEOF\n";
        TCaBluePrint& sheet = OpenCadSheet(WriteDrawing("pilecaps.dxf", dxf));
        TCaProject& project = *FForm.GetProject();
        kvld::test::LinkToAnAxisNet(project, sheet);
        // The definitions are expected to carry this floor's ID path, and the unique names are
        // counted per floor, so the sheet needs a floor before a recognition runs.
        sheet.GetMapToFloor()->AddFloor(*project.GetCompTypeList().GetFloorList().GetFirstStorey());
        // The floor was added behind the board's back, so its floor box is filled again.
        Board().FillFloorBox();
        // Drops what opening the sheet may have reported, so that later checks see just the
        // messages of the step they follow.
        FRecorder.Take();
        return sheet;
    }
    // The panel in its pile-cap kind with the edges, piles and names extracted.
    TFrmDistinguishAbnormityPillar& Extract()
    {
        // EXPECT is used throughout this method because the ASSERT macros need a function
        // returning void, and this one returns the panel.
        EXPECT_TRUE(Board().ExecuteAction("actAutoCADZCTComp"));
        TFrmDistinguishAbnormityPillar* panel = nullptr;
        // The action hands back no pointer to the panel, so it is looked up by type among the
        // application's widgets.
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* found = qobject_cast<TFrmDistinguishAbnormityPillar*>(widget))
                panel = found;
        EXPECT_NE(panel, nullptr);
        panel->actPickupLine->trigger();
        // (1000, 0) lies in the middle of the lower edge of the first cap, clear of its corners
        // and piles. The left click picks the layer's sample and the right click ends the picking.
        Click(kvld::kLeftButton, 1000, 0);
        Click(kvld::kRightButton, 1000, 0);
        panel->actPickupText->trigger();
        // The name "CT1" starts at (200, 900) and is 150 high, so a point 50 to the right and 50
        // up falls on its letters.
        Click(kvld::kLeftButton, 250, 950);
        Click(kvld::kRightButton, 250, 950);
        kvld::TPillarExtraction& extraction = panel->Logic().GetExtraction();
        EXPECT_EQ(FRecorder.Take(), std::vector<std::string>{});
        // Two piles of the first CT1, three of ct3 and two of CT5. The caps share the layer "承台"
        // with the piles, so a count above 7 would mean that an outline was taken for a pile.
        EXPECT_EQ(extraction.Piles.Count(), 7u);
        // Five names for six caps, since one cap has none.
        EXPECT_EQ(extraction.Labels.Count(), 5u);
        return *panel;
    }
    TCaComponentSetList& Definitions() const { return *FForm.GetProject()->GetComponentSetList(); }
    // Compares names exactly, including the letter case, and collects each match instead of
    // stopping at the first. That lets a test notice a definition made twice. The result is empty
    // when the name is unknown.
    std::vector<TCaComponentSet*> Named(std::string_view Name) const
    {
        std::vector<TCaComponentSet*> found;
        for (int i = 0; i < Definitions().GetCount(); ++i)
            if (TCaComponentSet* set = Definitions().GetComponentSet(i); set->GetName() == Name)
                found.push_back(set);
        return found;
    }
    static TCaListParameterizeShape* SectionOf(TCaComponentSet* Set)
    {
        // Null when the section is of another class, so callers that may meet one have to check.
        return dynamic_cast<TCaListParameterizeShape*>(Set->GetParameterizeShape());
    }
    // The placed instances: their definition's name and their own rotation.
    static std::multimap<std::string, double> Placed(TCaBluePrint& Sheet)
    {
        // A multimap, because several instances can share one definition: the two CT1 must count
        // as two entries.
        std::multimap<std::string, double> placed;
        TCaShapeList* shapes = Sheet.GetShapeList();
        for (int i = 0; i < shapes->GetCount(); ++i)
            if (TCaBluePrintComponent* component = kvld::ComponentOf(dynamic_cast<TCaBaseShape*>(shapes->GetItem(i)))) {
                auto* own = dynamic_cast<TCaListParameterizeShape*>(component->GetParameterizeShape());
                // The angle comes from the instance's own section, not from the definition's. An
                // instance without such a section is listed with -1, an angle no test expects, so
                // it still counts but fails an angle check.
                placed.emplace(component->GetComponentSetObj()->GetName(), own ? own->GetAngle() : -1);
            }
        return placed;
    }
    static TfrmDistinguishZCTSteelInfo* SteelForm()
    {
        // Finds the form whether it is shown or hidden, and gives null before one exists. Tests
        // that care about visibility check it separately.
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* form = qobject_cast<TfrmDistinguishZCTSteelInfo*>(widget))
                return form;
        return nullptr;
    }

    // Take hands out the messages gathered since the last call and starts afresh, so each check
    // covers one step of a test.
    kvld::test::TMessageRecorder FRecorder;
};

TEST_F(TPileCapWindow, AutomaticRecognitionChoosesSectionsByVerticesAndPilesAndTurnsOnlyTheInstances)
{
    // Keeps the sheet for two later uses: the floor path that the definitions must carry and the
    // shapes that were placed.
    TCaBluePrint& sheet = Open();
    TFrmDistinguishAbnormityPillar& panel = Extract();
    panel.actByAuto->trigger();
    EXPECT_EQ(FRecorder.Take(), std::vector<std::string>{});
    // The whole run happens inside the trigger, so the results can be read directly afterwards
    // without waiting for events.
    EXPECT_EQ(CurrentCommand(), "") << "the command ends itself";

    struct TExpected {
        const char* Name;
        const char* ShapeClass;
    };
    // Four corners with two piles give the two-pile section, four without piles the plain
    // rectangle, four with three piles the custom section, and seven corners without piles the
    // round one. The corner count alone therefore does not decide.
    for (const TExpected& e : {TExpected{"CT1", "TCaRectTwoPegStageParameterizeShape"},
                               TExpected{"CT-未识别 2400*1600", "TCaRectPegStageParameterizeShape"},
                               TExpected{"ct3", "TCaCustomParameterizeShape"},
                               TExpected{"CT5", "TCaRectTwoPegStageParameterizeShape"},
                               TExpected{"ZT7", "TCaRoundPegStageParameterizeShape"}}) {
        SCOPED_TRACE(e.Name);
        const std::vector<TCaComponentSet*> sets = Named(e.Name);
        // The drawing has the name CT1 on two caps, one with two piles and one with none. Exactly
        // one definition must come out, and it has the two-pile section.
        ASSERT_EQ(sets.size(), 1u) << "the second CT1 reuses the first";
        ASSERT_NE(sets[0]->GetParameterizeShape(), nullptr);
        EXPECT_EQ(std::string(sets[0]->GetParameterizeShape()->ClassName()), e.ShapeClass);
        EXPECT_EQ(sets[0]->GetFloorIDPath(), sheet.GetMapToFloor()->GetIDPath());
        EXPECT_EQ(sets[0]->GetCompSubClass(), "桩承台");
        // The angle is checked just for list sections; for another class the cast gives null and
        // the check is left out.
        if (TCaListParameterizeShape* section = SectionOf(sets[0])) {
            EXPECT_EQ(section->GetAngle(), 0) << "definitions stay unturned";
        }
    }
    const std::multimap<std::string, double> placed = Placed(sheet);
    // Six outlines give six instances although there are five definitions.
    EXPECT_EQ(placed.size(), 6u);
    EXPECT_EQ(placed.count("CT1"), 2u);
    const auto ct5 = placed.find("CT5");
    ASSERT_NE(ct5, placed.end());
    EXPECT_NEAR(ct5->second, 270, 1e-6) << "the second pile below the first";
    // The two CT1 instances come in no promised order, and the one without piles has no angle
    // fixed here. Rounding to whole degrees lets 90 be looked up exactly despite small errors of
    // calculation.
    std::set<double> ct1;
    for (auto [at, end] = placed.equal_range("CT1"); at != end; ++at)
        ct1.insert(std::round(at->second));
    EXPECT_TRUE(ct1.count(90)) << "the second pile above the first";

    // A name created where the floor has it already takes the next number.
    auto* command = dynamic_cast<TCaDistinguishZCTByAutoCommand*>(GetCommandList().GetCommand("TCaDistinguishZCTByAutoCommand"));
    // The command object can be fetched from the list by its class name although it is not
    // running, which allows its helper methods to be called directly.
    ASSERT_NE(command, nullptr);
    const std::string floor = sheet.GetMapToFloor()->GetIDPath();
    // The definition CT1 made by the run above occupies the name on this floor, so the first free
    // number is appended.
    EXPECT_EQ(command->MakeFloorUniqueName("CT1", floor), "CT1[1]");
    EXPECT_EQ(command->MakeFloorUniqueName("CT1", "其他楼层"), "CT1") << "other floors do not count";
    {
        // The rename is done in a transaction of its own, closed by the end of the block before
        // the next name is asked for.
        const kvld::TTransactionScope renaming("编辑构件");
        Named("ct3")[0]->SetName("CT1[1]");
    }
    // CT1 and CT1[1] are both taken now, the latter by the renamed ct3, so the numbering goes on
    // to 2.
    EXPECT_EQ(command->MakeFloorUniqueName("CT1", floor), "CT1[2]");
}

TEST_F(TPileCapWindow, TheSectionKindFollowsTheVerticesAndThePiles)
{
    // No extraction is needed, since the outlines and pile counts are handed to the command
    // directly. Open supplies the project and the sheet.
    Open();
    auto* command = dynamic_cast<TCaDistinguishZCTByAutoCommand*>(GetCommandList().GetCommand("TCaDistinguishZCTByAutoCommand"));
    ASSERT_NE(command, nullptr);
    const TArrayGPointF four{{0, 0}, {2000, 0}, {2000, 1000}, {0, 1000}};
    TArrayGPointF seven;
    for (int i = 0; i < 7; ++i)
        seven.push_back({1000 * std::cos(i * 2 * std::numbers::pi / 7), 1000 * std::sin(i * 2 * std::numbers::pi / 7)});
    // One call to the chooser and its three results. An empty class means that no ready-made
    // section fits. Kind is the detailed shape returned through the parameter, and SectionKind the
    // coarser one the command keeps, which knows the triangle and the heptagon alike as "异形".
    struct TCase {
        const TArrayGPointF* Outline;
        const char* Piles;
        const char* ShapeClass;
        const char* Kind;
        const char* SectionKind;
    };
    const TArrayGPointF three{{0, 0}, {2000, 0}, {1000, 1500}};
    // Three and seven piles in a rectangle give no class but still count as "矩形"; ct3 in the
    // drawing is such a case and ends with the custom section. The triangle shows that three piles
    // do have a class when there are three corners.
    for (const TCase& c : {TCase{&four, "0", "TCaRectPegStageParameterizeShape", "矩形", "矩形"},
                           TCase{&four, "3", "", "矩形", "矩形"},
                           TCase{&four, "7", "", "矩形", "矩形"},
                           TCase{&four, "6", "TCaRectSixPegStageParameterizeShape", "矩形", "矩形"},
                           TCase{&three, "3", "TCaTrianglePegStageParameterizeShape", "三角形", "异形"},
                           TCase{&seven, "0", "TCaRoundPegStageParameterizeShape", "圆形", "异形"}}) {
        SCOPED_TRACE(std::string(c.Kind) + " " + c.Piles);
        std::string kind;
        EXPECT_EQ(command->ChooseShapeClass(*c.Outline, c.Piles, kind), c.ShapeClass);
        EXPECT_EQ(kind, c.Kind);
        // Takes no argument and so reflects the outline passed last. It has to be read after
        // ChooseShapeClass and before the next case.
        EXPECT_EQ(command->GetSectionKind(), c.SectionKind);
    }
}

// A square cap with six piles in two rows turns along the rows: by its first
// edge, or by its second when exactly two piles are nearest to the first (the
// edge then runs across the rows). Counter-clockwise outlines are taken reversed.
TEST_F(TPileCapWindow, ASquareCapWithSixPilesInTwoRowsTurnsAlongTheRows)
{
    TCaBluePrint& sheet = Open();
    auto* command = dynamic_cast<TCaDistinguishZCTByAutoCommand*>(GetCommandList().GetCommand("TCaDistinguishZCTByAutoCommand"));
    ASSERT_NE(command, nullptr);
    // The command is never started in this test, so the mediator and the sub class that its
    // methods work with are set by hand before the first build.
    command->SetMediator(&Board().GetMediator());
    command->SetSubClass(command->GetSubClassName());
    // Three piles at y 500 and three at y 1500. Seen from the left side x = 0 the nearest are two,
    // at x 500; seen from the top side y = 2000 they are three, at y 1500. This difference is what
    // decides the edge.
    const TArrayGPointF rowsAlongX{{500, 500}, {1000, 500}, {1500, 500}, {500, 1500}, {1000, 1500}, {1500, 1500}};
    const TArrayGPointF rowsAlongY{{500, 500}, {500, 1000}, {500, 1500}, {1500, 500}, {1500, 1000}, {1500, 1500}};
    // Clockwise, with the first edge going up along x = 0. With rows along X two piles are nearest
    // to it, so the second edge, pointing right, gives 0 degrees. With rows along Y three are
    // nearest and the first edge itself gives 90.
    const TArrayGPointF upFirst{{0, 0}, {0, 2000}, {2000, 2000}, {2000, 0}};
    // The same square begun at the opposite corner: the first edge goes down and the second to the
    // left, which turns the results to 270 for rows along Y and 180 for rows along X.
    const TArrayGPointF downFirst{{2000, 2000}, {2000, 0}, {0, 0}, {0, 2000}};
    // Reversed, it starts at (0, 2000) and runs right along the top, then down. Rows along X have
    // three piles nearest to the top, so the first edge gives 0; rows along Y have two, so the
    // second edge gives 270.
    const TArrayGPointF counterClockwise{{0, 0}, {2000, 0}, {2000, 2000}, {0, 2000}};
    struct TCase {
        const char* Name;
        const TArrayGPointF* Outline;
        const TArrayGPointF* Piles;
        double Rotation;
    };
    for (const TCase& c : {TCase{"CT61", &upFirst, &rowsAlongX, 0}, TCase{"CT62", &upFirst, &rowsAlongY, 90},
                           TCase{"CT63", &downFirst, &rowsAlongX, 180}, TCase{"CT64", &downFirst, &rowsAlongY, 270},
                           TCase{"CT65", &counterClockwise, &rowsAlongX, 0},
                           TCase{"CT66", &counterClockwise, &rowsAlongY, 270}}) {
        SCOPED_TRACE(c.Name);
        // Each case has a name of its own. A repeated name could reuse the definition of an
        // earlier case, as the second CT1 of the drawing does, and the section would not be built
        // from this case's piles.
        command->SetRecognisedName(c.Name);
        // What the command's run makes inside its step.
        const kvld::TTransactionScope step(TCaDistinguishZCTByAutoCommand::kCaption);
        // The pile count is passed as text beside the pile points; the count chooses the class,
        // the points are needed for the turn.
        TCaComponentSet* set = command->BuildComponentSet(*c.Outline, "6", c.Piles);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(std::string(set->GetParameterizeShape()->ClassName()), "TCaRectSixPegStageParameterizeShape");
        ASSERT_TRUE(command->PlaceAtOutline(set, *c.Outline));
        const std::multimap<std::string, double> placed = Placed(sheet);
        // Instances of the earlier cases are still on the sheet, so the new one is looked up by
        // name and the total is not checked.
        const auto found = placed.find(c.Name);
        ASSERT_NE(found, placed.end());
        EXPECT_NEAR(found->second, c.Rotation, 1e-6);
        EXPECT_EQ(SectionOf(set)->GetAngle(), 0) << "the definition stays unturned";
    }
}

TEST_F(TPileCapWindow, ByPointTheFormNamesTheCapAndItsHeightAndAnIrregularCapRefusesGirderSteel)
{
    // The sheet is kept to count the placed shapes after each attempt, refused or not.
    TCaBluePrint& sheet = Open();
    TFrmDistinguishAbnormityPillar& panel = Extract();
    panel.actByPoint->trigger();
    EXPECT_EQ(CurrentCommand(), "TCaDistinguishZCTByPointCommand");
    // The pointer is kept through the whole test. The form is hidden and shown again between the
    // steps, and the test goes on using the same object.
    TfrmDistinguishZCTSteelInfo* form = SteelForm();
    ASSERT_NE(form, nullptr) << "the command opens its form";
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->windowTitle().toStdString(), "点选识别桩承台");
    EXPECT_EQ(form->parentWidget(), &FForm);
    EXPECT_EQ(Hint(), "鼠标左键选择桩承台名称,右键确认或Esc取消");

    Click(kvld::kLeftButton, 1500, 1800);
    // The point (1500, 1800) is inside the first cap but on no name, which shows that a cap alone
    // is no answer to the first question.
    EXPECT_EQ(FRecorder.Take(), std::vector<std::string>{"请拾取桩承台名称！"});
    Click(kvld::kLeftButton, 250, 950);
    EXPECT_EQ(form->edtName->text().toStdString(), "CT1");
    // Typed while the form is still open; the right click that follows confirms the name together
    // with this height and hides the form.
    form->ComBoxHeight->setEditText("1200");
    Click(kvld::kRightButton, 250, 950);
    EXPECT_FALSE(form->isVisible()) << "the right click confirms the name";
    EXPECT_EQ(Hint(), "鼠标左键点取桩承台中心位置,右键确认或Esc取消");
    Click(kvld::kLeftButton, 2500, 2500);
    // (2500, 2500) falls into the gap between the caps: the neighbours end at 2000 or begin at
    // 3000 in one direction or the other.
    EXPECT_EQ(FRecorder.Take(), std::vector<std::string>{"请拾取桩承台实体！"});
    // Inside the first cap and clear of its upper pile, which reaches from x 800 to 1200.
    Click(kvld::kLeftButton, 1500, 1500);
    Click(kvld::kRightButton, 1500, 1500);
    EXPECT_EQ(FRecorder.Take(), std::vector<std::string>{});
    // The name CT1 stands on two caps, but by point just the one clicked is made.
    ASSERT_EQ(sheet.GetShapeList()->GetCount(), 1);
    TCaBluePrintComponent* placed = kvld::ComponentOf(dynamic_cast<TCaBaseShape*>(sheet.GetShapeList()->GetItem(0)));
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->GetComponentSetObj()->GetName(), "CT1");
    auto* own = dynamic_cast<TCaListParameterizeShape*>(placed->GetParameterizeShape());
    ASSERT_NE(own, nullptr);
    std::string height;
    // The height is read from the instance's own section as an expression, so it is compared as
    // text.
    own->GetShapeParamList()->GetParamExprByCode("h", height);
    EXPECT_EQ(height, "1200");
    EXPECT_TRUE(form->isVisible()) << "ready for the next pile cap";
    EXPECT_EQ(Hint(), "鼠标左键选择桩承台名称,右键确认或Esc取消");

    // The heptagon with girder steel: nothing is placed, no definition is left.
    Click(kvld::kLeftButton, 6750, 3950);
    // The click on the next name replaces the text in the form without reopening the command.
    EXPECT_EQ(form->edtName->text().toStdString(), "ZT7");
    form->ComBoxReinforcement->setCurrentText("梁式配筋");
    EXPECT_FALSE(form->grpGirder->isHidden());
    EXPECT_TRUE(form->grpBoard->isHidden());
    // The button confirms the name in the same way as the right click did for the first cap.
    form->btnOK->click();
    EXPECT_FALSE(form->isVisible());
    Click(kvld::kLeftButton, 7000, 4000);
    Click(kvld::kRightButton, 7000, 4000);
    EXPECT_EQ(FRecorder.Take(), std::vector<std::string>{"非矩形桩承台不能为环式或梁式配筋！"});
    // Still the CT1 from before. The refusal comes after the outline was confirmed, so the
    // definition must not remain either, which the next check covers.
    EXPECT_EQ(sheet.GetShapeList()->GetCount(), 1);
    EXPECT_TRUE(Named("ZT7").empty());
    form->ComBoxReinforcement->setCurrentText("板式配筋");
    // isHidden reports the box's own state. isVisible would not do here, because the form itself
    // is hidden at this moment and its children count as invisible with it.
    EXPECT_TRUE(form->grpGirder->isHidden());
    // After the refusal the command waits for the outline again, so the layout can be changed and
    // the cap clicked without picking the name a second time.
    EXPECT_EQ(Hint(), "鼠标左键点取桩承台中心位置,右键确认或Esc取消") << "the name stays confirmed";
    Click(kvld::kLeftButton, 7000, 4000);
    Click(kvld::kRightButton, 7000, 4000);
    EXPECT_EQ(sheet.GetShapeList()->GetCount(), 2) << "the slab layout passes";
    ASSERT_EQ(Named("ZT7").size(), 1u);

    form->btnCancel->click();
    EXPECT_EQ(CurrentCommand(), "");
    EXPECT_FALSE(form->isVisible());
}

TEST_F(TPileCapWindow, ABoxTakesOnlyTheCapsWhollyInsideItOneUndoStepPerBox)
{
    TCaBluePrint& sheet = Open();
    // Opens the panel without extracting anything, which is the state the first check needs;
    // Extract would already fill the lists.
    ASSERT_TRUE(Board().ExecuteAction("actAutoCADZCTComp"));
    TFrmDistinguishAbnormityPillar* panel = nullptr;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* found = qobject_cast<TFrmDistinguishAbnormityPillar*>(widget))
            panel = found;
    ASSERT_NE(panel, nullptr);
    panel->actByRect->trigger();
    EXPECT_EQ(FRecorder.Take(), std::vector<std::string>{"框选生成桩承台前请先提取桩和承台边线！"});
    // The command refuses to start, so nothing remains to be cancelled before the extraction.
    EXPECT_EQ(CurrentCommand(), "");

    Extract();
    // The undo manager is one shared instance. Earlier steps are dropped and recording is switched
    // on before the first box, so that the open step checked at the end can come from the boxes
    // alone.
    TCaUndoRedoManager& store = TCaUndoRedoManager::GetInstance();
    store.ClearAll();
    store.SetSuspended(false);
    panel->actByRect->trigger();
    EXPECT_EQ(CurrentCommand(), "TCaDistinguishZCTByRectCommand");
    EXPECT_EQ(Hint(), "按鼠标左键框选桩承台边线和名称，按右键确定或ESC取消");

    // The first CT1 lies inside; the cap of 2400 x 1600 crosses the border.
    Drag(-10, -10, 5000, 2010);
    // The box ends at x 5000, while the unnamed cap reaches from 3000 to 5400. It is passed over
    // without a message.
    EXPECT_EQ(FRecorder.Take(), std::vector<std::string>{});
    // Comparing the whole map checks three things at once: one instance, its name and its turn of
    // 90 degrees.
    EXPECT_EQ(Placed(sheet), (std::multimap<std::string, double>{{"CT1", 90}}));
    EXPECT_TRUE(Named("CT-未识别 2400*1600").empty());
    EXPECT_EQ(CurrentCommand(), "TCaDistinguishZCTByRectCommand") << "ready for the next box";
    // A box holding nothing opens no undo step.
    Drag(10000, 10000, 11000, 11000);
    // ct3 and the heptagon; CT5 is cut.
    Drag(5900, -10, 8100, 5100);
    const std::multimap<std::string, double> placed = Placed(sheet);
    // CT1 from the first box and two new ones. ct3 spans x 6000 to 8000, and the heptagon stays
    // below y 5000, so both fit into the box from (5900, -10) to (8100, 5100).
    EXPECT_EQ(placed.size(), 3u);
    EXPECT_EQ(placed.count("ct3"), 1u);
    EXPECT_EQ(placed.count("ZT7"), 1u);
    EXPECT_EQ(placed.count("CT5"), 0u);
    Click(kvld::kRightButton, 2500, 2500);
    EXPECT_EQ(CurrentCommand(), "") << "a right click without corners ends it";
    EXPECT_EQ(store.GetOpenTransactionSerial(1), 0) << "no undo step is left open";
    {
        // Recording is on in this test, so the document is closed in a scope that keeps its
        // removal out of the undo store.
        TCaNonUndoableScope closing;
        kvld::AppContext()->CloseDocument();
    }
}

} // namespace
