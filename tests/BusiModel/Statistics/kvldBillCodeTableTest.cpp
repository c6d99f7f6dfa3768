/*
 * Checks ChooseBillCode against a table of sub-class, results and year, with Code turning each
 * row's map into the lookup callback the function asks for.
 */
#include "BusiModel/Statistics/kvldBillCodeTable.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// The transparent std::less<> lets find take the string_view directly; a name not in the map is
// answered with an empty string.
std::string Code(const char* SubClass, std::map<std::string, std::string, std::less<>> Results, const char* Year)
{
    return kvld::ChooseBillCode(
        SubClass,
        [&](std::string_view Name) {
            const auto found = Results.find(Name);
            return found == Results.end() ? std::string() : found->second;
        },
        Year);
}

TEST(BillCodeTable, TheSubClassAndItsResultsChooseTheCodeOfTheStandard)
{
    struct TCase {
        const char* SubClass;
        std::map<std::string, std::string, std::less<>> Results;
        const char* Year;
        const char* Code;
    };
    // An empty expected code means that none is chosen. Where several results are given, their
    // precedence shows: 框架梁 with both 非单梁 and 异形 gets 010505001, the code of the 有梁板 slab, while
    // 非框架梁 with 异形 alone gets 010503003.
    const TCase cases[] = {
        {"现浇板", {{"梁板关系", "有梁板"}}, "2013", "010505001"},
        {"现浇板", {{"梁板关系", "有梁板"}}, "2008", "010405001"},
        {"现浇板", {{"梁板关系", "平板"}}, "2013", "010505002"},
        {"框架梁", {{"梁板关系", "非单梁"}, {"截面形式", "异形"}}, "2013", "010505001"},
        {"框架梁", {{"圆弧形梁", "是"}}, "2008", "010403006"},
        {"非框架梁", {{"截面形式", "异形"}}, "2013", "010503003"},
        {"砼柱", {{"截面形式", "矩形"}}, "2013", "010502001"},
        {"构造柱", {{"截面形式", "矩形"}}, "2008", "010402001"},
        {"构造柱", {{"截面形式", "矩形"}}, "2013", ""}, // not a concrete column under 2013
        {"地沟", {{"材质", "石"}}, "2013", "010403010"},
        {"散水", {{"材质", "土"}}, "2013", ""},
        {"电梯井墙", {}, "2008", "010404001"},
        {"暗梁", {{"圆弧形梁", "是"}}, "2013", "010504002"},
        {"砖墙", {}, "2013", ""},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Code(c.SubClass, c.Results, c.Year), c.Code) << c.SubClass << " " << c.Year;
}

} // namespace
