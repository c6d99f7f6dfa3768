// Construct pillars generated on the walls of a sheet: placed on their walls,
// replaced by a second run, and their definition made from the library.
#include "BusiModel/Commands/Generation/unCaAutoGenConstructPillarCommand.h"

#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Shapes/unCaBaseParasiticPoint.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Commands/RecordedScene.h"
#include "BusiModel/Commands/SlabCommandScene.h"
#include "BrickWallThickness.h"
#include "BusiModel/Commands/SystemLibrary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kvld::test::SlabCommandScene;

// Replaces the settings dialog by a hook that counts its calls, lets FEdit change the settings and
// answers with FOk. By default the current sheet is the range, so a run goes through to its end
// without picking.
class AutoGenConstructPillar : public SlabCommandScene {
protected:
    AutoGenConstructPillar()
    {
        // The pillar definition is made from this library, so it has to be loaded before a run.
        kvld::test::LoadShippedSystemLibrary();
        kvld::SetConstructPillarSettingsDialog([this](kvld::TAutoGenConstructPillarSettings& Settings) {
            ++FShown;
            if (FEdit)
                FEdit(Settings);
            return FOk;
        });
    }
    ~AutoGenConstructPillar() override
    {
        // The mediator lets go of the command first; then the hook is removed, since it captured
        // this fixture and would otherwise outlive it.
        FMediator.SetCurrentCommand(nullptr);
        kvld::SetConstructPillarSettingsDialog(nullptr);
    }
    // A brick wall 240 thick along the points.
    TCaDigitizerShape* Wall(std::vector<GPointF> Points)
    {
        return kvld::test::WithWallThickness(Beam(std::move(Points), "砖墙", "墙"));
    }
    TCaAutoGenConstructPillarCommand& Run()
    {
        auto& command = Cached<TCaAutoGenConstructPillarCommand>();
        // The proxy has to be in place before the start, because with a range chosen the whole
        // generation happens inside StartOnMediator.
        command.SetProxy(&FProxy);
        StartOnMediator<TCaAutoGenConstructPillarCommand>();
        return command;
    }
    std::vector<TCaDigitizerShape*> Pillars() const
    {
        std::vector<TCaDigitizerShape*> pillars;
        for (TCaDigitizerShape* shape : kvld::PlacedShapesOf(*FSheet))
            if (shape->GetCompSubClass() == "构造柱")
                pillars.push_back(shape);
        return pillars;
    }
    // Counts over the whole project and not just the sheet's floor, so a stray definition on
    // another floor would show up too.
    int DefinitionsOf(std::string_view SubClass) const
    {
        int count = 0;
        TCaComponentSetList* list = FProject->GetComponentSetList();
        for (int i = 0; i < list->GetCount(); ++i)
            count += list->GetComponentSet(i)->GetCompSubClass() == SubClass ? 1 : 0;
        return count;
    }

    int FShown = 0;
    bool FOk = true;
    // Settings that are not touched here keep their defaults. With FEdit set to null no range is
    // chosen, and the command waits for picked walls.
    std::function<void(kvld::TAutoGenConstructPillarSettings&)> FEdit = [](kvld::TAutoGenConstructPillarSettings& S) {
        S.CurBluePrint = true;
    };
};

TEST_F(AutoGenConstructPillar, TheCurrentSheetsWallsGetPillarsHostedOnThem)
{
    // The end pillars at 100 and 5900 are 5800 apart, more than the default largest spacing of
    // 3500. One more pillar at 3000 leaves two gaps of 2900, which makes three.
    TCaDigitizerShape* wall = Wall({{0, 0}, {6000, 0}});
    auto& command = Run();
    EXPECT_EQ(FShown, 1);
    EXPECT_EQ(command.GetState(), 3);
    // Free ends at 100 and 5900, and the spacing's middle at 3000.
    const std::vector<TCaDigitizerShape*> pillars = Pillars();
    EXPECT_EQ(pillars.size(), 3u);
    // Each pillar is hosted by one point on the wall, so the two counts have to agree.
    EXPECT_EQ(wall->GetParasiticPoints().size(), pillars.size());
    EXPECT_EQ(DefinitionsOf("构造柱"), 1);
    for (TCaDigitizerShape* pillar : pillars) {
        TCaBluePrintComponent* component = kvld::ComponentOf(pillar);
        ASSERT_NE(component, nullptr);
        EXPECT_FALSE(kvld::IsPlacedByHand(*component->GetFloorComponent(0)));
    }
}

TEST_F(AutoGenConstructPillar, AnLJointGetsOnePillarThoughBothWallsComputeIt)
{
    Wall({{0, 0}, {6000, 0}});
    Wall({{6000, 0}, {6000, 4000}});
    // Leaves WallAndWall as the one rule still on, so the free ends at (0, 0) and (6000, 4000) and
    // the spacing along the walls add no pillars.
    FEdit = [](kvld::TAutoGenConstructPillarSettings& S) {
        S.CurBluePrint = true;
        S.BothSides = S.SingleWall = S.Distance = false;
    };
    auto& command = Run();
    // Both walls end at (6000, 0) and each yields a pillar there; the second must be recognised as
    // a duplicate.
    ASSERT_EQ(Pillars().size(), 1u);
    const TCaDigitizerShape& pillar = *Pillars().front();
    ASSERT_GE(const_cast<TCaDigitizerShape&>(pillar).GetPointList()->GetCount(), 1);
    TCaPoint* at = const_cast<TCaDigitizerShape&>(pillar).GetPointList()->GetPoint(0);
    EXPECT_NEAR(at->GetX(), 6000, 1);
    EXPECT_NEAR(at->GetY(), 0, 1);
    EXPECT_FALSE(command.GetArcFlag());
}

