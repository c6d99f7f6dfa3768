// The polygon editor without its widgets: the tools it starts and which may
// run, the checks and naming on OK, the sub-class's parameters, and the view's
// input routing, position text and wheel zoom.
#include "Forms/ShapeEditor/kvldCustomShapeEditor.h"

#include "BusiModel/Commands/Framework/kvldCommandClasses.h"
#include "BusiModel/Commands/Framework/unCaCommandList.h"
#include "BusiModel/Commands/ShapeEditor/unCaCustomDrawLineCommand.h"
#include "BusiModel/Commands/ShapeEditor/unCaCustomShapeCommands.h"
#include "BusiModel/Commands/ShapeEditor/unCaParamShapeImageProxy.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/ParamShapes/unCaBaseParamDrawing.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/SectionShapes/unCaCustomParameterizeShape.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/ComponentSets/unCaSysComponent.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/SectionShapes/unCaParameterizeShapeStore.h"
#include "BusiModel/Steel/unCaCompDigShapeParamList.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "Platform/Core/kvldNotifier.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "support/SuiteContext.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <Qt>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using kvld::TCustomShapeEditor;
using kvld::TEditorButton;
using kvld::TEditorMouse;

// A shortcut of the drawing settings for the life of the scope.
class TShortKeyScope {
public:
    // FOld takes the value in the initializer list, before the body overwrites the variable. The
    // scope keeps a reference, so the variable must outlive it.
    TShortKeyScope(std::uint16_t& Key, std::uint16_t Value) : FKey(Key), FOld(Key) { Key = Value; }
    ~TShortKeyScope() { FKey = FOld; }
    // A copy would restore the old value a second time, possibly over a newer one.
    TShortKeyScope(const TShortKeyScope&) = delete;
    TShortKeyScope& operator=(const TShortKeyScope&) = delete;

private:
    std::uint16_t& FKey;
    std::uint16_t FOld;
};

// The editor runs here with callbacks in place of its windows: AskName is fed from Names, while
// the position text and popup points are recorded. Tests send view pixels to the mouse methods and
// then read the proxy, the shape, the store and the recorded messages. Members are built in the
// order declared, so Data comes before the Store that uses its path, and Messages before the
// notifier call that takes its address.
struct CustomShapeEditor : ::testing::Test {
    kvld::test::TFreshAppContext Context;
    kvld::test::TTempFolder Data;
    TCaParameterizeShapeStore Store{Data.Path()};
    kvld::TRecordingNotifier Messages;
    kvld::INotifier* Old = kvld::SetNotifier(&Messages);
    std::vector<std::string> Names;
    std::string Position;
    std::vector<std::pair<int, int>> Popups;
    std::unique_ptr<TCustomShapeEditor> Editor;

    CustomShapeEditor()
    {
        // The tools are command classes, so they are registered before a test can start one.
        RegisterCommandClasses();
        // The save tests put folders of their own in here and expect good names to be written
        // beside them.
        std::filesystem::create_directories(Store.GetCustomFolder());
        TCustomShapeEditor::THost host;
        // Each name is offered once; then the box is cancelled.
        host.AskName = [this](std::string& Name) {
            if (Names.empty())
                return false;
            Name = Names.front();
            Names.erase(Names.begin());
            return true;
        };
        host.ShowPosition = [this](std::string_view Text) { Position = Text; };
        host.Popup = [this](int X, int Y) { Popups.emplace_back(X, Y); };
        Editor = std::make_unique<TCustomShapeEditor>(host);
        Editor->SetShapeStore(&Store);
        // The view size matters to the wheel test: x = 400 lies inside the 800 pixels, x = 900
        // outside.
        Editor->ImageResize(800, 600);
    }
    ~CustomShapeEditor() override
    {
        // The editor goes first, while its callbacks, the command classes and the recording
        // notifier still exist. The command list is emptied before the classes are unregistered,
        // and the previous notifier returns last.
        Editor.reset();
        GetCommandList().Clear();
        UnregisterCommandClasses();
        kvld::SetNotifier(Old);
    }
    TCaParamShapeImageProxy& Proxy() { return Editor->GetProxy(); }
    TCaCustomParameterizeShape& Shape() { return Editor->GetShape(); }
    // The view pixel of a model point.
    std::pair<int, int> View(double X, double Y)
    {
        // The conversion takes two steps, model to canvas and canvas to view. The result is in
        // whole pixels, so converting back may not give exactly X and Y.
        const GPointF image = Proxy().ShapeToImage(X, Y);
        int sx = 0;
        int sy = 0;
        Proxy().ImageToScreenPoint(sx, sy, image.X, image.Y);
        return {sx, sy};
    }
    // Press and release fall on the same pixel with no move between them, so a click never becomes
    // a drag.
    void Click(double X, double Y, TEditorButton Button = TEditorButton::Left)
    {
        const auto [sx, sy] = View(X, Y);
        Editor->ImageMouseDown(Button, {}, sx, sy);
        Editor->ImageMouseUp(Button, {}, sx, sy);
    }
    // FormShow starts the line tool on the empty outline, each click adds a vertex, and stopping
    // leaves three of them with no tool collecting points.
    void DrawTriangle()
    {
        Editor->FormShow();
        Click(0, 0);
        Click(500, 0);
        Click(500, 400);
        Editor->actStopExecute();
    }
    std::string LastMessage() const { return Messages.FMessages.empty() ? "" : Messages.FMessages.back().FText; }
};

} // namespace

