#include "BusiModel/Steel/unCaCompHoopSteelParam.h"

#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Steel/unCaCompHoopSteelParamList.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A shape that counts the change notices reaching it.
class TCountingShape : public TCaBaseItemNotify {
    KVLD_CLASS(TCountingShape, TCaBaseItemNotify)

public:
    int Changes = 0;
    TObject* GetSelfObject() override { return this; }

protected:
    bool DispatchMessage(TMessage& Message) override
    {
        if (Message.Msg != CM_CHANGE)
            return TCaBaseItemNotify::DispatchMessage(Message);
        ++Changes;
        return true;
    }
};

std::vector<std::string> Numbers(const TStringList& List)
{
    std::vector<std::string> numbers;
    for (int i = 0; i < List.GetCount(); ++i)
        numbers.push_back(List.Get(i));
    return numbers;
}

class CompHoopSteelParam : public testing::Test {
protected:
    void SetUp() override
    {
        kvld::RegisterCompSteelParamClasses();
        FList.SetOwner(&FShape);
    }
    void TearDown() override
    {
        FList.ClearQuiet();
        kvld::UnregisterCompSteelParamClasses();
    }
    TCaCompHoopSteelParam* Add(std::string_view Code, std::string_view NoList, bool IHS,
                               TCaCompHoopSteelParamList* List = nullptr)
    {
        if (!List)
            List = &FList;
        auto param = kvld::MakeUnrecorded<TCaCompHoopSteelParam>();
        param->SetOwner(List);
        param->SetCode(Code);
        param->SetName(Code);
        param->SetDefExpr("A8@200");
        param->SetLongSteelNo(NoList);
        param->SetIHS(IHS);
        TCaCompHoopSteelParam* added = param.get();
        List->Add(param.release());
        return added;
    }

    TCountingShape FShape;
    TCaCompHoopSteelParamList FList;
};

TEST_F(CompHoopSteelParam, SplitsItsBarNumbersByIHS)
{
    TCaCompHoopSteelParam* hoop = Add("外箍", "1,5,9", true);
    hoop->SplitLongSteelNo();
    EXPECT_EQ(Numbers(hoop->GetBarNumbers()), (std::vector<std::string>{"1", "5", "9"}));
    EXPECT_EQ(hoop->GetOtherNumbers().GetCount(), 0);

    hoop->SetIHS(false);
    hoop->SplitLongSteelNo();
    EXPECT_EQ(hoop->GetBarNumbers().GetCount(), 0);
    EXPECT_EQ(Numbers(hoop->GetOtherNumbers()), (std::vector<std::string>{"1", "5", "9"}));
}

TEST_F(CompHoopSteelParam, AReloadedHoopKeepsItsExpressionAndName)
{
    TCaCompHoopSteelParam* hoop = Add("内箍", "2,6", true);
    hoop->SetParamExpr("A10@100");
    Add("拉钩", "3", false);
    const std::string written = kvld::test::Written(FList);
    EXPECT_EQ(written.rfind("<HoopSteelList CA=\"F\"><CP CA=\"F\" ParamType=\"TCaCompHoopSteelParam\" CD=\"内箍\" "
                            "DE=\"A8@200\" IHS=\"T\" NOLIST=\"2,6\"><EXPR ",
                            0),
              0u)
        << written;

    TCaCompHoopSteelParamList read;
    kvld::test::TElementHolder holder(read, "HoopSteelList");
    ASSERT_TRUE(holder.Read(written));
    ASSERT_EQ(read.Count(), 2);
    TCaCompHoopSteelParam* again = read.Items(0);
    EXPECT_EQ(again->GetCode(), "内箍");
    EXPECT_EQ(again->GetName(), "内箍");
    EXPECT_EQ(again->GetDefExpr(), "A8@200");
    EXPECT_TRUE(again->GetIHS());
    EXPECT_EQ(again->GetLongSteelNo(), "2,6");
    EXPECT_EQ(again->GetParamExpr(), "A10@100");
    EXPECT_EQ(kvld::test::Written(read), written);

    // What older files hold: no expression child, no name.
    TCaCompHoopSteelParamList old;
    kvld::test::TElementHolder oldHolder(old, "HoopSteelList");
    ASSERT_TRUE(oldHolder.Read("<HoopSteelList CA=\"T\"><CP CA=\"F\" CD=\"外箍\" DE=\"\"></CP></HoopSteelList>"));
    ASSERT_EQ(old.Count(), 1);
    EXPECT_FALSE(old.Items(0)->GetIHS());
    EXPECT_EQ(old.Items(0)->GetLongSteelNo(), "");
    EXPECT_EQ(old.Items(0)->GetParamExpr(), "");

    TCaCompHoopSteelParamList noFlag;
    kvld::test::TElementHolder noFlagHolder(noFlag, "HoopSteelList");
    EXPECT_FALSE(noFlagHolder.Read("<HoopSteelList></HoopSteelList>"));
    read.ClearQuiet();
    old.ClearQuiet();
}

