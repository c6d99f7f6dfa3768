// The copy of the board's selection onto sheets of other floors: which sheets
// qualify and how they group, the copy bound to each target's floor, and the
// refusal without a checked sheet.
#include "Forms/Sheets/kvldCopyToOtherFloor.h"

#include "BusiModel/Commands/RecordedScene.h"
#include "BusiModel/Commands/SlabCommandScene.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/LineArea/unCaParasiticPoint.h"
#include "BusiModel/LineArea/unCaShapeSteelLine.h"
#include "BusiModel/Shapes/unCaSlopeBoardData.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/Shapes/kvldTouchCandidates.h"
#include "Forms/ComponentSet/kvldBulkDelCompSet.h"
#include "Forms/ComponentSet/kvldComponentSet.h"
#include "Forms/ComponentSet/kvldComponentSetFloors.h"
#include "../../BusiModel/CadRecognition/ResultFold.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include <string>
#include <vector>

namespace kvld::test {
namespace {

struct TDoorCopy {
    TCaBluePrintComponent* Source = nullptr;
    TCaComponentSet* Definition = nullptr;
    TCaBluePrint* Target = nullptr;
};

class CopyToOtherFloorScene : public SlabCommandScene {
protected:
    // A sheet of the storey range Floors; with Ready it is mapped to the
    // basement storey, has a scale and an axis net.
    TCaBluePrint* Sheet(const char* Name, const char* Floors, bool Ready = true, const char* Type = "")
    {
        TCaBluePrint* sheet = AddFloorSheet(*FProject, Floors);
        sheet->SetName(Name);
        sheet->SetBluePrintType(Type);
        if (Ready) {
            sheet->GetMapToFloor()->AddFloor(*FProject->GetFloorList()->FloorAt(0));
            LinkToAnAxisNet(*FProject, *sheet);
            sheet->SetHorzScale(1.0);
        }
        return sheet;
    }
    std::vector<std::string> Groups()
    {
        std::vector<std::string> texts;
        for (const TCopyTargetGroup& group : FCopy.GetGroups()) {
            texts.push_back(group.Text);
            for (TCaBluePrint* sheet : group.Sheets)
                texts.push_back("  " + sheet->GetName());
        }
        return texts;
    }
    // A selected beam, the one instance of its definition.
    TCaDigitizerShape* SelectedBeam()
    {
        TCaDigitizerShape* beam = Beam({{0, 0}, {6000, 0}});
        TCaBluePrintComponent* source = FMediator.GetComponentOfShape(beam);
        auto* definition = dynamic_cast<TCaComponentSet*>(source->GetComponentSetObj());
        EXPECT_NE(definition, nullptr);
        if (definition)
            definition->AddInstance(source);
        beam->SetSelected(true);
        return beam;
    }
    static int ShapeCount(TCaBluePrint& Sheet) { return Sheet.GetShapeList()->GetCount(); }
    TDoorCopy SelectedDoorAndATargetWall();
    // One more selected door from A to B, an instance of Definition hosted by
    // brick walls (and by doors too where OnDoors).
    void SelectedDoorOf(TCaComponentSet& Definition, GPointF A, GPointF B, bool OnDoors = false)
    {
        TCaDigitizerShape* door = Beam({A, B}, "门", "门窗洞口");
        TCaBluePrintComponent* source = FMediator.GetComponentOfShape(door);
        dynamic_cast<TCaComponentSet&>(*source->GetComponentSetObj()).RemoveInstance(source);
        source->InitFromTemplate(Definition.GetCurrentTemplate());
        source->SetComponentSet(&Definition);
        Definition.AddInstance(source);
        source->SetIsParasitic(true);
        for (const char* kind : {"建筑工程", "墙", "砖墙"})
            source->GetHostSubClassList().emplace_back(kind);
        if (OnDoors)
            for (const char* kind : {"建筑工程", "门窗洞口", "门"})
                source->GetHostSubClassList().emplace_back(kind);
        TCaPointList* points = door->GetPointList();
        points->Clear();
        points->AddXY(&TCaParasiticPoint::StaticClassInfo(), A.X, A.Y);
        points->AddXY(&TCaParasiticPoint::StaticClassInfo(), B.X, B.Y);
        door->SetSelected(true);
    }
    // A door of Sheet hung on Wall's first edge from the fraction From to To
    // of it, its two vertices following the wall's.
    TCaDigitizerShape* DoorHungIn(TCaDigitizerShape& Wall, TCaBluePrint& Sheet, double From, double To)
    {
        TCaPointList* edge = Wall.GetPointList();
        auto* a = dynamic_cast<TCaDigitizerPoint*>(edge->GetPoint(0));
        auto* b = dynamic_cast<TCaDigitizerPoint*>(edge->GetPoint(1));
        const auto at = [&](double T) {
            return GPointF{a->GetX() + T * (b->GetX() - a->GetX()), a->GetY() + T * (b->GetY() - a->GetY())};
        };
        TCaDigitizerShape* door = Beam({}, "门", "门窗洞口", &Sheet);
        FMediator.GetComponentOfShape(door)->SetIsParasitic(true);
        for (const double t : {From, To}) {
            const GPointF p = at(t);
            TCaPointList* points = door->GetPointList();
            auto& hung = dynamic_cast<TCaParasiticPoint&>(
                *points->GetPoint(points->AddXY(&TCaParasiticPoint::StaticClassInfo(), p.X, p.Y)));
            hung.SetFirstPoint(a);
            hung.SetSecondPoint(b);
            Wall.AddParasiticPoint(&hung);
        }
        door->RebuildPolygons();
        return door;
    }
    TCaBluePrintComponent* PlacedCopy(TCaBluePrint& Target);

