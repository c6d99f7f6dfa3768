// Ring beams generated along brick walls: which walls qualify by their clear
// height and foundation height, what a ring beam is given, that a second run
// replaces the generated ones only, and the checks of the settings form.
#include "BusiModel/Commands/Generation/unCaAdaptiveLayoutRingBeamCommand.h"

#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Commands/Framework/unCaCommandFactory.h"
#include "BusiModel/Commands/Generation/unCaCopingDispositionCommand.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "BusiModel/Steel/unCaSteelProportionList.h"
#include "BusiModel/Shapes/unCaBaseParasiticPoint.h"
#include "BusiModel/Commands/SystemLibrary.h"
#include "WallGenerationScene.h"
#include "BusiModel/Commands/RecordedScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using TRingBeams = TCaAdaptiveLayoutRingBeamCommand;
using TSettings = kvld::TAdaptiveRingBeamSettings;

// Runs the ring-beam command on the wall scene with a scripted settings form. A test fills
// FSettings and FOk first and then calls Started, because the form is answered while the command
// starts.
class AdaptiveLayoutRingBeam : public kvld::test::WallGenerationScene {
protected:
    AdaptiveLayoutRingBeam()
    {
        // The scene's ring-beam definition belongs to the sheet's floor, so
        // the runs take it.
        FGirder->SetFloorIDPath(FSheet->GetMapToFloor()->GetIDPath());
        // The answer replaces the command's settings as a whole, even when FOk is false, so a
        // cancelled run that went on regardless would have valid settings and make beams.
        kvld::SetAdaptiveRingBeamDialog([this](TSettings& Settings) {
            ++FShown;
            Settings = FSettings;
            return FOk;
        });
        // With the current sheet as the range a run finishes inside Started; without a range the
        // command waits for walls to be picked.
        FSettings.CurrentSheet = true;
    }
    // The form handler captures this fixture and is held outside it, so it has to be taken back
    // before the fixture goes.
    ~AdaptiveLayoutRingBeam() override { kvld::SetAdaptiveRingBeamDialog(nullptr); }

    // A brick wall 6 m long of the clear height, its foundation as high.
    TCaDigitizerShape* WallOf(double ClearHeight, double Y = 0, double Foundation = 0)
    {
        // The height comes in metres and the wall top in millimetres: 4.5 gives a top at 4500,
        // from which Wall derives the clear height 4.5 again.
        TCaDigitizerShape* wall = Wall({{0, Y}, {6000, Y}}, 0, ClearHeight * 1000, 6);
        TCaCompParamList* floor = kvld::ComponentOf(wall)->GetFloorComponent(0)->GetParamList();
        kvld::TUndoSuspendScope suspended;
        floor->AddParam("砖基础高度", "砖基础高度", etEditBox, pitInput, ptNumber, "", false,
                        kvld::FloatToStr(Foundation));
        // Wall calculated the list before the foundation height was in it, so it is calculated
        // once more.
        floor->CalculateParamList();
        return wall;
    }
    std::string ParamOf(TCaDigitizerShape* Shape, const char* Code)
    {
        // Gives the expression as written and not its value, which lets the tests compare
        // elevation formulas.
        return kvld::ComponentOf(Shape)->GetFloorComponent(0)->GetParamList()->GetParamExprByCode(Code);
    }

    TSettings FSettings;
    bool FOk = true;
    int FShown = 0;
};

