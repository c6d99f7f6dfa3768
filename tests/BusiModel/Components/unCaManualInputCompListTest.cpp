#include "BusiModel/Components/unCaManualInputCompList.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaSortPriorityIntf.h"
#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A component that answers the place of its kind, as hand-entered components do.
class TKindComponent : public TCaComponent, public ICaSortPriority {
    KVLD_CLASS(TKindComponent, TCaComponent)

public:
    int GetSortPriority() const override { return FPriority; }
    int FPriority = 0;
};

class ManualInputCompList : public ::testing::Test {
protected:
    TCaComponent* Add(const char* Name)
    {
        auto* component = kvld::NewObject<TCaComponent>();
        component->SetName(Name);
        component->SetOwner(FList.get());
        FList->Add(component);
        return component;
    }

    TKindComponent* AddKind(const char* Name, int Priority)
    {
        auto* component = kvld::NewObject<TKindComponent>();
        component->SetName(Name);
        component->FPriority = Priority;
        component->SetOwner(FList.get());
        FList->Add(component);
        return component;
    }

    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < FList->GetCount(); ++i)
            names.push_back(dynamic_cast<TCaComponent*>(FList->GetItem(i))->GetName());
        return names;
    }

    std::unique_ptr<TCaManualInputCompList> FList = kvld::MakeObject<TCaManualInputCompList>();
};

} // namespace

KVLD_DEFINE_CLASS_INLINE(TKindComponent, TCaComponent, kvld::NewModelObject<TKindComponent>, {})

TEST_F(ManualInputCompList, EntriesAreKeptByTheirKindsPlaceThenByName)
{
    AddKind("填充墙1", 502);
    AddKind("砖墙1", 501); // its kind comes first
    AddKind("LT2", 700);
    AddKind("lt1", 700); // names of one kind in CompareText order
    Add("无类别");      // a component without a place counts 0
    EXPECT_EQ(Names(), (std::vector<std::string>{"无类别", "砖墙1", "填充墙1", "lt1", "LT2"}));
    // Moving or inserting keeps the place the caller chose.
    FList->Move(0, 4);
    EXPECT_EQ(Names().back(), "无类别");
    FList->SortEntries();
    EXPECT_EQ(Names().front(), "无类别");
}

TEST_F(ManualInputCompList, MakesNamesUniqueByTheirTrailingNumber)
{
    Add("楼梯");
    Add("LT1");
    Add("LT2");
    Add("TB09");
    TCaComponent* host = Add("宿主");
    auto* sub = kvld::NewObject<TCaComponent>();
    sub->SetName("梯梁");
    host->AddChild(sub);

    const struct {
        const char* Name;
        const char* Unique;
    } cases[] = {
        {"阳台", "阳台"},  // nobody bears it
        {"楼梯", "楼梯1"}, // no trailing digits: "1" appended
        {"lt1", "lt3"},    // taken in other letter case, and so is lt2 (as LT2)
        {"LT1", "LT3"},    // LT2 is taken exactly as well
        {"TB09", "TB10"},  // the number keeps its width and grows past it
        {"梯梁", "梯梁1"}, // a first-level sub-component counts
    };
    for (const auto& c : cases)
        EXPECT_EQ(FList->MakeUniqueName(c.Name), c.Unique) << c.Name;
}

TEST_F(ManualInputCompList, RoundTripsUnderItsOwnElement)
{
    FList->SetIDValue(41);
    FList->SetCalculated(true);
    FList->GetTypeExpandList().FindOrAddByCompID("7")->SetLevelExpanded("构件大类", false);
    const std::string xml = kvld::test::Written(*FList);
    ASSERT_EQ(xml.rfind("<INCOMPLIST ID=\"41\"", 0), 0u) << xml;
    ASSERT_NE(xml.find("</INCOMPLIST>"), std::string::npos) << xml;

    auto read = kvld::MakeObject<TCaManualInputCompList>();
    kvld::test::TElementHolder holder(*read, "INCOMPLIST");
    std::string error;
    ASSERT_TRUE(holder.Read(xml, &error)) << error;
    EXPECT_EQ(read->GetIDValue(), 41u);
    EXPECT_TRUE(read->GetCalculated());
    ASSERT_EQ(read->GetTypeExpandList().GetCount(), 1);
    EXPECT_FALSE(read->GetTypeExpandList().GetEntry(0)->GetLevelExpanded("构件大类"));
    EXPECT_EQ(kvld::test::Written(*read), xml);
}
