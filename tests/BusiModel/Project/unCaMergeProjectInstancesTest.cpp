// The merge of component sets and placed instances, drawn through the plan
// mediator: two projects of two storeys, each a sheet for floors 1-2 with
// pillars and slabs whose volumes the project's own calculation finds.
#include "BusiModel/Project/unCaMergeProject.h"

#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Project/MergeProjectScene.h"
#include "BusiModel/Project/MergeSheetGuide.h"

#include "BusiModel/Commands/PlanView/kvldMergeMediator.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/LineArea/unCaParasiticPoint.h"
#include "BusiModel/LineArea/unCaShapeSteelLine.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Shapes/unCaBaseParasiticPoint.h"
#include "BusiModel/Shapes/unCaShapeLine.h"
#include "BusiModel/SteelShapes/unCaSheetSteelShape.h"
#include "BusiModel/SteelShapes/unCaSteelDigitizerShapeList.h"
#include "BusiModel/Params/unCaDigitizerParam.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaBluePrintMergeView.h"
#include "BusiModel/Project/unCaDocument.h"
#include "support/SuiteContext.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace kvld::test::merge;

struct MergeInstances : ::testing::Test {
    kvld::test::TTempFolder Folder;
    kvld::test::TFreshAppContext Context;
    TCaDocument& Main = Context.NewDocument();
    TCaDocument Source;
    TAllSheetsGuide* Guide = new TAllSheetsGuide;
    TCaMergeProject Engine{std::unique_ptr<ICaMergeGuide>(Guide)};
    TCaImageMediator Mediator;
    kvld::TMergeMediator Drawing{Mediator};

    MergeInstances()
    {
        kvld::RegisterDigitizerParamClasses();
        // Sheets keep the steel drawn on them in a list made by name.
        RegisterSheetSteelShapeClasses();
        Main.SetFolder((Folder.Path() / "main" / "").string());
        Source.SetFolder((Folder.Path() / "source" / "").string());
        Prepare(*Main.GetProject());
        Prepare(*Source.GetProject());
        Engine.SetImageMediator(&Drawing);
    }
    ~MergeInstances() override { kvld::UnregisterDigitizerParamClasses(); }

    TCaProject& Target() { return *Main.GetProject(); }
    TCaProject& From() { return *Source.GetProject(); }

    // A bar drawn across a girder at X on the source sheet, owned by Owner;
    // its ID path.
    static std::string AddSteel(TCaBaseItemList& Steel, double X, const std::string& Owner)
    {
        auto shape = kvld::MakeObject<TCaSteelDigitizerShape>();
        shape->SetOwner(&Steel);
        shape->AddPoint(X, -200);
        shape->AddPoint(X, 200);
        shape->SetBPCompIDPath(Owner);
        const std::string path = shape->GetIDPath();
        Steel.Add(shape.release());
        return path;
    }
    // A label of the girder's first floor instance.
    static TCaGirderLable* AddLabel(TCaBluePrintComponent& Girder)
    {
        EXPECT_GT(Girder.GetFloorComponentCount(), 0);
        // The collective label and the one of the girder's only span, as a
        // recalculation leaves them; answers the span's.
        TCaGirderLableList& labels = *Girder.GetFloorComponent(0)->GetGirderLableList();
        TCaGirderLable* label = nullptr;
        for (int i = 0; i < 2; ++i) {
            label = kvld::NewObject<TCaGirderLable>();
            label->SetOwner(&labels);
            label->SetIsIn_SituLabel(i > 0);
            label->SetSpanNo(i > 0 ? "1" : "集中");
            labels.Add(label);
        }
        return label;
    }

    bool Merge()
    {
        return Engine.SetDocuments(&Main, &Source) && Engine.CheckProjects() && Engine.Execute();
    }
};

} // namespace

