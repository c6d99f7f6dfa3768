// The pillar conversion base: the section kind of an outline and the turn a
// stored section takes, the names of unrecognised pillars, the pillar kind
// from the current definition, and outlines of wall arms becoming pillar
// definitions and pillars centred on them; the shipped store's sections.
#include "BusiModel/Commands/PillarConversion/unCaCovertPillarDisposeBaseCommand.h"
#include "BusiModel/Commands/PillarConversion/OutlineFigures.h"

#include "BusiModel/Commands/PillarConversion/kvldMatchSamples.h"
#include "BusiModel/Commands/PillarConversion/unCaDistinguishAbnormityPillarBaseCommand.h"
#include "BusiModel/Commands/PillarConversion/unCaWallSegLineList.h"
#include "BusiModel/Params/unCaParameterizePoint.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "BusiModel/SectionShapes/unCaCustomParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaParameterizeShapeStore.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Commands/SlabCommandScene.h"
#include "BusiModel/Commands/SystemLibrary.h"
#include "Platform/Core/kvldContextCore.h"
#include "Platform/Core/kvldNumText.h"
#include "support/ElementHolder.h"
#include "support/ProgramDataScope.h"
#include "support/TempFolder.h"

#include "BusiModel/Foundation/unCaUndoRedoObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

