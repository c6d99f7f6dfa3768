// The drawing board's actions: each reaches its command through the
// dispose-command manager or its handler, the popup menu lists them in its
// fixed order, and the updaters show only what fits the sheet, the selection
// and the running command.
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Forms/DrawingBoard/kvldImageBoardActions.h"
#include "Forms/DrawingBoard/kvldImageBoardInput.h"
#include "BusiModel/Project/unCaClipBoard.h"

#include "BusiModel/Commands/PlanView/PlanMediatorScene.h"

#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/Commands/CadRecognition/unCaPillarSampleDistinguishCommand.h"
#include "BusiModel/Commands/Framework/unCaBaseDisposeCommand.h"
#include "BusiModel/Commands/Framework/unCaCommandFactory.h"
#include "BusiModel/Commands/Framework/unCaCommandList.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/LineArea/unCaParasiticPoint.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaFloor.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaCompLabelKeyBoardList.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/QuietBoardHost.h"
#include "support/SheetFiles.h"
#include "support/TempFolder.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// The window as the board's logic needs it; nothing is recorded.
using TQuietHost = kvld::test::TQuietBoardHost;

// A command standing in for a class of that name; it can finish as told.
template <const char* Name> class TStandInCommand : public TCaBaseDisposeCommand {
public:
    // The static inside the function is built on the first call, so kStandIns can take its address
    // while this file's own constants are still being set up. Each Name makes its own class and
    // therefore its own info object.
    static const kvld::TClassInfo& StaticClassInfo()
    {
        static const kvld::TClassInfo info{Name, &TCaBaseDisposeCommand::StaticClassInfo(),
                                           kvld::NewCommandObject<TStandInCommand>, {}};
        return info;
    }
    const kvld::TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    bool CanFinish() override { return Finishable; }
    static inline bool Finishable = true;
};

constexpr char kSpanOffSet[] = "TCaSpanOffSetCommand";
constexpr char kMergeGirders[] = "TCaMergeGirdersCommand";
constexpr char kAxisNetDispose[] = "TCaAxisNetDisposeCommand";
constexpr char kDragAxisNets[] = "TCaDragAxisNetListCommand";
constexpr char kPillarSample[] = "TCaPillarSampleDistinguishCommand";
using TSpanOffSet = TStandInCommand<kSpanOffSet>;
using TMergeGirders = TStandInCommand<kMergeGirders>;
using TAxisNetDispose = TStandInCommand<kAxisNetDispose>;
using TDragAxisNets = TStandInCommand<kDragAxisNets>;

// Column-detail recognition is started as itself.
const kvld::TClassInfo* const kStandIns[] = {&TSpanOffSet::StaticClassInfo(), &TMergeGirders::StaticClassInfo(),
                                             &TAxisNetDispose::StaticClassInfo(), &TDragAxisNets::StaticClassInfo(),
                                             &TCaPillarSampleDistinguishCommand::StaticClassInfo()};