TEST_F(CompHoopSteelParam, AListMementoBringsBackExactlyTheSavedHoops)
{
    TCaCompHoopSteelParam* outer = Add("外箍", "1,5,9", true);
    outer->SetHoopDropDownItem("A8@100");
    Add("内箍", "2,6", false)->SetParamExpr("A10@100");
    TCaParameterizeShapeHoopSteelParamListMemenTo memento;
    memento.SaveState(&FList);

    outer->SetLongSteelNo("1");
    outer->SetIHS(false);
    FList.Delete(FList.IndexOfCode("内箍"));
    Add("拉钩", "3", false);

    memento.RestoreState(&FList);
    ASSERT_EQ(FList.Count(), 2);
    TCaCompHoopSteelParam* first = FList.Items(0);
    EXPECT_EQ(first->GetCode(), "外箍");
    EXPECT_EQ(first->GetLongSteelNo(), "1,5,9");
    EXPECT_TRUE(first->GetIHS());
    EXPECT_EQ(first->GetHoopDropDownItem(), "A8@100");
    TCaCompHoopSteelParam* second = FList.Items(1);
    EXPECT_EQ(second->GetCode(), "内箍");
    EXPECT_EQ(second->GetLongSteelNo(), "2,6");
    EXPECT_EQ(second->GetParamExpr(), "A10@100");
    EXPECT_EQ(second->GetOwner(), &FList);
    EXPECT_EQ(FList.FindParamByCode("拉钩"), nullptr);
}

TEST_F(CompHoopSteelParam, TheSameTextIsAnnouncedAgainAndTieBarsReadEmpty)
{
    TCaCompHoopSteelParam* hoop = Add("外箍", "1", true);
    hoop->SetParamExpr("A8@100");
    const int changes = FShape.Changes;
    EXPECT_GT(changes, 0);
    hoop->SetParamExpr("A8@100");
    EXPECT_GT(FShape.Changes, changes);

    TCaCompHoopSteelParam* tie = Add("拉筋", "", false);
    tie->SetParamExpr("A6@400");
    EXPECT_EQ(tie->GetParamExpr(), "");
}

// A placed instance takes over only the hoops the user changed in its definition.
TEST_F(CompHoopSteelParam, AssignChangedTakesTheChangedHoopsByPosition)
{
    Add("外箍", "1,5,9", true);
    Add("内箍", "2,6", true);
    TCaCompHoopSteelParamList definition;
    definition.SetOwner(&FShape);
    TCaCompHoopSteelParam* changed = Add("外箍", "1,4,7", true, &definition);
    changed->SetIsCompParamChanged(true);
    Add("内箍", "3", false, &definition)->SetIsCompParamChanged(false);
    Add("拉钩", "8", false, &definition)->SetIsCompParamChanged(true);

    FList.AssignChanged(&definition);
    ASSERT_EQ(FList.Count(), 2);
    EXPECT_EQ(FList.Items(0)->GetLongSteelNo(), "1,4,7");
    EXPECT_TRUE(FList.Items(0)->GetIsCompParamChanged());
    EXPECT_EQ(FList.Items(1)->GetLongSteelNo(), "2,6");
    EXPECT_TRUE(FList.Items(1)->GetIHS());
    EXPECT_EQ(FList.Items(0)->GetOwner(), &FList);
    definition.ClearQuiet();
}

} // namespace

KVLD_DEFINE_CLASS_INLINE(TCountingShape, TCaBaseItemNotify, nullptr, {})
