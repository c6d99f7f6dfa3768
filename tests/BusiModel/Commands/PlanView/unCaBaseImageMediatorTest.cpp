// The mediator's routing of a command's start, run and end, and the draw mode
// that ends every command but the long-lived ones.
#include "BusiModel/Commands/PlanView/unCaBaseImageMediator.h"

#include "BusiModel/AxisNet/unCaAssistantAxisNet.h"
#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/AxisNet/unCaOrthoAxisNet.h"
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "PlanMediatorScene.h"

#include "BusiModel/Geometry/PointTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using kvld::test::PlanMediatorScene;

// The flags answer the mediator's questions and the counters record what it then does. A counter
// still at 0 while its flag is false shows that the mediator asked first. Start and finish go on
// to the base class so that its own work still happens; run just counts.
class TRecordedCommand : public TCaBaseCommand {
public:
    bool MayStart = true;
    bool MayRun = true;
    bool MayFinish = true;
    int Starts = 0;
    int Runs = 0;
    int Finishes = 0;
    bool CanStart() override { return MayStart; }
    bool CanRun() override { return MayRun; }
    bool CanFinish() override { return MayFinish; }
    bool DoStart() override
    {
        ++Starts;
        return TCaBaseCommand::DoStart();
    }
    bool DoRun() override
    {
        ++Runs;
        return true;
    }
    bool DoFinish() override
    {
        ++Finishes;
        return TCaBaseCommand::DoFinish();
    }
};

// Named as one of the commands that live across draw modes.
class TCaMoveShapesCommand : public TRecordedCommand {
    // The class info names TCaBaseCommand as parent although the C++ base is TRecordedCommand,
    // which declares no class info of its own.
    KVLD_CLASS(TCaMoveShapesCommand, TCaBaseCommand)
};
KVLD_DEFINE_CLASS_INLINE(TCaMoveShapesCommand, TCaBaseCommand, nullptr, {})

} // namespace

// The return values alone don't tell whether a command acted. With no command, starting fails,
// while running and ending succeed because there is nothing to do. With a command that refuses to
// run or finish, both calls still return true, so the counters and the current command have to be
// looked at.
TEST(BaseImageMediator, RoutesStartRunAndEndToTheCurrentCommand)
{
    TCaBaseImageMediator mediator;
    EXPECT_FALSE(mediator.CanStartCommand());
    EXPECT_FALSE(mediator.CanRunCommand());
    EXPECT_FALSE(mediator.CanEndCommand());
    EXPECT_FALSE(mediator.StartCurrentCommand());
    EXPECT_TRUE(mediator.RunCurrentCommand());
    EXPECT_TRUE(mediator.EndCurrentCommand());

    TRecordedCommand command;
    mediator.SetCurrentCommand(&command);
    EXPECT_EQ(command.Starts, 0) << "made current, not started";
    EXPECT_TRUE(mediator.StartCurrentCommand());
    EXPECT_EQ(command.GetState(), 1);
    // A refusal to run is not an error for the caller: the call returns true and DoRun is left
    // out.
    command.MayRun = false;
    EXPECT_TRUE(mediator.RunCurrentCommand());
    EXPECT_EQ(command.Runs, 0);
    command.MayRun = true;
    mediator.RunCurrentCommand();
    EXPECT_EQ(command.Runs, 1);

    // A refused finish leaves the command current, so the end can be asked for again once the
    // command allows it.
    command.MayFinish = false;
    EXPECT_TRUE(mediator.EndCurrentCommand());
    EXPECT_EQ(mediator.GetCurrentCommand(), &command) << "kept";
    command.MayFinish = true;
    EXPECT_TRUE(mediator.EndCurrentCommand());
    EXPECT_EQ(mediator.GetCurrentCommand(), nullptr);
    EXPECT_EQ(command.Finishes, 1);
}