// The document's project with its current sheet (floor "1") on the board.
class BoardActions : public kvld::test::PlanMediatorScene {
protected:
    BoardActions()
    {
        // The notifier is set for the whole program and points at a member of this fixture, so the
        // destructor has to take it out again before Messages goes.
        kvld::SetNotifier(&Messages);
        // Only the classes the factory lacks: one an earlier test left
        // registered stays registered afterwards.
        for (const kvld::TClassInfo* info : kStandIns)
            if (GetCommandFactory().RegisterClass(*info) >= 0)
                FRegistered.push_back(info);
    }
    ~BoardActions() override
    {
        // The command goes first: it may be an object of one of the classes that the loop below
        // takes out of the factory. The members are still alive here, since they are destroyed
        // only after this body has run.
        Board->GetMediator().SetCurrentCommand(nullptr);
        for (const kvld::TClassInfo* info : FRegistered)
            GetCommandFactory().UnregisterClass(*info);
        kvld::SetNotifier(nullptr);
    }
    // The classes this fixture registered itself, recognised by a result of 0 or more from
    // RegisterClass. Only these are unregistered at the end.
    std::vector<const kvld::TClassInfo*> FRegistered;
    // The current sheet shows a picture, or a drawing mapped to floor "1".
    void ShowPicture()
    {
        // The ASSERT below leaves only this helper, not the test that called it; the test runs on
        // with the failure recorded.
        FSheet->SetImageFileName(kvld::test::WritePicture(Folder.Path(), "a.png", 800, 600).string());
        ASSERT_TRUE(Board->ShowBluePrint(FSheet));
    }
    void ShowDrawing(bool MappedFloor)
    {
        FSheet->SetImageFileName(kvld::test::WriteDrawing(Folder.Path(), "a.dxf", 100, 50).string());
        // The floor gets its number and is linked to the sheet before the sheet is shown. Only the
        // recognition test asks for this; the CAD items are tested on a drawing without a mapped
        // floor.
        if (MappedFloor) {
            TCaFloor* floor = FProject.GetCompTypeList().GetFloorList().AddNewFloor();
            floor->SetFloorNo("1");
            FSheet->GetMapToFloor()->AddFloor(*floor);
        }
        ASSERT_TRUE(Board->ShowBluePrint(FSheet));
    }
    // An empty name stands for no running command, so the tests can compare with "" and need no
    // null check.
    std::string Running() const
    {
        TCaBaseCommand* command = Board->GetMediator().GetCurrentCommand();
        return command ? std::string(command->ClassName()) : std::string();
    }
    // The messages pile up in the order they came until a test clears FMessages. Comparing the
    // whole list therefore also proves that nothing else was reported.
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const auto& entry : Messages.FMessages)
            texts.push_back(entry.FText);
        return texts;
    }
    // Every call fills a new object, so nothing lingers from an earlier scene. The result is a
    // snapshot: after a change to the selection, command or sheet it has to be asked for again.
    kvld::TBoardActionStates States() const
    {
        kvld::TBoardActionStates states;
        Board->UpdatePopupItems(states);
        return states;
    }
    // The shape becomes the selected current shape.
    void Select(TCaBaseShape* Shape)
    {
        // Nothing else is deselected here, so shapes selected earlier stay selected unless the
        // test clears them first.
        Shape->SetSelected(true);
        Board->GetMediator().SetCurrentShape(Shape);
    }
    // Wall Q1 along (0, 0) to (6000, 0) with window C1 hung on it at 3000.
    std::pair<TCaDigitizerShape*, TCaDigitizerShape*> WallWithWindow()
    {
        TCaDigitizerShape* wall = AddLine(AddDefinition("Q1", "墙", "砖墙", "线"), 0, 0, 6000, 0);
        // The points made by AddLine are thrown away, so that the wall's vertices are just the two
        // added here, with the indices 0 and 1 used below.
        wall->GetPointList()->Clear();
        wall->AddPoint(nullptr, 0, 0);
        wall->AddPoint(nullptr, 6000, 0);
        TCaDigitizerShape* window = AddLine(AddDefinition("C1", "门窗洞口", "窗", "线", true), 1000, 0, 2000, 0);
        window->GetPointList()->Clear();
        // AddPoint returns the index of the new vertex, and GetPoint turns it into the object. The
        // class info asks for a vertex that can hang on another shape; the cast gives null if the
        // list made some other kind.
        auto* hung = dynamic_cast<TCaBaseParasiticPoint*>(
            window->GetPointList()->GetPoint(window->AddPoint(&TCaParasiticPoint::StaticClassInfo(), 3000, 0)));
        // A fatal assertion cannot be used in a function that returns a value, so the pair goes
        // back unhung. The callers notice it by their own ASSERT on GetHostShape.
        if (!hung)
            return {wall, window};
        // The tie is entered on both sides: the window's vertex gets the two wall vertices it lies
        // between, and the wall gets the ID path of that vertex.
        hung->SetFirstPoint(dynamic_cast<TCaDigitizerPoint*>(wall->GetPointList()->GetPoint(0)));
        hung->SetSecondPoint(dynamic_cast<TCaDigitizerPoint*>(wall->GetPointList()->GetPoint(1)));
        wall->AddParasiticPointPath(hung->GetIDPath());
        // An ordinary vertex with no tie to the wall. The drag test relies on it to tell a window
        // that is carried along from one that is moved itself.
        window->AddPoint(nullptr, 3000, 800);
        return {wall, window};
    }

    kvld::test::TTempFolder Folder;
    kvld::TRecordingNotifier Messages;
    // Host is declared before Board because the board is created on it; members are built in this
    // order and destroyed in the reverse one.
    TQuietHost Host;
    std::shared_ptr<kvld::TImageBoard> Board = kvld::TImageBoard::Create(Host);
};

} // namespace