namespace {

using kvld::test::SlabCommandScene;
using kvld::test::Turned;

// The base's protected rules, reachable for the tests.
class TOpenPillarBase : public TCaCovertPillarDisposeBaseCommand {
public:
    using TCaCovertPillarDisposeBaseCommand::ReferenceEdgeAngle;
    using TCaCovertPillarDisposeBaseCommand::SectionRotation;
};

// The answer to the pillar-kind question.
struct TPillarKindAnswer {
    // False plays a cancelled dialog: DoExecute then returns false and leaves the kind and the
    // pillar name as they were.
    bool Ok = true;
    // For a wall definition 0 gives 暗柱 with the label AZ, and 1 gives 端柱 with DZ.
    int Choice = 0;
    // Counts the calls, which tells a kind read from the current definition from one the user was
    // asked for.
    int Asked = 0;
};

TEST(CovertPillarRules, AStoredSectionTurnsByTheReferenceEdgeUnlessItIsAxisParallel)
{
    struct Case {
        const char* Name;
        double Angle;
        double Rotation;
        bool Keep;
    };
    // A slanted edge is corrected by shape: nothing for the rectangle, L-a and L-e, -90 for L-b
    // (100 gives 10), +180 for L-c (30 gives 210) and +90 for L-d (30 gives 120). Edges within
    // half a degree of an axis, such as 89.6 or 180.5, give 0. The cross is not turned at all and
    // sets the keep flag instead.
    const Case cases[] = {
        {"矩形", 0, 0, false},     {"矩形", 90, 0, false},    {"矩形", 180, 0, false},
        {"矩形", 270, 0, false},   {"矩形", 89.6, 0, false},  {"矩形", 30, 30, false},
        {"L-a形", 30, 30, false},  {"L-b形", 100, 10, false}, {"L-b形", 90, 0, false},
        {"L-c形", 30, 210, false}, {"L-d形", 30, 120, false}, {"L-c形", 180.5, 0, false},
        {"L-d形", 270, 0, false},  {"L-b形", 90.5, 0, false}, {"L-e形", 45, 45, false},
        {"十字形", 30, 0, true},
    };
    for (const Case& c : cases) {
        // Starts false for each case, so the true expected for the cross can only come from the
        // call.
        bool keep = false;
        EXPECT_DOUBLE_EQ(TOpenPillarBase::SectionRotation(c.Name, c.Angle, keep), c.Rotation) << c.Name << c.Angle;
        EXPECT_EQ(keep, c.Keep) << c.Name;
    }
}

// A rectangle's corners all lie equally far from its centre, so nearness could not pick one and
// the first edge is taken. The L below has a single nearest corner.
TEST(CovertPillarRules, TheRectanglesReferenceEdgeIsItsFirstOthersStartNearestTheCentre)
{
    const TArrayGPointF square{{0, 0}, {400, 0}, {400, 600}, {0, 600}};
    EXPECT_NEAR(TOpenPillarBase::ReferenceEdgeAngle("矩形", square), 0, 1e-9);
    // The angle is counted with y upwards while the points have y downwards, so a turn of -30 in
    // plan coordinates reads as +30.
    EXPECT_NEAR(TOpenPillarBase::ReferenceEdgeAngle("矩形", Turned(square, -30)), 30, 1e-9);
    // y grows downwards on the sheet: an edge running down points at 270.
    EXPECT_NEAR(TOpenPillarBase::ReferenceEdgeAngle("矩形", {{0, 0}, {0, 400}, {600, 400}, {600, 0}}), 270, 1e-9);
    // The L's inner corner (200, 200) lies nearest the centre (300, 300).
    const TArrayGPointF l{{0, 0}, {600, 0}, {600, 200}, {200, 200}, {200, 600}, {0, 600}};
    // The edge that starts at (200, 200) runs to (200, 600), which is down the sheet, so its angle
    // is 270 and not 90.
    EXPECT_NEAR(TOpenPillarBase::ReferenceEdgeAngle("L-a形", l), 270, 1e-9);
}

TEST(CovertPillarRules, AnUnrecognisedPillarIsNamedByItsShapeAndMeasuredSizes)
{
    // The sizes are the texts after the equals signs, joined with an asterisk in the order given.
    EXPECT_EQ(TCaCovertPillarDisposeBaseCommand::MakeUnrecognisedName("矩形", {"b=400", "h=600"}),
              "未识别矩形柱400*600");
    // One size alone cannot make the width*height ending, so the name carries none.
    EXPECT_EQ(TCaCovertPillarDisposeBaseCommand::MakeUnrecognisedName("矩形", {"b=400"}), "未识别矩形柱");
    // The shape name goes in unchanged between the prefix and 柱, even when it only says that
    // nothing was recognised.
    EXPECT_EQ(TCaCovertPillarDisposeBaseCommand::MakeUnrecognisedName("UNKNOWN SHAPE!", {}),
              "未识别UNKNOWN SHAPE!柱");
}

// Scene with the shipped system library and a scripted pillar-kind dialog. Tests set the answer in
// FKind before running the command and read FKind.Asked afterwards.
class CovertPillarBase : public SlabCommandScene {
protected:
    CovertPillarBase()
    {
        kvld::test::LoadShippedSystemLibrary();
        // The lambda holds this fixture's address, so the destructor has to clear it; a later call
        // would otherwise reach a dead object.
        kvld::SetWallPillarDistConfirmDialog([this](int& Choice) {
            ++FKind.Asked;
            Choice = FKind.Choice;
            return FKind.Ok;
        });
    }
    ~CovertPillarBase() override { kvld::SetWallPillarDistConfirmDialog(nullptr); }
    TCaCovertPillarDisposeBaseCommand& Command()
    {
        auto& command = Cached<TCaCovertPillarDisposeBaseCommand>();
        command.SetMediator(&FMediator);
        command.SetImageForm(FView);
        return command;
    }
    // An L of two 200 walls meeting at (X, 0).
    static void LArms(TCaWallSegLineList& Arms, double X)
    {
        // 200 is the thickness and 1000 the arm's length; the end point 5000 away only gives the
        // direction. Counting half a thickness beyond the corner, the L covers X - 100 to X + 1000
        // and -100 to 1000 in y.
        Arms.AddSegLine({X, 0}, {X + 5000, 0}, 200, 1000);
        Arms.AddSegLine({X, 0}, {X, 5000}, 200, 1000);
    }
    // Counts the project's definitions of whatever kind, walls included, so tests compare it with
    // a count taken beforehand.
    int DefinitionCount() const { return FProject->GetComponentSetList()->GetCount(); }

