// Component instances digitized point by point on the current sheet: the
// sheet component, its section and its placed shape, the points they get, the
// checks before drawing and what the end of the draw mode leaves.
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"

#include "BusiModel/BluePrint/BluePrintShapeSupport.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/ComponentSets/ComponentSetsTestSupport.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaSysNoteComponent.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/LineArea/unCaLineAreaParasiticPoint.h"
#include "BusiModel/LineArea/unCaParasiticPoint.h"
#include "BusiModel/LineArea/unCaShapeAreaRound.h"
#include "BusiModel/LineArea/unCaShapeLineAreaRound.h"
#include "BusiModel/LineArea/unCaShapeNote.h"
#include "BusiModel/LineArea/unCaShapeSteelLine.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/Params/unCaSectionShapeList.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaSimpleCompBusiType.h"
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/LineArea/unCaShapeDefineRegion.h"
#include "BusiModel/Shapes/unCaAssistantShape.h"
#include "BusiModel/Shapes/unCaShapeDimension.h"
#include "BusiModel/Shapes/unCaShapeLine.h"
#include "BusiModel/Shapes/unCaShapeNone.h"
#include "BusiModel/Shapes/unCaShapePoint.h"
#include "BusiModel/Shapes/unCaShapeSegment.h"
#include "Platform/Core/kvldNotifier.h"
#include "SnappingMediator.h"
#include "support/SuiteContext.h"

#include "BusiModel/Render/unCaDrawSetting.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

using kvld::test::AddParam;
using kvld::test::NewTemplate;

using kvld::test::TSnappingMediator;

// A sheet component that the drawing takes for a segment kind.
class TSegmentComponent : public TCaBluePrintComponent {
public:
    // Fixes the kind without a definition or template behind it, which lets a test reach the
    // segment drawing with a bare component.
    TDigitizerType GetDigitizerType() override { return DtSegment; }
};

// One call of OnPointAdded. In these tests an accepted point of an open shape comes as kept and
// added, a point that completes its shape has all three flags, and a refused first point has just
// FClosed. The shape pointer is borrowed and may outlive its shape, so it is not to be followed
// after the drawing has ended.
struct TPointAdded {
    TCaBaseShape* FShape;
    bool FKept, FClosed, FAdded;
};

// Meets all that starting a component asks for: a sheet linked to a floor, an axis net, a scale,
// and the sheet known to both project and mediator. Tests take away one of these to see the
// refusal. Accepted and refused points collect in FAdded, notices in FMessages.
class ImageMediatorDrawing : public ::testing::Test {
protected:
    ImageMediatorDrawing()
    {
        kvld::SetNotifier(&FMessages);
        FProject->CreateDefaultFloors();
        FSheet = kvld::test::AddFloorSheet(*FProject, "1");
        // One floor is linked on purpose: a component placed on the sheet then gets exactly one
        // per-floor component.
        FSheet->GetMapToFloor()->AddFloor(*FProject->GetFloorList()->FloorAt(1));
        kvld::test::LinkToAnAxisNet(*FProject, *FSheet);
        FSheet->SetHorzScale(1.0);
        FProject->GetBluePrintList()->SetCurrentBluePrintID(FSheet->GetID());
        FMediator.SetBluePrint(FSheet);
        FMediator.OnPointAdded = [this](TCaBaseShape* Shape, bool Kept, bool Closed, bool Added) {
            FAdded.push_back({Shape, Kept, Closed, Added});
        };
    }
    // The notifier is a global pointer to a member, so it is cleared before that member is
    // destroyed.
    ~ImageMediatorDrawing() override { kvld::SetNotifier(nullptr); }

    // A current definition of that kind whose template draws as TypeText.
    TCaComponentSet* Define(std::string_view Category, std::string_view SubClass, std::string_view TypeText,
                            TDigitizerType Type)
    {
        TCaComponentSetList* list = FProject->GetComponentSetList();
        auto* definition = kvld::NewObject<TCaComponentSet>();
        definition->SetOwner(list);
        // The name follows from the sub-class, for example 框架梁 gives 框架梁-1. Defining the same
        // sub-class twice in one test gives the same name twice.
        definition->SetName(std::string(SubClass) + "-1");
        definition->SetCompSpec("建筑工程");
        definition->SetCompCategory(Category);
        definition->SetCompSubClass(SubClass);
        TCaTemplateComponent* made = NewTemplate(definition->GetName());
        AddParam(*made, "数字化类型", TypeText);
        // Text and enum value are separate arguments here, so the caller has to pass a matching
        // pair such as 线式面 with DtLineArea.
        made->SetDigitizerType(Type);
        definition->AddTemplate(made);
        list->Add(definition);
        // The newest definition becomes the current one, and that is what StartDrawComponent
        // draws.
        list->SetCurrentComponentSet(definition);
        return definition;
    }
    // The usual subject of these tests: a wall needs a snapped first point and is split into
    // straight runs when its drawing ends.
    TCaComponentSet* DefineWall() { return Define("墙", "砼墙", "线式面", DtLineArea); }

    // An item of another class would appear as null instead of being left out, so the size equals
    // the list's count.
    std::vector<TCaDigitizerShape*> PlacedShapes() const
    {
        std::vector<TCaDigitizerShape*> shapes;
        TCaShapeList* list = FSheet->GetShapeList();
        for (int i = 0; i < list->GetCount(); ++i)
            shapes.push_back(dynamic_cast<TCaDigitizerShape*>(list->GetItem(i)));
        return shapes;
    }
    // Null when nothing is current, and also when the current shape is not a digitizer shape.
    TCaDigitizerShape* Current() { return dynamic_cast<TCaDigitizerShape*>(FMediator.GetCurrentShape()); }
    std::vector<std::pair<double, double>> Vertices(TCaDigitizerShape* Shape)
    {
        std::vector<std::pair<double, double>> points;
        TCaPointList* list = Shape->GetPointList();
        for (int i = 0; i < list->GetCount(); ++i)
            points.emplace_back(list->GetPoint(i)->GetX(), list->GetPoint(i)->GetY());
        return points;
    }
    // Starts the current definition and clicks the points in digitizing mode.
    void Digitize(std::vector<std::pair<double, double>> Points)
    {
        // A failed ASSERT leaves this helper but not the test that called it; the test then goes
        // on with whatever was current before.
        ASSERT_TRUE(FMediator.StartDrawComponent());
        FMediator.SetDrawMode(1);
        FMediator.SetDrawState(2);
        // The current shape is asked for again at each point, because a click can complete a shape
        // and put a new one in its place.
        for (const auto& [x, y] : Points)
            FMediator.AddPointToShape(8, 1, x, y, FMediator.GetCurrentShape(), 0);
    }
    std::vector<std::string> MessageTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& entry : FMessages.FMessages)
            texts.push_back(entry.FText);
        return texts;
    }

    // The order of these members matters. The project pointer is taken from the context and so
    // must follow it. Destruction runs backwards: the mediator goes before the context with its
    // document, and the recorder of messages goes last.
    kvld::TRecordingNotifier FMessages;
    kvld::test::TFreshAppContext FContext;
    TCaProject* FProject = FContext.NewDocument().GetProject();
    TCaBluePrint* FSheet = nullptr;
    TSnappingMediator FMediator;
    std::vector<TPointAdded> FAdded;
};

// The tests compare these notices as whole strings, so a change of wording in the program has to
// be made here as well.
constexpr std::string_view kNoFloor = "您好，本图纸还未关联楼层；请先关联楼层，才能绘制构件。";
constexpr std::string_view kNoAxisNet = "您好，本图纸还未布置轴网；请先布置图纸轴网，才能绘制构件。";

} // namespace

// A command that counts how often it was finished.
class TFinishCountingCommand : public TCaBaseCommand {
public:
    // Counts DoFinish calls, so that a command dropped once can be told from one finished
    // repeatedly.
    int Finishes = 0;
    bool DoFinish() override
    {
        ++Finishes;
        return TCaBaseCommand::DoFinish();
    }
};

