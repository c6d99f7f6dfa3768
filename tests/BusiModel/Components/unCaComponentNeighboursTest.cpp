/*
 * Checks what a component learns from the components found below, above and on top of it, and from
 * its wall segments. A scene registers components by ID path in a stub project root; the tests add
 * them to one another's neighbour lists and read back the answers. Those lists show only
 * components that the root still resolves, and many answers depend on the order in which
 * neighbours were added. Beams and walls that supply a number are calculated before it is read.
 */
#include "BusiModel/Components/ComponentVarTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using kvld::test::AddNumber;

// Components of a project root that resolves each one's ID path.
struct TNeighbourScene {
    // Declared before the components so that it is destroyed after them: they hold it as their
    // owner.
    kvld::test::TProjectRootStub FRoot;
    std::vector<std::unique_ptr<TCaComponent>> FComponents;

    // IDs count from "1" in the order of adding. Owner and ID are set before GetIDPath is read,
    // because that path is the key under which the root finds the component. The returned
    // reference stays valid while the vector grows, since the vector holds pointers and the
    // components themselves do not move.
    TCaComponent& Add(const char* Name, const char* Category, const char* SubClass = "")
    {
        auto component = kvld::test::NewComponent(Name);
        component->SetOwner(&FRoot);
        component->SetID(std::to_string(FComponents.size() + 1));
        component->SetCompCategory(Category);
        component->SetCompSubClass(SubClass);
        FRoot.Paths[component->GetIDPath()] = component.get();
        FComponents.push_back(std::move(component));
        return *FComponents.back();
    }
    // The height is given as text with its own unit and evaluated by Calculate, so that a
    // neighbour can read it as a number.
    TCaComponent& Beam(const char* Name, const char* Height, const char* Units, const char* SubClass = "框架梁")
    {
        TCaComponent& beam = Add(Name, "梁", SubClass);
        AddNumber(beam, "梁高", Height, Units);
        beam.Calculate();
        return beam;
    }
};

std::vector<std::string> Names(const std::vector<TCaComponent*>& Components)
{
    std::vector<std::string> names;
    for (TCaComponent* component : Components)
        names.push_back(component->GetName());
    return names;
}

} // namespace

TEST(ComponentNeighbours, BeamHeightBelowInMillimetresOnlyFromBeams)
{
    TNeighbourScene scene;
    TCaComponent& pillar = scene.Add("KZ1", "柱", "砼柱");
    EXPECT_EQ(pillar.GetMaxBelowBeamHeight(), 0);
    TCaComponent& slab = scene.Add("B1", "板", "现浇板");
    AddNumber(slab, "梁高", "900", "mm");
    pillar.AddBelowComp(&slab);
    pillar.AddBelowComp(&scene.Beam("KL1", "0.6", "m"));
    pillar.AddBelowComp(&scene.Beam("KL2", "450", "mm"));
    // Heights are converted before they are compared: 0.6 m becomes 600 mm and beats 450 mm.
    // Comparing the bare numbers 0.6 and 450 would pick the wrong beam.
    EXPECT_DOUBLE_EQ(pillar.GetMaxBelowBeamHeight(), 600) << "0.6 m is 600 mm; the slab does not count";
    // The slab was added first, and the first beam or slab in the list answers. The same order
    // makes KL1, not KL2, the first beam found.
    EXPECT_EQ(pillar.GetBeamOrSlabBelow(), &slab);
    EXPECT_EQ(pillar.FindBelowCompByCategory("梁")->GetName(), "KL1");
    EXPECT_EQ(pillar.FindBelowCompByCategory("墙"), nullptr);
}

TEST(ComponentNeighbours, ListsKeepTheOrderFoundAndForgetFreedComponents)
{
    TNeighbourScene scene;
    TCaComponent& wall = scene.Add("Q1", "墙", "砼墙");
    TCaComponent& ring = scene.Beam("QL1", "240", "mm", "圈梁");
    TCaComponent& beam = scene.Beam("KL1", "600", "mm");
    TCaComponent& slab = scene.Add("B1", "板", "现浇板");
    // The beam comes twice on purpose, to show that a repeated neighbour is kept.
    for (TCaComponent* top : {&ring, &beam, &slab, &beam})
        wall.AddTopInterSectComp(top);
    EXPECT_EQ(Names(wall.GetTopInterSectCompList()), (std::vector<std::string>{"QL1", "KL1", "B1", "KL1"}))
        << "appended as found, not de-duplicated";
    EXPECT_EQ(wall.GetTopBeam(), &beam) << "a ring beam is no top beam";

    wall.ClearRelationLists();
    wall.AddTopInterSectComp(&ring);
    wall.AddTopInterSectComp(&slab);
    wall.AddTopInterSectComp(&beam);
    EXPECT_EQ(wall.GetTopBeam(), &slab) << "a slab found first answers";

    wall.AddAboveComp(&beam);
    wall.AddAboveComp(&slab);
    EXPECT_EQ(wall.GetFirstAboveComp(), &beam);
    // Only the root's entry goes; the scene still owns the beam. The neighbour lists therefore
    // have to look components up by path when they are read.
    scene.FRoot.Paths.erase(beam.GetIDPath());
    EXPECT_EQ(wall.GetFirstAboveComp(), &slab) << "a component gone from the project no longer shows";
    // The list held ring, slab and beam since the last clearing, so dropping the beam leaves two
    // in their old order.
    EXPECT_EQ(Names(wall.GetTopInterSectCompList()), (std::vector<std::string>{"QL1", "B1"}));

    wall.ClearRelationLists();
    EXPECT_TRUE(wall.GetBelowCompList().empty());
    EXPECT_EQ(wall.GetTopBeam(), nullptr);
    EXPECT_EQ(wall.GetFirstAboveComp(), nullptr);
}