// Dropping the command goes through its normal finish: DoFinish runs once although DoStart never
// did. A command's DoFinish must therefore cope with a start that did not happen.
TEST(BaseImageMediator, ACommandThatMayNotStartIsDropped)
{
    TCaBaseImageMediator mediator;
    TRecordedCommand command;
    command.MayStart = false;
    mediator.SetCurrentCommand(&command);
    EXPECT_FALSE(mediator.StartCurrentCommand());
    EXPECT_EQ(mediator.GetCurrentCommand(), nullptr);
    EXPECT_EQ(command.Starts, 0);
    EXPECT_EQ(command.Finishes, 1);
}

// Traces the draw mode from 4 to 0 and then to 0 again. Making a command current resets mode 4 to
// 0 and fires the event with (4, 0). The second change to 0 fires nothing, yet it still ends the
// command, so ending does not depend on the mode being different.
TEST(BaseImageMediator, EveryDrawModeCallEndsATransientCommand)
{
    TCaBaseImageMediator mediator;
    std::vector<std::pair<int, int>> changes;
    mediator.OnDrawModeChanged = [&changes](std::uint8_t Old, std::uint8_t New) { changes.emplace_back(Old, New); };
    mediator.SetDrawMode(4);

    TRecordedCommand transient;
    mediator.SetCurrentCommand(&transient);
    EXPECT_EQ(mediator.GetDrawMode(), 0) << "a new command clears the draw mode";
    mediator.SetDrawMode(0);
    EXPECT_EQ(mediator.GetCurrentCommand(), nullptr);
    EXPECT_EQ(transient.Finishes, 1);
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{0, 4}, {4, 0}})) << "the same mode fires nothing";

    TCaMoveShapesCommand moving;
    mediator.SetCurrentCommand(&moving);
    EXPECT_FALSE(mediator.IsTransientCommand());
    // The mode really changes here, from 0 to 7, and the command neither finishes nor leaves its
    // place.
    mediator.SetDrawMode(7);
    EXPECT_EQ(mediator.GetCurrentCommand(), &moving) << "lives across draw modes";
    EXPECT_EQ(moving.Finishes, 0);

    // Replaced, it finishes once, after the new command is stored.
    TRecordedCommand next;
    TCaBaseCommand* currentAtFinish = nullptr;
    // The hook runs at the moment of finishing and notes whom the mediator then calls current. It
    // has to be the new command, so that a finish handler asking the mediator does not get the one
    // that is going away.
    moving.OnBeforeFinish = [&](TCaBaseCommand*) { currentAtFinish = mediator.GetCurrentCommand(); };
    mediator.SetCurrentCommand(&next);
    EXPECT_EQ(moving.Finishes, 1);
    EXPECT_EQ(currentAtFinish, &next);
    EXPECT_EQ(next.Starts, 0);
}

// The number passed to the handlers is the draw mode, not the state: states 1 and 2 both report
// mode 1. State 0 is stored without firing either of the two events.
TEST(BaseImageMediator, DrawStateFiresItsEventsWithTheDrawMode)
{
    TCaBaseImageMediator mediator;
    std::vector<std::string> events;
    mediator.OnDrawStarted = [&events](std::uint8_t Mode) { events.push_back("started " + std::to_string(Mode)); };
    mediator.OnDrawCollecting = [&events](std::uint8_t Mode) { events.push_back("collecting " + std::to_string(Mode)); };
    mediator.SetDrawMode(1);
    for (std::uint8_t state : {1, 2, 0})
        mediator.SetDrawState(state);
    EXPECT_EQ(events, (std::vector<std::string>{"started 1", "collecting 1"}));
    EXPECT_EQ(mediator.GetDrawState(), 0);
}

