#pragma once
// The tables in which the fixed section shapes declare themselves: parameters
// and results with their defaults or expressions, outline points as coordinate
// expressions, and the steps that put them into a shape's lists.
#include <span>
#include <string>
#include <string_view>

class TCaParameterizeShapeParamList;
class TCaParameterizePointList;
class TCaGirderParameterizeShape;
class TCaParameterizeCategoryList;

namespace kvld {

// The text with every "!" replaced by the evaluator's scope separator: the
// shapes write their references as "[pm!a]", "[JD!X]", "[构件!板厚]".
std::string Refs(std::string_view Text);

// A number record: code (also its name), units and default expression.
struct TShapeNumberDef {
    std::string_view Code;
    std::string_view Units;
    std::string Expr;
};

// An outline point: its "X" and "Y" expressions.
struct TShapePointDef {
    std::string X;
    std::string Y;
};

// Numbers with code = name, edit kind etCanEditItem, no group, in table order.
void AddNumberParams(TCaParameterizeShapeParamList& List, std::span<const TShapeNumberDef> Params);
// The points in table order, each X followed by XTail and each Y by YTail.
void AppendOutline(TCaParameterizePointList& List, std::span<const TShapePointDef> Points, std::string_view XTail = {},
                   std::string_view YTail = {});

// What every girder section declares: its parameters, then "板厚" from the
// component (hidden in displayed expressions), the cushion extension
// "垫层外扩值" 100, the six results and the outline.
void DeclareGirderSection(TCaGirderParameterizeShape& Shape, std::span<const TShapeNumberDef> Params,
                          std::span<const TShapeNumberDef> Results, std::span<const TShapePointDef> Outline);
// "梁" except ring beams, lintels and coupling beams; "基础工程" for foundation
// beams only.
void AddGirderCategories(TCaParameterizeCategoryList& List);

} // namespace kvld
