// Workspace recognition through the real main window: the board's
// "识别工作区" starts the command on a CAD sheet holding several drawing
// frames, clicks pick a polyline frame and a line frame, the right click
// lists the workspaces in "工作区域列表", and its confirmation makes a sheet of
// each ticked workspace, which empties the undo history.
#include "Forms/MainWindow/fmMain.h"

#include "CadRecognitionScene.h"

#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/BluePrint/unCaWorkspaceObject.h"
#include "BusiModel/Cad/CadTestSupport.h"
#include "BusiModel/Commands/CadRecognition/unCaWorkspaceDistinguishCommand.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "Forms/BoardDialogs/fmWorkSpaceList.h"

#include <QAction>
#include <QApplication>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using kvld::cad::test::TDxfWriter;

// The drawing is written in decimetres (a frame of 420 by 300), the sheet's
// scale makes one 100 model units: the whole drawing fits the view with
// clicks precise to a drawing unit.
constexpr double kM = 0.01;

struct TWorkspaceRecognitionWindow : kvld::test::TCadRecognitionScene {
    // Polyline frames on "TK": 一层柱平面图 drawn twice over itself, and
    // 二层梁平面图 with a smaller polyline frame inside it. Line frames on
    // "LK" below them: two stacked on one edge, and two with a gap.
    // The sheet of the frames, the whole drawing in the view, its scale such
    // that a drawing unit is a millimetre.
    void OpenFrames()
    {
        TCaBluePrint& sheet = OpenCadSheet(WriteFrames());
        Board().ZoomToFit();
        // Clicks land where they are given, not on the nearest drawing point.
        Board().GetMediator().GetDrawSetting().AutoSnap.SnapCADObj = false;
        const double scale = 10 / kM / (Board().CadToImagePoint(10, 0).X - Board().CadToImagePoint(0, 0).X);
        sheet.SetHorzScale(scale);
        sheet.SetVertScale(scale);
    }
    std::filesystem::path WriteFrames() const
    {
        TDxfWriter w;
        w(0, "SECTION")(2, "ENTITIES");
        const auto rectangle = [&](double X1, double Y1, double X2, double Y2) {
            X1 *= kM, Y1 *= kM, X2 *= kM, Y2 *= kM;
            w(0, "LWPOLYLINE")(8, "TK")(90, "4")(70, "1")(10, X1)(20, Y1)(10, X2)(20, Y1)(10, X2)(20, Y2)(10, X1)(20, Y2);
        };
        const auto lines = [&](double X1, double Y1, double X2, double Y2) {
            X1 *= kM, Y1 *= kM, X2 *= kM, Y2 *= kM;
            w.Line("LK", X1, Y1, X2, Y1).Line("LK", X2, Y1, X2, Y2).Line("LK", X2, Y2, X1, Y2).Line("LK", X1, Y2, X1, Y1);
        };
        const auto text = [&](double X, double Y, const char* Text) {
            w(0, "TEXT")(8, "WZ")(10, X * kM)(20, Y * kM)(30, 0.0)(40, 500.0 * kM)(1, kvld::Utf8ToGbk(Text));
        };
        rectangle(0, 0, 42000, 30000);
        rectangle(0, 0, 42000, 30000);
        text(30000, 1000, "一层柱平面图");
        rectangle(50000, 0, 92000, 30000);
        rectangle(51000, 1000, 91000, 28000);
        text(80000, 2000, "二层梁平面图");
        lines(0, -70000, 42000, -40000);
        lines(0, -100000, 42000, -70000);
        text(30000, -69000, "基础平面布置图");
        lines(50000, -70000, 92000, -40000);
        lines(50000, -101000, 92000, -71000);
        w(0, "ENDSEC")(0, "EOF");
        return WriteDrawing("frames.dxf", w.Text());
    }

    // A click at a point of the drawing given in millimetres.
    void At(int Button, double X, double Y) { Click(Button, X * kM, Y * kM); }