TEST(ComponentNeighbours, WallRelationSegmentsAndTheSpanCountParameter)
{
    TNeighbourScene scene;
    TCaComponent& wall = scene.Add("Q1", "墙", "砼墙");
    TCaComponent::TWallRelaCompInfo first;
    first.FValues[0] = 1;
    first.FValues[1] = 2;
    first.FValues[2] = 3;
    // A copy of first with one value changed: the segments hold 1, 2, 3 and 1, 2, 9, so a mixed-up
    // index shows.
    TCaComponent::TWallRelaCompInfo second = first;
    second.FEndX = 3000;
    second.FValues[2] = 9;
    EXPECT_TRUE(wall.GenWallInfoList({first, second}));
    EXPECT_EQ(wall.GetWallRelaCompInfoList().size(), 2u);
    EXPECT_EQ(wall.GetWallRelaCompInfoList()[1].FEndX, 3000);
    EXPECT_EQ(wall.GetWallRelaInfoValue(0, 1), 2);
    EXPECT_EQ(wall.GetWallRelaInfoValue(1, 2), 9);
    // Valid are segments 0 to 1 and kinds 0 to 2. These pairs lie just outside each end and must
    // give 0.
    for (const auto& [index, kind] : {std::pair{2, 0}, std::pair{-1, 0}, std::pair{0, 3}, std::pair{0, -1}})
        EXPECT_EQ(wall.GetWallRelaInfoValue(index, kind), 0) << index << "/" << kind;
    // An empty list is accepted too and replaces the two segments, so even index 0 now gives 0.
    EXPECT_TRUE(wall.GenWallInfoList(std::vector<TCaComponent::TWallRelaCompInfo>{}));
    EXPECT_EQ(wall.GetWallRelaInfoValue(0, 0), 0);

    TCaComponent& beam = scene.Beam("KL1", "600", "mm");
    kvld::test::AddParam(beam, "跨数量", "3A");
    std::string text;
    // The span text is both returned and written to the argument.
    EXPECT_EQ(beam.GetCompSpanInfoByParam("", text), "3A");
    EXPECT_EQ(text, "3A");
}

TEST(ComponentNeighbours, TheSupportBelowGivesWallHeightBeamCoverAndTheFoundationScope)
{
    TNeighbourScene scene;
    TCaComponent& pillar = scene.Add("KZ1", "柱", "砼柱");
    const auto variable = [&](const char* Name) {
        // Starts at -1 so that an expected 0 must have been written by the call.
        double value = -1;
        std::string unit;
        EXPECT_TRUE(pillar.GetVariableValue(Name, value, unit)) << Name;
        return value;
    };
    EXPECT_EQ(variable("墙高"), 0) << "nothing below";
    EXPECT_EQ(pillar.ResolveObjectPath("jc"), nullptr);

    TCaComponent& other = scene.Add("QT", "其它", "台阶");
    TCaComponent& wall = scene.Add("Q1", "墙", "砼墙");
    AddNumber(wall, "墙净高", "2.9", "m");
    wall.Calculate();
    TCaComponent& footing = scene.Add("J1", "基础工程", "独立基础");
    // The order matters: the step component comes first and has to be passed over to reach the
    // wall, and the footing is found although it is last.
    pillar.AddBelowComp(&other);
    pillar.AddBelowComp(&wall);
    pillar.AddBelowComp(&footing);
    // The wall's net height of 2.9 m is answered in millimetres.
    EXPECT_DOUBLE_EQ(variable("墙高"), 2900) << "the concrete wall carries the pillar";
    EXPECT_EQ(variable("梁保护层"), 0) << "a wall gives no beam cover";
    // The cast turns the footing into its ICaScript part, so both sides of the comparison have the
    // same pointer type.
    EXPECT_EQ(pillar.ResolveObjectPath("jc"), static_cast<ICaScript*>(&footing));
    EXPECT_EQ(pillar.ResolveObjectPath("JC"), nullptr) << "exact name only";

    TCaComponent& column = scene.Add("KZ2", "柱", "砼柱");
    TCaComponent& beam = scene.Beam("KL1", "600", "mm");
    AddNumber(beam, "保护层厚度", "25", "mm");
    // Beam calculated before the cover was added, so the new parameter needs another run to get
    // its value.
    beam.Calculate();
    column.AddBelowComp(&beam);
    double cover = 0;
    std::string unit;
    EXPECT_TRUE(column.GetVariableValue("梁保护层", cover, unit));
    EXPECT_EQ(cover, 25);
}
