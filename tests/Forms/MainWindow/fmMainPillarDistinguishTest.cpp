// Rectangular pillar recognition through the real main window: the ribbon's
// "识别柱" asks the kind, "矩形" starts the command, clicks pick an outline
// polyline, a label and an outline line of a pillar plan the test writes,
// and the right click makes the pillars of the sheet's floor.
#include "Forms/MainWindow/fmMain.h"

#include "CadRecognitionScene.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Cad/CadTestSupport.h"
#include "BusiModel/Cad/unCaCadGraphic.h"
#include "BusiModel/CadRecognition/unCADSettingList.h"
#include "BusiModel/CadRecognition/unCaPillarDistinguish.h"
#include "BusiModel/Commands/CadRecognition/unCaPillarDistinguishCommand.h"
#include "BusiModel/Commands/SystemLibrary.h"
#include "BusiModel/Components/unCaBasePrjComp.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "Forms/BoardDialogs/fmPillarSampleDistConfirmForm.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

namespace {

using kvld::cad::test::TDxfWriter;
using TCommand = TCaPillarDistinguishCommand;

// The pillars of the plan, all at y 10000: x of the centre, the two sides
// (along x and y before the turn), the turn in degrees and the label (none
// when empty); outlines as closed polylines.
struct TPlanPillar {
    double X;
    double B;
    double H;
    double Turn;
    const char* Label;
};

constexpr double kRow = 10000;
// The work area ends at x 35100, so KZ9, from 34800 to 35200, crosses its border. KZ5 is drawn 400
// x 600 while the first test prepares a definition of 600 x 400 for it, and the pillar at 32500
// has no label to match.
const TPlanPillar kPolylinePillars[] = {
    {20000, 400, 600, 0, "KZ1"},  {22500, 400, 600, 30, "KZ2"}, {25000, 200, 400, 0, "GBZ1"},
    {27500, 400, 600, 0, "KZ5"},  {32500, 400, 400, 0, ""},
    // Partly outside the work area, its label inside.
    {35000, 400, 400, 0, "KZ9"},
};
// kz3, drawn as four lines.
constexpr double kLinePillarX = 30000;

// The scene for rectangular pillars. OpenPlan writes the plan, sets the work area and loads the
// recognition options; Start then answers the question and leaves the command running for the
// clicks of the test. Definition and Placed read what the run made.
struct TPillarPlanWindow : kvld::test::TCadRecognitionScene {
    TPillarPlanWindow() { kvld::test::LoadShippedSystemLibrary(); }

    static void Text(TDxfWriter& W, double X, double Y, const char* Value)
    {
        W(0, "TEXT")(8, "ZTEXT")(10, X)(20, Y)(30, 0.0)(40, 100.0)(1, Value);
    }
    static void Outline(TDxfWriter& W, const TPlanPillar& P)
    {
        // The sines and cosines need radians, while the table gives degrees.
        const double a = P.Turn * std::numbers::pi / 180;
        const double c = std::cos(a);
        const double s = std::sin(a);
        W(0, "LWPOLYLINE")(8, "COLU")(90, "4")(70, "1");
        // The four corners relative to the centre, each turned and then moved. For KZ2, (200, 300)
        // turned by 30 degrees becomes about (23.2, 359.8), so the first vertex is written at
        // (22523.2, 10359.8).
        for (const auto& [u, v] : {std::pair{P.B / 2, P.H / 2}, {-P.B / 2, P.H / 2}, {-P.B / 2, -P.H / 2}, {P.B / 2, -P.H / 2}})
            W(10, P.X + u * c - v * s)(20, kRow + u * s + v * c);
    }
    std::filesystem::path WritePlan() const
    {
        TDxfWriter w;
        w(0, "SECTION")(2, "ENTITIES");
        for (const TPlanPillar& p : kPolylinePillars) {
            Outline(w, p);
            // A label starts 450 to the right of its centre, outside even the turned outline,
            // which reaches about 323. KZ9 is the exception: its label is put to the left, at
            // 34400, to stay inside the work area when the outline does not.
            if (*p.Label)
                Text(w, p.X == 35000 ? 34400 : p.X + 450, kRow - 50, p.Label);
        }
        const double x = kLinePillarX;
        // Four separate lines joined end to end, a square of 500 on a layer of its own. The
        // command has to put the rectangle together before it can match it.
        w.Line("COLL", x - 250, kRow - 250, x + 250, kRow - 250).Line("COLL", x + 250, kRow - 250, x + 250, kRow + 250);
        w.Line("COLL", x + 250, kRow + 250, x - 250, kRow + 250).Line("COLL", x - 250, kRow + 250, x - 250, kRow - 250);
        Text(w, x + 450, kRow - 50, "kz3");
        w(0, "ENDSEC")(0, "EOF");
        return WriteDrawing("pillars.dxf", w.Text());
    }