TEST_F(ImageMediatorDrawing, EndingTheDrawModeKeepsTheRunningCommandAndTellsNoModeChange)
{
    // Any draw-mode call, even with the mode already set, ends a transient
    // command; the end of a drawing must not.
    TFinishCountingCommand command;
    FMediator.SetCurrentCommand(&command);
    int changes = 0;
    FMediator.OnDrawModeChanged = [&changes](std::uint8_t, std::uint8_t) { ++changes; };

    FMediator.EndDrawMode(false);
    EXPECT_EQ(FMediator.GetDrawMode(), 0);
    EXPECT_EQ(FMediator.GetCurrentCommand(), &command);
    EXPECT_EQ(command.Finishes, 0);
    EXPECT_EQ(changes, 0);

    // For contrast, the ordinary setter: the mode is already 0, but the call still finishes the
    // command and clears it.
    FMediator.SetDrawMode(0);
    EXPECT_EQ(FMediator.GetCurrentCommand(), nullptr);
    EXPECT_EQ(command.Finishes, 1);
}

// Follows the chain made by one start: the definition gives a sheet component, the component owns
// a section, and the section is tied to the placed shape. Shape and section name each other by ID
// path, so a change that writes one direction has to write the other as well.
TEST_F(ImageMediatorDrawing, AnInstanceIsASheetComponentWithALinkedSectionAndPlacedShape)
{
    TCaComponentSet* wall = DefineWall();
    wall->SetPX(120);
    wall->SetPXIsOwner(true);
    ASSERT_TRUE(FMediator.StartDrawComponent());

    ASSERT_EQ(PlacedShapes().size(), 1u);
    TCaDigitizerShape* shape = PlacedShapes()[0];
    EXPECT_EQ(FMediator.GetCurrentShape(), shape);
    auto* lineArea = dynamic_cast<TCaShapeLineArea*>(shape->GetShapeGraphic());
    ASSERT_NE(lineArea, nullptr);
    // The round line area could pass the cast above if it derives from the plain one, so it is
    // ruled out separately.
    EXPECT_EQ(dynamic_cast<TCaShapeLineAreaRound*>(lineArea), nullptr);

    auto* component = dynamic_cast<TCaBluePrintComponent*>(shape->GetPrjComponent());
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->GetOwner(), FProject->GetBluePrintComponentList());
    EXPECT_GE(FProject->GetBluePrintComponentList()->IndexOf(component), 0);
    EXPECT_EQ(component->GetComponentSetObj(), wall);
    EXPECT_EQ(component->GetBluePrintIDPathList(), std::vector<std::string>{FSheet->GetIDPath()});
    EXPECT_EQ(component->GetFloorComponentCount(), 1) << "one per-floor component for the sheet's one floor";

    TCaSectionShapeList* sections = component->GetSectionShapeList();
    ASSERT_EQ(sections->GetCount(), 1);
    auto* section = dynamic_cast<TCaSectionShape*>(sections->GetItem(0));
    // The new section is also the list's current one, which is stored by ID.
    EXPECT_EQ(sections->GetCurrentID(), section->GetID());
    EXPECT_EQ(section->GetDrawShapeIdPath(), shape->GetIDPath());
    EXPECT_EQ(shape->GetSectionShapeIdPath(), section->GetIDPath());
    EXPECT_EQ(section->GetDrawnShape(), shape);
}

// The two ways to start check the same conditions in opposite order. With both the floor and the
// axis net missing, StartDrawComponent reports the floor, and the checked start reports the axis
// net. The four expected notices are therefore axis net, floor, axis net, floor. One notice is
// given per attempt, and a refused attempt leaves no shape and no component behind.
TEST_F(ImageMediatorDrawing, StartingNeedsAFloorMapAndAnAxisNetInItsOwnOrder)
{
    DefineWall();
    auto* link = dynamic_cast<TCaAxisNetListLink*>(FSheet->GetAxisNetListLink());
    ASSERT_NE(link, nullptr);

    link->SetHasAxisNet(false);
    EXPECT_FALSE(FMediator.StartDrawComponent());
    FSheet->GetMapToFloor()->ClearFloors();
    EXPECT_FALSE(FMediator.StartDrawComponent());
    EXPECT_FALSE(FMediator.StartDrawComponentOfSetChecked(FMediator.GetCurrentComponentSet()));
    link->SetHasAxisNet(true);
    EXPECT_FALSE(FMediator.StartDrawComponentOfSetChecked(FMediator.GetCurrentComponentSet()));
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{std::string(kNoAxisNet), std::string(kNoFloor),
                                                        std::string(kNoAxisNet), std::string(kNoFloor)}));
    EXPECT_TRUE(PlacedShapes().empty());
    EXPECT_EQ(FProject->GetBluePrintComponentList()->GetCount(), 0);
}

// Two silent refusals: first there is no current definition at all, then there is one whose type
// cannot be drawn. A missing floor or axis net, by contrast, is reported to the user.
TEST_F(ImageMediatorDrawing, WithoutADrawableDefinitionNothingStartsAndNothingIsSaid)
{
    EXPECT_FALSE(FMediator.StartDrawComponent());
    Define("其它", "其它", "无", DtNone);
    EXPECT_FALSE(FMediator.StartDrawComponent());
    EXPECT_TRUE(FMessages.FMessages.empty());
    EXPECT_TRUE(PlacedShapes().empty());
}

// On a sheet without a scale the check returns false whatever the view answers; the answer decides
// whether the request is remembered. After a yes, mode 13, kind 4 and the shape are kept for
// resuming. The handler is asked twice in all, since the first call has no handler and the scaled
// sheet needs no question.
TEST_F(ImageMediatorDrawing, AnUnscaledSheetAsksTheViewAndRemembersWhatWaits)
{
    auto* unscaled = kvld::test::AddFloorSheet(*FProject, "2");
    TCaDigitizerShape* shape = kvld::test::AddRectShape(*FSheet, "S", 0, 0, 10, 10);

    EXPECT_FALSE(FMediator.CheckBluePrintScale(unscaled, 13, 4, shape)) << "no handler: refused, nothing pending";
    EXPECT_FALSE(FMediator.GetScaleRequestPending());

    bool answer = false;
    int asked = 0;
    FMediator.OnScaleNotSet = [&] {
        ++asked;
        return answer;
    };
    EXPECT_FALSE(FMediator.CheckBluePrintScale(unscaled, 13, 4, shape));
    EXPECT_FALSE(FMediator.GetScaleRequestPending());
    EXPECT_EQ(FMediator.GetPendingShape(), nullptr);
    answer = true;
    EXPECT_FALSE(FMediator.CheckBluePrintScale(unscaled, 13, 4, shape));
    EXPECT_TRUE(FMediator.GetScaleRequestPending());
    EXPECT_EQ(FMediator.GetPendingDrawMode(), 13);
    EXPECT_EQ(FMediator.GetPendingDigitizerKind(), 4);
    EXPECT_EQ(FMediator.GetPendingShape(), shape);
    EXPECT_TRUE(FMediator.CheckBluePrintScale(FSheet, 1, 0, nullptr));
    EXPECT_EQ(asked, 2);

    // The pending shape is still recorded when it is removed from the sheet, so the mediator must
    // notice the removal and answer null.
    FSheet->RemoveShape(shape);
    EXPECT_EQ(FMediator.GetPendingShape(), nullptr) << "a freed shape is never answered";
}

