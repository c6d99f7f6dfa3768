// The steel information texts: what typing makes of the keys, which texts
// are refused with which message, and what the parse hands the commands.
#include "BusiModel/Commands/SectionSteel/kvldSteelInfoText.h"

#include "BusiModel/Steel/unCaSteelProportionList.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs the steel text functions on literal texts: the key filter and the normaliser shape what is
// typed, the check gives an empty message for a good text and a refusal otherwise, and two parsers
// fill a TSteelInfoValues. FillWeights supplies the table the check looks diameters up in, so the
// refusals about a diameter depend on the rows added here. The parsers are called without a table.
void FillWeights(TCaSteelProportionList& list)
{
    for (const char* d : {"8", "10", "20", "22", "25"})
        list.AddProportion(d, "1", "1", kOrdinarySteel);
    // 32 is listed only under another kind of steel than the rows above, so 4C32 is refused below
    // although a row for 32 exists.
    list.AddProportion("32", "1", "1", "冷轧带肋钢筋");
}

} // namespace

TEST(SteelInfoText, TypedKeysDuringAHoopCommand)
{
    std::string typed;
    // A zero result drops the key, as happens to the final *; the others are kept in their
    // filtered form, a as A and - as @.
    for (const char key : std::string("a10-100/200*"))
        if (const char c = kvld::FilterSteelInfoKey(key, true))
            typed.push_back(c);
    EXPECT_EQ(typed, "A10@100/200");
    EXPECT_EQ(kvld::FilterSteelInfoKey('-', false), '-') << "only hoop commands turn - into @";
    EXPECT_EQ(kvld::NormalizeSteelInfo("4b*25"), "4B25");
}

TEST(SteelInfoText, RefusedTextsAndTheirMessages)
{
    TCaSteelProportionList weights;
    FillWeights(weights);
    struct TCase {
        const char* Text;
        bool Hoop;
        const char* Message;
    };
    // Equal spacings pass (100/100), while 200/100 is refused. The range cases sit at its edges: 0
    // is excluded and 5001 is one past the limit. 12 and 28 have no row in the table at all.
    const TCase cases[] = {
        {"A10@100/200", true, ""},
        {"A10@100", true, ""},
        {"A10@100/100", true, ""},
        {"BF25@100/200", true, ""},
        {"A10@200/100", true, "箍筋加密间距应小于非加密间距，正确格式如A10@100/200"},
        {"A10@0/200", true, "箍筋加密区间距范围为(0,5000]，正确格式如A10@100/200"},
        {"A10@100/5001", true, "箍筋非加密区间距范围为(0,5000]，正确格式如A10@100/200"},
        {"A12@100/200", true, "箍筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！"},
        {"A10-100", true, "箍筋信息格式输入有误，正确格式如A10@100/200"},
        {"4B25", false, ""},
        {"2C20+2C22", false, ""},
        {"4BF25", false, ""},
        {"4B25+", false, "钢筋信息格式输入有误，正确格式如4C20、2C20+2C22"},
        {"4F25", false, "钢筋信息格式输入有误，正确格式如4C20、2C20+2C22"},
        {"2C20+2C28", false, "钢筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！"},
        {"4C32", false, "钢筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(kvld::CheckSteelInfo(c.Text, c.Hoop, &weights), c.Message) << c.Text;
    EXPECT_NE(kvld::CheckSteelInfo("4B25", false, nullptr), "") << "no table, no diameter";
}

TEST(SteelInfoText, ParsedValues)
{
    struct TCase {
        const char* Text;
        const char* Grade;
        double Diameter, Dense, Normal;
    };
    // One spacing alone serves both zones (A10@100 gives 100 and 100), but a slash with nothing
    // after it leaves the normal spacing at 0. Spaces around the text do not matter.
    for (const TCase& c : {TCase{"A10@100/200", "A", 10, 100, 200}, TCase{"A10@100", "A", 10, 100, 100},
                           TCase{"BF25@100/200", "BF", 25, 100, 200}, TCase{" C8@150/ ", "C", 8, 150, 0}}) {
        kvld::TSteelInfoValues values;
        ASSERT_TRUE(kvld::ParseHoopSteelInfo(c.Text, values)) << c.Text;
        EXPECT_EQ(values.Grade, c.Grade) << c.Text;
        EXPECT_EQ(values.Diameter, c.Diameter) << c.Text;
        EXPECT_EQ(values.DenseSpacing, c.Dense) << c.Text;
        EXPECT_EQ(values.NormalSpacing, c.Normal) << c.Text;
    }
    kvld::TSteelInfoValues values;
    EXPECT_FALSE(kvld::ParseHoopSteelInfo("4B25", values));
    // The parser takes lower case without normalising first, and of the two terms it is the first
    // that gives the diameter: 20, not 22.
    ASSERT_TRUE(kvld::ParseLongSteelInfo("2c20+2C22", values));
    EXPECT_EQ(values.Grade, "C");
    EXPECT_EQ(values.Diameter, 20);
    EXPECT_FALSE(kvld::ParseLongSteelInfo("", values));
}