// The scene's project keeps its values in whole units, so the limits move
// about whole heights here.
TEST_F(AdaptiveLayoutRingBeam, ClearAndFoundationHeightsMustExceedTheirLimitsByMoreThanAHundredthOfAMillimetre)
{
    // Limit is in metres, Beam in millimetres, both as typed text. Body is the expected answer for
    // the wall body, Base the one for the foundation.
    struct TCase {
        double Clear, Foundation;
        const char* Limit;
        const char* Beam;
        bool Body, Base;
    };
    // A limit of 3.999995 m is 0.005 mm below a 4 m wall and counts as equal, while 3.99998 m is
    // 0.02 mm below and is exceeded. The beam height works the other way round for the body:
    // 4000.005 mm still fits a 4000 mm wall, 4000.02 mm does not. The foundation is held against
    // the beam height alone, so 2 m passes in the fourth case although the wall limit is 4 m.
    const TCase cases[] = {
        {4, 1, "4", "1000", false, false},            // equal to the limits
        {4, 1, "3.999995", "999.995", false, false},  // above them within a hundredth of a millimetre
        {4, 1, "3.99998", "999.98", true, true},
        {5, 2, "4", "240", true, true},
        {4, 0, "0.1", "4000.02", false, false},       // above the limit, below the ring beam
        {4, 0, "0.1", "4000.005", true, false},       // below it within the tolerance
    };
    for (const TCase& c : cases) {
        TRingBeams command;
        command.GetSettings().WallHeight = c.Limit;
        command.GetSettings().BeamHeight = c.Beam;
        TCaDigitizerShape* wall = WallOf(c.Clear, 0, c.Foundation);
        EXPECT_EQ(command.WallQualifies(wall), c.Body) << c.Limit << " " << c.Beam;
        EXPECT_EQ(command.FoundationQualifies(wall), c.Base) << c.Limit << " " << c.Beam;
    }
    TRingBeams command;
    // A beam height that is no number disqualifies both, however high the wall and its foundation
    // are.
    command.GetSettings().BeamHeight = "高";
    EXPECT_FALSE(command.WallQualifies(WallOf(5)));
    EXPECT_FALSE(command.FoundationQualifies(WallOf(5, 0, 1)));
}

TEST_F(AdaptiveLayoutRingBeam, ATallWallGetsOneGeneratedRingBeamHostedOnItWithTheBodyTop)
{
    // The default limit lies between the two heights, so the 4.5 m wall qualifies and the 3 m one
    // does not.
    TCaDigitizerShape* tall = WallOf(4.5);
    TCaDigitizerShape* low = WallOf(3, 3000);
    TRingBeams& command = Started<TRingBeams>();
    EXPECT_EQ(FShown, 1);
    // State 3 is the ended state, which a cancelled run reaches too; GetChanged tells a run that
    // made something from one that did not.
    EXPECT_EQ(command.GetState(), 3);
    EXPECT_TRUE(command.GetChanged());
    const std::vector<TCaDigitizerShape*> beams = ShapesOf(FGirder);
    ASSERT_EQ(beams.size(), 1u);
    EXPECT_EQ(Vertices(*beams[0]), (std::vector<GPointF>{{0, 0}, {6000, 0}}));
    // The beam leaves two points on its host wall, and the low wall without a beam has none.
    EXPECT_EQ(tall->GetParasiticPoints().size(), 2u);
    EXPECT_TRUE(low->GetParasiticPoints().empty());
    // This mark is what a later run goes by: beams with "否" are replaced, those with "是" are kept.
    EXPECT_EQ(ParamOf(beams[0], "是否手动布置"), "否");
    // The top stays a formula over the storey elevation and the section height, so it is not fixed
    // to the numbers of this run.
    EXPECT_EQ(ParamOf(beams[0], "顶标高"), "[构件!楼地面标高]+[参数图!高]");
    EXPECT_EQ(dynamic_cast<TCaShapeLineArea&>(*beams[0]->GetShapeGraphic()).GetBaseLineType(), 4);
}

