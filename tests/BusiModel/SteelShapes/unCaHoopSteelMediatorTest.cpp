/*
 * Checks how hoop items are made from a limb count and a layout number, how figure codes follow
 * the hoop kind and hook angle, and how hoop texts are sorted. A local item class stores what the
 * mediator sets, so that names, limbs and type can be read back. Each created item is seen twice,
 * in a list object and in a plain vector, and the tests compare both.
 */
#include "BusiModel/SteelShapes/unCaHoopSteelMediator.h"

#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "BusiModel/Steel/unCaBaseSingleSteelList.h"
#include "BusiModel/Steel/unCaHoopSteelItemIntf.h"
#include "Platform/Core/kvldPageMemory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Combines the steel base class with the hoop interface, so one object can sit in the steel list
// and also take hoop settings.
class THoopItem : public TCaBaseCompSteel, public ICaHoopSteelItem {
    KVLD_CLASS(THoopItem, TCaBaseCompSteel)

public:
    std::string GetHoopSteelNo() const override { return FNo.str(); }
    void SetHoopSteelNo(std::string_view Value) override { FNo = Value; }
    void SetHoopSteelType(std::uint8_t Value) override { FType = Value; }
    void SetHoopShapeNo(std::int32_t Value) override { FShapeNo = Value; }
    void SetOLS(std::string_view Value) override { FLimbs = Value; }

    kvld::PageString FNo;
    kvld::PageString FLimbs;
    std::uint8_t FType = 0;
    std::int32_t FShapeNo = 0;
};

std::vector<std::string> NamesOf(const std::vector<TCaBaseCompSteel*>& Items)
{
    std::vector<std::string> names;
    // The cast to a reference throws for an item of another class, so a wrong item fails the test
    // instead of giving a wrong name.
    for (TCaBaseCompSteel* item : Items)
        names.push_back(dynamic_cast<THoopItem&>(*item).GetHoopSteelNo());
    return names;
}

} // namespace

// The factory given here lets the mediator make items from StaticClassInfo alone.
KVLD_DEFINE_CLASS_INLINE(THoopItem, TCaBaseCompSteel, kvld::NewModelObject<THoopItem>, {})

TEST(TCaHoopSteelMediator, LimbLayoutsMakeTheirHoopItems)
{
    using TNames = std::vector<std::string>;
    struct Case {
        const char* Limbs;
        std::int32_t ShapeNo;
        bool OuterMadeBefore;
        TNames Names;
    };
    // A closed hoop counts for two limbs and a single tie for one: "10" gives five hoops, "9" four
    // hoops and a tie. Layout 2 of "4" has two equal hoops and no outer one. "45" gives the same
    // items as "4", while "12" and layout 4 of "6" give none.
    const Case cases[] = {
        {"4", 2, false, {"1#", "1#"}},
        {"4", 1, false, {"外侧箍筋(1#)", "2#"}},
        {"6", 3, true, {"外侧箍筋(1#)", "2#", "3#"}},
        {"12", 1, false, {}},
        {"45", 1, false, {"外侧箍筋(1#)", "2#"}},
        {"1", 7, false, {"单肢箍(1#)"}},
        {"10", 1, false, {"外侧箍筋(1#)", "2#", "2#", "2#", "2#"}},
        {"9", 1, false, {"外侧箍筋(1#)", "2#", "2#", "2#", "单肢箍(3#)"}},
        {"6", 4, false, {}},
    };
    for (const Case& c : cases) {
        auto list = kvld::MakeObject<TCaBaseSingleSteelList>();
        std::vector<TCaBaseCompSteel*> created;
        // With the outer hoop already present, the call below must add just 2# and 3#, because the
        // expected names hold the outer hoop once.
        if (c.OuterMadeBefore)
            TCaHoopSteelMediator::CreateHoopItem("外侧箍筋(1#)", c.Limbs, &THoopItem::StaticClassInfo(), &created,
                                                 list.get(), c.ShapeNo, 1);
        TCaHoopSteelMediator::CreateHoopItemsForLimbs(list.get(), &created, true, c.ShapeNo, 2, c.Limbs,
                                                      &THoopItem::StaticClassInfo());
        EXPECT_EQ(NamesOf(created), c.Names) << c.Limbs << "/" << c.ShapeNo;
        EXPECT_EQ(list->GetCount(), static_cast<int>(c.Names.size())) << c.Limbs;
    }

    auto list = kvld::MakeObject<TCaBaseSingleSteelList>();
    std::vector<TCaBaseCompSteel*> created;
    TCaBaseCompSteel* tie = TCaHoopSteelMediator::CreateHoopItem("单肢箍(2#)", "3", &THoopItem::StaticClassInfo(),
                                                                 &created, list.get(), 1, 3);
    ASSERT_NE(tie, nullptr);
    EXPECT_EQ(tie->GetSteelPicNum(), "0201");
    EXPECT_EQ(tie->GetOwner(), list.get());
    EXPECT_EQ(dynamic_cast<THoopItem&>(*tie).FLimbs, "3");
    // The type stored is the 3 passed as the last argument.
    EXPECT_EQ(dynamic_cast<THoopItem&>(*tie).FType, 3);
    EXPECT_FALSE(TCaHoopSteelMediator::HasOuterHoopItem(created));
    TCaBaseCompSteel* outer = TCaHoopSteelMediator::CreateHoopItem("外侧箍筋(1#)", "3", &THoopItem::StaticClassInfo(),
                                                                   &created, list.get(), 1, 3);
    EXPECT_EQ(outer->GetSteelPicNum(), "8002");
    EXPECT_EQ(TCaHoopSteelMediator::FindOuterHoopItem(created), outer);
    // A class that is no hoop item makes nothing.
    EXPECT_EQ(TCaHoopSteelMediator::CreateHoopItem("2#", "3", &TCaBaseCompSteel::StaticClassInfo(), &created,
                                                   list.get(), 1, 3),
              nullptr);
    // The refused class must not leave a null entry behind, so the vector still holds the tie and
    // the outer hoop alone.
    EXPECT_EQ(created.size(), 2u);
    EXPECT_FALSE(TCaHoopSteelMediator::HasOuterLayout("4", 2));
    EXPECT_TRUE(TCaHoopSteelMediator::HasOuterLayout("4", 1));
}