TEST(BoardActionTable, EveryActionIsNamedOnceAndThePopupMenuListsOnlyThem)
{
    std::set<std::string_view> names;
    for (const kvld::TActionDef& def : kvld::BoardActionDefs())
        EXPECT_TRUE(names.insert(def.Name).second) << def.Name;
    // The form test at the end expects the same 151 from the form's action list, so an added or
    // removed action changes both numbers.
    EXPECT_EQ(names.size(), 151u);

    // Counts submenus like brackets: a start adds 1 and an end takes 1 away. Never falling below 0
    // means no end comes before its start, and 0 after the loop means each submenu is closed.
    int depth = 0;
    for (const kvld::TPopupEntry& entry : kvld::BoardPopupLayout()) {
        if (entry.Kind == kvld::TPopupEntry::TKind::Action) {
            EXPECT_TRUE(names.count(entry.Name)) << entry.Name;
        }
        depth += entry.Kind == kvld::TPopupEntry::TKind::SubMenu;
        depth -= entry.Kind == kvld::TPopupEntry::TKind::EndSubMenu;
        EXPECT_GE(depth, 0);
    }
    EXPECT_EQ(depth, 0);
}

// Each action starts the command of its class: through the manager's own
// start of that class, or by the class name with that start's checks.
TEST_F(BoardActions, CommandActionsStartTheirCommandThroughTheManager)
{
    ShowPicture();
    struct TCase {
        const char* Action;
        // The class name expected to be running afterwards. Empty means that nothing starts,
        // although ExecuteAction still returns true because the action itself is known.
        std::string Command;
    };
    const TCase cases[] = {
        {"actSpanOffSet", kSpanOffSet},        // by class name, sheet and drawing checked
        {"actMergeGirders", kMergeGirders},    // the manager's own start
        {"actDisposeAxisNet", kAxisNetDispose}, // by class name, draw mode 0 first
        {"actLockAxisNetList", kDragAxisNets},
        {"actAddUpHoldSeat", ""},              // no such class yet: nothing starts
        {"actAutoCADGirder", ""},
    };
    for (const TCase& c : cases) {
        Board->GetMediator().SetCurrentCommand(nullptr);
        // Any mode other than 0 will do: starting from 0, the check on the axis-net row would hold
        // even if the start never touched the mode.
        Board->GetMediator().SetDrawMode(12);
        EXPECT_TRUE(Board->ExecuteAction(c.Action)) << c.Action;
        EXPECT_EQ(Running(), c.Command) << c.Action;
        if (c.Command == kAxisNetDispose) {
            EXPECT_EQ(Board->GetMediator().GetDrawMode(), 0);
        }
    }
    // Looked at once after all rows, so the two actions that start nothing are shown to be silent
    // as well.
    EXPECT_TRUE(Texts().empty());

    // A start whose check refuses starts nothing and says why.
    Board->GetMediator().SetCurrentCommand(nullptr);
    TAutoSnap& snap = Board->GetMediator().GetDrawSetting().AutoSnap;
    // snap refers to the live setting, so a real copy is needed to put it back. With every flag
    // off, the start of the move command is refused; the setting is restored straight after the
    // action, before the results are compared.
    const TAutoSnap saved = snap;
    snap = TAutoSnap{false, false, false, false, false, false, false, false, false, false};
    Board->ExecuteAction("actMoveShapes");
    snap = saved;
    EXPECT_EQ(Running(), "");
    EXPECT_EQ(Texts(), std::vector<std::string>{"请先开启自动捕捉吸附点功能！"});
}

TEST_F(BoardActions, ActionsWithoutCommandReachTheirHandlers)
{
    // A known action without a handler returns false, just like the unknown name further down, so
    // the return value alone does not tell the two apart. Once a handler is set, the same call
    // runs it and returns true.
    EXPECT_FALSE(Board->ExecuteAction("actTestShadow"));
    int copied = 0;
    Board->SetActionHandler("actTestShadow", [&copied] { ++copied; });
    EXPECT_TRUE(Board->ExecuteAction("actTestShadow"));
    EXPECT_EQ(copied, 1);
    EXPECT_FALSE(Board->ExecuteAction("actNoSuchAction"));
    // Handlers that only test what they would act on.
    for (const char* name : {"actVerticalLength", "actBreak", "actSegmentEdit"})
        EXPECT_TRUE(Board->ExecuteAction(name)) << name;

    TCaDrawSetting& setting = Board->GetMediator().GetDrawSetting();
    // The action flips the setting, so the test compares with the value found instead of assuming
    // one, and puts it back at the end.
    const bool shown = setting.ShowPxHint;
    Board->ExecuteAction("actShowPxHint");
    EXPECT_EQ(setting.ShowPxHint, !shown);
    setting.ShowPxHint = shown;
}

