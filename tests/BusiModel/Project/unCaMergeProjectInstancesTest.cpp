// The merge of component sets and placed instances, drawn through the plan
// mediator: two projects of two storeys, each a sheet for floors 1-2 with
// pillars and slabs whose volumes the project's own calculation finds.
#include "BusiModel/Project/unCaMergeProject.h"

#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Project/MergeProjectScene.h"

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
#include <vector>

namespace {

// The guide's answers: every source sheet merged, related to the target
// sheet of the same name when Related.
class TAllSheetsGuide : public ICaMergeGuide {
public:
    void LoadProjects(TCaProject* Target, TCaProject* Source) override
    {
        FTargetRows.SetOwnerObject(Target->GetBluePrintList());
        FTargetRows.DataBind();
        FSourceRows.SetOwnerObject(Source->GetBluePrintList());
        FSourceRows.DataBind();
    }
    int ShowModal() override
    {
        for (int i = 0; i < FSourceRows.GetRowCount(); ++i)
            for (const auto& group : FSourceRows.Row(i)->GetGroups())
                group->Chosen = std::find(Unchosen.begin(), Unchosen.end(), group->SubClass) == Unchosen.end();
        if (Related)
            for (int i = 0; i < FSourceRows.GetRowCount(); ++i)
                for (int j = 0; j < FTargetRows.GetRowCount(); ++j)
                    if (FSourceRows.Row(i)->GetName() == FTargetRows.Row(j)->GetName())
                        FSourceRows.Row(i)->SetRelation(FTargetRows.Row(j));
        return 1;
    }
    int GetConflictChoice() const override { return Choice; }
    bool GetMergeManualInput() const override { return false; }
    std::vector<TCaBluePrintMergeItem*> GetSourceItems() const override
    {
        std::vector<TCaBluePrintMergeItem*> rows;
        for (int i = 0; i < FSourceRows.GetRowCount(); ++i)
            rows.push_back(FSourceRows.Row(i));
        return rows;
    }

    bool Related = true;
    int Choice = 0;
    // The kinds left out of every sheet's "合并构件类".
    std::vector<std::string> Unchosen;

private:
    mutable TCaBluePrintMergeView FTargetRows;
    mutable TCaBluePrintMergeView FSourceRows;
};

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

    int result = -1;
    Main.Save(result);
    ASSERT_EQ(result, 0);
    TCaDocument reopened;
    reopened.LoadFromFile(Main.GetMainFilePath(), result);
    ASSERT_EQ(result, 0);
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
    auto* foot = dynamic_cast<TCaBaseParasiticPoint*>(
        hung->GetPointList()->GetPoint(hung->AddPoint(&TCaParasiticPoint::StaticClassInfo(), 2550, 0)));
    ASSERT_NE(foot, nullptr);
    foot->SetFirstPoint(dynamic_cast<TCaDigitizerPoint*>(host->GetPointList()->GetPoint(0)));
    foot->SetSecondPoint(dynamic_cast<TCaDigitizerPoint*>(host->GetPointList()->GetPoint(1)));
    host->AddParasiticPointPath(foot->GetIDPath());
    hung->AddPoint(nullptr, 3450, 0);
    hung->RebuildPolygons();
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

// The steel drawn on a copied girder comes along, owned by the copy; steel of
// a girder that was not copied stays behind.
TEST_F(MergeInstances, TheSteelDrawnOnACopiedGirderFollowsItsCopy)
{
    const TKind girder{"KL1", "梁", "框架梁", "0"};
    TCaDigitizerShape* beam = Draw(From(), girder, kvld::GraphicClassOf<TCaShapeLine>(), {{0, 0}, {6000, 0}});
    TCaBaseItemList* steel = SheetOf(From()).GetSteelShapeList();
    ASSERT_NE(steel, nullptr);
    auto& copied = dynamic_cast<TCaBluePrintComponent&>(*beam->GetPrjComponent());
    for (const std::string& owner : {copied.GetIDPath(), std::string("no-such-girder")}) {
        auto shape = kvld::MakeObject<TCaSteelDigitizerShape>();
        shape->SetOwner(steel);
        shape->AddPoint(3000, -200);
        shape->AddPoint(3000, 200);
        shape->SetBPCompIDPath(owner);
        steel->Add(shape.release());
    }
    // The first floor's labels, the collective one and the one of the
    // girder's only span, as a recalculation leaves them; the span's lists
    // the copied steel as its hanging bars.
    ASSERT_GT(copied.GetFloorComponentCount(), 0);
    TCaGirderLableList& labels = *copied.GetFloorComponent(0)->GetGirderLableList();
    TCaGirderLable* label = nullptr;
    for (int i = 0; i < 2; ++i) {
        label = kvld::NewObject<TCaGirderLable>();
        label->SetOwner(&labels);
        label->SetIsIn_SituLabel(i > 0);
        label->SetSpanNo(i > 0 ? "1" : "集中");
        labels.Add(label);
    }
    label->SetHangingSteelShapePaths({dynamic_cast<TCaSteelDigitizerShape&>(*steel->GetItem(0)).GetIDPath()});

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