    TCopyToOtherFloor FCopy;
};

TEST_F(CopyToOtherFloorScene, OnlyReadySheetsOfOtherFloorsAreOfferedByDrawingType)
{
    EXPECT_FALSE(FCopy.PrepareTargets(&FMediator)) << "the current floor's own sheet is no target";
    EXPECT_TRUE(FCopy.GetGroups().empty());

    Sheet("柱图", "0", true, "结构-柱图");
    Sheet("同层", "1");
    Sheet("无比例", "0", false);
    TCaBluePrint* unmapped = Sheet("无楼层", "0");
    unmapped->GetMapToFloor()->ClearFloors();
    Sheet("基础平面", "0");
    Sheet("梁图", "0", true, "结构-柱图");
    ASSERT_TRUE(FCopy.PrepareTargets(&FMediator));
    EXPECT_EQ(Groups(), (std::vector<std::string>{"结构-柱图", "  柱图", "  梁图", "其它图纸", "  基础平面"}));
}

TEST_F(CopyToOtherFloorScene, EveryCheckedSheetGetsTheSelectionOnItsOwnFloor)
{
    TCaDigitizerShape* beam = SelectedBeam();
    TCaBluePrintComponent* source = FMediator.GetComponentOfShape(beam);
    auto* definition = dynamic_cast<TCaComponentSet*>(source->GetComponentSetObj());
    ASSERT_NE(definition, nullptr);
    TCaBluePrint* first = Sheet("基础平面", "0");
    TCaBluePrint* second = Sheet("基础结构", "0-1");
    ASSERT_TRUE(FCopy.PrepareTargets(&FMediator));

    ASSERT_TRUE(FCopy.Run({first, second}));
    EXPECT_TRUE(FCopy.GetAnyPlaced());
    EXPECT_EQ(ShapeCount(*FSheet), 1);
    EXPECT_FALSE(beam->GetSelected()) << "the source selection is cleared";
    EXPECT_EQ(source->GetComponentSetObj(), definition);
    for (TCaBluePrint* target : {first, second}) {
        ASSERT_EQ(ShapeCount(*target), 1) << target->GetName();
        auto* copy = dynamic_cast<TCaDigitizerShape*>(target->GetShapeList()->GetItem(0));
        ASSERT_NE(copy, nullptr);
        EXPECT_FALSE(copy->GetSelected());
        EXPECT_EQ(Corners(*copy), Corners(*beam)) << "the copy keeps its coordinates";
        TCaBluePrintComponent* component = FMediator.GetComponentOfShape(copy);
        ASSERT_NE(component, nullptr);
        EXPECT_NE(component, source);
        auto* placed = dynamic_cast<TCaComponentSet*>(component->GetComponentSetObj());
        ASSERT_NE(placed, nullptr);
        EXPECT_EQ(placed->GetFloorIDPath(), target->GetMapToFloor()->GetIDPath()) << target->GetName();
        EXPECT_EQ(placed->GetName(), definition->GetName());
    }
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"选定图元已成功复制到所选图纸！"});
    EXPECT_FALSE(TCaUndoRedoManager::GetInstance().CanUndo(1));
}

