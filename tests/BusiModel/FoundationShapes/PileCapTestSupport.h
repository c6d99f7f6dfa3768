#pragma once
// What the pile-cap tests ask of a shape beyond its outline: its evaluated
// piles, a pile's expression text, and the refusal of a second declaration.
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "Platform/Core/kvldErrors.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace kvld::test {

inline std::vector<TXY> PilesOf(TCaListParameterizeShape& Shape)
{
    Shape.Calculate();
    std::vector<TXY> points;
    TCaParameterizePointList& list = *Shape.GetPegPointList();
    for (int i = 0; i < list.Count(); ++i) {
        double x = 0;
        double y = 0;
        list.GetPointXY(i, x, y);
        points.emplace_back(x, y);
    }
    return points;
}

inline std::string PointExpr(TCaParameterizePointList& List, int Index, std::string_view Code)
{
    std::string text;
    List.Items(Index)->GetParamExprByCode(Code, text);
    return text;
}

// A second InitParams stops at its first row with the program's message.
inline void ExpectSecondDeclarationRefused(TCaListParameterizeShape& Shape)
{
    try {
        Shape.InitParams();
        ADD_FAILURE() << "a second declaration must fail";
    } catch (const kvld::Exception& Error) {
        EXPECT_STREQ(Error.what(), "参数代号重复,无法新增!");
    }
}

} // namespace kvld::test
