#include "BusiModel/Steel/unCaCompDigShapeParam.h"

#include "BusiModel/Params/ShapeParamTestSupport.h"
#include "BusiModel/Params/kvldKindParamCodeTables.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Steel/unCaCompDigShapeParamList.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A shape that records the change kinds of the notices reaching it.
class TKindShape : public TCaBaseItemNotify {
    KVLD_CLASS(TKindShape, TCaBaseItemNotify)

public:
    std::vector<int> Kinds;
    TObject* GetSelfObject() override { return this; }

protected:
    bool DispatchMessage(TMessage& Message) override
    {
        if (Message.Msg != CM_CHANGE)
            return TCaBaseItemNotify::DispatchMessage(Message);
        Kinds.push_back(static_cast<int>(Message.WParam));
        return true;
    }
};

class CompDigShapeParam : public testing::Test {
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
    int Add(std::string_view Code, std::string_view Expr)
    {
        return FList.AddOrUpdateParam(Code, Code, Expr, "属性", ptNumber, etCanEditItem, "mm");
    }

    TKindShape FShape;
    TCaCompDigShapeParamList FList;
};

TEST_F(CompDigShapeParam, ChangesCarryThePlanKindOfTheirCode)
{
    struct TCase {
        const char* Code;
        int Kind;
    };
    for (const TCase& c : {TCase{"板厚度", 51}, TCase{"宽度", 6}, TCase{"墙体厚度", 6}, TCase{"垫层外扩值", 50}}) {
        Add(c.Code, "100");
        FShape.Kinds.clear();
        FList.SetParamExprByCode(c.Code, "120");
        ASSERT_FALSE(FShape.Kinds.empty()) << c.Code;
        EXPECT_EQ(FShape.Kinds.front(), c.Kind) << c.Code;
        // The same text again is no change.
        FShape.Kinds.clear();
        FList.SetParamExprByCode(c.Code, "120");
        EXPECT_TRUE(FShape.Kinds.empty()) << c.Code;
    }
    EXPECT_TRUE(FList.FindParamByCode("宽度")->GetIsCompParamChanged());
}

TEST_F(CompDigShapeParam, AddOrUpdateKeepsThePositionOfAKnownCode)
{
    EXPECT_EQ(Add("垫层外扩值", "100"), 0);
    EXPECT_EQ(Add("宽度", "300"), 1);
    EXPECT_EQ(Add("垫层外扩值", "150"), 0);
    EXPECT_EQ(FList.Count(), 2);
    EXPECT_EQ(FList.GetParamFloatByCode("垫层外扩值"), 150);
    EXPECT_EQ(FList.FindParamByCode("垫层外扩值")->GetDefExpr(), "150");
    EXPECT_THROW(FList.AddParam("宽度", "宽度", "", "", ptNumber, etCanEditItem, "mm"), kvld::Exception);
}

TEST_F(CompDigShapeParam, ListElementRoundTripsAndNeedsItsFlag)
{
    Add("垫层外扩值", "100");
    FList.Items(0)->SetIsSumCharacter(true);
    const std::string written = kvld::test::Written(FList);
    EXPECT_EQ(written.rfind("<DSPLIST CA=\"F\"><CP CA=", 0), 0u) << written;
    EXPECT_NE(written.find("ParamType=\"TCaCompDigShapeParam\""), std::string::npos);
    EXPECT_NE(written.find(" DDI=\"\" ISC=\"T\" ICD="), std::string::npos) << written;

    TCaCompDigShapeParamList read;
    kvld::test::TElementHolder holder(read, "DSPLIST");
    ASSERT_TRUE(holder.Read(written));
    ASSERT_EQ(read.Count(), 1);
    EXPECT_TRUE(read.Items(0)->GetIsSumCharacter());
    EXPECT_EQ(read.Items(0)->GetName(), "垫层外扩值");
    EXPECT_EQ(kvld::test::Written(read), written);
    EXPECT_TRUE(read.Equals(&FList));

    TCaCompDigShapeParamList noFlag;
    kvld::test::TElementHolder noFlagHolder(noFlag, "DSPLIST");
    EXPECT_FALSE(noFlagHolder.Read("<DSPLIST></DSPLIST>"));

    TCaCompDigShapeParamList old;
    kvld::test::TElementHolder oldHolder(old, "DSPLIST");
    ASSERT_TRUE(oldHolder.Read("<DSPLIST CA=\"F\"><CP CA=\"F\" DE=\"\" CS=\"\" CD=\"宽度\" IS=\"F\" DET=\"0\" PT=\"0\" "
                               "ET=\"0\" EP=\"\" GP=\"\" UT=\"\" DIT=\"2\" DGC=\"\"><EXPR EX=\"\" VL=\"\" CA=\"F\"/></CP>"
                               "</DSPLIST>"));
    ASSERT_EQ(old.Count(), 1);
    EXPECT_FALSE(old.Items(0)->GetIsSumCharacter());
    read.ClearQuiet();
    old.ClearQuiet();
}