TEST_F(AdaptiveLayoutRingBeam, ASecondRunReplacesTheGeneratedRingBeamsButKeepsThosePlacedByHand)
{
    TCaDigitizerShape* wall = WallOf(4.5);
    Started<TRingBeams>();
    ASSERT_EQ(ShapesOf(FGirder).size(), 1u);
    Started<TRingBeams>();
    ASSERT_EQ(ShapesOf(FGirder).size(), 1u);
    // Still two points and not four: replacing the beam also takes the old one's points off the
    // wall.
    EXPECT_EQ(wall->GetParasiticPoints().size(), 2u);

    // The only beam now counts as placed by hand, so the third run leaves it and adds its own,
    // which makes two.
    kvld::MarkPlacedByHand(*kvld::ComponentOf(ShapesOf(FGirder)[0])->GetFloorComponent(0), true);
    Started<TRingBeams>();
    EXPECT_EQ(ShapesOf(FGirder).size(), 2u);
}

TEST_F(AdaptiveLayoutRingBeam, AWallCanGetABodyAndAFoundationRingBeam)
{
    // The foundation is 0.5 m high, more than the default beam height, so the wall qualifies for
    // both beams once OnBase is set.
    WallOf(4.5, 0, 0.5);
    FSettings.OnBase = true;
    Started<TRingBeams>();
    const std::vector<TCaDigitizerShape*> beams = ShapesOf(FGirder);
    ASSERT_EQ(beams.size(), 2u);
    std::vector<std::string> tops{ParamOf(beams[0], "顶标高"), ParamOf(beams[1], "顶标高")};
    // Sorting makes the check independent of the order of the shapes; "(" sorts before "[", so the
    // foundation beam's formula comes first. That formula takes the mean of the host's two bottom
    // elevations, the body's takes the storey elevation.
    std::sort(tops.begin(), tops.end());
    EXPECT_EQ(tops, (std::vector<std::string>{"([宿主!起点底标高]+[宿主!终点底标高])/2+[参数图!高]",
                                              "[构件!楼地面标高]+[参数图!高]"}));
}

TEST_F(AdaptiveLayoutRingBeam, ARunOverTheProjectThatMakesNothingLeavesNoDefinitionAndNoStep)
{
    // Loaded first, because the run has to make a ring-beam definition of its own here.
    kvld::test::LoadShippedSystemLibrary();
    // Not the sheet floor's definition: the run makes its own and drops it.
    FGirder->SetFloorIDPath("");
    // Too low to qualify, so the definition made for the run ends up without a single beam.
    WallOf(3);
    FSettings.CurrentSheet = false;
    FSettings.WholeProject = true;
    TRingBeams& command = Started<TRingBeams>();
    EXPECT_EQ(command.GetState(), 3);
    EXPECT_FALSE(command.GetChanged());
    int definitions = 0;
    TCaComponentSetList* list = FProject->GetComponentSetList();
    for (int i = 0; i < list->GetCount(); ++i)
        definitions += list->GetComponentSet(i)->GetCompSubClass() == "圈梁" ? 1 : 0;
    // The one left is the scene's own FGirder; a second would be the run's definition left behind.
    EXPECT_EQ(definitions, 1);
    // This also needs a scene that records nothing while it is set up, which is why parameters are
    // added with undo suspended.
    EXPECT_FALSE(TCaUndoRedoManager::GetInstance().CanUndo(1));
}

TEST_F(AdaptiveLayoutRingBeam, CancelEndsTheCommandAndWithoutARangeTheWallsArePicked)
{
    WallOf(4.5);
    // The wall would qualify, so the missing beam is due to the cancel alone.
    FOk = false;
    TRingBeams& cancelled = Started<TRingBeams>();
    EXPECT_EQ(cancelled.GetState(), 3);
    EXPECT_TRUE(ShapesOf(FGirder).empty());

    FOk = true;
    FSettings.CurrentSheet = false;
    TRingBeams& command = Started<TRingBeams>();
    // Neither range is set, so the command stays open after the form and waits for the user's
    // picks.
    EXPECT_TRUE(command.GetWaitingForSelection());
    // The click lands on the middle of the wall's drawn line, which runs from (0, 0) to (6000, 0).
    command.MouseDown(TCaMouseButton::Left, 8, 0, 0, ImageOf(3000, 0));
    command.MouseUp(TCaMouseButton::Left, 8, 0, 0, ImageOf(3000, 0));
    // The right click closes the picking and starts the generation on the picked wall.
    command.MouseDown(TCaMouseButton::Right, 16, 5, 5, {});
    command.MouseUp(TCaMouseButton::Right, 16, 5, 5, {});
    EXPECT_EQ(command.GetState(), 3);
    EXPECT_EQ(ShapesOf(FGirder).size(), 1u);
}

