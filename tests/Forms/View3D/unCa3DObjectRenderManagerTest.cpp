// The render manager's walk over the placed components, through the real main
// window: a component of a standard floor range is rendered once per storey,
// the current floor's scene leaves doors out, a kind without a render class
// (a stair) is skipped without a word, and a sloped slab is drawn by the
// sloped slab render with its arrow.
#include "Forms/View3D/unCa3DObjectRenderManager.h"

#include "Forms/MainWindow/MainWindowScene.h"

#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaOrthoAxisNet.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/LineArea/unCaShapeArea.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Shapes/unCaSlopeBoardData.h"
#include "BusiModel/Statistics/DrawnKinds.h"
#include "BusiModel/View3D/kvldRenderClasses.h"
#include "BusiModel/View3D/unCa3DObjectRenderFactory.h"
#include "BusiModel/View3D/unCaBase3DObjectRender.h"
#include "Forms/View3D/fm3DViewer.h"

#include <QAction>

#include <gtest/gtest.h>

namespace {

std::vector<std::string> gRendered;

// Records the storey of every component it is asked to render.
template <const char* KSubClass>
class TRecordingRender : public TCaBase3DObjectRender {
public:
    TRecordingRender()
    {
        Category = "墙";
        SubClass = KSubClass;
    }
    static std::unique_ptr<TCaBase3DObjectRender> Make() { return std::make_unique<TRecordingRender>(); }
    void Render(TObject*, kvld::TSceneNode&, std::string_view FloorNumberText, TCa3DObjectBoolOper*,
                TCaBluePrint*) override
    {
        gRendered.push_back(std::string(SubClass) + std::string(FloorNumberText));
    }

protected:
    kvld::TSceneNode* CreateSceneObject(kvld::TSceneNode&) override { return nullptr; }
    void SetPosition(kvld::TPoint3D&) override {}
    void BuildShape(kvld::TSceneNode&) override {}
};

constexpr char kBrick[] = "砖墙", kDoor[] = "门";
const TCa3DObjectRenderClass kBrickClass{"TCaBrickWall", &TRecordingRender<kBrick>::Make};
const TCa3DObjectRenderClass kDoorClass{"TCaTestDoor", &TRecordingRender<kDoor>::Make};

struct TRenderWalk : kvld::test::TMainWindowScene {
    TRenderWalk()
    {
        gRendered.clear();
        kvld::Get3DObjectRenderFactory().Register(kBrickClass);
        kvld::Get3DObjectRenderFactory().Register(kDoorClass);
        // What the program's start-up registers, after the recording classes
        // so that they stand in for the classes of their names.
        kvld::RegisterRenderClasses();
    }

    // A project whose sheet maps the second floor, numbered FloorNo, with a
    // brick wall, a door and a stair drawn on it.
    void OpenProject(const char* FloorNo)
    {
        const std::string folder = SavedProject("三维构件", {"一层"});
        FForm.show();
        FForm.OpenProjectFolder(folder, "三维构件");
        TCaProject& project = *FForm.GetProject();
        TCaNonUndoableScope building;
        TCaAxisNetList& nets = *project.GetAxisNetList();
        auto* net = kvld::NewObject<TCaOrthoAxisNet>();
        net->SetOwner(&nets);
        net->GetDownAxisList().AddAxis("TCaBeeLineAxis", "3000", "", -1);
        nets.Add(net);
        TCaBluePrint& sheet = *project.GetBluePrintList()->GetCurrentBluePrint();
        TCaBaseFloor* storey = project.GetFloorList()->FloorAt(1);
        storey->SetFloorNo(FloorNo);
        sheet.GetMapToFloor()->AddFloor(*storey);
        sheet.SetFloorIDPath(storey->GetIDPath());
        for (const char* subClass : {"砖墙", "门", "楼梯"}) {
            const kvld::test::TDrawnKind kind{subClass, subClass == std::string("楼梯") ? "楼梯" : "墙", subClass,
                                              nullptr, "面", "面积", "Area", {}};
            TCaBluePrintComponent* placed = kvld::test::AddDrawnKind(project, kind);
            placed->GetFloorComponent(0)->SetCompFloorIDPath(storey->GetIDPath());
            kvld::test::DrawOnSheet(sheet, *placed, kvld::GraphicClassOf<TCaShapeArea>(),
                                    {{0, 0}, {6000, 0}, {6000, 240}, {0, 240}});
        }
    }
    TCa3DObjectRenderManager& Show(std::uint8_t Scope)
    {
        FForm.FindAction("actShow3DModel")->trigger();
        TCa3DObjectRenderManager& manager = *FForm.Get3DRenderManager();
        gRendered.clear();
        manager.ShowProject(FForm.GetProject(), Scope);
        return manager;
    }
};

} // namespace