TEST_F(BoardActions, StopEndsTheBatchCopyTheNewRegionOrTheCommandAndDropsTheSnapPoint)
{
    ShowPicture();
    TCaImageMediator& mediator = Board->GetMediator();
    // Both modes are ended with no command running, and each time a snap point is set first so
    // that its removal can be seen.
    for (std::uint8_t mode : {18, 19}) {
        mediator.SetDrawMode(mode);
        mediator.SetSnapPoint("端点", 1, 2);
        Board->ExecuteAction("actStop");
        // The cast makes a failure print the mode as a number; a std::uint8_t would come out as a
        // character.
        EXPECT_EQ(mediator.GetDrawMode(), 0) << int(mode);
        double x = 0;
        double y = 0;
        EXPECT_FALSE(mediator.GetSnapPoint(x, y));
    }
    // Asserted, because the empty name after actStop proves something only if the command was
    // really running before.
    ASSERT_TRUE(Board->ExecuteAction("actMergeGirders"));
    ASSERT_EQ(Running(), kMergeGirders);
    Board->ExecuteAction("actStop");
    EXPECT_EQ(Running(), "");
}

// The recognition actions check the sheet in their order and ask which kind
// of pillar; without Yes nothing starts.
TEST_F(BoardActions, RecognitionActionsCheckTheSheetAndAskForThePillarKind)
{
    const char* const actions[] = {"actAutoPillComp", "actAutoCADDLJCComp", "actAutoCADZCTComp",
                                   "actPillarSampleDistinguish"};
    int panels = 0;
    Board->OnShowRecognitionPanel = [&panels](int) { ++panels; };
    std::vector<std::string> questions;
    // Empty stands for a question closed without an answer. The callback below captures the
    // variable by reference, so assigning to it later changes the next answer without setting the
    // callback again.
    std::optional<bool> answer;
    Board->OnAskPillarKind = [&](const std::string& Question) {
        questions.push_back(Question);
        return answer;
    };

    // Both the mediator's sheet and the project's current ID are cleared, so that neither still
    // leads to a sheet.
    Board->GetMediator().SetBluePrint(nullptr);
    FProject.GetBluePrintList()->SetCurrentBluePrintID("");
    for (const char* action : actions) {
        // Cleared before each action, since the comparison expects exactly one message.
        Messages.FMessages.clear();
        Board->ExecuteAction(action);
        EXPECT_EQ(Texts(), std::vector<std::string>{"请加载图纸！"}) << action;
    }
    // A picture gets past the check for a loaded sheet and fails at the next one, which wants a
    // CAD drawing. The two rounds together fix the order of these checks.
    ShowPicture();
    for (const char* action : actions) {
        Messages.FMessages.clear();
        Board->ExecuteAction(action);
        EXPECT_EQ(Texts(), std::vector<std::string>{"您好，此操作只针对CAD图纸！"}) << action;
    }
    // Both refusals come before the user is bothered: no question has been asked and no panel
    // opened for any of the four actions.
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(panels, 0);

    ShowDrawing(true);
    Messages.FMessages.clear();
    Board->ExecuteAction("actPillarSampleDistinguish");
    EXPECT_EQ(questions, std::vector<std::string>{"请选择识别柱大样的类型"});
    EXPECT_EQ(Running(), "");
    // false is a given answer, unlike the empty optional before it, so this time the command
    // starts.
    answer = false;
    Board->ExecuteAction("actPillarSampleDistinguish");
    EXPECT_EQ(Running(), kPillarSample);
    EXPECT_TRUE(Texts().empty());
}

