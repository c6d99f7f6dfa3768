#include "BusiModel/Statistics/kvldBillCodeTable.h"

#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>
#include <initializer_list>

namespace kvld {

namespace {

// One code of each standard.
struct TCodes {
    const char* Code13;
    const char* Code08;
};

bool OneOf(std::string_view Text, std::initializer_list<std::string_view> Texts)
{
    return std::find(Texts.begin(), Texts.end(), Text) != Texts.end();
}

// The rectangular or irregular section of a column or a single beam.
const TCodes* BySection(const std::string& Section, const TCodes& Rect, const TCodes& Irregular)
{
    if (Section == "矩形")
        return &Rect;
    if (Section == "异形")
        return &Irregular;
    return nullptr;
}

const TCodes* RowOf(std::string_view SubClass, const TParamResultOf& Result, bool Is2008)
{
    static constexpr TCodes kColumnRect{"010502001", "010402001"}, kColumnIrregular{"010502003", "010402002"};
    static constexpr TCodes kBeamRect{"010503002", "010403002"}, kBeamIrregular{"010503003", "010403003"};
    static constexpr TCodes kBeamSlab{"010505001", "010405001"}, kArcBeam{"010503006", "010403006"};
    static constexpr TCodes kFlatSlab{"010505002", "010405002"};
    static constexpr TCodes kArcWall{"010504002", "010404002"}, kWall{"010504001", "010404001"};
    static constexpr TCodes kApronConcrete{"010507001", "010407002"}, kApronBrick{"010401013", "010306001"};
    static constexpr TCodes kParapetConcrete{"010505006", "010405006"}, kParapetBrick{"010401012", "010302006"};
    static constexpr TCodes kTrenchConcrete{"010507003", "010407003"}, kTrenchBrick{"010401014", "010306002"},
        kTrenchStone{"010403010", "010305010"};
    if (SubClass == "砼柱" || (SubClass == "构造柱" && Is2008))
        return BySection(Result("截面形式"), kColumnRect, kColumnIrregular);
    if (SubClass == "散水" || SubClass == "栏板" || SubClass == "地沟") {
        const std::string material = Result("材质");
        if (SubClass == "散水")
            return material == "砼" ? &kApronConcrete : material == "砖" ? &kApronBrick : nullptr;
        if (SubClass == "栏板")
            return material == "砼" ? &kParapetConcrete : material == "砖" ? &kParapetBrick : nullptr;
        if (material == "砼")
            return &kTrenchConcrete;
        if (material == "砖")
            return &kTrenchBrick;
        return material == "石" ? &kTrenchStone : nullptr;
    }
    if (SubClass == "独立梁")
        return BySection(Result("截面形式"), kBeamRect, kBeamIrregular);
    if (OneOf(SubClass, {"框架梁", "非框架梁", "屋面框架梁"})) {
        if (Result("梁板关系") == "非单梁")
            return &kBeamSlab;
        if (Result("圆弧形梁") == "是")
            return &kArcBeam;
        return BySection(Result("截面形式"), kBeamRect, kBeamIrregular);
    }
    if (SubClass == "现浇板")
        return Result("梁板关系") == "有梁板" ? &kBeamSlab : &kFlatSlab;
    if (OneOf(SubClass, {"砼墙", "电梯井墙"}))
        return Result("圆弧形墙") == "是" ? &kArcWall : &kWall;
    if (OneOf(SubClass, {"连梁", "暗梁"}))
        return Result("圆弧形梁") == "是" ? &kArcWall : &kWall;
    return nullptr;
}

} // namespace

std::string ChooseBillCode(std::string_view SubClass, const TParamResultOf& Result, std::string_view Year)
{
    const bool is2013 = SameText(Year, "2013");
    const TCodes* codes = RowOf(SubClass, Result, SameText(Year, "2008"));
    if (!codes)
        return {};
    return is2013 ? codes->Code13 : codes->Code08;
}

} // namespace kvld