// Pillars of one definition in both projects join the target's set on the
// related sheet; a slab kind only the source has becomes a new set. The
// target then holds the sum of both projects' volumes on both floors, through
// its own calculation, before and after a save and reopen.
TEST_F(MergeInstances, ATwoFloorProjectMergedIntoAnotherAddsUpBothQuantities)
{
    // Apart from where the source draws, so that nothing cuts anything.
    for (double x : {20000.0, 26000.0})
        Place(Target(), kPillar, x - 500, -500, x + 500, 500);
    for (double x : {0.0, 6000.0, 12000.0})
        Place(From(), kPillar, x - 1000, 5000, x + 1000, 7000);
    Place(From(), kSlab, 0, 0, 6000, 6000);
    const double pillars = Volume(Target(), kPillar) + Volume(From(), kPillar);
    const double slabs = Volume(From(), kSlab);
    ASSERT_NEAR(pillars, 2 * 2 * 3 + 3 * 2 * 12, 1e-9) << "two floors each";
    ASSERT_NEAR(slabs, 2 * 36 * 0.5, 1e-9);

    ASSERT_TRUE(Merge());
    EXPECT_EQ(Target().GetBluePrintList()->GetCount(), 1) << "the related sheet received them";
    EXPECT_EQ(ShapeCount(Target()), 6);
    EXPECT_EQ(SetOf(Target(), kPillar).GetInstanceCount(), 5) << "the receiving set was found";
    EXPECT_EQ(SetOf(Target(), kSlab).GetInstanceCount(), 1);
    EXPECT_EQ(Engine.GetInstanceMap().size(), 4u);
    EXPECT_EQ(Target().GetComponentSetList()->GetCount(), 2);
    EXPECT_NEAR(Volume(Target(), kPillar), pillars, 1e-9);
    EXPECT_NEAR(Volume(Target(), kSlab), slabs, 1e-9);
    EXPECT_EQ(ShapeCount(From()), 4) << "the source is left as it was";
    EXPECT_FALSE(TCaUndoRedoManager::GetInstance().CanUndo(1));

    TCaDocument reopened;
    ASSERT_TRUE(SaveAndReopen(Main, reopened));
    EXPECT_EQ(ShapeCount(*reopened.GetProject()), 6);
    EXPECT_NEAR(Volume(*reopened.GetProject(), kPillar), pillars, 1e-9);
    EXPECT_NEAR(Volume(*reopened.GetProject(), kSlab), slabs, 1e-9);
}

// A merged pillar drawn where a target pillar of the same set stands: the
// "其余冲突数据" choice says whose pillar stays, and the instance whose shape
// went leaves with it.
TEST_F(MergeInstances, AnOverlappingPillarKeepsTheShapeTheChoiceNames)
{
    struct TCase {
        int Choice;
        double KeptLeft; // the left edge of the pillar left on the sheet
        double Volume;
    } cases[] = {{0, -500, 2 * 3}, {1, -1000, 2 * 12}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Choice);
        Main.NewProject();
        Source.NewProject();
        Main.SetFolder((Folder.Path() / ("main" + std::to_string(c.Choice)) / "").string());
        Source.SetFolder((Folder.Path() / ("source" + std::to_string(c.Choice)) / "").string());
        Prepare(Target());
        Prepare(From());
        Place(Target(), kPillar, -500, -500, 500, 500);
        Place(From(), kPillar, -1000, -1000, 1000, 1000);
        Guide->Choice = c.Choice;
        ASSERT_TRUE(Merge());
        TCaShapeList* shapes = SheetOf(Target()).GetShapeList();
        ASSERT_EQ(shapes->GetCount(), 1);
        auto* kept = dynamic_cast<TCaDigitizerShape*>(shapes->GetItem(0));
        EXPECT_DOUBLE_EQ(kept->GetPointList()->GetPoint(0)->GetX(), c.KeptLeft);
        EXPECT_EQ(Target().GetBluePrintComponentList()->GetCount(), 1);
        EXPECT_NEAR(Volume(Target(), kPillar), c.Volume, 1e-9);
    }
}