// SnapPoint looks for a snap on the sheet and so fails without one, while SetSnapPoint and
// GetSnapPoint keep a record that needs no sheet. The draw setting is compared by address: the
// mediator hands out the shared object, so a change made through it is seen elsewhere too.
TEST(BaseImageMediator, DefaultsAndTheSnapPointRecord)
{
    TCaBaseImageMediator mediator;
    EXPECT_EQ(mediator.GetScale(), 1.0);
    EXPECT_EQ(mediator.GetBluePrint(), nullptr);
    EXPECT_EQ(&mediator.GetDrawSetting(), &GetDrawSetting());
    double x = 0, y = 0;
    EXPECT_FALSE(mediator.SnapPoint(x, y, 1, 2)) << "no sheet";
    EXPECT_FALSE(mediator.GetSnapPoint(x, y));
    mediator.SetSnapPoint("端点", 3, 4);
    ASSERT_TRUE(mediator.GetSnapPoint(x, y));
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(3.0, 4.0));
    EXPECT_EQ(mediator.GetSnapKind(), "端点");
    mediator.ClearSnapPoint();
    EXPECT_FALSE(mediator.GetSnapPoint(x, y));
}

// With reference point (100, 10) and scales 2 and 4, image point (150, 30) becomes ((150 - 100) *
// 2, (30 - 10) * 4) = (100, 80). The way back divides first and then adds the reference point.
TEST(BaseImageMediator, ConvertsThroughAGivenLinkElseWritesNothing)
{
    TCaBaseImageMediator mediator;
    // Values no conversion here would yield, so that an untouched output can be told from a
    // written zero.
    double x = -1, y = -1;
    mediator.ImageToModel(x, y, 150, 30);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(-1.0, -1.0)) << "no link at all";

    kvld::test::TTestSheet sheet;
    sheet.FHorzScale = 2;
    sheet.FVertScale = 4;
    auto link = kvld::MakeObject<TCaAxisNetListLink>();
    link->SetOwner(&sheet);
    link->SetRefPoint(100, 10);
    mediator.ImageToModel(x, y, 150, 30, link.get());
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(100.0, 80.0));
    double ix = 0, iy = 0;
    mediator.ModelToImage(ix, iy, x, y, link.get());
    EXPECT_EQ(std::make_pair(ix, iy), std::make_pair(150.0, 30.0));
}

namespace {

// Supplies the list that the lookup works on; while List is null it plays a mediator that has no
// list.
class TListMediator : public TCaBaseImageMediator {
public:
    TCaAxisNetList* List = nullptr;
    TCaAxisNetList* GetAxisNetList() const override { return List; }
};

} // namespace

// The first lookup on a list without an assistant net creates one and puts it at index 0, which
// pushes the ortho net to index 1. Later lookups return that same net wherever it stands, so the
// count stays at 2. Without a list both calls give null instead of failing.
TEST(BaseImageMediator, FindsOrAddsTheAssistantAxisNetFirstInTheList)
{
    TListMediator mediator;
    TCaAxisPoint point;
    EXPECT_EQ(mediator.GetAssistantAxisNet(point), nullptr) << "no list";
    EXPECT_EQ(mediator.AddOrthoAxisNet("轴网"), nullptr);

    auto list = kvld::MakeObject<TCaAxisNetList>();
    mediator.List = list.get();
    TCaOrthoAxisNet* ortho = mediator.AddOrthoAxisNet("轴网");
    ASSERT_NE(ortho, nullptr);
    EXPECT_EQ(list->GetItem(0), ortho);
    TCaAssistantAxisNet* assistant = mediator.GetAssistantAxisNet(point);
    ASSERT_NE(assistant, nullptr);
    EXPECT_EQ(list->GetItem(0), assistant) << "moved to the front";
    EXPECT_EQ(assistant->GetOwner(), list.get());
    EXPECT_EQ(list->GetCount(), 2);

    // Found again even when another net comes first.
    list->Move(0, 1);
    EXPECT_EQ(mediator.GetAssistantAxisNet(point), assistant);
    EXPECT_EQ(list->GetCount(), 2);
    mediator.RemoveAxisNet(ortho);
    EXPECT_EQ(list->GetCount(), 1);
}

