// Independent foundations recognised through the real main window: the
// board's action opens the panel in its foundation kind, the outlines and
// names are extracted from a drawing the test writes, and the automatic run
// makes cube foundations named by their labels.
#include "CadRecognitionScene.h"

#include "Forms/MessageRecorder.h"

#include "BusiModel/BluePrint/BluePrintShapeSupport.h"
#include "BusiModel/Cad/CadTestSupport.h"
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "Forms/DrawingBoard/fmDistinguishAbnormityPillar.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <map>

namespace {

// Runs independent foundation recognition from a written DXF drawing to the components placed on
// the sheet. Open builds the drawing and prepares the sheet, the board action then creates the
// panel, and Extract picks outlines and names for that panel to recognise. Both tests trigger
// recognition once before Extract to get the refusal message, then again after it. Results are
// read back through Placed, and messages through the shared recorder, so a message left untaken
// would show up in a later check.
struct TFoundationWindow : kvld::test::TCadRecognitionScene {
    // The outlines as closed polylines on "基础", their names on "基础名":
    // 1500 x 2000 without a name; j-1; a pentagon named DJ01; KZ1, which no
    // foundation takes.
    TCaBluePrint& Open()
    {
        kvld::cad::test::TDxfWriter w;
        // Writes the corners in order around the rectangle; flag 70 = 1 closes it, so the fourth
        // side needs no repeated first point.
        const auto box = [&w](double X, double Y, double Width, double Height) {
            w(0, "LWPOLYLINE")(8, "基础")(90, "4")(70, "1");
            w(10, X)(20, Y)(10, X + Width)(20, Y)(10, X + Width)(20, Y + Height)(10, X)(20, Y + Height);
        };
        const auto name = [&w](double X, double Y, const char* Text) {
            w(0, "TEXT")(8, "基础名")(10, X)(20, Y)(30, 0.0)(40, 150.0)(1, Text);
        };
        box(0, 0, 1500, 2000);
        box(3000, 0, 2000, 2000);
        name(3200, 900, "j-1");
        w(0, "LWPOLYLINE")(8, "基础")(90, "5")(70, "1");
        // The slanted sides meet at (7000, 2200), so the pentagon's bounding box is 2000 x 2200
        // although its right side is only 1500 high.
        w(10, 6000)(20, 0)(10, 8000)(20, 0)(10, 8000)(20, 1500)(10, 7000)(20, 2200)(10, 6000)(20, 1500);
        name(6200, 700, "DJ01");
        box(0, 3000, 1000, 1200);
        name(200, 3500, "KZ1");
        // The writer holds bare entities here, so the section header and the end markers are put
        // around them by hand.
        const std::string dxf = "0\nSECTION\n2\nENTITIES\n" + w.Text() + "0\nENDSEC\n0\nEOF\n";
        TCaBluePrint& sheet = OpenCadSheet(WriteDrawing("foundations.dxf", dxf));
        TCaProject& project = *FForm.GetProject();
        kvld::test::LinkToAnAxisNet(project, sheet);
        sheet.GetMapToFloor()->AddFloor(*project.GetCompTypeList().GetFloorList().GetFirstStorey());
        Board().FillFloorBox();
        // Drops whatever the setup reported, because the tests compare the complete message list.
        FRecorder.Take();
        return sheet;
    }
    // Searches the application's widgets, hidden ones included, and keeps the last match; the
    // result is null until the board action has created the panel.
    TFrmDistinguishAbnormityPillar* Panel()
    {
        TFrmDistinguishAbnormityPillar* panel = nullptr;
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* found = qobject_cast<TFrmDistinguishAbnormityPillar*>(widget))
                panel = found;
        return panel;
    }
    void Extract(TFrmDistinguishAbnormityPillar& Panel)
    {
        // The left click hits the middle of the first outline's bottom edge, which runs from x 0
        // to 1500 at y 0; the right click confirms the pick.
        Panel.actPickupLine->trigger();
        Click(kvld::kLeftButton, 750, 0);
        Click(kvld::kRightButton, 750, 0);
        Panel.actPickupText->trigger();
        // The point lies 50 right of and 50 above the insertion point of "j-1", within its text
        // height of 150.
        Click(kvld::kLeftButton, 3250, 950);
        Click(kvld::kRightButton, 3250, 950);
        EXPECT_EQ(FRecorder.Take(), std::vector<std::string>{});
        // One clicked text yields all three names on its layer, KZ1 included; that name is dropped
        // later, during matching.
        EXPECT_EQ(Panel.Logic().GetExtraction().Labels.Count(), 3u);
    }
    // The placed instances by their definition's name, with its section class.
    static std::map<std::string, std::string> Placed(TCaBluePrint& Sheet)
    {
        // Keyed by definition name, so several instances of one definition collapse into a single
        // entry and the size counts names, not instances.
        std::map<std::string, std::string> placed;
        TCaShapeList* shapes = Sheet.GetShapeList();
        for (int i = 0; i < shapes->GetCount(); ++i)
            if (TCaBluePrintComponent* component = kvld::ComponentOf(dynamic_cast<TCaBaseShape*>(shapes->GetItem(i)))) {
                TCaComponentSet* set = component->GetComponentSetObj();
                TCaBaseParameterizeShape* section = set->GetParameterizeShape();
                // A definition without a section gives an empty class before the slash, which
                // fails the comparison instead of dereferencing null.
                placed[set->GetName()] = std::string(section ? section->ClassName() : "") + "/" + set->GetCompSubClass();
            }
        return placed;
    }

