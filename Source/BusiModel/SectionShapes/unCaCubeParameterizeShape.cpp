/*
 * Describes a cuboid footing by three lengths and lets the shared helpers do the rest. The
 * parameters declared in InitParams are referred to by their codes "a", "b" and "h" in the result
 * formulas, the plan outline, the size and key texts and the offset rebuild, so those strings tie
 * the methods together. The picture is a fixed sketch that names the codes but does not follow
 * their values.
 */
#include "BusiModel/SectionShapes/unCaCubeParameterizeShape.h"

#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/SectionShapes/kvldConcreteFooting.h"

KVLD_DEFINE_CLASS(TCaCubeParameterizeShape, TCaListParameterizeShape,
                  kvld::NewParameterizeShape<TCaCubeParameterizeShape>, {})

using kvld::Refs;

TCaCubeParameterizeShape::TCaCubeParameterizeShape() { FName = "长方体"; }

bool TCaCubeParameterizeShape::DrawExample(kvld::TBitmap32& Picture)
{
    return GetDrawingList()->DrawAll(Picture, kvld::TViewTransform{});
}

bool TCaCubeParameterizeShape::InitParams()
{
    // With the defaults of 400 each, the volume formula gives 64000000 mm3 and the side area
    // 2*(400+400)*400 = 640000 mm2, top and bottom not counted.
    const kvld::TShapeNumberDef params[] = {{"a", "mm", "400"}, {"b", "mm", "400"}, {"h", "mm", "400"}};
    const kvld::TShapeNumberDef results[] = {
        {"体积", "mm3", Refs("[pm!a]*[pm!b]*[pm!h]")},
        {"侧面积", "mm2", Refs("2*([pm!a]+[pm!b])*[pm!h]")},
        {"长", "mm", Refs("[pm!a]")},
        {"宽", "mm", Refs("[pm!b]")},
        {"高", "mm", Refs("[pm!h]")},
    };
    kvld::DeclareConcreteFooting(*this, params, results, {});
    BuildCentredRectangle("a", "b");
    return true;
}

bool TCaCubeParameterizeShape::InitSteelParams()
{
    kvld::AddFootingSteelRows(*this, {"横向受力筋", "纵向受力筋", "短向加强筋", "顶部柱间钢筋"});
    return true;
}

bool TCaCubeParameterizeShape::InitDrawing()
{
    using namespace kvld;
    // An oblique view in a frame of 200 from (41, 32): the front face 4/7 of it
    // wide and 1/7 high, the depth receding 3/7 across and 4/7 up.
    TCaParamDrawingList& list = *GetDrawingList();
    // Y grows downwards here: the front face ends at 41+114.29 = 155.29, and the depth takes that
    // edge to 155.29+85.71 = 241 and up by 114.29.
    AddSketchElement(list, "TCaParamDrawingArea", {{41, 203.43}, {155.29, 203.43}, {155.29, 232}, {41, 232}});
    AddSketchElement(list, "TCaParamDrawingArea", {{241, 89.14}, {155.29, 203.43}, {155.29, 232}, {241, 117.71}});
    AddSketchElement(list, "TCaParamDrawingArea", {{41, 203.43}, {155.29, 203.43}, {241, 89.14}, {126.71, 89.14}});
    // The extension lines start 2 off the body and run for 16, here from 232+2 = 234 to 250.
    AddSketchElement(list, "TCaParamDrawingLine", {{41, 234}, {41, 250}});
    AddSketchElement(list, "TCaParamDrawingLine", {{155.29, 234}, {155.29, 250}});
    AddSketchElement(list, "TCaParamDrawingLine", {{157.29, 232}, {173.29, 232}});
    AddSketchElement(list, "TCaParamDrawingLine", {{243, 117.71}, {259, 117.71}});
    AddSketchElement(list, "TCaParamDrawingLine", {{39, 203.43}, {23, 203.43}});
    AddSketchElement(list, "TCaParamDrawingLine", {{39, 232}, {23, 232}});
    // Each arrow pair sits 8 along its extension lines, so it crosses them in the middle: 234+8 =
    // 242.
    AddArrowPair(list, {41, 242}, {155.29, 242});
    AddArrowPair(list, {165.29, 232}, {251, 117.71});
    AddArrowPair(list, {31, 232}, {31, 203.43});
    // The notes stand level with the middle of their arrows; "b" is moved 10 right and "h" 8 left
    // to clear the line.
    AddCentredNote(list, {98.14, 242}, "a");
    AddCentredNote(list, {218.14, 174.86}, "b");
    AddCentredNote(list, {23, 217.71}, "h");
    AddSketchTitle(list, 143, 44, GetName());
    return true;
}

void TCaCubeParameterizeShape::InitCategories() { kvld::AddFootingCategories(*this, {"独立基础"}); }

std::string TCaCubeParameterizeShape::GetStorageFileName() const { return "长方体" + std::string(kvld::kShapeFileExt); }

std::string TCaCubeParameterizeShape::GetSizeText() const { return RectangleSizeText("a", "b"); }

std::string TCaCubeParameterizeShape::GetSectionKeyText() const { return RectangleSectionKeyText("a", "b"); }

void TCaCubeParameterizeShape::ApplyOffset(double DX, double DY)
{
    ApplyOffsetToOutline(DX, DY, kvld::HalfFactorRectangle("a", "b"));
}