// Visibility rules, one scene per row: what is shown and what is not.
TEST_F(BoardActions, PopupItemsShowWhatFitsTheSelectionAndTheRunningCommand)
{
    TCaComponentSet* beam = AddDefinition("KL1", "梁", "框架梁", "线");
    TCaComponentSet* lintel = AddDefinition("GL1", "梁", "过梁", "线");
    TCaComponentSet* ring = AddDefinition("QL1", "梁", "圈梁", "线");
    TCaComponentSet* slab = AddDefinition("B1", "板", "现浇板", "面");

    // Used in both directions: these four must show for a selected slab and must be hidden while a
    // note is the current shape.
    const std::vector<std::string> moving = {"actMoveShapes", "actCopyContinuously", "actFlipCopyObjects",
                                             "actCopyToOtherFloor"};
    struct TCase {
        const char* Scene;
        // Runs only when its row's turn comes, after the reset in the loop. Building the table
        // therefore adds no shapes, and a scene cannot disturb the ones before it.
        std::function<void()> Arrange;
        std::vector<std::string> Shown;
        std::vector<std::string> Hidden;
    };
    const TCase cases[] = {
        {"nothing selected",
         [] {},
         {"actDisposeAxisNet"},
         {"actStop", "actMoveShapes", "actProperty", "actDeleteObjects", "actSendtoBack", "actBringtoFront",
          "actSubstractSection", "actLookupText", "图层隐藏/显示", "actEditNote"}},
        {"a selected slab",
         [&] { Select(AddShape(slab, 0, 0, 100, 100)); },
         moving,
         {"actStop", "actBreakGirder", "actAddUpHoldSeat", "actSendtoBack", "actShowPxHint"}},
        {"a slab selected while a command runs",
         [&] {
             Select(AddShape(slab, 0, 0, 100, 100));
             // The command is taken from the list and made current directly, without the checks of
             // a normal start, because only the fact that one is running matters here.
             Board->GetMediator().SetCurrentCommand(GetCommandList().GetCommand(kMergeGirders));
         },
         {"actStop"},
         {"actMoveShapes", "actCopyContinuously", "actProperty", "actDeleteObjects", "actSummaryQty",
          "actCanCelAxisMove"}},
        {"a note current",
         [&] { Board->GetMediator().SetCurrentShape(AddNote(0, 0, 10, 10)); },
         {},
         moving},
        {"a single framing beam", [&] { Select(AddLine(beam, 0, 0, 1000, 0)); }, {"actAddUpHoldSeat",
         "actDelUpHoldSeat", "actMoveUpHoldSeat"}, {"actBreakGirder", "actSpanOffSet"}},
        {"a lintel", [&] { Select(AddLine(lintel, 0, 0, 1000, 0)); }, {}, {"actAddUpHoldSeat", "actMoveUpHoldSeat",
         "actSpanOffSet", "actBreakGirder"}},
        {"a single-span ring beam", [&] { Select(AddLine(ring, 0, 0, 1000, 0)); }, {"actAddUpHoldSeat"},
         {"actBreakGirder", "actSpanOffSet"}},
    };
    for (const TCase& c : cases) {
        // Shapes added by earlier rows stay on the sheet, so the selection, the running command
        // and the current shape are all cleared. A beam still selected from the row before would
        // no longer make this a single selection.
        FSheet->UnselectAllShapes();
        Board->GetMediator().SetCurrentCommand(nullptr);
        Board->GetMediator().SetCurrentShape(nullptr);
        c.Arrange();
        const kvld::TBoardActionStates states = States();
        for (const std::string& name : c.Shown)
            EXPECT_TRUE(states.IsVisible(name)) << c.Scene << ": " << name;
        for (const std::string& name : c.Hidden)
            EXPECT_FALSE(states.IsVisible(name)) << c.Scene << ": " << name;
    }
}

TEST_F(BoardActions, AxisNetItemsFollowTheSheetsAxisNetsAndTheirDisplay)
{
    kvld::test::LinkToAnAxisNet(FProject, *FSheet);
    kvld::TBoardActionStates states = States();
    EXPECT_FALSE(states.IsVisible("actDisposeAxisNet"));
    EXPECT_TRUE(states.IsVisible("actDisPlayAxisNetList"));
    EXPECT_TRUE(states.IsChecked("actDisPlayAxisNetList"));
    EXPECT_TRUE(states.IsVisible("actDeleteAxisNetList"));
    EXPECT_TRUE(states.IsVisible("actLockAxisNetList"));
    // Moving them exactly needs a CAD backdrop.
    EXPECT_FALSE(states.IsVisible("actMoveAxisNetList"));
    EXPECT_FALSE(states.IsVisible("actCanCelAxisMove"));

    // While they are dragged only the cancel item stays.
    Board->GetMediator().SetCurrentCommand(GetCommandList().GetCommand(kDragAxisNets));
    // Asked again, because the earlier states were filled before the command became current.
    states = States();
    EXPECT_TRUE(states.IsVisible("actCanCelAxisMove"));
    EXPECT_FALSE(states.IsVisible("actLockAxisNetList"));
    EXPECT_FALSE(states.IsVisible("actDisPlayAxisNetList"));
    Board->GetMediator().SetCurrentCommand(nullptr);

    auto* link = dynamic_cast<TCaAxisNetListLink*>(FSheet->GetAxisNetListLink());
    ASSERT_NE(link, nullptr);
    // Hiding the axis nets keeps the display item, now unchecked, so that they can be switched on
    // again. Deleting and locking are offered only while the nets are shown.
    link->SetVisible(false);
    states = States();
    EXPECT_TRUE(states.IsVisible("actDisPlayAxisNetList"));
    EXPECT_FALSE(states.IsChecked("actDisPlayAxisNetList"));
    EXPECT_FALSE(states.IsVisible("actDeleteAxisNetList"));
    EXPECT_FALSE(states.IsVisible("actLockAxisNetList"));
}