TEST_F(AutoGenConstructPillar, ASecondRunReplacesTheGeneratedPillars)
{
    TCaDigitizerShape* wall = Wall({{0, 0}, {6000, 0}});
    Run();
    const std::size_t first = Pillars().size();
    ASSERT_GT(first, 0u);
    Run();
    // Without the removal of the first run's pillars there would be twice as many. The wall's
    // points are checked as well, since a removed pillar must not leave its hosting point behind.
    EXPECT_EQ(Pillars().size(), first);
    EXPECT_EQ(wall->GetParasiticPoints().size(), first);
    EXPECT_EQ(DefinitionsOf("构造柱"), 1);
}

TEST_F(AutoGenConstructPillar, CancelOrNoRuleChangesNothingAndLeavesNoDefinition)
{
    Wall({{0, 0}, {6000, 0}});
    FOk = false;
    Run();
    EXPECT_TRUE(Pillars().empty());
    // A definition may exist only if a pillar uses it: neither a cancelled dialog nor a run that
    // yields no place may leave one in the project.
    EXPECT_EQ(DefinitionsOf("构造柱"), 0);

    FOk = true;
    // The range is given but all four rules are off, so the run starts and finds nothing to place.
    FEdit = [](kvld::TAutoGenConstructPillarSettings& S) {
        S.CurBluePrint = true;
        S.WallAndWall = S.BothSides = S.SingleWall = S.Distance = false;
    };
    Run();
    EXPECT_TRUE(Pillars().empty());
    EXPECT_EQ(DefinitionsOf("构造柱"), 0);
}

TEST_F(AutoGenConstructPillar, WithoutARangeTheUserPicksTheWalls)
{
    Wall({{0, 0}, {6000, 0}});
    TCaDigitizerShape* other = Wall({{0, 3000}, {6000, 3000}});
    FEdit = nullptr;
    auto& command = Run();
    EXPECT_TRUE(command.GetWaitingForSelection());
    // Press and release at the same point on the upper wall pick it; the right click that follows
    // confirms the selection and runs.
    command.MouseDown(TCaMouseButton::Left, 8, 0, 0, ImageOf(3000, 3000));
    command.MouseUp(TCaMouseButton::Left, 8, 0, 0, ImageOf(3000, 3000));
    command.MouseDown(TCaMouseButton::Right, 16, 5, 5, {});
    command.MouseUp(TCaMouseButton::Right, 16, 5, 5, {});
    EXPECT_EQ(command.GetState(), 3);
    // All three pillars are on the picked wall, so the lower wall, though just as long, got none.
    EXPECT_EQ(Pillars().size(), 3u);
    EXPECT_EQ(other->GetParasiticPoints().size(), 3u);
}

TEST(AutoGenConstructPillarSettings, TheWidthAndSteelFieldsAreChecked)
{
    std::string message;
    EXPECT_TRUE(kvld::TAutoGenConstructPillarSettings::CheckWinDoorWidth("1200", message));
    // Two values lie just outside the range at either end, one is not a whole number and one is
    // not a number at all.
    for (const char* bad : {"-1", "100001", "12.5", "宽"}) {
        EXPECT_FALSE(kvld::TAutoGenConstructPillarSettings::CheckWinDoorWidth(bad, message)) << bad;
        EXPECT_EQ(message, "宽度范围必须是[0~100000]内的整数！");
    }
    const kvld::TAutoGenConstructPillarSettings defaults;
    const kvld::TConstructPillarRules rules = defaults.Rules(200);
    EXPECT_EQ(rules.LeastOpeningWidth, 1200);
    EXPECT_EQ(rules.LargestSpacing, 3500);
    kvld::TAutoGenConstructPillarSettings typed;
    // Text that cannot be read as a number does not fail here: Rules falls back to the default
    // width of 1200.
    typed.WinDoorWidth = "x";
    typed.DistanceText = "";
    EXPECT_EQ(typed.Rules(200).LeastOpeningWidth, 1200);
    EXPECT_EQ(typed.Rules(200).LargestSpacing, 3500);
}

// The second run's step takes the first run's pillars off the sheet with
// their components and storey components; undo gives them back whole.
class RecordedAutoGenConstructPillar : public kvld::test::TRecorded<AutoGenConstructPillar> {};

TEST_P(RecordedAutoGenConstructPillar, ASecondRunIsOneStepThatUndoes)
{
    Wall({{0, 0}, {6000, 0}});
    Run();
    // Takes the first run's command off the mediator before the recorded step begins, so that the
    // step holds the second run alone.
    FMediator.SetCurrentCommand(nullptr);
    const std::size_t first = Pillars().size();
    ASSERT_GT(first, 0u);
    // The first run stays outside the lambda because its pillars are the state that undo has to
    // restore.
    ExpectOneStepThatUndoes([&] {
        Run();
        FMediator.SetCurrentCommand(nullptr);
        EXPECT_EQ(Pillars().size(), first);
    });
}

// The TEST_P above runs only for the parameters supplied here, once per undo backend.
KVLD_INSTANTIATE_FOR_UNDO_BACKENDS(RecordedAutoGenConstructPillar);

} // namespace
