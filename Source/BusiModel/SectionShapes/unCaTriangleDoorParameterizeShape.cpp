#include "BusiModel/SectionShapes/unCaTriangleDoorParameterizeShape.h"

#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"
#include "BusiModel/SectionShapes/kvldSectionTables.h"
#include "BusiModel/SectionShapes/kvldShapeTexts.h"
#include "BusiModel/SectionShapes/kvldSketchBuilder.h"

KVLD_DEFINE_CLASS(TCaTriangleDoorParameterizeShape, TCaListParameterizeShape,
                  kvld::NewParameterizeShape<TCaTriangleDoorParameterizeShape>, {})

using kvld::Refs;

TCaTriangleDoorParameterizeShape::TCaTriangleDoorParameterizeShape() { FName = "三角形"; }

bool TCaTriangleDoorParameterizeShape::DrawExample(kvld::TBitmap32& Picture)
{
    return GetDrawingList()->DrawAll(Picture, kvld::TViewTransform{});
}

bool TCaTriangleDoorParameterizeShape::InitParams()
{
    const kvld::TShapeNumberDef params[] = {{"B", "mm", "400"}, {"H", "mm", "400"}};
    const kvld::TShapeNumberDef results[] = {
        {"断面面积", "mm2", Refs("[pm!B]*[pm!H]/2")},
        {"断面周长", "mm", Refs("_Sqrt(_Sqr([pm!B]/2) + _Sqr([pm!H]))*2+[pm!B]")},
        {"宽", "mm", Refs("[pm!B]")},
        {"高", "mm", Refs("[pm!H]")},
    };
    const kvld::TShapePointDef outline[] = {
        {Refs("[JD!X]"), Refs("[JD!Y] - [pm!H]/2")},
        {Refs("[JD!X] - [pm!B]/2"), Refs("[JD!Y] + [pm!H]/2")},
        {Refs("[JD!X] + [pm!B]/2"), Refs("[JD!Y] + [pm!H]/2")},
    };
    kvld::AddNumberParams(*GetShapeParamList(), params);
    kvld::AddNumberParams(*GetShapeResultList(), results);
    kvld::AppendOutline(*GetOutlinePointList(), outline);
    return true;
}

bool TCaTriangleDoorParameterizeShape::InitDrawing()
{
    using namespace kvld;
    static constexpr TFixedDimension kDimensions[] = {
        {"B",
         {61, 214},
         {61, 230},
         {221, 214},
         {221, 230},
         {131, 222},
         {63, 222},
         {151, 222},
         {219, 222},
         {135, 214},
         {147, 230}},
        {"H",
         {223, 52},
         {239, 52},
         {223, 212},
         {239, 212},
         {231, 122},
         {231, 54},
         {231, 142},
         {231, 210},
         {223, 124},
         {239, 140}},
    };
    TCaParamDrawingList& list = *GetDrawingList();
    AddSketchElement(list, "TCaParamDrawingArea", {{141, 52}, {221, 212}, {61, 212}});
    AddDimensionLines(list, kDimensions);
    AddDimensionArrows(list, kDimensions);
    AddDimensionNotes(list, kDimensions);
    AddSketchElement(list, "TCaParamDrawingNote", {{63, 236}, {223, 248}}, GetName());
    return true;
}

void TCaTriangleDoorParameterizeShape::InitCategories()
{
    TCaParameterizeCategory* category = GetCategoryList()->FindOrAddCategory("门窗洞口");
    for (const char* subClass : {"门", "窗", "洞", "连窗门"})
        category->FindOrAddSubClass(subClass);
}

std::string TCaTriangleDoorParameterizeShape::GetStorageFileName() const
{
    return "三角门窗" + std::string(kvld::kShapeFileExt);
}