// A row of pillars on each sheet, every third source pillar overlapping a
// target pillar and the others standing apart between them: only the
// overlapping ones conflict, wherever they stand in the row, and with the
// target's data kept only they leave.
TEST_F(MergeInstances, InARowOfPillarsOnlyThoseOverlappingConflict)
{
    constexpr int kRow = 40;
    int overlapping = 0;
    for (int i = 0; i < kRow; ++i) {
        const double x = 3000.0 * i;
        Place(Target(), kPillar, x, 0, x + 1000, 1000);
        const double offset = i % 3 == 0 ? 300 : 1500;
        overlapping += i % 3 == 0;
        Place(From(), kPillar, x + offset, 0, x + offset + 1000, 1000);
    }
    Guide->Choice = 0;
    ASSERT_TRUE(Merge());
    std::vector<double> lefts;
    TCaShapeList& shapes = *SheetOf(Target()).GetShapeList();
    for (int i = 0; i < shapes.GetCount(); ++i)
        lefts.push_back(dynamic_cast<TCaDigitizerShape*>(shapes.GetItem(i))->GetPointList()->GetPoint(0)->GetX());
    std::vector<double> expected;
    for (int i = 0; i < kRow; ++i)
        expected.push_back(3000.0 * i);
    for (int i = 0; i < kRow; ++i)
        if (i % 3 != 0)
            expected.push_back(3000.0 * i + 1500);
    EXPECT_EQ(lefts, expected);
    EXPECT_EQ(Target().GetBluePrintComponentList()->GetCount(), 2 * kRow - overlapping);
}

// An unrelated source sheet arrives as a new sheet of its floors; its kinds
// become sets of that sheet's floor.
TEST_F(MergeInstances, AnUnrelatedSheetBringsItsSetsOntoItsOwnFloorMapping)
{
    Guide->Related = false;
    const std::filesystem::path drawing = Folder.Path() / "source" / "图纸" / "a.png";
    std::filesystem::create_directories(drawing.parent_path());
    std::ofstream(drawing, std::ios::binary) << "a";
    SheetOf(From()).SetImageFileName(drawing.string());
    Place(From(), kPillar, -500, -500, 500, 500);
    ASSERT_TRUE(Merge());
    ASSERT_EQ(Target().GetBluePrintList()->GetCount(), 2);
    TCaBluePrint& arrived = *Target().GetBluePrintList()->EntryAt(1);
    EXPECT_EQ(arrived.GetName(), "1-2[1]");
    EXPECT_EQ(arrived.GetMapToFloor()->GetFloorList().size(), 2u);
    EXPECT_EQ(arrived.GetShapeList()->GetCount(), 1);
    TCaComponentSetList* sets = Target().GetComponentSetList();
    ASSERT_EQ(sets->GetCount(), 1);
    EXPECT_EQ(sets->GetComponentSet(0)->GetFloorIDPath(), arrived.GetMapToFloor()->GetIDPath());
    EXPECT_NEAR(Volume(Target(), kPillar), 2 * 3, 1e-9);
}

// A slab negative bar stays wherever it lies; any other slab bar only where
// its support line reaches a slab of the sheet.
TEST_F(MergeInstances, ASlabBarStaysOnlyWhereItReachesASlab)
{
    Place(Target(), kSlab, 0, 0, 6000, 6000);
    const TKind negative{"FJ1", "板钢筋", "板负筋", "0"};
    const TKind bottom{"DJ1", "板钢筋", "底筋", "0"};
    struct TCase {
        const TKind* Kind;
        GPointF A, B;
        bool Kept;
    } cases[] = {
        {&negative, {7000, 0}, {8000, 0}, true},   {&bottom, {7000, 0}, {8000, 0}, false},
        {&bottom, {1000, 1000}, {2000, 1000}, true}, {&bottom, {5000, 100}, {7000, 100}, true},
        {&bottom, {6000, 6000}, {7000, 7000}, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Kind->SubClass + std::string(" ") + std::to_string(c.A.X));
        TCaDigitizerShape* bar = Draw(Target(), *c.Kind, kvld::GraphicClassOf<TCaShapeSteelLine>(), {c.A, c.B});
        auto& instance = dynamic_cast<TCaBluePrintComponent&>(*bar->GetPrjComponent());
        EXPECT_EQ(TCaMergeProject::IsSteelLineKept(instance, *bar, SheetOf(Target())), c.Kept);
    }
}