TEST_F(CopyToOtherFloorScene, AMovedDefinitionWhoseNameIsTakenOnTheTargetFloorGetsASuffix)
{
    TCaBluePrintComponent* source = FMediator.GetComponentOfShape(SelectedBeam());
    const std::string name = dynamic_cast<TCaComponentSet&>(*source->GetComponentSetObj()).GetName();
    TCaBluePrint* target = Sheet("基础平面", "0");
    TCaComponentSet* taken = Define("梁", "框架梁", DtLineArea, false);
    taken->SetName(name);
    taken->SetFloorIDPath(target->GetMapToFloor()->GetIDPath());
    ASSERT_TRUE(FCopy.PrepareTargets(&FMediator));

    ASSERT_TRUE(FCopy.Run({target}));
    ASSERT_EQ(ShapeCount(*target), 1);
    TCaBluePrintComponent* component =
        FMediator.GetComponentOfShape(dynamic_cast<TCaDigitizerShape*>(target->GetShapeList()->GetItem(0)));
    ASSERT_NE(component, nullptr);
    auto* placed = dynamic_cast<TCaComponentSet*>(component->GetComponentSetObj());
    ASSERT_NE(placed, nullptr);
    EXPECT_NE(placed, taken);
    EXPECT_EQ(placed->GetFloorIDPath(), target->GetMapToFloor()->GetIDPath());
    EXPECT_EQ(placed->GetName(), name + "[1]");
    EXPECT_EQ(taken->GetName(), name) << "the target floor's own definition keeps its name";
}

// A sloped slab whose definition's top is 3.0 and whose floor instance's is
// 6.0 keeps its heights relative to the top: 2.8 becomes 5.8.
TEST_F(CopyToOtherFloorScene, ASlopedSlabKeepsItsHeightsBelowItsTop)
{
    TCaDigitizerShape* slab = DrawArea("板", "现浇板", {{0, 0}, {3000, 0}, {3000, 3000}, {0, 3000}});
    TCaBluePrintComponent* source = FMediator.GetComponentOfShape(slab);
    auto* definition = dynamic_cast<TCaComponentSet*>(source->GetComponentSetObj());
    ASSERT_NE(definition, nullptr);
    {
        kvld::TUndoSuspendScope suspended;
        definition->GetTemplate(0)->GetParamList()->AddParam("顶标高", "顶标高", etEditBox, pitInput, ptNumber, "",
                                                            false, "3");
        source->GetFloorComponent(0)->GetParamList()->AddParam("顶标高", "顶标高", etEditBox, pitInput, ptNumber, "",
                                                              false, "6");
    }
    const std::vector<double> heights{2.8, 2.8, 3.0, 3.0};
    for (int i = 0; i < 4; ++i)
        slab->GetPointList()->GetPoint(i)->SetZ(heights[static_cast<std::size_t>(i)]);
    ASSERT_NE(slab->GetSlopeBoardData(), nullptr);
    slab->GetSlopeBoardData()->IFE = true;
    slab->SetSelected(true);
    TCaBluePrint* target = Sheet("基础平面", "0");
    ASSERT_TRUE(FCopy.PrepareTargets(&FMediator));

    ASSERT_TRUE(FCopy.Run({target}));
    ASSERT_EQ(ShapeCount(*target), 1);
    auto* copy = dynamic_cast<TCaDigitizerShape*>(target->GetShapeList()->GetItem(0));
    ASSERT_NE(copy, nullptr);
    std::vector<double> copied;
    for (int i = 0; i < copy->GetPointList()->GetCount(); ++i)
        copied.push_back(std::round(copy->GetPointList()->GetPoint(i)->GetZ() * 1000) / 1000);
    EXPECT_EQ(copied, (std::vector<double>{5.8, 5.8, 6.0, 6.0}));
    EXPECT_DOUBLE_EQ(slab->GetPointList()->GetPoint(0)->GetZ(), 2.8) << "the source keeps its heights";
}