    TCaBluePrint& OpenPlan()
    {
        // Wide enough to show the whole plan.
        FForm.resize(1600, 1000);
        TCaBluePrint& sheet = OpenCadSheet(WritePlan());
        MapToStoreyWithAxisNet(sheet);
        TCaCadGraphic* graphic = Board().GetCadGraphic();
        // Left, lower, right and upper limit in drawing units. The right limit cuts the last
        // outline.
        graphic->SetWorkArea({15000, 5000, 35100, 15000});
        graphic->SetWorkAreaEnabled(true);
        TCaCADSettingList* options = kvld::CADSettingList();
        // The method returns a reference and so cannot use ASSERT; the condition below keeps a
        // missing list from being used.
        EXPECT_NE(options, nullptr);
        if (options) {
            // The shipped settings hold the limits for pillar sizes. With the list emptied, as in
            // the second test, the longest side allowed is 0 and no outline matches.
            EXPECT_EQ(options->LoadFromFile(std::filesystem::path(KVLD_RESOURCES) / "系统数据" / TCaCADSettingList::kFileName), 0);
        }
        return sheet;
    }

    // Null when no command runs and also when another command does, so comparing with the earlier
    // pointer proves that the same one is still active.
    TCommand* Running() const { return dynamic_cast<TCommand*>(Board().GetMediator().GetCurrentCommand()); }

    // The ribbon's "识别柱", answered "矩形".
    void Start()
    {
        // Triggering the action shows a modal form and returns after it closes. The answer must
        // therefore be queued first; it runs inside the form's own event loop.
        QTimer::singleShot(0, [this] {
            auto* form = qobject_cast<TfrmPillarSampleDistConfirmForm*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            // Copied now, because the form is closed before the test can look at the prompt.
            FPrompt = form->lblPrompt->text().toStdString();
            form->rbRectangle->setChecked(true);
            form->btnYes->click();
        });
        QAction* start = FForm.FindAction("actAutoCADPill");
        ASSERT_NE(start, nullptr);
        // A disabled action ignores trigger(), and the test does not depend on what enables it in
        // the ribbon.
        start->setEnabled(true);
        start->trigger();
    }

    // Earlier messages stay in the list, so this shows just the newest; it is empty when there was
    // none.
    std::string LastMessage() const { return FNotifier.FMessages.empty() ? std::string() : FNotifier.FMessages.back().FText; }

    // Stops at the first definition whose name matches exactly, letter case included, and gives
    // null if there is none.
    TCaComponentSet* Definition(const std::string& Name) const
    {
        TCaComponentSetList* list = FForm.GetProject()->GetComponentSetList();
        for (int i = 0; i < list->GetCount(); ++i)
            if (TCaComponentSet* set = list->GetComponentSet(i); set && set->GetName() == Name)
                return set;
        return nullptr;
    }
    static TCaListParameterizeShape& Section(TCaComponentSet& Set)
    {
        // Casting to a reference throws std::bad_cast for a section of another class, so a wrong
        // class fails the test instead of giving null. The definition must have a section.
        return dynamic_cast<TCaListParameterizeShape&>(*Set.GetParameterizeShape());
    }

    // The placed pillars of the sheet: definition name -> their sections (b, h, angle).
    std::map<std::string, std::vector<std::vector<double>>> Placed(TCaBluePrint& Sheet) const
    {
        std::map<std::string, std::vector<std::vector<double>>> placed;
        TCaShapeList* shapes = Sheet.GetShapeList();
        for (int i = 0; i < shapes->GetCount(); ++i) {
            auto* shape = dynamic_cast<TCaDigitizerShape*>(shapes->GetItem(i));
            auto* set = shape ? dynamic_cast<TCaComponentSet*>(shape->GetComponentSetObj()) : nullptr;
            auto* component = shape ? dynamic_cast<TCaBasePrjComp*>(shape->GetPrjComponent()) : nullptr;
            auto* section = component ? dynamic_cast<TCaListParameterizeShape*>(component->GetParameterizeShape()) : nullptr;
            // Shapes that lack a definition or a section of their own are left out. Width, height
            // and angle come from the placed component, so a turn of the instance is seen here
            // although the definition has none.
            if (set && section)
                placed[set->GetName()].push_back({section->GetA(), section->GetB(), section->GetAngle()});
        }
        return placed;
    }