// A round flag is used up by the one type it belongs to: 4 for the area flag, 5 for the line area
// flag. Type 5 with just the area flag gives a plain line area and leaves that flag pending. Type
// 9 is matched by no graphic, so it gets TCaShapeNone and both flags remain.
TEST_F(ImageMediatorDrawing, EachDigitizerTypeGetsItsGraphicAndTheRoundFlagsServeOnce)
{
    using TCase = std::tuple<int, bool, bool, const kvld::TShapeGraphicClass*>;
    const std::vector<TCase> cases{
        {1, false, false, kvld::GraphicClassOf<TCaShapePoint>()},
        {2, false, false, kvld::GraphicClassOf<TCaShapeLine>()},
        {3, false, false, kvld::GraphicClassOf<TCaShapeSegment>()},
        {4, false, false, kvld::GraphicClassOf<TCaShapeArea>()},
        {4, true, false, kvld::GraphicClassOf<TCaShapeAreaRound>()},
        {5, false, false, kvld::GraphicClassOf<TCaShapeLineArea>()},
        {5, false, true, kvld::GraphicClassOf<TCaShapeLineAreaRound>()},
        {5, true, false, kvld::GraphicClassOf<TCaShapeLineArea>()},
        {6, false, false, kvld::GraphicClassOf<TCaShapeSteelLine>()},
        {7, false, false, kvld::GraphicClassOf<TCaShapeSpanSteelLine>()},
        {8, false, false, kvld::GraphicClassOf<TCaShapeNote>()},
        {0, false, false, kvld::GraphicClassOf<TCaShapeNone>()},
        {9, true, true, kvld::GraphicClassOf<TCaShapeNone>()},
    };
    for (const auto& [type, round, roundLine, expected] : cases) {
        // Both flags are set anew for each case, because one left over from the previous case
        // would otherwise change the next graphic.
        FMediator.SetRoundAreaPending(round);
        FMediator.SetRoundLineAreaPending(roundLine);
        TCaDigitizerShape* shape = FMediator.CreateShapeForDigitizerType(FSheet, type);
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->GetGraphicClass(), expected) << "type " << type << " round " << round << roundLine;
        EXPECT_EQ(shape->GetOwner(), FSheet->GetShapeList());
        EXPECT_EQ(FMediator.GetRoundAreaPending(), round && type != 4) << "type " << type;
        EXPECT_EQ(FMediator.GetRoundLineAreaPending(), roundLine && type != 5) << "type " << type;
    }
}

// The runs are (0,1000)-(0,0), (0,0)-(2000,0) and (2000,0)-(2000,1000). Point (1000, 0) lies on
// the straight middle run and disappears. Neighbouring runs share their corner point, and the
// original polyline is removed together with its component.
TEST_F(ImageMediatorDrawing, AWallDigitizedPointByPointKeepsItsPointsAndSplitsAtItsCorners)
{
    DefineWall();
    // Five points, the middle three on one line: three straight runs.
    Digitize({{0, 1000}, {0, 0}, {1000, 0}, {2000, 0}, {2000, 1000}});
    TCaDigitizerShape* polyline = Current();
    ASSERT_NE(polyline, nullptr);
    EXPECT_EQ(Vertices(polyline), (std::vector<std::pair<double, double>>{
                                      {0, 1000}, {0, 0}, {1000, 0}, {2000, 0}, {2000, 1000}}));
    ASSERT_EQ(FAdded.size(), 5u);
    EXPECT_TRUE(FAdded[0].FKept && FAdded[0].FAdded && !FAdded[0].FClosed);
    ASSERT_NE(dynamic_cast<TCaDigitizerPoint*>(polyline->GetPointList()->GetPoint(0)), nullptr);
    auto* lineArea = dynamic_cast<TCaShapeLineArea*>(polyline->GetShapeGraphic());
    // Set to a chosen value before the split, so that the loop below can tell a property carried
    // over to the runs from one left at its default.
    lineArea->SetBaseLineType(2);

    // With false the last vertex counts as placed and is kept; with true it would be dropped
    // before the split.
    FMediator.EndDrawMode(false);
    EXPECT_EQ(FMediator.GetDrawMode(), 0);
    const std::vector<TCaDigitizerShape*> walls = PlacedShapes();
    ASSERT_EQ(walls.size(), 3u) << "the polyline gave way to its runs";
    EXPECT_EQ(Vertices(walls[0]), (std::vector<std::pair<double, double>>{{0, 1000}, {0, 0}}));
    EXPECT_EQ(Vertices(walls[1]), (std::vector<std::pair<double, double>>{{0, 0}, {2000, 0}}));
    EXPECT_EQ(Vertices(walls[2]), (std::vector<std::pair<double, double>>{{2000, 0}, {2000, 1000}}));
    for (TCaDigitizerShape* wall : walls) {
        EXPECT_EQ(dynamic_cast<TCaShapeLineArea*>(wall->GetShapeGraphic())->GetBaseLineType(), 2);
        auto* component = dynamic_cast<TCaBluePrintComponent*>(wall->GetPrjComponent());
        ASSERT_NE(component, nullptr);
        EXPECT_EQ(component->GetSectionShapeList()->GetCount(), 1);
    }
    EXPECT_EQ(FProject->GetBluePrintComponentList()->GetCount(), 3) << "the polyline's own instance went with it";
}

// The three points lie on one line, so without the arc mark they would form a single run. The mark
// on the middle point makes it a boundary, which gives two walls.
TEST_F(ImageMediatorDrawing, AnArcVertexEndsARunAndTwoPointWallsStayWhole)
{
    DefineWall();
    Digitize({{0, 0}, {1000, 0}, {2000, 0}});
    dynamic_cast<TCaDigitizerPoint*>(Current()->GetPointList()->GetPoint(1))->SetArc(true);
    FMediator.EndDrawMode(false);
    ASSERT_EQ(PlacedShapes().size(), 2u);
    EXPECT_EQ(Vertices(PlacedShapes()[0]), (std::vector<std::pair<double, double>>{{0, 0}, {1000, 0}}));
    EXPECT_EQ(Vertices(PlacedShapes()[1]), (std::vector<std::pair<double, double>>{{1000, 0}, {2000, 0}}));

    Digitize({{0, 5000}, {3000, 5000}});
    TCaDigitizerShape* straight = Current();
    FMediator.EndDrawMode(false);
    ASSERT_EQ(PlacedShapes().size(), 3u);
    // The same object, not an equal copy: a wall that is already one run is not rebuilt, so
    // pointers to it stay good.
    EXPECT_EQ(PlacedShapes()[2], straight);
}

// The beam has the same line area graphic as a wall and a real corner, but keeps its three points
// in one shape. The split depends on the category and sub-class, not on how the shape is drawn.
TEST_F(ImageMediatorDrawing, OnlyWallsAndStripFootingsAreSplit)
{
    Define("梁", "框架梁", "线式面", DtLineArea);
    Digitize({{0, 1000}, {0, 0}, {1000, 0}});
    FMediator.EndDrawMode(false);
    ASSERT_EQ(PlacedShapes().size(), 1u);
    EXPECT_EQ(Vertices(PlacedShapes()[0]).size(), 3u);
}

// While points are being collected, the last vertex follows the pointer and has not been placed.
// Ending with true removes it, which here leaves two of three points, enough for a beam. The end
// is reported through OnDrawModeEnded with the mode that was left, 1.
TEST_F(ImageMediatorDrawing, EndingWhileCollectingDropsTheFloatingLastVertexQuietly)
{
    Define("梁", "框架梁", "线式面", DtLineArea);
    std::vector<int> ended;
    int changes = 0;
    FMediator.OnDrawModeEnded = [&](std::uint8_t Mode) { ended.push_back(Mode); };
    FMediator.OnDrawModeChanged = [&](std::uint8_t, std::uint8_t) { ++changes; };
    Digitize({{0, 0}, {4000, 0}, {4000, 3000}});
    // Digitize has itself switched the draw mode, so the count starts again before the call under
    // test.
    changes = 0;
    TCaDigitizerShape* beam = Current();

    FMediator.EndDrawMode(true);
    EXPECT_EQ(Vertices(beam), (std::vector<std::pair<double, double>>{{0, 0}, {4000, 0}}));
    EXPECT_EQ(FMediator.GetDrawMode(), 0);
    EXPECT_EQ(FMediator.GetDrawState(), 0);
    EXPECT_FALSE(beam->IsDrawing());
    EXPECT_EQ(ended, std::vector<int>{1});
    EXPECT_EQ(changes, 0) << "the mode ends without the change event";
    EXPECT_EQ(FMediator.OnDrawModeChanged != nullptr, true) << "and the view keeps its handler";
}

