#include "BusiModel/Params/unCaInputCompParam.h"

#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldStream.h"
#include "support/SettingsXml.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TCaInputCompParam& AddParam(TCaInputCompParamList& list, const char* code, const char* expr)
{
    auto param = kvld::MakeObject<TCaInputCompParam>();
    param->SetOwner(&list);
    param->SetCode(code);
    param->SetExprText(expr);
    list.Add(param.get());
    return *param.release();
}

TEST(InputCompParams, ReferencedParametersAreEvaluatedFirst)
{
    auto list = kvld::MakeObject<TCaInputCompParamList>();
    TCaInputCompParam& a = AddParam(*list, "A", "[B]*2");
    TCaInputCompParam& b = AddParam(*list, "B", "3");
    std::vector<int> order(2);
    list->ComputeCalcOrder(order);
    EXPECT_EQ(order, (std::vector<int>{1, 0}));
    EXPECT_EQ(list->CalculateAll(), 0);
    EXPECT_DOUBLE_EQ(a.GetValue().AsDouble(), 6);
    EXPECT_DOUBLE_EQ(b.GetValue().AsDouble(), 3);

    std::vector<int> tooShort(1);
    EXPECT_THROW(list->ComputeCalcOrder(tooShort), kvld::Exception);
    EXPECT_EQ(list->FindParamByCode("a"), nullptr);
    EXPECT_EQ(list->IndexOfCode("a"), 0);
}

TEST(InputCompParams, ACycleIsEvaluatedOnceEach)
{
    auto list = kvld::MakeObject<TCaInputCompParamList>();
    AddParam(*list, "X", "[Y]+1");
    AddParam(*list, "Y", "[X]+1");
    std::vector<int> order(2);
    list->ComputeCalcOrder(order);
    EXPECT_EQ(order, (std::vector<int>{1, 0})); // the first visited comes last
    EXPECT_EQ(list->CalculateAll(), 0);
}

TEST(InputCompParams, ICPListRoundTrips)
{
    auto list = kvld::MakeObject<TCaInputCompParamList>();
    AddParam(*list, "A<&>", "[B]*2").SetDispType(2);
    AddParam(*list, "B", "3").SetIDV(true);
    kvld::TMemoryStream stream;
    list->SaveToStream(&stream);
    const std::string text = stream.Text();
    EXPECT_EQ(text.rfind("<ICPLIST><ICP CD=\"A&lt;&amp;&gt;\" IDV=\"F\" DET=\"2\"><EXPR ", 0), 0u) << text;

    auto read = kvld::MakeObject<TCaInputCompParamList>();
    std::string error;
    ASSERT_TRUE(kvld::test::ReadElement(text, *read, &error)) << error;
    EXPECT_TRUE(read->Equals(list.get()));
    kvld::TMemoryStream again;
    read->SaveToStream(&again);
    EXPECT_EQ(again.Text(), text);
}

TEST(InputParamConds, MissingFlagsReadAsTrue)
{
    auto cond = kvld::MakeObject<TCaInputParamCond>();
    EXPECT_FALSE(cond->GetIsSumField());
    EXPECT_FALSE(cond->GetIsBranchCond());
    std::string error;
    ASSERT_TRUE(kvld::test::ReadElement(R"(<IPC NM="强度" Value="C30" Units=""/>)", *cond, &error)) << error;
    EXPECT_EQ(cond->GetName(), "强度");
    EXPECT_TRUE(cond->GetIsSumField());
    EXPECT_TRUE(cond->GetIsBranchCond());
    kvld::TMemoryStream stream;
    cond->SaveToStream(&stream);
    EXPECT_EQ(stream.Text(), R"(<IPC NM="强度" Value="C30" Units="" SF="T" BC="T"/>)");
    auto missing = kvld::MakeObject<TCaInputParamCond>();
    EXPECT_FALSE(kvld::test::ReadElement(R"(<IPC NM="强度" Units=""/>)", *missing, &error));
}

TEST(InputCompParams, DisplayTextsFollowTheDisplayTypes)
{
    auto list = kvld::MakeObject<TCaInputCompParamList>();
    TCaInputCompParam& width = AddParam(*list, "B", "1.23456");         // 0: its value, its formula inside another's
    TCaInputCompParam& height = AddParam(*list, "H", "2/3");            // 1: always its value
    TCaInputCompParam& area = AddParam(*list, "S", "[B]*[H]+[X]");      // 2: always its formula
    TCaInputCompParam& named = AddParam(*list, "N", "[B]*2");
    height.SetDispType(1);
    area.SetDispType(2);
    named.SetDispType(2);
    named.SetIDV(true);
    list->CalculateAll();

    const auto shown = [](TCaInputCompParam& Param) {
        std::string text;
        Param.GetDisplayText(text);
        return text;
    };
    EXPECT_EQ(shown(width), "1.2346");
    EXPECT_EQ(shown(height), "0.6667");
    // Referenced parameters appear by their own display texts, each followed by
    // its code unless IDV is set; an unknown code keeps its brackets.
    EXPECT_EQ(shown(area), "1.23456<B>×0.6667<H>+[X]<X>");
    EXPECT_EQ(shown(named), "1.23456×2");

    // A parameter whose formula reaches itself shows its own code the second
    // time instead of translating without end.
    TCaInputCompParam& loop = AddParam(*list, "L", "[M]+1");
    AddParam(*list, "M", "[L]*2").SetDispType(2);
    loop.SetDispType(2);
    loop.SetIDV(true);
    EXPECT_EQ(shown(loop), "[L]<L>×2+1"); // M shows its references' codes, L does not
}

TEST(InputCompParams, ParametersJoinAndLeaveThroughTheirHooks)
{
    auto list = kvld::MakeObject<TCaInputCompParamList>();
    auto other = kvld::MakeObject<TCaInputCompParamList>();
    auto stranger = kvld::MakeObject<TCaInputCompParam>();
    stranger->SetOwner(other.get()); // the list must be its owner
    EXPECT_THROW(list->Add(stranger.get()), kvld::EAssertionFailed);
    EXPECT_EQ(list->GetCount(), 0);
    AddParam(*list, "A", "1");
    TCaInputCompParam& b = AddParam(*list, "B", "2");
    auto c = kvld::MakeObject<TCaInputCompParam>();
    c->SetOwner(list.get());
    list->Insert(9, c.get());
    TCaInputCompParam* inserted = c.release();
    EXPECT_EQ(list->IndexOf(inserted), 2);
    std::unique_ptr<TObject> taken(list->Extract(&b));
    EXPECT_EQ(taken.get(), &b);
    EXPECT_EQ(list->Remove(inserted), 1);
    list->Clear();
    EXPECT_EQ(list->GetCount(), 0);
}

} // namespace