// A door set of the source that no floor lists arrives without instances
// unless the target has a door of that name and section already.
TEST_F(MergeInstances, FloorlessDoorSetsArriveOnceWithoutInstances)
{
    const TKind door{"M1", "门窗洞口", "门", "0"};
    const TKind window{"C1", "门窗洞口", "窗", "0"};
    for (const TKind* kind : {&door, &window})
        SetOf(From(), *kind, false);
    SetOf(Target(), door);
    ASSERT_TRUE(Engine.SetDocuments(&Main, &Source));
    Engine.MergeFloorlessDoorWindowSets();
    TCaComponentSetList* sets = Target().GetComponentSetList();
    ASSERT_EQ(sets->GetCount(), 2);
    std::vector<std::string> names;
    for (int i = 0; i < sets->GetCount(); ++i) {
        names.push_back(sets->GetComponentSet(i)->GetName());
        EXPECT_EQ(sets->GetComponentSet(i)->GetInstanceCount(), 0);
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"C1", "M1"}));
}

// A door hung on a wall arrives hung on the wall merged with it; without a
// wall under it on the target sheet it loses its shape, and the set made for
// it, left empty, goes too.
TEST_F(MergeInstances, AMergedDoorIsHungOnAWallUnderItOrLeaves)
{
    const TKind wall{"Q1", "墙", "砖墙", "0"};
    const TKind door{"M1", "门窗洞口", "门", "0"};
    TCaDigitizerShape* host = Draw(From(), wall, kvld::GraphicClassOf<TCaShapeLine>(), {{0, 0}, {6000, 0}});
    TCaDigitizerShape* hung = Draw(From(), door, kvld::GraphicClassOf<TCaShapeLine>(), {});
    ASSERT_NE(HangOnWall(*host, *hung, 2550, 3450), nullptr);
    dynamic_cast<TCaBluePrintComponent&>(*hung->GetPrjComponent()).SetHostSubClassTexts({"砖墙"});
    ASSERT_EQ(hung->GetHostShape(), host);

    for (const bool withWall : {true, false}) {
        SCOPED_TRACE(withWall);
        Main.NewProject();
        Main.SetFolder((Folder.Path() / (withWall ? "with" : "without") / "").string());
        Prepare(Target());
        Guide->Unchosen = withWall ? std::vector<std::string>{} : std::vector<std::string>{"砖墙"};
        ASSERT_TRUE(Merge());
        TCaShapeList* shapes = SheetOf(Target()).GetShapeList();
        TCaComponentSetList* sets = Target().GetComponentSetList();
        if (!withWall) {
            EXPECT_EQ(shapes->GetCount(), 0);
            EXPECT_EQ(Target().GetBluePrintComponentList()->GetCount(), 0);
            EXPECT_EQ(sets->GetCount(), 0) << "the door's new set left empty";
            continue;
        }
        ASSERT_EQ(shapes->GetCount(), 2);
        TCaDigitizerShape* arrivedWall = nullptr;
        TCaDigitizerShape* arrivedDoor = nullptr;
        for (int i = 0; i < shapes->GetCount(); ++i) {
            auto* shape = dynamic_cast<TCaDigitizerShape*>(shapes->GetItem(i));
            (shape->GetCompSubClass() == "砖墙" ? arrivedWall : arrivedDoor) = shape;
        }
        ASSERT_NE(arrivedDoor, nullptr);
        EXPECT_EQ(arrivedDoor->GetHostShape(), arrivedWall);
        EXPECT_EQ(sets->GetCount(), 2);
    }
}