// Two points less the floating one leave a single point, too few for a line area. The shape goes
// with its component, and nothing that pointed to them stays current. While a scale request is
// pending the same call changes nothing, so the one-point shape survives for the drawing to be
// resumed.
TEST_F(ImageMediatorDrawing, AShapeLeftWithTooFewPointsIsDiscardedWithItsInstance)
{
    Define("梁", "框架梁", "线式面", DtLineArea);
    Digitize({{0, 0}, {4000, 0}});
    FMediator.EndDrawMode(true);
    EXPECT_TRUE(PlacedShapes().empty());
    EXPECT_EQ(FMediator.GetCurrentShape(), nullptr);
    EXPECT_EQ(FProject->GetBluePrintComponentList()->GetCount(), 0);
    EXPECT_EQ(FMediator.GetCurrentBluePrintComponent(), nullptr);

    FMediator.SetScaleRequestPending(true); // the scale is being set: the draw mode stays
    Digitize({{0, 0}});
    FMediator.EndDrawMode(true);
    EXPECT_EQ(FMediator.GetDrawMode(), 1);
    EXPECT_EQ(PlacedShapes().size(), 1u);
}

// The sub-class decides more than the category: a spiral stair needs a snapped point, a straight
// stair does not, and a hidden column in the wall category is treated like a column. Walls and
// strip footings are asked for a start point instead of being named. An empty message marks the
// kinds that may be placed freely.
TEST_F(ImageMediatorDrawing, PointLikeKindsRefuseAnUnsnappedFirstPoint)
{
    using TCase = std::tuple<std::string_view, std::string_view, std::string_view, TDigitizerType, std::string_view>;
    const std::vector<TCase> cases{
        {"柱", "框架柱", "面", DtArea, "请在可捕捉吸附的点上布置框架柱构件"},
        {"基础工程", "独立基础", "面", DtArea, "请在可捕捉吸附的点上布置独立基础构件"},
        {"楼梯", "螺旋楼梯", "点", DtPoint, "请在可捕捉吸附的点上布置螺旋楼梯构件"},
        {"墙", "暗柱", "面", DtArea, "请在可捕捉吸附的点上布置暗柱构件"},
        {"墙", "砼墙", "线式面", DtLineArea, "请在可捕捉吸附的点上布置起点"},
        {"基础工程", "砼条基", "线式面", DtLineArea, "请在可捕捉吸附的点上布置起点"},
        {"楼梯", "直形楼梯", "面", DtArea, ""},
        {"板", "现浇板", "面", DtArea, ""},
    };
    FMediator.Snaps = false;
    for (const auto& [category, subClass, typeText, type, message] : cases) {
        // The recorders are shared by all cases, so what an earlier case left would be counted for
        // this one.
        FMessages.FMessages.clear();
        FAdded.clear();
        Define(category, subClass, typeText, type);
        ASSERT_TRUE(FMediator.StartDrawComponent()) << subClass;
        TCaDigitizerShape* shape = Current();
        const bool added = FMediator.AddPointToShape(8, 1, 100, 200, shape, 0);
        ASSERT_EQ(FAdded.size(), 1u) << subClass;
        if (message.empty()) {
            EXPECT_TRUE(added) << subClass;
            EXPECT_TRUE(FMessages.FMessages.empty()) << subClass;
            continue;
        }
        EXPECT_FALSE(added) << subClass;
        EXPECT_EQ(shape->GetPointCount(), 0) << subClass;
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{std::string(message)}) << subClass;
        // A refusal is reported too, with closed as the one flag set, and the shape is left
        // without points.
        EXPECT_TRUE(!FAdded[0].FKept && FAdded[0].FClosed && !FAdded[0].FAdded) << subClass;
    }
}

// Both halves use the column kind, which normally demands a snapped point. A component marked as
// hosted is refused without a notice. A definition marked as a note is exempt from the rule, even
// with the column's category and sub-class.
TEST_F(ImageMediatorDrawing, AHostedShapeIsRefusedSilentlyAndANoteDefinitionNeedsNoSnap)
{
    FMediator.Snaps = false;
    Define("柱", "框架柱", "面", DtArea);
    ASSERT_TRUE(FMediator.StartDrawComponent());
    dynamic_cast<TCaBluePrintComponent*>(Current()->GetPrjComponent())->SetIsParasitic(true);
    EXPECT_FALSE(FMediator.AddPointToShape(8, 1, 100, 200, Current(), 0));
    EXPECT_TRUE(FMessages.FMessages.empty());

    TCaComponentSet* note = Define("柱", "框架柱", "便签", DtNote);
    note->SetIsNoteComp(true);
    ASSERT_TRUE(FMediator.StartDrawComponent());
    EXPECT_TRUE(FMediator.AddPointToShape(8, 1, 100, 200, Current(), 0));
}

// The first click fills the shape, so the one report carries kept, closed and added together.
TEST_F(ImageMediatorDrawing, APointShapeIsCompleteWithItsOnePoint)
{
    Define("楼梯", "直形楼梯", "点", DtPoint);
    Digitize({{300, 400}});
    ASSERT_EQ(FAdded.size(), 1u);
    EXPECT_TRUE(FAdded[0].FKept && FAdded[0].FClosed && FAdded[0].FAdded);
    EXPECT_EQ(Vertices(Current()), (std::vector<std::pair<double, double>>{{300, 400}}));
}

// A segment takes two points. The first two clicks fill the first shape, and the third, at (2000,
// 0), becomes the first point of a new one; the two segments do not share (1000, 0). Both belong
// to the same component, which gets a second section, and the draw state stays at 2 so that
// clicking can go on.
TEST_F(ImageMediatorDrawing, ACompleteSegmentGoesOnAsANewShapeOfItsComponent)
{
    auto* component = kvld::NewObject<TSegmentComponent>();
    component->SetOwner(FProject->GetBluePrintComponentList());
    FProject->GetBluePrintComponentList()->Add(component);
    // No definition is involved here: BeginComponentShape draws for the component that is current
    // in the mediator.
    FMediator.SetCurrentBluePrintComponent(component);
    ASSERT_TRUE(FMediator.BeginComponentShape(true));
    FMediator.SetDrawMode(1);
    FMediator.SetDrawState(2);
    TCaDigitizerShape* first = Current();
    ASSERT_NE(dynamic_cast<TCaShapeSegment*>(first->GetShapeGraphic()), nullptr);

    for (double x : {0.0, 1000.0, 2000.0})
        FMediator.AddPointToShape(8, 1, x, 0, FMediator.GetCurrentShape(), 0);
    ASSERT_EQ(PlacedShapes().size(), 2u);
    EXPECT_EQ(Vertices(first), (std::vector<std::pair<double, double>>{{0, 0}, {1000, 0}}));
    TCaDigitizerShape* second = Current();
    EXPECT_NE(second, first);
    EXPECT_EQ(Vertices(second), (std::vector<std::pair<double, double>>{{2000, 0}}));
    EXPECT_EQ(second->GetPrjComponent(), component);
    EXPECT_EQ(component->GetSectionShapeList()->GetCount(), 2);
    EXPECT_EQ(FMediator.GetDrawState(), 2);
}

