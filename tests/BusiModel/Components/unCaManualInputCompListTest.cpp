#include "BusiModel/Components/unCaManualInputCompList.h"

#include "BusiModel/Components/unCaComponent.h"
#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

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

    std::unique_ptr<TCaManualInputCompList> FList = kvld::MakeObject<TCaManualInputCompList>();
};

} // namespace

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
        {"lt1", "lt2"},    // taken in other letter case, and lt2 differs from LT2 exactly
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