    TPillarKindAnswer FKind;
};

// A current 暗柱 or 端柱 settles the kind without a question, the two wall definitions ask the user,
// and a 框架柱 is refused without asking.
TEST_F(CovertPillarBase, ThePillarKindFollowsTheCurrentDefinitionOrTheUsersChoiceForWalls)
{
    struct Case {
        const char* SubClass;
        bool Ok;
        int Choice;
        bool Result;
        const char* Kind;
        const char* Name;
        int Asked;
    };
    const Case cases[] = {
        {"暗柱", true, 0, true, "暗柱", "AZ", 0},  {"端柱", true, 0, true, "端柱", "DZ", 0},
        {"砼墙", true, 1, true, "端柱", "DZ", 1},  {"砖墙", true, 0, true, "暗柱", "AZ", 1},
        {"砖墙", false, 0, false, "x", "y", 1},    {"框架柱", true, 0, false, "x", "y", 0},
    };
    for (const Case& c : cases) {
        Define("墙", c.SubClass, DtArea);
        TCaCovertPillarDisposeBaseCommand& command = Command();
        // "x" and "y" are values that no kind produces, so finding them afterwards proves that a
        // refused run changed neither.
        command.SetSubClass("x");
        command.SetPillarName("y");
        FKind.Ok = c.Ok;
        FKind.Choice = c.Choice;
        // The counter belongs to the fixture and would otherwise add up over the cases.
        FKind.Asked = 0;
        EXPECT_EQ(command.DoExecute(), c.Result) << c.SubClass;
        EXPECT_EQ(command.GetSubClass(), c.Kind) << c.SubClass;
        EXPECT_EQ(command.GetPillarName(), c.Name) << c.SubClass;
        EXPECT_EQ(FKind.Asked, c.Asked) << c.SubClass;
    }
}

// An empty arm list has no outline to build on. The refusal must leave no new definition behind
// and must not switch the current one, so both are compared with their state before the call.
TEST_F(CovertPillarBase, TooFewOutlinePointsPlaceNothingAndKeepTheCurrentDefinition)
{
    TCaComponentSet* current = Define("墙", "砼墙", DtLineArea);
    const int before = DefinitionCount();
    TCaWallSegLineList none;
    EXPECT_FALSE(Command().ConvertWallSegOutline(none));
    EXPECT_EQ(DefinitionCount(), before);
    EXPECT_EQ(FProject->GetComponentSetList()->GetCurrentComponentSet(), current);
}

TEST_F(CovertPillarBase, AnLOfWallArmsBecomesACustomSectionPillarCentredOnIt)
{
    TCaComponentSet* current = Define("墙", "砼墙", DtLineArea);
    TCaCovertPillarDisposeBaseCommand& command = Command();
    // Kind and label are set by hand here; DoExecute, which would ask the dialog for a 砼墙, is not
    // run.
    command.SetSubClass("暗柱");
    command.SetPillarName("AZ");
    const int before = DefinitionCount();
    TCaWallSegLineList arms;
    LArms(arms, 0);
    // Two strips meeting at a corner leave six corners only if they were merged into one polygon;
    // two separate rectangles would have eight.
    ASSERT_EQ(arms.GetOutline().size(), 6u);
    ASSERT_TRUE(command.ConvertWallSegOutline(arms));
    EXPECT_EQ(DefinitionCount(), before + 1);
    // The new definition is added to the project, but after the call the wall's definition is the
    // current one, so the user can go on with it.
    EXPECT_EQ(FProject->GetComponentSetList()->GetCurrentComponentSet(), current);
    // Null says that a definition was made and not an existing one reused.
    EXPECT_EQ(command.GetMatchedSet(), nullptr);
    auto* pillar = dynamic_cast<TCaDigitizerShape*>(FMediator.GetCurrentShape());
    ASSERT_TRUE(pillar);
    const GPointF centre = pillar->GetBoundsCentre();
    // The bounds run from -100 to 1000 on both axes, and (-100 + 1000) / 2 = 450.
    EXPECT_NEAR(centre.X, 450, 1);
    EXPECT_NEAR(centre.Y, 450, 1);
    TCaComponentSet* made = FProject->GetComponentSetList()->FindByName("AZ");
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetCompSubClass(), "暗柱");
    EXPECT_TRUE(dynamic_cast<TCaCustomParameterizeShape*>(made->GetParameterizeShape()));
}

// The base command does not reuse a definition that has the same label and section. It makes a
// second one and numbers the name, so AZ is followed by AZ1.
TEST_F(CovertPillarBase, TwoEqualOutlinesWithOneLabelMakeTwoDefinitions)
{
    Define("墙", "砼墙", DtLineArea);
    TCaCovertPillarDisposeBaseCommand& command = Command();
    command.SetSubClass("暗柱");
    command.SetPillarName("AZ");
    const int before = DefinitionCount();
    // The second L has the same shape, moved by 10000 in x, so the two pillars do not overlap.
    for (double x : {0.0, 10000.0}) {
        TCaWallSegLineList arms;
        LArms(arms, x);
        EXPECT_TRUE(command.ConvertWallSegOutline(arms));
    }
    ASSERT_EQ(DefinitionCount(), before + 2);
    std::vector<std::string> names;
    // The wall's definition sits in the same list, so the sub-class is what picks out the pillars.
    for (int i = 0; i < DefinitionCount(); ++i)
        if (TCaComponentSet* set = FProject->GetComponentSetList()->GetComponentSet(i);
            set->GetCompSubClass() == "暗柱")
            names.push_back(set->GetName());
    // Sorted so that the check does not depend on the order in which the list holds them.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"AZ", "AZ1"}));
}