// The argument false goes to the shape and to its section alike, so the two agree on being
// deducted. The section is found at index 1, because index 0 holds the one made by the start
// above.
TEST_F(ImageMediatorDrawing, ADeductedShapeAndItsSectionAreNotAdded)
{
    DefineWall();
    ASSERT_TRUE(FMediator.StartDrawComponent());
    TCaBluePrintComponent* component = FMediator.GetCurrentBluePrintComponent();
    ASSERT_EQ(component, nullptr) << "starting an instance does not make it current";
    component = dynamic_cast<TCaBluePrintComponent*>(Current()->GetPrjComponent());
    // BeginComponentShape needs a current component, and starting an instance has not set one, so
    // the test does it.
    FMediator.SetCurrentBluePrintComponent(component);
    ASSERT_TRUE(FMediator.BeginComponentShape(false));
    TCaDigitizerShape* deducted = Current();
    EXPECT_FALSE(deducted->GetIsAdded());
    EXPECT_EQ(deducted->GetPrjComponent(), component);
    auto* section = dynamic_cast<TCaSectionShape*>(component->GetSectionShapeList()->GetItem(1));
    EXPECT_FALSE(section->GetIsAdded());
    EXPECT_EQ(section->GetDrawnShape(), deducted);
}

// The running drawing is ended first, and a straight two-point wall is kept as it is, which is why
// two shapes are placed afterwards. The next shape joins the same component, now the current one,
// and the drawing stands at mode 1 and state 1, before the first point.
TEST_F(ImageMediatorDrawing, ContinuingWithAComponentEndsTheDrawingAndStartsItsNextShape)
{
    DefineWall();
    Digitize({{0, 0}, {3000, 0}});
    TCaDigitizerShape* first = Current();
    auto* component = dynamic_cast<TCaBluePrintComponent*>(first->GetPrjComponent());

    ASSERT_TRUE(FMediator.ContinueWithComponent(component));
    TCaDigitizerShape* next = Current();
    EXPECT_NE(next, first);
    EXPECT_EQ(next->GetPrjComponent(), component);
    EXPECT_EQ(FMediator.GetCurrentBluePrintComponent(), component);
    EXPECT_EQ(FMediator.GetDrawMode(), 1);
    EXPECT_EQ(FMediator.GetDrawState(), 1);
    EXPECT_EQ(PlacedShapes().size(), 2u);
    EXPECT_FALSE(first->IsDrawing());
}

// The point class depends on the kind of shape and on whether its component is hosted. A hosted
// line area and a hosted point shape get different classes. A dimension and a null shape fall back
// to the basic TCaPoint, and a region uses the digitizer point. Class infos are compared by
// address.
TEST_F(ImageMediatorDrawing, PointClassesFollowTheShapeAndItsHost)
{
    DefineWall();
    ASSERT_TRUE(FMediator.StartDrawComponent());
    TCaDigitizerShape* wallShape = Current();
    auto* wall = dynamic_cast<TCaBluePrintComponent*>(wallShape->GetPrjComponent());
    EXPECT_EQ(FMediator.GetPointClassFor(wallShape), &TCaDigitizerPoint::StaticClassInfo());
    // The flag is read at the time of the question, so the same shape now gives another answer.
    // Points already added would not be changed by this.
    wall->SetIsParasitic(true);
    EXPECT_EQ(FMediator.GetPointClassFor(wallShape), &TCaLineAreaParasiticPoint::StaticClassInfo());

    Define("门窗", "门", "点", DtPoint);
    ASSERT_TRUE(FMediator.StartDrawComponent());
    dynamic_cast<TCaBluePrintComponent*>(Current()->GetPrjComponent())->SetIsParasitic(true);
    EXPECT_EQ(FMediator.GetPointClassFor(Current()), &TCaParasiticPoint::StaticClassInfo());

    EXPECT_EQ(FMediator.GetPointClassFor(FMediator.AddDimensionShape(FSheet)), &TCaPoint::StaticClassInfo());
    EXPECT_EQ(FMediator.GetPointClassFor(nullptr), &TCaPoint::StaticClassInfo());
    auto* region = kvld::NewObject<TCaRegionShape>();
    region->SetOwner(&FSheet->GetRegionShapeList());
    FSheet->GetRegionShapeList().Add(region);
    EXPECT_EQ(FMediator.GetPointClassFor(region), &TCaDigitizerPoint::StaticClassInfo());
}

// The dimension goes to the sheet's assistant shapes, not among the placed ones, so PlacedShapes
// does not show it. Without a sheet nothing is made and the result is null.
TEST_F(ImageMediatorDrawing, ADimensionShapeIsAnAssistantShapeOfTheSheet)
{
    TCaDrawingShape* dimension = FMediator.AddDimensionShape(FSheet);
    ASSERT_NE(dimension, nullptr);
    EXPECT_EQ(dimension->GetOwner(), &FSheet->GetAssistantShapeList());
    EXPECT_NE(dynamic_cast<TCaShapeDimension*>(dimension->GetShapeGraphic()), nullptr);
    EXPECT_EQ(FMediator.AddDimensionShape(nullptr), nullptr);
}

// The copy has its own ID but keeps the sub-class, and it replaces the source as the current
// definition. Its kind is entered in the project's catalog on the way, under specification,
// category and sub-class. A null definition is refused by the registration.
TEST_F(ImageMediatorDrawing, ACopiedDefinitionBecomesCurrentWithItsKindRegistered)
{
    TCaComponentSet* wall = DefineWall();
    TCaComponentSet* copy = FMediator.CopyComponentSet(FProject, DtLineArea, wall);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, wall);
    EXPECT_NE(copy->GetID(), wall->GetID());
    EXPECT_EQ(copy->GetCompSubClass(), "砼墙");
    EXPECT_EQ(FMediator.GetCurrentComponentSet(), copy);
    EXPECT_EQ(FProject->GetComponentSetList()->GetCount(), 2);
    EXPECT_NE(FProject->GetCompKindCatalog()->FindCompSubClass("建筑工程", "墙", "砼墙"), nullptr);
    EXPECT_FALSE(FMediator.RegisterCompSubClass(nullptr));
}

// A pending scale request would normally keep the draw mode alive, so it is set here on purpose:
// leaving the sheet has to clear it before the drawing can end. The shape also loses its
// selection.
TEST_F(ImageMediatorDrawing, ChangingTheSheetEndsTheDrawing)
{
    Define("梁", "框架梁", "线式面", DtLineArea);
    Digitize({{0, 0}, {3000, 0}, {3000, 2000}});
    FMediator.SetScaleRequestPending(true);
    TCaDigitizerShape* shape = Current();
    shape->SetSelected(true);
    FMediator.EndDrawingOnSheetChange(FSheet);
    EXPECT_FALSE(FMediator.GetScaleRequestPending());
    EXPECT_EQ(FMediator.GetDrawMode(), 0);
    EXPECT_FALSE(shape->GetSelected());
}

// The asked width and the definition's own height make the name of a new definition: 250 and 500
// give QL 250*500. A second request for the same size on the same floor map finds that definition
// and draws another shape with it.
TEST_F(ImageMediatorDrawing, ARingBeamOfAGivenWidthReusesItsSizedDefinitionOnTheFloorMap)
{
    TCaComponentSet* ring = Define("梁", "圈梁", "线式面", DtLineArea);
    ring->SetFloorIDPath(FSheet->GetMapToFloor()->GetIDPath());
    ring->SetParameterizeShape(kvld::test::NewShape("TCaRectangleParameterizeShape"));
    auto* section = dynamic_cast<TCaListParameterizeShape*>(ring->GetParameterizeShape());
    ASSERT_NE(section, nullptr);
    // The height is entered as an expression, so the section is calculated before its values are
    // used.
    section->GetShapeParamList()->SetParamExprByCode("h", "500");
    section->Calculate();

    ASSERT_TRUE(FMediator.StartDrawSizedComponent(true, 250));
    TCaComponentSet* sized = FMediator.GetCurrentComponentSet();
    ASSERT_NE(sized, ring);
    EXPECT_EQ(sized->GetName(), "QL 250*500");
    auto* sizedSection = dynamic_cast<TCaListParameterizeShape*>(sized->GetParameterizeShape());
    ASSERT_NE(sizedSection, nullptr);
    EXPECT_EQ(sizedSection->GetShapeParamList()->GetParamFloatByCode("b"), 250);
    EXPECT_EQ(dynamic_cast<TCaBluePrintComponent*>(Current()->GetPrjComponent())->GetComponentSetObj(), sized);

    // The first call left the sized definition current. The ring beam is chosen again so that the
    // second call starts from the same source.
    FProject->GetComponentSetList()->SetCurrentComponentSet(ring);
    ASSERT_TRUE(FMediator.StartDrawSizedComponent(true, 250));
    EXPECT_EQ(dynamic_cast<TCaBluePrintComponent*>(Current()->GetPrjComponent())->GetComponentSetObj(), sized);
    EXPECT_EQ(FProject->GetComponentSetList()->GetCount(), 2) << "made once";
    EXPECT_EQ(PlacedShapes().size(), 2u);

    FProject->GetComponentSetList()->SetCurrentComponentSet(ring);
    const std::string b = kvld::FloatToStr(section->GetShapeParamList()->GetParamFloatByCode("b"));
    // With false the given 250 is ignored and the ring beam's own width is used. The count of
    // three shows that this width differs from 250, since an equal size would have been found and
    // reused.
    ASSERT_TRUE(FMediator.StartDrawSizedComponent(false, 250));
    EXPECT_EQ(FMediator.GetCurrentComponentSet()->GetName(), "QL " + b + "*500") << "the definition's own width";
    EXPECT_EQ(FProject->GetComponentSetList()->GetCount(), 3);
}