TEST(CustomShapeEditorOutline, OverlappingEdgesAreThoseThatRunBackOverTheWholeEdgeBefore)
{
    // The outline is closed, so its last edge counts as the one before the first. In the second
    // case the closing edge runs from (500, 0) to (0, 0), and the first edge then goes back over
    // all of it. The third case repeats a point, which makes an edge of no length. In the fourth
    // the way back stops at 500 of 1000, which does not cover the whole edge and is allowed.
    const struct {
        std::vector<GPointF> Outline;
        bool Overlapping;
    } cases[] = {
        {{{0, 0}, {1000, 0}, {-500, 0}, {0, 800}}, true},
        {{{0, 0}, {1000, 0}, {1000, 1000}, {500, 0}}, true},
        {{{0, 0}, {1000, 0}, {1000, 0}, {0, 800}}, true},
        {{{0, 0}, {1000, 0}, {500, 0}, {0, 800}}, false},
        {{{0, 0}, {1000, 0}, {1000, 800}, {0, 800}}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TCustomShapeEditor::HasOverlappingEdges(c.Outline), c.Overlapping) << c.Outline.size();
}

TEST_F(CustomShapeEditor, ANewShapeOpensWithTheLineToolStarted)
{
    Editor->FormShow();
    // The assertion ends the test on null, as the next line dereferences the command.
    ASSERT_NE(Proxy().GetCommand(), nullptr);
    EXPECT_TRUE(Proxy().GetCommand()->Is<TCaCustomDrawLineCommand>());
    Click(100, 100);
    EXPECT_EQ(Shape().GetVertexCount(), 1) << "a left press adds a vertex";
}

TEST_F(CustomShapeEditor, AShapeWithVerticesOpensWithoutATool)
{
    // The vertex goes straight into the shape before FormShow, which decides by the vertex count
    // whether to start the line tool.
    Shape().AddOutlinePoint(0, 0);
    Editor->FormShow();
    EXPECT_EQ(Proxy().GetCommand(), nullptr);
}

TEST_F(CustomShapeEditor, OkRefusesAnEmptyOutlineOverlapsAndAMissingInsertionPoint)
{
    EXPECT_FALSE(Editor->btnOkClick());
    EXPECT_EQ(LastMessage(), "没有画参数图直线， 请修改！");
    DrawTriangle();
    // Starting the insertion point tool and stopping it without a click leaves the shape with no
    // insertion point.
    Editor->actInsertPointExecute();
    Editor->actStopExecute();
    EXPECT_FALSE(Editor->btnOkClick());
    EXPECT_EQ(LastMessage(), "没有设置参数图插入点， 请修改！");
    // This repeats the last vertex and so adds an edge of no length. The insertion point is still
    // missing, yet the overlap is what gets reported, so that check comes first.
    Shape().AddOutlinePoint(500, 400);
    EXPECT_FALSE(Editor->btnOkClick());
    EXPECT_EQ(LastMessage(), "参数图中有重合的线， 请修改！");
}

TEST_F(CustomShapeEditor, OkAsksForTheNameUntilOneIsFreeAndANewShapeJoinsTheStore)
{
    Editor->OpenForNewShape(nullptr, "柱", "砼柱");
    DrawTriangle();
    // Drawing the outline already gives the new shape one insertion point, so OK can pass without
    // the insertion point tool.
    ASSERT_EQ(Shape().GetBaseCross()->GetPointList()->GetCount(), 1);
    Names = {"三角"};
    EXPECT_TRUE(Editor->btnOkClick());
    EXPECT_EQ(Editor->GetSavedName(), "三角");
    ASSERT_NE(Store.GetCustomList().FindByName("三角"), nullptr);

    Messages.FMessages.clear();
    // The first OK stored 三角, so that name is now refused and the box asks again. The second
    // answer is free once its spaces are cut off.
    Names = {"三角", " 四角 "};
    EXPECT_TRUE(Editor->btnOkClick());
    EXPECT_EQ(LastMessage(), "参数图名称已经存在，请修改！");
    EXPECT_EQ(Editor->GetSavedName(), "四角") << "trimmed";

    Names.clear();
    EXPECT_FALSE(Editor->btnOkClick()) << "a cancelled box leaves the window open";
}

// Each name that cannot be saved is told by its cause; the outline stays.
TEST_F(CustomShapeEditor, ANameThatCannotBeSavedIsToldByItsCause)
{
    Editor->OpenForNewShape(nullptr, "柱", "砼柱");
    DrawTriangle();
    // A folder where the new shape's file goes: the write fails.
    std::filesystem::create_directories(Store.GetCustomFolder() / "写坏柱.xml" / "x");
    // The answers fail in turn as blank, as holding a slash and as a file that cannot be written;
    // the fourth is saved. That makes three messages from a single OK. The file name is the shape
    // name followed by the category, so 写坏 meets the folder 写坏柱.xml.
    Names = {"  ", "坏/名", "写坏", "好"};
    EXPECT_TRUE(Editor->btnOkClick());
    std::vector<std::string> told;
    for (const auto& message : Messages.FMessages)
        told.push_back(message.FText);
    ASSERT_EQ(told.size(), 3u);
    EXPECT_EQ(told[0], "参数图名称不能为空，请修改！");
    EXPECT_EQ(told[1], "参数图名称中含有非法字符，请修改！");
    // Only the start is compared, since the text may go on with the cause of the failure.
    EXPECT_TRUE(told[2].starts_with("参数图保存失败，请检查后重试！")) << told[2];
    EXPECT_EQ(Editor->GetSavedName(), "好");
    EXPECT_EQ(Shape().GetVertexCount(), 3);
}

// Saving under the component's own name can fail (here a folder stands where
// the file goes): the window stays with the outline drawn and says so.
TEST_F(CustomShapeEditor, OkOnANamedShapeWhoseSaveFailsKeepsTheWindowAndTheEdits)
{
    // The category and sub-class come from the set, so the component is added to one before the
    // editor opens it.
    auto set = kvld::MakeObject<TCaSysComponentSet>();
    set->SetCompCategory("柱");
    set->SetCompSubClass("砼柱");
    auto* component = kvld::NewObject<TCaSysComponent>();
    set->Add(component);
    component->SetCustomShapeName("方柱");
    std::filesystem::create_directories(Store.GetCustomFolder() / "方柱柱.xml");
    Editor->OpenForComponent(nullptr, component);
    DrawTriangle();
    // An answer is kept ready so that the count at the end can prove the box never asked for it.
    Names = {"另存"};
    EXPECT_FALSE(Editor->btnOkClick());
    EXPECT_TRUE(LastMessage().starts_with("参数图保存失败，请检查后重试！")) << LastMessage();
    EXPECT_EQ(Shape().GetVertexCount(), 3) << "the edits stay";
    EXPECT_EQ(component->GetCustomShapeName(), "方柱");
    EXPECT_EQ(Names.size(), 1u) << "no other name is asked for";
}

TEST_F(CustomShapeEditor, ANewShapeTakesTheSteelAndCushionParametersOfItsSubClass)
{
    // The list is read afresh at each call, so the names before and after opening can be compared.
    const auto steel = [this] {
        std::vector<std::string> names;
        const TCaCompSteelParamList& list = *Shape().GetSteelParamList();
        for (int i = 0; i < list.GetCount(); ++i)
            names.push_back(dynamic_cast<TCaBaseItem*>(list.GetItem(i))->GetName());
        return names;
    };
    const std::vector<std::string> initial = steel();
    Editor->OpenForNewShape(nullptr, "柱", "砼柱");
    EXPECT_EQ(steel(), initial) << "a concrete pillar keeps the steel it was created with";

    // An empty host is enough here, as opening a shape calls none of the callbacks.
    TCustomShapeEditor opening{TCustomShapeEditor::THost{}};
    opening.OpenForNewShape(nullptr, "门窗洞口", "洞");
    std::vector<std::string> names;
    const TCaCompSteelParamList& list = *opening.GetShape().GetSteelParamList();
    for (int i = 0; i < list.GetCount(); ++i)
        names.push_back(dynamic_cast<TCaBaseItem*>(list.GetItem(i))->GetName());
    EXPECT_EQ(names, (std::vector<std::string>{"加强暗梁高度(mm)", "加强暗梁纵筋", "加强暗梁箍筋"}));

    TCustomShapeEditor beam{TCustomShapeEditor::THost{}};
    beam.OpenForNewShape(nullptr, "基础", "基础梁");
    // A foundation beam ends with no steel parameters and a single cushion parameter.
    EXPECT_EQ(beam.GetShape().GetSteelParamList()->GetCount(), 0);
    const TCaCompDigShapeParamList& dig = *beam.GetShape().GetDigShapeParamList();
    ASSERT_EQ(dig.GetCount(), 1);
    EXPECT_EQ(dynamic_cast<TCaBaseItem*>(dig.GetItem(0))->GetName(), "垫层外扩值");
}

TEST_F(CustomShapeEditor, BackIsOnlyForTheLineToolOnANonEmptyOutline)
{
    Editor->FormShow();
    EXPECT_FALSE(Editor->UpdateActions().Back) << "empty outline";
    Click(0, 0);
    TCustomShapeEditor::TActionStates states = Editor->UpdateActions();
    EXPECT_TRUE(states.Back);
    EXPECT_FALSE(states.DrawLine) << "the line tool collects points";
    Click(500, 0);
    Click(500, 400);
    Editor->actStopExecute();
    // The outline still has its three vertices, so Back can only be off because of the tool now
    // running.
    Editor->actMoveBackGroudExecute();
    EXPECT_FALSE(Editor->UpdateActions().Back) << "another tool";
    states = Editor->UpdateActions();
    EXPECT_TRUE(states.InsertPoint);
    EXPECT_TRUE(states.Properties);
    EXPECT_FALSE(states.MoveBackground) << "no background picture";
}

TEST_F(CustomShapeEditor, ARightPressOpensThePopupAndNeverReachesTheTool)
{
    Editor->FormShow();
    // The line tool is running, so a left press here would have added a vertex.
    const auto [sx, sy] = View(300, 300);
    Editor->ImageMouseDown(TEditorButton::Right, {}, sx, sy);
    EXPECT_EQ(Shape().GetVertexCount(), 0);
    ASSERT_EQ(Popups.size(), 1U);
    EXPECT_EQ(Popups[0], (std::pair{sx, sy}));
}

TEST_F(CustomShapeEditor, ADoubleClickClosesTheOutlineAfterTakingItsVertexBack)
{
    Editor->FormShow();
    Click(0, 0);
    Click(500, 0);
    Click(500, 400);
    Click(0, 400); // the double click's first press
    Editor->ImageDblClick();
    // The four clicks add four vertices, and the double click takes the last one back and ends the
    // tool. This further click therefore finds no tool, and the count stays at three.
    Click(0, 400);
    EXPECT_EQ(Shape().GetVertexCount(), 3);
    EXPECT_EQ(Proxy().GetCommand(), nullptr);
    EXPECT_FALSE(Shape().IsDrawing());
}

TEST_F(CustomShapeEditor, TheStatusBarCountsYUpwardsFromTheGridsBottomLeftCorner)
{
    // Whole pixels: a view pixel is a canvas pixel.
    Proxy().SetZoom(1);
    // With zoom 1 and no offsets the conversion to pixels loses nothing, so the text can be
    // compared exactly.
    Proxy().SetOffsets(0, 0);
    const auto [sx, sy] = View(0, 0);
    Editor->ImageMouseMove({}, sx, sy);
    // Model point (0, 0) lies 1000 units above the corner from which the status bar counts, hence
    // 1000.0 for y.
    EXPECT_EQ(Position, "0.0, 1000.0");
}

TEST_F(CustomShapeEditor, TheWheelZoomsBetweenTheLimitsAndOnlyInsideTheView)
{
    const double fitted = Proxy().GetZoom();
    EXPECT_TRUE(Editor->ImageMouseWheel(120, 400, 300));
    // One notch of 120 multiplies the zoom by 1.1 and rounds it to three decimals: 0.123 would
    // give 0.1353 and be kept as 0.135.
    EXPECT_NEAR(Proxy().GetZoom(), std::round(fitted * 1.1 * 1000) / 1000, 1e-9);
    for (int i = 0; i < 100; ++i)
        Editor->ImageMouseWheel(120, 400, 300);
    // The zoom stops exactly on the limit, so plain equality holds. The way down takes more
    // notches because it starts from the maximum.
    EXPECT_EQ(Proxy().GetZoom(), Proxy().GetMaxScale());
    for (int i = 0; i < 200; ++i)
        Editor->ImageMouseWheel(-120, 400, 300);
    EXPECT_EQ(Proxy().GetZoom(), Proxy().GetMinScale());
    const double zoom = Proxy().GetZoom();
    Editor->ImageMouseWheel(120, 900, 300);
    EXPECT_EQ(Proxy().GetZoom(), zoom) << "outside the view";
}

TEST_F(CustomShapeEditor, PanningNeedsTheRightOrMiddleButtonAndMoreThanOnePixel)
{
    // Zoomed in, the canvas is larger than the view and may move.
    for (int i = 0; i < 10; ++i)
        Editor->ImageMouseWheel(120, 400, 300);
    const double x = Proxy().GetOffsetX();
    Editor->ImageMouseDown(TEditorButton::Middle, {}, 400, 300);
    // A move carries the buttons held at that moment, so the middle button is passed again with
    // each move.
    TEditorMouse middle;
    middle.Middle = true;
    Editor->ImageMouseMove(middle, 401, 300);
    EXPECT_EQ(Proxy().GetOffsetX(), x) << "one pixel";
    // This is 20 pixels from the press at 400, well over the single pixel that is ignored.
    Editor->ImageMouseMove(middle, 420, 300);
    EXPECT_NE(Proxy().GetOffsetX(), x);
}

TEST_F(CustomShapeEditor, ADraggedVertexSnapsToTheGridUnlessTheSnapKeyIsHeld)
{
    DrawTriangle();
    const auto [vx, vy] = View(500, 0);
    Editor->ImageMouseDown(TEditorButton::Left, {}, vx, vy);
    EXPECT_FALSE(Editor->GetVertexDrag()) << "the first press selects the outline";
    // No release is sent between the two presses; the outline selected by the first is what lets
    // the second take hold of the vertex.
    Editor->ImageMouseDown(TEditorButton::Left, {}, vx, vy);
    ASSERT_TRUE(Editor->GetVertexDrag()) << "a press on a vertex of the selected outline starts a drag";
    TEditorMouse left;
    left.Left = true;
    // The cursor is 8 and 7 units away from the grid point (600, 100), where the vertex lands.
    const auto [sx, sy] = View(608, 93);
    Editor->ImageMouseMove(left, sx, sy);
    const TCaPointList& outline = *Shape().GetOutlineLine()->GetPointList();
    EXPECT_EQ(outline.GetPoint(1)->GetX(), 600);
    EXPECT_EQ(outline.GetPoint(1)->GetY(), 100);

    // The character 'S' and Qt::Key_S are both 0x53, so the key pressed below matches this
    // shortcut. The drawing settings are shared, so the scope restores the old key.
    TShortKeyScope key(GetDrawSetting().ShortKey.EnAbleSnap, 'S');
    Editor->ImageKeyDown(Qt::Key_S);
    EXPECT_FALSE(Editor->GetSnapAllowed());
    const auto [tx, ty] = View(711, 188);
    Editor->ImageMouseMove(left, tx, ty);
    // The cursor stands on a whole pixel, which need not be exactly (711, 188), so the expected
    // point is computed back from that pixel.
    const GPointF under = Proxy().ScreenToShapeUnflipped(tx, ty);
    EXPECT_DOUBLE_EQ(outline.GetPoint(1)->GetX(), under.X) << "exactly under the cursor";
    EXPECT_DOUBLE_EQ(outline.GetPoint(1)->GetY(), under.Y);
    Editor->ImageKeyUp();
    EXPECT_TRUE(Editor->GetSnapAllowed()) << "any key release brings snapping back";
}
