// Door and window recognition through the real main window: walls are
// recognised on the CAD sheet first, then the ribbon's "识门窗" starts the
// command, a click on a label gathers the labels of its layer, and the right
// click hosts a door or window in the nearest wall for every label matched.
#include "Forms/MainWindow/fmMain.h"

#include "CadRecognitionScene.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Cad/CadTestSupport.h"
#include "BusiModel/Cad/unCaCadGraphic.h"
#include "BusiModel/Commands/CadRecognition/unCaWallDistinguishCommand.h"
#include "BusiModel/Commands/CadRecognition/unCaWinDoorDistinguishCommand.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Commands/SystemLibrary.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Shapes/unCaBaseParasiticPoint.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

#include <QAction>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

using kvld::cad::test::TDxfWriter;

struct TWinDoorRecognitionWindow : kvld::test::TCadRecognitionScene {
    TWinDoorRecognitionWindow()
    {
        kvld::test::LoadShippedSystemLibrary();
        kvld::wall::SetWallKindQuestion([](std::uint8_t& Kind) {
            Kind = 0;
            return true;
        });
    }
    ~TWinDoorRecognitionWindow() override { kvld::wall::SetWallKindQuestion(nullptr); }

    // Two walls of 240 and 200 between x 0 and 6000 on layer "WALL"; beside
    // the first the labels M1021 and C1518 on layer "MC", and m1021, MQ1 and
    // QC1 on layer "MC2", where a C2 stands far from both walls; the tag
    // M0921 inserted beside them.
    std::filesystem::path WriteFloor() const
    {
        TDxfWriter w;
        // A door tag drawn as a block whose text lies on its own layer.
        w(0, "SECTION")(2, "BLOCKS")(0, "BLOCK")(8, "0")(2, "TAG")(70, "0")(10, 0.0)(20, 0.0)(30, 0.0)(3, "TAG");
        w(0, "TEXT")(8, "MCB")(10, 0.0)(20, 0.0)(30, 0.0)(40, 150.0)(1, "M0921");
        w(0, "ENDBLK")(8, "0");
        // The same tag nested in a block of its own on layer "MCN".
        w(0, "BLOCK")(8, "0")(2, "OUTER")(70, "0")(10, 0.0)(20, 0.0)(30, 0.0)(3, "OUTER");
        w(0, "INSERT")(8, "MCN")(2, "TAG")(10, 0.0)(20, 0.0)(30, 0.0);
        w(0, "ENDBLK")(8, "0")(0, "ENDSEC");
        w(0, "SECTION")(2, "ENTITIES");
        w.Line("WALL", 0, 0, 6000, 0).Line("WALL", 0, 240, 6000, 240);
        w.Line("WALL", 0, 3000, 6000, 3000).Line("WALL", 0, 3200, 6000, 3200);
        const auto label = [&w](const char* Layer, double X, const char* Text, double Y = 300) {
            w(0, "TEXT")(8, Layer)(10, X)(20, Y)(30, 0.0)(40, 150.0)(1, Text);
        };
        label("MC", 1000, "M1021");
        label("MC", 4000, "C1518");
        label("MC2", 2000, "m1021");
        label("MC2", 3000, "MQ1");
        label("MC2", 5000, "QC1");
        label("MC2", 2500, "C2", 1500);
        w(0, "INSERT")(8, "0")(2, "TAG")(10, 2500.0)(20, 300.0)(30, 0.0);
        w(0, "INSERT")(8, "0")(2, "OUTER")(10, 1000.0)(20, -300.0)(30, 0.0);
        w(0, "ENDSEC")(0, "EOF");
        return WriteDrawing("floor.dxf", w.Text());
    }

    TCaWinDoorDistinguishCommand* Running() const
    {
        return dynamic_cast<TCaWinDoorDistinguishCommand*>(Board().GetMediator().GetCurrentCommand());
    }
    void Start(const char* Action)
    {
        QAction* start = FForm.FindAction(Action);
        ASSERT_NE(start, nullptr) << Action;
        // The ribbon offers these on the components page, which need not show.
        start->setEnabled(true);
        start->trigger();
    }
    // The centre of a label's box: 75 wide per character, 150 high.
    void ClickLabel(double X, std::size_t Characters, double Y = 300)
    {
        Click(kvld::kLeftButton, X + 37.5 * static_cast<double>(Characters), Y + 75);
    }
    const std::string& LastMessage() const { return FNotifier.FMessages.back().FText; }