// A drawing interrupted for a missing scale leaves its shape as the pending one. Drawing again
// takes that shape up, together with its points, instead of placing another. With nothing pending
// a new shape is made for the same component, and without a current component the call is refused.
TEST_F(ImageMediatorDrawing, DrawingTheCurrentComponentAgainTakesUpTheShapeThatWaited)
{
    DefineWall();
    Digitize({{0, 0}});
    TCaDigitizerShape* waiting = Current();
    auto* component = dynamic_cast<TCaBluePrintComponent*>(waiting->GetPrjComponent());
    FMediator.SetCurrentBluePrintComponent(component);
    // These two lines bring about by hand what an interrupted drawing leaves: the shape is pending
    // but no longer current.
    FMediator.SetPendingShape(waiting);
    FMediator.SetCurrentShape(nullptr);

    ASSERT_TRUE(FMediator.BeginDrawCurrentComponent());
    EXPECT_EQ(FMediator.GetCurrentShape(), waiting);
    EXPECT_EQ(PlacedShapes().size(), 1u);

    FMediator.SetPendingShape(nullptr);
    ASSERT_TRUE(FMediator.BeginDrawCurrentComponent());
    EXPECT_NE(FMediator.GetCurrentShape(), waiting) << "nothing waits: a new shape";
    EXPECT_EQ(Current()->GetPrjComponent(), component);
    EXPECT_EQ(PlacedShapes().size(), 2u);

    EXPECT_EQ(FMediator.GetCurrentBluePrintComponent(), component);
    FMediator.SetCurrentBluePrintComponent(nullptr);
    EXPECT_FALSE(FMediator.BeginDrawCurrentComponent());
}

// Starting needs a definition but makes no shape. Mode 13 begins with neither a shape nor a
// component current, and the wall drawn before is first taken out of editing; it stays on the
// sheet.
TEST_F(ImageMediatorDrawing, LibraryDrawingWaitsWithNothingCurrent)
{
    EXPECT_FALSE(FMediator.BeginLibraryDrawing()) << "no definition";
    DefineWall();
    Digitize({{0, 0}, {1000, 0}});
    ASSERT_TRUE(FMediator.BeginLibraryDrawing());
    EXPECT_EQ(FMediator.GetDrawMode(), 13);
    EXPECT_EQ(FMediator.GetCurrentShape(), nullptr);
    EXPECT_EQ(FMediator.GetCurrentBluePrintComponent(), nullptr);
    EXPECT_FALSE(PlacedShapes()[0]->IsDrawing());
}

// The region goes into the sheet's own list of regions. The scale is checked before anything is
// made, so a refused call leaves that list empty.
TEST_F(ImageMediatorDrawing, ARegionIsDefinedOnlyOnAScaledSheet)
{
    ASSERT_TRUE(FMediator.BeginDefineRegion());
    ASSERT_EQ(FSheet->GetRegionShapeList().GetCount(), 1);
    auto* region = dynamic_cast<TCaRegionShape*>(FMediator.GetCurrentShape());
    ASSERT_NE(region, nullptr);
    EXPECT_NE(dynamic_cast<TCaShapeDefineRegion*>(region->GetShapeGraphic()), nullptr);

    TCaBluePrint* unscaled = kvld::test::AddFloorSheet(*FProject, "2");
    FMediator.SetBluePrint(unscaled);
    EXPECT_FALSE(FMediator.BeginDefineRegion());
    EXPECT_EQ(unscaled->GetRegionShapeList().GetCount(), 0);
}

// The type must be DtNote; another one is refused. Without a library entry the specification and
// kind take fixed values, and the definition is bound to the floor map of the current sheet. A
// template of the same name is made along with it, so it can be drawn at once, and its kind is
// entered in the catalog.
TEST_F(ImageMediatorDrawing, ANoteDefinitionBelongsToTheCurrentFloorMap)
{
    EXPECT_FALSE(FMediator.CreateNoteComponentSet(nullptr, DtArea));
    ASSERT_TRUE(FMediator.CreateNoteComponentSet(nullptr, DtNote));
    TCaComponentSet* note = FMediator.GetCurrentComponentSet();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->GetCompSpec(), "建筑工程");
    EXPECT_EQ(note->GetCompCategory(), "便签构件");
    EXPECT_EQ(note->GetCompSubClass(), "便签构件");
    EXPECT_TRUE(note->GetIsNoteComp());
    // The bytes stand in the order blue, green, red from the high end: red and green are full and
    // blue is zero.
    EXPECT_EQ(note->GetColor(), 0x0000FFFFu) << "yellow";
    EXPECT_EQ(note->GetFloorIDPath(), FSheet->GetMapToFloor()->GetIDPath());
    EXPECT_EQ(note->GetDigitizerType(), DtNote);
    ASSERT_NE(note->GetCurrentTemplate(), nullptr);
    EXPECT_EQ(note->GetCurrentTemplate()->GetName(), note->GetName());
    EXPECT_NE(note->GetCurrentTemplate()->GetParamList()->FindParamByCode("构件名称"), nullptr);
    EXPECT_NE(FProject->GetCompKindCatalog()->FindCompSubClass("建筑工程", "便签构件", "便签构件"), nullptr);

    ASSERT_TRUE(FMediator.CreateNoteComponentSet(nullptr, DtNote));
    EXPECT_NE(FMediator.GetCurrentComponentSet()->GetName(), note->GetName()) << "unique on the floor";

    // The note draws without a snapped first point.
    FMediator.Snaps = false;
    ASSERT_TRUE(FMediator.StartDrawComponent());
    EXPECT_NE(dynamic_cast<TCaShapeNote*>(Current()->GetShapeGraphic()), nullptr);
}