TEST_F(AdaptiveLayoutRingBeam, TheFieldsAreCheckedAndWrittenInPlainForm)
{
    struct TCase {
        // Each check rewrites the typed text in place when it accepts it and fills the second
        // string when it refuses.
        bool (*Check)(std::string&, std::string&);
        std::string Typed;
        bool Accepted;
        std::string Result;  // the text, or the message of a refusal
    };
    // The ranges are open at 0 and closed at the upper end. The wall height may have decimals, the
    // beam sizes must be whole numbers, and the width also takes the words "取墙厚" in place of a
    // number.
    const TCase cases[] = {
        {&TSettings::CheckWallHeight, " 004.50 ", true, "4.5"},
        {&TSettings::CheckWallHeight, "0", false, "请输入(0,500]之间的实数"},
        {&TSettings::CheckWallHeight, "500.5", false, "请输入(0,500]之间的实数"},
        {&TSettings::CheckBeamHeight, "0240", true, "240"},
        {&TSettings::CheckBeamHeight, "240.5", false, "请输入(0,50000]之间的整数"},
        {&TSettings::CheckBeamWidth, "取墙厚", true, "取墙厚"},
        {&TSettings::CheckBeamWidth, "50001", false, "请输入(0,50000]之间的整数"},
        {&TSettings::CheckLimbs, "4", true, "4"},
        {&TSettings::CheckLimbs, "11", false, "请输入[1,10]之间的整数"},
        {&TSettings::CheckLimbs, "0", false, "请输入[1,10]之间的整数"},
    };
    for (const TCase& c : cases) {
        std::string text = c.Typed;
        std::string message;
        EXPECT_EQ(c.Check(text, message), c.Accepted) << c.Typed;
        EXPECT_EQ(c.Accepted ? text : message, c.Result) << c.Typed;
    }
}

TEST_F(AdaptiveLayoutRingBeam, TheHoopAndTheLimbCountFollowEachOther)
{
    // The project knows the diameters 8 and 12.
    TCaSteelProportionList* weights = kvld::CurProjectSettingsMngrs()->GetSteelProportionList();
    // Diameters are checked against this list, so it has to be filled before any steel text is
    // checked.
    ASSERT_NE(weights, nullptr);
    weights->AddProportion("8", "0.395", "1", kOrdinarySteel);
    weights->AddProportion("12", "0.888", "1", kOrdinarySteel);
    std::string hoop = "a8-150";
    std::string message;
    ASSERT_TRUE(TSettings::CheckSteel("箍筋", hoop, message)) << message;
    TSettings settings;
    // The limb count works both ways: a hoop without brackets gets the current count appended, and
    // one with brackets sets the count, as "A10@200(4)" does below.
    settings.TakeHoop(hoop);
    EXPECT_EQ(settings.Hoop, "A8@150(2)");
    EXPECT_EQ(settings.Limbs, "2");
    settings.TakeHoop("A8@150");
    EXPECT_EQ(settings.Hoop, "A8@150(2)") << "the limbs appended";
    settings.TakeHoop("A10@200(4)");
    EXPECT_EQ(settings.Limbs, "4");
    // An empty hoop stays empty and does not turn into a bare "(4)".
    settings.TakeHoop("");
    EXPECT_EQ(settings.Hoop, "");

    // Only a count already in brackets is exchanged. Text behind the closing bracket is dropped,
    // and a hoop without brackets comes back as it was.
    EXPECT_EQ(TSettings::HoopWithLimbs("A8@150(2)", "4"), "A8@150(4)");
    EXPECT_EQ(TSettings::HoopWithLimbs("A8@150(2)X", "3"), "A8@150(3)");
    EXPECT_EQ(TSettings::HoopWithLimbs("A8@150", "4"), "A8@150");

    // Blanks alone are accepted as no steel and written as an empty text.
    std::string empty = "  ";
    EXPECT_TRUE(TSettings::CheckSteel("上部通长筋", empty, message));
    EXPECT_EQ(empty, "");
    // The accepted text is normalized: the grade letter becomes upper case and the leading zero of
    // the diameter goes.
    std::string upper = "2b012";
    EXPECT_TRUE(TSettings::CheckSteel("上部通长筋", upper, message)) << message;
    EXPECT_EQ(upper, "2B12");
    // A refusal names the steel, but for the hoop.
    std::string bad = "2B13";
    EXPECT_FALSE(TSettings::CheckSteel("上部通长筋", bad, message));
    // rfind at position 0 tests for a prefix, so only the start of the message is fixed.
    EXPECT_EQ(message.rfind("上部通长筋", 0), 0u) << message;
    bad = "A13@150";
    EXPECT_FALSE(TSettings::CheckSteel("箍筋", bad, message));
    EXPECT_EQ(message.rfind("钢筋直径", 0), 0u) << message;
}

