#include "BusiModel/Rules/unCaRuleItem.h"

#include "BusiModel/Foundation/unCaSAXHandler.h"
#include "Platform/Core/kvldStream.h"
#include "support/RuleLineEvaluator.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class TRuleItemTest : public ::testing::Test {
protected:
    kvld::test::TRuleLineEvaluatorScope FEvaluator;
};

TEST_F(TRuleItemTest, TheExpressionGivesTheResultOrAnError)
{
    auto item = kvld::MakeObject<TCaRuleItem>();
    EXPECT_EQ(item->GetParamExpr(), "0");
    EXPECT_EQ(item->GetDeductionResult(), "0");
    EXPECT_EQ(item->GetUnits(), "m3");
    EXPECT_TRUE(item->GetIsSelected());
    EXPECT_FALSE(item->GetIsCustom());
    // The unchanged text "0" changes nothing, whatever was stored.
    item->SetDeductionResult("1.5");
    item->SetParamExpr("0");
    EXPECT_EQ(item->GetDeductionResult(), "1.5");

    struct TCase {
        const char* FExpr;
        const char* FResult;
        int FErrorCode;
    };
    for (const TCase& c : {TCase{"-(0.24*3)", "-0.72", 0}, TCase{"-1.8 * 2 + 0.72", "-2.88", 0},
                           TCase{"1/0", "错误", 2}, TCase{"1+", "错误", 1}, TCase{"墙厚*2", "错误", 1}}) {
        auto line = kvld::MakeObject<TCaRuleItem>();
        line->SetParamExpr(c.FExpr);
        EXPECT_EQ(line->GetDeductionResult(), c.FResult) << c.FExpr;
        EXPECT_EQ(line->GetErrorCode(), c.FErrorCode) << c.FExpr;
        EXPECT_EQ(line->GetErrorPlace(), c.FErrorCode ? "ParamExpr" : "") << c.FExpr;
        EXPECT_FALSE(line->GetInCalc());
    }
}

TEST_F(TRuleItemTest, WithoutAnEvaluatorALineCannotBeCalculated)
{
    kvld::SetRuleLineEvaluator(nullptr);
    auto item = kvld::MakeObject<TCaRuleItem>();
    item->SetParamExpr("1+1");
    EXPECT_EQ(item->GetErrorCode(), 1);
    EXPECT_EQ(item->GetDeductionResult(), "错误");
}

// The list element that hands each RuleItem to a fresh item.
class TItemHolder : public TObject, public ICaSAXElement {
public:
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override
    {
        if (Name != "RuleItem")
            return saxContinue;
        FItems.push_back(kvld::MakeObject<TCaRuleItem>());
        TObject* none = nullptr;
        FItems.back()->StartElement({}, Attributes, none);
        Child = FItems.back().get();
        return saxContinue;
    }
    int EndElement(std::string_view, int&) override { return saxContinue; }
    int Characters(std::string_view, std::string_view) override { return saxContinue; }
    std::vector<std::unique_ptr<TCaRuleItem>> FItems;
};

TEST_F(TRuleItemTest, TheElementKeepsEveryStoredFieldAndDefaultsWhatIsMissing)
{
    auto item = kvld::MakeObject<TCaRuleItem>();
    item->SetIDPathText("1\\2");
    item->SetCompName("M-1 <门>");
    item->SetSubClass("门");
    item->SetLocation("A/1");
    item->SetResultType("清单实体");
    item->SetParamExpr("-(2.1*0.24)");
    item->SetUnits("m3");
    item->SetIsSelected(false);
    item->SetIsCustom(true);
    item->SetDCIDPath("9");
    item->SetNotes("note");
    item->SetIsOther(true);
    kvld::TMemoryStream stream;
    item->SaveToStream(&stream);
    const std::string text = stream.Text();
    EXPECT_EQ(text,
              "<RuleItem IDPATH=\"1\\2\" COMPNAME=\"M-1 &lt;门&gt;\" SUBClS=\"门\" LOCATION=\"A/1\" UNITS=\"m3\" "
              "ResultType=\"清单实体\" Value=\"-0.504\" IsSelected=\"F\" IsCustom=\"T\" FParamExpr=\"-(2.1*0.24)\" "
              "DCIDPath=\"9\"></RuleItem>");

    TItemHolder holder;
    ASSERT_TRUE(kvld::ParseXmlBuffer("<QDRuleResult>" + text + "<RuleItem UNITS=\"m2\"/></QDRuleResult>", &holder));
    ASSERT_EQ(holder.FItems.size(), 2u);
    const TCaRuleItem& read = *holder.FItems[0];
    EXPECT_EQ(read.GetCompName(), "M-1 <门>");
    EXPECT_EQ(read.GetDeductionResult(), "-0.504");
    EXPECT_EQ(read.GetParamExpr(), "-(2.1*0.24)");
    EXPECT_FALSE(read.GetIsSelected());
    EXPECT_TRUE(read.GetIsCustom());
    EXPECT_EQ(read.GetDCIDPath(), "9");
    EXPECT_EQ(read.GetNotes(), "");
    EXPECT_FALSE(read.GetIsOther());
    EXPECT_FALSE(read.GetCalculated()) << "not evaluated on reading";
    const TCaRuleItem& bare = *holder.FItems[1];
    EXPECT_TRUE(bare.GetIsSelected());
    EXPECT_EQ(bare.GetDeductionResult(), "0");
    EXPECT_EQ(bare.GetParamExpr(), "");

    auto copy = kvld::MakeObject<TCaRuleItem>();
    copy->Assign(item.get());
    EXPECT_EQ(copy->GetParamExpr(), "-(2.1*0.24)");
    EXPECT_EQ(copy->GetDCIDPath(), "9");
    EXPECT_EQ(copy->GetNotes(), "") << "notes are not copied";
    TObject stranger;
    copy->Assign(&stranger);
    EXPECT_EQ(copy->GetCompName(), "M-1 <门>");
    EXPECT_EQ(TCaRuleItem::FormatRuleNumber(1.234567891234), "1.23456789");
}

} // namespace