TEST_F(BoardActions, AHostedShapeSelectedWithoutItsHostIsNeitherMovedNorCopied)
{
    const auto [wall, window] = WallWithWindow();
    ASSERT_EQ(window->GetHostShape(), wall);

    Select(window);
    const char* const moving[] = {"actMoveShapes", "actCopyContinuously", "actFlipCopyObjects", "actCopyToOtherFloor"};
    kvld::TBoardActionStates states = States();
    for (const char* name : moving)
        EXPECT_FALSE(states.IsVisible(name)) << name;
    // The window stays selected and current; adding its host to the selection is all it takes to
    // bring the four items back.
    wall->SetSelected(true);
    states = States();
    for (const char* name : moving)
        EXPECT_TRUE(states.IsVisible(name)) << name;
}

// "复制" of a wall takes the window hung on it along, selected or not, and
// leaves nothing selected.
TEST_F(BoardActions, CopyingAWallCopiesTheOpeningsHungOnIt)
{
    const auto [wall, window] = WallWithWindow();
    ASSERT_EQ(window->GetHostShape(), wall);

    Select(wall);
    EXPECT_TRUE(Board->ExecuteAction("actCopy"));
    // The list belongs to the clipboard and is read in place, so it has to be examined before
    // actStopPaste empties it.
    const std::vector<TObject*>& copies = Board->GetClipboard().GetCopies();
    ASSERT_EQ(copies.size(), 2u);
    std::vector<std::string> kinds;
    for (TObject* copy : copies)
        if (auto* shape = dynamic_cast<TCaDigitizerShape*>(copy))
            kinds.push_back(shape->GetCompSubClass());
    // The order counts as well: the wall comes before the window that hangs on it.
    EXPECT_EQ(kinds, (std::vector<std::string>{"砖墙", "窗"}));
    EXPECT_FALSE(wall->GetSelected());
    EXPECT_TRUE(Board->ExecuteAction("actStopPaste"));
    EXPECT_TRUE(Board->GetClipboard().GetCopies().empty());
}

// A window selected together with its wall moves once, by the drag: the
// wall carries the vertex hung on it, and the window is not moved again on
// its own (its free vertex stays).
TEST_F(BoardActions, AnOpeningSelectedWithItsWallMovesOnceWithIt)
{
    ShowPicture();
    const auto [wall, window] = WallWithWindow();
    ASSERT_EQ(window->GetHostShape(), wall);
    wall->SetSelected(true);
    window->SetSelected(true);
    // Goes from screen to image and from there to model coordinates, so the expected shift is in
    // the same units as the vertices.
    const auto modelOf = [this](int X, int Y) {
        const kvld::TImagePoint image = Board->ScreenToImage(X, Y);
        GPointF model;
        Board->ImageToModel(image.X, image.Y, model.X, model.Y);
        return model;
    };
    // Returns copies of the points, so the lists taken before the drag keep their values while the
    // shapes move.
    const auto vertices = [](TCaDigitizerShape* Shape) {
        std::vector<GPointF> points;
        for (int i = 0; i < Shape->GetPointList()->GetCount(); ++i)
            points.push_back(Shape->GetPointList()->GetPoint(i)->GetGPointF());
        return points;
    };
    const std::vector<GPointF> wallBefore = vertices(wall), windowBefore = vertices(window);
    ASSERT_EQ(windowBefore.size(), 2u);
    const GPointF from = modelOf(100, 100), to = modelOf(160, 130);
    // Sets the place the drag has reached so far, in model coordinates. One step to screen point
    // (160, 130) must then move the selection by the difference from (100, 100).
    Board->DragModel = {from.X, from.Y};
    Board->DragSelectionStep(kvld::kLeftButtonDown, 160, 130);
    const double dx = to.X - from.X, dy = to.Y - from.Y;
    // With a shift of zero in either direction, a vertex that moved could not be told from one
    // that stayed.
    ASSERT_NE(dx, 0);
    ASSERT_NE(dy, 0);
    const std::vector<GPointF> wallAfter = vertices(wall), windowAfter = vertices(window);
    // Wall vertex 0, wall vertex 1, then the window's hung vertex move; the
    // window's free vertex does not.
    const GPointF moves[][3] = {{wallBefore[0], wallAfter[0], {dx, dy}},
                                {wallBefore[1], wallAfter[1], {dx, dy}},
                                {windowBefore[0], windowAfter[0], {dx, dy}},
                                {windowBefore[1], windowAfter[1], {0, 0}}};
    // Each row holds the position before, the position after and the expected shift. The hung
    // vertex must move by exactly one shift: if the window were moved again on its own, it would
    // end up at twice the distance and its free vertex would move too.
    for (const auto& [before, after, by] : moves) {
        EXPECT_NEAR(after.X, before.X + by.X, 1e-6) << before.X << ", " << before.Y;
        EXPECT_NEAR(after.Y, before.Y + by.Y, 1e-6) << before.X << ", " << before.Y;
    }
    EXPECT_EQ(window->GetHostShape(), wall);
}