TEST_F(CovertPillarBase, AKeptLabelFindsItsDefinitionAgainAndPlacesAnotherInstanceOfIt)
{
    Define("墙", "砼墙", DtLineArea);
    // Unlike the base command in the test before, this one takes up an existing definition whose
    // label and section fit.
    TCaDistinguishAbnormityPillarBaseCommand command;
    command.SetMediator(&FMediator);
    command.SetSubClass("暗柱");
    command.SetPillarName("AZ");
    EXPECT_EQ(command.GetShapeCategory(), "墙");
    const int before = DefinitionCount();
    TCaWallSegLineList first, second;
    LArms(first, 0);
    LArms(second, 10000);
    ASSERT_TRUE(command.ConvertWallSegOutline(first));
    EXPECT_EQ(command.GetMatchedSet(), nullptr);
    TCaComponentSet* made = FProject->GetComponentSetList()->FindByName("AZ");
    ASSERT_TRUE(made);
    // The second L differs from the first only by its place, so the label AZ leads back to the
    // first definition: the count stays at before + 1 while its instances rise to 2.
    ASSERT_TRUE(command.ConvertWallSegOutline(second));
    EXPECT_EQ(command.GetMatchedSet(), made);
    EXPECT_EQ(DefinitionCount(), before + 1);
    EXPECT_EQ(made->GetInstanceCount(), 2);
    // Labels stay as read; only unrecognised ones without sizes are made unique.
    EXPECT_EQ(command.MakeSetName("AZ"), "AZ");
    // Renaming the definition makes the name taken, which forces MakeSetName to choose: without
    // sizes it appends 1, and with 400*600 it returns the name as it is.
    made->SetName("未识别矩形柱");
    EXPECT_EQ(command.MakeSetName("未识别矩形柱"), "未识别矩形柱1");
    made->SetName("未识别矩形柱400*600");
    EXPECT_EQ(command.MakeSetName("未识别矩形柱400*600"), "未识别矩形柱400*600");
}

TEST_F(CovertPillarBase, TheSameDefinitionIsFoundByNameAndFloorPath)
{
    TCaComponentSet* wall = Define("墙", "砼墙", DtLineArea);
    TCaComponentSet* found = nullptr;
    TCaCovertPillarDisposeBaseCommand& command = Command();
    EXPECT_TRUE(command.FindSameSet(wall, found));
    EXPECT_EQ(found, wall);
    // Shares the wall's name but not its floor path, and is not added to the project: the name
    // alone must not be enough for a match.
    auto other = kvld::MakeObject<TCaComponentSet>();
    other->SetName(wall->GetName());
    other->SetFloorIDPath("elsewhere");
    EXPECT_FALSE(command.FindSameSet(other.get(), found));
    // The variable still held the wall from the first call, so null shows that a miss clears it
    // and a caller cannot go on with a stale result.
    EXPECT_EQ(found, nullptr);
}

TEST_F(CovertPillarBase, OutlinesAreRecognisedWithYUpwardsAndUnknownOnesSaySo)
{
    // The shipped shape names and match libraries.
    kvld::test::TProgramDataScope scope{KVLD_RESOURCES};
    TCaCovertPillarDisposeBaseCommand& command = Command();
    std::string name;
    // No points at all give the text with an exclamation mark, while the seven corners below give
    // it without one. Code that compares these names must tell the two apart.
    command.RecognizeOutlineShape({}, name);
    EXPECT_EQ(name, "UNKNOWN SHAPE!");
    // Turned by 30°, since recognition must not depend on how the outline lies in the plan.
    command.RecognizeOutlineShape(Turned({{0, 0}, {400, 0}, {400, 600}, {0, 600}}, 30), name);
    EXPECT_EQ(name, "矩形");
    // A triangle that no section takes is named as such; no library serves seven corners.
    command.RecognizeOutlineShape({{0, 0}, {400, 0}, {0, 600}}, name);
    EXPECT_EQ(name, "三角形");
    command.RecognizeOutlineShape({{0, 0}, {400, 0}, {500, 200}, {400, 400}, {200, 500}, {0, 400}, {-100, 200}}, name);
    EXPECT_EQ(name, "UNKNOWN SHAPE");
    // A generic L is placed by its legs, judged with y upwards: a foot below the
    // plan's y downwards is a foot on top.
    command.RecognizeOutlineShape({{0, 0}, {600, 0}, {600, 200}, {200, 200}, {200, 600}, {0, 600}}, name);
    EXPECT_EQ(name, "L-d形");
}

