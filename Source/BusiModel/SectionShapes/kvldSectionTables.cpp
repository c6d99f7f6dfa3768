/*
 * Turns tables of numbers and coordinate expressions into the parameter, result and outline lists
 * of section shapes. A girder section hands its three tables to DeclareGirderSection, which sends
 * the numbers through AddNumberParams and the points through AppendOutline. Nothing on that way
 * converts a "!", so expressions must have passed through Refs before they enter a table.
 */
#include "BusiModel/SectionShapes/kvldSectionTables.h"

#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"
#include "BusiModel/Params/unCaParameterizePoint.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/unCaGirderParameterizeShape.h"
#include "BusiModel/Expression/unCaCalcObj.h"
#include "BusiModel/Steel/unCaCompDigShapeParamList.h"

namespace kvld {

std::string Refs(std::string_view Text)
{
    // The separator is a string, not a single character: if it were "::", "[pm!a]" would become
    // "[pm::a]".
    const std::string separator = SharedCalcObj().ScopeSeparator();
    std::string out;
    for (const char c : Text) {
        if (c == '!')
            out += separator;
        else
            out += c;
    }
    return out;
}

void AddNumberParams(TCaParameterizeShapeParamList& List, std::span<const TShapeNumberDef> Params)
{
    for (const TShapeNumberDef& param : Params)
        List.AddParam(param.Code, param.Code, param.Expr, "", ptNumber, etCanEditItem, param.Units);
}

void AppendOutline(TCaParameterizePointList& List, std::span<const TShapePointDef> Points, std::string_view XTail,
                   std::string_view YTail)
{
    for (const TShapePointDef& def : Points) {
        auto point = MakeObject<TCaParameterizePoint>();
        point->SetOwner(&List);
        // The tail is joined as plain text without brackets. "-(5)" therefore shifts the whole
        // sum, while a tail starting with a multiplication would bind to the last term only.
        point->AddParam("X", "X", def.X + std::string(XTail), "", ptNumber, etCanEditItem, "");
        point->AddParam("Y", "Y", def.Y + std::string(YTail), "", ptNumber, etCanEditItem, "");
        List.Add(point.release());
    }
}

void DeclareGirderSection(TCaGirderParameterizeShape& Shape, std::span<const TShapeNumberDef> Params,
                          std::span<const TShapeNumberDef> Results, std::span<const TShapePointDef> Outline)
{
    AddNumberParams(*Shape.GetShapeParamList(), Params);
    const TShapeNumberDef board{"板厚", "mm", ComponentRef("板厚")};
    // Added here so that results can refer to [pm!板厚] although the shape's own table does not list
    // it.
    AddNumberParams(*Shape.GetShapeParamList(), {&board, 1});
    Shape.HideBoardThicknessInExpr();
    Shape.GetDigShapeParamList()->AddParam("垫层外扩值", "垫层外扩值", "100", "", ptNumber, etCanEditItem, "mm");
    AddNumberParams(*Shape.GetShapeResultList(), Results);
    AppendOutline(*Shape.GetOutlinePointList(), Outline);
}

void AddGirderCategories(TCaParameterizeCategoryList& List)
{
    TCaParameterizeCategory* beam = List.FindOrAddCategory("梁");
    for (const char* except : {"圈梁", "过梁", "连梁"})
        beam->FindOrAddExceptSubClass(except);
    List.FindOrAddCategory("基础工程")->FindOrAddSubClass("基础梁");
}

} // namespace kvld