// A snapped paste moves the copy by the vector from the anchor to the
// cursor, rounded to whole image points; the next paste is plain again.
TEST_F(BoardActions, ASnappedPasteMovesTheCopyByTheRoundedVectorFromTheAnchorToTheCursor)
{
    ShowPicture();
    FSheet->SetHorzScale(1);
    TCaDigitizerShape* wall = AddLine(AddDefinition("Q1", "墙", "砖墙", "线"), 0, 0, 6000, 0);
    wall->GetPointList()->Clear();
    wall->AddPoint(nullptr, 0, 0);
    wall->AddPoint(nullptr, 6000, 0);
    Select(wall);
    ASSERT_TRUE(Board->ExecuteAction("actCopy"));
    Board->MouseDownImage = {100, 100};
    // The cursor is 60.4 and 30.6 image points away from the anchor, which rounds to 60 and 31.
    // The expected target below is therefore (160, 131), with one value rounded down and the other
    // up.
    Board->MouseMoveImage = {160.4, 130.6};
    ASSERT_EQ(Board->PasteFromClipboard(true), 0);
    std::vector<TCaDigitizerShape*> shapes = kvld::PlacedShapesOf(*FSheet);
    ASSERT_EQ(shapes.size(), 2u);
    // Picks the shape that is not the original, so the test does not depend on the order in which
    // the sheet lists them.
    TCaDigitizerShape* pasted = shapes[0] == wall ? shapes[1] : shapes[0];
    GPointF from, to;
    Board->ImageToModel(100, 100, from.X, from.Y);
    Board->ImageToModel(160, 131, to.X, to.Y);
    const GPointF first = pasted->GetPointList()->GetPoint(0)->GetGPointF();
    // The wall's first vertex lies at (0, 0), so the pasted vertex is itself the shift and can be
    // compared directly with the difference of the two model points.
    EXPECT_NEAR(first.X, to.X - from.X, 1e-6);
    EXPECT_NEAR(first.Y, to.Y - from.Y, 1e-6);
    EXPECT_TRUE(Texts().empty());
    // The original must stay at 0; only the copy is moved.
    EXPECT_EQ(wall->GetPointList()->GetPoint(0)->GetGPointF().X, 0);
}

TEST_F(BoardActions, TheStopItemFollowsWhetherTheRunningCommandCanFinish)
{
    ShowPicture();
    ASSERT_TRUE(Board->ExecuteAction("actMergeGirders"));
    TMergeGirders::Finishable = false;
    EXPECT_FALSE(States().IsVisible("actStop"));
    TMergeGirders::Finishable = true;
    EXPECT_TRUE(States().IsVisible("actStop"));
    Board->GetMediator().SetCurrentCommand(nullptr);
    // Without a command the item depends on the draw mode: 19 is one of the two modes that actStop
    // ended in the test above.
    Board->GetMediator().SetDrawMode(19);
    EXPECT_TRUE(States().IsVisible("actStop"));
}

TEST_F(BoardActions, CadItemsNeedACadDrawingAndNoCommand)
{
    ShowDrawing(false);
    kvld::TBoardActionStates states = States();
    for (const char* name : {"actLookupText", "actPickCADWord", "图层隐藏/显示", "图元隐藏/显示", "actAutoPillComp",
                             "actHideCADEntity", "actDistinguishWorkSpace"})
        EXPECT_TRUE(states.IsVisible(name)) << name;
    EXPECT_FALSE(states.IsVisible("actRestoreLastEntity"));
    // A cast to a reference throws if the image is not a CAD drawing, so the test fails here
    // instead of going on with a null pointer.
    const auto& drawing = dynamic_cast<const TCaCadImage&>(*Board->GetProxy().GetImage()).GetCadGraphic();
    // The stack is asked for by the drawing's generation. A single entry, even an empty one, is
    // enough for the restore item to appear.
    Board->GetMediator().GetHiddenEntityStack(drawing.GetGeneration()).push_back({});
    EXPECT_TRUE(States().IsVisible("actRestoreLastEntity"));

    // Nothing here takes the entry off the stack again, yet the restore item must vanish with the
    // others once the sheet shows a picture.
    ShowPicture();
    states = States();
    for (const char* name : {"actLookupText", "图层隐藏/显示", "actAutoPillComp", "actRestoreLastEntity"})
        EXPECT_FALSE(states.IsVisible(name)) << name;
}