TEST_F(CompDigShapeParam, AListMementoBringsBackChangedAndDeletedParameters)
{
    Add("垫层外扩值", "100");
    Add("板厚度", "120");
    FList.Items(0)->SetDigDropDownItem("100,200");
    FList.Items(0)->SetIC(true);
    TCaCompDigShapeParamListMemenTo memento;
    memento.SaveState(&FList);

    FList.SetParamExprByCode("垫层外扩值", "150");
    FList.Items(0)->SetDigDropDownItem("");
    FList.Items(0)->SetIC(false);
    FList.Delete(FList.IndexOfCode("板厚度"));
    Add("宽度", "300");

    memento.RestoreState(&FList);
    EXPECT_EQ(FList.GetParamFloatByCode("垫层外扩值"), 100);
    EXPECT_EQ(FList.Items(0)->GetDigDropDownItem(), "100,200");
    EXPECT_TRUE(FList.Items(0)->GetIC());
    EXPECT_EQ(FList.GetParamFloatByCode("板厚度"), 120);
    EXPECT_EQ(FList.GetParamFloatByCode("宽度"), 300);
    EXPECT_EQ(FList.Count(), 3);
}

TEST_F(CompDigShapeParam, AssignChangedAndSyncFromTakeOverTheDefinitionsValues)
{
    Add("垫层外扩值", "100");
    Add("宽度", "300");
    Add("旧值", "1");
    TCaCompDigShapeParamList definition;
    definition.SetOwner(&FShape);
    definition.AddOrUpdateParam("垫层外扩值", "垫层外扩值", "150", "属性", ptNumber, etCanEditItem, "mm");
    definition.AddOrUpdateParam("宽度", "宽度", "350", "属性", ptNumber, etCanEditItem, "mm");
    definition.Items(1)->SetIsCompParamChanged(false);

    // Only what the user changed in the other, position by position.
    FList.AssignChanged(&definition);
    EXPECT_EQ(FList.GetParamFloatByCode("垫层外扩值"), 150);
    EXPECT_EQ(FList.GetParamFloatByCode("宽度"), 300);
    EXPECT_EQ(FList.Count(), 3);

    // Codes the other lacks leave, what differs is taken over, what is missing is added.
    definition.AddOrUpdateParam("板厚度", "板厚度", "120", "属性", ptNumber, etCanEditItem, "mm");
    FList.SyncFrom(&definition);
    ASSERT_EQ(FList.Count(), 3);
    EXPECT_EQ(FList.IndexOfCode("旧值"), -1);
    EXPECT_EQ(FList.GetParamFloatByCode("宽度"), 350);
    EXPECT_EQ(FList.GetParamFloatByCode("板厚度"), 120);
    EXPECT_EQ(FList.FindParamByCode("板厚度")->GetOwner(), &FList);
    EXPECT_TRUE(FList.Equals(&definition));
    FList.SyncFrom(nullptr);
    EXPECT_EQ(FList.Count(), 3);
    definition.ClearQuiet();
}

// A component of a kind, with a shape whose digitizer-shape list answers.
class TOldShapeComponent : public kvld::test::TDrawnComponent {
public:
    TCaCompDigShapeParamList* DigShapeParams = nullptr;
    std::string GetCategory() override { return Category; }
    TCaCompParam* FindDigShapeParam(std::string_view Code) override
    {
        return DigShapeParams ? DigShapeParams->FindParamByCode(Code) : nullptr;
    }
};

TEST_F(CompDigShapeParam, AKindOfTheOldShapeTableAnswersFromItsShape)
{
    Add("垫层外扩值", "100");
    TOldShapeComponent component;
    component.Category = "基础";
    component.SubClass = "独立基础";
    component.DigShapeParams = &FList;
    component.Shape = &component;
    TCaCompParamList params;
    params.SetOwner(&component);
    params.AddParam("垫层外扩值", "垫层外扩值", etCanEditItem, pitCommon, ptNumber, "属性", false, "0");
    TCaCompParam* own = params.FindParamByCode("垫层外扩值");
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, FList.Items(0));

    GetOldParameterizeShapeParamList().Add("基础", "独立基础", {"垫层外扩值"});
    EXPECT_EQ(params.FindParamByCode("垫层外扩值"), FList.Items(0));
    component.SubClass = "条形基础";
    EXPECT_EQ(params.FindParamByCode("垫层外扩值"), own);
    GetOldParameterizeShapeParamList().Clear();
    params.Clear();
}

} // namespace

KVLD_DEFINE_CLASS_INLINE(TKindShape, TCaBaseItemNotify, nullptr, {})
