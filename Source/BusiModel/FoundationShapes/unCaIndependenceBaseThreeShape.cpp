/*
 * Describes a footing of three stacked steps: its default sizes, the formulas for its quantities,
 * its outline and a sketch with plan and elevation. Unlike a footing that takes its tables and
 * drawing from shared helpers, it spells out both here and shares only steel, category and offset
 * handling. InitDrawing fills the drawing list that DrawExample paints, and the parameter names
 * declared in InitParams are those used by the formulas, the outline and the sketch's notes.
 */
#include "BusiModel/FoundationShapes/unCaIndependenceBaseThreeShape.h"

#include "BusiModel/FoundationShapes/kvldIndependentFooting.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/ParamShapes/unCaSketchConsts.h"
#include "BusiModel/SectionShapes/kvldConcreteFooting.h"
#include "BusiModel/SectionShapes/kvldSketchBuilder.h"

KVLD_DEFINE_CLASS(TCaIndependenceBaseThreeShape, TCaListParameterizeShape,
                  kvld::NewParameterizeShape<TCaIndependenceBaseThreeShape>, {})

using kvld::Refs;

TCaIndependenceBaseThreeShape::TCaIndependenceBaseThreeShape() { FName = "独立基础三台"; }

bool TCaIndependenceBaseThreeShape::DrawExample(kvld::TBitmap32& Picture)
{
    return GetDrawingList()->DrawAll(Picture, kvld::TViewTransform{});
}

bool TCaIndependenceBaseThreeShape::InitParams()
{
    const kvld::TShapeNumberDef params[] = {
        {"b", "mm", "1500"}, {"a", "mm", "1500"}, {"b1", "mm", "1200"}, {"a1", "mm", "1200"}, {"b2", "mm", "900"},
        {"a2", "mm", "900"}, {"h1", "mm", "600"}, {"h2", "mm", "600"},   {"h3", "mm", "600"},
    };
    // With the default sizes the volume is 1.35e9 + 0.864e9 + 0.486e9 = 2.7e9 mm3. The side area
    // counts the upright faces alone, 3.6e6 + 2.88e6 + 2.16e6 = 8.64e6 mm2, without ledges, top or
    // underside.
    const kvld::TShapeNumberDef results[] = {
        {"体积", "mm3", Refs("[pm!a]*[pm!b]*[pm!h1]+[pm!a1]*[pm!b1]*[pm!h2]+[pm!a2]*[pm!b2]*[pm!h3]")},
        {"侧面积", "mm2",
         Refs("2*([pm!a]+[pm!b])*[pm!h1]+2*([pm!a1]+[pm!b1])*[pm!h2]+2*([pm!a2]+[pm!b2])*[pm!h3]")},
        {"长", "mm", Refs("[pm!a]")},
        {"宽", "mm", Refs("[pm!b]")},
        {"高", "mm", Refs("[pm!h1]+[pm!h2]+[pm!h3]")},
    };
    kvld::DeclareConcreteFooting(*this, params, results, {});
    // The outline argument above is left empty because the corners are built here, from the
    // declared b and a; b comes first since it runs along X.
    BuildCentredRectangle("b", "a");
    return true;
}

bool TCaIndependenceBaseThreeShape::InitSteelParams()
{
    kvld::AddIndependentFootingSteel(*this);
    return true;
}

bool TCaIndependenceBaseThreeShape::InitDrawing()
{
    using namespace kvld;
    // The plan: three nested squares, the outer 110 wide, the others inset by
    // a fifth and two fifths of it; the elevation on its right: the steps 30
    // high, each centred over the one below, as wide as their squares.
    TCaParamDrawingList& list = *GetDrawingList();
    // The inset is 22 for each step, so the squares have sides of 110, 66 and 22 and start at x =
    // 30, 52 and 74.
    constexpr double left = 30, top = 80, size = 110, inset = size / 5;
    const auto square = [&](double Inset) {
        const double l = left + Inset, t = top + Inset, r = left + size - Inset, b = top + size - Inset;
        AddSketchElement(list, "TCaParamDrawingArea", {{l, t}, {r, t}, {r, b}, {l, b}});
    };
    for (const double each : {0.0, inset, 2 * inset})
        square(each);
    constexpr double stepCentre = 215, stepHeight = 30, ground = top + size;
    const auto step = [&](int Index) {
        // Index 0 is the bottom step. The half widths are 55, 33 and 11, and y grows downwards, so
        // the steps stand on 190, 160 and 130.
        const double half = (size - 2 * Index * inset) / 2;
        const double b = ground - Index * stepHeight;
        AddSketchElement(list, "TCaParamDrawingArea",
                         {{stepCentre - half, b - stepHeight}, {stepCentre + half, b - stepHeight},
                          {stepCentre + half, b}, {stepCentre - half, b}});
    };
    for (const int index : {0, 1, 2})
        step(index);

    const TSketchDimension plan[] = {
        {"b", TDimSide::Below, left, left + size, ground},
        {"a", TDimSide::Left, top, ground, left},
        {"b1", TDimSide::Below, left + inset, left + size - inset, ground - inset},
        {"a1", TDimSide::Left, top + inset, ground - inset, left + inset},
        {"b2", TDimSide::Below, left + 2 * inset, left + size - 2 * inset, ground - 2 * inset},
        {"a2", TDimSide::Left, top + 2 * inset, ground - 2 * inset, left + 2 * inset},
    };
    for (const TSketchDimension& dim : plan)
        AddDimensionLines(list, dim);
    // The four levels of the elevation, each from its step's right face to the
    // band of the heights.
    constexpr double right = stepCentre + size / 2;
    constexpr double lineTo = right + 18, arrowX = right + 10;
    // From the top down: 100, 130, 160 and 190. Entry i of faces belongs to entry i of levels, so
    // both arrays must keep the same order.
    const double levels[] = {ground - 3 * stepHeight, ground - 2 * stepHeight, ground - stepHeight, ground};
    // The right faces at 226, 248 and 270; the ground line starts from the bottom step's face too,
    // hence 270 twice.
    const double faces[] = {stepCentre + size / 2 - 2 * inset, stepCentre + size / 2 - inset, right, right};
    for (int i = 0; i < 4; ++i)
        AddSketchElement(list, "TCaParamDrawingLine", {{faces[i] + 2, levels[i]}, {lineTo, levels[i]}});

    for (const TSketchDimension& dim : plan)
        AddDimensionArrows(list, dim);
    for (int i = 0; i < 3; ++i)
        AddArrowPair(list, {arrowX, levels[i]}, {arrowX, levels[i + 1]});

    for (const TSketchDimension& dim : plan)
        AddDimensionNote(list, dim);
    // Levels run downwards while heights are numbered upwards, so the gap from 100 to 130 is h3
    // and the one from 160 to 190 is h1.
    for (int i = 0; i < 3; ++i)
        AddCentredNote(list, {arrowX, (levels[i] + levels[i + 1]) / 2}, i == 0 ? "h3" : i == 1 ? "h2" : "h1");
    AddSketchTitle(list, kSketchSize / 2.0, ground + 28, GetName());
    return true;
}

void TCaIndependenceBaseThreeShape::InitCategories() { kvld::AddIndependentFootingCategory(*this); }

std::string TCaIndependenceBaseThreeShape::GetStorageFileName() const
{
    return "独立基础三台" + std::string(kvld::kShapeFileExt);
}

void TCaIndependenceBaseThreeShape::ApplyOffset(double DX, double DY)
{
    ApplyOffsetToOutline(DX, DY, kvld::HalfFactorRectangle("b", "a"));
}