// A construct pillar arrives on the copy of its wall: the point its shape data
// keeps goes to the probe point (its first vertex) and hangs on the wall, and
// every vertex follows the wall's vertices.
TEST_F(MergeInstances, AMergedConstructPillarHangsOnTheWallByItsKeptPoint)
{
    const TKind wall{"Q1", "墙", "砖墙", "0"};
    const TKind pillar{"GZ1", "柱", "构造柱", "0"};
    TCaDigitizerShape* host = Draw(From(), wall, kvld::GraphicClassOf<TCaShapeLine>(), {{0, 0}, {6000, 0}});
    TCaDigitizerShape* hung = Draw(From(), pillar, kvld::GraphicClassOf<TCaShapeArea>(), {});
    auto* start = dynamic_cast<TCaDigitizerPoint*>(host->GetPointList()->GetPoint(0));
    auto* end = dynamic_cast<TCaDigitizerPoint*>(host->GetPointList()->GetPoint(1));
    for (const auto& [x, y] : {std::pair{2880.0, 0.0}, {3120.0, 0.0}, {3120.0, 240.0}, {2880.0, 240.0}}) {
        auto* vertex = dynamic_cast<TCaBaseParasiticPoint*>(
            hung->GetPointList()->GetPoint(hung->AddPoint(&TCaParasiticPoint::StaticClassInfo(), x, y)));
        ASSERT_NE(vertex, nullptr);
        vertex->SetFirstPoint(start);
        vertex->SetSecondPoint(end);
    }
    TCaBaseParasiticPoint* kept = hung->GetParasiticPoint();
    kept->SetXY(3000, 0);
    kept->SetFirstPoint(start);
    kept->SetSecondPoint(end);
    host->AddParasiticPointPath(kept->GetIDPath());
    hung->RebuildPolygons();
    dynamic_cast<TCaBluePrintComponent&>(*hung->GetPrjComponent()).SetHostSubClassTexts({"砖墙"});
    ASSERT_EQ(hung->GetHostShape(), host);

    ASSERT_TRUE(Merge());
    TCaShapeList* shapes = SheetOf(Target()).GetShapeList();
    ASSERT_EQ(shapes->GetCount(), 2);
    TCaDigitizerShape* arrivedWall = nullptr;
    TCaDigitizerShape* arrivedPillar = nullptr;
    for (int i = 0; i < shapes->GetCount(); ++i) {
        auto* shape = dynamic_cast<TCaDigitizerShape*>(shapes->GetItem(i));
        (shape->GetCompSubClass() == "砖墙" ? arrivedWall : arrivedPillar) = shape;
    }
    ASSERT_TRUE(arrivedWall && arrivedPillar);
    TCaBaseParasiticPoint* arrivedKept = arrivedPillar->GetParasiticPoint();
    EXPECT_EQ(arrivedKept->GetHostShape(), arrivedWall);
    EXPECT_DOUBLE_EQ(arrivedKept->GetX(), 2880);
    EXPECT_DOUBLE_EQ(arrivedKept->GetY(), 0);
    const std::vector<TCaBaseParasiticPoint*> onWall = arrivedWall->GetParasiticPoints();
    EXPECT_NE(std::find(onWall.begin(), onWall.end(), arrivedKept), onWall.end());
    TCaPointList* vertices = arrivedPillar->GetPointList();
    ASSERT_EQ(vertices->GetCount(), 4);
    for (int i = 0; i < vertices->GetCount(); ++i) {
        auto* vertex = dynamic_cast<TCaBaseParasiticPoint*>(vertices->GetPoint(i));
        ASSERT_NE(vertex, nullptr);
        EXPECT_EQ(vertex->GetFirstPoint(), arrivedWall->GetPointList()->GetPoint(0)) << i;
        EXPECT_EQ(vertex->GetSecondPoint(), arrivedWall->GetPointList()->GetPoint(1)) << i;
    }
    EXPECT_EQ(arrivedPillar->GetHostShape(), arrivedWall);
}