TEST_F(CopyToOtherFloorScene, ADoorCopiedWithoutItsWallIsListedAndLeavesTheTarget)
{
    TCaDigitizerShape* door = Beam({{0, 0}, {900, 0}}, "门", "门窗洞");
    TCaBluePrintComponent* component = FMediator.GetComponentOfShape(door);
    component->SetIsParasitic(true);
    for (const char* kind : {"土建", "墙", "砖墙"})
        component->GetHostSubClassList().emplace_back(kind);
    TCaPointList* points = door->GetPointList();
    points->Clear();
    points->AddXY(&TCaParasiticPoint::StaticClassInfo(), 0, 0);
    points->AddXY(&TCaParasiticPoint::StaticClassInfo(), 900, 0);
    door->SetSelected(true);
    TCaBluePrint* target = Sheet("基础平面", "0");
    ASSERT_TRUE(FCopy.PrepareTargets(&FMediator));

    ASSERT_TRUE(FCopy.Run({target}));
    EXPECT_EQ(ShapeCount(*target), 0);
    EXPECT_FALSE(FCopy.GetAnyPlaced());
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"下列构件在粘贴位置没有找到宿主构件, 粘贴失败\r\n" +
                                                        component->GetName()});
    EXPECT_EQ(ShapeCount(*FSheet), 1) << "the source keeps its door";
    EXPECT_EQ(ShapelessComponents(*FProject), std::vector<std::string>{}) << "the refused copy's component is gone";
}

// A selected door of the source sheet hanging in no wall there, the one
// instance of its definition, with a placement parameter 离地高度 typed 1200
// over its placed value 900; the target sheet has a wall through its place.
TDoorCopy CopyToOtherFloorScene::SelectedDoorAndATargetWall()
{
    TDoorCopy made;
    TCaDigitizerShape* door = Beam({{0, 0}, {900, 0}}, "门", "门窗洞口");
    made.Source = FMediator.GetComponentOfShape(door);
    made.Definition = dynamic_cast<TCaComponentSet*>(made.Source->GetComponentSetObj());
    if (!made.Definition || !made.Definition->IsDoorOrWindow())
        return {};
    made.Definition->AddInstance(made.Source);
    made.Definition->AddFloorIDPath(FSheet->GetMapToFloor()->GetIDPath());
    made.Source->SetIsParasitic(true);
    for (const char* kind : {"建筑工程", "墙", "砖墙"})
        made.Source->GetHostSubClassList().emplace_back(kind);
    TCaCompParamList* params = made.Source->GetParamList();
    TCaCompParam* sill =
        params->Items(params->AddParam("离地高度", "离地高度", etEditBox, pitDispose, ptNumber, "", false, "1200"));
    sill->SetDisposeTypeParamExpr("900");
    TCaPointList* points = door->GetPointList();
    points->Clear();
    points->AddXY(&TCaParasiticPoint::StaticClassInfo(), 0, 0);
    points->AddXY(&TCaParasiticPoint::StaticClassInfo(), 900, 0);
    door->SetSelected(true);
    made.Target = Sheet("基础平面", "0");
    Beam({{-2000, 0}, {3000, 0}}, "砖墙", "墙", made.Target);
    return made;
}

TCaBluePrintComponent* CopyToOtherFloorScene::PlacedCopy(TCaBluePrint& Target)
{
    auto* copy = dynamic_cast<TCaDigitizerShape*>(Target.GetShapeList()->GetItem(ShapeCount(Target) - 1));
    return copy ? FMediator.GetComponentOfShape(copy) : nullptr;
}