    kvld::test::TMessageRecorder FRecorder;
};

TEST_F(TFoundationWindow, AutomaticRecognitionNamesByTheJLabelAndGivesEveryOutlineTheCube)
{
    TCaBluePrint& sheet = Open();
    ASSERT_TRUE(Board().ExecuteAction("actAutoCADDLJCComp"));
    TFrmDistinguishAbnormityPillar* panel = Panel();
    ASSERT_NE(panel, nullptr);
    panel->actByAuto->trigger();
    EXPECT_EQ(FRecorder.Take(), std::vector<std::string>{"自动生成独立基础前请先提取独立基础边线！"});

    Extract(*panel);
    panel->actByAuto->trigger();
    EXPECT_EQ(FRecorder.Take(), std::vector<std::string>{});
    EXPECT_EQ(CurrentCommand(), "") << "the command ends itself";
    const std::string cube = "TCaCubeParameterizeShape/独立基础";
    // The label j-1 comes out in upper case. KZ1 at (200, 3500) lies inside the outline from (0,
    // 3000) to (1000, 4200), yet that outline is named by its size, 1000*1200, like the unlabelled
    // one.
    EXPECT_EQ(Placed(sheet), (std::map<std::string, std::string>{{"J-未识别 1500*2000", cube},
                                                                 {"J-1", cube},
                                                                 {"DJ01", cube},
                                                                 {"J-未识别 1000*1200", cube}}));
}

TEST_F(TFoundationWindow, ABoxMatchesWhatLiesInsideItOneUndoStepPerBox)
{
    kvld::test::TRecordingStore recording;
    TCaBluePrint& sheet = Open();
    ASSERT_TRUE(Board().ExecuteAction("actAutoCADDLJCComp"));
    TFrmDistinguishAbnormityPillar* panel = Panel();
    ASSERT_NE(panel, nullptr);
    panel->actByRect->trigger();
    EXPECT_EQ(FRecorder.Take(), std::vector<std::string>{"框选生成独立基础前请先提取独立基础边线！"});
    // Without extracted outlines the command does not start, so the board has nothing to cancel.
    EXPECT_EQ(CurrentCommand(), "");

    Extract(*panel);
    // Taken after the extraction, so that the later difference counts the undo steps of the box
    // alone.
    const std::vector<std::string> before = recording.Captions();
    panel->actByRect->trigger();
    EXPECT_EQ(CurrentCommand(), "TCaDistinguishDLJCByRectCommand");
    EXPECT_EQ(Hint(), "按鼠标左键框选独立基础边线和名称，按右键确定或ESC取消");

    // The two outlines of the first row, one touching the box from inside,
    // with the label j-1; the pentagon and the KZ1 outline lie outside.
    Drag(0, -10, 5000, 2010);
    EXPECT_EQ(FRecorder.Take(), std::vector<std::string>{});
    const std::string cube = "TCaCubeParameterizeShape/独立基础";
    EXPECT_EQ(Placed(sheet), (std::map<std::string, std::string>{{"J-未识别 1500*2000", cube}, {"J-1", cube}}));
    EXPECT_EQ(CurrentCommand(), "TCaDistinguishDLJCByRectCommand") << "ready for the next box";
    // Two foundations were made, but they share one undo step.
    EXPECT_EQ(recording.Captions().size(), before.size() + 1);
    // A box crossing the pentagon keeps only some of its sides: no outline,
    // nothing recognised.
    Drag(5900, -10, 7500, 2300);
    EXPECT_EQ(Placed(sheet).size(), 2u);
    // The pentagon spans x 6000 to 8000 and y 0 to 2200. The previous box ended at x 7500 and cut
    // its bottom and right slanted sides; this one encloses all five.
    Drag(5900, -10, 8100, 2300);
    EXPECT_EQ(Placed(sheet).count("DJ01"), 1u) << "a pentagon still takes the cube";

    Click(kvld::kRightButton, 2500, 2500);
    EXPECT_EQ(CurrentCommand(), "") << "a right click without corners ends it";
    EXPECT_EQ(recording.Store().GetOpenTransactionSerial(1), 0) << "no undo step is left open";
    // Three names were placed before this; undoing the pentagon's box leaves the two from the
    // first box.
    EXPECT_EQ(recording.Store().Undo(1), 0);
    EXPECT_EQ(Placed(sheet).size(), 2u) << "undo takes back the last box";
}

} // namespace