TEST(TCaHoopSteelMediator, FigureCodesFollowTheRoundedHookAngle)
{
    struct Case {
        const char* Kind;
        double Angle;
        const char* Code;
    };
    // 134.6 rounds to 135 and gets 8002. A tie at 45 has no code and leaves the text as it was,
    // while an unknown kind gets 0000 even at 135.
    for (const Case& c : {Case{"箍筋", 134.6, "8002"}, Case{"拉筋", 45, "keep"}, Case{"箍筋", 0, "8001"},
                          Case{"拉筋", 0, "8101"}, Case{"箍筋", 90.5, "8001"}, Case{"拉筋", 180, "8104"},
                          Case{"其它", 135, "0000"}}) {
        // The marker shows whether the call wrote a code or left the argument alone.
        std::string code = "keep";
        TCaHoopSteelMediator::GetHoopPicNum(c.Kind, c.Angle, code);
        EXPECT_EQ(code, c.Code) << c.Kind << c.Angle;
    }
}

TEST(TCaHoopSteelMediator, ClassifiesHoopTexts)
{
    // Without a project no diameter counts as ordinary, so bar groups and
    // notations fall through.
    struct Case {
        const char* Text;
        int Kind;
    };
    for (const Case& c : {Case{"50", 0}, Case{"51", 4}, Case{"0", 4}, Case{"间距150", 2}, Case{"间距30", 4},
                          Case{"A10@100", 4}, Case{"4C20", 4}}) {
        EXPECT_EQ(TCaHoopSteelMediator::ClassifyHoopText(c.Text), c.Kind) << c.Text;
    }
    // Zero passes this check although ClassifyHoopText sorts "0" as 4, so the two answers must not
    // be merged.
    EXPECT_TRUE(TCaHoopSteelMediator::IsLimbCountOrZero("0"));
    EXPECT_FALSE(TCaHoopSteelMediator::IsSpacing("5001"));
    EXPECT_EQ(TCaHoopSteelMediator::GetGradeDiameterText("C8@100"), "C8");
    EXPECT_EQ(TCaHoopSteelMediator::GetGradeDiameterText("3C12"), "C12");
    // The leading count and a trailing spacing are dropped, but a grade of two letters and a
    // decimal diameter stay whole.
    EXPECT_EQ(TCaHoopSteelMediator::GetGradeDiameterText("2BF12.5"), "BF12.5");
}