// A door keeps one definition for every floor it stands on: the copy hangs in
// the target's wall as one more instance of it, and the target floor joins
// the definition's floors; no second definition of the name arises. On the
// new floor its placement parameters take their placed values again.
TEST_F(CopyToOtherFloorScene, ADoorCopiedIntoAWallIsOneMoreInstanceOfItsDefinition)
{
    const TDoorCopy door = SelectedDoorAndATargetWall();
    ASSERT_NE(door.Definition, nullptr);
    const int definitions = FProject->GetComponentSetList()->GetCount();
    ASSERT_TRUE(FCopy.PrepareTargets(&FMediator));

    ASSERT_TRUE(FCopy.Run({door.Target}));
    ASSERT_EQ(ShapeCount(*door.Target), 2) << (MessageTexts().empty() ? "" : MessageTexts().back());
    TCaBluePrintComponent* placed = PlacedCopy(*door.Target);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->GetComponentSetObj(), door.Definition);
    EXPECT_GE(door.Definition->GetInstanceCount(), 2);
    EXPECT_EQ(FProject->GetComponentSetList()->GetCount(), definitions) << "no second definition of the name";
    EXPECT_TRUE(ListsFloorPath(*door.Definition, door.Target->GetMapToFloor()->GetIDPath()))
        << "the target floor joins the door's floors";
    EXPECT_EQ(door.Source->GetComponentSetObj(), door.Definition) << "the source keeps its definition";
    ASSERT_NE(placed->GetParamList()->FindParamByCode("离地高度"), nullptr);
    EXPECT_EQ(placed->GetParamList()->FindParamByCode("离地高度")->GetParamExpr(), "900");
    EXPECT_EQ(door.Source->GetParamList()->FindParamByCode("离地高度")->GetParamExpr(), "1200") << "the source keeps its own";
}

// Two doors of one definition copied together: the paste makes one copy of
// the definition for both, and the first door's placing deletes it again, so
// the second must not find that deleted copy as its counterpart (it did, and
// the copy read freed memory). Both join the source's definition.
TEST_F(CopyToOtherFloorScene, TwoDoorsOfOneDefinitionCopiedTogetherBothJoinIt)
{
    const TDoorCopy door = SelectedDoorAndATargetWall();
    ASSERT_NE(door.Definition, nullptr);
    SelectedDoorOf(*door.Definition, {1500, 0}, {2400, 0});
    const int definitions = FProject->GetComponentSetList()->GetCount();
    ASSERT_TRUE(FCopy.PrepareTargets(&FMediator));

    ASSERT_TRUE(FCopy.Run({door.Target}));
    ASSERT_EQ(ShapeCount(*door.Target), 3) << (MessageTexts().empty() ? "" : MessageTexts().back());
    for (int i = 1; i < 3; ++i) {
        auto* copy = dynamic_cast<TCaDigitizerShape*>(door.Target->GetShapeList()->GetItem(i));
        TCaBluePrintComponent* placed = copy ? FMediator.GetComponentOfShape(copy) : nullptr;
        ASSERT_NE(placed, nullptr) << i;
        EXPECT_EQ(placed->GetComponentSetObj(), door.Definition) << i;
    }
    EXPECT_GE(door.Definition->GetInstanceCount(), 4);
    EXPECT_EQ(FProject->GetComponentSetList()->GetCount(), definitions) << "no copy of the definition is left";
}