TEST_F(CovertPillarBase, ACustomSectionIsTracedFromTheOutlinesOwnPoints)
{
    const TArrayGPointF l{{0, 0}, {600, 0}, {600, 200}, {200, 200}, {200, 600}, {0, 600}};
    // Six corners go in and six vertices come out, so the trace neither repeats the first point to
    // close the ring nor drops a corner.
    auto section = TCaCovertPillarDisposeBaseCommand::CreateCustomSection("AZ", l, 1.0);
    ASSERT_TRUE(section);
    EXPECT_EQ(section->GetName(), "AZ");
    EXPECT_EQ(section->GetVertexCount(), 6);
    EXPECT_EQ(section->GetOutlinePointList()->GetCount(), 6);
}

TEST_F(CovertPillarBase, ARectangularOutlineTakesTheSectionOfTheProgramsShapeStore)
{
    // The program's "系统数据" with one stored rectangle for hidden pillars.
    kvld::test::TTempFolder program;
    auto rectangle = kvld::test::NewShape("TCaRectangleParameterizeShape");
    rectangle->SetCategoryValue("墙", "暗柱");
    const std::string system = "系统数据/参数化图形/系统/";
    program.Write(system + "矩形柱.xml", kvld::test::Written(*rectangle));
    // The list names the stored file in FN and its section class in PSTP, here the class of the
    // rectangle just written.
    program.Write(system + "参数化图形.xml",
                  R"(<PSPLIST><PMSP FN="矩形柱.xml" PSTP="TCaRectangleParameterizeShape"/></PSPLIST>)");
    // The temporary folder takes the place of the program folder, so the shape texts and the
    // library for four corners have to be copied into it for the outline to be recognised.
    for (const char* shipped : {"ShapeTexts.txt", "MatchLibrary_4.xls"})
        std::filesystem::copy_file(std::filesystem::path(KVLD_RESOURCES) / shipped, program.Path() / shipped);
    kvld::test::TProgramDataScope scope{program.Path()};
    auto& state = kvld::ContextCore().Part<kvld::TParameterizeShapeStoreState>();
    // The store is kept between calls. Without the reset a store read earlier from another folder
    // would be used, and the rectangle written here would never be seen.
    state.FStore.reset();

    TCaCovertPillarDisposeBaseCommand& command = Command();
    command.SetSubClass("暗柱");
    command.SetPillarName("AZ1");
    // Compares addresses: the command works with the shared store, so the reset above takes effect
    // for it too.
    EXPECT_EQ(command.GetShapeStore(), &GetParameterizeShapeStore());
    TCaComponentSet* made = command.CreateSetForOutline({{0, 0}, {400, 0}, {400, 600}, {0, 600}});
    ASSERT_TRUE(made);
    EXPECT_FALSE(dynamic_cast<TCaCustomParameterizeShape*>(made->GetParameterizeShape()));
    ASSERT_TRUE(made->GetParameterizeShape());
    EXPECT_EQ(made->GetParameterizeShape()->GetName(), "矩形");
    // Later tests read the suite's own folder again.
    state.FStore.reset();
}

} // namespace