// The steel drawn on a copied girder comes along, owned by the copy; steel of
// a girder that was not copied stays behind.
TEST_F(MergeInstances, TheSteelDrawnOnACopiedGirderFollowsItsCopy)
{
    const TKind girder{"KL1", "梁", "框架梁", "0"};
    TCaDigitizerShape* beam = Draw(From(), girder, kvld::GraphicClassOf<TCaShapeLine>(), {{0, 0}, {6000, 0}});
    TCaBaseItemList* steel = SheetOf(From()).GetSteelShapeList();
    ASSERT_NE(steel, nullptr);
    auto& copied = dynamic_cast<TCaBluePrintComponent&>(*beam->GetPrjComponent());
    const std::string hanging = AddSteel(*steel, 3000, copied.GetIDPath());
    AddSteel(*steel, 3000, "no-such-girder");
    // The first floor's span label lists the copied steel as its hanging bars.
    AddLabel(copied)->SetHangingSteelShapePaths({hanging});

    ASSERT_TRUE(Merge());
    TCaBaseItemList* arrived = SheetOf(Target()).GetSteelShapeList();
    ASSERT_EQ(arrived->GetCount(), 1);
    auto* copy = dynamic_cast<TCaSteelDigitizerShape*>(arrived->GetItem(0));
    ASSERT_EQ(Engine.GetInstanceMap().size(), 1u);
    EXPECT_EQ(copy->GetBPCompIDPath(), Engine.GetInstanceMap()[0].first);
    EXPECT_EQ(copy->GetPointList()->GetCount(), 2);
    // The copy's label at the same place lists the arrived steel.
    auto* girderCopy = dynamic_cast<TCaBluePrintComponent*>(Target().FindByIDPath(Engine.GetInstanceMap()[0].first));
    ASSERT_NE(girderCopy, nullptr);
    ASSERT_GT(girderCopy->GetFloorComponentCount(), 0);
    TCaGirderLable* copiedLabel = girderCopy->GetFloorComponent(0)->GetGirderLableList()->FindBySpanNo("1");
    ASSERT_NE(copiedLabel, nullptr);
    EXPECT_EQ(copiedLabel->GetHangingSteelShapePaths(), std::vector<std::string>{copy->GetIDPath()});
    EXPECT_TRUE(copiedLabel->GetAdditionalSteelShapePaths().empty());
}

// An additional hoop a label lists arrives in the copy's label as an
// additional hoop, beside a hanging bar that stays a hanging bar.
TEST_F(MergeInstances, TheCopysLabelListsTheArrivedAdditionalHoopAsOne)
{
    const TKind girder{"KL1", "梁", "框架梁", "0"};
    TCaDigitizerShape* beam = Draw(From(), girder, kvld::GraphicClassOf<TCaShapeLine>(), {{0, 0}, {6000, 0}});
    TCaBaseItemList* steel = SheetOf(From()).GetSteelShapeList();
    ASSERT_NE(steel, nullptr);
    auto& copied = dynamic_cast<TCaBluePrintComponent&>(*beam->GetPrjComponent());
    TCaGirderLable* label = AddLabel(copied);
    label->SetHangingSteelShapePaths({AddSteel(*steel, 2000, copied.GetIDPath())});
    label->SetAdditionalSteelShapePaths({AddSteel(*steel, 4000, copied.GetIDPath())});

    ASSERT_TRUE(Merge());
    TCaBaseItemList* arrived = SheetOf(Target()).GetSteelShapeList();
    ASSERT_EQ(arrived->GetCount(), 2);
    auto* girderCopy = dynamic_cast<TCaBluePrintComponent*>(Target().FindByIDPath(Engine.GetInstanceMap()[0].first));
    ASSERT_NE(girderCopy, nullptr);
    TCaGirderLable* copiedLabel = girderCopy->GetFloorComponent(0)->GetGirderLableList()->FindBySpanNo("1");
    ASSERT_NE(copiedLabel, nullptr);
    const auto pathOf = [&](int Index) { return dynamic_cast<TCaSteelDigitizerShape&>(*arrived->GetItem(Index)).GetIDPath(); };
    EXPECT_EQ(copiedLabel->GetHangingSteelShapePaths(), std::vector<std::string>{pathOf(0)});
    EXPECT_EQ(copiedLabel->GetAdditionalSteelShapePaths(), std::vector<std::string>{pathOf(1)});
}
