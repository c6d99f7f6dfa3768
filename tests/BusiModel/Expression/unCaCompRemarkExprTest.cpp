#include "BusiModel/Expression/unCaCompRemarkExpr.h"

#include "BusiModel/Components/unCaBaseComponent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A component that answers fixed quantities for every quantity name.
class TStubComponent : public TCaBaseComponent {
    KVLD_CLASS(TStubComponent, TCaBaseComponent)

public:
    std::string FExpr;
    std::string FQtyText = "1.5";
    std::int32_t FFloors = 1;

    std::string GetQtyExprWithAdjust(std::string_view) override { return FExpr; }
    void GetQtyText(std::string_view, std::int32_t& Precision, std::string& Text) override
    {
        Precision = 2;
        Text = FQtyText;
    }
    std::int32_t GetFloorNum() override { return FFloors; }
};

KVLD_DEFINE_CLASS(TStubComponent, TCaBaseComponent, nullptr, {})

struct Comp {
    std::string FExpr;
    std::int32_t FFloors = 1;
    std::string FQty = "1.5";
};

class CompRemarkExpr : public ::testing::Test {
protected:
    // Adds the components for the quantity and answers the text.
    std::string TextOf(const std::vector<Comp>& Comps, std::string_view Quantity = "体积")
    {
        FBuilder.Reset();
        for (const Comp& c : Comps) {
            auto component = kvld::MakeObject<TStubComponent>();
            component->FExpr = c.FExpr;
            component->FFloors = c.FFloors;
            component->FQtyText = c.FQty;
            FBuilder.AddComponent(component.get(), Quantity);
            FComponents.push_back(std::move(component));
        }
        return FBuilder.GetExprText();
    }

    TCaCompRemarkExpr FBuilder;
    std::vector<std::unique_ptr<TStubComponent>> FComponents;
};

} // namespace

TEST_F(CompRemarkExpr, FoldsEqualExpressionsIntoCountedTerms)
{
    struct Case {
        const char* FWhat;
        std::vector<Comp> FComps;
        std::string FText;
    };
    const Case cases[] = {
        {"nothing added", {}, ""},
        {"one on one floor stays unwrapped", {{"B+C"}}, "B+C"},
        {"repeat count", {{"A"}, {"a"}, {"A"}}, "A×3<个数>"},
        {"two components, three floors",
         {{"A"}, {"B+C", 3}, {"A"}},
         "A×2<个数>＋(B+C)×3<楼层数>"},
        {"floor counts apart, smaller first", {{"A", 4}, {"A", 2}}, "A×2<楼层数>＋A×4<楼层数>"},
        {"both counts", {{"L*H", 2}, {"L*H", 2}}, "L*H×2<个数>×2<楼层数>"},
        {"leading minus is wrapped", {{"-A", 2}}, "(-A)×2<楼层数>"},
        {"sign as last character is not examined", {{"A-", 2}}, "A-×2<楼层数>"},
        {"scan stops at #", {{"A#B+C", 2}}, "A#B+C×2<楼层数>"},
        {"sign before # counts", {{"A-B#C", 2}}, "(A-B#C)×2<楼层数>"},
        {"multi-byte characters around the sign", {{"长×宽-洞", 2}}, "(长×宽-洞)×2<楼层数>"},
        {"floor count 0 shows both counts", {{"A", 0}}, "A×1<个数>×0<楼层数>"},
        {"no quantity expression", {{""}, {"A"}}, "A"},
        {"quantity text no number", {{"A", 1, "错误"}, {"B", 1, ""}, {"C", 1, "2.50"}}, "C"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextOf(c.FComps), c.FText) << c.FWhat;
}

TEST_F(CompRemarkExpr, ScaffoldingEntitiesGiveOneTermWhateverTheirExpressions)
{
    EXPECT_EQ(TextOf({{"A"}, {"B+C", 3}, {"", 1, "错误"}}, "清单实体外脚手架"), "1");
}

TEST_F(CompRemarkExpr, KeepsItsComponentsUntilReset)
{
    TextOf({{"A", 3}, {"B"}});
    EXPECT_EQ(FBuilder.GetExprText(), "B＋A×3<楼层数>");
    EXPECT_EQ(FBuilder.GetExprText(), "B＋A×3<楼层数>");
    auto more = kvld::MakeObject<TStubComponent>();
    more->FExpr = "b";
    FBuilder.AddComponent(more.get(), "体积"); // still finds B after the sort
    EXPECT_EQ(FBuilder.GetExprText(), "B×2<个数>＋A×3<楼层数>");
    EXPECT_TRUE(FBuilder.IsCalcCorrect());
    FBuilder.Reset();
    EXPECT_EQ(FBuilder.GetExprText(), "");
    EXPECT_TRUE(FBuilder.IsCalcCorrect());
}

TEST_F(CompRemarkExpr, IgnoresObjectsThatAreNoComponents)
{
    auto plain = kvld::MakeObject<TCaPersistentBaseItem>();
    FBuilder.AddComponent(plain.get(), "清单实体脚手架");
    FBuilder.AddComponent(nullptr, "体积");
    EXPECT_EQ(FBuilder.GetExprText(), "");
}

TEST(CompRemarkExprInstance, IsOneBuilderForTheRun)
{
    TCaCompRemarkExprInstance* instance = GetCompRemarkExprInstance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(GetCompRemarkExprInstance(), instance);
    EXPECT_STREQ(instance->ClassName(), "TCaCompRemarkExprInstance");
}