TEST_F(CovertPillarBase, TheShippedStoreHoldsASectionForEveryRecognisedShapeThatHasOne)
{
    // The program's own "系统数据", as the conversion commands read it.
    kvld::test::TProgramDataScope scope{KVLD_RESOURCES};
    auto& state = kvld::ContextCore().Part<kvld::TParameterizeShapeStoreState>();
    // Has to come before the store is fetched, which could otherwise hand back sections read from
    // an earlier folder.
    state.FStore.reset();
    TCaParameterizeShapeStore& store = GetParameterizeShapeStore();
    struct TKind {
        const char* FCategory;
        const char* FSubClass;
    };
    // Three kinds times fifteen names make 45 lookups that must succeed; the five names further
    // down make 15 that must find nothing.
    for (const TKind kind : {TKind{"墙", "暗柱"}, TKind{"墙", "端柱"}, TKind{"柱", "砼柱"}}) {
        for (const char* name : {"矩形", "L-a形", "L-b形", "L-c形", "L-d形", "L-e形", "十字形", "一字形", "正五边形",
                                 "等腰五边形", "正六边形", "等腰六边形", "等腰直角六边形", "正八边形", "圆形"}) {
            TCaListParameterizeShape* found = store.FindShape(kind.FCategory, kind.FSubClass, name);
            // Stops the test on a miss, because the next check reads through the pointer.
            ASSERT_TRUE(found) << kind.FSubClass << " " << name;
            EXPECT_EQ(found->GetName(), name);
            EXPECT_FALSE(dynamic_cast<TCaCustomParameterizeShape*>(found)) << name;
        }
        // No section class draws these: the conversion traces a custom section.
        for (const char* name : {"T字形", "等腰三角形", "三角形", "梯形", "平行四边形"})
            EXPECT_FALSE(store.FindShape(kind.FCategory, kind.FSubClass, name)) << kind.FSubClass << " " << name;
    }
    // The lookups alone do not show that a conversion uses them, so a 400 by 600 outline goes
    // through the command and must come back with the stored rectangle, not a traced section.
    TCaCovertPillarDisposeBaseCommand& command = Command();
    command.SetSubClass("暗柱");
    command.SetPillarName("AZ1");
    TCaComponentSet* made = command.CreateSetForOutline({{0, 0}, {400, 0}, {400, 600}, {0, 600}});
    ASSERT_TRUE(made);
    ASSERT_TRUE(made->GetParameterizeShape());
    EXPECT_FALSE(dynamic_cast<TCaCustomParameterizeShape*>(made->GetParameterizeShape()));
    EXPECT_EQ(made->GetParameterizeShape()->GetName(), "矩形");
    state.FStore.reset();
}

TEST_F(CovertPillarBase, AnAngledLIsRecognisedAndTakesTheStoredAngledLMeasured)
{
    kvld::test::TProgramDataScope scope{KVLD_RESOURCES};
    auto& state = kvld::ContextCore().Part<kvld::TParameterizeShapeStoreState>();
    state.FStore.reset();
    // The program's own angled L at 135° with legs 400 and 300, drawn turned by
    // 20° in the plan (y downwards).
    TArrayGPointF outline = Turned(
        kvld::SectionShapeOutline("TCaLeShapedParameterizeShape", {{"jd", "135"}, {"L1", "400"}}), 20);
    // The figure comes with y upwards, and the flip brings it into plan coordinates. Left out, the
    // outline would be a mirror image with its unequal legs on the wrong sides.
    for (GPointF& p : outline)
        p.Y = -p.Y;
    TCaCovertPillarDisposeBaseCommand& command = Command();
    std::string name;
    command.RecognizeOutlineShape(outline, name);
    EXPECT_EQ(name, "L-e形");
    command.SetSubClass("暗柱");
    command.SetPillarName("AZ2");
    TCaComponentSet* made = command.CreateSetForOutline(outline);
    ASSERT_TRUE(made);
    auto* section = dynamic_cast<TCaListParameterizeShape*>(made->GetParameterizeShape());
    ASSERT_TRUE(section);
    EXPECT_EQ(section->GetName(), "L-e形");
    // The section the outline was drawn from (its figure takes π to ten decimals).
    const auto value = [&](const char* Code) {
        // A parameter keeps its value as an expression text, so it is turned into a number before
        // it is compared.
        return kvld::StrToFloat(section->GetShapeParamList()->FindParamByCode(Code)->GetParamExpr());
    };
    // The angle and the widths must match exactly, while the legs are allowed 1e-6. Only jd and L1
    // were given to the figure, so the widths of 100 and the leg of 300 are the section's own
    // preset values.
    EXPECT_EQ(value("jd"), 135);
    for (const char* width : {"C1", "C2", "C3", "C4"})
        EXPECT_EQ(value(width), 100) << width;
    EXPECT_NEAR(value("L1"), 400, 1e-6);
    EXPECT_NEAR(value("L2"), 300, 1e-6);
    // The shared store outlives this test; dropping it makes the next user read it from the folder
    // then in force.
    state.FStore.reset();
}
