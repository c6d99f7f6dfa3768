#include "BusiModel/Components/unCaComponentList.h"

#include "BusiModel/Components/ComponentTestSupport.h"
#include "BusiModel/Components/ProjectRootStub.h"
#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> gRemoved;

// A component that notes when it is told it goes.
class TRemovalRecorder : public TCaComponent {
    KVLD_CLASS(TRemovalRecorder, TCaComponent)

public:
    void BeforeRemove(TObject* Sender) override
    {
        gRemoved.push_back(TCaBasePrjComp::GetName());
        TCaComponent::BeforeRemove(Sender);
    }
};
KVLD_DEFINE_CLASS_INLINE(TRemovalRecorder, TCaComponent, kvld::NewModelObject<TRemovalRecorder>, {})

} // namespace

TEST(ComponentList, OwnsAndWritesItsExpansionStatesAfterTheStorageData)
{
    auto list = kvld::MakeObject<TCaComponentList>();
    list->GetTypeExpandList().FindOrAddByCompID("12")->SetLevelExpanded("构件小类", false);
    const std::string xml = kvld::test::Written(*list);
    const std::size_t states = xml.find("<CPTEList ><CPExpand CPID=\"12\" FLE=\"T\" CSpecE=\"T\" CCateE=\"T\" "
                                        "CSubCE=\"F\"></CPExpand></CPTEList></COMPLIST>");
    ASSERT_NE(states, std::string::npos) << xml;
    EXPECT_LT(xml.find("<SData"), states);

    // Reading empties the states first: the entry read replaces the one held.
    list->GetTypeExpandList().FindOrAddByCompID("99");
    kvld::test::TElementHolder holder(*list, "COMPLIST");
    std::string error;
    ASSERT_TRUE(holder.Read(xml, &error)) << error;
    ASSERT_EQ(list->GetTypeExpandList().GetCount(), 1);
    EXPECT_EQ(list->GetTypeExpandList().GetEntry(0)->GetCPID(), "12");
    EXPECT_FALSE(list->GetTypeExpandList().GetEntry(0)->GetLevelExpanded("构件小类"));
    list->Clear();
    EXPECT_EQ(list->GetTypeExpandList().GetCount(), 0);
}

TEST(ComponentList, ClearingRemovesWallsWithRelatedComponentsAfterAllTheRest)
{
    kvld::test::TProjectRootStub root;
    auto list = kvld::MakeObject<TCaComponentList>();
    list->SetOwner(&root);
    std::vector<TCaComponent*> made;
    for (const char* name : {"GZZ1", "Q1", "KZ1", "Q2", "Q3"}) {
        auto* component = kvld::NewObject<TRemovalRecorder>();
        component->SetName(name);
        component->SetCompCategory(name[0] == 'Q' ? "墙" : "柱");
        component->SetOwner(list.get());
        list->Add(component);
        made.push_back(component);
    }
    made[1]->SetRelatedCompList({"gzz"});
    made[3]->SetRelatedCompList({"missing"});
    gRemoved.clear();
    list->Clear();
    EXPECT_EQ(gRemoved, (std::vector<std::string>{"Q3", "KZ1", "GZZ1", "Q1", "Q2"}));
    EXPECT_EQ(list->GetCount(), 0);
    list->SetOwner(nullptr);
}