// Follows a whole interruption. The check records mode 13 and the waiting shape, and a scale line
// of known length 3000 is then drawn in mode 1. Its second point sets the sheet's scale, clears
// the request, fires OnScaleSet once and brings back the recorded shape and mode.
TEST_F(ImageMediatorDrawing, AScaleLineSetsTheScaleAndTheDrawingThatWaitedResumes)
{
    TCaBluePrint* unscaled = kvld::test::AddFloorSheet(*FProject, "2");
    FMediator.SetBluePrint(unscaled);
    TCaDigitizerShape* waiting = kvld::test::AddRectShape(*unscaled, "S", 0, 0, 10, 10);
    FMediator.OnScaleNotSet = [] { return true; };
    int resumed = 0;
    FMediator.OnScaleSet = [&] { ++resumed; };
    EXPECT_FALSE(FMediator.CheckBluePrintScale(unscaled, 13, 0, waiting));
    ASSERT_TRUE(FMediator.GetScaleRequestPending());

    // The arguments after the sheet are the units, whether the line is deleted by itself, whether
    // all pages are meant, and the known length.
    ASSERT_TRUE(FMediator.BeginScaleDimension(unscaled, "mm", true, false, 3000));
    auto* line = dynamic_cast<TCaAssistantShape*>(FMediator.GetCurrentShape());
    ASSERT_NE(line, nullptr);
    auto* dimension = dynamic_cast<TCaShapeDimension*>(line->GetShapeGraphic());
    ASSERT_NE(dimension, nullptr);
    EXPECT_EQ(dimension->GetScaleUnits(), "mm");
    EXPECT_TRUE(dimension->GetAutoDeleted());
    EXPECT_FALSE(dimension->GetApplyAllPages());
    EXPECT_EQ(dimension->GetQuotaLength(), 3000);
    EXPECT_EQ(FMediator.GetDrawMode(), 1);
    EXPECT_EQ(FMediator.GetDrawState(), 1);

    EXPECT_TRUE(FMediator.AddPointToShape(8, 1, 0, 0, line, 0));
    EXPECT_TRUE(FMediator.GetScaleRequestPending()) << "one point sets nothing";
    EXPECT_TRUE(FMediator.AddPointToShape(8, 1, 0, 1500, line, 0));
    EXPECT_TRUE(unscaled->IsScaleSet());
    EXPECT_FALSE(FMediator.GetScaleRequestPending());
    EXPECT_EQ(resumed, 1);
    EXPECT_EQ(FMediator.GetCurrentShape(), waiting);
    EXPECT_EQ(FMediator.GetDrawMode(), 13);
}

// A ruler is a dimension of length 0, which measures and sets no scale; finishing it as a scale
// line therefore returns false. After its second point the state returns to 1, and continuing adds
// a new dimension beside the first, so the sheet then holds two.
TEST_F(ImageMediatorDrawing, ARulerGoesOnOnlyOnAScaledSheet)
{
    ASSERT_TRUE(FMediator.BeginScaleDimension(FSheet, "mm", false, false, 0));
    TCaBaseShape* first = FMediator.GetCurrentShape();
    FMediator.AddPointToShape(8, 1, 0, 0, first, 0);
    FMediator.AddPointToShape(8, 1, 2000, 0, first, 0);
    EXPECT_EQ(FMediator.GetDrawState(), 1) << "a ruler waits for its next measure";
    EXPECT_FALSE(FMediator.FinishScaleDimension());
    EXPECT_TRUE(FMediator.ContinueScaleDimension(FSheet));
    TCaBaseShape* next = FMediator.GetCurrentShape();
    EXPECT_NE(next, first);
    EXPECT_EQ(FSheet->GetAssistantShapeList().GetCount(), 2);

    TCaBluePrint* unscaled = kvld::test::AddFloorSheet(*FProject, "2");
    FMediator.SetBluePrint(unscaled);
    ASSERT_TRUE(FMediator.BeginScaleDimension(unscaled, "mm", false, false, 0));
    auto* ruler = dynamic_cast<TCaDrawingShape*>(FMediator.GetCurrentShape());
    FMediator.AddPointToShape(8, 1, 0, 0, ruler, 0);
    // With no scale there is nothing to measure with, so continuing ends the drawing. The ruler
    // with its single point is removed, the mode goes to 0, but the draw state stays at 1.
    EXPECT_FALSE(FMediator.ContinueScaleDimension(unscaled));
    EXPECT_EQ(FMediator.GetDrawMode(), 0);
    EXPECT_EQ(FMediator.GetDrawState(), 1);
    EXPECT_EQ(unscaled->GetAssistantShapeList().GetCount(), 0) << "the ruler without its point is gone";
}

// The source is recorded on two sheets, but the new component names just the sheet it is made for.
// Copying the source's list as it stands would make it appear on a sheet where it has no shape. A
// null sheet gives null.
TEST_F(ImageMediatorDrawing, ASheetComponentMadeFromAComponentRecordsOnlyThisSheet)
{
    DefineWall();
    ASSERT_TRUE(FMediator.StartDrawComponent());
    auto* drawn = dynamic_cast<TCaBluePrintComponent*>(Current()->GetPrjComponent());
    TCaBluePrint* other = kvld::test::AddFloorSheet(*FProject, "2");
    drawn->SetBluePrintIDPaths({FSheet->GetIDPath(), other->GetIDPath()});
    ASSERT_EQ(drawn->GetBluePrintIDPathList().size(), 2u);

    TCaBluePrintComponent* made = FMediator.CreateBluePrintComponent(FProject, FSheet, drawn);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetOwner(), FProject->GetBluePrintComponentList());
    EXPECT_GE(FProject->GetBluePrintComponentList()->IndexOf(made), 0);
    EXPECT_EQ(made->GetBluePrintIDPathList(), std::vector<std::string>{FSheet->GetIDPath()});
    EXPECT_NE(made->GetParamList()->FindParamByCode("构件名称"), nullptr);
    EXPECT_EQ(FMediator.CreateBluePrintComponent(FProject, nullptr, drawn), nullptr);
}

// Splitting starts a new instance for each run, and that fails once the floor link is gone. The
// polyline may be given up only after its runs exist, so here it stays, with its three points, and
// remains current.
TEST_F(ImageMediatorDrawing, AWallWhoseRunsCannotBeMadeStaysWhole)
{
    DefineWall();
    Digitize({{0, 1000}, {0, 0}, {1000, 0}});
    TCaDigitizerShape* polyline = Current();
    FMediator.OnScaleNotSet = [] { return false; };
    FSheet->GetMapToFloor()->ClearFloors(); // no instance can be started now
    FMediator.EndDrawMode(false);
    ASSERT_EQ(PlacedShapes(), std::vector<TCaDigitizerShape*>{polyline});
    EXPECT_EQ(Vertices(polyline).size(), 3u);
    EXPECT_EQ(FMediator.GetCurrentShape(), polyline);
}

// Three kinds of unfinished shape go through the same end of drawing. A region of three points
// loses its floating one and stays with two. A second region of one point drops to none and is
// discarded, so the count is still 1. A dimension of one point and a note frame without points are
// removed, and nothing stays current.
TEST_F(ImageMediatorDrawing, EndingARegionADimensionOrANoteFrameLeavesNothingUnusable)
{
    ASSERT_TRUE(FMediator.BeginDefineRegion());
    FMediator.SetDrawMode(20);
    FMediator.SetDrawState(2);
    auto* region = dynamic_cast<TCaDrawingShape*>(FMediator.GetCurrentShape());
    region->AddPoint(nullptr, 0, 0);
    region->AddPoint(nullptr, 5000, 0);
    region->AddPoint(nullptr, 5000, 5000);
    FMediator.EndDrawMode(true);
    EXPECT_EQ(region->GetPointCount(), 2) << "the floating vertex went";
    EXPECT_EQ(FSheet->GetRegionShapeList().GetCount(), 1);
    ASSERT_TRUE(FMediator.BeginDefineRegion());
    FMediator.SetDrawMode(20);
    FMediator.SetDrawState(2);
    dynamic_cast<TCaDrawingShape*>(FMediator.GetCurrentShape())->AddPoint(nullptr, 0, 0);
    FMediator.EndDrawMode(true);
    EXPECT_EQ(FSheet->GetRegionShapeList().GetCount(), 1) << "a region without points is discarded";

    ASSERT_TRUE(FMediator.BeginScaleDimension(FSheet, "mm", false, false, 0));
    FMediator.AddPointToShape(8, 1, 0, 0, FMediator.GetCurrentShape(), 0);
    FMediator.EndDrawMode(false);
    EXPECT_EQ(FSheet->GetAssistantShapeList().GetCount(), 0) << "a dimension of one point goes";
    EXPECT_EQ(FMediator.GetCurrentShape(), nullptr);

    int frames = 0;
    FMediator.OnNoteFrameEnded = [&] { ++frames; };
    TCaComponentSet* note = Define("便签构件", "便签构件", "便签", DtNote);
    note->SetIsNoteComp(true);
    ASSERT_TRUE(FMediator.StartDrawComponent());
    // Mode 22 has an event of its own: its end is reported once through OnNoteFrameEnded.
    FMediator.SetDrawMode(22);
    FMediator.SetDrawState(1);
    FMediator.EndDrawMode(false);
    EXPECT_EQ(frames, 1);
    EXPECT_TRUE(PlacedShapes().empty());
    EXPECT_EQ(FMediator.GetCurrentShape(), nullptr);
}