// ---- On the document's current sheet, through the plan view's mediator ----

TEST_F(PlanMediatorScene, DigitizingAndRegionCollectingEditTheCurrentShape)
{
    TCaDigitizerShape* shape = kvld::test::AddRectShape(*FSheet, "a", 0, 0, 10, 10);
    TCaDigitizerShape* other = kvld::test::AddRectShape(*FSheet, "b", 20, 0, 30, 10);
    TCaImageMediator mediator;
    mediator.SetCurrentShape(shape);
    // Drawing state 2 puts the current shape into editing in modes 1 and 20 but not in 4 and 12.
    // State 0 takes it out again, so the next mode starts from a shape at rest.
    for (std::uint8_t mode : {4, 12}) {
        mediator.SetDrawMode(mode);
        mediator.SetDrawState(2);
        EXPECT_FALSE(shape->IsDrawing()) << "draw mode " << int(mode);
    }
    for (std::uint8_t mode : {1, 20}) {
        mediator.SetDrawMode(mode);
        mediator.SetDrawState(2);
        EXPECT_TRUE(shape->IsDrawing()) << "draw mode " << int(mode);
        mediator.SetDrawState(0);
        EXPECT_FALSE(shape->IsDrawing());
    }

    // Editing is switched on again so that replacing the shape has something to end. The newcomer
    // is not put into editing, although the draw state was 2 when it came.
    mediator.SetDrawMode(1);
    mediator.SetDrawState(2);
    mediator.SetCurrentShape(other);
    EXPECT_FALSE(shape->IsDrawing()) << "the replaced shape's edit ends";
    EXPECT_FALSE(other->IsDrawing());
    EXPECT_EQ(mediator.GetCurrentShape(), other);
}

// The third argument is the height from which y is turned upward: 500 - 40 = 460. The second call
// would give 500 - 60 = 440, but by then the list holds a net and keeps 460. The sheet's own
// reference point follows both calls.
TEST_F(PlanMediatorScene, TheAxisNetReferenceSetsTheBasePointOnlyOfAnEmptyList)
{
    TCaImageMediator mediator;
    TCaAxisNetList& list = *FProject.GetAxisNetList();
    mediator.SetAxisNetReference(30, 40, 500);
    double x = 0, y = 0;
    ASSERT_TRUE(FSheet->GetAxisNetRefPoint(x, y));
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(30.0, 40.0));
    EXPECT_EQ(std::make_pair(list.GetLastInsertPoint().GetX(), list.GetLastInsertPoint().GetY()),
              std::make_pair(30.0, 460.0))
        << "measured upward";

    kvld::test::LinkToAnAxisNet(FProject, *FSheet);
    mediator.SetAxisNetReference(50, 60, 500);
    ASSERT_TRUE(FSheet->GetAxisNetRefPoint(x, y));
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(50.0, 60.0));
    EXPECT_EQ(list.GetLastInsertPoint().GetY(), 460.0) << "a list with a net keeps its base point";
}

// Binding works on both ends: the sheet's link is marked as having an axis net, and the list takes
// the sheet as the one it is viewed on.
TEST_F(PlanMediatorScene, BindingTheListViewsItOnTheSheet)
{
    TCaImageMediator mediator;
    auto* link = dynamic_cast<TCaAxisNetListLink*>(FSheet->GetAxisNetListLink());
    ASSERT_NE(link, nullptr);
    EXPECT_FALSE(link->GetHasAxisNet());
    mediator.BindAxisNetListToBluePrint();
    EXPECT_TRUE(link->GetHasAxisNet());
    EXPECT_EQ(FProject.GetAxisNetList()->GetViewSheetObject(), FSheet);
}