// The form: the popup menu in its order with its own item captions, the
// states shown on actions and submenus, and the component-label menu.
TEST_F(BoardActions, TheFormLaysOutThePopupMenuAndShowsTheStates)
{
    TfrmImage form;
    EXPECT_EQ(form.Actions().Count(), 151);
    QAction* stop = form.Actions().Find("actStop");
    ASSERT_NE(stop, nullptr);
    EXPECT_EQ(stop->text(), QString::fromUtf8("停止"));
    EXPECT_EQ(form.Actions().Find("actCushionEntireOutStep")->toolTip(), QString::fromUtf8("垫层整体外扩"));
    EXPECT_EQ(kvld::TActionList::CategoryOf(*form.Actions().Find("actSpanOffSet")), "Girder");

    const QList<QAction*> items = form.popMenuImage->actions();
    // Asserted because the fixed positions 0 and 3 are read right after it.
    ASSERT_GE(items.size(), 4);
    // The menu holds the very action from the form's list, so the pointers are equal and a state
    // set on the action shows in the menu.
    EXPECT_EQ(items[0], stop);
    EXPECT_TRUE(items[3]->isSeparator());
    QStringList captions;
    for (QAction* item : items)
        captions << item->text();
    EXPECT_TRUE(captions.contains(QString::fromUtf8("显示轴网")));
    EXPECT_TRUE(captions.contains(QString::fromUtf8("移动轴网")));
    EXPECT_TRUE(captions.contains(QString::fromUtf8("提取CAD文字(Ctrl+C+点选)")));
    QMenu* holes = form.PopupSubMenu(kvld::kSlabHoleMenu);
    ASSERT_NE(holes, nullptr);
    EXPECT_EQ(holes->actions().value(0)->text(), QString::fromUtf8("自绘板洞"));
    EXPECT_EQ(items.last(), form.Actions().Find("actSendtoBack"));

    kvld::TBoardActionStates states;
    states.SetVisible("actLockAxisNetList", false);
    states.SetVisible(kvld::kEntityMenu, false);
    states.SetVisible("actStop", true);
    states.SetChecked("actDisPlayAxisNetList", true);
    form.ApplyActionStates(states);
    EXPECT_TRUE(stop->isVisible());
    EXPECT_FALSE(form.PopupSubMenu(kvld::kEntityMenu)->menuAction()->isVisible());
    // Searched by its caption because the menu gives this item a text of its own. It has to follow
    // the state that was set under the name actLockAxisNetList.
    const auto item = std::find_if(items.begin(), items.end(),
                                   [](QAction* Item) { return Item->text() == QString::fromUtf8("移动轴网"); });
    EXPECT_FALSE((*item)->isVisible());
    EXPECT_TRUE(form.Actions().Find("actDisPlayAxisNetList")->isChecked());

    TCaCompLabelKeyBoardList& keys = *FProject.GetCompLabelKeyBoardList();
    ASSERT_GT(keys.GetCount(), 0);
    form.BuildCompLabelMenu();
    const QList<QAction*> labels = form.pmShowCompLabel->actions();
    ASSERT_EQ(labels.size(), keys.GetCount());
    const TCaCompLabelKeyBoardItem& first = *keys.GetItem(0);
    EXPECT_EQ(labels[0]->text(), QString::fromStdString(first.DisName) + "(SHIFT + " + QChar(first.Key) + ")");
    // Copied before the trigger, because first refers to the live entry and would show the new
    // value afterwards.
    const bool shown = first.Shown;
    labels[0]->trigger();
    EXPECT_EQ(keys.GetItem(0)->Shown, !shown);
    // The menu is built anew to show the flipped flag as its check mark, and the action is fetched
    // from the menu again instead of from labels, which was taken before the rebuild.
    form.BuildCompLabelMenu();
    EXPECT_EQ(form.pmShowCompLabel->actions()[0]->isChecked(), !shown);
}
