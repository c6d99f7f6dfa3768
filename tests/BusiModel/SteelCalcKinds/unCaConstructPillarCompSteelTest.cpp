#include "BusiModel/SteelCalcKinds/unCaConstructPillarCompSteel.h"

#include "BusiModel/Components/ComponentVarTestSupport.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaSteel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A construct pillar and what it stands on, in a root that resolves their
// ID paths, with a reserved bar in the pillar's steel.
struct TReservedBarScene {
    kvld::test::TProjectRootStub FRoot;
    std::vector<std::unique_ptr<TCaComponent>> FComponents;

    TCaComponent& Add(const char* Name, const char* Category, const char* SubClass)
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
    TCaConstructPillarCompObligateSteel& Bar(TCaComponent& Pillar, bool Lower)
    {
        TCaCompSingleSteelList* list =
            dynamic_cast<TCaSteel&>(*Pillar.GetCaSteel()->GetSteelItem()).GetCompSteelList();
        auto bar = kvld::MakeObject<TCaConstructPillarCompObligateSteel>();
        bar->SetOwner(list);
        bar->SetLowerBar(Lower);
        TCaConstructPillarCompObligateSteel& added = *bar;
        list->Add(bar.release());
        return added;
    }
};

double ValueOf(TCaConstructPillarCompObligateSteel& Bar, const char* Name)
{
    double value = -1;
    std::string unit;
    EXPECT_TRUE(Bar.GetVariableValue(Name, value, unit)) << Name;
    return value;
}

TEST(ConstructPillarReservedBar, NodeHeightOfALowerBarOnASlab)
{
    TReservedBarScene scene;
    TCaComponent& pillar = scene.Add("GZ1", "柱", "构造柱");
    TCaComponent& slab = scene.Add("B1", "板", "现浇板");
    kvld::test::AddNumber(slab, "板厚", "0.12", "m");
    slab.Calculate();
    pillar.AddBelowComp(&slab);
    TCaConstructPillarCompObligateSteel& lower = scene.Bar(pillar, true);
    EXPECT_DOUBLE_EQ(ValueOf(lower, "节点高"), 120);
    EXPECT_TRUE(lower.GetNodeHeightIsSlab());
    EXPECT_DOUBLE_EQ(ValueOf(lower, "伸入基础长度"), 0) << "no foundation below";
}

TEST(ConstructPillarReservedBar, NothingBelowGivesNoNodeHeight)
{
    TReservedBarScene scene;
    TCaComponent& pillar = scene.Add("GZ1", "柱", "构造柱");
    TCaConstructPillarCompObligateSteel& lower = scene.Bar(pillar, true);
    EXPECT_DOUBLE_EQ(ValueOf(lower, "节点高"), 0);
    EXPECT_FALSE(lower.GetNodeHeightIsSlab());
}

} // namespace