// On the target floor the shared door's definition is refused by "删除" and
// greyed in "批量删除" while its copy stands there; once the copy is deleted,
// either takes the door off that floor only: the source floor keeps its door
// and the definition.
TEST_F(CopyToOtherFloorScene, OnTheTargetFloorTheCopiedDoorIsDeletedAsTheDeletionsSay)
{
    const TDoorCopy door = SelectedDoorAndATargetWall();
    ASSERT_NE(door.Definition, nullptr);
    ASSERT_TRUE(FCopy.PrepareTargets(&FMediator));
    ASSERT_TRUE(FCopy.Run({door.Target}));
    TCaBluePrintComponent* placed = PlacedCopy(*door.Target);
    ASSERT_NE(placed, nullptr);
    FProject->GetBluePrintList()->SetCurrentBluePrintID(door.Target->GetID());
    const std::string targetFloor = door.Target->GetMapToFloor()->GetIDPath();
    const std::string sourceFloor = FSheet->GetMapToFloor()->GetIDPath();
    TComponentSetPanel panel;
    ASSERT_TRUE(panel.BindProject(FProject));
    const auto lineOf = [&panel](TObject* Object) {
        for (int i = 0; i < panel.GetRowCount(); ++i)
            if (panel.GetRow(i)->GetDataObject() == Object)
                return i;
        return -1;
    };
    const auto bulkLine = [this, &door]() {
        TBulkDelCompSet bulk;
        bulk.Setup(FProject);
        for (const TBulkDelCompSet::TLine& line : bulk.Lines())
            if (line.Set == door.Definition)
                return std::optional<TBulkDelCompSet::TLine>(line);
        return std::optional<TBulkDelCompSet::TLine>();
    };

    ASSERT_GE(lineOf(door.Definition), 0) << "the target floor lists the door";
    EXPECT_EQ(placed->GetBluePrintIDPath(), door.Target->GetIDPath()) << "the copy stands on the target sheet";
    panel.SetItemIndex(lineOf(door.Definition));
    panel.DeleteSelected();
    EXPECT_EQ(MessageTexts().back(), "构件分类“" + door.Definition->GetName() + "”已经存在构件，\r\n请先删除对应构件！");
    ASSERT_TRUE(bulkLine());
    EXPECT_FALSE(bulkLine()->Enabled) << "the copy stands on the target floor";

    panel.ToggleComponents();
    ASSERT_GE(lineOf(placed), 0);
    panel.SetItemIndex(lineOf(placed));
    panel.DeleteSelected();
    EXPECT_EQ(FProject->GetBluePrintComponentList()->IndexOf(placed), -1) << "the copy is deleted";
    EXPECT_EQ(door.Definition->GetInstanceCount(), 1);
    ASSERT_TRUE(bulkLine());
    EXPECT_TRUE(bulkLine()->Enabled);

    TBulkDelCompSet bulk;
    bulk.PreselectedSet = door.Definition;
    bulk.Setup(FProject);
    ASSERT_TRUE(bulk.Execute());
    EXPECT_FALSE(ListsFloorPath(*door.Definition, targetFloor)) << "the door leaves the target floor";
    EXPECT_TRUE(ListsFloorPath(*door.Definition, sourceFloor));
    EXPECT_GE(FProject->GetComponentSetList()->IndexOf(door.Definition), 0) << "the source floor keeps the definition";
    EXPECT_EQ(door.Source->GetComponentSetObj(), door.Definition);
    EXPECT_EQ(ShapeCount(*FSheet), 1) << "the source keeps its door";
    ASSERT_TRUE(panel.BindProject(FProject));
    EXPECT_EQ(lineOf(door.Definition), -1) << "the panel no longer lists it on the target floor";
}

TEST_F(CopyToOtherFloorScene, WithoutACheckedSheetNothingIsCopied)
{
    Beam({{0, 0}, {6000, 0}})->SetSelected(true);
    TCaBluePrint* target = Sheet("基础平面", "0");
    ASSERT_TRUE(FCopy.PrepareTargets(&FMediator));
    EXPECT_FALSE(FCopy.Run({}));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"请选择要复制到的图纸！"});
    EXPECT_EQ(ShapeCount(*target), 0);
    EXPECT_FALSE(FCopy.GetAnyPlaced());
}