TEST_F(TRenderWalk, RangeIsRenderedPerStoreyAndDoorsLeaveTheFloorScene)
{
    OpenProject("3-6");
    TCa3DObjectRenderManager& manager = Show(0);
    std::sort(gRendered.begin(), gRendered.end());
    EXPECT_EQ(gRendered, (std::vector<std::string>{"砖墙3", "砖墙4", "砖墙5", "砖墙6", "门3", "门4", "门5", "门6"}));
    EXPECT_TRUE(manager.GetErrors().empty()) << "the stair is skipped without a word";

    Show(1);
    std::sort(gRendered.begin(), gRendered.end());
    EXPECT_EQ(gRendered, (std::vector<std::string>{"砖墙3", "砖墙4", "砖墙5", "砖墙6"}));
}

// With no sheet current the current floor is the project's own: the sheets
// mapped to its number are shown all the same.
TEST_F(TRenderWalk, TheCurrentFloorIsShownWithoutACurrentSheet)
{
    OpenProject("3");
    TCaProject& project = *FForm.GetProject();
    project.GetBluePrintList()->SetCurrentBluePrintID("");
    ASSERT_EQ(project.GetCurBluePrint(), nullptr);
    project.SetCurFloorIndex(1);
    Show(1);
    EXPECT_EQ(gRendered, std::vector<std::string>{"砖墙3"});
}

TEST_F(TRenderWalk, BasementRangesAndBackwardRanges)
{
    const struct {
        const char* FloorNo;
        std::vector<std::string> Walls;
    } cases[] = {{"B2-B1", {"砖墙-1", "砖墙-2"}}, {"B1", {"砖墙-1"}}, {"6-3", {}}};
    for (const auto& c : cases) {
        OpenProject(c.FloorNo);
        Show(1);
        std::sort(gRendered.begin(), gRendered.end());
        EXPECT_EQ(gRendered, c.Walls) << c.FloorNo;
        FForm.FindAction("actProjectClose")->trigger();
    }
}

TEST_F(TRenderWalk, ChosenFloorsDrawEveryShapeOfTheSheetsMappingThem)
{
    OpenProject("3-6");
    TCaFloorList& floors = *FForm.GetProject()->GetFloorList();
    const struct {
        TCaBaseFloor* Chosen;
        std::vector<std::string> Drawn;
    } cases[] = {{floors.FloorAt(1), {"砖墙3", "砖墙4", "砖墙5", "砖墙6", "门3", "门4", "门5", "门6"}},
                 {floors.FloorAt(0), {}}};
    for (const auto& c : cases) {
        FForm.FindAction("actShow3DModel")->trigger();
        TCa3DObjectRenderManager& manager = *FForm.Get3DRenderManager();
        manager.ChosenFloors = {c.Chosen};
        gRendered.clear();
        manager.ShowProject(FForm.GetProject(), 2);
        std::sort(gRendered.begin(), gRendered.end());
        EXPECT_EQ(gRendered, c.Drawn) << c.Chosen->GetName();
    }
}

TEST_F(TRenderWalk, SlopedSlabIsDrawnWithItsArrow)
{
    OpenProject("2");
    TCaProject& project = *FForm.GetProject();
    TCaNonUndoableScope building;
    TCaBluePrint& sheet = *project.GetBluePrintList()->GetCurrentBluePrint();
    const kvld::test::TDrawnKind kind{"XB1", "板", "现浇板", nullptr, "面", "面积", "Area", {},
                                      {{"顶标高", "3000", "mm"}, {"底标高", "2880", "mm"}}};
    TCaBluePrintComponent* placed = kvld::test::AddDrawnKind(project, kind);
    placed->GetFloorComponent(0)->SetCompFloorIDPath(project.GetFloorList()->FloorAt(1)->GetIDPath());
    TCaDigitizerShape* slab = kvld::test::DrawOnSheet(sheet, *placed, kvld::GraphicClassOf<TCaShapeArea>(),
                                                      {{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}});
    slab->GetSlopeBoardData()->IFE = true;
    slab->GetSlopeBoardData()->DA = true;
    ASSERT_EQ(placed->GetFloorComponent(0)->Calculate(), 0);
    TCa3DObjectRenderManager& manager = Show(1);
    EXPECT_TRUE(manager.GetErrors().empty());
    const kvld::TSceneNode& scene = manager.GetViewerForm()->Container();
    int arrows = 0;
    for (int i = 0; i < scene.GetChildCount(); ++i) {
        const kvld::TSceneNode& node = scene.GetChild(i);
        if (node.GetKind() == kvld::TSceneNodeKind::Mesh && node.GetChildCount() == 1 &&
            node.GetChild(0).GetKind() == kvld::TSceneNodeKind::Lines && node.GetChild(0).Visible)
            ++arrows;
    }
    EXPECT_EQ(arrows, 1);
}