    // The definitions of the project: name → sub-class.
    std::map<std::string, std::string> Definitions() const
    {
        std::map<std::string, std::string> found;
        TCaComponentSetList& list = *FForm.GetProject()->GetComponentSetList();
        for (int i = 0; i < list.GetCount(); ++i)
            found[list.GetComponentSet(i)->GetName()] = list.GetComponentSet(i)->GetCompSubClass();
        return found;
    }
    // The definition of each placed door and window and the wall hosting it.
    std::map<std::string, TCaDigitizerShape*> HostedOpenings(TCaBluePrint& Sheet) const
    {
        std::map<std::string, TCaDigitizerShape*> found;
        for (const char* kind : {"门", "窗"})
            for (TCaDigitizerShape* shape : PlacedOf(Sheet, kind)) {
                auto* set = dynamic_cast<TCaComponentSet*>(shape->GetComponentSetObj());
                TCaPointList* points = shape->GetPointList();
                auto* hosted = points && points->GetCount() > 0
                                   ? dynamic_cast<TCaBaseParasiticPoint*>(points->GetPoint(0))
                                   : nullptr;
                found[set ? set->GetName() : "?"] = hosted ? hosted->GetHostShape() : nullptr;
            }
        return found;
    }
};

TEST_F(TWinDoorRecognitionWindow, LabelsBesideWallsBecomeHostedDoorsAndWindows)
{
    kvld::test::TRecordingStore recording;
    TCaBluePrint& sheet = OpenCadSheet(WriteFloor());
    MapToStoreyWithAxisNet(sheet);

    // Without walls on the sheet the first pick is refused.
    Start("actAutoDistingguishWinDoor");
    ASSERT_NE(Running(), nullptr);
    std::string hint;
    Running()->GetHint(hint);
    EXPECT_EQ(hint, "左键拾取CAD图纸上门窗标注，右键生成门窗构件，Esc键退出");
    ClickLabel(1000, 5);
    ASSERT_FALSE(FNotifier.FMessages.empty());
    EXPECT_EQ(LastMessage(), "当前图纸没有墙构件，请先布置墙构件，才能识别门窗构件！");
    EXPECT_TRUE(Running()->GetLabels().empty());

    // A right click before any label asks; No ends the command with no other message.
    FNotifier.FMessages.clear();
    FNotifier.FAnswer = false;
    Click(kvld::kRightButton, 3000, 1500);
    ASSERT_EQ(FNotifier.FMessages.size(), 1u);
    EXPECT_EQ(LastMessage(), "当前未拾取门窗标识，是否继续拾取？");
    EXPECT_EQ(Running(), nullptr);

    // The walls first, by their edge lines.
    Start("actWallDistinguish");
    Click(kvld::kLeftButton, 3000, 0);
    Click(kvld::kRightButton, 3000, 1500);
    const std::vector<TCaDigitizerShape*> walls = PlacedOf(sheet, "砖墙");
    ASSERT_EQ(walls.size(), 2u);
    // The labels stand beside the thicker wall.
    auto* first = dynamic_cast<TCaComponentSet*>(walls[0]->GetComponentSetObj());
    ASSERT_NE(first, nullptr);
    TCaDigitizerShape* lower = first->GetName() == "砖外墙(240)" ? walls[0] : walls[1];

    // Nothing under the click: the command says so and gathers nothing.
    Start("actAutoDistingguishWinDoor");
    ASSERT_NE(Running(), nullptr);
    Click(kvld::kLeftButton, 3000, 1000);
    EXPECT_EQ(LastMessage(), "请拾取门窗标识！");
    EXPECT_TRUE(Running()->GetLabels().empty());

    // M1021 gathers C1518 of its layer; the layer is taken away meanwhile.
    ClickLabel(1000, 5);
    ASSERT_NE(Running(), nullptr);
    EXPECT_EQ(Running()->GetLabels().size(), 2u);
    EXPECT_EQ(Running()->GetPickKind(), TCaWinDoorDistinguishCommand::kPickTopLevel);
    EXPECT_EQ(Running()->GetHiddenLayers(), (std::vector<std::string>{"MC"}));
    Click(kvld::kRightButton, 3000, 1500);
    EXPECT_EQ(Running(), nullptr) << "the command ends after generating";
    EXPECT_EQ(LastMessage(), "标识识别完毕,共成功匹配 2 个门窗.");
    using TNames = std::map<std::string, std::string>;
    const TNames walled{{"砖外墙(240)", "砖墙"}, {"砖外墙(200)", "砖墙"}};
    TNames expected = walled;
    expected.insert({{"M1021", "门"}, {"C1518", "窗"}});
    EXPECT_EQ(Definitions(), expected);
    std::map<std::string, TCaDigitizerShape*> hosted = HostedOpenings(sheet);
    EXPECT_EQ(hosted, (std::map<std::string, TCaDigitizerShape*>{{"M1021", lower}, {"C1518", lower}}));
    TCaComponentSetList& list = *FForm.GetProject()->GetComponentSetList();
    for (int i = 0; i < list.GetCount(); ++i)
        if (TCaComponentSet* set = list.GetComponentSet(i); set->GetName() == "M1021" || set->GetName() == "C1518") {
            ASSERT_NE(set->GetParameterizeShape(), nullptr) << set->GetName();
            EXPECT_EQ(std::string(set->GetParameterizeShape()->ClassName()),
                      set->GetName() == "M1021" ? "TCaRectangleDoorParameterizeShape"
                                                : "TCaRectangleWindowParameterizeShape");
            EXPECT_EQ(set->GetFloorIDPathCount(), 1) << set->GetName();
        }
    EXPECT_TRUE(Board().GetCadGraphic()->IsEntityVisible(4)) << "the taken layer shows again";

    // On the second layer m1021 and the far C2 are gathered but not matched,
    // MQ1 is not matched either; QC1 is, as a window.
    Start("actAutoDistingguishWinDoor");
    ClickLabel(5000, 3);
    ASSERT_NE(Running(), nullptr);
    EXPECT_EQ(Running()->GetLabels().size(), 4u);
    Click(kvld::kRightButton, 3000, 1500);
    EXPECT_EQ(LastMessage(), "标识识别完毕,共成功匹配 1 个门窗.");
    expected.insert({"QC1", "窗"});
    EXPECT_EQ(Definitions(), expected);
    hosted = HostedOpenings(sheet);
    EXPECT_EQ(hosted.count("QC1"), 1u);
    EXPECT_EQ(hosted["QC1"], lower);

    // One undo takes the run's window and its definition away.
    EXPECT_EQ(TCaUndoRedoManager::GetInstance().Undo(1), 0);
    expected.erase("QC1");
    EXPECT_EQ(Definitions(), expected);
    EXPECT_EQ(HostedOpenings(sheet).count("QC1"), 0u);

    // A tag inserted as a block is picked at the top level and takes the
    // layer of its text.
    Start("actAutoDistingguishWinDoor");
    ClickLabel(2500, 5);
    ASSERT_NE(Running(), nullptr);
    EXPECT_EQ(Running()->GetPickKind(), TCaWinDoorDistinguishCommand::kPickTopLevel);
    EXPECT_EQ(Running()->GetLabels().size(), 1u);
    EXPECT_EQ(Running()->GetHiddenLayers(), (std::vector<std::string>{"MCB"}));
    Click(kvld::kRightButton, 3000, 1500);
    EXPECT_EQ(LastMessage(), "标识识别完毕,共成功匹配 1 个门窗.");
    EXPECT_EQ(HostedOpenings(sheet)["M0921"], lower);

    // Nested one block deeper it is picked inside the block: the like tags of
    // its layer in every insert are gathered, and it finds the definition made.
    Start("actAutoDistingguishWinDoor");
    ClickLabel(1000, 5, -300);
    ASSERT_NE(Running(), nullptr);
    EXPECT_EQ(Running()->GetPickKind(), TCaWinDoorDistinguishCommand::kPickInBlock);
    EXPECT_EQ(Running()->GetLabels().size(), 1u);
    EXPECT_EQ(Running()->GetHiddenLayers(), (std::vector<std::string>{"MCN"}));
    Click(kvld::kRightButton, 3000, 1500);
    EXPECT_EQ(LastMessage(), "标识识别完毕,共成功匹配 1 个门窗.");
    EXPECT_EQ(PlacedOf(sheet, "门").size(), 3u);
    EXPECT_EQ(Definitions().count("M0921"), 1u);

    // A definition is found again by its name without case and dash; a wall
    // within 450 of the label takes it, one 460 away does not.
    Start("actAutoDistingguishWinDoor");
    TCaWinDoorDistinguishCommand& command = *Running();
    TCaComponentSet* window = command.FindOrCreateWinDoorSet("c-1518");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetName(), "C1518");
    TCaPointList& points = *lower->GetPointList();
    const GPointF a = points.GetPoint(0)->GetGPointF();
    const GPointF b = points.GetPoint(1)->GetGPointF();
    const double length = std::hypot(b.X - a.X, b.Y - a.Y);
    const GPointF normal{-(b.Y - a.Y) / length, (b.X - a.X) / length};
    const GPointF middle{(a.X + b.X) / 2, (a.Y + b.Y) / 2};
    // Away from the other wall.
    const GPointF other = walls[0] == lower ? walls[1]->GetPointList()->GetPoint(0)->GetGPointF()
                                            : walls[0]->GetPointList()->GetPoint(0)->GetGPointF();
    const double side = (other.X - a.X) * normal.X + (other.Y - a.Y) * normal.Y > 0 ? -1 : 1;
    GPointF nearest;
    EXPECT_EQ(command.MatchLabelToWall("C1", {middle.X + side * 450 * normal.X, middle.Y + side * 450 * normal.Y}, nearest),
              lower);
    EXPECT_NEAR(nearest.X, middle.X, 1e-6);
    EXPECT_NEAR(nearest.Y, middle.Y, 1e-6);
    EXPECT_EQ(command.MatchLabelToWall("C1", {middle.X + side * 460 * normal.X, middle.Y + side * 460 * normal.Y}, nearest),
              nullptr);
    EXPECT_EQ(command.GetMatchedCount(), 1);
}