TEST_F(CopyToOtherFloorScene, SlabBarsNeedASlabOnTheTargetSheet)
{
    TCaDigitizerShape* slab = DrawArea("板", "现浇板", {{0, 0}, {3000, 0}, {3000, 3000}, {0, 3000}});
    TCaDigitizerShape* bar = DrawArea("板", "板受力筋", {{500, 500}, {2000, 500}, {2000, 2000}, {500, 2000}});
    bar->SetGraphicClass(kvld::GraphicClassOf<TCaShapeSteelLine>());
    TCaBluePrint* target = Sheet("基础平面", "0");
    ASSERT_TRUE(FCopy.PrepareTargets(&FMediator));

    // The slab under the bar on the sheet shown does not count for the target.
    FSheet->UnselectAllShapes();
    bar->SetSelected(true);
    ASSERT_TRUE(FCopy.Run({target}));
    EXPECT_EQ(ShapeCount(*target), 0);
    EXPECT_FALSE(FCopy.GetAnyPlaced());
    const std::vector<std::string> refused = MessageTexts();
    ASSERT_EQ(refused.size(), 1U);
    EXPECT_EQ(refused[0].rfind("下列构件在粘贴位置没有找到板构件, 粘贴失败\r\n", 0), 0U) << refused[0];
    EXPECT_NE(refused[0].find(FMediator.GetComponentOfShape(bar)->GetName()), std::string::npos);
    EXPECT_EQ(ShapelessComponents(*FProject), std::vector<std::string>{}) << "the refused copy's component is gone";

    // Copied with its slab, the bar stays.
    FMessages.FMessages.clear();
    slab->SetSelected(true);
    bar->SetSelected(true);
    ASSERT_TRUE(FCopy.Run({target}));
    EXPECT_EQ(ShapeCount(*target), 2);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"选定图元已成功复制到所选图纸！"});
}

