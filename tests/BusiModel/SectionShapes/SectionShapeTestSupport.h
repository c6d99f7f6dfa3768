#pragma once
// Shapes made the way the store makes them: by class name through the factory,
// then declared as a fresh shape.
#include "BusiModel/ParamShapes/unCaParameterizeShapeFactory.h"
#include "BusiModel/Params/unCaParameterizePoint.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kvld::test {

template <class T = TCaListParameterizeShape> std::unique_ptr<T> NewShape(std::string_view ClassName, bool Init = true)
{
    auto made = GetParameterizeShapeFactory().CreateShape(ClassName);
    auto* shape = dynamic_cast<T*>(made.get());
    EXPECT_NE(shape, nullptr) << ClassName;
    if (!shape)
        return nullptr;
    made.release();
    if (Init)
        shape->InitNewShape();
    return std::unique_ptr<T>(shape);
}

using TXY = std::pair<double, double>;

// The evaluated outline, after Calculate.
inline std::vector<TXY> OutlineOf(TCaListParameterizeShape& Shape)
{
    Shape.Calculate();
    std::vector<TXY> points;
    TCaParameterizePointList& list = *Shape.GetOutlinePointList();
    for (int i = 0; i < list.Count(); ++i) {
        double x = 0;
        double y = 0;
        list.GetPointXY(i, x, y);
        points.emplace_back(x, y);
    }
    return points;
}

// The polygon's area (shoelace, unsigned) and its closed length.
inline double PolygonArea(const std::vector<TXY>& Points)
{
    double twice = 0;
    for (std::size_t i = 0; i < Points.size(); ++i) {
        const TXY& a = Points[i];
        const TXY& b = Points[(i + 1) % Points.size()];
        twice += a.first * b.second - b.first * a.second;
    }
    return std::fabs(twice) / 2;
}

inline double PolygonLength(const std::vector<TXY>& Points)
{
    double length = 0;
    for (std::size_t i = 0; i < Points.size(); ++i) {
        const TXY& a = Points[i];
        const TXY& b = Points[(i + 1) % Points.size()];
        length += std::hypot(b.first - a.first, b.second - a.second);
    }
    return length;
}

inline double ResultOf(TCaListParameterizeShape& Shape, std::string_view Code)
{
    Shape.Calculate();
    return Shape.GetShapeResultList()->GetParamFloatByCode(Code);
}

inline std::string OutlineExpr(TCaListParameterizeShape& Shape, int Index, std::string_view Code)
{
    std::string text;
    Shape.GetOutlinePointList()->Items(Index)->GetParamExprByCode(Code, text);
    return text;
}

} // namespace kvld::test