// StartDrawComponent looks at the definition's section and raises the round flag when the section
// is round; making the shape uses it up. StartDrawComponentOfSetChecked does not, so the same
// definition gives a plain area there.
TEST_F(ImageMediatorDrawing, ARoundSectionMakesTheAreaRoundExceptInTheCheckedStart)
{
    TCaComponentSet* pillar = Define("柱", "框架柱", "面", DtArea);
    pillar->SetParameterizeShape(kvld::test::NewShape("TCaRoundParameterizeShape"));
    ASSERT_TRUE(FMediator.StartDrawComponent());
    EXPECT_NE(dynamic_cast<TCaShapeAreaRound*>(Current()->GetShapeGraphic()), nullptr);
    EXPECT_FALSE(FMediator.GetRoundAreaPending()) << "used once";

    ASSERT_TRUE(FMediator.StartDrawComponentOfSetChecked(pillar));
    // The classes themselves are compared, because a cast to TCaShapeArea would also accept a
    // class derived from it.
    EXPECT_EQ(Current()->GetGraphicClass(), kvld::GraphicClassOf<TCaShapeArea>());
}

// A library entry supplies specification, category, sub-class and name in place of the fixed note
// values, and the catalog gets the kind under these three. The second definition from the same
// entry finds the name taken and is given another.
TEST_F(ImageMediatorDrawing, ANoteDefinitionFromTheLibraryTakesTheEntrysKindAndName)
{
    auto entry = kvld::MakeObject<TCaSysNoteComponent>();
    entry->SetName("会议纪要");
    entry->SetCompSpec("安装工程");
    entry->SetCompCategory("便签");
    entry->SetCompSubClass("纪要");
    ASSERT_TRUE(FMediator.CreateNoteComponentSet(entry.get(), DtNote));
    TCaComponentSet* note = FMediator.GetCurrentComponentSet();
    EXPECT_EQ(note->GetName(), "会议纪要");
    EXPECT_EQ(note->GetCompSpec(), "安装工程");
    EXPECT_EQ(note->GetCompCategory(), "便签");
    EXPECT_EQ(note->GetCompSubClass(), "纪要");
    EXPECT_EQ(note->GetCurrentTemplate()->GetName(), "会议纪要");
    EXPECT_NE(FProject->GetCompKindCatalog()->FindCompSubClass("安装工程", "便签", "纪要"), nullptr);
    ASSERT_TRUE(FMediator.CreateNoteComponentSet(entry.get(), DtNote));
    EXPECT_NE(FMediator.GetCurrentComponentSet()->GetName(), "会议纪要");
}

// The preview line and the stored vertex must come from the same adjustment, or a click would land
// somewhere else than shown. The first part compares the two for a click at (1000, 30) from (0,
// 0); the second lets the confirmation handlers replace or refuse a point.
TEST_F(ImageMediatorDrawing, EveryClickedVertexIsStoredWhereTheRubberBandShowedIt)
{
    TCaDrawSetting& setting = FMediator.GetDrawSetting();
    // The draw setting is shared beyond this mediator, so the five values changed here are saved
    // and put back at the end.
    const bool ortho = setting.OrthoLine, horizontal = setting.SnapAngleHorz, grid = setting.GridLine,
               verify = setting.VerifyPoint, verifyMiddle = setting.VerifyMiddlePoint;
    setting.OrthoLine = true;
    setting.SnapAngleHorz = true;
    setting.GridLine = false;
    setting.VerifyPoint = setting.VerifyMiddlePoint = false;
    DefineWall();
    Digitize({{0, 0}});
    // Nothing to snap to: a click just off the horizontal is shown on it.
    FMediator.Snaps = false;
    // The preview works in image coordinates and the shape stores model coordinates; these two
    // helpers convert through the sheet.
    const auto image = [this](double X, double Y) { return GPointF{FSheet->ModelToImageX(X), FSheet->ModelToImageY(Y)}; };
    const auto model = [this](GPointF P) { return std::make_pair(FSheet->ImageToModelX(P.X), FSheet->ImageToModelY(P.Y)); };
    GPointF band;
    FMediator.AdjustDrawingPoint(Current(), 8, band, image(0, 0).X, image(0, 0).Y, image(1000, 30).X, image(1000, 30).Y);
    // Makes sure the adjustment has moved the point. If it had not, the comparison below would
    // hold without proving anything.
    ASSERT_NE(band, image(1000, 30));
    FMediator.AddPointToShape(8, 1, 1000, 30, Current(), 0);
    EXPECT_EQ(Vertices(Current()).back(), model(band));
    FMediator.EndDrawMode(false);
    // The walls drawn next need a snapped first point again.
    FMediator.Snaps = true;

    // Confirmation: a typed first vertex replaces the click, a cancelled one
    // places nothing; a typed further vertex replaces the adjusted one.
    struct TCase {
        bool FVerifyFirst, FAccept;
        std::vector<std::pair<double, double>> FStored;
    };
    // The handlers hand back image points, so the expected vertices are converted to model
    // coordinates first.
    const std::pair<double, double> typedFirst = model({500, 600});
    const std::pair<double, double> typedFurther = model({700, 800});
    // In the first case the typed point replaces (0, 0), and (2000, 600) is stored as clicked. In
    // the second both clicks are refused, so no vertex is left. In the third the first click is
    // not confirmed and stays at (0, 0), while the further one becomes the typed point.
    for (const TCase& c : {TCase{true, true, {typedFirst, {2000, 600}}}, TCase{true, false, {}},
                           TCase{false, true, {{0, 0}, typedFurther}}}) {
        setting.VerifyPoint = c.FVerifyFirst;
        setting.VerifyMiddlePoint = !c.FVerifyFirst;
        int asked = 0;
        FMediator.OnVerifyPoint = [&](double, double, bool& Accepted, GPointF& Point, double, double) {
            ++asked;
            Accepted = c.FAccept;
            if (asked == 1)
                Point = {500, 600};
        };
        FMediator.OnVerifyMiddlePoint = [&](double, double, bool& Accepted, GPointF& Point, double PrevX,
                                            double PrevY) {
            // The handler for a further vertex is also given the previous one, here the first
            // click, in image coordinates.
            EXPECT_EQ((GPointF{PrevX, PrevY}), image(0, 0));
            Accepted = c.FAccept;
            Point = {700, 800};
        };
        FAdded.clear();
        Digitize({{0, 0}, {2000, 600}});
        TCaDigitizerShape* shape = Current();
        // A refused vertex leaves the shape itself in place and current, just without points.
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(Vertices(shape), c.FStored) << c.FVerifyFirst << c.FAccept;
        if (!c.FAccept) {
            EXPECT_FALSE(FAdded.front().FKept);
        }
        FMediator.EndDrawMode(false);
    }
    // The handlers refer to variables of a loop pass that has ended, so they are removed before
    // anything can call them again.
    FMediator.OnVerifyPoint = nullptr;
    FMediator.OnVerifyMiddlePoint = nullptr;
    setting.OrthoLine = ortho;
    setting.SnapAngleHorz = horizontal;
    setting.GridLine = grid;
    setting.VerifyPoint = verify;
    setting.VerifyMiddlePoint = verifyMiddle;
}