    // Filled by the queued answer in Start, and empty if the form never appeared.
    std::string FPrompt;
};

TEST_F(TPillarPlanWindow, PickedOutlinesAndLabelsBecomePillarsOfTheFloor)
{
    // Makes the undo store record during this test, which the undo at the end depends on.
    kvld::test::TRecordingStore recording;
    TCaBluePrint& sheet = OpenPlan();
    Start();
    EXPECT_EQ(FPrompt, "请选择识别柱的类型:");
    TCommand* command = Running();
    ASSERT_NE(command, nullptr);
    std::string hint;
    command->GetHint(hint);
    EXPECT_EQ(hint, TCommand::kHintFirstPick);
    // The labels, drawn 450 from the centres, are well within this reach.
    EXPECT_EQ(command->GetLabelDistance(), 1500);
    // Column-detail recognition made KZ1*; KZ5 is 600 x 400 on this floor.
    TCaComponentSet* detail = nullptr;
    TCaComponentSet* kz5 = nullptr;
    {
        // Both definitions are made outside the undo record, so undoing the run must leave them in
        // place.
        TCaNonUndoableScope before;
        detail = command->FindOrCreatePillarSet("KZ1*", 500, 500);
        ASSERT_NE(detail, nullptr);
        // Marks the definition as made from a column detail. The run takes it over for the outline
        // labelled KZ1 instead of making a second one.
        detail->SetCreateCompSetCommand(TCommand::kDetailRecognition);
        // The outline on the plan is 400 wide and 600 high, so this section fits after a turn of
        // 90 degrees.
        kz5 = command->FindOrCreatePillarSet("KZ5", 600, 400);
        ASSERT_NE(kz5, nullptr);
    }

    // A right click before any edge asks; Yes keeps collecting.
    FNotifier.FAnswer = true;
    // The point is inside the work area, but away from the pillars and labels. It serves for each
    // right click, so that the click cannot hit anything.
    Click(kvld::kRightButton, 33000, 13000);
    EXPECT_EQ(LastMessage(), TCommand::kNoEdgePicked);
    ASSERT_EQ(Running(), command);
    // Outside the work area, and where nothing is.
    Click(kvld::kLeftButton, 36000, kRow);
    EXPECT_EQ(LastMessage(), TCommand::kPickInWorkArea);
    Click(kvld::kLeftButton, 33000, 13000);
    EXPECT_EQ(LastMessage(), TCommand::kPickPillarEntity);
    // Neither refused click may leave a picked point behind.
    EXPECT_EQ(command->GetPoints().GetCount(), 0);

    // The outline polylines of the layer inside the work area.
    Click(kvld::kLeftButton, 20000, kRow);
    // One click takes the whole layer: six outlines are drawn, and the one that crosses x 35100 is
    // not among them.
    EXPECT_EQ(command->GetEngine().GetOutlinePolylines().Count(), 5u) << "the one across the border stays out";
    // A picked layer is hidden while the picking goes on, and the order of this list is the order
    // of the picks.
    EXPECT_EQ(command->GetHiddenLayers(), std::vector<std::string>{"COLU"});
    command->GetHint(hint);
    EXPECT_EQ(hint, TCommand::kHintPicking);
    Click(kvld::kRightButton, 33000, 13000);
    EXPECT_EQ(LastMessage(), TCommand::kNoLabelPicked);
    ASSERT_EQ(Running(), command);

    Click(kvld::kLeftButton, 20500, kRow);
    // Six labels for five outlines, since KZ9's text is inside the work area although its outline
    // is not.
    EXPECT_EQ(command->GetEngine().GetNameTexts().Count(), 6u);
    Click(kvld::kLeftButton, kLinePillarX, kRow);
    EXPECT_EQ(command->GetEngine().GetOutlineLines().Count(), 4u);
    // The four lines close to a single rectangle.
    EXPECT_EQ(command->GetEngine().GetLineRects().size(), 1u);
    EXPECT_EQ(command->GetHiddenLayers(), (std::vector<std::string>{"COLU", "ZTEXT", "COLL"}));

    Click(kvld::kRightButton, 33000, 13000);
    // Five polylines and the rectangle of lines make 6. The one at 32500 stays unmatched: the
    // nearest label begins at 34400, 1700 from its right edge and so beyond the label distance of
    // 1500.
    EXPECT_EQ(LastMessage(), "共识别：6个可能是柱的图形，成功匹配 5个柱。");
    EXPECT_EQ(Running(), nullptr) << "the command ends after the run";
    // Entity 0 is the first outline of the plan, on the layer that was hidden first.
    EXPECT_TRUE(Board().GetCadGraphic()->IsEntityVisible(0)) << "the picked layers show again";

    // KZ1* of the details became KZ1; KZ5 kept its size and turned its instance.
    EXPECT_EQ(Definition("KZ1"), detail);
    // The same object carries the new name, so no definition with the star may be left beside it.
    EXPECT_EQ(Definition("KZ1*"), nullptr);
    EXPECT_EQ(detail->GetCreateCompSetCommand(), "TCaPillarDistinguishCommand");
    // The existing definition is not resized; the difference shows in the instance's angle of 90
    // below.
    EXPECT_EQ(Section(*kz5).GetA(), 600);
    using TPlaced = std::map<std::string, std::vector<std::vector<double>>>;
    EXPECT_EQ(Placed(sheet), (TPlaced{{"KZ1", {{400, 600, 0}}},
                                      {"KZ2", {{400, 600, 0}}},
                                      {"GBZ1", {{200, 400, 0}}},
                                      {"KZ5", {{600, 400, 90}}},
                                      {"kz3", {{500, 500, 0}}}}));
    TCaComponentSet* kz2 = Definition("KZ2");
    ASSERT_NE(kz2, nullptr);
    // The sides are measured along the outline's own edges. The upright box round this outline
    // would be about 646 wide instead of 400.
    EXPECT_EQ(Section(*kz2).GetA(), 400) << "the turned outline's own section";
    EXPECT_EQ(Section(*kz2).GetB(), 600);
    EXPECT_EQ(Definition("GBZ1")->GetCompSubClass(), "暗柱");
    // The sub class follows the label: GBZ gives "暗柱", and the lower-case kz3 is treated as an
    // ordinary pillar.
    EXPECT_EQ(Definition("kz3")->GetCompSubClass(), "砼柱");
    EXPECT_EQ(Definition("KZ9"), nullptr);

    // One undo takes the run back whole.
    EXPECT_EQ(TCaUndoRedoManager::GetInstance().Undo(1), 0);
    EXPECT_TRUE(Placed(sheet).empty());
    // The definitions for KZ2, GBZ1 and kz3 go with the undo, together with the instances.
    EXPECT_EQ(FForm.GetProject()->GetComponentSetList()->GetCount(), 2) << "the two made before the run stay";
    EXPECT_EQ(Definition("KZ1*"), detail);
    // The undo must restore the mark as well as the name, otherwise a later run could not tell
    // this definition from a finished one.
    EXPECT_EQ(detail->GetCreateCompSetCommand(), TCommand::kDetailRecognition);
}

TEST_F(TPillarPlanWindow, NoOnTheQuestionEndsTheCommandAndNothingMatchedMakesNothing)
{
    OpenPlan();
    Start();
    ASSERT_NE(Running(), nullptr);
    // The notifier now answers No to the same question that the first test answers with Yes, and
    // the command ends instead of collecting on.
    FNotifier.FAnswer = false;
    Click(kvld::kRightButton, 33000, 13000);
    EXPECT_EQ(LastMessage(), TCommand::kNoEdgePicked);
    EXPECT_EQ(Running(), nullptr);

    // Without options every outline is too long to be a pillar: counted,
    // nothing matched, nothing made.
    kvld::CADSettingList()->Clear();
    // Started anew after the options were emptied, so this run has no limits to work with.
    Start();
    TCommand* command = Running();
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->GetMaxLength(), 0);
    Click(kvld::kLeftButton, 20000, kRow);
    Click(kvld::kLeftButton, 20500, kRow);
    Click(kvld::kRightButton, 33000, 13000);
    // Just the polylines are counted, because the lines of kz3 were not picked this time.
    EXPECT_EQ(LastMessage(), "共识别：5个可能是柱的图形，成功匹配 0个柱。");
    EXPECT_EQ(Running(), nullptr);
    EXPECT_EQ(FForm.GetProject()->GetComponentSetList()->GetCount(), 0);
}

} // namespace