// A crowd of doors pasted among walls of every band width and offset, some
// of no host kind, crossing and lying on one another: each door hangs in the
// wall the search over every shape of the sheet chose (the last in the
// sheet's order that catches its first vertex by band or pixel tolerance),
// or in none, also where a wall's outline was not drawn again after its
// band changed. Half of the copies may also hang on doors already hung in
// the targets' walls, some of which moved with their walls after the
// sheets' boxes were kept. The fold over where each copy hangs is the one
// that search gave before it asked only the shapes near the point.
TEST_F(CopyToOtherFloorScene, CrowdedDoorsHangInTheWallsTheFullSearchChose)
{
    const TDoorCopy first = SelectedDoorAndATargetWall();
    ASSERT_NE(first.Definition, nullptr);
    kvld::cad::test::TJitter jitter;
    std::vector<TCaBluePrint*> targets{first.Target, Sheet("基础结构", "0")};
    std::vector<std::pair<GPointF, GPointF>> walls;
    std::vector<TCaDigitizerShape*> hosts;
    std::vector<TCaDigitizerShape*> doors;
    for (TCaBluePrint* target : targets)
        for (int i = 0; i < 90; ++i) {
            const GPointF from{jitter(12000), jitter(12000)};
            const bool level = jitter.OneIn(2);
            const double length = 1000 + jitter(6000);
            const GPointF to = jitter.OneIn(5) ? GPointF{jitter(12000), jitter(12000)}
                : level                        ? GPointF{from.X + length, from.Y}
                                               : GPointF{from.X, from.Y + length};
            const bool wall = !jitter.OneIn(4);
            TCaDigitizerShape* shape = Beam({from, to}, wall ? "砖墙" : "框架梁", wall ? "墙" : "梁", target);
            TCaComponent* floor = FMediator.GetComponentOfShape(shape)->GetFirstFloorComponent();
            floor->GetParamList()->SetParamExprByCode("线宽", std::to_string(100 + 20 * static_cast<int>(jitter(30))));
            floor->GetParamList()->CalculateParamList();
            auto& band = dynamic_cast<TCaShapeLineArea&>(*shape->GetShapeGraphic());
            band.SetExtendDataPX(jitter(900) - 300);
            if (jitter.OneIn(6))
                band.SetBaseLineType(jitter.OneIn(2) ? 1 : 3);
            // Some outlines still those of the band as first drawn: the
            // search reads the band's width and offset, not the outline.
            if (!jitter.OneIn(3)) {
                band.BuildFloorPolygons();
                shape->RebuildPolygons();
            }
            if (target == first.Target)
                walls.emplace_back(from, to);
            if (wall && jitter.OneIn(2)) {
                const double t = jitter(600) / 1000;
                TCaDigitizerShape* door = DoorHungIn(*shape, *target, t, t + 0.1 + jitter(300) / 1000);
                hosts.push_back(shape);
                if (target == first.Target)
                    doors.push_back(door);
            }
        }
    // The boxes kept, then walls moved, the doors in them following.
    for (TCaBluePrint* target : targets)
        kvld::HostCandidatesIn(*target->GetShapeList(), {0, 0, 1, 1});
    for (TCaDigitizerShape* wall : hosts)
        if (jitter.OneIn(3)) {
            ASSERT_TRUE(wall->MoveBy(jitter(3000) - 1500, jitter(3000) - 1500));
        }
    // Doors on, beside and far from the first target's walls, and (hosted
    // by doors as well) beside the doors hung in them.
    for (int i = 0; i < 80; ++i) {
        const auto& [from, to] = walls[static_cast<std::size_t>(jitter(static_cast<int>(walls.size())))];
        const double t = jitter(1000) / 1000;
        GPointF at{from.X + t * (to.X - from.X) + jitter(1400) - 700, from.Y + t * (to.Y - from.Y) + jitter(1400) - 700};
        const bool onDoors = jitter.OneIn(2);
        if (onDoors) {
            TCaDigitizerShape* near = doors[static_cast<std::size_t>(jitter(static_cast<int>(doors.size())))];
            const TCaPoint& door = *near->GetPointList()->GetFirst();
            at = {door.GetX() + jitter(600) - 300, door.GetY() + jitter(600) - 300};
        }
        SelectedDoorOf(*first.Definition, at, {at.X + 900, at.Y}, onDoors);
    }
    // A door moved with its wall is asked for where it lies now.
    for (TCaDigitizerShape* door : doors) {
        const TCaPoint& at = *door->GetPointList()->GetFirst();
        const std::vector<TCaDigitizerShape*> near = kvld::HostCandidatesIn(
            *first.Target->GetShapeList(), {at.GetX() - 1, at.GetY() - 1, at.GetX() + 1, at.GetY() + 1});
        EXPECT_NE(std::find(near.begin(), near.end(), door), near.end()) << at.GetX() << ", " << at.GetY();
    }
    ASSERT_TRUE(FCopy.PrepareTargets(&FMediator));

    ASSERT_TRUE(FCopy.Run(targets));
    kvld::cad::test::TResultFold fold;
    int hung = 0;
    int onDoors = 0;
    for (TCaBluePrint* target : targets) {
        TCaShapeList& list = *target->GetShapeList();
        for (int i = 0; i < list.GetCount(); ++i) {
            auto* shape = dynamic_cast<TCaDigitizerShape*>(list.GetItem(i));
            TCaBluePrintComponent* component = shape ? FMediator.GetComponentOfShape(shape) : nullptr;
            if (!component || component->GetCompSubClass() != "门")
                continue;
            TCaDigitizerShape* host = shape->GetHostShape();
            hung += host != nullptr;
            onDoors += host && FMediator.GetComponentOfShape(host)->GetCompSubClass() == "门";
            fold.Take(std::to_string(i) + ">" + std::to_string(host ? list.IndexOf(host) : -1));
            const TCaPoint* at = shape->GetPointList()->GetFirst();
            fold.Take(std::round(at->GetX()));
            fold.Take(std::round(at->GetY()));
            // The definition the copy joined (found through the paste's table
            // of copies), and its section drawn by the copy itself.
            auto* definition = dynamic_cast<TCaComponentSet*>(component->GetComponentSetObj());
            fold.Take(definition ? definition->GetName() + "@" + std::string(definition->GetFloorIDPath()) : "-");
            auto* section = dynamic_cast<TCaSectionShape*>(shape->GetSectionShapeObject());
            EXPECT_TRUE(section && section->GetDrawnShape() == shape) << i;
        }
    }
    for (const std::string& text : MessageTexts())
        fold.Take(text);
    EXPECT_GT(hung, 40) << "most doors find a wall";
    EXPECT_GT(onDoors, 5) << "some hang on a door";
    EXPECT_EQ(fold.Value(), 10292779433299952364u) << hung << " " << onDoors;
}

} // namespace
} // namespace kvld::test