    TCaWorkspaceDistinguishCommand* Running() const
    {
        return dynamic_cast<TCaWorkspaceDistinguishCommand*>(Board().GetMediator().GetCurrentCommand());
    }
    std::string Hint() const
    {
        std::string hint;
        if (TCaWorkspaceDistinguishCommand* command = Running())
            command->GetHint(hint);
        return hint;
    }
    void Start()
    {
        QAction* start = FForm.GetImageForm()->Actions().Find("actDistinguishWorkSpace");
        ASSERT_NE(start, nullptr);
        start->setEnabled(true);
        start->trigger();
        ASSERT_NE(Running(), nullptr);
    }
    TfrmWorkSpaceList& List() const
    {
        auto* list = FForm.findChild<TfrmWorkSpaceList*>();
        EXPECT_NE(list, nullptr);
        return *list;
    }
    // Picks both kinds of frame and recognises.
    void Recognise()
    {
        Start();
        At(kvld::kLeftButton, 21000, 0);
        At(kvld::kLeftButton, 21000, -40000);
        At(kvld::kRightButton, 46000, 15000);
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        if (TCaWorkspceObjectList* list = List().Logic().Workspaces())
            for (int i = 0; i < list->GetCount(); ++i)
                names.push_back(list->GetWorkspace(i)->GetName());
        return names;
    }
    // A workspace's drawing rectangle, rounded to whole units.
    std::vector<long> CadRect(int Index) const
    {
        const TCaWorkspaceData& area = List().Logic().Workspaces()->GetWorkspace(Index)->GetWorkspaceData();
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        Running()->ImagePointToCad(area.BeginPoint().X, area.BeginPoint().Y, x1, y1);
        Running()->ImagePointToCad(area.EndPoint().X, area.EndPoint().Y, x2, y2);
        return {std::lround(x1 / kM), std::lround(y1 / kM), std::lround(x2 / kM), std::lround(y2 / kM)};
    }
    std::string LastMessage() const { return FNotifier.FMessages.empty() ? "" : FNotifier.FMessages.back().FText; }
};

TEST_F(TWorkspaceRecognitionWindow, FramesBecomeWorkspacesAndTickedOnesSheets)
{
    kvld::test::TRecordingStore recording;
    OpenFrames();
    Start();
    EXPECT_EQ(Hint(), "请选择CAD图纸上的图框");
    // A right click before any frame leaves the command idle, the list unshown.
    At(kvld::kRightButton, 46000, 15000);
    ASSERT_NE(Running(), nullptr);
    EXPECT_EQ(Hint(), "");
    EXPECT_FALSE(List().isVisible());

    Start();
    At(kvld::kLeftButton, 21000, 0);
    EXPECT_EQ(Hint(), "左键继续选择CAD图纸上的图框/右键生成工作区域");
    At(kvld::kLeftButton, 46000, 15000);
    EXPECT_EQ(LastMessage(), "请选择正确的图框！");
    At(kvld::kLeftButton, 21000, -40000);
    EXPECT_EQ(Running()->GetHiddenLayers(), (std::vector<std::string>{"TK", "LK"}));
    At(kvld::kRightButton, 46000, 15000);
    ASSERT_TRUE(List().isVisible());
    EXPECT_TRUE(Running()->GetHiddenLayers().empty());
    // Twin polylines give one workspace, the inner polyline joins its outer
    // one, line frames on one edge give the upper one's, with a gap two.
    EXPECT_EQ(Names(), (std::vector<std::string>{"一层柱平面图", "二层梁平面图", "基础平面布置图", "", ""}));
    EXPECT_EQ(CadRect(0), (std::vector<long>{0, 30000, 42000, 0}));
    EXPECT_EQ(CadRect(1), (std::vector<long>{50000, 30000, 92000, 0}));
    EXPECT_EQ(CadRect(2), (std::vector<long>{0, -40000, 42000, -70000}));
    EXPECT_EQ(List().Provider().GetRowCount(), 5);

    // An empty floor on a ticked workspace stops the confirmation.
    List().btnOkClick();
    EXPECT_EQ(LastMessage(), "楼层不合法");
    ASSERT_NE(Running(), nullptr);
    for (int row = 0; row < 5; ++row) {
        List().SelectRow(row, kvld::TWorkSpaceList::kFloorColumn);
        EXPECT_EQ(List().Provider().SetEditText(row, "RelationFloor", row == 2 ? "0" : "01"), 0);
    }
    EXPECT_EQ(List().Logic().Workspaces()->GetWorkspace(0)->GetRelationFloor(), "1");
    List().Provider().SetEditText(3, "Selected", "False");
    List().Provider().SetEditText(4, "Selected", "False");
    EXPECT_FALSE(List().Logic().Workspaces()->GetWorkspace(3)->GetSelected());
    // A name typed in the grid that a ticked workspace bears is refused.
    List().SelectRow(1, kvld::TWorkSpaceList::kNameColumn);
    EXPECT_NE(List().Provider().SetEditText(1, "Name", "一层柱平面图"), 0);
    EXPECT_EQ(LastMessage(), "当前工作区域列表已包含“一层柱平面图”的区域！");

    const int before = FForm.GetProject()->GetBluePrintList()->GetCount();
    List().btnOkClick();
    EXPECT_EQ(Running(), nullptr);
    EXPECT_FALSE(List().isVisible());
    TCaBluePrintList& sheets = *FForm.GetProject()->GetBluePrintList();
    ASSERT_EQ(sheets.GetCount(), before + 3);
    const struct {
        const char* Name;
        const char* Kind;
        const char* Floor;
    } made[] = {{"一层柱平面图", "结构-柱图", "1"}, {"二层梁平面图", "结构-梁图", "1"}, {"基础平面布置图", "结构-基础图", "0"}};
    for (int i = 0; i < 3; ++i) {
        TCaBluePrint* sheet = sheets.EntryAt(before + i);
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->GetName(), made[i].Name);
        EXPECT_EQ(sheet->GetBluePrintType(), made[i].Kind);
        EXPECT_EQ(sheet->GetFloorName(), made[i].Floor);
        EXPECT_TRUE(sheet->GetWorkspaceData().HasWorkspace);
        EXPECT_EQ(sheet->GetImageFileName(), sheets.EntryAt(0)->GetImageFileName());
        EXPECT_FALSE(sheet->GetFileIDPath().empty());
    }
    EXPECT_EQ(FForm.GetProject()->GetCurBluePrint(), sheets.EntryAt(before));
    // The command space of the undo store.
    EXPECT_FALSE(TCaUndoRedoManager::GetInstance().CanUndo(1));
}

