#include "BusiModel/Params/unCaInputParamCondList.h"

#include "BusiModel/Params/unCaInputCompParam.h"
#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

TCaInputParamCond* AddCond(TCaInputParamCondList& Conds, const char* Name, const char* Value, const char* Units = "")
{
    auto cond = kvld::MakeObject<TCaInputParamCond>();
    cond->SetName(Name);
    cond->SetValue(Value);
    cond->SetUnits(Units);
    cond->SetOwner(&Conds);
    Conds.Add(cond.get());
    return cond.release();
}

std::vector<std::string> Names(const TCaInputParamCondList& Conds)
{
    std::vector<std::string> names;
    for (int i = 0; i < Conds.GetCount(); ++i)
        names.push_back(Conds.GetCond(i)->GetName());
    return names;
}

} // namespace

TEST(InputParamCondList, EqualWhateverTheOrderAndBothEndSortedByName)
{
    auto a = kvld::MakeObject<TCaInputParamCondList>();
    AddCond(*a, "材质", "砼");
    TCaInputParamCond* last = AddCond(*a, "厚度", "120", "mm");
    AddCond(*a, "构件名称", "B1");
    auto b = kvld::MakeObject<TCaInputParamCondList>();
    AddCond(*b, "构件名称", "B1");
    AddCond(*b, "厚度", "120", "mm")->SetIsSumField(true); // the flags are not compared
    AddCond(*b, "材质", "砼");
    EXPECT_TRUE(a->Equals(b.get()));
    EXPECT_EQ(Names(*a), Names(*b));
    EXPECT_EQ(Names(*a), (std::vector<std::string>{"厚度", "材质", "构件名称"}));

    EXPECT_TRUE(a->Contains(b->GetCond(0)));
    EXPECT_FALSE(a->Contains(nullptr));
    b->GetCond(0)->SetUnits("m");
    EXPECT_FALSE(a->Contains(b->GetCond(0)));
    EXPECT_FALSE(a->Equals(b.get()));

    AddCond(*a, "厚度", "150");
    EXPECT_NE(a->FindByName("厚度"), last); // the last of that name
    EXPECT_EQ(a->FindByName("厚度")->GetValue(), "150");
    EXPECT_EQ(a->FindByName("无"), nullptr);
    EXPECT_FALSE(a->Equals(b.get())); // counts differ
}

TEST(InputParamCondList, RoundTripsAsIPCLAndCopies)
{
    auto conds = kvld::MakeObject<TCaInputParamCondList>();
    AddCond(*conds, "构件名称", "KZ<1>");
    AddCond(*conds, "截面尺寸", "400*400", "mm")->SetIsBranchCond(true);
    const std::string xml = kvld::test::Written(*conds);
    EXPECT_EQ(xml, R"(<IPCL><IPC NM="构件名称" Value="KZ&lt;1&gt;" Units="" SF="F" BC="F"/>)"
                   R"(<IPC NM="截面尺寸" Value="400*400" Units="mm" SF="F" BC="T"/></IPCL>)");
    auto read = kvld::MakeObject<TCaInputParamCondList>();
    kvld::test::TElementHolder holder(*read, "IPCL");
    ASSERT_TRUE(holder.Read(xml));
    EXPECT_EQ(kvld::test::Written(*read), xml);
    EXPECT_EQ(read->GetCond(0)->GetOwner(), read.get());

    auto copy = kvld::MakeObject<TCaInputParamCondList>();
    AddCond(*copy, "旧", "x");
    copy->Assign(conds.get());
    EXPECT_EQ(Names(*copy), (std::vector<std::string>{"构件名称", "截面尺寸"}));
    EXPECT_EQ(copy->GetCond(1)->GetOwner(), copy.get());
}
