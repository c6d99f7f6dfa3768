// The bill rules shipped beside the program, as a project's bill rule list
// reads them: each bill year keeps its protected default under the name the
// upgrade of old projects copies and under the name new projects read, and
// its entity rule answers the conditions the bill deduction asks of a wall's
// openings in that year.
#include "BusiModel/Rules/unCaResvLenQDRuleList.h"
#include "BusiModel/Rules/unCaResvLenRule.h"
#include "Library/Rules/unCondSet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& File)
{
    std::ifstream in(File, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct TOpeningCase {
    const char* Year;     // the folder of the bill year
    const char* Item;     // the opening's sub-class
    const char* AreaCond; // the "面积" condition the year gives it, nullptr: none
};

} // namespace

TEST(ShippedBillRules, EachYearShipsItsDefaultUnderBothNames)
{
    const fs::path folder = fs::path(KVLD_RESOURCES) / "系统数据" / "清单规则";
    for (const char* year : {"08清单", "13清单"}) {
        SCOPED_TRACE(year);
        const fs::path upgrade = folder / year / "默认计算规则.rul";
        ASSERT_TRUE(fs::is_regular_file(upgrade));
        EXPECT_EQ(Bytes(upgrade), Bytes(folder / year / "清单规则.rul"));
    }
}

// A door of 1.89 m2 and a hole of 0.5 m2 in a wall: under 2008 a door gets
// no area condition and a hole over 0.3 m2 "单孔面积大于0.3m2"; under 2013 a
// door over 1.0 m2 gets "单孔面积大于1.0m2", a hole in the entity over 0.3 m2
// "单孔面积大于0.3m2". Each is taken out of the wall's bill entity.
TEST(ShippedBillRules, TheWallEntityRuleAnswersTheConditionsOfItsYear)
{
    const TOpeningCase cases[] = {
        {"08清单", "门", nullptr},
        {"08清单", "窗", nullptr},
        {"08清单", "洞", "单孔面积大于0.3m2"},
        {"13清单", "门", "单孔面积大于1.0m2"},
        {"13清单", "飘窗", "单孔面积大于1.0m2"},
        {"13清单", "洞", "单孔面积大于0.3m2"},
    };
    const fs::path folder = fs::path(KVLD_RESOURCES) / "系统数据" / "清单规则";
    for (const TOpeningCase& c : cases) {
        SCOPED_TRACE(std::string(c.Year) + " " + c.Item);
        TCaResvLenQDRuleList rules;
        ASSERT_EQ(rules.LoadFromFile(folder / c.Year / "默认计算规则.rul"), 0);
        const TCaResvLenRule* entity = rules.FindRule("清单实体");
        ASSERT_NE(entity, nullptr);
        TCondSet conditions;
        conditions.AddCond("构件大类", "墙");
        conditions.AddCond("扣减项目", c.Item);
        if (c.AreaCond)
            conditions.AddCond("面积", c.AreaCond);
        std::string answer;
        EXPECT_TRUE(entity->Evaluate(conditions, answer));
        EXPECT_EQ(answer, "是");
    }
}