TEST_F(TWorkspaceRecognitionWindow, FurtherWorkspacesAreDrawnAndNamedOnTheDrawing)
{
    OpenFrames();
    Recognise();
    ASSERT_TRUE(List().isVisible());
    const int count = List().Logic().Workspaces()->GetCount();
    List().btnAddMoreClick();
    EXPECT_FALSE(List().isVisible());
    EXPECT_EQ(Hint(), "请框选工作区域范围/右键显示工作区域列表");
    At(kvld::kLeftButton, 43000, -20000);
    At(kvld::kLeftButton, 43000, -10000);
    EXPECT_EQ(LastMessage(), "不能在同一竖直位置");
    EXPECT_EQ(List().Logic().Workspaces()->GetCount(), count);
    At(kvld::kLeftButton, 48000, -10000);
    ASSERT_EQ(List().Logic().Workspaces()->GetCount(), count + 1);
    EXPECT_TRUE(List().isVisible());
    EXPECT_EQ(Hint(), "");

    // The name of the second workspace picked from its title text.
    List().SelectRow(1, kvld::TWorkSpaceList::kNameColumn);
    List().PickNameOnDrawing();
    EXPECT_FALSE(List().isVisible());
    EXPECT_EQ(Hint(), "请在当前工作区域内拾取名称");
    At(kvld::kLeftButton, 30500, 1200);
    EXPECT_TRUE(List().isVisible());
    EXPECT_EQ(Names()[1], "二层梁平面图") << "another ticked workspace bears that name";
    EXPECT_EQ(LastMessage(), "当前工作区域列表有重名的区域，请重新命名！");

    // Cancel asks, then ends the command without sheets.
    const int sheets = FForm.GetProject()->GetBluePrintList()->GetCount();
    List().btnCancelClick();
    EXPECT_EQ(LastMessage(), "确定不生成工作区域？");
    EXPECT_EQ(Running(), nullptr);
    EXPECT_EQ(FForm.GetProject()->GetBluePrintList()->GetCount(), sheets);
}

} // namespace