TEST(WinDoorLabels, ShapeKindWallTestAndNameMatching)
{
    using namespace kvld::windoor;
    EXPECT_EQ(ShapeClassOfLabel("LCM1"), "TCaWLWinDoorParameterizeShape");
    EXPECT_EQ(ShapeClassOfLabel("C1518"), "TCaRectangleWindowParameterizeShape");
    EXPECT_EQ(ShapeClassOfLabel("MC1"), "TCaRectangleWindowParameterizeShape");
    EXPECT_EQ(ShapeClassOfLabel("M1021"), "TCaRectangleDoorParameterizeShape");
    EXPECT_EQ(ShapeClassOfLabel("m1021"), "");
    const std::map<std::string, bool> opening{{"M1021", true}, {"m1021", false}, {"MQ1", false},
                                              {"QC1", true},   {"C1518", true},  {"Q1", false}};
    for (const auto& [text, expected] : opening)
        EXPECT_EQ(IsWallOpeningText(text), expected) << text;
    EXPECT_TRUE(SameWinDoorName("C-1518", "C1518"));
    EXPECT_TRUE(SameWinDoorName("c1518", "C-1518"));
    EXPECT_TRUE(SameWinDoorName("M-11", "M1-1"));
    EXPECT_FALSE(SameWinDoorName("M-1-1", "M1-1")) << "only the first dash of each goes";
    EXPECT_FALSE(SameWinDoorName("C1518", "C1515"));
}

} // namespace