// The main window's actions "自动生成圈梁" and "按门窗生成压顶" start these by name.
TEST_F(AdaptiveLayoutRingBeam, BothGenerationsAreCreatedByTheirNamesInAnyLetterCase)
{
    for (const char* name : {"TCaAdaptiveLayoutRingBeamCommand", "tcaadaptivelayoutringbeamcommand",
                             "TCaCopingDispositionCommand", "TCACOPINGDISPOSITIONCOMMAND"}) {
        std::unique_ptr<TCaBaseCommand> command = GetCommandFactory().CreateCommand(name);
        ASSERT_NE(command, nullptr) << name;
    }
    auto coping = GetCommandFactory().CreateCommand("TCaCopingDispositionCommand");
    // The factory hands out the base class; the cast shows that the name led to the right command
    // and opens its own getters.
    auto* copings = dynamic_cast<TCaCopingDispositionCommand*>(coping.get());
    ASSERT_NE(copings, nullptr);
    EXPECT_EQ(copings->GetAutoSubClass(), "压顶");
    EXPECT_EQ(copings->GetSectionShapeClass(), "TCaRectangleWallCapParameterizeShape");
    TRingBeams rings;
    EXPECT_EQ(rings.GetAutoSubClass(), "圈梁");
    EXPECT_EQ(rings.GetSectionShapeClass(), "TCaRectQuanGirderParameterizeShape");
}

// The second run's step takes the first run's ring beam off the sheet with
// its component and storey components; undo gives it back whole.
class RecordedAdaptiveLayoutRingBeam : public kvld::test::TRecorded<AdaptiveLayoutRingBeam> {};

TEST_P(RecordedAdaptiveLayoutRingBeam, ASecondRunIsOneStepThatUndoes)
{
    WallOf(4.5);
    // The first run stays outside the recorded step, so the step below holds the replacement only.
    Started<TRingBeams>();
    FMediator.SetCurrentCommand(nullptr);
    ASSERT_EQ(ShapesOf(FGirder).size(), 1u);
    ExpectOneStepThatUndoes([&] {
        Started<TRingBeams>();
        FMediator.SetCurrentCommand(nullptr);
        EXPECT_EQ(ShapesOf(FGirder).size(), 1u);
    });
}

// A TEST_P runs only when it is instantiated; this gives one run for each undo backend.
KVLD_INSTANTIATE_FOR_UNDO_BACKENDS(RecordedAdaptiveLayoutRingBeam);

} // namespace