// Unset means that both coordinates are zero. (5, 6) is taken from (0, 0), (7, 8) is then refused,
// and (0, 3) counts as set although its x is zero.
TEST_F(PlanMediatorScene, TheOriginIsSetOnlyWhileItIsUnset)
{
    TCaImageMediator mediator;
    TCaAxisNetList& list = *FProject.GetAxisNetList();
    mediator.SetAxisNetOriginIfUnset(5, 6);
    EXPECT_EQ(std::make_pair(list.GetDipX(), list.GetDipY()), std::make_pair(5.0, 6.0));
    mediator.SetAxisNetOriginIfUnset(7, 8);
    EXPECT_EQ(std::make_pair(list.GetDipX(), list.GetDipY()), std::make_pair(5.0, 6.0));
    list.SetDipPointValues(0, 3);
    mediator.SetAxisNetOriginIfUnset(7, 8);
    EXPECT_EQ(std::make_pair(list.GetDipX(), list.GetDipY()), std::make_pair(0.0, 3.0)) << "only (0, 0) is unset";
}

// The mediator works on a link of its own, filled by RefreshAxisNetLink with the sheet as owner.
// Its conversion uses the sheet's scales: with reference (10, 10) and scale 2, image point (15,
// 20) gives (10, 20).
TEST_F(PlanMediatorScene, TheOwnLinkCopiesTheSheetsLinkAndMovesTheOrigin)
{
    kvld::test::LinkToAnAxisNet(FProject, *FSheet);
    FSheet->SetHorzScale(2);
    FSheet->SetVertScale(2);
    FSheet->SetAxisNetRefPoint(10, 10);
    TCaAxisNetList& list = *FProject.GetAxisNetList();
    list.SetDipPointValues(100, 40);
    TCaImageMediator mediator;
    mediator.RefreshAxisNetLink();
    TCaAxisNetListLink& own = *mediator.GetOwnAxisNetLink();
    EXPECT_EQ(own.GetOwner(), FSheet);
    EXPECT_EQ(std::make_pair(own.GetRefX(), own.GetRefY()), std::make_pair(10.0, 10.0));
    double mx = 0, my = 0;
    mediator.ImageToModel(mx, my, 15, 20, &own);
    EXPECT_EQ(std::make_pair(mx, my), std::make_pair(10.0, 20.0)) << "with the sheet's scales";

    // The list's origin (100, 40) lies at image offset (50, 20): the origin
    // goes to (70, 30) by moving the reference point by (20, 10).
    mediator.SetSnapPoint("端点", 1, 1);
    mediator.MoveAxisNetOrigin(70, 30);
    EXPECT_EQ(std::make_pair(own.GetRefX(), own.GetRefY()), std::make_pair(30.0, 20.0));
    double x = 0, y = 0;
    ASSERT_TRUE(FSheet->GetAxisNetRefPoint(x, y));
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(30.0, 20.0));
    EXPECT_FALSE(mediator.GetSnapPoint(x, y)) << "the snap point is cleared";
}

// The two links end in different states. The mediator's own one is marked just for the length of
// the move and then gets its old flag back, whereas the sheet's link stays marked and takes the
// same reference point.
TEST_F(PlanMediatorScene, MovingTheOriginMarksTheSheetsLinkAndRestoresTheOwnOne)
{
    TCaImageMediator mediator;
    auto* link = dynamic_cast<TCaAxisNetListLink*>(FSheet->GetAxisNetListLink());
    ASSERT_NE(link, nullptr);
    mediator.RefreshAxisNetLink();
    TCaAxisNetListLink& own = *mediator.GetOwnAxisNetLink();
    ASSERT_FALSE(own.GetHasAxisNet());
    mediator.MoveAxisNetOrigin(5, 7);
    EXPECT_EQ(std::make_pair(own.GetRefX(), own.GetRefY()), std::make_pair(5.0, 7.0)) << "moved while marked";
    EXPECT_FALSE(own.GetHasAxisNet()) << "restored";
    EXPECT_TRUE(link->GetHasAxisNet());
    EXPECT_EQ(std::make_pair(link->GetRefX(), link->GetRefY()), std::make_pair(5.0, 7.0));
}
